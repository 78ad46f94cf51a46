/*
 * Checks the text helpers behind the font editor's copy commands and the generator's size boxes:
 * numbers read from box texts, the struct code line, the byte list and the picture size clamp.
 */
#include "editors/font_colour/font_code_texts.h"
#include "editors/font_colour/picture_size_limit.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumo::editors {
namespace {

TEST(FontCodeTextsTest, SizeAndParameterTexts) {
  struct Case {
    const char* text;
    int32_t number;
  };
  // Font numbers cut toward zero (-7.9 gives -7), skip a leading blank, read other text as 0 and
  // clamp overflow to 2147483647.
  for (const Case& c : {Case{"12.9", 12}, Case{"-3", -3}, Case{"abc", 0}, Case{"", 0}, Case{" 24", 24},
                        Case{"-7.9", -7}, Case{"99999999999", 2147483647}}) {
    EXPECT_EQ(FontNumberOfText(c.text), c.number) << c.text;
  }
}

TEST(FontCodeTextsTest, StructCodeUsesTheTypedTexts) {
  struct Case {
    StructCodeFields fields;
    const char* code;
  };
  const Case cases[] = {
      {{"微软雅黑", "12", 5, 4, "0", "0"}, "结构体创建自参数 (, \"微软雅黑\",12,5,4,0,0)"},
      {{"宋体", "12", 1, 0, "0", "0"}, "结构体创建自参数 (, \"宋体\",12,1,0,0,0)"},
      {{"", "12.9", 0, 7, "abc", "-7958890"}, "结构体创建自参数 (, \"\",12.9,0,7,abc,-7958890)"},
  };
  // The size and parameter texts go in exactly as typed, so 12.9 and abc are kept, while style and
  // render mode are written as numbers.
  for (const auto& c : cases) EXPECT_EQ(BuildStructCode(c.fields), c.code);
}

TEST(FontCodeTextsTest, BytesAsList) {
  EXPECT_EQ(BytesAsListText({}), "{}");
  const std::vector<uint8_t> some{0, 255, 12};
  EXPECT_EQ(BytesAsListText(some), "{0,255,12}");
  std::string zeros = "{0";
  for (int i = 1; i < 84; ++i) zeros += ",0";
  // 84 zeros is the size of a whole font blob.
  EXPECT_EQ(BytesAsListText(std::vector<uint8_t>(84, 0)), zeros + "}");
}

// The generator's width and height boxes go to the label within the engine's picture limit.
TEST(FontCodeTextsTest, PictureSizeLimit) {
  struct Case {
    int32_t width, height;
    PictureSize size;
  };
  const Case cases[] = {{100, 30, {100, 30}},       {0, -5, {1, 1}},          {100000, 100000, {16384, 1024}},
                        {4096, 4096, {4096, 4096}}, {4096, 5000, {4096, 4096}}, {1, 100000, {1, 16384}}};
  // For 100000 by 100000 the width clamps to 16384, so the height may reach only 16777216 / 16384
  // = 1024. For a width of 1, only the side cap of 16384 applies.
  for (const auto& c : cases) EXPECT_EQ(ClampPictureSize(c.width, c.height), c.size) << c.width << "x" << c.height;
}

}  // namespace
}  // namespace lumo::editors
