// The real-input tour of the engine title bars ("窗口EX1") of the windows that draw their own: each
// control button of the built-in set (close, maximise, minimise) clicked for real at the place the
// channel gives for it, checked by what became of the window the bar stands for. The colour
// picker's bar shows no button (its own close button is the colour windows' tour's).
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/colour_picker_window.h"
#include "forms/font_property_editor.h"
#include "forms/material_editor_window.h"
#include "forms/picture_property_editor.h"
#include "forms/skin_editor_window.h"
#include "forms/skin_kind_chooser.h"
#include "forms/text_picture_generator.h"
#include "forms/web_picture_editor.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/real_input.h"
#include "testing/designer/samples/skin_samples.h"
#include "testing/designer/samples/value_samples.h"
#include "testing/designer/tour_run.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

std::string Id(int32_t id) { return std::to_string(id); }

// The built-in set's buttons in their order on the bar, the first rightmost.
enum TitleButton { kClose, kMaximise, kMinimise };

constexpr int32_t kPictureType = 1, kSkinType = 3, kFontType = 4;
constexpr int kIconSelection = 16;  // an icon list's selected item
const auto& kSkin = forms::kSkinEditorIds;
const auto& kNestedSkin = forms::kNestedSkinEditorIds;

std::vector<uint8_t> SomePicture() { return {1, 2, 3}; }

int IndexOf(std::span<const forms::ToolbarButtonLayout> buttons, std::string_view title) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].title == title) return static_cast<int>(i);
  }
  return -1;
}

// The skin editor has loaded its skin once its first icon is selected.
bool SkinLoaded(TourRun& run) {
  return run.started() && run.Until([&] { return run.Get(Id(kSkin.window), Id(kSkin.icon_list), kIconSelection) == "0"; });
}

// A picture editor's command button clicked for real.
bool PictureCommand(TourRun& run, std::string_view title) {
  return run.started() &&
         run.Until([&] { return run.Shows(Id(forms::PictureEditorIds::kWindow), "辅助功能工具条EX7"); }) &&
         run.ClickPart(Id(forms::PictureEditorIds::kWindow), "辅助功能工具条EX7",
                       IndexOf(forms::kPictureEditorButtons, title));
}

// A window with an engine title bar, how a user reaches it, and the window that opened it (none:
// it is the edit's own window, whose closing ends the edit).
struct BarWindow {
  const char* name;
  int32_t edit_type;
  std::vector<uint8_t> (*value)();
  std::function<bool(TourRun&)> open;
  int32_t window, title_bar;
  int32_t opener = 0;
  int32_t opener_probe = 0;  // a control of the opener
};

const BarWindow kBarWindows[] = {
    {"SkinEditor", kSkinType, ButtonSkinSample, SkinLoaded, kSkin.window, kSkin.title_bar},
    {"KindChooser", kSkinType, ButtonSkinSample,
     [](TourRun& run) {
       constexpr int kNewSkin = 5;
       return SkinLoaded(run) && run.ClickPart(Id(kSkin.window), Id(kSkin.command_bar), kNewSkin);
     },
     forms::kSkinKindChooserIds.window, forms::kSkinKindChooserIds.title_bar, kSkin.window, kSkin.icon_list},
    {"NestedSkinEditor", kSkinType, [] { return EmptyDialogSkinSample(); },
     [](TourRun& run) {
       return SkinLoaded(run) && run.ClickPart(Id(kSkin.window), Id(kSkin.icon_list), 0) && run.Keys({VK_RETURN});
     },
     kNestedSkin.window, kNestedSkin.title_bar, kSkin.window, kSkin.icon_list},
    {"MaterialEditor", kSkinType, ButtonSkinSample,
     [](TourRun& run) {
       return SkinLoaded(run) && run.ClickPart(Id(kSkin.window), Id(kSkin.icon_list), 0) && run.Keys({VK_RETURN});
     },
     forms::MaterialEditorIds::kWindow, forms::MaterialEditorIds::kTitleBar, kSkin.window, kSkin.icon_list},
    {"TextPictureGenerator", kPictureType, SomePicture, [](TourRun& run) { return PictureCommand(run, "生成文本图片"); },
     forms::TextPictureGeneratorIds::kWindow, forms::TextPictureGeneratorIds::kTitleBar,
     forms::PictureEditorIds::kWindow, forms::PictureEditorIds::kPictureBox},
    {"WebPictureEditor", kPictureType, SomePicture, [](TourRun& run) { return PictureCommand(run, "从图标库选择"); },
     forms::WebPictureEditorIds::kWindow, forms::WebPictureEditorIds::kTitleBar, forms::PictureEditorIds::kWindow,
     forms::PictureEditorIds::kPictureBox},
};

struct BarCase {
  std::string name;
  const BarWindow* window;
  TitleButton button;
};

std::vector<BarCase> BarCases() {
  std::vector<BarCase> cases;
  for (const BarWindow& w : kBarWindows) {
    for (const auto& [button, name] : {std::pair{kClose, "Close"}, {kMaximise, "MaximiseRestore"}, {kMinimise, "Minimise"}}) {
      cases.push_back({std::string(w.name) + name, &w, button});
    }
  }
  return cases;
}

// The window the bar stands for: the one holding the bar's own window.
HWND FormOf(TourRun& run, const BarWindow& w) {
  const std::optional<RECT> bar = ControlScreenRect(run.client(), Id(w.window), Id(w.title_bar));
  if (!bar) return nullptr;
  HWND under = WindowFromPoint({bar->left + 2, bar->top + 2});
  return under ? GetParent(under) : nullptr;
}

class TitleBarTour : public ::testing::TestWithParam<BarCase> {};

// Close closes the window (the edit's own window ends the edit as cancelled; a window opened from
// another leaves that one open); maximise fills the space the window has and, clicked again,
// gives it back; minimise minimises it.
TEST_P(TitleBarTour, TheButtonActsOnItsWindow) {
  const BarCase& c = GetParam();
  const BarWindow& w = *c.window;
  const std::vector<uint8_t> value = w.value();
  TourRun run(w.edit_type, value);
  ASSERT_TRUE(w.open(run));
  const std::string window = Id(w.window), bar = Id(w.title_bar);
  ASSERT_TRUE(run.Until([&] { return run.Shows(window, bar); })) << "the window did not open";
  HWND form = nullptr;
  ASSERT_TRUE(run.Until([&] { return (form = FormOf(run, w)) != nullptr; }));
  ASSERT_FALSE(IsZoomed(form) || IsIconic(form));
  ASSERT_TRUE(run.ClickPart(window, bar, c.button));
  switch (c.button) {
    case kClose:
      EXPECT_TRUE(run.Until([&] { return !run.Shows(window, bar); }));
      EXPECT_FALSE(IsWindow(form));
      if (w.opener == 0) {
        const auto result = run.Result();
        ASSERT_TRUE(result) << "the host was not told the edit ended";
        EXPECT_EQ(result->first.wparam, 0u);
        EXPECT_EQ(golden::ToHex(result->second), golden::ToHex(value));
      } else {
        EXPECT_TRUE(run.Shows(Id(w.opener), Id(w.opener_probe)));
      }
      break;
    case kMaximise:
      EXPECT_TRUE(run.Until([&] { return IsZoomed(form) != FALSE; }));
      ASSERT_TRUE(run.ClickPart(window, bar, c.button));
      EXPECT_TRUE(run.Until([&] { return !IsZoomed(form) && !IsIconic(form); }));
      EXPECT_TRUE(run.Shows(window, bar));
      break;
    case kMinimise:
      EXPECT_TRUE(run.Until([&] { return IsIconic(form) != FALSE; }));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, TitleBarTour, ::testing::ValuesIn(BarCases()),
                         [](const ::testing::TestParamInfo<BarCase>& info) { return info.param.name; });

// The colour picker's bar shows no control button: its own close button stands in their place.
TEST(ColourPickerTitleBarTour, TheBarShowsNoButton) {
  TourRun run(kFontType, SimSun12Bold());
  const std::string editor = Id(forms::FontEditorIds::kWindow);
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.Until([&] { return run.Shows(editor, "渲染参数2工具条EX5"); }));
  ASSERT_TRUE(run.ClickPart(editor, "渲染参数2工具条EX5", 0));
  const std::string picker = Id(forms::ColourPickerIds::kWindow), bar = Id(forms::ColourPickerIds::kTitleBar);
  ASSERT_TRUE(run.Until([&] { return run.Shows(picker, bar); }));
  EXPECT_TRUE(run.PartHidden(picker, bar, 0));
}

}  // namespace
}  // namespace lumo::designer
