#pragma once
// The engine's 34 control kinds: the shared kind records with the type of each of their own
// properties (i int32, n int32 never negative, f flag, t text, b bytes).
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/abi/control_kinds.h"

namespace lumo::engine {

// A kind as the engine runs it: the shared kind record (engine/abi/control_kinds.h) and what only
// the engine uses.
struct EngineKind : ControlKind {
  bool holds_controls;
  std::string_view types;  // own property types from index 0
};

std::span<const EngineKind> EngineKinds();
const EngineKind* FindEngineKindByCode(int32_t code);
const EngineKind* FindEngineKindByName(std::string_view name);

// Index of the property that carries the control's title (its first text property), -1 when none.
int32_t TitlePropertyIndex(const EngineKind& kind);
// Index of the flag that holds the checked / on state of the kinds that toggle, -1 otherwise.
int32_t CheckedPropertyIndex(const EngineKind& kind);

// The check box's three-state properties: number 22 makes clicks pass through the third state,
// number 23 is set while the box shows it (ticked then reads 0).
inline constexpr int32_t kCheckBoxThreeStateIndex = 14;
inline constexpr int32_t kCheckBoxThirdStateIndex = 15;

// The animation button plays its frames while its property 16 is set.
inline constexpr int32_t kAnimationPlayIndex = 8;

// The calendar's chosen date (framework numbers 23 to 25); 0 while none is chosen.
inline constexpr int32_t kCalendarYearIndex = 15;
inline constexpr int32_t kCalendarMonthIndex = 16;
inline constexpr int32_t kCalendarDayIndex = 17;

// Common property indexes (framework number minus 8).
inline constexpr int32_t kPropIndexVisible = 0;
inline constexpr int32_t kPropIndexDisabled = 1;
inline constexpr int32_t kPropIndexCursor = 5;  // the mouse pointer (pointer_bytes.h)
inline constexpr int32_t kPropIndexSkin = 7;

}  // namespace lumo::engine
