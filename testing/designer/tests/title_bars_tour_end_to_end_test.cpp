// The real-input tour of the engine title bars ("窗口EX1") of the windows that draw their own: each
// control button of the built-in set (close, maximise, minimise) clicked for real at the place the
// channel gives for it, checked by what became of the window the bar stands for. The colour
// picker's bar shows no button (its own close button is the colour windows' tour's); the data
// selector's bar is toured with the selector (editors/items/tests).
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/colour_picker_window.h"
#include "forms/extended_attribute_editor.h"
#include "forms/item_list_editor_window.h"
#include "forms/layout_editor.h"
#include "forms/rich_format_config_editor.h"
#include "forms/text_property_editor.h"
#include "forms/web_content_editor.h"
#include "forms/font_property_editor.h"
#include "forms/material_editor_window.h"
#include "forms/picture_property_editor.h"
#include "forms/skin_editor_window.h"
#include "forms/skin_kind_chooser.h"
#include "forms/text_picture_generator.h"
#include "forms/web_picture_editor.h"
#include "platform/framework/services.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/real_input.h"
#include "testing/designer/samples/skin_samples.h"
#include "testing/designer/samples/value_samples.h"
#include "testing/designer/tour_run.h"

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
std::vector<uint8_t> NoValue() { return {}; }
bool Started(TourRun& run) { return run.started(); }

// The skin editor has loaded its skin once its first icon is selected.
bool SkinLoaded(TourRun& run) {
  return run.started() && run.Until([&] { return run.Get(Id(kSkin.window), Id(kSkin.icon_list), kIconSelection) == "0"; });
}

// A picture editor's command button clicked for real.
bool PictureCommand(TourRun& run, std::string_view title) {
  return run.started() &&
         run.Until([&] { return run.Shows(Id(forms::PicturePropertyEditorIds::kWindow), "辅助功能工具条EX7"); }) &&
         run.ClickPart(Id(forms::PicturePropertyEditorIds::kWindow), "辅助功能工具条EX7",
                       forms::ToolbarButtonIndex(forms::kPictureEditorButtons, title));
}

// A window with an engine title bar, how a user reaches it in host mode, and the window that
// opened it (none: it is the edit's own window, docked in the host, whose closing ends the edit).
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
    {"TextEditor", 2, NoValue, Started, forms::TextPropertyEditorIds::kWindow, forms::TextPropertyEditorIds::kTitleBar},
    {"PictureEditor", kPictureType, SomePicture, Started, forms::PicturePropertyEditorIds::kWindow,
     forms::PicturePropertyEditorIds::kTitleBar},
    {"RichFormatEditor", 13, NoValue, Started, forms::RichFormatConfigEditorIds::kWindow, forms::RichFormatConfigEditorIds::kTitleBar},
    {"WebContentEditor", 11, NoValue, Started, forms::WebContentEditorIds::kWindow, forms::WebContentEditorIds::kTitleBar},
    {"AttributeEditor", 15, NoValue, Started, forms::ExtendedAttributeEditorIds::kWindow, forms::ExtendedAttributeEditorIds::kTitleBar},
    {"LayoutEditor", 25, NoValue, Started, forms::LayoutEditorIds::kWindow, forms::LayoutEditorIds::kTitleBar},
    {"FontEditor", kFontType, SimSun12Bold, Started, forms::FontPropertyEditorIds::kWindow, forms::FontPropertyEditorIds::kTitleBar},
    {"ItemListEditor", 9, NoValue, Started, forms::kItemListEditorIds.window, forms::kItemListEditorIds.title_bar},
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
    {"NestedItemEditor", kSkinType, [] { return EmptyDialogSkinSample(); },
     [](TourRun& run) {
       constexpr int kCursorSetIcon = 2;
       return SkinLoaded(run) && run.ClickPart(Id(kSkin.window), Id(kSkin.icon_list), kCursorSetIcon) &&
              run.Keys({VK_RETURN});
     },
     forms::kNestedItemEditorIds.window, forms::kNestedItemEditorIds.title_bar, kSkin.window, kSkin.icon_list},
    {"MaterialEditor", kSkinType, ButtonSkinSample,
     [](TourRun& run) {
       return SkinLoaded(run) && run.ClickPart(Id(kSkin.window), Id(kSkin.icon_list), 0) && run.Keys({VK_RETURN});
     },
     forms::MaterialEditorIds::kWindow, forms::MaterialEditorIds::kTitleBar, kSkin.window, kSkin.icon_list},
    {"TextPictureGenerator", kPictureType, SomePicture, [](TourRun& run) { return PictureCommand(run, "生成文本图片"); },
     forms::TextPictureGeneratorIds::kWindow, forms::TextPictureGeneratorIds::kTitleBar,
     forms::PicturePropertyEditorIds::kWindow, forms::PicturePropertyEditorIds::kPictureBox},
    {"WebPictureEditor", kPictureType, SomePicture, [](TourRun& run) { return PictureCommand(run, "从图标库选择"); },
     forms::WebPictureEditorIds::kWindow, forms::WebPictureEditorIds::kTitleBar, forms::PicturePropertyEditorIds::kWindow,
     forms::PicturePropertyEditorIds::kPictureBox},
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
HWND FormOf(framework::AutomationClient& client, int32_t window, int32_t title_bar) {
  const std::optional<RECT> bar = ControlScreenRect(client, Id(window), Id(title_bar));
  if (!bar) return nullptr;
  HWND under = WindowFromPoint({bar->left + 2, bar->top + 2});
  return under ? GetParent(under) : nullptr;
}

class TitleBarTour : public ::testing::TestWithParam<BarCase> {};

// Close closes the window: the edit's own window ends the edit as cancelled, any other leaves the
// window that opened it open. Maximise fills the space the window has (the screen; the frame for
// a docked one) and, clicked again, gives the window its place back; minimise minimises it.
TEST_P(TitleBarTour, TheButtonActsOnItsWindow) {
  const BarCase& c = GetParam();
  const BarWindow& w = *c.window;
  const std::vector<uint8_t> value = w.value();
  TourRun run(w.edit_type, value);
  ASSERT_TRUE(w.open(run));
  const std::string window = Id(w.window), bar = Id(w.title_bar);
  ASSERT_TRUE(run.Until([&] { return run.Shows(window, bar); })) << "the window did not open";
  HWND form = nullptr;
  ASSERT_TRUE(run.Until([&] { return (form = FormOf(run.client(), w.window, w.title_bar)) != nullptr; }));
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
        EXPECT_EQ(result->second, value);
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

class SkinEditorTitleBarTour : public ::testing::TestWithParam<TitleButton> {};

// The skin editor, the edit's own window, in the stand-alone frame of a file-mode edit: maximise
// fills the frame and, clicked again, gives the editor its place back; minimise minimises it in
// the frame. Its close button is left out: the 1541-wide editor puts it past the right edge of the
// test screen, in a host's frame and in its own alike (the editor's fit is an issue of its own).
TEST_P(SkinEditorTitleBarTour, TheButtonActsOnTheEditor) {
  const TitleButton button = GetParam();
  DesignerHost host;
  const std::string path = host.data_file() + ".SkinEx";
  ASSERT_TRUE(framework::WriteFileBytes(path, ButtonSkinSample()));
  ASSERT_TRUE(host.StartProgram(Program(), {path}));
  auto client = Connect(host.process_id());
  const std::string window = Id(kSkin.window), bar = Id(kSkin.title_bar);
  const auto until = [](const std::function<bool()>& condition) { return DesignerHost::PumpUntil(condition, kEndToEndWaitMs); };
  HWND form = nullptr;
  ASSERT_TRUE(until([&] { return (form = FormOf(client, kSkin.window, kSkin.title_bar)) != nullptr; }));
  const auto click = [&] {
    return ClickControlPart(client, host.process_id(), window, bar, button) && client.Sync(kEndToEndWaitMs);
  };
  ASSERT_TRUE(click());
  if (button == kMaximise) {
    EXPECT_TRUE(until([&] { return IsZoomed(form) != FALSE; }));
    ASSERT_TRUE(click());
    EXPECT_TRUE(until([&] { return !IsZoomed(form) && !IsIconic(form); }));
  } else {
    EXPECT_TRUE(until([&] { return IsIconic(form) != FALSE; }));
  }
  framework::DeleteFileAt(path);  // the host's end ends the program
}

INSTANTIATE_TEST_SUITE_P(FileMode, SkinEditorTitleBarTour, ::testing::Values(kMaximise, kMinimise),
                         [](const ::testing::TestParamInfo<TitleButton>& info) {
                           return std::string(info.param == kMaximise ? "MaximiseRestore" : "Minimise");
                         });

// The colour picker's bar shows no control button: its own close button stands in their place.
TEST(ColourPickerTitleBarTour, TheBarShowsNoButton) {
  TourRun run(kFontType, SimSun12Bold());
  const std::string editor = Id(forms::FontPropertyEditorIds::kWindow);
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.Until([&] { return run.Shows(editor, "渲染参数2工具条EX5"); }));
  ASSERT_TRUE(run.ClickPart(editor, "渲染参数2工具条EX5", 0));
  const std::string picker = Id(forms::ColourPickerIds::kWindow), bar = Id(forms::ColourPickerIds::kTitleBar);
  ASSERT_TRUE(run.Until([&] { return run.Shows(picker, bar); }));
  EXPECT_TRUE(run.PartHidden(picker, bar, 0));
}

}  // namespace
}  // namespace lumo::designer
