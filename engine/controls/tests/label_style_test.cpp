/*
 * Tests for reading a fixed-length font blob into a LabelFont, falling back to the default font
 * when a label has no usable font, turning render modes and their parameters into a LabelEffect,
 * picking the system's default render mode, and the layout helpers for turned text boxes and
 * aligned lines. The effect and layout cases are tables run through one loop, so a new case only
 * needs a new row.
 */
#include "engine/controls/label_style.h"

#include <gtest/gtest.h>

#include "engine/abi/label_drawing.h"
#include "testing/golden_bytes.h"

namespace lumo::engine {
namespace {

// 宋体, 12, bold, render mode 7, parameters 3 and 0xFF00FF00.
const std::vector<uint8_t> kOutlineFont = golden::Hex(
    "8B 5B 53 4F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "0C 00 00 00 01 00 00 00 07 00 00 00 03 00 00 00 00 FF 00 FF");

// render_param2 is compared as unsigned because the expected value has its top bit set and would
// be negative as an int32_t.
TEST(FontBlobTest, ReadsTheFieldsOfAnExactBlob) {
  const auto font = ReadFontBlob(kOutlineFont);
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->face, u"宋体");
  EXPECT_EQ(font->size, 12);
  EXPECT_EQ(font->style, kFontBold);
  EXPECT_EQ(font->render_mode, label::kRenderOutline);
  EXPECT_EQ(font->render_param1, 3);
  EXPECT_EQ(static_cast<uint32_t>(font->render_param2), 0xFF00FF00u);
}

TEST(FontBlobTest, OtherLengthsAndUnterminatedNamesAreBounded) {
  EXPECT_FALSE(ReadFontBlob({}).has_value());
  // Only the exact blob length is accepted: an empty blob, one byte short and one byte longer are
  // all refused.
  EXPECT_FALSE(ReadFontBlob(std::span(kOutlineFont).first(83)).has_value());
  std::vector<uint8_t> longer = kOutlineFont;
  longer.push_back(0);
  EXPECT_FALSE(ReadFontBlob(longer).has_value());
  // A name field without a terminator gives its 32 code units and stops at the field's end.
  std::vector<uint8_t> full = kOutlineFont;
  // Each name unit gets 'A' as its low byte and 0 as its high byte, so none of the 64 name bytes
  // can end the name.
  for (size_t i = 0; i < 64; i += 2) full[i] = 'A', full[i + 1] = 0;
  EXPECT_EQ(ReadFontBlob(full)->face, std::u16string(32, u'A'));
  // The size is still read correctly, so reading a full name does not shift the fields that follow
  // it.
  EXPECT_EQ(ReadFontBlob(full)->size, 12);
}

// An empty blob gives the default face, size 9 and render mode 0.
TEST(FontBlobTest, LabelsWithoutAUsableFontDrawInTheDefault) {
  const LabelFont none = LabelFontOf({});
  EXPECT_EQ(none.face, u"宋体");
  EXPECT_EQ(none.size, 9);
  EXPECT_EQ(none.render_mode, 0);
  std::vector<uint8_t> nameless = kOutlineFont;
  std::fill(nameless.begin(), nameless.begin() + 64, 0);
  // Four bytes from offset 64 hold the size in little-endian order, so a size below 1 falls back
  // to 9 just as an empty face falls back to the default face.
  nameless[64] = 0xFD, nameless[65] = nameless[66] = nameless[67] = 0xFF;  // size -3
  const LabelFont font = LabelFontOf(nameless);
  EXPECT_EQ(font.face, u"宋体");
  EXPECT_EQ(font.size, 9);
  EXPECT_EQ(font.render_mode, label::kRenderOutline) << "the rest of the blob still counts";
}

TEST(LabelEffectTest, ParametersResolveByTheModesTable) {
  constexpr uint32_t kText = 0xFF102030;
  struct Case {
    int32_t mode, param1, param2;
    LabelEffect expected;
  };
  // Each row gives a mode, its two raw parameters and the expected effect. In mode 7 a zero or
  // negative size takes the default 2, and a size of 100 is clamped to 64.
  const Case cases[] = {
      {0, 5, 5, {0, 0, 0}},                                      // hints read no parameter
      {4, 0, 0, {4, 0, 0}},
      {6, 0, 0, {6, 4, 0xFF3399FFu}},                            // defaults
      {6, 10, static_cast<int32_t>(0x80FF0000u), {6, 10, 0x80FF0000u}},
      {7, 0, 0, {7, 2, 0xFFFFFFFFu}},
      {7, 100, 1, {7, 64, 1u}},                                  // size clamped to 64
      {7, -5, 0, {7, 2, 0xFFFFFFFFu}},                           // below 0 counts as 0: the default
      {8, 0, 0, {8, 2, 0x80000000u}},
      {9, 7, 0, {9, 7, 0xFFFFFFFFu}},
      {10, 0, 0, {10, 1, kText}},                                // the text colour
      {11, 3, 3, {0, 0, 0}},                                     // unknown modes draw as 0
      {-1, 3, 3, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh LabelFont, so only the mode and its two parameters differ
    // between cases.
    LabelFont font;
    font.render_mode = c.mode;
    font.render_param1 = c.param1;
    font.render_param2 = c.param2;
    const LabelEffect effect = ResolveLabelEffect(font, kText);
    EXPECT_EQ(effect.mode, c.expected.mode) << c.mode;
    EXPECT_EQ(effect.size, c.expected.size) << c.mode << " " << c.param1;
    EXPECT_EQ(effect.colour, c.expected.colour) << c.mode << " " << c.param2;
  }
}

// The second flag only matters when smoothing is on, where it selects ClearType over plain
// anti-aliasing.
TEST(LabelEffectTest, SystemDefaultFollowsTheFontSmoothingSetting) {
  EXPECT_EQ(SystemDefaultRenderMode(false, false), label::kRenderSingleBitGridFit);
  EXPECT_EQ(SystemDefaultRenderMode(false, true), label::kRenderSingleBitGridFit);
  EXPECT_EQ(SystemDefaultRenderMode(true, false), label::kRenderAntiAliasGridFit);
  EXPECT_EQ(SystemDefaultRenderMode(true, true), label::kRenderClearTypeGridFit);
}

TEST(LabelLayoutTest, TurnedBoxesSwapNearQuarterTurns) {
  struct Case {
    int32_t degrees;
    BoxSize expected;
  };
  // Width and height swap when the angle, taken modulo 180, is from 45 up to but not including
  // 135; for example 450 gives 90 and -90 also swaps.
  const Case cases[] = {{0, {100, 30}},   {44, {100, 30}},  {45, {30, 100}},  {90, {30, 100}},
                        {134, {30, 100}}, {135, {100, 30}}, {180, {100, 30}}, {270, {30, 100}},
                        {-90, {30, 100}}, {450, {30, 100}}, {-360, {100, 30}}, {INT32_MIN, {30, 100}} /* 112 degrees */};
  for (const Case& c : cases) EXPECT_EQ(TextBoxForRotation(100, 30, c.degrees), c.expected) << c.degrees;
}

TEST(LabelLayoutTest, LinesStartByTheAlignment) {
  // Centre starts at (100 - 40) / 2 = 30 and right at 100 - 40 = 60. An unknown alignment such as
  // 7 starts at 0, like left.
  EXPECT_EQ(AlignedLineStart(label::kAlignLeft, 100, 40), 0);
  EXPECT_EQ(AlignedLineStart(label::kAlignCentre, 100, 40), 30);
  EXPECT_EQ(AlignedLineStart(label::kAlignRight, 100, 40), 60);
  EXPECT_EQ(AlignedLineStart(7, 100, 40), 0);
  EXPECT_EQ(AlignedLineStart(label::kAlignRight, 30, 40), -10) << "a line wider than its box overhangs on the left";
}

}  // namespace
}  // namespace lumo::engine
