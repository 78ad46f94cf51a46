// The colour picker in-process, with the engine module beside the test: the window closes when
// it loses the activation only when asked to, and answers its initial colour then; its hover
// tips come and go; its picture buttons show their pictures and a real click on the close button
// closes it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "editors/font_colour/colour_picker_window.h"
#include "engine/abi/control_properties.h"
#include "forms/colour_picker_window.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"
#include "testing/engine_module_beside.h"
#include "testing/form_window_test.h"
#include "testing/modal_steps.h"

namespace lumo::editors {
namespace {

using Ids = forms::ColourPickerIds;
constexpr int32_t kInitial = -7958890;
constexpr int32_t kOtherColour = -16776961;

// A window of the test that can take the activation from the picker.
class OtherWindow {
 public:
  OtherWindow()
      : window_(CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 80, 80, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr)) {}
  ~OtherWindow() { DestroyWindow(window_); }
  HWND get() const { return window_; }

 private:
  HWND window_;
};

// Runs the picker; once its window is there, the steps run in turn, one a tick inside the picker's
// modal loop, while the window is open. Answers the picker's colour.
int32_t RunPicker(int32_t close_on_focus_loss, std::vector<std::function<void()>> steps) {
  std::deque<lumo::testing::ModalStep> queue;
  for (auto& step : steps) queue.push_back(lumo::testing::WhenLoaded(Ids::kWindow, std::move(step)));
  int32_t colour = 0;
  const auto outcome = lumo::testing::RunModalSteps(
      std::move(queue), [&] { colour = OpenColourPicker(kInitial, 1, close_on_focus_loss); },
      [] { framework::DestroyFormWindow(Ids::kWindow); });
  EXPECT_FALSE(outcome.gave_up) << outcome;
  return colour;
}

void SetBoardColour(int32_t colour) {
  framework::SetProperty(Ids::kWindow, Ids::kBoard, props::ColorPickEx::kCurrentColour, colour);
}

TEST(ColourPickerWindowTest, ClosesOnFocusLossOnlyWhenAskedAndAnswersTheInitialColour) {
  lumo::testing::StartFrameworkWithEngine();
  ASSERT_TRUE(binding::BoundEntries().ControlGetWidth) << "LumoCore_X32.dll beside the test";
  OtherWindow other;

  // The last step runs only when the window outlived the focus loss; it closes it, so a fault
  // shows as a failure rather than a picker left open.
  bool outlived = false;
  EXPECT_EQ(RunPicker(1, {[] { SetBoardColour(kOtherColour); }, [&] { SetActiveWindow(other.get()); },
                          [&] {
                            outlived = true;
                            framework::CloseWindow(Ids::kWindow);
                          }}),
            kInitial);
  EXPECT_FALSE(outlived);

  // Not asked: the picker stays when another window is activated, and "确定" takes the board's colour.
  bool stayed = false;
  EXPECT_EQ(RunPicker(0, {[] { SetBoardColour(kOtherColour); }, [&] { SetActiveWindow(other.get()); },
                          [&] {
                            stayed = true;
                            framework::Registry().Raise({Ids::kWindow, Ids::kCommandBar, 0, {7, 0, 0, 0}});
                          }}),
            kOtherColour);
  EXPECT_TRUE(stayed);
}

TEST(ColourPickerWindowTest, HoverTipsComeAndGo) {
  lumo::testing::StartFrameworkWithEngine();
  ASSERT_TRUE(binding::BoundEntries().ControlGetWidth) << "LumoCore_X32.dll beside the test";
  auto tip_shown = [] { return FindWindowW(L"LumoCoreTipBox", nullptr) != nullptr; };
  bool shown_on_enter = false, gone_on_leave = false;
  RunPicker(0, {[&] {
                  framework::Registry().Raise({Ids::kWindow, Ids::kAddFavourite, 9, {1, 0, 0, 0}});
                  shown_on_enter = tip_shown();
                  framework::Registry().Raise({Ids::kWindow, Ids::kAddFavourite, 9, {0, 0, 0, 0}});
                  gone_on_leave = !tip_shown();
                },
                [] { framework::CloseWindow(Ids::kWindow); }});
  EXPECT_TRUE(shown_on_enter);
  EXPECT_TRUE(gone_on_leave);
}

// The colours the screen shows in `area` (screen coordinates): what a user sees there, whichever
// window drew it.
std::set<COLORREF> ScreenColours(const RECT& area) {
  std::set<COLORREF> colours;
  HDC screen = GetDC(nullptr);
  for (LONG y = area.top; y < area.bottom; ++y) {
    for (LONG x = area.left; x < area.right; ++x) colours.insert(GetPixel(screen, x, y));
  }
  ReleaseDC(nullptr, screen);
  return colours;
}

RECT ScreenRectOf(int32_t control) {
  RECT area{};
  GetWindowRect(framework::ControlHandle(Ids::kWindow, control), &area);
  return area;
}

// The colours the screen shows where a control is, once the window has painted.
std::set<COLORREF> ShownColours(int32_t control) {
  RedrawWindow(framework::WindowHandle(Ids::kWindow), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  return ScreenColours(ScreenRectOf(control));
}

// A picture button's sign (the light colour of the program's button pictures) on its dark face.
void ExpectSignShown(const std::set<COLORREF>& colours) {
  EXPECT_TRUE(colours.contains(RGB(0xE8, 0xE8, 0xE8)));
  EXPECT_TRUE(colours.contains(RGB(0x3A, 0x3D, 0x42)));
}

// Each picture button draws its sign on its dark face: none is a bare square, and the title bar
// leaves the close button's cross in sight. The pointer waits in the screen's far corner: left
// over a button (as a click test before leaves it), that button would open in its hover look.
TEST(ColourPickerWindowTest, PictureButtonsShowTheirSigns) {
  lumo::testing::StartFrameworkWithEngine();
  ASSERT_TRUE(binding::BoundEntries().ControlGetWidth) << "LumoCore_X32.dll beside the test";
  ASSERT_TRUE(SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1));
  const int32_t buttons[] = {Ids::kAddFavourite, Ids::kCopy, Ids::kPaste, Ids::kTransparent, Ids::kClose};
  std::vector<std::set<COLORREF>> shown;
  RunPicker(0, {[&] {
                  for (int32_t button : buttons) shown.push_back(ShownColours(button));
                },
                [] { framework::CloseWindow(Ids::kWindow); }});
  ASSERT_EQ(shown.size(), std::size(buttons));
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(buttons[i]);
    ExpectSignShown(shown[i]);
  }
}

// The close button is the title bar's one button: the bar draws none of its own (no second close
// under it, no minimise or maximise of a modal picker), so the strip left of the close button
// looks as the empty bar further left does.
TEST(ColourPickerWindowTest, TitleBarDrawsNoButtonsOfItsOwn) {
  lumo::testing::StartFrameworkWithEngine();
  ASSERT_TRUE(binding::BoundEntries().ControlGetWidth) << "LumoCore_X32.dll beside the test";
  std::set<COLORREF> beside_close, empty_bar;
  RunPicker(0, {[&] {
                  ShownColours(Ids::kTitleBar);
                  const RECT close = ScreenRectOf(Ids::kClose);
                  const RECT strip{close.left - 110, close.top, close.left - 2, close.bottom};
                  beside_close = ScreenColours(strip);
                  empty_bar = ScreenColours({strip.left - 200, strip.top, strip.right - 200, strip.bottom});
                },
                [] { framework::CloseWindow(Ids::kWindow); }});
  EXPECT_EQ(beside_close, empty_bar);
}

// A left click of the real mouse on the close button closes the picker, which answers its initial
// colour. Should the click not close it, the next step finds the window still there and closes it.
TEST(ColourPickerWindowTest, RealClickOnTheCloseButtonClosesThePicker) {
  lumo::testing::StartFrameworkWithEngine();
  ASSERT_TRUE(binding::BoundEntries().ControlGetWidth) << "LumoCore_X32.dll beside the test";
  bool outlived = false;
  EXPECT_EQ(RunPicker(0, {[] { SetBoardColour(kOtherColour); },
                          [] {
                            RECT area{};
                            GetWindowRect(framework::ControlHandle(Ids::kWindow, Ids::kClose), &area);
                            SetCursorPos((area.left + area.right) / 2, (area.top + area.bottom) / 2);
                            INPUT clicks[2] = {};
                            clicks[0].type = clicks[1].type = INPUT_MOUSE;
                            clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
                            clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
                            EXPECT_EQ(SendInput(2, clicks, sizeof(INPUT)), 2u);
                          },
                          [&] {
                            outlived = true;
                            framework::CloseWindow(Ids::kWindow);
                          }}),
            kInitial);
  EXPECT_FALSE(outlived);
}

// Not a check: with LUMO_SCREENSHOT_STEPS naming a folder, stops while the picker shows its first
// card, writes colour-picker.ready there and goes on once colour-picker.done exists
// (tools/skin_editor_screenshots.sh picker takes the picture).
TEST(ColourPickerWindowTest, ScreenshotSteps) {
  const char* steps = std::getenv("LUMO_SCREENSHOT_STEPS");
  if (!steps) GTEST_SKIP() << "only for screenshots";
  lumo::testing::StartFrameworkWithEngine();
  const std::string base = std::string(steps) + "\\colour-picker";
  RunPicker(0, {[] {},
                [&] {
                  ASSERT_TRUE(framework::WriteFileBytes(base + ".ready", std::vector<uint8_t>{}));
                   MSG message;
                   while (!framework::ReadFileBytes(base + ".done").has_value()) {
                     if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                       MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
                       continue;
                     }
                     TranslateMessage(&message);
                     DispatchMessageW(&message);
                   }
                 },
                 [] { framework::CloseWindow(Ids::kWindow); }});
}

}  // namespace
}  // namespace lumo::editors
