// The editor windows the program has, each plugged into its launcher.
#include "app/editor_windows.h"

#include "dispatch/edit_types.h"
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
#include "itemdata/legacy_upgrade.h"
#include "skineditor/skin_editor_window.h"
#include "skineditor/skin_preview_hook.h"
#include "skinpreview/control_gallery_window.h"

namespace lumo {

void RegisterEditorWindows() {
  // First: every parameter panel takes it when its window object is made.
  editors::PlugSkinRowEditor(
      [](std::span<const uint8_t> skin) { return skineditor::OpenNestedSkinEditor(skin, nullptr); });
  editors::PlugCursorSetRowEditor([](std::span<const uint8_t> cursors, HWND owner) {
    return editors::OpenItemListEditor(cursors, kEditTypeCursor, owner);
  });
  RegisterEditorWindow(EditorKind::kText, editors::TextEditorWindow().Plug());
  RegisterEditorWindow(EditorKind::kPicture, editors::PictureEditorWindow().Plug());
  RegisterEditorWindow(EditorKind::kRichFormat, editors::RichFormatEditorWindow().Plug());
  RegisterEditorWindow(EditorKind::kWebContent, editors::WebContentEditorWindow().Plug());
  RegisterEditorWindow(EditorKind::kAttribute, editors::AttributeEditorWindow().Plug());
  RegisterEditorWindow(EditorKind::kLayout, editors::LayoutEditorWindow().Plug());
  RegisterEditorWindow(EditorKind::kSkin, skineditor::MainSkinEditor().Plug());
  // The skin editor's live preview is the control gallery window.
  skineditor::SkinPreview().show = &skinpreview::ShowSkinPreview;
  skineditor::SkinPreview().close = &skinpreview::CloseSkinPreview;
  RegisterEditorWindow(EditorKind::kFont, editors::FontEditorWindow().Plug());
  RegisterEditorWindow(EditorKind::kItemData, editors::TopLevelItemListEditor().Plug());
  SetLegacyUpgrader(itemdata::UpgradeLegacyData);
  RegisterDataSelector(editors::TheDataSelector().Plug());
}

}  // namespace lumo
