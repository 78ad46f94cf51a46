// Declarative window layouts: one constant table per window, compiled into the program.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumo::framework {

enum class LayoutValueKind : uint8_t { kInt, kFlag, kText, kBytes };

// A property value given by number. Bytes are spelled as the characters of `text`.
struct LayoutProperty {
  int32_t number = 0;
  LayoutValueKind kind = LayoutValueKind::kInt;
  int32_t int_value = 0;
  std::string_view text = {};
};

constexpr LayoutProperty IntProperty(int32_t number, int32_t value) {
  return {number, LayoutValueKind::kInt, value, {}};
}
constexpr LayoutProperty FlagProperty(int32_t number, bool value) {
  return {number, LayoutValueKind::kFlag, value ? 1 : 0, {}};
}
constexpr LayoutProperty TextProperty(int32_t number, std::string_view value) {
  return {number, LayoutValueKind::kText, 0, value};
}
constexpr LayoutProperty BytesProperty(int32_t number, std::string_view value) {
  return {number, LayoutValueKind::kBytes, 0, value};
}

// Binds event `event` of a control to the window's handler named `handler`.
struct LayoutEvent {
  int32_t event = 0;
  std::string_view handler;
};

struct ControlLayout {
  std::string_view kind;  // kind name as in the kind table ("ButtonEx", "按钮EX", "NativeButton")
  std::string_view name;  // the control's name within its window, unique
  int32_t id = 0;         // the control's number within its window, not 0
  int32_t parent = 0;     // number of the containing control; 0 = directly on the window
  int32_t page = 0;       // page number on a tab control parent (page index + 1); 0 = none
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::string_view text = {};  // written to the kind's text property, when it has one
  bool visible = true;
  bool disabled = false;
  std::span<const LayoutProperty> properties = {};
  std::span<const LayoutEvent> events = {};
};

// Window style bits, turned into system styles by the Windows side.
enum WindowStyle : uint32_t {
  kWindowCaption = 1u << 0,
  kWindowCloseBox = 1u << 1,
  kWindowMinimizeBox = 1u << 2,
  kWindowResizable = 1u << 3,
  kWindowTopmost = 1u << 4,
  kWindowStandard = kWindowCaption | kWindowCloseBox | kWindowMinimizeBox,
};

struct WindowPosition {
  int32_t x = 0;
  int32_t y = 0;
};

struct WindowLayout {
  int32_t id = 0;               // the window's number
  std::string_view name;        // class name of the window in the program ("FontEditorWindow")
  std::string_view title;       // caption text
  int32_t width = 0;            // client area size
  int32_t height = 0;
  uint32_t style = kWindowStandard;
  std::span<const ControlLayout> controls = {};
  // Where the top-level window's frame opens on the screen; none: centred over its owner or the
  // screen. A window opened as a child keeps its parent's placement.
  std::optional<WindowPosition> position = {};
  // The smallest client size the window may be laid out to where room is short (its controls
  // follow the window's size by their layout records); 0: the layout's own size.
  int32_t min_width = 0;
  int32_t min_height = 0;
};

// Problems of a layout that would make building it fail or behave oddly: duplicate or zero
// numbers, duplicate names, unknown kinds, parents that are missing, come later, or hold no
// controls, handler names left empty. Empty when the layout is sound.
std::vector<std::string> CheckWindowLayout(const WindowLayout& layout);

}  // namespace lumo::framework
