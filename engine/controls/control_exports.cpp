// The platform-free control exports.
#include <algorithm>

#include "engine/abi/controls_exports.h"
#include "engine/controls/control_tree.h"
#include "engine/core/engine_blocks.h"

using namespace lumo::engine;

// Defines one CreateControl_<name> export for each kind that LUMO_CONTROL_KINDS lists. The kind
// record is looked up by the stringised name on the first call only and then kept in a
// function-local static. If the name were missing from the engine table, the kind would be null
// and CreateEngineControl would answer 0.
#define LUMO_DEFINE_CREATE(name, extra)                                                           \
  LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL CreateControl_##name(                                   \
      int32_t parent, EngineAddress window, int32_t left, int32_t top, int32_t width, int32_t height, \
      EngineEventCallback callback, const HostRecord* host, LUMO_I32_##extra) {                   \
    static const EngineKind* kind = FindEngineKindByName(#name);                                   \
    return CreateEngineControl({kind, parent, window, left, top, width, height, callback, host});   \
  }
// Expands the definition once for every kind in the shared list.
LUMO_CONTROL_KINDS(LUMO_DEFINE_CREATE)
#undef LUMO_DEFINE_CREATE

LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlDestroy(int32_t control) { DestroyEngineControl(control); }
// These getters answer in unscaled units, the way the caller set them, and give 0 for a dead
// handle.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetLeft(int32_t control) { return ControlLeft(control); }
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetTop(int32_t control) { return ControlTop(control); }
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetWidth(int32_t control) { return ControlWidth(control); }
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetHeight(int32_t control) { return ControlHeight(control); }

// The rectangle is in unscaled units. SetControlRect scales it, and the new design size is kept
// unless the layout is doing the move.
LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetRect(int32_t control, int32_t left, int32_t top, int32_t width,
                                                     int32_t height) {
  SetControlRect(control, left, top, width, height);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetVisual(int32_t control, int32_t visible) {
  // Any nonzero value means shown. The visible property is updated to match.
  SetControlVisible(control, visible != 0);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetFocusControl(int32_t control) { SetFocusControl(control); }
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetFocusControl() { return FocusControl(); }
LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetCaptureControl(int32_t control) { SetCaptureControl(control); }
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetCaptureControl() { return CaptureControl(); }

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetParentControl(int32_t control) {
  const EngineControl* found = FindControl(control);
  // 0 for a dead handle as well as for a control at level 1.
  return found ? found->parent : 0;
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlSetParentControl(int32_t control, int32_t parent, int32_t first,
                                                                 int32_t left, int32_t top) {
  // A nonzero `first` puts the control directly after its new parent in the tree, ahead of the
  // parent's other children. The answer is 0 when the move is refused: a dead handle, the same
  // parent, the control itself, or one of its descendants.
  return SetParentControl(control, parent, first != 0, left, top);
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL ControlEnumerateChild(int32_t control, int32_t direct_only) {
  const auto handles = EnumerateChildren(control, direct_only != 0);
  if (handles.empty()) return 0;
  // The handles go out as a counted block in the byte ring, in tree order. An empty child list or
  // a failed allocation answers 0.
  uint8_t* block = NewCountedBlock(handles.data(), handles.size() * sizeof(int32_t));
  return block ? GiveToRing(RingKind::kByte, block) : 0;
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetNestingLevel(int32_t control) { return NestingLevel(control); }
// Nested counters: redraws asked for while the count is above 0 are held back until it returns to
// 0.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlLockUpdate(int32_t control) { return LockUpdate(control); }
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlUnlockUpdate(int32_t control) { return UnlockUpdate(control); }

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL ControlSendMessage(int32_t control, int32_t code, EngineAddress a1,
                                                                  EngineAddress a2, EngineAddress a3,
                                                                  EngineAddress a4) {
  return SendControlMessage(control, code, a1, a2, a3, a4);
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertControl_MinutesboxEx(int32_t group_box, int32_t control, int32_t x,
                                                                    int32_t y) {
  const EngineControl* box = FindControl(group_box);
  // Only a group box can receive the control. It is attached as that box's last child at (x, y).
  if (!box || box->kind->code != kKindGroupBox) return 0;
  return SetParentControl(control, group_box, false, x, y);
}
