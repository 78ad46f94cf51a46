// The automation channel's reading of where a part of a control lies (input_testing_exports.h).
#include <windows.h>

#include "engine/abi/input_testing_exports.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/win/kind_view.h"

using namespace lumo::engine;

LUMO_BOX_TESTING_API int32_t LUMO_ENGINE_CALL PartRectForTesting(EngineAddress window, int32_t index, int32_t* rect) {
  HWND handle = reinterpret_cast<HWND>(window);
  const auto control = static_cast<int32_t>(reinterpret_cast<intptr_t>(GetPropW(handle, L"Tab_Control")));
  const EngineControl* found = IsWindow(handle) ? FindControl(control) : nullptr;
  const KindView* view = found ? FindKindView(found->kind->code) : nullptr;
  if (!view || !view->part_rect || rect == nullptr) return 0;
  RECT part{}, client{}, shown{};
  GetClientRect(handle, &client);
  // Only what lies inside the window can be clicked.
  if (index < 0 || !view->part_rect(control, handle, index, &part) || !IntersectRect(&shown, &part, &client)) return -1;
  rect[0] = shown.left;
  rect[1] = shown.top;
  rect[2] = shown.right;
  rect[3] = shown.bottom;
  return 1;
}
