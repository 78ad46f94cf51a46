// Where elements sit inside their cell, from their looks' values.
#include "engine/items/item_element_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "common/text/text_convert.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/record_store.h"

namespace lumo::engine {
namespace {

// Pairs a kind with its raw attribute values; other fields of the look keep their defaults.
ElementLook Look(int32_t kind, std::vector<int32_t> values) { return {kind, std::move(values)}; }

TEST(ElementLayout, PlacesByTheLayoutModeInsideTheCell) {
  // Every expected rectangle below is traced from this cell: x 10 to 210, y 20 to 60.
  const ElementRect cell{10, 20, 210, 60};  // 200 x 40
  // Values: element type, layout mode, left, top, width, height, own type, then the kind's own.
  struct Case {
    const char* name;
    ElementLook look;
    ElementRect expected;
  } cases[] = {
      {"mode 0: the values as they are", Look(kElementText, {0, 0, 5, 4, 50, 20}), {15, 24, 65, 44}},
      {"centred across", Look(kElementText, {0, 1, 0, 0, 50, 20}), {85, 20, 135, 40}},
      {"at the right, moved by left", Look(kElementText, {0, 2, -5, 0, 50, 20}), {155, 20, 205, 40}},
      {"centred down", Look(kElementText, {0, 8, 0, 0, 50, 20}), {10, 30, 60, 50}},
      // The colour cards' name: 80 x 35 at the bottom, 3 pixels up.
      {"at the bottom", Look(kElementText, {0, 16, 0, -3, 80, 35}), {10, 22, 90, 57}},
      // The item editor's summary button: as high as the row, from 180 to the right edge.
      {"parent width less 180, at the right", Look(kElementComboButton, {0, 2 | 8 | 64 | 256, 0, 0, -180, 0, 0, 24, 24, 2}),
       {190, 20, 210, 60}},
      {"ten-thousandths of the cell", Look(kElementEditText, {0, 4 | 128, 5000, 0, 2500, 20}), {110, 20, 160, 40}},
      {"square of the smaller side", Look(kElementColour, {0, 2048 | 8192, 0, 0, 0, 0}), {10, 20, 50, 60}},
      {"parent height less 4, 2 down", Look(kElementEditText, {0, 256, 0, 2, 30, -4}), {10, 22, 40, 58}},
      // The colour cards' swatch: 40 x 40, centred across, 6 down (clipped at the bottom).
      {"centred swatch", Look(kElementColour, {0, 1, 0, 6, 40, 40, 0}), {90, 26, 130, 60}},
      {"clipped to the cell", Look(kElementText, {0, 0, 150, 30, 100, 100}), {160, 50, 210, 60}},
      {"outside the cell: nothing", Look(kElementText, {0, 0, 300, 0, 10, 10}), {}},
      {"no width: nothing", Look(kElementEditText, {0, 0, 5, 5, 0, 20}), {}},
      {"unplaced text holds data only", Look(kElementText, {0, 0, 0, 0, 0, 0, 0, 1}), {}},
      {"unplaced edit fills the cell", Look(kElementEditText, {}), cell},
      {"unplaced button fills the cell", Look(kElementComboButton, {0, 0, 0, 0, 0, 0, 0, 24, 24, 2}), cell},
      {"unplaced colour: a square at the left", Look(kElementColour, {}), {14, 24, 46, 56}},
      {"huge values stay in the cell", Look(kElementText, {0, 2, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX}), {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceElement(c.look.kind, GeometryOf(c.look), cell), c.expected) << c.name;
  }
  // A cell of zero width places nothing, even for a kind that would fill the cell.
  EXPECT_EQ(PlaceElement(kElementEditText, GeometryOf(Look(kElementEditText, {})), {5, 5, 5, 30}), ElementRect{});
}

// The alignment index differs by kind: 7 for text, 8 for edit text and 9 for the button. The
// button's icon size is at indexes 7 and 8. Alignment 0 is left, 1 is centre and 2 is right.
TEST(ElementLayout, ReadsEachKindsAlignmentAndIconSize) {
  struct Case {
    const char* name;
    ElementLook look;
    int32_t align, icon_width, icon_height;
  } cases[] = {
      {"text: value 8", Look(kElementText, {0, 0, 0, 0, 0, 0, 0, 1}), kAlignCentre, 0, 0},
      {"edit text: value 9", Look(kElementEditText, {0, 0, 0, 0, 0, 0, 0, 1, 2}), kAlignRight, 0, 0},
      {"button: value 10, icon 8 and 9", Look(kElementComboButton, {0, 0, 0, 0, 0, 0, 0, 24, 20, 2}), kAlignRight, 24, 20},
      {"bits above 2 do not count", Look(kElementText, {0, 0, 0, 0, 0, 0, 0, 4}), kAlignLeft, 0, 0},
      {"3 reads as left", Look(kElementText, {0, 0, 0, 0, 0, 0, 0, 7}), kAlignLeft, 0, 0},
      {"negative icon sizes are none", Look(kElementComboButton, {0, 0, 0, 0, 0, 0, 0, -5, -1, 1}), kAlignCentre, 0, 0},
  };
  for (const auto& c : cases) {
    const ElementGeometry g = GeometryOf(c.look);
    EXPECT_EQ(g.align, c.align) << c.name;
    EXPECT_EQ(g.icon_width, c.icon_width) << c.name;
    EXPECT_EQ(g.icon_height, c.icon_height) << c.name;
  }
}

TEST(ElementLayout, ShowsOnlyVisibleSlotsWithDataAndAKind) {
  // Slot 0 is a colour with data, slot 1 has no kind, slot 2 is hidden through its visible field,
  // and slot 3 has no data, so only slot 0 is placed.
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

TEST(ElementLayout, EditFieldsTypeUpToTheirLengthInTheirColours) {
  // Index 11 is the length limit, 12 the typing colour and 13 the caret colour. The trailing 5 and
  // 6 do not change the result.
  EXPECT_EQ(TypingOf(Look(kElementEditText, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0x7F00FF00, 0x00E02020, 5, 6})),
            (ElementTyping{.max_length = 8, .colour = 0x7F00FF00, .caret = 0x00E02020}));
  // Show mode 1 hides the text; several lines and the input type; unknown input types take any text.
  struct Case {
    int32_t show, lines, input;
    std::vector<uint8_t> password;
    ElementTyping expected;
  } cases[] = {
      {1, 0, 0, {'#', 0, 0, 0}, {.hidden = true, .password = u'#'}},
      {1, 1, 0, {}, {.hidden = true}},  // '*' and one line for a hidden text
      {1, 0, 0, {0, 0}, {.hidden = true}},
      {0, 1, 1, {}, {.multi_line = true, .input = kInputDigits}},
      {2, 0, 3, {}, {.input = kInputLower}},
      {0, 0, 7, {}, {}},
  };
  for (const Case& c : cases) {
    ElementLook look = Look(kElementEditText, {0, 0, 0, 0, 0, 0, 0, c.show, 0, c.lines, c.input});
    look.password = c.password;
    EXPECT_EQ(TypingOf(look), c.expected) << c.show << "/" << c.lines << "/" << c.input;
  }
  // A negative length limit makes the whole typing default, not only the limit.
  EXPECT_EQ(TypingOf(Look(kElementEditText, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -3})), ElementTyping{});
  // Only edit elements type, so a text look gives the default typing whatever its values.
  EXPECT_EQ(TypingOf(Look(kElementText, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 5})), ElementTyping{});
}

TEST(ElementLayout, FontsComeFromAPackedRecordOrAFontBlob) {
  // ("微软雅黑", 13, bold, render mode 7 with 3 and a colour) as a packed record.
  RecordNodePtr record = NewRecordNode();
  MakeEmptyRecord(*record);
  RecordNode* face = AppendMember(*record);
  const std::vector<uint8_t> face_bytes = Utf16ToBytes(u"微软雅黑");
  face->kind = kTextMember;
  face->block = NewCountedBlock(face_bytes.data(), face_bytes.size());
  for (int32_t value : {13, 1, 7, 3, static_cast<int32_t>(0xFF00E0F0)}) {
    RecordNode* member = AppendMember(*record);
    member->kind = kIntMember;
    member->bits = static_cast<uint32_t>(value);
  }
  uint8_t* packed = PackRecordNode(*record);
  ASSERT_NE(packed, nullptr);
  const auto span = BlockData(packed);
  const std::vector<uint8_t> bytes(span.begin(), span.end());
  ReleaseBlock(packed);
  EXPECT_EQ(FontOf(bytes), (ElementFont{u"微软雅黑", 13, 1, 7, 3, static_cast<int32_t>(0xFF00E0F0)}));

  // 黑体 20, italic, render mode 9 with 2 and 0, as the 84-byte font blob.
  std::vector<uint8_t> blob(84, 0);
  const std::vector<uint8_t> face_units = Utf16ToBytes(u"黑体");
  std::copy(face_units.begin(), face_units.end(), blob.begin());
  blob[64] = 20;
  blob[68] = 2;
  blob[72] = 9;
  blob[76] = 2;
  EXPECT_EQ(FontOf(blob), (ElementFont{u"黑体", 20, 2, 9, 2, 0}));

  // Three bytes are too short for the blob and are not a record, so both readings fail and the
  // font is the default.
  EXPECT_EQ(FontOf(std::vector<uint8_t>{1, 2, 3}), ElementFont{});  // neither
  EXPECT_EQ(FontOf({}), ElementFont{});
}

TEST(ElementLayout, ColoursComeFromTheDataFieldsOfEachKind) {
  ElementData data;
  data.MakePresent();
  data.values[4] = 0x11;
  data.values[8] = 0x22;
  data.values[32] = 0x33;
  // Text and edit text take their text colour from field 8, while the button takes it from field
  // 32 and its face colour from field 4. Other kinds have face colour 0.
  EXPECT_EQ(TextColourOf(kElementText, data), 0x22);
  EXPECT_EQ(TextColourOf(kElementEditText, data), 0x22);
  EXPECT_EQ(TextColourOf(kElementComboButton, data), 0x33);
  EXPECT_EQ(FaceColourOf(kElementComboButton, data), 0x11);
  EXPECT_EQ(FaceColourOf(kElementText, data), 0);
  EXPECT_FALSE(ElementDisabled(data));
  data.values[kSecondFlagField] = 1;
  // ElementDisabled is true for any nonzero value in the second-flag field.
  EXPECT_TRUE(ElementDisabled(data));
}

TEST(ElementLayout, SwatchTakesTheSecondValueWhenTheFirstIsMinusOne) {
  ElementData data;
  data.MakePresent();
  data.values[4] = 0xFF112233;
  data.values[8] = 0xFF445566;
  EXPECT_EQ(SwatchColourOf(data), static_cast<int32_t>(0xFF112233));
  data.values[4] = -1;
  // Field 4 holding -1 means the swatch falls back to field 8.
  EXPECT_EQ(SwatchColourOf(data), static_cast<int32_t>(0xFF445566));
}

}  // namespace
}  // namespace lumo::engine
