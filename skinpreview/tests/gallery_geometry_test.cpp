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

TEST(GalleryGeometryTest, WindowSizeFollowsTheSampleWithAFloor) {
  EXPECT_EQ(GallerySize({212, 40}, 100), (Size{262, 120}));   // the button sample
  EXPECT_EQ(GallerySize({100, 20}, 100), (Size{240, 120}));   // small sample: the floor
  EXPECT_EQ(GallerySize({400, 300}, 150), (Size{675, 540}));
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

TEST(GalleryGeometryTest, SampleSitsInTheMiddleOfTheTabControl) {
  const GalleryInnerLayout layout = LayOutGallery({262, 120}, {212, 40}, 60);
  EXPECT_EQ(layout.tab, (Rect{3, 35, 256, 80}));
  EXPECT_EQ(layout.toggle_left, 262 - 60 - 30);
  EXPECT_EQ(layout.sample, (Rect{22, 20, 212, 40}));
  // Odd leftovers are cut, not rounded.
  EXPECT_EQ(LayOutGallery({263, 121}, {212, 40}, 60).sample, (Rect{22, 20, 212, 40}));
}

}  // namespace
}  // namespace lumo::skinpreview
