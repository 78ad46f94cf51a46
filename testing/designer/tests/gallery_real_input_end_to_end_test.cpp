// The skin preview's control gallery under the real mouse, in the real program under Wine: clicks
// sent through the system's input queue at a control's screen rectangle, or its part's, reach that
// control (each page tab, a demo button, the frame toggle), the gallery is still drawn after the pointer has hovered
// over its title bar and left, and it stands clear of the skin editor. The channel only finds
// controls, reads properties and waits.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "common/gdi/gdi_owners.h"
#include "engine/abi/control_properties.h"
#include "forms/control_gallery_window.h"
#include "platform/framework/kind_table.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "skinpreview/frame_skins.h"
#include "skinpreview/tests/filled_skin.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/real_input.h"
#include "testing/designer/screenshot_step.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr int32_t kGallery = forms::ControlGalleryIds::kWindow;
constexpr int kCancelButton = 9;
constexpr uint32_t kSampleArgb = 0xFF1E90FF;  // the sample skin's fill
constexpr COLORREF kSampleColour = RGB(0x1E, 0x90, 0xFF);

std::string SettingsFile() { return ProgramFolder() + "lumo\\LumoAttrEdit.ini"; }

// A file-mode skin edit of `kind` filled with `argb`, the gallery open beside the editor.
// No settings file: the preview is on. The edit is cancelled and the program ends at the end.
class GalleryRealInputTest : public ::testing::Test {
 protected:
  void SetUp() override { framework::DeleteFileAt(SettingsFile()); }
  void TearDown() override {
    if (client_) {
      EXPECT_TRUE(PressCommand(*client_, kCancelButton));
      EXPECT_EQ(host_.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
    }
    if (!path_.empty()) framework::DeleteFileAt(path_);
    framework::DeleteFileAt(SettingsFile());
  }

  void Open(int32_t kind, uint32_t argb = kSampleArgb) {
    path_ = host_.data_file() + ".SkinEx";
    ASSERT_TRUE(StartFileModeEdit(host_, path_, skinpreview::FilledSkin(kind, argb)));
    client_.emplace(Connect(host_.process_id()));
    // The editor has loaded the skin (its first icon is chosen), then the gallery opens.
    ASSERT_TRUE(DesignerHost::PumpUntil(
        [&] { return client_->GetProperty(0, "图标列表框EX1", props::IcoListboxEx::kSelectedItem) == "0"; },
        kEndToEndWaitMs));
    ASSERT_TRUE(DesignerHost::PumpUntil([&] { return GalleryShown(); }, kEndToEndWaitMs));
    ASSERT_TRUE(client_->Sync());
  }

  bool GalleryShown() {
    const auto answer = client_->Request({"get", std::to_string(kGallery), "0", std::to_string(framework::kPropVisible)});
    return answer && !answer->empty() && (*answer)[0] == "ok";
  }
  std::optional<std::string> Gallery(const char* control, int32_t property) {
    return client_->GetProperty(kGallery, control, property);
  }
  std::vector<uint8_t> FrameSkin() {
    const std::optional<std::string> hex = Gallery("窗口EX1", props::WindowEx::kSkin);
    return hex ? golden::Hex(*hex) : std::vector<uint8_t>{};
  }
  // The engine's boxes open now.
  size_t OpenBoxes() {
    const auto boxes = client_->Request({"boxes"});
    return boxes && !boxes->empty() ? (boxes->size() - 1) / 2 : 0;
  }
  RECT Rect(const char* control, int32_t window = kGallery) {
    const std::optional<RECT> rect = ControlScreenRect(*client_, std::to_string(window), control);
    EXPECT_TRUE(rect.has_value()) << control;
    return rect.value_or(RECT{});
  }

  // The windows as the screen shows them: the gallery lies whole on the screen and clear of the
  // editor's value list and commands (its title bar and command toolbar), and the screen shows the
  // editor at every corner and the middle of each of them. The editor fills a small screen, so the
  // gallery may lie over its icons or library, never over what the designer reads and presses.
  void ExpectClearOfTheEditor() {
    const HWND gallery_window = ProgramWindowAt(Middle(Rect("窗口EX1")), host_.process_id());
    const HWND editor_window = ProgramWindowShowing(*client_, "超级列表框EX1", host_.process_id());
    ASSERT_NE(gallery_window, nullptr);
    ASSERT_NE(editor_window, nullptr);
    ASSERT_NE(gallery_window, editor_window);
    RECT gallery{};
    GetWindowRect(gallery_window, &gallery);
    for (const char* part : {"超级列表框EX1", "辅助功能工具条EX7", "窗口EX1"}) {
      const RECT place = Rect(part, 0);
      RECT overlap{};
      EXPECT_FALSE(IntersectRect(&overlap, &gallery, &place))
          << part << ": gallery " << gallery.left << "," << gallery.top << "-" << gallery.right << "," << gallery.bottom
          << ", part " << place.left << "," << place.top << "-" << place.right << "," << place.bottom;
      for (const POINT at : {POINT{place.left + 2, place.top + 2}, POINT{place.right - 3, place.top + 2},
                             POINT{place.left + 2, place.bottom - 3}, POINT{place.right - 3, place.bottom - 3},
                             Middle(place)}) {
        EXPECT_EQ(ProgramWindowAt(at, host_.process_id()), editor_window) << part << " at " << at.x << "," << at.y;
      }
    }
    EXPECT_GE(gallery.left, 0);
    EXPECT_GE(gallery.top, 0);
    EXPECT_LE(gallery.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(gallery.bottom, GetSystemMetrics(SM_CYSCREEN));
  }

  DesignerHost host_;
  std::string path_;
  std::optional<framework::AutomationClient> client_;
};

// The share of a grid of points inside `box` (a border of 3 left out) whose screen pixel is the
// sample's fill colour, give or take a little.
double SampleColourShare(const RECT& box) {
  gdi::WindowDc screen(nullptr);
  int seen = 0, matching = 0;
  for (int x = box.left + 3; x < box.right - 3; x += 4) {
    for (int y = box.top + 3; y < box.bottom - 3; y += 4) {
      const COLORREF c = GetPixel(screen.get(), x, y);
      ++seen;
      const auto close_to = [](int a, int b) { return a - b < 24 && b - a < 24; };
      if (c != CLR_INVALID && close_to(GetRValue(c), GetRValue(kSampleColour)) &&
          close_to(GetGValue(c), GetGValue(kSampleColour)) && close_to(GetBValue(c), GetBValue(kSampleColour)))
        ++matching;
    }
  }
  return seen ? static_cast<double>(matching) / seen : 0.0;
}

// The relative luminance of a screen colour, as contrast ratios are reckoned.
double Luminance(COLORREF c) {
  const auto channel = [](int value) {
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) + 0.0722 * channel(GetBValue(c));
}

// The highest contrast ratio of a screen pixel inside `box` against `ground`.
double HighestContrast(const RECT& box, COLORREF ground) {
  gdi::WindowDc screen(nullptr);
  const double g = Luminance(ground);
  double best = 1.0;
  for (int x = box.left; x < box.right; ++x) {
    for (int y = box.top; y < box.bottom; ++y) {
      const COLORREF c = GetPixel(screen.get(), x, y);
      if (c == CLR_INVALID) continue;
      const double l = Luminance(c);
      best = std::max(best, (std::max(l, g) + 0.05) / (std::min(l, g) + 0.05));
    }
  }
  return best;
}

// A real click on each page tab of "选择夹EX1", at the place the channel gives for its head, shows
// its page; the last click goes back to the first page. A table's sample makes the window wide
// enough for all six heads.
TEST_F(GalleryRealInputTest, ClickOnEachPageTabShowsItsPage) {
  ASSERT_NO_FATAL_FAILURE(Open(3800));
  ASSERT_EQ(Gallery("选择夹EX1", props::SelectthefolderEx::kCurrentPage), "3");
  for (const int page : {0, 1, 2, 4, 5, 3}) {
    SCOPED_TRACE(page);
    ASSERT_TRUE(ClickControlPart(*client_, host_.process_id(), std::to_string(kGallery), "选择夹EX1", page));
    EXPECT_TRUE(DesignerHost::PumpUntil(
        [&] { return Gallery("选择夹EX1", props::SelectthefolderEx::kCurrentPage) == std::to_string(page); },
        kEndToEndWaitMs));
  }
  ASSERT_TRUE(client_->Sync());
  EXPECT_TRUE(GalleryShown());
}

// A button skin's gallery is as narrow as the gallery gets: every page head lies inside the tab
// control, and a real click on each, the last first, shows its page.
TEST_F(GalleryRealInputTest, EveryPageHeadOfANarrowGalleryTakesARealClick) {
  ASSERT_NO_FATAL_FAILURE(Open(1600));
  const RECT tabs = Rect("选择夹EX1");
  for (const int page : {5, 4, 3, 2, 1, 0}) {
    SCOPED_TRACE(page);
    const std::optional<RECT> head = ControlPartScreenRect(*client_, std::to_string(kGallery), "选择夹EX1", page);
    ASSERT_TRUE(head.has_value());
    EXPECT_GE(head->left, tabs.left);
    EXPECT_LE(head->right, tabs.right) << "the head ends outside the tab control";
    ASSERT_TRUE(ClickControlPart(*client_, host_.process_id(), std::to_string(kGallery), "选择夹EX1", page));
    EXPECT_TRUE(DesignerHost::PumpUntil(
        [&] { return Gallery("选择夹EX1", props::SelectthefolderEx::kCurrentPage) == std::to_string(page); },
        kEndToEndWaitMs));
  }
}

// A real click on the first demo button of the dialog skin's page opens the message box in that
// skin; a real click on the gallery's own "默认皮肤按钮" on its title bar switches its frame.
TEST_F(GalleryRealInputTest, ClicksReachTheDemoButtonAndTheFrameToggle) {
  ASSERT_NO_FATAL_FAILURE(Open(700));
  // Clicked once the gallery shows there and is in front, after the program has run what came
  // before (a box just closed gives the gallery back its place in front).
  ASSERT_TRUE(ClickControl(*client_, host_.process_id(), std::to_string(kGallery), "纯色按钮1"));
  std::optional<std::vector<std::string>> boxes;
  EXPECT_TRUE(DesignerHost::PumpUntil(
      [&] {
        boxes = client_->Request({"boxes"});
        return boxes && boxes->size() >= 3;
      },
      kEndToEndWaitMs));
  ASSERT_TRUE(boxes && boxes->size() >= 3);
  EXPECT_EQ((*boxes)[1], "告警:");
  ASSERT_TRUE(client_->AnswerMessageBox("确定"));
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] {
        boxes = client_->Request({"boxes"});
        return boxes && boxes->size() == 1;
      },
      kEndToEndWaitMs));

  const std::vector<uint8_t> before = FrameSkin();
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(ClickControl(*client_, host_.process_id(), std::to_string(kGallery), "纯色按钮3"));
  EXPECT_TRUE(DesignerHost::PumpUntil([&] { return !FrameSkin().empty() && FrameSkin() != before; },
                                      kEndToEndWaitMs));
  const std::vector<uint8_t> light(skinpreview::kLightFrameSkin.begin(), skinpreview::kLightFrameSkin.end());
  const std::vector<uint8_t> dark(skinpreview::kDarkFrameSkin.begin(), skinpreview::kDarkFrameSkin.end());
  EXPECT_EQ(FrameSkin(), before == light ? dark : light);
}

// A demo button of the gallery and what a real click on it opens in the previewed skin: a box of
// the engine's (answered with its first button), or a pop-up menu or drop list (closed with a
// real Escape). The message box's button is clicked in the test above. Wherever the gallery goes
// (shrunk into a band beside the editor, its four buttons in one row, or over an editor that fills
// a small screen, in two) each button lies inside it and takes the click. The menu opens under the
// still pointer, on a small screen over its first row, whose sub-menu stays shut: one Esc closes it.
struct DemoButtonCase {
  const char* name;
  int32_t kind;  // the previewed skin's kind, whose page shows the button
  const char* button;
  bool box;  // a box, else a pop-up
};

const DemoButtonCase kDemoButtonCases[] = {
    {"InputBox", 700, "纯色按钮2", true},
    {"ColourBox", 700, "纯色按钮4", true},
    {"TimeBox", 700, "纯色按钮5", true},
    {"Menu", 800, "纯色按钮9", false},
    {"DropList", 900, "纯色按钮6", false},
};

class GalleryDemoButtonTest : public GalleryRealInputTest, public ::testing::WithParamInterface<DemoButtonCase> {
 protected:
  // "choose" of an entry no pop-up has: "no such entry" while one is open, else "no open menu or
  // drop list". Nothing is chosen either way.
  bool PopupOpen() {
    const auto answer = client_->Request({"choose", "没有这一项"});
    return answer && answer->size() >= 2 && (*answer)[1] == "no such entry";
  }
};

TEST_P(GalleryDemoButtonTest, TheButtonOpensItsBoxOrPopup) {
  const DemoButtonCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Open(c.kind));
  // The button lies whole inside its group box, and the box inside the gallery's page.
  const RECT button = Rect(c.button), frame = Rect("窗口EX1"), tabs = Rect("选择夹EX1");
  for (const RECT& outer : {frame, tabs}) {
    EXPECT_GE(button.left, outer.left) << c.button;
    EXPECT_GE(button.top, outer.top) << c.button;
    EXPECT_LE(button.right, outer.right) << c.button;
    EXPECT_LE(button.bottom, outer.bottom) << c.button;
  }
  ASSERT_TRUE(ClickControl(*client_, host_.process_id(), std::to_string(kGallery), c.button));
  if (c.box) {
    ASSERT_TRUE(DesignerHost::PumpUntil([&] { return OpenBoxes() == 1; }, kEndToEndWaitMs)) << "no box opened";
    ASSERT_TRUE(client_->AnswerMessageBox("0"));
    EXPECT_TRUE(DesignerHost::PumpUntil([&] { return OpenBoxes() == 0; }, kEndToEndWaitMs));
  } else {
    ASSERT_TRUE(DesignerHost::PumpUntil([&] { return PopupOpen(); }, kEndToEndWaitMs)) << "no pop-up opened";
    // A real key goes to the window in front: the Esc is pressed once the program's window is
    // there (on a busy machine the click's activation can come after the pop-up shows).
    ASSERT_TRUE(DesignerHost::PumpUntil(
        [&] {
          DWORD owner = 0;
          GetWindowThreadProcessId(GetForegroundWindow(), &owner);
          return owner == host_.process_id();
        },
        kEndToEndWaitMs))
        << "the program's window never came to the front";
    ASSERT_TRUE(PressKeys({VK_ESCAPE}));
    EXPECT_TRUE(DesignerHost::PumpUntil([&] { return !PopupOpen(); }, kEndToEndWaitMs));
  }
  ASSERT_TRUE(client_->Sync());
  EXPECT_TRUE(GalleryShown());
}

INSTANTIATE_TEST_SUITE_P(Gallery, GalleryDemoButtonTest, ::testing::ValuesIn(kDemoButtonCases),
                         [](const ::testing::TestParamInfo<DemoButtonCase>& info) { return std::string(info.param.name); });

// The keys of the engine's boxes, pressed for real in the box a demo button opened: Esc closes it
// as its close box does, Enter presses its first button ("确定"). Neither reaches the gallery
// beneath: the demo button that had the focus before the box opened does not take the letting go
// of the Enter that closed it, so no second box opens.
struct BoxKeyCase {
  const char* name;
  const char* button;
  WORD key;
};

const BoxKeyCase kBoxKeyCases[] = {
    {"MessageBoxEnterOpensNoSecondBox", "纯色按钮1", VK_RETURN}, {"MessageBoxEsc", "纯色按钮1", VK_ESCAPE},
    {"InputBoxEnter", "纯色按钮2", VK_RETURN},                   {"InputBoxEsc", "纯色按钮2", VK_ESCAPE},
    {"ColourBoxEnter", "纯色按钮4", VK_RETURN},                  {"ColourBoxEsc", "纯色按钮4", VK_ESCAPE},
    {"TimeBoxEnter", "纯色按钮5", VK_RETURN},                    {"TimeBoxEsc", "纯色按钮5", VK_ESCAPE},
};

// The window in front is one of the program's boxes (a dialog window of the engine's).
bool BoxInFront(DWORD process_id) {
  HWND front = GetForegroundWindow();
  DWORD owner = 0;
  GetWindowThreadProcessId(front, &owner);
  wchar_t window_class[16] = {};
  GetClassNameW(front, window_class, 16);
  return front && owner == process_id && lstrcmpW(window_class, L"#32770") == 0;
}

class GalleryBoxKeys : public GalleryRealInputTest, public ::testing::WithParamInterface<BoxKeyCase> {};

TEST_P(GalleryBoxKeys, TheKeyClosesTheBoxAndGoesNoFurther) {
  const BoxKeyCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Open(700));
  ASSERT_TRUE(ClickControl(*client_, host_.process_id(), std::to_string(kGallery), c.button));
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return OpenBoxes() == 1 && BoxInFront(host_.process_id()); },
                                      kEndToEndWaitMs))
      << "no box in front";
  ASSERT_TRUE(PressKeys({c.key}));
  EXPECT_TRUE(DesignerHost::PumpUntil([&] { return OpenBoxes() == 0; }, kEndToEndWaitMs)) << "the box stayed open";
  // The key's letting go has been handled once the program has run what came before.
  ASSERT_TRUE(client_->Sync());
  EXPECT_EQ(OpenBoxes(), 0u) << "the key reached the gallery beneath and opened another box";
  if (OpenBoxes() != 0) {
    ASSERT_TRUE(client_->AnswerMessageBox("0"));
  }
  EXPECT_TRUE(GalleryShown());
}

INSTANTIATE_TEST_SUITE_P(Gallery, GalleryBoxKeys, ::testing::ValuesIn(kBoxKeyCases),
                         [](const ::testing::TestParamInfo<BoxKeyCase>& info) { return std::string(info.param.name); });

// The pointer hovers over the gallery's title bar, on its close button, and leaves: the sample is
// still on the screen in its skin's colour afterwards, not covered by the frame.
TEST_F(GalleryRealInputTest, GalleryStaysDrawnAfterAHoverOverItsTitleBar) {
  ASSERT_NO_FATAL_FAILURE(Open(1600));
  const RECT sample = Rect("按钮EX3");
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return SampleColourShare(sample) > 0.5; }, kEndToEndWaitMs))
      << "the sample never showed";
  const RECT frame = Rect("窗口EX1");
  for (const POINT point : {POINT{frame.right - 12, frame.top + 12}, POINT{frame.left + 20, frame.top + 12},
                            POINT{frame.left > 60 ? frame.left - 40 : frame.right + 40, frame.bottom + 40}}) {
    ASSERT_TRUE(MovePointerTo(point));
    ASSERT_TRUE(client_->Sync());
  }
  EXPECT_TRUE(DesignerHost::PumpUntil([&] { return SampleColourShare(sample) > 0.5; }, kEndToEndWaitMs))
      << "share " << SampleColourShare(sample);
}

// The gallery covers neither the skin editor's value list nor its commands, whether its sample is
// small (a button) or wider and taller than the room beside the editor (a table), and shows whole
// on the screen.
TEST_F(GalleryRealInputTest, GalleryClearsTheValueListAndCommandsBesideASmallSample) {
  ASSERT_NO_FATAL_FAILURE(Open(1600));
  ExpectClearOfTheEditor();
}

TEST_F(GalleryRealInputTest, GalleryClearsTheValueListAndCommandsBesideAWideSample) {
  ASSERT_NO_FATAL_FAILURE(Open(3800));
  ExpectClearOfTheEditor();
}

// The close cross on the light frame (a white sample) reads against the frame: the darkest pixel
// of the close button's box, the title bar's top right corner, has a contrast of at least 4.5:1
// with the frame's face.
TEST_F(GalleryRealInputTest, CloseCrossReadsOnTheLightFrame) {
  ASSERT_NO_FATAL_FAILURE(Open(1600, 0xFFFFFFFF));
  const std::vector<uint8_t> light(skinpreview::kLightFrameSkin.begin(), skinpreview::kLightFrameSkin.end());
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return FrameSkin() == light; }, kEndToEndWaitMs));
  ASSERT_TRUE(client_->Sync());
  const RECT frame = Rect("窗口EX1");
  // The frame skin's buttons are 30 square from the top right corner, the close button first;
  // inside its box, clear of the toggle button to its left.
  const RECT close{frame.right - 28, frame.top + 2, frame.right - 2, frame.top + 28};
  double best = 1.0;
  const bool reads = DesignerHost::PumpUntil(
      [&] {
        best = HighestContrast(close, RGB(0xF5, 0xF5, 0xF5));
        return best >= 4.5;
      },
      kEndToEndWaitMs);
  EXPECT_TRUE(reads) << "highest contrast " << best;
}

// Not a check: with LUMO_SCREENSHOT_STEPS naming a folder, stops after a real click on the page
// tab "扩展" of the gallery beside the skin editor, for tools/screenshots.sh.
TEST_F(GalleryRealInputTest, ScreenshotSteps) {
  if (!ScreenshotStepsFolder()) GTEST_SKIP() << "only for screenshots";
  ASSERT_NO_FATAL_FAILURE(Open(1600));
  ASSERT_TRUE(ClickControlPart(*client_, host_.process_id(), std::to_string(kGallery), "选择夹EX1", 1));
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] { return Gallery("选择夹EX1", props::SelectthefolderEx::kCurrentPage) == "1"; }, kEndToEndWaitMs));
  // The pointer leaves the gallery, so its heads show no hover.
  ASSERT_TRUE(MovePointerTo({0, GetSystemMetrics(SM_CYSCREEN) - 1}));
  ASSERT_TRUE(ShootStep(*client_, host_.process_id(), "gallery-after-tab-click"));
}

// Not a check: as above, a dialog skin's gallery with its four demo buttons.
TEST_F(GalleryRealInputTest, ScreenshotStepsDialogSkinDemoButtons) {
  if (!ScreenshotStepsFolder()) GTEST_SKIP() << "only for screenshots";
  ASSERT_NO_FATAL_FAILURE(Open(700));
  ASSERT_TRUE(MovePointerTo({0, GetSystemMetrics(SM_CYSCREEN) - 1}));
  ASSERT_TRUE(ShootStep(*client_, host_.process_id(), "gallery-dialog-skin-demo-buttons"));
}

// Not a check: as above, a white table skin (the light frame) with the gallery beside the editor,
// shrunk to the room there when the table does not fit.
TEST_F(GalleryRealInputTest, ScreenshotStepsWideSampleOnTheLightFrame) {
  if (!ScreenshotStepsFolder()) GTEST_SKIP() << "only for screenshots";
  ASSERT_NO_FATAL_FAILURE(Open(3800, 0xFFFFFFFF));
  const std::vector<uint8_t> light(skinpreview::kLightFrameSkin.begin(), skinpreview::kLightFrameSkin.end());
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return FrameSkin() == light; }, kEndToEndWaitMs));
  ASSERT_TRUE(MovePointerTo({0, GetSystemMetrics(SM_CYSCREEN) - 1}));
  ASSERT_TRUE(ShootStep(*client_, host_.process_id(), "gallery-wide-sample-light-frame"));
}

}  // namespace
}  // namespace lumo::designer
