#pragma once
// The kinds the skin kind chooser lists, in its order: all 39 from 700, or, leaving out the
// dialog, menu and drop-list kinds, 36 from 1000.
#include <cstdint>
#include <span>

#include "skin/skin_catalogue.h"

namespace lumo::skineditor {

inline std::span<const int32_t> ChooserKindsOffered(bool leave_out_first_three) {
  std::span<const int32_t> kinds = skin::ChooserKinds();
  return leave_out_first_three ? kinds.subspan(3) : kinds;
}

}  // namespace lumo::skineditor
