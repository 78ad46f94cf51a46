/*
 * Checks four lookups of edit types: EditTypeInfo, which turns a type code and a selector into a
 * name, folder, wildcard, extension or file-dialog filter under a library folder;
 * EditTypeForProperty, which maps a kind and a property to a type code; EditTypeFromExtension,
 * which picks a type from a path's extension; and GetFileExtension, which the extension match
 * builds on. Each test runs a table of cases through one function and streams the failing input
 * with the assertion.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dispatch/edit_types.h"

namespace lumo {
namespace {

// Codes 1, 3 and -555555 have rows of their own, so their folder, wildcard and extension do not
// follow from their name. Code 3's folder ends in skinList although its wildcard lists .Ex and
// .SkinEx.
TEST(EditTypeInfo, RowsOfTheThreeSpecialTypes) {
  const std::string lib = "D:\\UiLib";
  EXPECT_EQ(EditTypeInfo(1, kEditTypeFolder, lib), "D:\\UiLib\\Image");
  EXPECT_EQ(EditTypeInfo(1, kEditTypeExtension, lib), ".png");
  EXPECT_EQ(EditTypeInfo(1, kEditTypeWildcard, lib), "*.jpg;*.bmp;*.png;*.gif");
  EXPECT_EQ(EditTypeInfo(3, kEditTypeFolder, lib), "D:\\UiLib\\skinList");
  EXPECT_EQ(EditTypeInfo(3, kEditTypeWildcard, lib), "*.Ex;*.SkinEx");
  EXPECT_EQ(EditTypeInfo(3, kEditTypeFilter, lib), "皮肤文件(*.SkinEx;*.Ex)|*.SkinEx;*.Ex|所有文件(*.*)|*.*");
  EXPECT_EQ(EditTypeInfo(-555555, kEditTypeName, lib), "json");
  EXPECT_EQ(EditTypeInfo(-555555, kEditTypeFolder, lib), "D:\\UiLib\\resources");
  EXPECT_EQ(EditTypeInfo(-555555, kEditTypeWildcard, lib), "*.json;*.jpg;*.bmp;*.png;*.gif;*.skinrc");
  EXPECT_EQ(EditTypeInfo(-555555, kEditTypeExtension, lib), ".skinrc");
}

// Every other code shares one pattern built from its name. For code 4 under C:\L this gives
// C:\L\FontEx, *.FontEx and .FontEx. Codes with no name of their own (0, 99 and -1 here) all use
// AllDataEx.
TEST(EditTypeInfo, GenericRowsForEveryOtherCode) {
  const std::string lib = "C:\\L";
  struct Case {
    int32_t type;
    std::string name;
  } cases[] = {{2, "txt"}, {4, "FontEx"}, {12, "IntsEx"}, {27, "MenuDataEx"}, {0, "AllDataEx"}, {99, "AllDataEx"},
               {-1, "AllDataEx"}};
  for (const auto& c : cases) {
    EXPECT_EQ(EditTypeInfo(c.type, kEditTypeName, lib), c.name);
    EXPECT_EQ(EditTypeInfo(c.type, kEditTypeFolder, lib), "C:\\L\\" + c.name);
    EXPECT_EQ(EditTypeInfo(c.type, kEditTypeWildcard, lib), "*." + c.name);
    EXPECT_EQ(EditTypeInfo(c.type, kEditTypeExtension, lib), "." + c.name);
    // The filter is in display|pattern pairs, with an all-files pair always appended as the second
    // pair.
    EXPECT_EQ(EditTypeInfo(c.type, kEditTypeFilter, lib),
              c.name + "(*." + c.name + ")|*." + c.name + "|所有文件(*.*)|*.*");
    // A selector outside the known ones gives an empty string rather than a default row.
    EXPECT_EQ(EditTypeInfo(c.type, 7, lib), "");
    EXPECT_EQ(EditTypeInfo(c.type, -1, lib), "");
  }
  // An unknown selector is empty for a code with its own rows too, not only for the generic
  // pattern.
  EXPECT_EQ(EditTypeInfo(3, 7, lib), "");
}

// Property 5 gives 10 even for kinds 700 and 9999, which have no other row. The negative kind -25
// gives 25 with property 99.
TEST(EditTypeForProperty, Lookups) {
  struct Case {
    int32_t kind, property, expected;
  } cases[] = {
      {-25, 99, 25}, {1000, 5, 10}, {700, 5, 10}, {9999, 5, 10}, {1000, 7, 3},   {1000, 20, 25},
      {2600, 36, 26}, {3400, 13, 12}, {3500, 14, 14}, {3600, 7, 15}, {4500, 21, 25}, {1500, 7, 2},
      {3200, 15, 11}, {3300, 33, 8}, {4300, 35, 24}, {1100, 12, 17},
  };
  // Streaming kind and property names the failing pair, since one test covers the whole table.
  for (const auto& c : cases) EXPECT_EQ(EditTypeForProperty(c.kind, c.property), c.expected) << c.kind << "," << c.property;
}

// The optional third argument receives a notice text and title for a pair with no row. The result
// is then 0, and each call adds exactly one notice. The text starts with "kind,property" as
// passed, so 700,7 yields "700,7...".
TEST(EditTypeForProperty, UnsupportedPairTellsTheUserAndGivesZero) {
  std::vector<std::pair<std::string, std::string>> notices;
  auto notice = [&](const std::string& text, const std::string& title) { notices.emplace_back(text, title); };
  EXPECT_EQ(EditTypeForProperty(700, 7, notice), 0);
  EXPECT_EQ(EditTypeForProperty(1000, 6, notice), 0);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].first, "700,7类型不被支持!需要修改编辑器源码:");
  EXPECT_EQ(notices[0].second, "重要提示");
  EXPECT_EQ(notices[1].first, "1000,6类型不被支持!需要修改编辑器源码:");
  // Without a notice callback an unsupported pair, here INT32_MIN, still gives 0.
  EXPECT_EQ(EditTypeForProperty(INT32_MIN, 1), 0);
}

TEST(EditTypeForProperty, EveryKindEndsWithElementsThenLayout) {
  // The last two supported properties of each kind are its element data and its layout.
  for (int32_t kind = 1000; kind <= 4500; kind += 100) {
    int32_t last = -1;
    for (int32_t p = 0; p < 60; ++p)
      if (p != 5 && EditTypeForProperty(kind, p) != 0) last = p;
    // ASSERT ends the whole test at the first kind with no supported property, not just this
    // iteration.
    ASSERT_GT(last, 0) << kind;
    EXPECT_EQ(EditTypeForProperty(kind, last), 25) << kind;
    EXPECT_EQ(EditTypeForProperty(kind, last - 1), 17) << kind;
  }
}

// An extension that begins a pattern's extension, in any letter case, as the file system names
// files, gives the first such pattern's type; anything else is a skin.
TEST(EditTypeFromExtension, BeginningOfAnExtensionInAnyCaseAndFallback) {
  struct Case {
    const char* path;
    int32_t expected;
  } cases[] = {
      {"a.FontEx", 4},   {"a.fontex", 4},     {"a.SkinEx", 3},   {"a.Ex", 3},           {"a.json", -555555},
      {"a.JSON", -555555}, {"a.png", 3},      {"C:\\dir\\noext", 3}, {"a.D", 26},     {"a.Font", 4},
      {"a.Cur", 10},     {"a.S", 3},          {"a.Ex.txt", 2},   {"a.txt.bak", 3},      {"trailing.", 3},
      {"x.MenuDataEx", 27}, {"x.CalendarDataEx", 8}, {"x.BarChartDataEx", 22}, {"x.CurveChartDataEx", 23},
      {"x.IntsEx", 12},  {"x.TabDataEx", 6},  {"x.ListDataEx", 9}, {"x.SuperListDataEx", 16},
      {"x.superlistdataex", 16}, {"x.CurEx", 10}, {"x.ElemEx", 17},
      {"C:\\dir\\a.txt", 2}, {"a.TXT", 2},  {"a.Txt", 2},
      {"a.CharFormatEx", 13}, {"a.ParaFormatEx", 14}, {"a.PARAFORMATEX", 14}, {"a.Para", 14}, {"a.C", 10},
      {"a.f", 4},        {"a.d", 26},         {"a.js", -555555}, {"a.T", 6},            {"a.Tx", 2},
      {"a.Char", 13},    {"a.FontExx", 3},    {"a.Fonts", 3},    {"a.x", 3},            {"a.Ex;", 3},
  };
  // Traced through the table: .FontExx and .Fonts give 3 because the path's extension must be a
  // prefix of a pattern's, not the other way round. .js gives -555555 as a prefix of json. .C
  // gives 10 before CharFormatEx or CalendarDataEx, so the search order decides. Only the last
  // extension counts (a.Ex.txt is 2). A bare trailing dot falls back to 3.
  for (const auto& c : cases) EXPECT_EQ(EditTypeFromExtension(c.path), c.expected) << c.path;
}

// The result includes the dot and comes only from the last path component. For "a.b.FontEx" that
// is ".FontEx". A dot in a folder name ("C:\x.y\file") gives nothing.
TEST(GetFileExtension, LastComponentOnly) {
  struct Case {
    std::string path, expected;
  } cases[] = {
      {"C:\\x.y\\file", ""},
      {"a.b.FontEx", ".FontEx"},
      {"C:\\dir\\a.txt", ".txt"},
      {"name", ""},
      {"a.b c", ""},  // a space after the dot ends the extension
      {"trailing.", "."},
      // A double-byte character whose trail byte is a backslash (0x5C) does not start a new component.
      {std::string("\x95\x5C.txt", 6), ".txt"},
      {std::string("a.b\x95\x5C", 5), std::string(".b\x95\x5C", 4)},
  };
  // In the second double-byte case the trail bytes stay inside the returned extension, because the
  // 0x5C after a lead byte is not a separator.
  for (const auto& c : cases) EXPECT_EQ(GetFileExtension(c.path), c.expected) << c.path;
}

}  // namespace
}  // namespace lumo
