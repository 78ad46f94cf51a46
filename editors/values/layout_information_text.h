// The layout editor's information box: the edited component's rectangle, the same in
// ten-thousandths of its parent, the parent's rectangle, then the help on the position bits.
#pragma once

#include <string>

#include "common/layout/layout_record.h"

namespace lumo::editors {

// "当前组件矩形:l,t,w,h\r\n相对父组件万分比:...\r\n父组件矩形:pl,pt,pw,ph" and the help text.
// A ratio is value × 10000 / parent size cut toward zero (saturated to int32), 0 for a parent
// size of 0.
std::string LayoutInformationText(const LayoutRect& component, const LayoutRect& parent);

// A line break, then one paragraph per position bit in table order ("8192:布局模式_高度_父宽高最小值"
// and what it does), an empty line between the groups of bits.
const std::string& LayoutHelpText();

}  // namespace lumo::editors
