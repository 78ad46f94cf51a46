// Tab and Shift+Tab pressed for real in each editor window and dialog: from a field clicked for
// real, Tab moves the keyboard focus to another control of the window on every press, round the
// window back to the field, visiting every place the window takes typing in (each visible system
// edit field inside it); Shift+Tab goes the same round backwards. The focus is read from the
// system (the program's thread's focus window), so a row a panel clones counts as its own stop.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "forms/colour_picker_window.h"
#include "forms/extended_attribute_editor.h"
#include "forms/font_property_editor.h"
#include "forms/item_list_editor_window.h"
#include "forms/layout_editor.h"
#include "forms/layout_mode_dialog.h"
#include "forms/picture_property_editor.h"
#include "forms/rich_format_config_editor.h"
#include "forms/skin_editor_window.h"
#include "forms/skin_kind_chooser.h"
#include "forms/text_picture_generator.h"
#include "forms/text_property_editor.h"
#include "forms/web_content_editor.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/real_input.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/designer/samples/skin_samples.h"
#include "testing/designer/samples/value_samples.h"
#include "testing/designer/tour_run.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr int kMostStops = 80;

std::string Id(int32_t id) { return std::to_string(id); }

std::optional<HWND> HandleOf(TourRun& run, const std::string& window, const std::string& control) {
  const auto answer = run.client().Request({"handle", window, control});
  if (!answer || answer->size() < 2 || (*answer)[0] != "ok") return std::nullopt;
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(std::stoull((*answer)[1])));
}

// The window that has the keyboard focus on the thread of `any` (a window of the program).
HWND FocusOnThreadOf(HWND any) {
  GUITHREADINFO info{sizeof(info)};
  return GetGUIThreadInfo(GetWindowThreadProcessId(any, nullptr), &info) ? info.hwndFocus : nullptr;
}

std::string Describe(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  std::ostringstream out;
  RECT r{};
  GetWindowRect(window, &r);
  out << window << " " << std::string(name, name + wcslen(name)) << " at " << r.left << "," << r.top << " " << r.right - r.left
      << "x" << r.bottom - r.top << " in " << GetParent(window);
  return out.str();
}

struct FieldSearch {
  std::vector<HWND> found;
};

BOOL CALLBACK AddField(HWND child, LPARAM data) {
  wchar_t name[8] = {};
  if (GetClassNameW(child, name, 8) > 0 && lstrcmpiW(name, L"Edit") == 0 && IsWindowVisible(child) &&
      IsWindowEnabled(child) && (GetWindowLongW(child, GWL_STYLE) & ES_READONLY) == 0)
    reinterpret_cast<FieldSearch*>(data)->found.push_back(child);
  return TRUE;
}

// The typing fields inside the window: the system edit fields that show and take typing.
std::vector<HWND> TypingFields(HWND window) {
  FieldSearch search;
  EnumChildWindows(window, AddField, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool Holds(HWND stop, HWND field) { return stop == field || IsChild(stop, field) || IsChild(field, stop); }

// One press of Tab (Shift+Tab when `back`), then the focus once it has moved from `from`.
HWND TabFrom(TourRun& run, HWND from, bool back) {
  std::optional<KeyHeld> shift;
  if (back) shift.emplace(VK_SHIFT);
  if (!PressKeys({VK_TAB}) || !run.client().Sync(kEndToEndWaitMs)) return nullptr;
  HWND now = nullptr;
  run.Until([&] { return (now = FocusOnThreadOf(from)) != from; });
  return now;
}

// The round of Tab from the focus the window has now; empty when a press left the focus where it
// was, took it out of `window` or found no way back within kMostStops presses.
std::vector<HWND> Round(TourRun& run, HWND window, HWND start, bool back) {
  std::vector<HWND> stops{start};
  for (int press = 0; press < kMostStops; ++press) {
    HWND next = TabFrom(run, stops.back(), back);
    if (next == start) return stops;
    if (!next || next == stops.back() || !IsChild(window, next)) {
      const auto focus = run.client().Request({"focus"});
      ADD_FAILURE() << (back ? "Shift+Tab" : "Tab") << " from " << Describe(stops.back()) << " ("
                    << (focus && focus->size() >= 4 ? (*focus)[3] : std::string("no control")) << ", stop "
                    << stops.size() << ") went to " << (next ? Describe(next) : "no window");
      return {};
    }
    if (std::find(stops.begin(), stops.end(), next) != stops.end()) {
      ADD_FAILURE() << (back ? "Shift+Tab" : "Tab") << " came round to " << Describe(next) << ", not to the start";
      return {};
    }
    stops.push_back(next);
  }
  ADD_FAILURE() << "no way back to the start in " << kMostStops << " presses";
  return {};
}

// ---- the windows and how each is reached ---------------------------------------------------

struct TabCase {
  const char* name;
  int32_t edit_type;
  std::vector<uint8_t> (*value)();
  // Opens the window to go round in from the editor the edit opened; answers its number.
  std::string (*open)(TourRun& run);
  const char* start;  // the control clicked first, whose field the round starts from
};

std::vector<uint8_t> TextValue() { return {'a', 0, 'b', 0, 0, 0}; }
std::vector<uint8_t> NoValue() { return {}; }
std::vector<uint8_t> SomeBytes() { return {1, 2, 3}; }
std::vector<uint8_t> ButtonSkin() { return ButtonSkinSample(); }
std::vector<uint8_t> Font() { return SimSun12Bold(); }
std::vector<uint8_t> Attributes() { return AttributesSample(); }

const ItemWindowSample& SampleOf(int32_t edit_type) {
  return *std::find_if(std::begin(kItemWindowSamples), std::end(kItemWindowSamples),
                       [&](const ItemWindowSample& s) { return s.edit_type == edit_type; });
}
template <int32_t kType>
std::vector<uint8_t> ItemSample() {
  return golden::Hex(SampleOf(kType).sample);
}

template <int32_t kWindow>
std::string Itself(TourRun& run) {
  return run.Until([&] { return run.Get(Id(kWindow), "0", 0).has_value(); }) ? Id(kWindow) : std::string();
}

constexpr int kListSelection = 16;  // a tree's or icon list's selected item

// The item window with the sample's chosen item clicked for real: its rows show.
template <int32_t kType>
std::string ChosenItem(TourRun& run) {
  const std::string window = Id(forms::kItemListEditorIds.window), tree = Id(forms::kItemListEditorIds.item_tree);
  const int item = SampleOf(kType).chosen_item;
  const bool shown = run.Until([&] { return run.Get(window, tree, kListSelection).has_value(); }) &&
                     run.ClickPart(window, tree, item) &&
                     run.Until([&] { return run.Get(window, tree, kListSelection) == std::to_string(item); }) &&
                     run.Until([&] { return FindRowField(run.client(), SampleOf(kType).typed_row).has_value(); });
  return shown ? window : std::string();
}

// A dialog opened by a real click on part `part` of the opener's bar.
std::string Open(TourRun& run, int32_t opener, const std::string& bar, int part, int32_t dialog) {
  const bool open = run.Until([&] { return run.Shows(Id(opener), bar); }) && run.ClickPart(Id(opener), bar, part) &&
                    run.Until([&] { return run.Get(Id(dialog), "0", 0).has_value(); });
  return open ? Id(dialog) : std::string();
}
std::string ColourPicker(TourRun& run) {
  return Open(run, forms::FontPropertyEditorIds::kWindow, "渲染参数2工具条EX5", 0, forms::ColourPickerIds::kWindow);
}
std::string Generator(TourRun& run) {
  return Open(run, forms::PicturePropertyEditorIds::kWindow, "辅助功能工具条EX7", 6, forms::TextPictureGeneratorIds::kWindow);
}
std::string KindChooser(TourRun& run) {
  constexpr int kNewSkin = 5;  // the skin editor's command "新建皮肤"
  return Open(run, forms::kSkinEditorIds.window, Id(forms::kSkinEditorIds.command_bar), kNewSkin,
              forms::kSkinKindChooserIds.window);
}

// The position-mode dialog, from the element-list window's layout-mode row.
std::string PositionModeDialog(TourRun& run) {
  constexpr int kLayoutModeRow = 2;
  std::optional<RowButton> button;
  const bool open = !ChosenItem<17>(run).empty() &&
                    run.Until([&] { return (button = FindRowButton(run.client(), kLayoutModeRow)).has_value(); }) &&
                    run.Click(button->window, button->control) &&
                    run.Until([&] { return run.Get(Id(forms::LayoutModeDialogIds::kWindow), "0", 0).has_value(); });
  return open ? Id(forms::LayoutModeDialogIds::kWindow) : std::string();
}


// The nested skin editor, from Enter on the first element (a nested skin) of a dialog skin; the
// nested item window, from Enter on its third (a cursor set).
std::string NestedFrom(TourRun& run, int icon, int32_t window, int32_t probe) {
  const std::string skin = Id(forms::kSkinEditorIds.window), icons = Id(forms::kSkinEditorIds.icon_list);
  const bool open = run.Until([&] { return run.Get(skin, icons, kListSelection) == "0"; }) &&
                    run.ClickPart(skin, icons, icon) && run.Keys({VK_RETURN}) &&
                    run.Until([&] { return run.Shows(Id(window), Id(probe)); });
  return open ? Id(window) : std::string();
}
std::string NestedSkinEditor(TourRun& run) {
  return NestedFrom(run, 0, forms::kNestedSkinEditorIds.window, forms::kNestedSkinEditorIds.icon_list);
}
// In the nested item window a cursor is added to the empty set (its table clicked for real, then
// "新增"): the new cursor is chosen and its rows show.
std::string NestedItemWindow(TourRun& run) {
  constexpr auto& kIds = forms::kNestedItemEditorIds;
  const std::string window = NestedFrom(run, 2, kIds.window, kIds.item_tree), tree = Id(kIds.item_tree);
  constexpr int kCursorTable = 1;
  const bool shown = !window.empty() && run.ClickPart(window, tree, kCursorTable) &&
                     run.Until([&] { return run.Get(window, tree, kListSelection) == std::to_string(kCursorTable); }) &&
                     run.ClickPart(window, Id(kIds.item_toolbar), 0) &&
                     run.Until([&] { return run.Get(window, tree, kListSelection) != std::to_string(kCursorTable); }) &&
                     run.Until([&] {
                       const std::optional<HWND> handle = HandleOf(run, window, tree);
                       return handle && !TypingFields(GetAncestor(*handle, GA_ROOT)).empty();
                     });
  return shown ? window : std::string();
}
std::vector<uint8_t> DialogSkin() { return EmptyDialogSkinSample(); }

const TabCase kTabCases[] = {
    {"Text", 2, TextValue, Itself<forms::TextPropertyEditorIds::kWindow>, "编辑框EX1"},
    {"WebContent", 11, NoValue, Itself<forms::WebContentEditorIds::kWindow>, "地址编辑框EX1"},
    {"Attributes", 15, Attributes, Itself<forms::ExtendedAttributeEditorIds::kWindow>, "地址编辑框EX1"},
    {"Layout", 25, NoValue, Itself<forms::LayoutEditorIds::kWindow>, "左边编辑框EX1"},
    {"Font", 4, Font, Itself<forms::FontPropertyEditorIds::kWindow>, "字体大小编辑框EX1"},
    {"Skin", 3, ButtonSkin, Itself<forms::kSkinEditorIds.window>, "图标列表框EX1"},
    {"ItemList", 9, ItemSample<9>, ChosenItem<9>, "树形列表框EX1"},
    {"ElementList", 17, ItemSample<17>, ChosenItem<17>, "树形列表框EX1"},
    {"ColourPicker", 4, Font, ColourPicker, "选色板EX1"},
    {"Generator", 1, SomeBytes, Generator, "内容参数1编辑框EX1"},
    {"KindChooser", 3, ButtonSkin, KindChooser, "图标列表框EX1"},
    {"PositionMode", 17, ItemSample<17>, PositionModeDialog, "左边_居左选择框"},
    {"NestedSkin", 3, DialogSkin, NestedSkinEditor, "图标列表框EX1"},
    {"NestedItemWindow", 3, DialogSkin, NestedItemWindow, "编辑项目树形列表框EX"},
};

class TabOrderTour : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabOrderTour, TabAndShiftTabGoRoundEveryField) {
  const TabCase& c = GetParam();
  TourRun run(c.edit_type, c.value());
  ASSERT_TRUE(run.started());
  const std::string window = c.open(run);
  ASSERT_FALSE(window.empty()) << "the window did not open";
  ASSERT_TRUE(run.Until([&] { return run.Shows(window, c.start); }));
  ASSERT_TRUE(run.Click(window, c.start));
  // The top-level window round the start: the dialog, or the host's window the editor lies in.
  const std::optional<HWND> field = HandleOf(run, window, c.start);
  ASSERT_TRUE(field);
  const std::optional<HWND> frame = GetAncestor(*field, GA_ROOT);
  HWND start = nullptr;
  ASSERT_TRUE(run.Until([&] {
    start = FocusOnThreadOf(*frame);
    return start && IsChild(*frame, start);
  })) << "the click gave the window no focus";
  const std::vector<HWND> forward = Round(run, *frame, start, false);
  ASSERT_GT(forward.size(), 1u) << "Tab leaves the focus in " << Describe(start);
  for (HWND field : TypingFields(*frame)) {
    EXPECT_TRUE(std::any_of(forward.begin(), forward.end(), [&](HWND stop) { return Holds(stop, field); }))
        << "Tab never reaches the field " << Describe(field);
  }
  std::vector<HWND> backward = Round(run, *frame, start, true);
  ASSERT_FALSE(backward.empty());
  std::reverse(backward.begin() + 1, backward.end());
  EXPECT_EQ(backward, forward) << "Shift+Tab does not go the round of Tab backwards";
}

INSTANTIATE_TEST_SUITE_P(Windows, TabOrderTour, ::testing::ValuesIn(kTabCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumo::designer
