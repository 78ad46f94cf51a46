// The automation channel's reading of an item's title (input_testing_exports.h).
#include <windows.h>

#include <algorithm>
#include <string>

#include "engine/abi/control_kinds.h"
#include "engine/abi/input_testing_exports.h"
#include "engine/controls/control_tree.h"
#include "engine/items/item_kinds.h"

using namespace lumo::engine;

// Returns the title's length plus one for its terminating zero, in UTF-16 units. The title and its
// terminator are copied into `out` only when `capacity` holds them all, so a first call with a
// null `out` gives the size to allocate. Returns 0 when the window is not a toolbar, tree list,
// icon list or list box control, and -1 when `index` names no item.
LUMO_BOX_TESTING_API int32_t LUMO_ENGINE_CALL ItemTitleForTesting(EngineAddress window, int32_t index, char16_t* out,
                                                                  int32_t capacity) {
  HWND handle = reinterpret_cast<HWND>(window);
  // The engine's control handle is kept as a property of the window and read back as an integer.
  const auto control = static_cast<int32_t>(reinterpret_cast<intptr_t>(GetPropW(handle, L"Tab_Control")));
  const EngineControl* found = IsWindow(handle) ? FindControl(control) : nullptr;
  const int32_t code = found ? found->kind->code : 0;
  std::u16string title;
  if (code == kKindTreeList) {
    const TreeKindState* tree = KindState<TreeKindState>(control);
    const TreeListItem* item = tree ? tree->items.Item(index) : nullptr;
    if (!item) return -1;
    title = item->title;
  } else if (code == kKindToolbar || code == kKindIconList || code == kKindListBox) {
    const ListKindState* list = KindState<ListKindState>(control);
    if (!list || !list->items.Valid(index)) return -1;
    title = list->items.Title(index);
  } else {
    return 0;
  }
  // For example, "Open" needs 5: four units and the terminating zero.
  const auto needed = static_cast<int32_t>(title.size() + 1);
  if (out != nullptr && capacity >= needed) std::copy(title.c_str(), title.c_str() + needed, out);
  return needed;
}
