#pragma once
// The one place that owns the program's editor windows and plugs each into the dispatcher's
// launchers or into the editor that opens it.
#include "dispatch/editor_launchers.h"
#include "editors/font_colour/font_property_editor.h"
#include "editors/items/data_selector_window.h"
#include "editors/items/item_list_editor_window.h"
#include "editors/params/row_pickers.h"
#include "editors/values/extended_attribute_editor.h"
#include "editors/values/layout_editor.h"
#include "editors/values/picture_property_editor.h"
#include "editors/values/rich_format_config_editor.h"
#include "editors/values/text_property_editor.h"
#include "editors/values/web_content_editor.h"
#include "editors/web_picture/web_picture_editor.h"
#include "skineditor/skin_editor_windows.h"
#include "skinpreview/control_gallery_window.h"

namespace lumo {

class EditorRegistry {
 public:
  // Plugs in every window; before the first edit. The registry must outlive the edits.
  EditorRegistry();
  ~EditorRegistry();
  EditorRegistry(const EditorRegistry&) = delete;
  EditorRegistry& operator=(const EditorRegistry&) = delete;

 private:
  // The window the dispatcher opens for every edit of `kind`.
  EditorWindowPlug PlugOf(EditorKind kind);

  // First of all: every parameter panel takes the row editors when its window object is made.
  struct RowEditorPlugs : editors::RowEditors {
    RowEditorPlugs();
    ~RowEditorPlugs();
  };
  RowEditorPlugs row_editors_;
  editors::TextPropertyEditor text_;
  editors::PicturePropertyEditor picture_;
  editors::RichFormatConfigEditor rich_format_;
  editors::WebContentEditor web_content_;
  editors::ExtendedAttributeEditor attribute_;
  editors::LayoutEditor layout_;
  editors::FontPropertyEditor font_;
  editors::ItemListEditorWindow item_list_;
  editors::NestedItemEditorWindow nested_item_list_;
  editors::DataSelectorWindow data_selector_;
  editors::WebPictureEditor web_picture_;
  skineditor::SkinEditorWindows skin_editors_;
  skinpreview::OwnedControlGallery gallery_ = skinpreview::MakeControlGallery();
};

}  // namespace lumo
