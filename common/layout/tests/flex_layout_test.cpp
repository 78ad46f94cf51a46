// The flexible layout: lines, growing and shrinking, the alignments of both axes, directions and
// wrapping, each against rectangles worked out by hand.
#include "common/layout/flex_layout.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace lumo {
namespace {

// Aggregate initialisation fills the fields in order, so {50, 20, 1} sets grow to 1 and {40, 20,
// 0, 0, 0, 1} sets line_break to 1.
struct Child {
  int32_t width, height;
  int32_t grow = 0, shrink = 0, align_self = 0, line_break = 0, basis_width = 0;
};

// Fields of the record that Child does not carry stay 0, so a child follows the container's
// alignment and takes its basis from its design.
FlexItem Item(const Child& child) {
  FlexItem item;
  item.design = {child.width, child.height};
  item.record.growFactor = child.grow;
  item.record.shrinkFactor = child.shrink;
  item.record.alignSelf = child.align_self;
  item.record.forceLineBreak = child.line_break;
  item.record.basisWidth = child.basis_width;
  return item;
}

struct Case {
  std::string_view name;
  LayoutRecord container;
  LayoutSize size;
  std::vector<Child> children;
  std::vector<LayoutRect> expected;
};

// A row with margins of 5, a gap of 10 along the row and 4 between lines; the content area of 300
// x 100 is 290 x 90.
LayoutRecord Row(int32_t main_align, int32_t direction = 0) {
  LayoutRecord record;
  record.childLayoutMode = kChildLayoutFlexible;
  record.marginLeft = record.marginTop = record.marginRight = record.marginBottom = 5;
  record.horizontalSpacing = 10;
  record.verticalSpacing = 4;
  record.mainAxisAlign = main_align;
  record.mainAxisDirection = direction;
  return record;
}

// No margins or gaps, so the expected rectangles are in the container's own coordinates.
LayoutRecord Wrapping(int32_t wrap, int32_t cross_align, int32_t item_align) {
  LayoutRecord record;
  record.childLayoutMode = kChildLayoutFlexible;
  record.wrap = wrap;
  record.crossAxisAlign = cross_align;
  record.crossAxisItemAlign = item_align;
  return record;
}

TEST(FlexLayoutTest, PlacesChildrenAsTheRecordsSay) {
  // A 300 x 100 row with margins 5 leaves 290 x 90; two children of 50 and 60 and a gap of 10
  // leave 170 free.
  const std::vector<Child> pair{{50, 20}, {60, 30}};
  // For top to bottom, the main length is 90 and the items of 20 and 30 sit at 5 and 5+20+4=29.
  // Bottom to top mirrors them to 90-20+5=75 and 90-24-30+5=41. With margins wider than the
  // container the main length is 0, so the grow factor is unused (free is -50 with no shrink
  // weight) and the child stays 50 wide. Lines at the end: lines of 20 and 20 leave 60 free, so
  // they start at 60 and 80.
  const Case cases[] = {
      {"start", Row(0), {300, 100}, pair, {{5, 5, 50, 20}, {65, 5, 60, 30}}},
      {"end", Row(1), {300, 100}, pair, {{175, 5, 50, 20}, {235, 5, 60, 30}}},
      {"centre", Row(2), {300, 100}, pair, {{90, 5, 50, 20}, {150, 5, 60, 30}}},
      {"between", Row(3), {300, 100}, pair, {{5, 5, 50, 20}, {235, 5, 60, 30}}},
      {"evenly", Row(4), {300, 100}, pair, {{61, 5, 50, 20}, {178, 5, 60, 30}}},
      {"around", Row(5), {300, 100}, pair, {{47, 5, 50, 20}, {192, 5, 60, 30}}},
      {"right to left", Row(0, 1), {300, 100}, pair, {{245, 5, 50, 20}, {175, 5, 60, 30}}},
      {"top to bottom", Row(0, 2), {300, 100}, pair, {{5, 5, 50, 20}, {5, 29, 60, 30}}},
      {"bottom to top", Row(0, 3), {300, 100}, pair, {{5, 75, 50, 20}, {5, 41, 60, 30}}},
      {"grow 1 : 3", Row(0), {300, 100}, {{50, 20, 1}, {60, 30, 3}}, {{5, 5, 92, 20}, {107, 5, 188, 30}}},
      {"the basis before the design", Row(0), {300, 100}, {{50, 20, 0, 0, 0, 0, 100}}, {{5, 5, 100, 20}}},
      {"shrink by basis", Wrapping(0, 0, 0), {100, 50}, {{80, 10, 0, 1}, {80, 10, 0, 1}},
       {{0, 0, 50, 10}, {50, 0, 50, 10}}},
      {"no shrink factor overflows", Wrapping(0, 0, 0), {100, 50}, {{80, 10}, {80, 10}},
       {{0, 0, 80, 10}, {80, 0, 80, 10}}},
      {"missing space places distributions from the start", Row(4), {100, 50}, pair,
       {{5, 5, 50, 20}, {65, 5, 60, 30}}},
      {"own alignment centre over the container's start", Row(0), {300, 100}, {{50, 20, 0, 0, 3}},
       {{5, 40, 50, 20}}},
      {"items stretched to the line", Wrapping(0, 0, 4), {100, 50}, {{40, 20}}, {{0, 0, 40, 50}}},
      {"items at the line's end", Wrapping(0, 0, 1), {100, 50}, {{40, 20}}, {{0, 30, 40, 20}}},
      {"wrap", Wrapping(1, 0, 0), {100, 100}, {{40, 20}, {40, 20}, {40, 20}},
       {{0, 0, 40, 20}, {40, 0, 40, 20}, {0, 20, 40, 20}}},
      {"wrap reversed", Wrapping(2, 0, 0), {100, 100}, {{40, 20}, {40, 20}, {40, 20}},
       {{0, 80, 40, 20}, {40, 80, 40, 20}, {0, 60, 40, 20}}},
      {"lines at the end", Wrapping(1, 1, 0), {100, 100}, {{40, 20}, {40, 20}, {40, 20}},
       {{0, 60, 40, 20}, {40, 60, 40, 20}, {0, 80, 40, 20}}},
      {"lines stretched, items stretched", Wrapping(1, 6, 4), {100, 100}, {{40, 20}, {40, 10}, {40, 20}},
       {{0, 0, 40, 50}, {40, 0, 40, 50}, {0, 50, 40, 50}}},
      {"lines scaled", Wrapping(1, 7, 4), {100, 100}, {{40, 30}, {40, 10}, {40, 10}},
       {{0, 0, 40, 75}, {40, 0, 40, 75}, {0, 75, 40, 25}}},
      {"a forced break without wrap", Wrapping(0, 0, 0), {100, 100}, {{40, 20}, {40, 20, 0, 0, 0, 1}},
       {{0, 0, 40, 20}, {0, 20, 40, 20}}},
      {"no children", Row(0), {300, 100}, {}, {}},
      {"margins wider than the container", Row(0), {6, 6}, {{50, 20, 1}}, {{5, 5, 50, 20}}},
  };
  for (const Case& each : cases) {
    // Names the case in any failure reported inside the loop.
    SCOPED_TRACE(each.name);
    std::vector<FlexItem> items;
    for (const Child& child : each.children) items.push_back(Item(child));
    EXPECT_EQ(FlexLayout(each.container, each.size, items), each.expected);
  }
}

}  // namespace
}  // namespace lumo
