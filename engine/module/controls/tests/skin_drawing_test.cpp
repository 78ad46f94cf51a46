// Controls drawn from the skin in their skin property, read back from their off-screen pictures.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "engine/module/controls/control_tree.h"
#include "engine/module/controls/control_window.h"
#include "engine/module/controls/controls_exports.h"
#include "engine/module/core/engine_hooks.h"
#include "engine/module/skininfo/packed_skin.h"

namespace lumo::engine {
namespace {

// Full-alpha ARGB colours. Pixel returns the raw 32-bit value, so the expected values include the
// alpha byte.
constexpr uint32_t kRed = 0xFFD02020, kGreen = 0xFF20A040, kBlue = 0xFF2040D0, kGrey = 0xFF808080;

// A packed skin of solid rectangles, one element per colour (border in the same colour).
std::vector<uint8_t> SolidSkin(int32_t kind, std::initializer_list<uint32_t> colours) {
  SkinContent skin;
  skin.version = 18;
  skin.kind = kind;
  skin.params = {0, 0, 0, 0};
  // Each colour becomes one element in list order, so a test picks the state it checks by its
  // position in the list.
  for (uint32_t colour : colours) {
    const auto c = static_cast<int32_t>(colour);
    skin.elements.push_back({-2, 0, 1, 0, c, c, 0, c, 0, 0, 0, 0, 0, 0, 0});
  }
  std::vector<uint8_t> bytes;
  // EXPECT rather than ASSERT because the helper returns a value; a failed encoding is reported
  // and the bytes are returned anyway.
  EXPECT_TRUE(EncodePackedSkin(skin, bytes));
  return bytes;
}

// A 2 x 2 24-bit BMP file of one colour.
std::vector<uint8_t> SolidBmp(uint32_t colour) {
  // A 14-byte file header and a 40-byte info header make 54 bytes, then two rows of 8 bytes each:
  // 6 bytes of pixels padded to a multiple of 4.
  std::vector<uint8_t> bytes(54 + 16, 0);
  auto put32 = [&](size_t at, uint32_t value) { std::memcpy(bytes.data() + at, &value, 4); };
  // Header fields: file size at 2, pixel data offset at 10, info size at 14, width and height at
  // 18 and 22, one plane at 26, 24 bits per pixel at 28.
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, static_cast<uint32_t>(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, 2);
  put32(22, 2);
  bytes[26] = 1;
  bytes[28] = 24;
  for (size_t row = 0; row < 2; ++row) {
    for (size_t column = 0; column < 2; ++column) {
      uint8_t* pixel = bytes.data() + 54 + row * 8 + column * 3;
      // Pixels are stored blue, green, red; the colour's top byte is dropped.
      pixel[0] = colour & 0xFF;
      pixel[1] = (colour >> 8) & 0xFF;
      pixel[2] = (colour >> 16) & 0xFF;
    }
  }
  return bytes;
}

class SkinDrawingTest : public ::testing::Test {
 protected:
  // The window class is registered once per suite, while the windows are made per test.
  static void SetUpTestSuite() {
    InstallControlWindows();
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    // A system colour index plus one stands for that colour's brush.
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = L"SkinDrawingTestWindow";
    RegisterClassW(&window_class);
  }

  void SetUp() override {
    top_ = CreateWindowExW(0, L"SkinDrawingTestWindow", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(top_, nullptr);
  }
  void TearDown() override {
    // Destroying the top window also destroys every host child that Make created; the control
    // registry is then reset for the next test.
    DestroyWindow(top_);
    ResetControlsForTesting();
  }

  // A control of `kind` in its own host window at (10, 10), 120 x 40.
  int32_t Make(const char* kind) {
    // The host matches the control's place and size. Its handle is kept so tests can send it
    // messages and repaint it.
    HWND host = CreateWindowExW(0, L"SkinDrawingTestWindow", L"", WS_CHILD | WS_VISIBLE, 10, 10, 120, 40, top_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    HostRecord record{reinterpret_cast<EngineAddress>(host), 1, 1, 0, 0, 0};
    ControlCreation creation;
    creation.kind = FindEngineKindByName(kind);
    creation.window = reinterpret_cast<EngineAddress>(top_);
    creation.left = 10;
    creation.top = 10;
    creation.width = 120;
    creation.height = 40;
    creation.host = &record;
    const int32_t handle = CreateEngineControl(creation);
    hosts_[handle] = host;
    return handle;
  }

  void SetSkin(int32_t handle, const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(SetPropertyBytes(handle, kPropIndexSkin, bytes.data(), bytes.size()));
  }

  // The pixel at (x, y) of the control's picture after a fresh paint, as 0xAARRGGBB.
  uint32_t Pixel(int32_t handle, int x = 4, int y = 4) {
    // Invalidating and then updating the host makes the paint happen at once, before the bitmap is
    // read.
    HWND host = hosts_[handle];
    InvalidateRect(host, nullptr, FALSE);
    UpdateWindow(host);
    auto bitmap = reinterpret_cast<HBITMAP>(ControlGetHBITMAP(handle));
    DIBSECTION section{};
    // 0 means no picture could be read; tests that need a real reading assert a nonzero pixel.
    if (!bitmap || GetObjectW(bitmap, sizeof section, &section) != sizeof section || !section.dsBm.bmBits) return 0;
    const auto* bits = static_cast<const uint32_t*>(section.dsBm.bmBits);
    // The bits are read as 32-bit pixels, with row y starting at y times the bitmap width.
    return bits[static_cast<size_t>(y) * static_cast<size_t>(section.dsBm.bmWidth) + static_cast<size_t>(x)];
  }

  void Hover(int32_t handle) {
    RECT place{};
    GetWindowRect(hosts_[handle], &place);
    // The system cursor is put on the same point the message names, so the cursor position and the
    // message agree.
    SetCursorPos(place.left + 4, place.top + 4);
    SendMessageW(hosts_[handle], WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
  }

  HWND top_ = nullptr;
  std::map<int32_t, HWND> hosts_;
};

TEST_F(SkinDrawingTest, StatesPickTheirElements) {
  const int32_t button = Make("ButtonEx");
  // Kind 1600's four elements are expected in the order normal, hot, pressed, disabled.
  SetSkin(button, SolidSkin(1600, {kRed, kGreen, kBlue, kGrey}));
  EXPECT_EQ(Pixel(button), kRed) << "normal";
  Hover(button);
  EXPECT_EQ(Pixel(button), kGreen) << "hot";
  SendMessageW(hosts_[button], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  EXPECT_EQ(Pixel(button), kBlue) << "pressed";
  // Releasing the button first takes it out of its pressed state before disabled is checked.
  SendMessageW(hosts_[button], WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  SetPropertyInt(button, kPropIndexDisabled, 1);
  EXPECT_EQ(Pixel(button), kGrey) << "disabled";
}

TEST_F(SkinDrawingTest, CheckedStatesUseTheirOwnRun) {
  const int32_t image_button = Make("ImagebuttonEx");
  // Eight elements: the first four red, the next four blue. A checked reading of blue shows that
  // the second run is used.
  SetSkin(image_button, SolidSkin(1700, {kRed, kRed, kRed, kRed, kBlue, kBlue, kBlue, kBlue}));
  EXPECT_EQ(Pixel(image_button), kRed);
  SetPropertyInt(image_button, CheckedPropertyIndex(*FindEngineKindByName("ImagebuttonEx")), 1);
  EXPECT_EQ(Pixel(image_button), kBlue);
}

TEST_F(SkinDrawingTest, OneElementSkinsFillEveryStateAndKind) {
  // A kind-0 skin of one element, as the skin editors' previews and thumbnails use.
  for (const char* kind : {"ButtonEx", "MinutesboxEx", "ProgressbarEx"}) {
    const int32_t control = Make(kind);
    SetSkin(control, SolidSkin(0, {kGreen}));
    // The point (2, 30) lies near the lower left of the 120 x 40 control; a one-element skin must
    // cover it both enabled and disabled.
    EXPECT_EQ(Pixel(control, 2, 30), kGreen) << kind;
    SetPropertyInt(control, kPropIndexDisabled, 1);
    EXPECT_EQ(Pixel(control, 2, 30), kGreen) << kind << " disabled";
  }
}

TEST_F(SkinDrawingTest, PictureSkinsAreDecoded) {
  const int32_t button = Make("ButtonEx");
  SetSkin(button, SolidBmp(kBlue));
  EXPECT_EQ(Pixel(button), kBlue);
}

TEST_F(SkinDrawingTest, DamagedSkinsFallBackToThePlainLook) {
  const int32_t plain = Make("ButtonEx");
  const uint32_t plain_pixel = Pixel(plain);  // no skin and no built-in data in this process
  // A nonzero reading shows a picture was painted, which makes the later comparison against it
  // meaningful.
  ASSERT_NE(plain_pixel, 0u);
  const std::vector<uint8_t> good = SolidSkin(1600, {kRed, kRed, kRed, kRed});
  const std::vector<std::vector<uint8_t>> damaged = {
      {good.begin(), good.begin() + 20},                          // header cut short
      {good.begin(), good.end() - 1},                             // last record cut short
      std::vector<uint8_t>(20, 0x42), std::vector<uint8_t>(3, 0)  // no picture that decodes
  };
  const int32_t button = Make("ButtonEx");
  for (const auto& bytes : damaged) {
    // Each case starts from a good skin that paints red, so falling back shows up as a change to
    // the plain pixel.
    SetSkin(button, good);
    ASSERT_EQ(Pixel(button), kRed);
    SetSkin(button, bytes);
    EXPECT_EQ(Pixel(button), plain_pixel) << bytes.size() << " bytes";
  }
}

// The built-in data as the engine's resources would give them: a skin for kind 1800 only.
bool FakeBuiltinData(int32_t id, std::span<const uint8_t>* bytes) {
  // Built once, on the first call. The span handed out refers to this static vector and stays
  // valid for the life of the process.
  static const std::vector<uint8_t> skin = SolidSkin(1800, {kGreen, kGreen, kGreen, kGreen});
  if (id != 1800) return false;
  *bytes = skin;
  return true;
}

TEST_F(SkinDrawingTest, ControlsWithoutSkinDrawTheirKindsBuiltinSkin) {
  EngineCoreHooks hooks;
  // Built-in data comes through the core hooks. The fake answers only id 1800, which the test
  // expects SuperbuttonEx to ask for.
  hooks.find_builtin_data = &FakeBuiltinData;
  SetEngineCoreHooks(hooks);
  const int32_t super_button = Make("SuperbuttonEx");
  const uint32_t builtin = Pixel(super_button);
  const int32_t radio = Make("RadiobuttonEx");  // no built-in skin here: the plain look
  const uint32_t radio_pixel = Pixel(radio, 60, 4);
  SetSkin(super_button, SolidSkin(1800, {kRed}));
  const uint32_t own = Pixel(super_button);
  // An empty skin property brings back the built-in skin.
  SetSkin(super_button, {});
  const uint32_t back_to_builtin = Pixel(super_button);
  // The hooks are restored before any check, so later tests run without the fake data.
  SetEngineCoreHooks(EngineCoreHooks{});
  EXPECT_EQ(builtin, kGreen);
  EXPECT_EQ(own, kRed);
  EXPECT_EQ(back_to_builtin, kGreen);
  // The radio button must paint something, but not the green of another kind's built-in skin.
  EXPECT_NE(radio_pixel, 0u);
  EXPECT_NE(radio_pixel, kGreen);
}

}  // namespace
}  // namespace lumo::engine
