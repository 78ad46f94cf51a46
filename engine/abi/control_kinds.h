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

// Kind codes (ControlKindCode): the 34 control kinds, and the skin kinds of the menu, the drop list,
// the dialog box and the two kinds that have a skin but no control.
inline constexpr int32_t kKindDialog = 700;                // dialog box skin (no control of its own)
inline constexpr int32_t kKindMenu = 800;                  // pop-up menu
inline constexpr int32_t kKindDropList = 900;              // drop-down list
inline constexpr int32_t kKindWindow = 1000;               // WindowEx
inline constexpr int32_t kKindFilter = 1100;               // FilterEx skin (no control of its own)
inline constexpr int32_t kKindGroupBox = 1200;             // MinutesboxEx
inline constexpr int32_t kKindTabControl = 1300;           // SelectthefolderEx
inline constexpr int32_t kKindPictureBox = 1400;           // PictureBoxEx
inline constexpr int32_t kKindLabel = 1500;                // LabelEx
inline constexpr int32_t kKindButton = 1600;               // ButtonEx
inline constexpr int32_t kKindImageButton = 1700;          // ImagebuttonEx
inline constexpr int32_t kKindSuperButton = 1800;          // SuperbuttonEx
inline constexpr int32_t kKindMultifunctionButton = 1900;  // MultifunctionButtonEx
inline constexpr int32_t kKindRadio = 2000;                // RadiobuttonEx
inline constexpr int32_t kKindCheckBox = 2100;             // ChoiceboxEx
inline constexpr int32_t kKindProgressBar = 2200;          // ProgressbarEx
inline constexpr int32_t kKindSliderBar = 2300;            // SliderbarEx
inline constexpr int32_t kKindScrollBar = 2400;            // ScrollbarEx
inline constexpr int32_t kKindEditBox = 2500;              // EditboxEx
inline constexpr int32_t kKindComboBox = 2600;             // ComboboxEx
inline constexpr int32_t kKindToolbar = 2700;              // ToolbarEx
inline constexpr int32_t kKindListBox = 2800;              // ListboxEx
inline constexpr int32_t kKindIconList = 2900;             // IcoListboxEx
inline constexpr int32_t kKindSuperList = 3000;            // SuperListboxEx
inline constexpr int32_t kKindTreeList = 3100;             // TreeListEx
inline constexpr int32_t kKindBrowser = 3200;              // WebBrowserEx
inline constexpr int32_t kKindCalendar = 3300;             // CalendarBoxEx
inline constexpr int32_t kKindColourBoard = 3400;          // ColorPickEx
inline constexpr int32_t kKindRichEdit = 3500;             // RichEditEx
inline constexpr int32_t kKindExtend = 3600;               // ExtendEx skin (no control of its own)
inline constexpr int32_t kKindAnimationButton = 3700;      // AnimationbuttonEx
inline constexpr int32_t kKindTable = 3800;                // AdvancedFormEx
inline constexpr int32_t kKindSlideButton = 3900;          // SlideButtonEx
inline constexpr int32_t kKindPieChart = 4000;             // PieChartEx
inline constexpr int32_t kKindBarChart = 4100;             // BarChartEx
inline constexpr int32_t kKindCurveChart = 4200;           // CurveChartEx
inline constexpr int32_t kKindCandleChart = 4300;          // CandleChartEx
inline constexpr int32_t kKindDrawPanel = 4400;            // DrawPanelEx
inline constexpr int32_t kKindScrollLayoutBox = 4500;      // ScrollLayoutBoxEx

inline constexpr std::array<ControlKind, 34> kControlKinds = {{
    {1, "WindowEx", "窗口EX", kKindWindow, 11, 20},
    {3, "MinutesboxEx", "分组框EX", kKindGroupBox, 0, 17},
    {4, "SelectthefolderEx", "选择夹EX", kKindTabControl, 12, 20},
    {5, "PictureBoxEx", "图片框EX", kKindPictureBox, 0, 17},
    {6, "LabelEx", "标签EX", kKindLabel, 0, 15},
    {7, "ButtonEx", "按钮EX", kKindButton, 0, 14},
    {8, "ImagebuttonEx", "图片按钮EX", kKindImageButton, 0, 12},
    {9, "SuperbuttonEx", "超级按钮EX", kKindSuperButton, 0, 19},
    {10, "MultifunctionButtonEx", "多功能按钮EX", kKindMultifunctionButton, 10, 20},
    {11, "RadiobuttonEx", "单选框EX", kKindRadio, 0, 15},
    {12, "ChoiceboxEx", "选择框EX", kKindCheckBox, 0, 17},
    {13, "ProgressbarEx", "进度条EX", kKindProgressBar, 0, 15},
    {14, "SliderbarEx", "滑块条EX", kKindSliderBar, 1, 18},
    {15, "ScrollbarEx", "滚动条EX", kKindScrollBar, 1, 19},
    {16, "EditboxEx", "编辑框EX", kKindEditBox, 1, 32},
    {17, "ComboboxEx", "组合框EX", kKindComboBox, 2, 39},
    {18, "ToolbarEx", "工具条EX", kKindToolbar, 10, 17},
    {19, "ListboxEx", "列表框EX", kKindListBox, 10, 18},
    {20, "IcoListboxEx", "图标列表框EX", kKindIconList, 10, 23},
    {21, "SuperListboxEx", "超级列表框EX", kKindSuperList, 13, 21},
    {22, "TreeListEx", "树形列表框EX", kKindTreeList, 11, 24},
    {23, "WebBrowserEx", "浏览框EX", kKindBrowser, 14, 20},
    {24, "CalendarBoxEx", "日历框EX", kKindCalendar, 10, 33},
    {25, "ColorPickEx", "选色板EX", kKindColourBoard, 1, 20},
    {26, "RichEditEx", "富文本框EX", kKindRichEdit, 3, 30},
    {28, "AnimationbuttonEx", "动画按钮EX", kKindAnimationButton, 0, 18},
    {29, "AdvancedFormEx", "高级表格EX", kKindTable, 14, 24},
    {30, "SlideButtonEx", "滑动按钮EX", kKindSlideButton, 1, 11},
    {31, "PieChartEx", "饼型图EX", kKindPieChart, 1, 19},
    {32, "BarChartEx", "柱状图EX", kKindBarChart, 1, 33},
    {33, "CurveChartEx", "曲线图Ex", kKindCurveChart, 1, 31},
    {34, "CandleChartEx", "烛线图Ex", kKindCandleChart, 1, 36},
    {35, "DrawPanelEx", "画板EX", kKindDrawPanel, 1, 11},
    {36, "ScrollLayoutBoxEx", "滚动布局框EX", kKindScrollLayoutBox, 6, 22},
}};

// The kind of a name; null when there is none.
constexpr const ControlKind* FindControlKindByName(std::string_view name) {
  for (const ControlKind& kind : kControlKinds)
    if (kind.name == name) return &kind;
  return nullptr;
}

}  // namespace lumo::engine
