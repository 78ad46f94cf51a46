// The control kinds the framework knows: the Lumo kinds hosted by the binding layer and the
// framework's own native kinds. Properties 0 to 7 are the framework's standard ones; a kind's
// own properties follow from number 8, typed by its type string.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace lumo::framework {

enum class PropertyType : uint8_t {
  kNone,            // no such property
  kInt,             // int32
  kNonNegativeInt,  // int32, negative values stored as 0 by the kind
  kFlag,            // one byte 0 or 1
  kText,            // code page 936 text
  kBytes,           // byte block
  kCursor,          // mouse pointer bytes (standard property 7)
};

enum StandardProperty : int32_t {
  kPropLeft = 0,
  kPropTop = 1,
  kPropWidth = 2,
  kPropHeight = 3,
  kPropTag = 4,
  kPropVisible = 5,
  kPropDisabled = 6,
  kPropCursor = 7,
  kFirstOwnProperty = 8,
};

// A kind's own properties are numbered from kFirstOwnProperty in layouts and by the framework;
// the binding and the engine count them from 0. These two are the one place that mapping lives.
constexpr int32_t OwnPropertyIndex(int32_t number) { return number - kFirstOwnProperty; }
constexpr int32_t LayoutPropertyNumber(int32_t index) { return index + kFirstOwnProperty; }

// Properties of a window itself (control number 0 addresses the window).
enum WindowProperty : int32_t {
  kWindowPropTitle = 8,
  kWindowPropAlwaysOnTop = 29,
};

struct ControlKindInfo {
  int32_t number;             // the framework's kind number
  std::string_view name;      // English name, suffix of the binding's routines
  std::string_view shown_as;  // name shown in the layouts
  int32_t kind_code;          // engine ControlKindCode; 0 for native kinds
  bool holds_controls;
  int32_t property_count;     // standard + own
  int32_t event_offset;
  int32_t extra_arguments;
  std::string_view own_types;  // i int32, n non-negative int32, f flag, t text, b bytes
  int32_t text_property = 0;   // property taking the layout's text; 0 = none
  bool native = false;         // drawn by the framework itself, not hosted by the binding
};

// Native kinds the framework draws itself (a system button, static text and edit box).
inline constexpr int32_t kNativeButtonKind = 101;
inline constexpr int32_t kNativeLabelKind = 102;
inline constexpr int32_t kNativeEditKind = 103;
// Their own properties: the text of all three, and the edit box's read-only flag.
inline constexpr int32_t kNativeTextProperty = kFirstOwnProperty;
inline constexpr int32_t kNativeEditReadOnlyProperty = kFirstOwnProperty + 1;

std::span<const ControlKindInfo> ControlKinds();
const ControlKindInfo* FindControlKind(int32_t number);
// By English name or by the name shown in layouts.
const ControlKindInfo* FindControlKind(std::string_view name);

PropertyType PropertyTypeOf(const ControlKindInfo& kind, int32_t number);
PropertyType WindowPropertyTypeOf(int32_t number);

}  // namespace lumo::framework
