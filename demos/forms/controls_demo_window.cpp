/*
 * Describes the controls demo window as constant data: each entry gives a control's kind, name,
 * id, position and size, and, where the demo needs them, start properties and event handler names,
 * kept in separate arrays that several entries may share. The event names are keys of the
 * HandlerMap that the controls demo passes to OpenWindow with this layout, and the handlers find
 * controls by the same ids. The calendar opens on 15 December 2026 with weeks from Monday, so its
 * 42-cell grid starts on Monday 30 November and cell n is December n. That is why MarkedDays
 * colours cells 24 and 25.
 */
#include "demos/forms/controls_demo_window.h"

#include <array>

#include "engine/abi/control_properties.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutEvent;
using framework::LayoutProperty;
using Ids = ControlsDemoWindowIds;

// Three push buttons share this list: ButtonEx, the button in the group box and the button on the
// tab control's page 2. OnButtonPressed therefore counts the presses of all three in one running
// total.
constexpr std::array<LayoutEvent, 1> kButtonEvents{{{0, "OnButtonPressed"}}};
// Both check boxes share this list. OnCheckToggled tells them apart by args.control_id and checks
// the third state before the ticked flag.
constexpr std::array<LayoutEvent, 1> kCheckEvents{{{0, "OnCheckToggled"}}};
// OnEditChanged ignores its arguments and reads the edit box's kContentCp936 text itself, so each
// change shows the whole current content on the status label.
constexpr std::array<LayoutEvent, 1> kEditEvents{{{0, "OnEditChanged"}}};
// This list uses event code 11, not 0 as the other lists here do. OnPageChanged reads args.args[0]
// and shows it plus one, so a value of 0 is reported as page 1.
constexpr std::array<LayoutEvent, 1> kPageEvents{{{11, "OnPageChanged"}}};
// OnDayChosen does not take the date from the event: it reads back the calendar's kYear, kMonth
// and kDay, using 0 for any that does not come back as an int32_t.
constexpr std::array<LayoutEvent, 1> kDayEvents{{{0, "OnDayChosen"}}};
// Three pages "常规", "高级", "关于", heads 60 wide (page data in the older form).
constexpr char kDemoPages[] =
    "\x01\x00\x00\x00\x03\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x06\x00\x00\x00\x38\x5E\xC4\x89\x00\x00"
    "\x00\x00\x00\x00\x3C\x00\x00\x00\x00\x00\x00\xFF"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x06\x00\x00\x00\xD8\x9A\xA7\x7E\x00\x00"
    "\x00\x00\x00\x00\x3C\x00\x00\x00\x00\x00\x00\xFF"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x06\x00\x00\x00\x73\x51\x8E\x4E\x00\x00"
    "\x00\x00\x00\x00\x3C\x00\x00\x00\x00\x00\x00\xFF";
// The page data holds zero bytes, so the view is built with an explicit length. sizeof counts the
// literal's closing null as well, hence the minus one.
constexpr std::array<LayoutProperty, 1> kSelectthefolderExProperties{
    {framework::BytesProperty(props::SelectthefolderEx::kTabs, std::string_view(kDemoPages, sizeof kDemoPages - 1))}};
// This box starts in the third state. OnCheckToggled reports the third state whenever kThirdState
// reads back as a nonzero int32_t, before it looks at kTicked at all.
constexpr std::array<LayoutProperty, 3> kThreeStateBoxProperties{{framework::TextProperty(props::ChoiceboxEx::kTitle, "三态选择框"),
                                                                  framework::IntProperty(props::ChoiceboxEx::kThreeState, 1),
                                                                  framework::IntProperty(props::ChoiceboxEx::kThirdState, 1)}};
constexpr std::array<LayoutProperty, 1> kWindowExProperties{{framework::TextProperty(props::WindowEx::kTitle, "窗口EX")}};
constexpr std::array<LayoutProperty, 1> kMinutesboxExProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "分组框")}};
constexpr std::array<LayoutProperty, 1> kSuperbuttonExProperties{{framework::TextProperty(props::SuperbuttonEx::kTitle, "超级按钮")}};
constexpr std::array<LayoutProperty, 1> kMultifunctionButtonExProperties{{framework::TextProperty(props::MultifunctionButtonEx::kTitle, "多功能按钮")}};
constexpr std::array<LayoutProperty, 1> kRadiobuttonExProperties{{framework::TextProperty(props::RadiobuttonEx::kTitle, "单选框")}};
// This box starts ticked, and OnCheckToggled reads kTicked back with std::get<bool>.
constexpr std::array<LayoutProperty, 2> kChoiceboxExProperties{{framework::TextProperty(props::ChoiceboxEx::kTitle, "选择框"),
                                                             framework::FlagProperty(props::ChoiceboxEx::kTicked, true)}};
constexpr std::array<LayoutProperty, 1> kProgressbarExProperties{{framework::IntProperty(props::ProgressbarEx::kPosition, 60)}};
// The calendar's own texts: its heading as month name and year, weekday names, weeks from Monday.
constexpr std::array<LayoutProperty, 7> kCalendarBoxExProperties{
    {framework::IntProperty(props::CalendarBoxEx::kYear, 2026), framework::IntProperty(props::CalendarBoxEx::kMonth, 12),
     framework::IntProperty(props::CalendarBoxEx::kDay, 15), framework::IntProperty(props::CalendarBoxEx::kWeekStart, 1),
     framework::TextProperty(props::CalendarBoxEx::kTitle, "%N %Y"),
     framework::TextProperty(props::CalendarBoxEx::kMonthNames, "一月|二月|三月|四月|五月|六月|七月|八月|九月|十月|十一月|十二月"),
     framework::TextProperty(props::CalendarBoxEx::kWeekdayNames, "周日|周一|周二|周三|周四|周五|周六")}};
constexpr std::array<LayoutProperty, 1> kRichEditExProperties{{framework::TextProperty(props::RichEditEx::kTitle, "富文本内容")}};
constexpr std::array<LayoutProperty, 1> kAnimationbuttonExProperties{{framework::TextProperty(props::AnimationbuttonEx::kTitle, "动画按钮")}};
// The slide button starts in its on state. It has no events, so toggling it leaves the status
// label as it is.
constexpr std::array<LayoutProperty, 1> kSlideButtonExProperties{{framework::FlagProperty(props::SlideButtonEx::kOn, true)}};
constexpr std::array<LayoutProperty, 1> kBarChartExProperties{{framework::TextProperty(props::BarChartEx::kTitle, "柱状图EX")}};
constexpr std::array<LayoutProperty, 1> kCurveChartExProperties{{framework::TextProperty(props::CurveChartEx::kTitle, "曲线图Ex")}};
constexpr std::array<LayoutProperty, 1> kCandleChartExProperties{{framework::TextProperty(props::CandleChartEx::kTitle, "烛线图Ex")}};

// The controls sit in four columns at x 16, 262, 508 and 754, each 230 wide with 16 between them
// (16 + 230 + 16 = 262). The first 34 entries are one per kind, and the last four are the nested
// children and the second check box, 38 in all. Raise the size with each added entry: more
// initializers than 38 do not compile, while fewer leave value-initialized entries at the end.
// Children name their host in .parent and, on the tab control, their page in .page.
constexpr std::array<ControlLayout, 38> kControls{{
    {.kind = "WindowEx", .name = "WindowEx", .id = Ids::kWindowEx, .x = 16, .y = 16, .width = 230, .height = 58, .properties = kWindowExProperties},
    {.kind = "MinutesboxEx", .name = "MinutesboxEx", .id = Ids::kMinutesboxEx, .x = 262, .y = 16, .width = 230, .height = 70, .properties = kMinutesboxExProperties},
    {.kind = "SelectthefolderEx", .name = "SelectthefolderEx", .id = Ids::kSelectthefolderEx, .x = 508, .y = 16, .width = 230, .height = 70, .properties = kSelectthefolderExProperties, .events = kPageEvents},
    {.kind = "PictureBoxEx", .name = "PictureBoxEx", .id = Ids::kPictureBoxEx, .x = 754, .y = 16, .width = 230, .height = 58},
    {.kind = "LabelEx", .name = "状态标签", .id = Ids::kLabelEx, .x = 16, .y = 86, .width = 230, .height = 26, .text = "标签EX"},
    {.kind = "ButtonEx", .name = "ButtonEx", .id = Ids::kButtonEx, .x = 262, .y = 98, .width = 230, .height = 26, .text = "按钮", .events = kButtonEvents},
    {.kind = "ImagebuttonEx", .name = "ImagebuttonEx", .id = Ids::kImagebuttonEx, .x = 508, .y = 98, .width = 230, .height = 26},
    {.kind = "SuperbuttonEx", .name = "SuperbuttonEx", .id = Ids::kSuperbuttonEx, .x = 754, .y = 86, .width = 230, .height = 26, .properties = kSuperbuttonExProperties},
    {.kind = "MultifunctionButtonEx", .name = "MultifunctionButtonEx", .id = Ids::kMultifunctionButtonEx, .x = 16, .y = 124, .width = 230, .height = 26, .properties = kMultifunctionButtonExProperties},
    {.kind = "RadiobuttonEx", .name = "RadiobuttonEx", .id = Ids::kRadiobuttonEx, .x = 262, .y = 136, .width = 230, .height = 26, .properties = kRadiobuttonExProperties},
    {.kind = "ChoiceboxEx", .name = "ChoiceboxEx", .id = Ids::kChoiceboxEx, .x = 508, .y = 136, .width = 230, .height = 26, .properties = kChoiceboxExProperties, .events = kCheckEvents},
    {.kind = "ProgressbarEx", .name = "ProgressbarEx", .id = Ids::kProgressbarEx, .x = 754, .y = 124, .width = 230, .height = 26, .properties = kProgressbarExProperties},
    {.kind = "SliderbarEx", .name = "SliderbarEx", .id = Ids::kSliderbarEx, .x = 16, .y = 162, .width = 230, .height = 26},
    {.kind = "ScrollbarEx", .name = "ScrollbarEx", .id = Ids::kScrollbarEx, .x = 262, .y = 174, .width = 230, .height = 26},
    {.kind = "EditboxEx", .name = "EditboxEx", .id = Ids::kEditboxEx, .x = 508, .y = 174, .width = 230, .height = 26, .text = "编辑框内容", .events = kEditEvents},
    {.kind = "ComboboxEx", .name = "ComboboxEx", .id = Ids::kComboboxEx, .x = 754, .y = 162, .width = 230, .height = 26, .text = "组合框"},
    {.kind = "ToolbarEx", .name = "ToolbarEx", .id = Ids::kToolbarEx, .x = 16, .y = 200, .width = 230, .height = 58},
    {.kind = "ListboxEx", .name = "ListboxEx", .id = Ids::kListboxEx, .x = 262, .y = 212, .width = 230, .height = 58},
    {.kind = "IcoListboxEx", .name = "IcoListboxEx", .id = Ids::kIcoListboxEx, .x = 508, .y = 212, .width = 230, .height = 58},
    {.kind = "SuperListboxEx", .name = "SuperListboxEx", .id = Ids::kSuperListboxEx, .x = 754, .y = 200, .width = 230, .height = 58},
    {.kind = "TreeListEx", .name = "TreeListEx", .id = Ids::kTreeListEx, .x = 16, .y = 270, .width = 230, .height = 58},
    {.kind = "WebBrowserEx", .name = "WebBrowserEx", .id = Ids::kWebBrowserEx, .x = 262, .y = 282, .width = 230, .height = 58},
    {.kind = "CalendarBoxEx", .name = "CalendarBoxEx", .id = Ids::kCalendarBoxEx, .x = 754, .y = 482, .width = 230, .height = 210, .properties = kCalendarBoxExProperties, .events = kDayEvents},
    {.kind = "ColorPickEx", .name = "ColorPickEx", .id = Ids::kColorPickEx, .x = 754, .y = 270, .width = 230, .height = 58},
    {.kind = "RichEditEx", .name = "RichEditEx", .id = Ids::kRichEditEx, .x = 16, .y = 340, .width = 230, .height = 26, .properties = kRichEditExProperties},
    {.kind = "AnimationbuttonEx", .name = "AnimationbuttonEx", .id = Ids::kAnimationbuttonEx, .x = 262, .y = 352, .width = 230, .height = 26, .properties = kAnimationbuttonExProperties},
    {.kind = "AdvancedFormEx", .name = "AdvancedFormEx", .id = Ids::kAdvancedFormEx, .x = 508, .y = 352, .width = 230, .height = 58},
    {.kind = "SlideButtonEx", .name = "SlideButtonEx", .id = Ids::kSlideButtonEx, .x = 754, .y = 340, .width = 230, .height = 26, .properties = kSlideButtonExProperties},
    {.kind = "PieChartEx", .name = "PieChartEx", .id = Ids::kPieChartEx, .x = 16, .y = 378, .width = 230, .height = 58},
    {.kind = "BarChartEx", .name = "BarChartEx", .id = Ids::kBarChartEx, .x = 262, .y = 390, .width = 230, .height = 58, .properties = kBarChartExProperties},
    {.kind = "CurveChartEx", .name = "CurveChartEx", .id = Ids::kCurveChartEx, .x = 508, .y = 422, .width = 230, .height = 58, .properties = kCurveChartExProperties},
    {.kind = "CandleChartEx", .name = "CandleChartEx", .id = Ids::kCandleChartEx, .x = 754, .y = 378, .width = 230, .height = 58, .properties = kCandleChartExProperties},
    {.kind = "DrawPanelEx", .name = "DrawPanelEx", .id = Ids::kDrawPanelEx, .x = 16, .y = 448, .width = 230, .height = 58},
    {.kind = "ScrollLayoutBoxEx", .name = "ScrollLayoutBoxEx", .id = Ids::kScrollLayoutBoxEx, .x = 262, .y = 460, .width = 230, .height = 58},
    {.kind = "ButtonEx", .name = "分组内按钮", .id = Ids::kGroupButton, .parent = Ids::kMinutesboxEx, .x = 10, .y = 24, .width = 120, .height = 30, .text = "组内按钮", .events = kButtonEvents},
    {.kind = "LabelEx", .name = "页面标签", .id = Ids::kPageLabel, .parent = Ids::kSelectthefolderEx, .page = 1, .x = 10, .y = 36, .width = 150, .height = 22, .text = "第一页上的标签"},
    {.kind = "ButtonEx", .name = "页面按钮", .id = Ids::kPageButton, .parent = Ids::kSelectthefolderEx, .page = 2, .x = 10, .y = 34, .width = 120, .height = 28, .text = "第二页上的按钮", .events = kButtonEvents},
    {.kind = "ChoiceboxEx", .name = "三态选择框", .id = Ids::kThreeStateBox, .x = 754, .y = 448, .width = 230, .height = 26, .properties = kThreeStateBoxProperties, .events = kCheckEvents},
}};

}  // namespace

// A width of 1000 leaves 16 to the right of the last column (754 + 230 = 984), and a height of 708
// leaves 16 below the calendar (482 + 210 = 692), matching the 16 at the left and top. The header
// declares this object extern, and the controls demo opens its window from it.
const framework::WindowLayout kControlsDemoWindowLayout{
    .id = Ids::kWindow,
    .name = "ControlsDemoWindow",
    .title = "界面控件示例",
    .width = 1000,
    .height = 708,
    .style = framework::kWindowStandard,
    .controls = kControls,
};

}  // namespace lumo::forms
