// Cell elements read from item data: attribute records become the looks the element exports
// set (values in the exports' order), data records the fields by mask bit.
#include "engine/items/item_data_elements.h"

#include <gtest/gtest.h>

#include "engine/items/item_element_layout.h"
#include "engine/items/tests/item_data_builder.h"

namespace lumo::engine {
namespace {

using testing::Bytes;
using testing::Empty;
using testing::Fields;
using testing::ItemDataWithElements;

// Strips the trailing NUL units, because the builder stores each text with its UTF-16 terminator;
// without this the comparisons with plain literals would fail.
std::u16string TextOf(const ElementData& data) {
  std::u16string text = BytesToUtf16(data.text);
  while (!text.empty() && text.back() == u'\0') text.pop_back();
  return text;
}

TEST(ItemDataElements, AttributesAndDataOfEachKind) {
  // The empty Bytes member does not appear among the read values, so the last 2 lands at value
  // index 7. That index is the text kind's alignment, which reads as right.
  const Fields text{1, 0, 2, 3, 40, 20, 7, Bytes{}, 2};
  // Show mode 1, password "#", several lines (kept off by the hidden text), digits only, at most
  // 6 characters, typing colour red, then the menu: 90 x 26, its two colours and language 1.
  const Fields edit{4,  0, 1, 1, 50, 22, 0, 1, Bytes{}, Bytes{}, 1, u"#", Bytes{}, 1, 1, 6, Bytes{},
                    static_cast<int32_t>(0xFFFF0000), 0, 0, 0, 90, 26, 0, 5, 6, 1};
  const Fields combo{5, 0, 0, 0, 0, 0, 0, Bytes{}, Bytes{}, 12, 14, 1};
  const Fields colour{8, 0, 4, 4, 8, 8, 0};
  // Element type 0 is no kind the reader keeps, so this attribute still takes a slot but reads as
  // kElementNone.
  const Fields picture{0, 0, 1, 1, 16, 16, 0};
  // Each data record's members fill the fields in mask-bit order 1, 2, 4, and so on. For the text
  // that is shown 1, second flag 0, text "note", then 0x11 at field 8, the text colour. The second
  // item gives only one record, whose first member is 0.
  const std::vector<uint8_t> data = ItemDataWithElements(
      3300, {text, edit, combo, colour, picture},
      {{{1, 0, u"note", 0x11}, {1, 1, u"12", 0x22}, {1, 0, 0x33, Empty{}, u"go", 0x44, 2}, {1, 0, 9, 0x55}, {1, 0}},
       {{0, 0, u"hidden", 0}}});
  const ItemDataElements read = ReadItemDataElements(data);

  ASSERT_EQ(read.looks.size(), 5u);
  EXPECT_EQ(read.looks[0].kind, kElementText);
  EXPECT_EQ(read.looks[0].values, (std::vector<int32_t>{1, 0, 2, 3, 40, 20, 7, 2}));
  EXPECT_EQ(GeometryOf(read.looks[0]).align, kAlignRight);
  EXPECT_EQ(read.looks[1].kind, kElementEditText);
  EXPECT_EQ(GeometryOf(read.looks[1]).align, kAlignCentre);
  EXPECT_EQ(TypingOf(read.looks[1]), (ElementTyping{.max_length = 6,
                                                    .colour = static_cast<int32_t>(0xFFFF0000),
                                                    .hidden = true,
                                                    .password = u'#',
                                                    .multi_line = false,
                                                    .input = kInputDigits}));
  // The menu's values follow the typing values from index 16. This shows that the reader drops
  // members that are not numbers rather than keeping a slot for them.
  EXPECT_EQ(std::vector<int32_t>(read.looks[1].values.begin() + 16, read.looks[1].values.end()),
            (std::vector<int32_t>{90, 26, 5, 6, 1}));
  EXPECT_EQ(read.looks[2].kind, kElementComboButton);
  const ElementGeometry combo_geometry = GeometryOf(read.looks[2]);
  EXPECT_EQ(std::vector<int32_t>({combo_geometry.icon_width, combo_geometry.icon_height, combo_geometry.align}),
            (std::vector<int32_t>{12, 14, kAlignCentre}));
  EXPECT_EQ(read.looks[3].kind, kElementColour);
  EXPECT_EQ(read.looks[4].kind, kElementNone) << "a picture element keeps an empty slot";

  ASSERT_EQ(read.items.size(), 2u);
  const ElementRow& first = read.items[0];
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(TextOf(first[0]), u"note");
  EXPECT_EQ(TextColourOf(kElementText, first[0]), 0x11);
  // The second member (1) lands in the second-flag field, which is what ElementDisabled reads.
  EXPECT_TRUE(ElementDisabled(first[1]));
  EXPECT_EQ(TextOf(first[1]), u"12");
  EXPECT_EQ(FaceColourOf(kElementComboButton, first[2]), 0x33);
  EXPECT_EQ(TextOf(first[2]), u"go");
  EXPECT_EQ(TextColourOf(kElementComboButton, first[2]), 0x44);
  // The combo record's seventh member, 2, lands at mask bit 64. Its fourth member is Empty, yet it
  // still uses up bit 8, so "go" and 0x44 land at bits 16 and 32.
  EXPECT_EQ(ElementNumber(&first[2], 64), 2);
  EXPECT_EQ(SwatchColourOf(first[3]), 0x55);
  EXPECT_EQ(ElementNumber(&read.items[1][0], kVisibleField), 0);
}

TEST(ItemDataElements, DamagedOrForeignBytesGiveNothing) {
  const std::vector<uint8_t> whole =
      ItemDataWithElements(3300, {{8, 0, 0, 0, 4, 4, 0}}, {{{1, 0, 0, 0x55}}});
  // The cuts are no bytes, one int, half, and one byte short. Every truncation must give empty
  // looks and items, never a partial read.
  for (size_t cut : {size_t{0}, size_t{4}, whole.size() / 2, whole.size() - 1}) {
    const ItemDataElements read = ReadItemDataElements(std::span(whole).first(cut));
    EXPECT_TRUE(read.looks.empty() && read.items.empty()) << cut;
  }
  // Eight bytes of plain text that do not form a packed record.
  const std::vector<uint8_t> text = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  EXPECT_TRUE(ReadItemDataElements(text).looks.empty());
  // Items with more data records than attributes keep one per attribute.
  const ItemDataElements extra =
      ReadItemDataElements(ItemDataWithElements(3300, {{8, 0, 0, 0, 4, 4, 0}}, {{{1, 0, 0, 1}, {1, 0, 0, 2}}}));
  // The two data records against one attribute are cut to one per attribute, while the item itself
  // is kept.
  ASSERT_EQ(extra.items.size(), 1u);
  EXPECT_EQ(extra.items[0].size(), 1u);
}

}  // namespace
}  // namespace lumo::engine
