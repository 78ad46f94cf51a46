#include "engine/controls/pointer_places.h"

#include <gtest/gtest.h>

namespace lumo::engine {
namespace {

TEST(PointerPlacesTest, WindowEdgesCornersTitleBarAndClientArea) {
  const PointerPlaces window{.width = 300, .height = 200, .title_bar = 28, .edge = 4};
  constexpr PointerPress up = PointerPress::kUp, pressed = PointerPress::kPressed, dragged = PointerPress::kDragged;
  struct Case {
    int32_t x, y;
    PointerPress press;
    int32_t slot;
  };
  const Case cases[] = {
      {150, 100, up, 0},  {150, 100, pressed, 1}, {150, 100, dragged, 2},  // client area
      {150, 10, up, 6},   {150, 10, pressed, 7},  {150, 10, dragged, 8},   // title bar
      {150, 28, up, 0},                                                   // the first row under the title bar
      {0, 0, up, 15},     {150, 0, up, 16},       {299, 0, up, 17},  {299, 100, up, 18},
      {299, 199, up, 19}, {150, 199, up, 20},     {0, 199, up, 21},  {0, 100, up, 22},
      {3, 100, up, 22},   {4, 100, up, 0},        {296, 100, pressed, 18},  // edges win over a press
  };
  for (const Case& c : cases)
    EXPECT_EQ(PointerSlotAt(1000, window, c.x, c.y, c.press), c.slot)
        << c.x << "," << c.y << " " << static_cast<int>(c.press);
}

TEST(PointerPlacesTest, EditKindsTellTheirTextAreaAndDropButtonApart) {
  const PointerPlaces field{.width = 120, .height = 24, .text_area = {3, 3, 95, 21}, .drop_button = {100, 3, 118, 21}};
  struct Case {
    int32_t kind, x, y, slot;
  };
  const Case cases[] = {
      {2500, 50, 12, 1}, {2500, 1, 12, 0}, {2500, 95, 12, 0}, {2500, 110, 12, 0},  // no button on an edit box
      {3500, 50, 12, 1}, {3500, 50, 22, 0},
      {2600, 50, 12, 1}, {2600, 110, 12, 2}, {2600, 98, 12, 0}, {2600, 117, 20, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(PointerSlotAt(c.kind, field, c.x, c.y, PointerPress::kUp), c.slot) << c.kind << " " << c.x;
}

TEST(PointerPlacesTest, OtherKindsShowTheirFirstEntryEverywhere) {
  const PointerPlaces places{.width = 50, .height = 50, .title_bar = 28, .edge = 4,
                             .text_area = {0, 0, 50, 50}, .drop_button = {0, 0, 50, 50}};
  for (const int32_t kind : {1400, 1600, 2800, 3000, 3100})
    EXPECT_EQ(PointerSlotAt(kind, places, 0, 0, PointerPress::kDragged), 0) << kind;
}

}  // namespace
}  // namespace lumo::engine
