// The data selector ("数据选择器"): the library tree panel on the left, the message label in the
// middle (a double click on it starts a second copy of the program), and the command toolbar below.
#pragma once

#include <cstdint>
#include <span>

#include "forms/editor_toolbar_buttons.h"
#include "forms/library_window_rows.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct DataSelectorIds : LibraryRowNumbers {
  static constexpr int32_t kWindow = 1375802340;
  static constexpr int32_t kMiddleGroup = 706;     // "中间布局分组框EX"
  static constexpr int32_t kMessageLabel = 707;    // "参数编辑_模版标签"
};
extern const lumo::framework::WindowLayout kDataSelectorLayout;
extern const std::span<const ToolbarButtonLayout> kDataSelectorButtons;
extern const std::span<const ToolbarButtonLayout> kDataSelectorLibraryButtons;

// The label's text when the selector opens: three lines, each ended by CR LF.
inline constexpr char kDataSelectorOpeningText[] =
    "检测到当前需求编辑器被递归调用\r\n"
    "请先设计好数据存储在左侧目录内供选择\r\n"
    "或双击此处打开新进程设计后导出到剪辑版在左下角从剪辑版导入\r\n";

}  // namespace lumo::forms
