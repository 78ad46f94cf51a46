// Where elements sit inside their cell, from their looks' values.
#include "engine/items/item_element_layout.h"

#include <gtest/gtest.h>

#include "common/text/text_convert.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/record_store.h"

namespace lumo::engine {
namespace {

ElementLook Look(int32_t kind, std::vector<int32_t> values) { return {kind, std::move(values)}; }

TEST(ElementLayout, PlacesByKindFromTheLookValues) {
  const ElementRect cell{10, 20, 210, 60};  // 200 x 40
  struct Case {
    const char* name;
    ElementLook look;
    ElementRect expected;
  } cases[] = {
      {"text at 5,4 sized 50x20", Look(kElementText, {5, 4, 50, 20}), {15, 24, 65, 44}},
      {"negative left counts from the right", Look(kElementText, {-60, 0, 50, 0}), {150, 20, 200, 60}},
      {"width 0 reaches the right edge", Look(kElementEditText, {20, 2, 0, -2}), {30, 22, 210, 58}},
      {"negative width stops short", Look(kElementEditText, {0, 0, -30, 10}), {10, 20, 180, 30}},
      {"clipped to the cell", Look(kElementText, {150, 30, 100, 100}), {160, 50, 210, 60}},
      {"outside the cell: nothing", Look(kElementText, {300, 0, 10, 10}), {}},
      {"unplaced text holds data only", Look(kElementText, {0, 0, 0, 0, 1, 0x7F}), {}},
      {"unplaced edit fills the cell", Look(kElementEditText, {}), cell},
      {"unplaced button fills the cell", Look(kElementComboButton, {0, 330, 0, 0, 0, 0, 0, 24, 24, 2}), cell},
      // A button 180 wide from the right edge, as the item editor sets its summary buttons.
      {"button from the right", Look(kElementComboButton, {0, 330, 0, 0, -180, 0, 0, 24, 24, 2}), {30, 20, 210, 60}},
      {"colour at 0,6 sized 40x40", Look(kElementColour, {0, 1, 0, 6, 40, 40, 0}), {10, 26, 50, 60}},
      {"unplaced colour: a square at the left", Look(kElementColour, {}), {14, 24, 46, 56}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceElement(c.look.kind, GeometryOf(c.look), cell), c.expected) << c.name;
  }
}

TEST(ElementLayout, ShowsOnlyVisibleSlotsWithDataAndAKind) {
  ElementLooks looks{Look(kElementColour, {}), Look(kElementNone, {}), Look(kElementEditText, {}),
                     Look(kElementEditText, {})};
  ElementRow row(4);
  WritableSlot(row, 0);
  WritableSlot(row, 1);                                 // no kind
  WritableSlot(row, 2)->values[kVisibleField] = 0;      // hidden
  // slot 3 has no data
  const auto placed = LayOutElements(looks, row, {0, 0, 100, 20});
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].slot, 0);
  EXPECT_EQ(placed[0].kind, kElementColour);
  EXPECT_TRUE(LayOutElements(looks, row, {0, 0, 0, 20}).empty());  // an empty cell shows nothing
}

TEST(ElementLayout, TextFontsComeFromTheirPackedRecord) {
  // ("微软雅黑", 13, 0, 0, 0, 0) as a packed record.
  RecordNodePtr record = NewRecordNode();
  MakeEmptyRecord(*record);
  RecordNode* face = AppendMember(*record);
  const std::vector<uint8_t> face_bytes = Utf16ToBytes(u"微软雅黑");
  face->kind = kTextMember;
  face->block = NewCountedBlock(face_bytes.data(), face_bytes.size());
  for (int32_t value : {13, 0, 0, 0, 0}) {
    RecordNode* member = AppendMember(*record);
    member->kind = kIntMember;
    member->bits = static_cast<uint32_t>(value);
  }
  uint8_t* packed = PackRecordNode(*record);
  ASSERT_NE(packed, nullptr);
  const auto bytes = BlockData(packed);
  ElementLook look{kElementText, {}, 0, {bytes.begin(), bytes.end()}};
  ReleaseBlock(packed);
  EXPECT_EQ(FontOf(look), (ElementFont{u"微软雅黑", 13}));
  look.font = {1, 2, 3};  // no record
  EXPECT_EQ(FontOf(look), ElementFont{});
  look.font.clear();
  EXPECT_EQ(FontOf(look), ElementFont{});
}

TEST(ElementLayout, SwatchTakesTheSecondValueWhenTheFirstIsMinusOne) {
  ElementData data;
  data.MakePresent();
  data.values[4] = 0xFF112233;
  data.values[8] = 0xFF445566;
  EXPECT_EQ(SwatchColourOf(data), static_cast<int32_t>(0xFF112233));
  data.values[4] = -1;
  EXPECT_EQ(SwatchColourOf(data), static_cast<int32_t>(0xFF445566));
}

}  // namespace
}  // namespace lumo::engine
