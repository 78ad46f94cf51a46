#pragma once
// The flexible layout (`childLayoutMode` 1): a control lays its children out in lines along a
// main axis, as a CSS flex container does, from the fields of its own layout record (margins,
// spacings, directions, alignments, wrap) and of each child's record (basis, grow and shrink
// factors, own alignment, forced line break).
//
// Readings of the record's fields:
// - The margins are the container's padding; horizontalSpacing is the gap along a row,
//   verticalSpacing along a column; the other one separates lines.
// - A child's main-axis basis is basisWidth or basisHeight when above 0, else its designed size;
//   its cross size likewise. Free space grows the children by growFactor; missing space shrinks
//   them by shrinkFactor times their basis (never below 0). Factors of 0 keep the basis.
// - wrap 0 makes one line as high (or wide) as the container; forceLineBreak starts a new line in
//   any wrap mode.
// - alignSelf 0 follows the container's crossAxisItemAlign; 1 to 5 stand for its values 0 to 4.
//   Item alignment 3 ("保留") places at the start; 4 ("缩放") stretches to the line.
// - crossAxisAlign places the lines (when there are several, or with wrap 1 or 2): 0 to 5 as mainAxisAlign, 6 adds the free
//   space to the lines in equal parts, 7 scales the lines to fill the container.
// - Space that is missing places from the start for the distributions (3 to 5).
#include <span>
#include <vector>

#include "common/layout/layout_record.h"

namespace lumo {

inline constexpr int32_t kChildLayoutFlexible = 1;

struct FlexItem {
  LayoutRecord record;  // the child's own layout record
  LayoutSize design;    // its designed size: the basis where the record gives none
};

// Where each child goes inside a container of `size` laid out by `container`, in the children's
// order; results beyond int32 saturate.
std::vector<LayoutRect> FlexLayout(const LayoutRecord& container, LayoutSize size, std::span<const FlexItem> items);

}  // namespace lumo
