// The window kind's title bar: its icon and control buttons drawn from their skins, their hover
// and press states, and real mouse clicks on them reaching the top-level window as the system's
// own title-bar commands (wine64).
#include <vector>

#include "common/bytes/byte_writer.h"
#include "engine/abi/control_properties.h"
#include "engine/controls/control_buttons.h"
#include "testing/solid_skins.h"
#include "testing/engine_test_window.h"

namespace lumo::engine {
namespace {

// A window skin: a 40-pixel title bar, a 20-pixel icon at (10, 10), buttons 24 pixels square,
// 10 from the right edge and 8 from the top.
std::vector<uint8_t> WindowSkin() {
  return SolidSkin(1000, {kPale}, {0, 40, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 5, 40, 20, 10, 10, 24, 10, 8});
}

// Control buttons in their older layout, each with a skin whose slots are normal red, hot green,
// pressed blue, disabled grey and, while selected, yellow.
std::vector<uint8_t> Buttons(const std::vector<int32_t>& types, const std::vector<bool>& disabled = {}) {
  const std::vector<uint8_t> skin = SolidSkin(1700, {kRed, kGreen, kBlue, kGrey, kYellow, kYellow, kYellow, kYellow}, {24, 24});
  ByteWriter out;
  out.WriteInt32(1);
  out.WriteInt32(static_cast<int32_t>(types.size()));
  for (size_t i = 0; i < types.size(); ++i) {
    out.WriteInt32(static_cast<int32_t>(skin.size()));
    out.WriteBytes(skin);
    out.WriteInt32(types[i]);
    out.WriteInt32(0);
    out.WriteUint8(1);
    out.WriteUint8(i < disabled.size() && disabled[i] ? 1 : 0);
    out.WriteUint8(0);
  }
  return out.Take();
}

// What the top-level window heard: the system commands it was sent and its close.
// What the top-level window heard: the system commands it was sent and its close.
struct TopWindowLog {
  std::vector<WPARAM> commands;
  int closes = 0;
} top_window;
LRESULT CALLBACK RecordingTop(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SYSCOMMAND) {
    top_window.commands.push_back(wparam & 0xFFF0);
    // The close goes the system's way (it sends WM_CLOSE); the others are only heard.
    if ((wparam & 0xFFF0) != SC_CLOSE) return 0;
  }
  if (message == WM_CLOSE) {
    ++top_window.closes;
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

class WindowButtonsTest : public EngineWindowTest {
 protected:
  static void SetUpTestSuite() {
    OpenTopWindow(reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    former_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(top_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingTop)));
    SetCursorPos(1200, 900);
  }
  static void TearDownTestSuite() {
    SetWindowLongPtrW(top_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(former_));
    EngineWindowTest::TearDownTestSuite();
  }
  void SetUp() override {
    EngineWindowTest::SetUp();
    top_window.commands.clear();
    top_window.closes = 0;
  }
  int32_t MakeWindow(const std::vector<uint8_t>& buttons) {
    const int32_t window = MakeHosted("WindowEx", {.left = 0, .top = 0, .width = 300, .height = 200});
    const std::vector<uint8_t> skin = WindowSkin();
    EXPECT_TRUE(SetPropertyBytes(window, kPropIndexSkin, skin.data(), skin.size()));
    EXPECT_TRUE(SetPropertyBytes(window, kWindowControlButtonsIndex, buttons.data(), buttons.size()));
    return window;
  }
  // A real click: the pointer moves there, the left button goes down and up.
  void Click(int32_t handle, int x, int y) {
    SendMessageW(hosts_[handle], WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    SendMessageW(hosts_[handle], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(hosts_[handle], WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }
  // Runs what the click posted.
  static void DeliverPosted() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  static inline WNDPROC former_ = nullptr;
};

// Buttons from the right: close at 266-290, maximise 242-266, minimise 218-242, all at y 8-32.
TEST_F(WindowButtonsTest, ButtonsShowTheirSkinsStatesAndWindowIcon) {
  const int32_t window = MakeWindow(Buttons({kCloseButton, kMaximiseButton, kMinimiseButton}));
  const std::vector<uint8_t> icon = SolidBmp(0x3366CC);
  ASSERT_TRUE(SetPropertyBytes(window, props::WindowEx::kPicture - props::kFirstOwnNumber, icon.data(), icon.size()));
  EXPECT_EQ(Pixel(window, 278, 20), kRed) << "close";
  EXPECT_EQ(Pixel(window, 254, 20), kRed) << "maximise";
  EXPECT_EQ(Pixel(window, 230, 20), kRed) << "minimise";
  EXPECT_EQ(Pixel(window, 210, 20), kPale) << "the title bar left of them";
  EXPECT_EQ(Pixel(window, 295, 20), kPale) << "the right margin";
  EXPECT_EQ(Pixel(window, 20, 20), 0xFF3366CCu) << "the icon";
  EXPECT_EQ(Pixel(window, 5, 20), kPale) << "left of the icon";
  SendMessageW(hosts_[window], WM_MOUSEMOVE, 0, MAKELPARAM(254, 20));
  EXPECT_EQ(Pixel(window, 254, 20), kGreen) << "maximise hot";
  EXPECT_EQ(Pixel(window, 278, 20), kRed);
  SendMessageW(hosts_[window], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(254, 20));
  EXPECT_EQ(Pixel(window, 254, 20), kBlue) << "maximise pressed";
  SendMessageW(hosts_[window], WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 100));
  EXPECT_EQ(Pixel(window, 254, 20), kGreen) << "held, the pointer away";
  SendMessageW(hosts_[window], WM_LBUTTONUP, 0, MAKELPARAM(150, 100));
  DeliverPosted();
  EXPECT_TRUE(top_window.commands.empty()) << "released away from the button: nothing";
  SendMessageW(hosts_[window], WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(Pixel(window, 254, 20), kRed);
  // A disabled button shows its disabled slot and takes no click.
  const int32_t second = MakeWindow(Buttons({kCloseButton, kMinimiseButton}, {false, true}));
  EXPECT_EQ(Pixel(second, 254, 20), kGrey);
  Click(second, 254, 20);
  DeliverPosted();
  EXPECT_TRUE(top_window.commands.empty());
}

TEST_F(WindowButtonsTest, ClicksSendTheSystemsTitleBarCommands) {
  const int32_t window = MakeWindow(Buttons({kCloseButton, kMaximiseButton, kMinimiseButton}));
  Click(window, 230, 20);
  DeliverPosted();
  EXPECT_EQ(top_window.commands, std::vector<WPARAM>{SC_MINIMIZE});
  Click(window, 254, 20);
  DeliverPosted();
  EXPECT_EQ(top_window.commands, (std::vector<WPARAM>{SC_MINIMIZE, SC_MAXIMIZE}));
  EXPECT_EQ(top_window.closes, 0);
  Click(window, 278, 20);
  DeliverPosted();
  EXPECT_EQ(top_window.commands, (std::vector<WPARAM>{SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}));
  EXPECT_EQ(top_window.closes, 1) << "the system's close reached the window";
  EXPECT_TRUE(FindControl(window)) << "the window decides; the control stays until it is destroyed";
}

// A second click soon after the first comes as a double click: it presses the button again.
TEST_F(WindowButtonsTest, ASecondClickComingAsADoubleClickPressesAgain) {
  const int32_t window = MakeWindow(Buttons({kCloseButton, kMaximiseButton, kMinimiseButton}));
  Click(window, 254, 20);
  SendMessageW(hosts_[window], WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(254, 20));
  SendMessageW(hosts_[window], WM_LBUTTONUP, 0, MAKELPARAM(254, 20));
  DeliverPosted();
  EXPECT_EQ(top_window.commands, (std::vector<WPARAM>{SC_MAXIMIZE, SC_MAXIMIZE}));
}

// A maximised window shows its maximise button selected, and the button restores it.
TEST_F(WindowButtonsTest, MaximiseRestoresAMaximisedWindow) {
  const int32_t window = MakeWindow(Buttons({kCloseButton, kMaximiseButton}));
  SetWindowLongPtrW(top_, GWL_STYLE, GetWindowLongPtrW(top_, GWL_STYLE) | WS_MAXIMIZE);
  EXPECT_EQ(Pixel(window, 254, 20), kYellow);
  Click(window, 254, 20);
  DeliverPosted();
  SetWindowLongPtrW(top_, GWL_STYLE, GetWindowLongPtrW(top_, GWL_STYLE) & ~WS_MAXIMIZE);
  EXPECT_EQ(top_window.commands, std::vector<WPARAM>{SC_RESTORE});
}

// Control-button data cut short give the buttons read whole before the damage.
TEST(ControlButtonData, OlderFormCutShortKeepsTheWholeButtons) {
  std::vector<uint8_t> data = Buttons({kCloseButton, kMinimiseButton});
  ASSERT_EQ(ReadControlButtons(data).size(), 2u);
  EXPECT_EQ(ReadControlButtons(data)[1].type, kMinimiseButton);
  data.resize(data.size() - 1);
  const auto cut = ReadControlButtons(data);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].type, kCloseButton);
  EXPECT_TRUE(ReadControlButtons(std::vector<uint8_t>{1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}).empty());
}

}  // namespace
}  // namespace lumo::engine
