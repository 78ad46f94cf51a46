#pragma once
// The engine's 34 control kinds: codes, event offsets, creation arguments and the type of each
// of their own properties (i int32, n int32 never negative, f flag, t text, b bytes).
#include <cstdint>
#include <span>
#include <string_view>

namespace lumo::engine {

struct EngineKind {
  int32_t number;          // the window framework's kind number
  std::string_view name;   // English name: suffix of CreateControl_<name>
  std::string_view title;  // default title, the name shown in layouts
  int32_t code;            // ControlKindCode
  bool holds_controls;
  int32_t event_offset;    // number of the kind's own events
  int32_t extra_arguments; // zero int32 values after the eight fixed creation arguments
  std::string_view types;  // own property types from index 0
};

inline constexpr int32_t kKindWindow = 1000;
inline constexpr int32_t kKindGroupBox = 1200;
inline constexpr int32_t kKindTabControl = 1300;
inline constexpr int32_t kKindButton = 1600;
inline constexpr int32_t kKindRadio = 2000;
inline constexpr int32_t kKindCheckBox = 2100;
inline constexpr int32_t kKindEditBox = 2500;
inline constexpr int32_t kKindComboBox = 2600;
inline constexpr int32_t kKindToolbar = 2700;
inline constexpr int32_t kKindTreeList = 3100;

std::span<const EngineKind> EngineKinds();
const EngineKind* FindEngineKindByCode(int32_t code);
const EngineKind* FindEngineKindByName(std::string_view name);

// Index of the property that carries the control's title (its first text property), -1 when none.
int32_t TitlePropertyIndex(const EngineKind& kind);
// Index of the flag that holds the checked / on state of the kinds that toggle, -1 otherwise.
int32_t CheckedPropertyIndex(const EngineKind& kind);

// Common property indexes (framework number minus 8).
inline constexpr int32_t kPropIndexVisible = 0;
inline constexpr int32_t kPropIndexDisabled = 1;
inline constexpr int32_t kPropIndexSkin = 7;

}  // namespace lumo::engine
