#pragma once
// The 34 control kinds as both sides know them: the framework's kind number, the name (suffix of
// CreateControl_<name>), the default title shown in layouts, the engine's kind code, the number
// of the kind's own events (its event offset) and the zero int32 values a creation call passes
// after its eight fixed arguments. Order and extra counts are those of LUMO_CONTROL_KINDS.
#include <array>
#include <cstdint>
#include <string_view>

namespace lumo::engine {

struct ControlKind {
  int32_t number;           // the window framework's kind number
  std::string_view name;    // English name: suffix of CreateControl_<name>
  std::string_view title;   // default title, the name shown in layouts
  int32_t code;             // ControlKindCode
  int32_t event_offset;     // number of the kind's own events
  int32_t extra_arguments;  // zero int32 values after the eight fixed creation arguments
};

inline constexpr std::array<ControlKind, 34> kControlKinds = {{
    {1, "WindowEx", "窗口EX", 1000, 11, 20},
    {3, "MinutesboxEx", "分组框EX", 1200, 0, 17},
    {4, "SelectthefolderEx", "选择夹EX", 1300, 12, 20},
    {5, "PictureBoxEx", "图片框EX", 1400, 0, 17},
    {6, "LabelEx", "标签EX", 1500, 0, 15},
    {7, "ButtonEx", "按钮EX", 1600, 0, 14},
    {8, "ImagebuttonEx", "图片按钮EX", 1700, 0, 12},
    {9, "SuperbuttonEx", "超级按钮EX", 1800, 0, 19},
    {10, "MultifunctionButtonEx", "多功能按钮EX", 1900, 10, 20},
    {11, "RadiobuttonEx", "单选框EX", 2000, 0, 15},
    {12, "ChoiceboxEx", "选择框EX", 2100, 0, 17},
    {13, "ProgressbarEx", "进度条EX", 2200, 0, 15},
    {14, "SliderbarEx", "滑块条EX", 2300, 1, 18},
    {15, "ScrollbarEx", "滚动条EX", 2400, 1, 19},
    {16, "EditboxEx", "编辑框EX", 2500, 1, 32},
    {17, "ComboboxEx", "组合框EX", 2600, 2, 39},
    {18, "ToolbarEx", "工具条EX", 2700, 10, 17},
    {19, "ListboxEx", "列表框EX", 2800, 10, 18},
    {20, "IcoListboxEx", "图标列表框EX", 2900, 10, 23},
    {21, "SuperListboxEx", "超级列表框EX", 3000, 13, 21},
    {22, "TreeListEx", "树形列表框EX", 3100, 11, 24},
    {23, "WebBrowserEx", "浏览框EX", 3200, 14, 20},
    {24, "CalendarBoxEx", "日历框EX", 3300, 10, 33},
    {25, "ColorPickEx", "选色板EX", 3400, 1, 20},
    {26, "RichEditEx", "富文本框EX", 3500, 3, 30},
    {28, "AnimationbuttonEx", "动画按钮EX", 3700, 0, 18},
    {29, "AdvancedFormEx", "高级表格EX", 3800, 14, 24},
    {30, "SlideButtonEx", "滑动按钮EX", 3900, 1, 11},
    {31, "PieChartEx", "饼型图EX", 4000, 1, 19},
    {32, "BarChartEx", "柱状图EX", 4100, 1, 33},
    {33, "CurveChartEx", "曲线图Ex", 4200, 1, 31},
    {34, "CandleChartEx", "烛线图Ex", 4300, 1, 36},
    {35, "DrawPanelEx", "画板EX", 4400, 1, 11},
    {36, "ScrollLayoutBoxEx", "滚动布局框EX", 4500, 6, 22},
}};

// Kind codes the code names.
inline constexpr int32_t kKindWindow = 1000;
inline constexpr int32_t kKindGroupBox = 1200;
inline constexpr int32_t kKindTabControl = 1300;
inline constexpr int32_t kKindButton = 1600;
inline constexpr int32_t kKindRadio = 2000;
inline constexpr int32_t kKindCheckBox = 2100;
inline constexpr int32_t kKindEditBox = 2500;
inline constexpr int32_t kKindComboBox = 2600;
inline constexpr int32_t kKindToolbar = 2700;
inline constexpr int32_t kKindTreeList = 3100;

// The kind of a name, code or framework number; null when there is none.
constexpr const ControlKind* FindControlKindByName(std::string_view name) {
  for (const ControlKind& kind : kControlKinds)
    if (kind.name == name) return &kind;
  return nullptr;
}
constexpr const ControlKind* FindControlKindByCode(int32_t code) {
  for (const ControlKind& kind : kControlKinds)
    if (kind.code == code) return &kind;
  return nullptr;
}
constexpr const ControlKind* FindControlKindByNumber(int32_t number) {
  for (const ControlKind& kind : kControlKinds)
    if (kind.number == number) return &kind;
  return nullptr;
}

}  // namespace lumo::engine
