// The position check boxes of the layout editor and the position-mode dialog: both windows show
// the same boxes with the same names, captions and bits, four edge rows and the custom box. The
// first box of each edge row is its absolute box: it stands for no bit of its row. Both layouts
// place the boxes from this one table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/layout/layout_record.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct PositionBox {
  std::string_view name;
  std::string_view caption;
  int32_t bit = 0;      // 0 for the absolute boxes
  int32_t row = 0;      // 0 left, 1 top, 2 width, 3 height, 4 the custom box alone
  int32_t column = 0;   // 0 is the absolute box of an edge row
  bool absolute = false;
};

inline constexpr size_t kPositionRowCount = 4;  // the edge rows, each with its absolute box
inline constexpr size_t kCustomRow = 4;

inline constexpr std::array<PositionBox, 19> kPositionBoxes{{
    {"左边_居左选择框", "居左", 0, 0, 0, true},
    {"左边_居中选择框EX", "居中", kLayoutLeftCentre, 0, 1},
    {"左边_居右选择框EX", "居右", kLayoutLeftRight, 0, 2},
    {"左边_万分比_选择框EX4", "父宽万分比", kLayoutLeftPerTenThousand, 0, 3},
    {"顶边_居上选择框EX", "居上", 0, 1, 0, true},
    {"顶边_居中选择框EX", "居中", kLayoutTopCentre, 1, 1},
    {"顶边_居下选择框EX", "居下", kLayoutTopBottom, 1, 2},
    {"顶边_万分比_选择框EX5", "父高万分比", kLayoutTopPerTenThousand, 1, 3},
    {"宽度_绝对选择框EX", "绝对宽度", 0, 2, 0, true},
    {"宽度_相对父宽选择框EX", "父级宽度", kLayoutWidthParent, 2, 1},
    {"宽度_相对宽高最小选择框EX1", "父宽高最小值", kLayoutWidthSmallerSide, 2, 2},
    {"宽度_万分比_选择框EX9", "父宽万分比", kLayoutWidthPerTenThousand, 2, 3},
    {"宽度_最小宽高万分比_选择框EX1", "父宽高最小万分比", kLayoutWidthSmallerSidePerTenThousand, 2, 4},
    {"高度_绝对宽度选择框EX16", "绝对高度", 0, 3, 0, true},
    {"高度_相对父高度选择框EX14", "父级高度", kLayoutHeightParent, 3, 1},
    {"高度_相对宽高最小值选择框EX17", "父宽高最小值", kLayoutHeightSmallerSide, 3, 2},
    {"高度_万分比_选择框EX13", "父高万分比", kLayoutHeightPerTenThousand, 3, 3},
    {"高度_最小宽高万分比_选择框EX1", "父宽高最小万分比", kLayoutHeightSmallerSidePerTenThousand, 3, 4},
    {"自定义布局选择框EX19", "自定义布局器", kLayoutCustom, 4, 0},
}};

inline constexpr std::array<std::string_view, kPositionRowCount> kPositionRowLabels{"左边:", "顶边:", "宽度:", "高度:"};
inline constexpr std::array<std::string_view, kPositionRowCount> kPositionRowLabelNames{"左边标签EX", "顶边标签EX",
                                                                                        "宽度标签EX", "高度标签EX"};

// Each box's caption, as the property list of its control.
inline constexpr auto kPositionBoxTitles = [] {
  std::array<std::array<framework::LayoutProperty, 1>, kPositionBoxes.size()> titles{};
  for (size_t i = 0; i < kPositionBoxes.size(); ++i) {
    titles[i][0] = framework::TextProperty(props::ChoiceboxEx::kTitle, kPositionBoxes[i].caption);
  }
  return titles;
}();

// Where the boxes go: the row labels at `x`, the boxes right of them, rows `row_pitch` apart
// from `y`; the custom box starts its own row at the left.
struct PositionBoxPlacement {
  int32_t parent = 0;
  int32_t first_id = 0;  // labels take first_id.., boxes first_id + 4..
  int32_t x = 0;
  int32_t y = 0;
  int32_t row_pitch = 36;
};

inline constexpr int32_t kPositionLabelWidth = 56;
inline constexpr int32_t kPositionBoxHeight = 28;
inline constexpr std::array<int32_t, 5> kPositionColumnX{0, 92, 184, 300, 404};
inline constexpr std::array<int32_t, 5> kPositionColumnWidth{88, 88, 112, 100, 136};
// Right end of the boxes, counted from the placement's x.
inline constexpr int32_t kPositionRowsWidth = kPositionLabelWidth + kPositionColumnX[4] + kPositionColumnWidth[4];
inline constexpr size_t kPositionControlCount = kPositionRowCount + kPositionBoxes.size();

constexpr int32_t PositionBoxId(const PositionBoxPlacement& at, size_t index) {
  return at.first_id + static_cast<int32_t>(kPositionRowCount + index);
}

// The row labels, then the boxes, as controls of a window layout.
constexpr std::array<framework::ControlLayout, kPositionControlCount> PositionBoxControls(
    const PositionBoxPlacement& at) {
  std::array<framework::ControlLayout, kPositionControlCount> controls{};
  for (size_t row = 0; row < kPositionRowCount; ++row) {
    controls[row] = {.kind = "LabelEx", .name = kPositionRowLabelNames[row], .id = at.first_id + static_cast<int32_t>(row),
                     .parent = at.parent, .x = at.x, .y = at.y + static_cast<int32_t>(row) * at.row_pitch,
                     .width = kPositionLabelWidth - 4, .height = kPositionBoxHeight, .text = kPositionRowLabels[row]};
  }
  for (size_t i = 0; i < kPositionBoxes.size(); ++i) {
    const PositionBox& box = kPositionBoxes[i];
    const bool custom = box.row == static_cast<int32_t>(kCustomRow);
    controls[kPositionRowCount + i] = {
        .kind = "ChoiceboxEx", .name = box.name, .id = PositionBoxId(at, i), .parent = at.parent,
        .x = at.x + (custom ? 0 : kPositionLabelWidth + kPositionColumnX[static_cast<size_t>(box.column)]),
        .y = at.y + box.row * at.row_pitch, .width = custom ? 132 : kPositionColumnWidth[static_cast<size_t>(box.column)],
        .height = kPositionBoxHeight, .properties = kPositionBoxTitles[i]};
  }
  return controls;
}

template <size_t A, size_t B>
constexpr std::array<framework::ControlLayout, A + B> JoinControls(const std::array<framework::ControlLayout, A>& a,
                                                                   const std::array<framework::ControlLayout, B>& b) {
  std::array<framework::ControlLayout, A + B> out{};
  for (size_t i = 0; i < A; ++i) out[i] = a[i];
  for (size_t i = 0; i < B; ++i) out[A + i] = b[i];
  return out;
}

}  // namespace lumo::forms
