// The editor windows the program has, each plugged into its launcher.
#include "app/editor_windows.h"

#include "dispatch/editor_launchers.h"
#include "itemdata/legacy_upgrade.h"

#include "editors/item_list_editor_window.h"
#include "editors/picture_property_editor.h"
#include "editors/text_property_editor.h"

namespace lumo {

void RegisterEditorWindows() {
  RegisterEditorWindow(EditorKind::kText, editors::TextEditorWindow().Plug());
  RegisterEditorWindow(EditorKind::kPicture, editors::PictureEditorWindow().Plug());
  RegisterEditorWindow(EditorKind::kItemData, editors::TopLevelItemListEditor().Plug());
  SetLegacyUpgrader(itemdata::UpgradeLegacyData);
}

}  // namespace lumo
