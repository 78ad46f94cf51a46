// Shows the nested item-list window editing a window's cursor set of two cursors, for
// a look at it (tools/run.sh with LUMO_RUN_PROGRAM=editors/nested_item_editor_show.exe).
#include <cstdint>
#include <vector>

#include "binding/hosts/control_hosts.h"
#include "editors/items/item_list_editor_window.h"
#include "platform/framework/framework.h"
#include "testing/engine_module_beside.h"

int main() {
  using namespace lumo;
  testing::InstallEngineModuleBesideProgram();
  hosts::RegisterControlHosts();
  // A window's cursor set (kind 1000) naming two of its cursors.
  const std::vector<uint8_t> cursors{0x02, 0, 0, 0, 0x02, 0, 0, 0, 0xE8, 0x03, 0, 0, 0x1C, 0, 0, 0, 0x20, 0, 0, 0,
                                     0x04, 0, 0, 0, 0x04, 0, 0, 0, 0x00, 0x7F, 0, 0, 0x89, 0x7F, 0, 0};
  editors::NestedItemEditorWindow nested_window;  // owned here as the program's registry owns it
  editors::PlugNestedItemListEditor(&nested_window);
  return framework::RunFramework([&] {
    (void)editors::OpenItemListEditor(cursors, 10, nullptr);
    framework::QuitMessageLoop(0);
  });
}
