// The control gallery in a real window with the built engine module: size and place around each
// kind's sample, samples hidden and shown, test data filled once, and a demo box opened in the
// previewed skin and answered.
#include "skinpreview/control_gallery_window.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <thread>

#include "binding/commands.h"
#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "engine/abi/box_testing_exports.h"
#include "engine/abi/control_properties.h"
#include "forms/control_gallery_window.h"
#include "platform/framework/framework.h"
#include "skinpreview/frame_skins.h"
#include "skinpreview/random_between.h"
#include "skinpreview/tests/filled_skin.h"
#include "testing/engine_module_beside.h"
#include "testing/form_window_test.h"

namespace lumo::skinpreview {
namespace {

using Ids = forms::ControlGalleryIds;

class ControlGalleryWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lumo::testing::StartFrameworkWithEngine();
    ASSERT_TRUE(binding::BoundEntries().ControlGetWidth) << "LumoCore_X32.dll beside the test";
    PlugControlGallery(gallery_.get());
  }
  void TearDown() override {
    CloseSkinPreview();
    EXPECT_EQ(SkinPreviewWindowId(), 0);
    PlugControlGallery(nullptr);
  }
  OwnedControlGallery gallery_ = MakeControlGallery();
  static int32_t Window() { return SkinPreviewWindowId(); }
  static HWND Handle() { return framework::WindowHandle(Window()); }
  static RECT Place() {
    RECT r{};
    GetWindowRect(Handle(), &r);
    return r;
  }
  static ControlRef Named(const char* name) { return {Window(), framework::FindControlId(Window(), name)}; }
  static bool Shown(ControlRef control) { return IsWindowVisible(framework::ControlHandle(control.window_id, control.control_id)) != 0; }
  static framework::Bytes Skin(ControlRef control) {
    const auto value = framework::GetProperty(control.window_id, control.control_id, props::ButtonEx::kSkin);
    const auto* bytes = std::get_if<framework::Bytes>(&value);
    return bytes ? *bytes : framework::Bytes{};
  }
};

const std::vector<uint8_t> kSomeSkin{1, 2, 3, 4, 5};

TEST_F(ControlGalleryWindowTest, ButtonSkinSizesTheWindowAroundTheButton) {
  ShowSkinPreview(3, 1600, kSomeSkin);
  ASSERT_NE(Window(), 0);
  const RECT r = Place();
  // 60 taller than the 212 x 40 button, and the page tabs' row of 28 taller still; as wide as
  // the row of page heads needs (more than 50 wider than the button).
  EXPECT_EQ(r.right - r.left, 380);
  EXPECT_EQ(r.bottom - r.top, 148);
  EXPECT_EQ(r.left, GetSystemMetrics(SM_CXSCREEN) - 380 - 25);
  EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - 148) / 2);
  EXPECT_EQ(framework::GetProperty(Window(), Ids::kTabs, props::SelectthefolderEx::kCurrentPage),
            framework::PropertyValue(int32_t{0}));
  EXPECT_TRUE(Shown(Named("按钮EX3")));
  EXPECT_FALSE(Shown(Named("进度条EX1")));
  EXPECT_EQ(Skin(Named("按钮EX3")), kSomeSkin);
  // The frame is one of the two carried skins.
  const framework::Bytes frame = Skin({Window(), Ids::kFrame});
  EXPECT_TRUE(frame == framework::Bytes(kLightFrameSkin.begin(), kLightFrameSkin.end()) ||
              frame == framework::Bytes(kDarkFrameSkin.begin(), kDarkFrameSkin.end()));
}

// The frame follows the sample's centre: pure red is colourful and bright, white and a dark grey
// are not. The toggle on the title bar then flips it.
TEST_F(ControlGalleryWindowTest, FrameFollowsTheSampleColourAndTheToggleFlipsIt) {
  const framework::Bytes light(kLightFrameSkin.begin(), kLightFrameSkin.end());
  const framework::Bytes dark(kDarkFrameSkin.begin(), kDarkFrameSkin.end());
  const struct {
    uint32_t fill;
    const framework::Bytes& frame;
  } cases[] = {{0xFFFF0000, dark}, {0xFFFFFFFF, light}, {0xFF333333, light}, {0xFF3CB371, dark}};
  for (const auto& c : cases) {
    ShowSkinPreview(3, 1400, FilledSkin(1400, c.fill));
    EXPECT_EQ(Skin({Window(), Ids::kFrame}), c.frame) << std::hex << c.fill;
  }
  framework::RaiseControlEvent(Window(), Ids::kFrameToggle, 0);
  EXPECT_EQ(Skin({Window(), Ids::kFrame}), light);
  framework::RaiseControlEvent(Window(), Ids::kFrameToggle, 0);
  EXPECT_EQ(Skin({Window(), Ids::kFrame}), dark);
}

// The preview is refreshed from inside the skin editor's handlers: showing a skin handles no
// message of the caller's (a queued click or command stays queued for later), first window or not.
TEST_F(ControlGalleryWindowTest, ShowingLeavesOtherQueuedMessagesAlone) {
  constexpr UINT kQueued = WM_APP + 77;
  for (int call = 0; call < 2; ++call) {
    ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), kQueued, call, 0));
    ShowSkinPreview(3, 1400, FilledSkin(1400, 0xFFFF0000));
    MSG message{};
    EXPECT_TRUE(PeekMessageW(&message, nullptr, kQueued, kQueued, PM_REMOVE)) << call;
    EXPECT_EQ(message.wParam, static_cast<WPARAM>(call));
  }
}

TEST_F(ControlGalleryWindowTest, KindWithoutSampleShrinksAndHidesTheTabControl) {
  ShowSkinPreview(3, 1600, kSomeSkin);
  ShowSkinPreview(3, 3200, kSomeSkin);
  const RECT r = Place();
  EXPECT_EQ(r.right - r.left, 240);
  EXPECT_EQ(r.bottom - r.top, 120);
  EXPECT_FALSE(Shown({Window(), Ids::kTabs}));
  EXPECT_FALSE(Shown(Named("按钮EX3")));
}

TEST_F(ControlGalleryWindowTest, MovedWindowKeepsItsPlaceUntilItLeavesTheScreen) {
  ShowSkinPreview(3, 1600, kSomeSkin);
  SetWindowPos(Handle(), nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ShowSkinPreview(3, 1600, kSomeSkin);
  EXPECT_EQ(Place().left, 40);
  EXPECT_EQ(Place().top, 50);
  SetWindowPos(Handle(), nullptr, GetSystemMetrics(SM_CXSCREEN) + 10, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ShowSkinPreview(3, 1600, kSomeSkin);
  EXPECT_EQ(Place().left, GetSystemMetrics(SM_CXSCREEN) - 380 - 25);
}

TEST_F(ControlGalleryWindowTest, BarChartValuesAreDrawnOnce) {
  int draws = 0;
  RandomSource counting = [&draws](int64_t low, int64_t) {
    ++draws;
    return low;
  };
  std::swap(ProcessRandom(), counting);
  ShowSkinPreview(3, 4100, {});
  const int first = draws;
  ShowSkinPreview(3, 4100, {});
  std::swap(ProcessRandom(), counting);
  EXPECT_EQ(first, 24);  // two graphs of twelve values
  EXPECT_EQ(draws, first);
  EXPECT_EQ(GetGraphCount_BarChartEx(Named("柱状图EX1")), 2);
  EXPECT_TRUE(Shown(Named("柱状图EX1")));
}

TEST_F(ControlGalleryWindowTest, TableAndTreeGetTheirRowsOnce) {
  ShowSkinPreview(3, 3800, {});
  ShowSkinPreview(3, 3800, {});
  EXPECT_EQ(GetItemCount_AdvancedFormEx(Named("高级表格EX1")), 50);
  ShowSkinPreview(3, 3100, {});
  const ControlRef tree = Named("树形列表框EX1");
  ASSERT_EQ(GetItemCount_TreeListEx(tree), 50);
  for (int32_t n = 2; n <= 50; n += 2) EXPECT_EQ(GetFatherItem_TreeListEx(tree, n - 1), n - 2) << n;
}

TEST_F(ControlGalleryWindowTest, ClosingEmptiesTheChildListForTheNextWindow) {
  ShowSkinPreview(3, 1600, kSomeSkin);
  CloseSkinPreview();
  ShowSkinPreview(3, 2800, kSomeSkin);
  ASSERT_NE(Window(), 0);
  EXPECT_TRUE(Shown(Named("列表框EX1")));
  EXPECT_FALSE(Shown(Named("按钮EX3")));
  EXPECT_EQ(GetItemCount_ListboxEx(Named("列表框EX1")), 50);
}

// Answers the first engine box that appears on this thread by its first button, from a timer
// that the box's modal loop runs.
struct BoxAnswerer {
  static inline std::u16string seen_title;
  static inline bool answered = false;
  static BOOL CALLBACK Visit(HWND window, LPARAM) {
    const auto module = testing::EngineModuleBesideProgram();
    auto describe = reinterpret_cast<decltype(&DescribeBoxForTesting)>(reinterpret_cast<void*>(GetProcAddress(module, "DescribeBoxForTesting")));
    auto answer = reinterpret_cast<decltype(&AnswerBoxForTesting)>(reinterpret_cast<void*>(GetProcAddress(module, "AnswerBoxForTesting")));
    if (!describe || !answer) return TRUE;
    char16_t text[512]{};
    if (describe(reinterpret_cast<EngineAddress>(window), text, 511) <= 0) return TRUE;
    seen_title = text;
    answered = answer(reinterpret_cast<EngineAddress>(window), 0, nullptr, nullptr) == 1;
    return FALSE;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (!answered) EnumThreadWindows(GetCurrentThreadId(), &Visit, 0);
  }
};

TEST_F(ControlGalleryWindowTest, DialogSkinGoesToTheDemoBoxesNotTheGroupBox) {
  ShowSkinPreview(3, 700, kSomeSkin);
  const ControlRef group = Named("分组框EX1");
  EXPECT_TRUE(Shown(group));
  EXPECT_TRUE(Skin(group).empty());
  for (const char* name : {"纯色按钮1", "纯色按钮2", "纯色按钮4", "纯色按钮5"}) EXPECT_TRUE(Shown(Named(name))) << name;

  BoxAnswerer::answered = false;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, &BoxAnswerer::Tick);
  framework::RaiseControlEvent(Window(), Ids::kMessageBoxButton, 0);
  KillTimer(nullptr, timer);
  EXPECT_TRUE(BoxAnswerer::answered);
  EXPECT_EQ(BoxAnswerer::seen_title, u"告警:");
}

}  // namespace
}  // namespace lumo::skinpreview
