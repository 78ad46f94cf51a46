// The picture box's picture (property 16) drawn by its placement (property 17), over its skin's
// background or its plain look, read back from its off-screen picture.
#include <vector>

#include "engine/abi/control_properties.h"
#include "engine/controls/win/picture_box_picture.h"
#include "engine/skininfo/packed_skin.h"
#include "testing/engine_test_window.h"

namespace lumo::engine {
namespace {

constexpr uint32_t kBlue = 0x2040D0, kRed = 0xD02020;
constexpr int32_t kPictureIndex = props::PictureBoxEx::kPicture - props::kFirstOwnNumber;
constexpr int32_t kPlacementIndex = props::PictureBoxEx::kPicturePlacement - props::kFirstOwnNumber;
static_assert(kPictureIndex == kPictureBoxPictureIndex && kPlacementIndex == kPictureBoxPlacementIndex);

// A 10 x 10 picture of one colour (0xRRGGBB).
std::vector<uint8_t> BluePicture() {
  return test_pictures::BmpFile(10, 10, [](int, int) { return kBlue; });
}

class PictureBoxDrawingTest : public EngineWindowTest {
 protected:
  static void SetUpTestSuite() { OpenTopWindow(reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)); }

  // A 120 x 40 picture box showing `picture` by `placement`.
  int32_t Box(const std::vector<uint8_t>& picture, int32_t placement) {
    const int32_t box = MakeHosted("PictureBoxEx", {});
    EXPECT_TRUE(SetPropertyBytes(box, kPictureIndex, picture.data(), picture.size()));
    EXPECT_TRUE(SetPropertyInt(box, kPlacementIndex, placement));
    return box;
  }
};

TEST_F(PictureBoxDrawingTest, PlacementsPutThePictureWhereTheRuleSays) {
  // A 10 x 10 blue picture in a 120 x 40 box; points inside and outside where it lands.
  struct Case {
    int32_t placement;
    int x, y;
    bool blue;
  };
  const Case cases[] = {
      {0, 2, 2, true},    {0, 8, 8, true},    {0, 30, 20, false},  // own size, top-left
      {1, 60, 20, true},  {1, 90, 20, true},                       // stretched over the box
      {2, 60, 20, true},  {2, 2, 2, false},   {2, 50, 10, false},  // own size, centred at (55, 15)
      {3, 2, 2, true},    {3, 113, 33, true}, {3, 60, 20, true},   // tiled
      {4, 60, 20, true},  {4, 50, 10, true},  {4, 30, 20, false},  // 40 x 40, centred at x 40
      {7, 2, 2, true},    {7, 30, 20, false},                      // unknown: as 0
  };
  const std::vector<uint8_t> picture = BluePicture();
  for (const Case& c : cases) {
    const int32_t box = Box(picture, c.placement);
    const uint32_t colour = Colour(box, c.x, c.y);
    if (c.blue) {
      EXPECT_EQ(colour, kBlue) << "placement " << c.placement << " at " << c.x << "," << c.y;
    } else {
      EXPECT_NE(colour, kBlue) << "placement " << c.placement << " at " << c.x << "," << c.y;
    }
    ControlDestroy(box);
  }
}

TEST_F(PictureBoxDrawingTest, BytesThatAreNoPictureDrawNothing) {
  const int32_t plain = MakeHosted("PictureBoxEx", {});
  const uint32_t without = Colour(plain, 5, 25);
  const std::vector<uint8_t> good = BluePicture();
  const std::vector<std::vector<uint8_t>> damaged = {
      {},                                   // none
      {1, 0, 0, 0},                         // four bytes: never a picture handle
      {1, 0, 0, 0, 0, 0, 0, 0},             // a built-in picture this process does not have
      {good.begin(), good.begin() + 30},    // cut inside the header
      std::vector<uint8_t>(100, 0x42),      // no format
  };
  const int32_t box = Box(good, 1);
  for (const auto& bytes : damaged) {
    ASSERT_EQ(Colour(box, 5, 25), kBlue);
    SetPropertyBytes(box, kPictureIndex, good.data(), good.size());
    ASSERT_EQ(Colour(box, 5, 25), kBlue);
    SetPropertyBytes(box, kPictureIndex, bytes.data(), bytes.size());
    EXPECT_EQ(Colour(box, 5, 25), without) << bytes.size() << " bytes";
    SetPropertyBytes(box, kPictureIndex, good.data(), good.size());
  }
}

TEST_F(PictureBoxDrawingTest, ThePictureLiesOverTheSkinsBackground) {
  SkinContent skin;
  skin.version = 18;
  skin.kind = 1400;
  skin.params = {0, 0, 0, 0};
  const auto red = static_cast<int32_t>(0xFF000000u | kRed);
  skin.elements.push_back({-2, 0, 1, 0, red, red, 0, red, 0, 0, 0, 0, 0, 0, 0});
  std::vector<uint8_t> skin_bytes;
  ASSERT_TRUE(EncodePackedSkin(skin, skin_bytes));
  const int32_t box = Box(BluePicture(), 0);
  ASSERT_TRUE(SetPropertyBytes(box, kPropIndexSkin, skin_bytes.data(), skin_bytes.size()));
  EXPECT_EQ(Colour(box, 5, 5), kBlue);
  EXPECT_EQ(Colour(box, 60, 25), kRed);
}

}  // namespace
}  // namespace lumo::engine
