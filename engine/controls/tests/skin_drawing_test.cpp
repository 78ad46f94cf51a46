// Controls drawn from the skin in their skin property, read back from their off-screen pictures.
#include <memory>
#include <vector>

#include "engine/controls/win/plain_palette.h"
#include "engine/controls/win/skin_look.h"
#include "engine/core/engine_hooks.h"
#include "testing/solid_skins.h"
#include "engine/skininfo/packed_skin.h"
#include "testing/engine_test_window.h"

namespace lumo::engine {
namespace {

class SkinDrawingTest : public EngineWindowTest {
 protected:
  static void SetUpTestSuite() { OpenTopWindow(reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)); }

  // A control of `kind` in its own host window at (10, 10), 120 x 40.
  int32_t Make(const char* kind) { return MakeHosted(kind, {}); }

  void SetSkin(int32_t handle, const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(SetPropertyBytes(handle, kPropIndexSkin, bytes.data(), bytes.size()));
  }

  using EngineWindowTest::Pixel;
  uint32_t Pixel(int32_t handle) { return Pixel(handle, 4, 4); }

  void Hover(int32_t handle) {
    RECT place{};
    GetWindowRect(hosts_[handle], &place);
    SetCursorPos(place.left + 4, place.top + 4);
    SendMessageW(hosts_[handle], WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
  }
};

TEST_F(SkinDrawingTest, StatesPickTheirElements) {
  const int32_t button = Make("ButtonEx");
  SetSkin(button, SolidSkin(1600, {kRed, kGreen, kBlue, kGrey}));
  EXPECT_EQ(Pixel(button), kRed) << "normal";
  Hover(button);
  EXPECT_EQ(Pixel(button), kGreen) << "hot";
  SendMessageW(hosts_[button], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  EXPECT_EQ(Pixel(button), kBlue) << "pressed";
  SendMessageW(hosts_[button], WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  SetPropertyInt(button, kPropIndexDisabled, 1);
  EXPECT_EQ(Pixel(button), kGrey) << "disabled";
}

TEST_F(SkinDrawingTest, CheckedStatesUseTheirOwnRun) {
  const int32_t image_button = Make("ImagebuttonEx");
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

// A picture far larger than the control draws from its reduced copy, the whole picture over the
// whole control: its left half on the left, its right half on the right.
TEST_F(SkinDrawingTest, AHugePictureDrawsWholeThroughItsReducedCopy) {
  const int32_t button = Make("ButtonEx");
  SetSkin(button, test_pictures::BmpFile(3000, 300, [](int x, int) { return x < 1500 ? kRed : kBlue; }));
  EXPECT_EQ(Pixel(button, 10, 20), kRed);
  EXPECT_EQ(Pixel(button, 110, 20), kBlue);
}

// A decoded picture outlives the last look that used it while it is among the 64 most recently
// used: a skin set anew, or a thumbnail followed by the preview of the same picture with the
// pictures of other skins drawn in between, decodes it once. A 64th picture used since lets the
// oldest go.
TEST(SkinPictures, RecentlyUsedPicturesStayDecoded) {
  std::weak_ptr<const SkinPicture> first = SharedSkinPicture(SolidBmp(kRed));
  ASSERT_FALSE(first.expired()) << "held although no look uses it";
  EXPECT_EQ(SharedSkinPicture(SolidBmp(kRed)), first.lock()) << "found again, not decoded again";
  for (uint32_t grey = 1; grey < 64; ++grey) (void)SharedSkinPicture(SolidBmp(0xFF000000 | grey * 0x010101));
  EXPECT_FALSE(first.expired()) << "one of the last 64";
  (void)SharedSkinPicture(SolidBmp(0xFF404040));
  EXPECT_TRUE(first.expired()) << "64 used since";
}

// A large picture keeps smaller copies, each pixel the mean of what it covers: a small drawing of
// stripes one pixel wide (red, red, blue) shows about their mean everywhere, not whichever
// stripes a sample happens to hit.
TEST_F(SkinDrawingTest, ASmallDrawingOfALargePictureShowsTheMeanOfWhatItCovers) {
  const int32_t button = Make("ButtonEx");
  SetSkin(button, test_pictures::BmpFile(1200, 400, [](int x, int) { return x % 3 == 2 ? kBlue : kRed; }));
  const int red_mean = (2 * int{kRed >> 16 & 0xFF} + int{kBlue >> 16 & 0xFF}) / 3;
  for (int x : {6, 14, 22, 98, 106, 114})  // off the caption in the middle
    EXPECT_NEAR(static_cast<int>(Pixel(button, x, 8) >> 16 & 0xFF), red_mean, 20) << "at x " << x;
}

TEST_F(SkinDrawingTest, DamagedSkinsFallBackToThePlainLook) {
  const int32_t plain = Make("ButtonEx");
  const uint32_t plain_pixel = Pixel(plain);  // no skin and no built-in data in this process
  ASSERT_NE(plain_pixel, 0u);
  const std::vector<uint8_t> good = SolidSkin(1600, {kRed, kRed, kRed, kRed});
  const std::vector<std::vector<uint8_t>> damaged = {
      {good.begin(), good.begin() + 20},                          // header cut short
      {good.begin(), good.end() - 1},                             // last record cut short
      std::vector<uint8_t>(20, 0x42), std::vector<uint8_t>(3, 0)  // no picture that decodes
  };
  const int32_t button = Make("ButtonEx");
  for (const auto& bytes : damaged) {
    SetSkin(button, good);
    ASSERT_EQ(Pixel(button), kRed);
    SetSkin(button, bytes);
    EXPECT_EQ(Pixel(button), plain_pixel) << bytes.size() << " bytes";
  }
}

// Without any skin each kind draws its plain look from the one palette, and kinds without a plain
// look of their own (containers here) the common look.
TEST_F(SkinDrawingTest, ControlsWithoutAnySkinDrawTheirKindsPlainLook) {
  struct Case {
    const char* kind;
    int x, y;
    COLORREF expected;
  };
  const Case cases[] = {
      {"ButtonEx", 3, 3, plain::kButtonBand},     {"ButtonEx", 3, 36, plain::kButtonFace},
      {"ButtonEx", 0, 20, plain::kBorder},
      {"ProgressbarEx", 116, 20, plain::kWhite},  {"EditboxEx", 60, 37, plain::kWhite},
      {"WindowEx", 116, 1, plain::kHeader},       {"WindowEx", 60, 30, plain::kFace},
  };
  for (const Case& c : cases) {
    const int32_t control = Make(c.kind);
    const uint32_t expected = uint32_t{GetRValue(c.expected)} << 16 | uint32_t{GetGValue(c.expected)} << 8 |
                              GetBValue(c.expected);
    EXPECT_EQ(Colour(control, c.x, c.y), expected) << c.kind << " at " << c.x << "," << c.y;
  }
}

// The built-in data as the engine's resources would give them: a skin for kind 1800 only.
bool FakeBuiltinData(int32_t id, std::span<const uint8_t>* bytes) {
  static const std::vector<uint8_t> skin = SolidSkin(1800, {kGreen, kGreen, kGreen, kGreen});
  if (id != 1800) return false;
  *bytes = skin;
  return true;
}

TEST_F(SkinDrawingTest, ControlsWithoutSkinDrawTheirKindsBuiltinSkin) {
  EngineCoreHooks hooks;
  hooks.find_builtin_data = &FakeBuiltinData;
  SetEngineCoreHooks(hooks);
  const int32_t super_button = Make("SuperbuttonEx");
  const uint32_t builtin = Pixel(super_button);
  const int32_t radio = Make("RadiobuttonEx");  // no built-in skin here: the plain look
  const uint32_t radio_pixel = Pixel(radio, 60, 4);
  SetSkin(super_button, SolidSkin(1800, {kRed}));
  const uint32_t own = Pixel(super_button);
  SetSkin(super_button, {});
  const uint32_t back_to_builtin = Pixel(super_button);
  SetEngineCoreHooks(EngineCoreHooks{});
  EXPECT_EQ(builtin, kGreen);
  EXPECT_EQ(own, kRed);
  EXPECT_EQ(back_to_builtin, kGreen);
  EXPECT_NE(radio_pixel, 0u);
  EXPECT_NE(radio_pixel, kGreen);
}

}  // namespace
}  // namespace lumo::engine
