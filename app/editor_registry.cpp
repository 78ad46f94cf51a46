#include "app/editor_registry.h"

#include "dispatch/edit_types.h"
#include "dispatch/editor_launchers.h"
#include "editors/params/row_pickers.h"
#include "itemdata/legacy_upgrade.h"
#include "skineditor/skin_preview_hook.h"
#include "skinpreview/control_gallery_window.h"

namespace lumo {

EditorRegistry::RowEditorPlugs::RowEditorPlugs() {
  editors::PlugSkinRowEditor(
      [](std::span<const uint8_t> skin) { return skineditor::OpenNestedSkinEditor(skin, nullptr); });
  editors::PlugCursorSetRowEditor([](std::span<const uint8_t> cursors, HWND owner) {
    return editors::OpenItemListEditor(cursors, kEditTypeCursor, owner);
  });
}

EditorRegistry::RowEditorPlugs::~RowEditorPlugs() {
  editors::PlugCursorSetRowEditor({});
  editors::PlugSkinRowEditor({});
}

EditorRegistry::EditorRegistry() {
  // The windows other editors open from inside.
  editors::PlugNestedItemListEditor(&nested_item_list_);
  editors::PlugWebPictureEditor(&web_picture_);
  skineditor::PlugSkinEditorWindows(&skin_editors_);
  RegisterEditorWindow(EditorKind::kText, text_.Plug());
  RegisterEditorWindow(EditorKind::kPicture, picture_.Plug());
  RegisterEditorWindow(EditorKind::kRichFormat, rich_format_.Plug());
  RegisterEditorWindow(EditorKind::kWebContent, web_content_.Plug());
  RegisterEditorWindow(EditorKind::kAttribute, attribute_.Plug());
  RegisterEditorWindow(EditorKind::kLayout, layout_.Plug());
  RegisterEditorWindow(EditorKind::kSkin, skin_editors_.main.Plug());
  // The skin editor's live preview is the control gallery window.
  skineditor::SkinPreview().show = &skinpreview::ShowSkinPreview;
  skineditor::SkinPreview().close = &skinpreview::CloseSkinPreview;
  RegisterEditorWindow(EditorKind::kFont, font_.Plug());
  RegisterEditorWindow(EditorKind::kItemData, item_list_.Plug());
  SetLegacyUpgrader(itemdata::UpgradeLegacyData);
  RegisterDataSelector(data_selector_.Plug());
}

EditorRegistry::~EditorRegistry() {
  for (EditorKind kind : {EditorKind::kText, EditorKind::kPicture, EditorKind::kRichFormat, EditorKind::kWebContent,
                          EditorKind::kAttribute, EditorKind::kLayout, EditorKind::kSkin, EditorKind::kFont,
                          EditorKind::kItemData}) {
    RegisterEditorWindow(kind, {});
  }
  RegisterDataSelector({});
  skineditor::PlugSkinEditorWindows(nullptr);
  editors::PlugWebPictureEditor(nullptr);
  editors::PlugNestedItemListEditor(nullptr);
}

}  // namespace lumo
