// The eighteen drop-downs of the layout editor's flexible-layout panel, in the order they are
// shown: the record field each one edits, its name and its label.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lumo::forms {

struct FlexList {
  int32_t field = 0;
  std::string_view name;
  std::string_view label;
};

inline constexpr std::array<FlexList, 18> kFlexLists{{
    {9, "子级布局模式组合框EX", "子级布局类型:"},
    {16, "主轴方向组合框EX", "主轴方向:"},
    {17, "主轴对齐组合框EX", "主轴对齐:"},
    {18, "交叉轴对齐组合框EX", "交叉轴对齐:"},
    {19, "交叉轴项目对齐组合框EX", "交叉轴项目对齐:"},
    {20, "容许多行组合框EX", "容许多行:"},
    {10, "左边距组合框EX", "左边距:"},
    {11, "上边距组合框EX", "上边距:"},
    {12, "右边距组合框EX", "右边距:"},
    {13, "下边距组合框EX", "下边距:"},
    {14, "横间距组合框EX", "横间距:"},
    {15, "纵间距组合框EX", "纵间距:"},
    {26, "基准宽度组合框EX", "基准宽度:"},
    {27, "基准高度组合框EX", "基准高度:"},
    {32, "缩小因子组合框EX", "缩小因子:"},
    {33, "增长因子组合框EX", "增长因子:"},
    {34, "自身对齐组合框EX", "自身对齐:"},
    {35, "强制换行组合框EX", "强制换行:"},
}};

}  // namespace lumo::forms
