/*
 * Builds the layout editor's information text: the component and parent rectangles, the
 * component's rectangle as ten-thousandths of the parent, and a help section. The help section is
 * built once from kBitHelp and the names LayoutPositionBits gives each bit.
 */
#include "editors/values/layout_information_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace lumo::editors {
namespace {

// For example, value 150 against whole 600 gives 150 × 10000 / 600 = 2500, and value -1 against 3
// gives -3333.3, cut to -3333. A whole of 0 gives 0 instead of dividing.
int32_t TenThousandths(int32_t value, int32_t whole) {
  if (whole == 0) return 0;
  const double ratio = static_cast<double>(value) * 10000.0 / static_cast<double>(whole);
  // Huge values against a parent of 1 would leave the int32 range: keep its nearest end.
  const double clamped = std::clamp(ratio, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                    static_cast<double>(std::numeric_limits<int32_t>::max()));
  return static_cast<int32_t>(clamped);  // cut toward zero
}

std::string Joined(int32_t a, int32_t b, int32_t c, int32_t d) {
  return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d);
}

struct BitHelp {
  int32_t value;
  std::string_view effect;
  bool group_ends;  // an empty line follows
};

// What each bit does, in the order of LayoutPositionBits().
constexpr BitHelp kBitHelp[] = {
    {kLayoutAbsolute, "绝对布局:不套用记录里的左边、顶边、宽度和高度,保持设计时的位置和大小。", false},
    {kLayoutLeftCentre, "左边 = (父组件宽度 - 组件宽度) / 2 + 左边参数,即水平居中。", false},
    {kLayoutLeftRight, "左边 = 父组件宽度 - 组件宽度 + 左边参数,即靠右对齐。", false},
    {kLayoutLeftPerTenThousand, "左边参数按父组件宽度的万分比计算(1000 即 10%),在对齐之前换算。", true},
    {kLayoutTopCentre, "顶边 = (父组件高度 - 组件高度) / 2 + 顶边参数,即垂直居中。", false},
    {kLayoutTopBottom, "顶边 = 父组件高度 - 组件高度 + 顶边参数,即靠下对齐。", false},
    {kLayoutTopPerTenThousand, "顶边参数按父组件高度的万分比计算,在对齐之前换算。", true},
    {kLayoutWidthParent, "宽度 = 父组件宽度 + 宽度参数。", false},
    {kLayoutWidthPerTenThousand, "宽度参数按父组件宽度的万分比计算,在求差之前换算。", true},
    {kLayoutHeightParent, "高度 = 父组件高度 + 高度参数。", false},
    {kLayoutHeightPerTenThousand, "高度参数按父组件高度的万分比计算,在求差之前换算。", true},
    {kLayoutCustom,
     "组件自己布局:触发组件的事件683,参数1为父组件,参数2为存放配置值的矩形,参数3为由组件代码填写结果的矩形。",
     true},
    {kLayoutWidthSmallerSide, "宽度 = 父组件宽度和高度中较小的一个 + 宽度参数。", false},
    {kLayoutWidthSmallerSidePerTenThousand, "宽度参数按父组件宽度和高度中较小者的万分比计算。", true},
    {kLayoutHeightSmallerSide, "高度 = 父组件宽度和高度中较小的一个 + 高度参数。", false},
    {kLayoutHeightSmallerSidePerTenThousand, "高度参数按父组件宽度和高度中较小者的万分比计算。", false},
};

// Each entry's name is looked up by value in LayoutPositionBits; a value it lacks still prints,
// with nothing after the colon. Each line ends in CRLF, and a group end adds an empty line.
std::string BuildHelpText() {
  std::string text = "\r\n";
  const auto bits = LayoutPositionBits();
  for (const BitHelp& help : kBitHelp) {
    const auto bit = std::find_if(bits.begin(), bits.end(), [&](const auto& b) { return b.value == help.value; });
    text += std::to_string(help.value) + ":" + std::string(bit != bits.end() ? bit->name : "") + "\r\n";
    text += std::string(help.effect) + "\r\n";
    if (help.group_ends) text += "\r\n";
  }
  return text;
}

}  // namespace

// Left and width are measured against the parent's width, top and height against its height. A
// component {150, 30, 300, 60} in a 600 × 120 parent reads 2500,2500,5000,5000.
std::string LayoutInformationText(const LayoutRect& c, const LayoutRect& p) {
  return "当前组件矩形:" + Joined(c.left, c.top, c.width, c.height) + "\r\n相对父组件万分比:" +
         Joined(TenThousandths(c.left, p.width), TenThousandths(c.top, p.height), TenThousandths(c.width, p.width),
                TenThousandths(c.height, p.height)) +
         "\r\n父组件矩形:" + Joined(p.left, p.top, p.width, p.height) + LayoutHelpText();
}

const std::string& LayoutHelpText() {
  // Built on the first call and kept for the program's life; the text depends only on constant
  // tables.
  static const std::string text = BuildHelpText();
  return text;
}

}  // namespace lumo::editors
