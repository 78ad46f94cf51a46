#include "skinpreview/gallery_geometry.h"

#include <gtest/gtest.h>

namespace lumo::skinpreview {
namespace {

TEST(GalleryGeometryTest, ScaleForDpiRoundsToTheNearest) {
  struct Case {
    int32_t value, percent, scaled;
  };
  for (const Case& c : {Case{262, 100, 262}, Case{262, 125, 328}, Case{262, 150, 393}, Case{120, 125, 150},
                        Case{3, 150, 5}, Case{0, 150, 0}}) {
    EXPECT_EQ(ScaleForDpi(c.value, c.percent), c.scaled) << c.value << " at " << c.percent;
  }
}

// The page tabs' row of 28 comes on top of the sample's room.
TEST(GalleryGeometryTest, WindowSizeFollowsTheSampleWithAFloor) {
  EXPECT_EQ(GallerySize({212, 40}, 100), (Size{262, 148}));   // the button sample
  EXPECT_EQ(GallerySize({100, 20}, 100), (Size{240, 148}));   // small sample: the floor
  EXPECT_EQ(GallerySize({400, 300}, 150), (Size{675, 582}));
  EXPECT_EQ(EmptyGallerySize(100), (Size{240, 120}));
  EXPECT_EQ(EmptyGallerySize(125), (Size{300, 150}));
}

TEST(GalleryGeometryTest, PlacementKeepsAMovedWindowOfTheSameSize) {
  const Size screen{1920, 1080};
  const Size wanted{262, 120};
  const Rect home{1920 - 262 - 25, (1080 - 120) / 2, 262, 120};
  const Rect moved{100, 200, 262, 120};
  EXPECT_EQ(PlaceGallery(true, moved, wanted, screen), home);                            // new window
  EXPECT_EQ(PlaceGallery(false, moved, wanted, screen), moved);                          // user's place
  EXPECT_EQ(PlaceGallery(false, {1920, 200, 262, 120}, wanted, screen), (Rect{1920, 200, 262, 120}));
  EXPECT_EQ(PlaceGallery(false, {1921, 200, 262, 120}, wanted, screen), home);           // off the screen
  EXPECT_EQ(PlaceGallery(false, {100, 200, 240, 120}, wanted, screen), home);            // other width
  EXPECT_EQ(PlaceGallery(false, {100, 200, 262, 121}, wanted, screen), home);            // other height
  // A window taller than the screen sits above its top rather than below the middle.
  EXPECT_EQ(PlaceGallery(true, {}, {240, 121}, {800, 100}), (Rect{535, -10, 240, 121}));
}

// The sample sits in the middle of the page, below the row of page tabs, which it leaves clear.
TEST(GalleryGeometryTest, SampleSitsInTheMiddleOfThePageUnderTheTabs) {
  const GalleryInnerLayout layout = LayOutGallery({262, 148}, {212, 40}, 60);
  EXPECT_EQ(layout.tab, (Rect{3, 35, 256, 108}));
  EXPECT_EQ(layout.toggle_left, 262 - 60 - 30);
  EXPECT_EQ(layout.sample, (Rect{22, 48, 212, 40}));
  // Odd leftovers are cut, not rounded.
  EXPECT_EQ(LayOutGallery({263, 149}, {212, 40}, 60).sample, (Rect{22, 48, 212, 40}));
  // Every sample of the largest size stays under the tabs and inside the tab control.
  for (const Size sample : {Size{480, 300}, Size{80, 26}, Size{260, 300}}) {
    const GalleryInnerLayout big = LayOutGallery(GallerySize(sample, 100), sample, 96);
    EXPECT_GE(big.sample.y, kGalleryTabRow) << sample.width;
    EXPECT_LE(big.sample.y + big.sample.height, big.tab.height) << sample.width;
    EXPECT_GE(big.sample.x, 0) << sample.width;
    EXPECT_LE(big.sample.x + big.sample.width, big.tab.width) << sample.width;
  }
}

// Over an editor at the right edge of the screen the gallery moves to the left edge: a 1541-wide
// skin editor or a 1600-wide material editor centred on a 1920-wide screen keeps its value list or
// grid at its right. With the right edge clear, or a window the user moved, nothing changes.
TEST(GalleryGeometryTest, PlacementKeepsClearOfTheEditorsRightSide) {
  const Size screen{1920, 1080};
  const Size wanted{530, 388};
  const Rect skin_editor{189, 195, 1541, 690};
  const Rect material_editor{160, 201, 1600, 677};
  const Rect left{25, (1080 - 388) / 2, 530, 388};
  for (const Rect& editor : {skin_editor, material_editor}) {
    const Rect placed = PlaceGallery(true, {}, wanted, screen, std::span<const Rect>(&editor, 1));
    EXPECT_EQ(placed, left);
    // Clear of the editor's right half, where its value list or grid is.
    const Rect right_half{editor.x + editor.width / 2, editor.y, editor.width / 2, editor.height};
    EXPECT_FALSE(placed.Intersects(right_half));
  }
  const Rect small_editor{448, 240, 1024, 600};
  const Rect home{1920 - 262 - 25, (1080 - 148) / 2, 262, 148};
  EXPECT_EQ(PlaceGallery(true, {}, {262, 148}, screen, std::span<const Rect>(&small_editor, 1)), home);
  const Rect moved{300, 300, 530, 388};
  EXPECT_EQ(PlaceGallery(false, moved, wanted, screen, std::span<const Rect>(&skin_editor, 1)), moved);
}

}  // namespace
}  // namespace lumo::skinpreview
