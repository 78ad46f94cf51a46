#pragma once
// The custom layout (layout position bit 1024, "布局模式_自定义"): the control lays itself out.
//
// Whenever its layout would be applied (the layout property set, the parent resized, a new
// parent), the engine raises event 683 to the control's callback with
//   a1  the parent control's handle (0 for a control placed directly in a window),
//   a2  an engine record handle (`StructEx`) holding the configured rectangle,
//   a3  an engine record handle holding the resulting rectangle, filled with the control's
//       current place; the callback writes the place it wants into it (SetMemberInt_StructEx),
//   a4  0.
// Both records have the four int32 members below and belong to the engine: it reads the result
// when the callback returns, places the control by it (width and height below 0 count as 0), and
// destroys both. A result the callback destroyed, or whose first four members are no longer int32,
// leaves the control where it is. Record handles fit the int32 event arguments on 32 and 64 bits,
// which buffer addresses would not.
#include <cstdint>

namespace lumo::engine {

inline constexpr int32_t kEventCustomLayout = 683;

// Members of both rectangle records.
enum CustomLayoutMember : int32_t {
  kCustomLayoutLeft = 0,
  kCustomLayoutTop = 1,
  kCustomLayoutWidth = 2,
  kCustomLayoutHeight = 3,
  kCustomLayoutMembers = 4,
};

}  // namespace lumo::engine
