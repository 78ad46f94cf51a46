// Drawing and input of the item kinds: toolbar, tree list, icon list, list box, super list and
// table. Each view (item_kind_views.h, one file per kind) draws the kind's state (item_kinds.h)
// into the control's picture, finds the item a mouse message concerns and hands the message on
// (item_pointer_events.h), which raises the common pointer codes and then the item events; keys
// reach the common handling. This file registers the views and clicks items for the tests.
#include "engine/items/win/item_views.h"

#include "engine/abi/input_testing_exports.h"

#include <windows.h>

#include "engine/abi/shell_exports.h"
#include "engine/controls/win/kind_view.h"
#include "engine/core/engine_blocks.h"
#include "engine/items/win/item_element_views.h"
#include "engine/items/win/item_kind_views.h"
#include "engine/items/item_kinds.h"

namespace lumo::engine {
namespace {

int32_t TakeIcon(EngineAddress source) { return LoadImageEx(source, 0, 0, 0, 0, 0, 0, 0); }
void ReleaseIcon(int32_t image) { DestroyImageEx(image); }

}  // namespace

bool ItemClickPoint(int32_t handle, HWND window, int32_t index, POINT* point) {
  const EngineControl* control = FindControl(handle);
  const KindView* view = control ? FindKindView(control->kind->code) : nullptr;
  RECT part{};
  if (!view || !view->part_rect || index < 0 || !view->part_rect(handle, window, index, &part)) return false;
  const int middle_y = (part.top + part.bottom) / 2;
  // A tree row is clicked near its right end, away from its fold button.
  *point = control->kind->code == kKindTreeList ? POINT{part.right - 3, middle_y}
                                                : POINT{(part.left + part.right) / 2, middle_y};
  return true;
}

void InstallItemViews() {
  using namespace item_views;
  static const bool installed = [] {
    ItemIconHooks icons;
    icons.take = &TakeIcon;
    icons.release = &ReleaseIcon;
    SetItemIconHooks(icons);
    RegisterKindView(kKindToolbar, {.paint = &PaintToolbar, .message = &ToolbarMessage, .part_rect = &ToolbarPartRect});
    RegisterKindView(kKindTreeList, {.paint = &PaintTree, .message = &TreeMessage, .part_rect = &TreePartRect});
    RegisterKindView(kKindIconList,
                     {.paint = &PaintIconList, .message = &IconListMessage, .part_rect = &IconListPartRect});
    RegisterKindView(kKindListBox, {.paint = &PaintListBox, .message = &ListBoxMessage, .part_rect = &ListBoxPartRect});
    RegisterKindView(kKindSuperList, {.paint = &PaintSuperList,
                                      .message = &SuperListMessage,
                                      .pointer_places = &SuperListPointerPlaces,
                                      .part_rect = &SuperListPartRect});
    RegisterKindView(kKindTable, {.paint = &PaintTable, .message = &TableMessage, .pointer_places = &TablePointerPlaces});
    InstallElementViews();
    return true;
  }();
  (void)installed;
}

}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_BOX_TESTING_API int32_t LUMO_ENGINE_CALL SelectItemForTesting(EngineAddress window, int32_t index,
                                                                   int32_t check_only) {
  HWND handle = reinterpret_cast<HWND>(window);
  const auto control = static_cast<int32_t>(reinterpret_cast<intptr_t>(GetPropW(handle, L"Tab_Control")));
  const EngineControl* found = IsWindow(handle) ? FindControl(control) : nullptr;
  const int32_t code = found ? found->kind->code : 0;
  if (code != kKindToolbar && code != kKindTreeList && code != kKindIconList && code != kKindListBox &&
      code != kKindSuperList)
    return 0;
  POINT point{};
  if (!ItemClickPoint(control, handle, index, &point)) return -1;
  if (check_only) return 1;
  const LPARAM at = MAKELPARAM(point.x, point.y);
  SendMessageW(handle, WM_MOUSEMOVE, 0, at);
  SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, at);
  if (IsWindow(handle)) SendMessageW(handle, WM_LBUTTONUP, 0, at);
  return 1;
}
