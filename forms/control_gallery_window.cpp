/*
 * Lays out the skin preview window as constant tables. The frame holds a tab control whose page
 * data MakePages builds at compile time, a toggle button, three group boxes of demo buttons, and
 * 31 sample controls that Sample places onto the tab pages. kGallerySamples ties each engine kind
 * code to the control that shows it and to its 0-based page, and FindGallerySample looks a kind up
 * there. Page numbers on layouts are 1-based, while the sample table keeps them 0-based.
 */
#include "forms/control_gallery_window.h"

#include <array>
#include <string_view>

#include "engine/abi/control_kinds.h"
#include "engine/abi/control_properties.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutEvent;
using framework::LayoutProperty;
using Ids = ControlGalleryIds;

// Page data of "选择夹EX1" in the older form: a version word, the page count, then per page
// eight zero bytes, the title's byte length with its terminator, the title (UTF-16LE) and its
// terminator, a zero word, the head width and a word ending in FF.
constexpr size_t kPageCount = kGalleryPageCount;
// Every title must be exactly this many UTF-16 units, or MakePages rejects it.
constexpr size_t kTitleUnits = 2;
// Each page takes 8 + 4 + 4 + 2 + 4 + 4 + 4 = 30 bytes, so six pages make 8 + 180 = 188 bytes in
// all.
constexpr size_t kPageSize = 8 + 4 + kTitleUnits * 2 + 2 + 4 + 4 + 4;
using PagesBytes = std::array<char, 8 + kPageCount * kPageSize>;

constexpr PagesBytes MakePages(std::array<std::u16string_view, kPageCount> titles) {
  // The buffer is value-initialised, so the bytes skipped for each terminator stay zero.
  PagesBytes out{};
  size_t at = 0;
  // Writes the value low byte first whatever the host's byte order, so put(0xFF000000u) gives 00
  // 00 00 FF.
  auto put = [&](uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out[at++] = static_cast<char>(value >> shift);
  };
  put(1);
  put(kPageCount);
  for (std::u16string_view title : titles) {
    // A throw reached while evaluating a constant expression makes it non-constant, so a wrong
    // title stops the build.
    if (title.size() != kTitleUnits) throw "a page title is two characters";  // fails the build
    put(0);
    put(0);
    // 2 units times 2 bytes, plus the 2-byte terminator, gives 6.
    put(kTitleUnits * 2 + 2);
    for (char16_t c : title) {
      out[at++] = static_cast<char>(c & 0xFF);
      out[at++] = static_cast<char>(c >> 8);
    }
    at += 2;
    put(0);
    put(kGalleryPageHeadWidth);
    put(0xFF000000u);
  }
  return out;
}

// kPageCount must be 6 for this to build. With more, the extra titles are empty and fail the
// length check; with fewer, the six initializers do not fit.
constexpr PagesBytes kPages = MakePages({u"常用", u"扩展", u"分组", u"表格", u"图表", u"树图"});
constexpr std::array<LayoutProperty, 1> kTabsProperties{
    {framework::BytesProperty(props::SelectthefolderEx::kTabs, std::string_view(kPages.data(), kPages.size()))}};
constexpr std::array<LayoutProperty, 1> kFrameProperties{{framework::TextProperty(props::WindowEx::kTitle, "皮肤预览")}};
constexpr std::array<LayoutProperty, 1> kDialogGroupProperties{
    {framework::TextProperty(props::MinutesboxEx::kTitle, "信息框皮肤")}};
constexpr std::array<LayoutProperty, 1> kMenuGroupProperties{{framework::TextProperty(props::MinutesboxEx::kTitle, "菜单皮肤")}};
constexpr std::array<LayoutProperty, 1> kDropListGroupProperties{
    {framework::TextProperty(props::MinutesboxEx::kTitle, "下拉列表皮肤")}};

constexpr std::array<LayoutEvent, 1> kMessageBoxEvents{{{0, "OnMessageBoxDemo"}}};
constexpr std::array<LayoutEvent, 1> kInputBoxEvents{{{0, "OnInputBoxDemo"}}};
constexpr std::array<LayoutEvent, 1> kColourBoxEvents{{{0, "OnColourBoxDemo"}}};
constexpr std::array<LayoutEvent, 1> kTimeBoxEvents{{{0, "OnTimeBoxDemo"}}};
constexpr std::array<LayoutEvent, 1> kMenuEvents{{{0, "OnMenuDemo"}}};
constexpr std::array<LayoutEvent, 1> kDropListEvents{{{0, "OnDropListDemo"}}};
constexpr std::array<LayoutEvent, 1> kFrameToggleEvents{{{0, "OnFrameToggle"}}};

constexpr int32_t kWidth = 520;
constexpr int32_t kHeight = 380;
// Every sample shares this origin on its page.
constexpr int32_t kSampleX = 10;
constexpr int32_t kSampleY = 36;
constexpr const char* kDemoText = kGalleryDemoButtonText;

// A sample on page `page` (0-based) of the tab control.
constexpr ControlLayout Sample(int32_t index, std::string_view kind, std::string_view name, int32_t page, int32_t width,
                               int32_t height, std::string_view text = {}) {
  // Ids run up from kFirstSample by index, so the indexes 0 to 30 must stay distinct. .page gets
  // page + 1, so a call with page 0 lands on layout page 1.
  return {.kind = kind, .name = name, .id = Ids::kFirstSample + index, .parent = Ids::kTabs, .page = page + 1,
          .x = kSampleX, .y = kSampleY, .width = width, .height = height, .text = text};
}

// There are 43 entries: the frame, the tabs, the toggle, three group boxes and six demo buttons
// make 12, plus 31 samples. The tabs run from 3 to 517 of 520 and end at 375. The toggle spans 394
// to 490, 30 pixels from the right edge.
constexpr std::array<ControlLayout, 43> kControls{{
    {.kind = "WindowEx", .name = "窗口EX1", .id = Ids::kFrame, .x = 0, .y = 0, .width = kWidth, .height = kHeight,
     .properties = kFrameProperties},
    // The frame holds the rest: it paints behind them, and a click on them reaches them.
    {.kind = "SelectthefolderEx", .name = "选择夹EX1", .id = Ids::kTabs, .parent = Ids::kFrame, .x = 3, .y = 35, .width = kWidth - 6,
     .height = kHeight - 40, .properties = kTabsProperties},
    {.kind = "ButtonEx", .name = "纯色按钮3", .id = Ids::kFrameToggle, .parent = Ids::kFrame, .x = kWidth - 96 - 30, .y = 6, .width = 96,
     .height = 24, .text = kDemoText, .events = kFrameToggleEvents},
    // Page 2: the dialog, menu and drop-list skins are shown through their demo buttons.
    {.kind = "MinutesboxEx", .name = "分组框EX1", .id = Ids::kDialogGroup, .parent = Ids::kTabs, .page = 3,
     .x = kSampleX, .y = kSampleY, .width = 250, .height = 116, .properties = kDialogGroupProperties},
    {.kind = "MinutesboxEx", .name = "分组框EX3", .id = Ids::kMenuGroup, .parent = Ids::kTabs, .page = 3,
     .x = kSampleX, .y = kSampleY, .width = 140, .height = 72, .properties = kMenuGroupProperties},
    {.kind = "MinutesboxEx", .name = "分组框EX4", .id = Ids::kDropListGroup, .parent = Ids::kTabs, .page = 3,
     .x = kSampleX, .y = kSampleY, .width = 140, .height = 72, .properties = kDropListGroupProperties},
    {.kind = "ButtonEx", .name = "纯色按钮1", .id = Ids::kMessageBoxButton, .parent = Ids::kDialogGroup, .x = 12,
     .y = 30, .width = 110, .height = 32, .text = kDemoText, .events = kMessageBoxEvents},
    {.kind = "ButtonEx", .name = "纯色按钮2", .id = Ids::kInputBoxButton, .parent = Ids::kDialogGroup, .x = 128,
     .y = 30, .width = 110, .height = 32, .text = kDemoText, .events = kInputBoxEvents},
    {.kind = "ButtonEx", .name = "纯色按钮4", .id = Ids::kColourBoxButton, .parent = Ids::kDialogGroup, .x = 12,
     .y = 72, .width = 110, .height = 32, .text = kDemoText, .events = kColourBoxEvents},
    {.kind = "ButtonEx", .name = "纯色按钮5", .id = Ids::kTimeBoxButton, .parent = Ids::kDialogGroup, .x = 128,
     .y = 72, .width = 110, .height = 32, .text = kDemoText, .events = kTimeBoxEvents},
    {.kind = "ButtonEx", .name = "纯色按钮9", .id = Ids::kMenuButton, .parent = Ids::kMenuGroup, .x = 15, .y = 28,
     .width = 110, .height = 32, .text = kDemoText, .events = kMenuEvents},
    {.kind = "ButtonEx", .name = "纯色按钮6", .id = Ids::kDropListButton, .parent = Ids::kDropListGroup, .x = 15,
     .y = 28, .width = 110, .height = 32, .text = kDemoText, .events = kDropListEvents},
    // Page 0
    Sample(0, "WindowEx", "窗口EX2", 0, 260, 120),
    Sample(1, "MinutesboxEx", "分组框EX2", 0, 200, 100, "分组框"),
    Sample(2, "PictureBoxEx", "图片框EX1", 0, 120, 80),
    Sample(3, "ButtonEx", "按钮EX3", 0, 212, 40, "按钮"),
    Sample(4, "ImagebuttonEx", "图片按钮EX1", 0, 100, 40),
    Sample(5, "SuperbuttonEx", "超级按钮EX1", 0, 160, 40, "超级按钮"),
    Sample(6, "MultifunctionButtonEx", "多功能按钮EX1", 0, 160, 40, "多功能按钮"),
    Sample(7, "RadiobuttonEx", "单选框EX1", 0, 120, 26, "单选框"),
    Sample(8, "ChoiceboxEx", "选择框EX1", 0, 120, 26, "选择框"),
    Sample(9, "ProgressbarEx", "进度条EX1", 0, 220, 24),
    Sample(10, "SliderbarEx", "滑块条EX1", 0, 220, 28),
    Sample(11, "ScrollbarEx", "滚动条EX1", 0, 220, 20),
    Sample(12, "EditboxEx", "编辑框EX1", 0, 220, 30, "编辑框"),
    Sample(13, "ComboboxEx", "组合框EX1", 0, 220, 30),
    Sample(14, "ToolbarEx", "工具条EX1", 0, 260, 40),
    // Page 1
    Sample(15, "SelectthefolderEx", "选择夹EX2", 1, 260, 150),
    Sample(16, "CalendarBoxEx", "日历框EX1", 1, 230, 210),
    Sample(17, "ColorPickEx", "选色板EX1", 1, 240, 180),
    Sample(18, "RichEditEx", "富文本框EX1", 1, 260, 120, "富文本框"),
    Sample(19, "AnimationbuttonEx", "动画按钮EX1", 1, 160, 40, "动画按钮"),
    Sample(20, "SlideButtonEx", "滑动按钮EX1", 1, 80, 32),
    // Page 2
    Sample(21, "ListboxEx", "列表框EX1", 2, 220, 200),
    Sample(22, "ScrollLayoutBoxEx", "滚动布局框EX1", 2, 240, 160),
    // Page 3
    Sample(23, "SuperListboxEx", "超级列表框EX1", 3, 420, 260),
    Sample(24, "AdvancedFormEx", "高级表格EX1", 3, 480, 300),
    // Page 4
    Sample(25, "IcoListboxEx", "图标列表框EX1", 4, 300, 260),
    Sample(26, "PieChartEx", "饼型图EX1", 4, 360, 240),
    Sample(27, "CandleChartEx", "烛线图Ex1", 4, 360, 240),
    // Page 5
    Sample(28, "TreeListEx", "树形列表框EX1", 5, 260, 300),
    Sample(29, "BarChartEx", "柱状图EX1", 5, 360, 240),
    Sample(30, "CurveChartEx", "曲线图Ex1", 5, 360, 240),
}};

}  // namespace

// There are 34 entries. The dialog, menu and drop-list kinds name a group box rather than a
// sample, and their 2 is the 0-based form of those boxes' layout page 3. Every other page equals
// the page argument of its Sample call.
const GallerySample kGallerySamples[kGallerySampleCount] = {
    {engine::kKindDialog, "分组框EX1", 2}, {engine::kKindMenu, "分组框EX3", 2}, {engine::kKindDropList, "分组框EX4", 2},
    {engine::kKindWindow, "窗口EX2", 0}, {engine::kKindGroupBox, "分组框EX2", 0}, {engine::kKindTabControl, "选择夹EX2", 1},
    {engine::kKindPictureBox, "图片框EX1", 0}, {engine::kKindButton, "按钮EX3", 0},
    {engine::kKindImageButton, "图片按钮EX1", 0}, {engine::kKindSuperButton, "超级按钮EX1", 0},
    {engine::kKindMultifunctionButton, "多功能按钮EX1", 0}, {engine::kKindRadio, "单选框EX1", 0},
    {engine::kKindCheckBox, "选择框EX1", 0}, {engine::kKindProgressBar, "进度条EX1", 0},
    {engine::kKindSliderBar, "滑块条EX1", 0}, {engine::kKindScrollBar, "滚动条EX1", 0}, {engine::kKindEditBox, "编辑框EX1", 0},
    {engine::kKindComboBox, "组合框EX1", 0}, {engine::kKindToolbar, "工具条EX1", 0}, {engine::kKindListBox, "列表框EX1", 2},
    {engine::kKindIconList, "图标列表框EX1", 4}, {engine::kKindSuperList, "超级列表框EX1", 3},
    {engine::kKindTreeList, "树形列表框EX1", 5}, {engine::kKindCalendar, "日历框EX1", 1},
    {engine::kKindColourBoard, "选色板EX1", 1}, {engine::kKindRichEdit, "富文本框EX1", 1},
    {engine::kKindAnimationButton, "动画按钮EX1", 1}, {engine::kKindTable, "高级表格EX1", 3},
    {engine::kKindSlideButton, "滑动按钮EX1", 1}, {engine::kKindPieChart, "饼型图EX1", 4},
    {engine::kKindBarChart, "柱状图EX1", 5}, {engine::kKindCurveChart, "曲线图Ex1", 5},
    {engine::kKindCandleChart, "烛线图Ex1", 4}, {engine::kKindScrollLayoutBox, "滚动布局框EX1", 2},
};

// Searches linearly and answers the first entry with this kind code, or null when no entry has it.
const GallerySample* FindGallerySample(int32_t kind_code) {
  for (const GallerySample& sample : kGallerySamples) {
    if (sample.kind_code == kind_code) return &sample;
  }
  return nullptr;
}

// The title repeats the frame's title property, and the size is the frame's own.
const framework::WindowLayout kControlGalleryLayout{
    .id = Ids::kWindow,
    .name = "ControlGalleryWindow",
    .title = "皮肤预览",
    .width = kWidth,
    .height = kHeight,
    .style = 0,
    .controls = kControls,
};

}  // namespace lumo::forms
