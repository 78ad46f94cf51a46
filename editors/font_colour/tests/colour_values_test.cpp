/*
 * Pins down the colour helpers with worked values: a colour's three text forms, how typed text
 * becomes a colour, the four built-in palettes and the favourites file's text.
 */
#include "editors/font_colour/colour_values.h"

#include <gtest/gtest.h>

namespace lumo::editors {
namespace {

TEST(ColourValuesTest, TextFormsOfAColour) {
  // -7958890 is 0xFF868E96. The RGB form 9866886 is 0x968E86, which holds the same red 86, green
  // 8E and blue 96 with red in the low byte and no alpha. The hex form writes red first.
  const ColourTextForms forms = ColourTexts(-7958890);
  EXPECT_EQ(forms.titles, (std::array<std::string, 3>{"ARGB:-7958890", "RGB:9866886", "HEX:#868E96"}));
  EXPECT_EQ(forms.copies, (std::array<std::string, 3>{"-7958890", "9866886", "#868E96"}));
  EXPECT_EQ(ColourLabelText(-7958890), "Argb:-7958890");
  struct Case {
    int32_t rgb;
    const char* hex;
  };
  // RgbHexText takes red from the low byte and ignores the top byte, so 0x7F0000FF gives FF0000
  // and -1 gives FFFFFF.
  for (const Case& c : {Case{9866886, "868E96"}, Case{0, "000000"}, Case{0x7F0000FF, "FF0000"}, Case{-1, "FFFFFF"}}) {
    EXPECT_EQ(RgbHexText(c.rgb), c.hex) << c.rgb;
  }
  // A screen pixel 0x00BBGGRR to ARGB.
  EXPECT_EQ(ColourRefToArgb(0x00968E86, 255, true), static_cast<int32_t>(0xFF868E96));
  // With the flag false the alpha argument is not used and the result is opaque, so 16 still gives
  // 0xFF. With the flag true, 16 becomes the top byte.
  EXPECT_EQ(ColourRefToArgb(0x00968E86, 16, false), static_cast<int32_t>(0xFF868E96));
  EXPECT_EQ(ColourRefToArgb(0x00968E86, 16, true), static_cast<int32_t>(0x10868E96));
}

TEST(ColourValuesTest, ColourTexts) {
  struct Case {
    const char* text;
    int32_t colour;
  };
  // The unsigned form wraps, so 4287008406 gives -7958890. Past 32 bits the value clamps to the
  // int limits, a fraction is cut off, surrounding blanks are ignored and text with no number
  // reads as 0.
  const Case cases[] = {
      {"-7958890", -7958890}, {"4287008406", -7958890}, {"4294967295", -1}, {"4294967296", 2147483647},
      {"12.9", 12},           {"abc", 0},               {"", 0},            {" 255\r\n", 255},
      {"-99999999999", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(ColourOfText(c.text), c.colour) << c.text;
}

TEST(ColourValuesTest, BuiltInCardsHoldTheirPalettes) {
  struct Case {
    int32_t card;
    size_t count;
    std::vector<ColourEntry> first;
    ColourEntry last;
  };
  const Case cases[] = {
      {1, 526, {{-10739165, "暗玉紫"}, {-1138012, "牡丹粉红"}, {-10872549, "栗紫"}, {-1016702, "香叶红"}}, {-10669775, "貂紫"}},
      {2, 130, {{static_cast<int32_t>(0xFFF8F9FA), "Gray 0"}}, {static_cast<int32_t>(0xFFD9480F), "Orange 9"}},
      {3, 287, {{static_cast<int32_t>(0xFFF44336), "#F44336"}, {static_cast<int32_t>(0xFFFFEBEE), "#FFEBEE"}},
       {static_cast<int32_t>(0xFFD50000), "#D50000"}},
      {4, 132, {{-1, "纯白"}, {static_cast<int32_t>(0xFFF5F5F5), "白烟"}}, {-2354116, "猩红"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    const auto entries = BuiltInColourCard(c.card);
    ASSERT_EQ(entries.size(), c.count);
    for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(entries[i], c.first[i]) << i;
    EXPECT_EQ(entries.back(), c.last);
    for (const auto& entry : entries) {
      // Every built-in entry is opaque, with 0xFF in the top byte, and has a name.
      EXPECT_EQ(static_cast<uint32_t>(entry.colour) >> 24, 0xFFu) << entry.name;
      EXPECT_FALSE(entry.name.empty());
    }
  }
  // The material card ends with its 14 red shades again; 蜂蜜 takes its fourth line.
  const auto material = BuiltInColourCard(3);
  // 273 is 287 less 14, so this covers the card's last 14 entries against entries 1 to 14.
  for (size_t i = 0; i < 14; ++i) EXPECT_EQ(material[273 + i], material[1 + i]) << i;
  const auto web = BuiltInColourCard(4);
  const auto honey = std::find_if(web.begin(), web.end(), [](const ColourEntry& e) { return e.name == "蜂蜜"; });
  ASSERT_NE(honey, web.end());
  EXPECT_EQ(honey->colour, static_cast<int32_t>(0xFFF0FF00));
  // Card numbers outside 1 to 4 give an empty card.
  EXPECT_TRUE(BuiltInColourCard(0).empty());
  EXPECT_TRUE(BuiltInColourCard(5).empty());
}

TEST(ColourValuesTest, FavouritesFile) {
  // An append to a missing (empty) file starts with an empty line, which reading skips.
  EXPECT_EQ(AppendFavouriteText("", 0), "\r\n0");
  EXPECT_EQ(AppendFavouriteText("\r\n0", -7958890), "\r\n0\r\n-7958890");
  // Each entry's name is its line as written. A line that is not a number, such as "red", becomes
  // colour 0 under that name, and a trailing line break adds no entry.
  EXPECT_EQ(ParseFavourites("\r\n0\r\n-7958890"), (std::vector<ColourEntry>{{0, "0"}, {-7958890, "-7958890"}}));
  EXPECT_EQ(ParseFavourites("red\r\n\r\n4287008406\r\n"),
            (std::vector<ColourEntry>{{0, "red"}, {-7958890, "4287008406"}}));
  EXPECT_TRUE(ParseFavourites("").empty());
  const int32_t left[] = {0, -7958890};
  // Each colour is written with its own \r\n, so an empty list gives empty text.
  EXPECT_EQ(FavouritesText(left), "0\r\n-7958890\r\n");
  EXPECT_EQ(FavouritesText({}), "");
}

}  // namespace
}  // namespace lumo::editors
