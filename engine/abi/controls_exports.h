/*
 * Declares the engine's control entry points from one kind list, so the argument counts cannot
 * drift apart. LUMO_CONTROL_KINDS is expanded twice. The first expansion builds kListedKinds,
 * which a static_assert compares entry by entry with kControlKinds from control_kinds.h. The
 * second declares one CreateControl_ export per kind, whose trailing int32 parameters come from
 * the LUMO_I32_N chain. LUMO_CONTROL_EXPORTS is written out by hand and checked against neither,
 * so a new kind goes into the kind list, kControlKinds and the export list, each at the same
 * position.
 */
#pragma once
// The engine's control exports: one creation export per kind (eight fixed arguments, then the
// kind's extra int32 arguments, which the binding passes as zeros) and the common operations.
// LUMO_CONTROL_EXPORTS lists every name for the module's .def file and the binding's table.
// ControlGetBindControl, ControlUpdateCache, ControlGetGraphics and ControlGetHBITMAP are
// defined by the Windows side (control_window.cpp); the rest are platform-free.
#include <cstdint>
#include <iterator>
#include <string_view>

#include "engine/abi/control_kinds.h"
#include "engine/abi/control_messages.h"
#include "engine/abi/engine_abi.h"

// (kind name, number of extra int32 arguments)
#define LUMO_CONTROL_KINDS(K) \
  K(WindowEx, 20) \
  K(MinutesboxEx, 17) \
  K(SelectthefolderEx, 20) \
  K(PictureBoxEx, 17) \
  K(LabelEx, 15) \
  K(ButtonEx, 14) \
  K(ImagebuttonEx, 12) \
  K(SuperbuttonEx, 19) \
  K(MultifunctionButtonEx, 20) \
  K(RadiobuttonEx, 15) \
  K(ChoiceboxEx, 17) \
  K(ProgressbarEx, 15) \
  K(SliderbarEx, 18) \
  K(ScrollbarEx, 19) \
  K(EditboxEx, 32) \
  K(ComboboxEx, 39) \
  K(ToolbarEx, 17) \
  K(ListboxEx, 18) \
  K(IcoListboxEx, 23) \
  K(SuperListboxEx, 21) \
  K(TreeListEx, 24) \
  K(WebBrowserEx, 20) \
  K(CalendarBoxEx, 33) \
  K(ColorPickEx, 20) \
  K(RichEditEx, 30) \
  K(AnimationbuttonEx, 18) \
  K(AdvancedFormEx, 24) \
  K(SlideButtonEx, 11) \
  K(PieChartEx, 19) \
  K(BarChartEx, 33) \
  K(CurveChartEx, 31) \
  K(CandleChartEx, 36) \
  K(DrawPanelEx, 11) \
  K(ScrollLayoutBoxEx, 22)

// The kinds' table and the creation exports list the same kinds in the same order.
namespace lumo::engine {
// One row of LUMO_CONTROL_KINDS as data. It has the same two member names as the entries of
// kControlKinds, so KindTableMatchesExports can compare them field by field; name views a string
// literal, so it stays valid for the whole program.
struct ListedKind {
  std::string_view name;
  int32_t extra_arguments;
};
// Stringizes the kind token, so K(WindowEx, 20) becomes ListedKind{"WindowEx", 20} plus a comma,
// which the braced initializer also accepts after its last element; the macro is undefined right
// after use so the short name does not reach includers.
#define LUMO_LISTED_KIND(name, extra) ListedKind{#name, extra},
inline constexpr ListedKind kListedKinds[] = {LUMO_CONTROL_KINDS(LUMO_LISTED_KIND)};
#undef LUMO_LISTED_KIND
// Order counts as well as content: two kinds swapped in one list fail the check even though both
// lists hold the same set, and the loop stops at the first mismatch.
constexpr bool KindTableMatchesExports() {
  // The sizes are compared first, so the loop, bounded by kControlKinds, never indexes past the
  // end of kListedKinds.
  if (std::size(kListedKinds) != kControlKinds.size()) return false;
  for (size_t i = 0; i < kControlKinds.size(); ++i)
    if (kListedKinds[i].name != kControlKinds[i].name ||
        kListedKinds[i].extra_arguments != kControlKinds[i].extra_arguments)
      return false;
  return true;
}
// Fails the build when the two lists drift, for example when EditboxEx's 32 is changed in this
// list but not in kControlKinds.
static_assert(KindTableMatchesExports());
}  // namespace lumo::engine

// Names only: the creation names come first in the order of LUMO_CONTROL_KINDS, then the common
// operations and InsertControl_MinutesboxEx. Nothing compares this list with the declarations
// below, so a declared export missing here is left out of the .def file and the binding's table.
#define LUMO_CONTROL_EXPORTS(X) \
  X(CreateControl_WindowEx) \
  X(CreateControl_MinutesboxEx) \
  X(CreateControl_SelectthefolderEx) \
  X(CreateControl_PictureBoxEx) \
  X(CreateControl_LabelEx) \
  X(CreateControl_ButtonEx) \
  X(CreateControl_ImagebuttonEx) \
  X(CreateControl_SuperbuttonEx) \
  X(CreateControl_MultifunctionButtonEx) \
  X(CreateControl_RadiobuttonEx) \
  X(CreateControl_ChoiceboxEx) \
  X(CreateControl_ProgressbarEx) \
  X(CreateControl_SliderbarEx) \
  X(CreateControl_ScrollbarEx) \
  X(CreateControl_EditboxEx) \
  X(CreateControl_ComboboxEx) \
  X(CreateControl_ToolbarEx) \
  X(CreateControl_ListboxEx) \
  X(CreateControl_IcoListboxEx) \
  X(CreateControl_SuperListboxEx) \
  X(CreateControl_TreeListEx) \
  X(CreateControl_WebBrowserEx) \
  X(CreateControl_CalendarBoxEx) \
  X(CreateControl_ColorPickEx) \
  X(CreateControl_RichEditEx) \
  X(CreateControl_AnimationbuttonEx) \
  X(CreateControl_AdvancedFormEx) \
  X(CreateControl_SlideButtonEx) \
  X(CreateControl_PieChartEx) \
  X(CreateControl_BarChartEx) \
  X(CreateControl_CurveChartEx) \
  X(CreateControl_CandleChartEx) \
  X(CreateControl_DrawPanelEx) \
  X(CreateControl_ScrollLayoutBoxEx) \
  X(ControlGetBindControl) \
  X(ControlDestroy) \
  X(ControlGetLeft) \
  X(ControlGetTop) \
  X(ControlGetWidth) \
  X(ControlGetHeight) \
  X(ControlSetRect) \
  X(ControlSetVisual) \
  X(ControlSetFocusControl) \
  X(ControlGetFocusControl) \
  X(ControlSetCaptureControl) \
  X(ControlGetCaptureControl) \
  X(ControlGetParentControl) \
  X(ControlSetParentControl) \
  X(ControlEnumerateChild) \
  X(ControlGetNestingLevel) \
  X(ControlLockUpdate) \
  X(ControlUnlockUpdate) \
  X(ControlUpdateCache) \
  X(ControlGetGraphics) \
  X(ControlGetHBITMAP) \
  X(ControlSendMessage) \
  X(InsertControl_MinutesboxEx)

// Parameter lists of N unnamed int32 values.
#define LUMO_I32_1 int32_t
// Each step adds one int32_t to the list before it, so LUMO_I32_3 expands to int32_t, int32_t,
// int32_t; LUMO_DECLARE_CREATE picks the step by pasting the extra count onto LUMO_I32_.
#define LUMO_I32_2 LUMO_I32_1, int32_t
#define LUMO_I32_3 LUMO_I32_2, int32_t
#define LUMO_I32_4 LUMO_I32_3, int32_t
#define LUMO_I32_5 LUMO_I32_4, int32_t
#define LUMO_I32_6 LUMO_I32_5, int32_t
#define LUMO_I32_7 LUMO_I32_6, int32_t
#define LUMO_I32_8 LUMO_I32_7, int32_t
#define LUMO_I32_9 LUMO_I32_8, int32_t
#define LUMO_I32_10 LUMO_I32_9, int32_t
#define LUMO_I32_11 LUMO_I32_10, int32_t
#define LUMO_I32_12 LUMO_I32_11, int32_t
#define LUMO_I32_13 LUMO_I32_12, int32_t
#define LUMO_I32_14 LUMO_I32_13, int32_t
#define LUMO_I32_15 LUMO_I32_14, int32_t
#define LUMO_I32_16 LUMO_I32_15, int32_t
#define LUMO_I32_17 LUMO_I32_16, int32_t
#define LUMO_I32_18 LUMO_I32_17, int32_t
#define LUMO_I32_19 LUMO_I32_18, int32_t
#define LUMO_I32_20 LUMO_I32_19, int32_t
#define LUMO_I32_21 LUMO_I32_20, int32_t
#define LUMO_I32_22 LUMO_I32_21, int32_t
#define LUMO_I32_23 LUMO_I32_22, int32_t
#define LUMO_I32_24 LUMO_I32_23, int32_t
#define LUMO_I32_25 LUMO_I32_24, int32_t
#define LUMO_I32_26 LUMO_I32_25, int32_t
#define LUMO_I32_27 LUMO_I32_26, int32_t
#define LUMO_I32_28 LUMO_I32_27, int32_t
#define LUMO_I32_29 LUMO_I32_28, int32_t
#define LUMO_I32_30 LUMO_I32_29, int32_t
#define LUMO_I32_31 LUMO_I32_30, int32_t
#define LUMO_I32_32 LUMO_I32_31, int32_t
#define LUMO_I32_33 LUMO_I32_32, int32_t
#define LUMO_I32_34 LUMO_I32_33, int32_t
#define LUMO_I32_35 LUMO_I32_34, int32_t
#define LUMO_I32_36 LUMO_I32_35, int32_t
#define LUMO_I32_37 LUMO_I32_36, int32_t
#define LUMO_I32_38 LUMO_I32_37, int32_t
// 39 is the largest extra count in LUMO_CONTROL_KINDS (ComboboxEx); a count above it pastes to a
// name with no definition, and the declaration no longer compiles.
#define LUMO_I32_39 LUMO_I32_38, int32_t

// Pastes CreateControl_ onto the kind name and LUMO_I32_ onto its count, so K(SlideButtonEx, 11)
// declares CreateControl_SlideButtonEx with the eight fixed parameters and eleven int32_t,
// nineteen in all. Because the count is pasted, it must be a plain decimal literal, not an
// expression such as 10 + 1.
#define LUMO_DECLARE_CREATE(name, extra)                                                        \
  LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL CreateControl_##name(                                 \
      int32_t parent, EngineAddress window, int32_t left, int32_t top, int32_t width, int32_t height, \
      lumo::engine::EngineEventCallback callback, const lumo::engine::HostRecord* host, LUMO_I32_##extra);
// Under __stdcall on i686 the callee removes its own arguments, so a caller must pass exactly the
// eight fixed arguments plus the kind's extra count; the binding's zeros make up that number.
LUMO_CONTROL_KINDS(LUMO_DECLARE_CREATE)
#undef LUMO_DECLARE_CREATE

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetBindControl(EngineAddress window);
LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlDestroy(int32_t control);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetLeft(int32_t control);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetTop(int32_t control);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetWidth(int32_t control);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetHeight(int32_t control);
LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetRect(int32_t control, int32_t left, int32_t top, int32_t width,
                                                     int32_t height);
LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetVisual(int32_t control, int32_t visible);
LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetFocusControl(int32_t control);
// This getter and ControlGetCaptureControl take no handle: each answers one control for the whole
// engine rather than one per control, and pairs with the setter just above it.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetFocusControl();
LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetCaptureControl(int32_t control);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetCaptureControl();
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetParentControl(int32_t control);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlSetParentControl(int32_t control, int32_t parent, int32_t first,
                                                                 int32_t left, int32_t top);
// Answers the address of a byte-ring block of int32 handles, 0 when there are none.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL ControlEnumerateChild(int32_t control, int32_t direct_only);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlGetNestingLevel(int32_t control);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlLockUpdate(int32_t control);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlUnlockUpdate(int32_t control);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlUpdateCache();
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL ControlGetGraphics(int32_t control);
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL ControlGetHBITMAP(int32_t control);
// Arguments are pointer-sized: the property messages pass the address of a value in a2.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL ControlSendMessage(int32_t control, int32_t code, EngineAddress a1,
                                                                  EngineAddress a2, EngineAddress a3,
                                                                  EngineAddress a4);
// Places a control inside a group box at x, y (in the group box).
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertControl_MinutesboxEx(int32_t group_box, int32_t control, int32_t x,
                                                                    int32_t y);
