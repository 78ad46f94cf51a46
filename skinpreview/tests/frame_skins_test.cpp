/*
 * Pins the light and dark frame skins and the light frame's button data down to the byte. One test
 * compares the header both skins share and the dark skin's first element. One decodes each skin
 * through the engine, checks its fields and re-encodes it at version 16 to the very same bytes.
 * One walks the button data record by record.
 */
#include "skinpreview/frame_skins.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "engine/skininfo/packed_skin.h"

namespace lumo::skinpreview {
namespace {

// Reads two hex digits at a time, skipping spaces between pairs, so literals joined without a
// space still parse. A trailing single digit is dropped because the loop needs two characters
// left.
std::vector<uint8_t> Hex(std::string_view hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size();) {
    if (hex[i] == ' ') {
      ++i;
      continue;
    }
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    i += 2;
  }
  return out;
}

TEST(FrameSkinsTest, HeaderNameAndFirstElementAreGolden) {
  const std::vector<uint8_t> header = Hex(
      "FF D8 FF E1 00 4C 75 5F 6D 6F 2B 2B 10 00 00 00 4A 01 00 00 E8 03 00 00 00 00 00 00 4A 01 00 00"
      "04 00 00 00 BA 00 00 00 1A 00 00 00 52 00 00 00 16 00 00 00 04 00 00 00"
      "6C 00 75 00 6D 00 6F 00 D8 9E A4 8B 97 7A E3 53 AE 76 A4 80 00 00 31 00 00 00");
  const std::vector<uint8_t> dark_element = Hex(
      "FE FF FF FF 00 00 00 00 01 00 00 00 00 00 00 00 2A 2A 2E FF 2A 2A 2E FF 00 00 00 00 27 40 D4 FF"
      "2A 2A 2E FF");
  ASSERT_EQ(kDarkFrameSkin.size(), 330u);
  EXPECT_EQ(std::vector<uint8_t>(kDarkFrameSkin.begin(), kDarkFrameSkin.begin() + header.size()), header);
  EXPECT_EQ(std::vector<uint8_t>(kLightFrameSkin.begin(), kLightFrameSkin.begin() + header.size()), header);
  // Offset 0xBA is 186, where the first element's fields start, four little-endian bytes each: FE
  // FF FF FF is -2 and 2A 2A 2E FF is 0xFF2E2A2A, the dark face checked in the next test.
  EXPECT_EQ(std::vector<uint8_t>(kDarkFrameSkin.begin() + 0xBA, kDarkFrameSkin.begin() + 0xBA + 36), dark_element);
  EXPECT_NE(kLightFrameSkin, kDarkFrameSkin);
}

TEST(FrameSkinsTest, EngineReadsThemAndWritesTheSameVersion16Bytes) {
  for (uint32_t face : {0xFFF5F5F5u, 0xFF2E2A2Au}) {
    const auto& bytes = face == 0xFFF5F5F5u ? kLightFrameSkin : kDarkFrameSkin;
    engine::SkinContent skin;
    ASSERT_EQ(engine::DecodePackedSkin(bytes, skin), engine::SkinDecodeResult::kPackedSkin);
    EXPECT_EQ(skin.version, 16);
    EXPECT_EQ(skin.kind, 1000);
    EXPECT_EQ(skin.params, (std::vector<int32_t>{2, 32, 2, 2, 2, 32, 2, 2, 0, 0, 0, 0, 5, 32, 24, 4, 4, 30, 0, 0,
                                                 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(skin.elements.size(), 4u);
    // The face is cast to int32 so it compares with the signed element fields; fields 4, 5 and 8
    // carry it.
    const auto c = static_cast<int32_t>(face);
    EXPECT_EQ(skin.elements[0],
              (engine::ElementFields{-2, 0, 1, 0, c, c, 0, static_cast<int32_t>(0xFFD44027), c, 0, 0, 0, 0, 0, 0}));
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(skin.elements[i], (engine::ElementFields{-1})) << i;
    EXPECT_TRUE(skin.pictures.empty());
    std::vector<uint8_t> again;
    ASSERT_TRUE(engine::EncodePackedSkin(skin, again, 16));
    EXPECT_EQ(again, std::vector<uint8_t>(bytes.begin(), bytes.end()));
  }
}

// The light frame's buttons: close, maximise and minimise in the older form, each visible and
// enabled, with a picture-button skin the engine reads as four empty elements (nothing to draw,
// so it draws its plain glyphs).
TEST(FrameSkinsTest, LightFrameButtonsAreThreeButtonsWithSkinsThatDrawNothing) {
  const std::span<const uint8_t> data = LightFrameButtons();
  size_t at = 0;
  // Reads a little-endian int32 and advances; on a short buffer it fails the test and returns 0
  // without moving.
  auto int32 = [&] {
    EXPECT_LE(at + 4, data.size());
    if (at + 4 > data.size()) return int32_t{0};
    // The top byte is shifted as unsigned so a value of 0x80 or more does not overflow int.
    const auto value = static_cast<int32_t>(data[at] | data[at + 1] << 8 | data[at + 2] << 16 |
                                            static_cast<uint32_t>(data[at + 3]) << 24);
    at += 4;
    return value;
  };
  // The data starts with 1 and then 3, and one record follows for each button type -1, -2 and -3.
  ASSERT_EQ(int32(), 1);
  ASSERT_EQ(int32(), 3);
  for (int32_t type : {-1, -2, -3}) {
    const auto length = static_cast<size_t>(int32());
    ASSERT_LE(at + length, data.size());
    engine::SkinContent skin;
    ASSERT_EQ(engine::DecodePackedSkin(data.subspan(at, length), skin), engine::SkinDecodeResult::kPackedSkin);
    at += length;
    EXPECT_EQ(skin.kind, 1700);
    ASSERT_EQ(skin.elements.size(), 4u);
    for (const auto& element : skin.elements) EXPECT_EQ(element, (engine::ElementFields{-1}));
    EXPECT_TRUE(skin.pictures.empty());
    EXPECT_EQ(int32(), type);
    EXPECT_EQ(int32(), 0);
    ASSERT_LE(at + 3, data.size());
    EXPECT_EQ(data[at], 1);      // visible
    EXPECT_EQ(data[at + 1], 0);  // enabled
    EXPECT_EQ(data[at + 2], 0);  // not selected
    at += 3;
  }
  // Nothing may follow the third record.
  EXPECT_EQ(at, data.size());
}

}  // namespace
}  // namespace lumo::skinpreview
