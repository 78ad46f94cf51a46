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

// The title bar's icon, title and control buttons, and the shape area between the window's
// outline and its shape margins.
TEST(PointerPlacesTest, WindowTitleBarPartsAndShapeArea) {
  const PointerPlaces window{.width = 300, .height = 200, .title_bar = 30, .edge = 4,
                             .shape_margins = {8, 30, 8, 8},
                             .icon = {6, 5, 26, 25}, .title = {30, 0, 120, 30}, .control_buttons = {200, 2, 292, 28}};
  constexpr PointerPress up = PointerPress::kUp, pressed = PointerPress::kPressed, dragged = PointerPress::kDragged;
  struct Case {
    int32_t x, y;
    PointerPress press;
    int32_t slot;
  };
  const Case cases[] = {
      {10, 10, up, 9},    {10, 10, pressed, 10},  {10, 10, dragged, 10},   // icon: no dragged entry
      {60, 10, up, 11},   {60, 10, pressed, 12},  {60, 10, dragged, 12},   // title
      {250, 10, up, 13},  {250, 10, pressed, 14}, {250, 10, dragged, 14},  // control buttons
      {150, 10, up, 6},   {150, 10, dragged, 8},  {28, 10, up, 6},         // the bar between them
      {250, 1, up, 16},                                                    // the top edge over a button
      {6, 100, up, 3},    {6, 100, pressed, 4},   {6, 100, dragged, 5},    // shape area, left
      {150, 195, up, 3},  {293, 100, up, 3},      {4, 100, up, 3},
      {8, 100, up, 0},    {291, 191, up, 0},      {150, 30, pressed, 1},   // client area
  };
  for (const Case& c : cases)
    EXPECT_EQ(PointerSlotAt(1000, window, c.x, c.y, c.press), c.slot)
        << c.x << "," << c.y << " " << static_cast<int>(c.press);
}

TEST(PointerPlacesTest, SuperListHeaderAndTableEdges) {
  const PointerPlaces list{.width = 200, .height = 100, .header = 24, .column_edges = {79, 139}};
  const PointerPlaces table{.width = 200, .height = 100, .column_edges = {70, 140}, .row_edges = {-2, 22, 44}};
  struct Case {
    int32_t kind;
    const PointerPlaces* places;
    int32_t x, y, slot;
  };
  const Case cases[] = {
      {3000, &list, 79, 10, 1},  {3000, &list, 77, 0, 1},  {3000, &list, 81, 23, 1}, {3000, &list, 139, 12, 1},
      {3000, &list, 76, 10, 0},  {3000, &list, 82, 10, 0}, {3000, &list, 100, 10, 0},
      {3000, &list, 79, 24, 0},  {3000, &list, 79, 60, 0},  // under the header: rows, no grip
      {3800, &table, 70, 50, 1}, {3800, &table, 142, 5, 1}, {3800, &table, 30, 22, 2}, {3800, &table, 30, 46, 2},
      {3800, &table, 30, 0, 2},                              // the edge of a row scrolled up
      {3800, &table, 70, 22, 1},                             // a crossing: the column's
      {3800, &table, 30, 33, 0}, {3800, &table, 100, 10, 0}, {3800, &table, 30, 47, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PointerSlotAt(c.kind, *c.places, c.x, c.y, PointerPress::kUp), c.slot) << c.kind << " " << c.x << "," << c.y;
}

// A menu or drop list shows the entry that the set of the control it was opened for names for it.
TEST(PointerPlacesTest, PopupsTakeTheirEntryFromTheirControlsKind) {
  struct Case {
    int32_t kind;
    int32_t menu, list;
  };
  const Case cases[] = {
      {2500, 3, -1}, {3500, 3, -1}, {2600, 3, 4}, {800, 3, -1}, {900, -1, 4},
      {1000, -1, -1}, {1600, -1, -1}, {3000, -1, -1}, {0, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PopupPointerSlot(c.kind, true), c.menu) << c.kind;
    EXPECT_EQ(PopupPointerSlot(c.kind, false), c.list) << c.kind;
  }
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
  for (const int32_t kind : {1400, 1600, 2800, 3100})
    EXPECT_EQ(PointerSlotAt(kind, places, 0, 0, PointerPress::kDragged), 0) << kind;
}

}  // namespace
}  // namespace lumo::engine
