/*
 * Wires the registry's editor windows into the dispatcher and into the editors that open other
 * editors, then takes the wiring down again on destruction. The row-editor plug is the first
 * member, so its callbacks are in place before any other window member is built. The constructor
 * plugs the nested windows, registers one window per kind through PlugOf, and hooks in the skin
 * preview, legacy upgrader and data selector. The destructor registers empty plugs and passes null
 * to the plug functions, nested windows last.
 */
#include "app/editor_registry.h"

#include "dispatch/edit_types.h"
#include "dispatch/editor_launchers.h"
#include "editors/params/row_pickers.h"
#include "itemdata/legacy_upgrade.h"
#include "skineditor/skin_preview_hook.h"
#include "skinpreview/control_gallery_window.h"

namespace lumo {

// Nested skin values open with no owner window, and cursor sets open in the item-list editor under
// kEditTypeCursor.
EditorRegistry::RowEditorPlugs::RowEditorPlugs() {
  skin = [](std::span<const uint8_t> value) { return skineditor::OpenNestedSkinEditor(value, nullptr); };
  cursor_set = [](std::span<const uint8_t> cursors, HWND owner) {
    return editors::OpenItemListEditor(cursors, kEditTypeCursor, owner);
  };
  // Handed over only once both callbacks are set; the destructor hands over null instead.
  editors::PlugRowEditors(this);
}

EditorRegistry::RowEditorPlugs::~RowEditorPlugs() { editors::PlugRowEditors(nullptr); }

// The window of each kind; the switch has no default, so a kind without its window fails to build.
EditorWindowPlug EditorRegistry::PlugOf(EditorKind kind) {
  switch (kind) {
    case EditorKind::kPicture: return picture_.Plug();
    case EditorKind::kText: return text_.Plug();
    case EditorKind::kSkin: return skin_editors_.main.Plug();
    case EditorKind::kFont: return font_.Plug();
    case EditorKind::kItemData: return item_list_.Plug();
    case EditorKind::kWebContent: return web_content_.Plug();
    case EditorKind::kRichFormat: return rich_format_.Plug();
    case EditorKind::kAttribute: return attribute_.Plug();
    case EditorKind::kLayout: return layout_.Plug();
    case EditorKind::kCount: break;
  }
  return {};
}

EditorRegistry::EditorRegistry() {
  // The windows other editors open from inside.
  editors::PlugNestedItemListEditor(&nested_item_list_);
  editors::PlugWebPictureEditor(&web_picture_);
  skineditor::PlugSkinEditorWindows(&skin_editors_);
  for (int kind = 0; kind < static_cast<int>(EditorKind::kCount); ++kind)
    RegisterEditorWindow(static_cast<EditorKind>(kind), PlugOf(static_cast<EditorKind>(kind)));
  // The skin editor's live preview is the control gallery window.
  skinpreview::PlugControlGallery(gallery_.get());
  skineditor::SkinPreview().show = &skinpreview::ShowSkinPreview;
  skineditor::SkinPreview().close = &skinpreview::CloseSkinPreview;
  SetLegacyUpgrader(itemdata::UpgradeLegacyData);
  RegisterDataSelector(data_selector_.Plug());
}

EditorRegistry::~EditorRegistry() {
  // Every kind gets an empty plug here, before the window members are destroyed after this body.
  for (int kind = 0; kind < static_cast<int>(EditorKind::kCount); ++kind)
    RegisterEditorWindow(static_cast<EditorKind>(kind), {});
  RegisterDataSelector({});
  skinpreview::PlugControlGallery(nullptr);
  skineditor::PlugSkinEditorWindows(nullptr);
  editors::PlugWebPictureEditor(nullptr);
  editors::PlugNestedItemListEditor(nullptr);
}

}  // namespace lumo
