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
  if (!control || index < 0) return false;
  RECT client{};
  GetClientRect(window, &client);
  switch (control->kind->code) {
    case kKindToolbar:
      return item_views::ToolbarClickPoint(handle, window, index, client, point);
    case kKindTreeList:
      return item_views::TreeClickPoint(handle, index, client, point);
    case kKindIconList:
      return item_views::IconListClickPoint(handle, index, client, point);
    case kKindListBox:
      return item_views::ListBoxClickPoint(handle, index, client, point);
    case kKindSuperList:
      return item_views::SuperListClickPoint(handle, index, client, point);
    default:
      return false;
  }
}

void InstallItemViews() {
  using namespace item_views;
  static const bool installed = [] {
    ItemIconHooks icons;
    icons.take = &TakeIcon;
    icons.release = &ReleaseIcon;
    SetItemIconHooks(icons);
    RegisterKindView(kKindToolbar, {&PaintToolbar, &ToolbarMessage});
    RegisterKindView(kKindTreeList, {&PaintTree, &TreeMessage});
    RegisterKindView(kKindIconList, {&PaintIconList, &IconListMessage});
    RegisterKindView(kKindListBox, {&PaintListBox, &ListBoxMessage});
    RegisterKindView(kKindSuperList,
                     {.paint = &PaintSuperList, .message = &SuperListMessage, .pointer_places = &SuperListPointerPlaces});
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
