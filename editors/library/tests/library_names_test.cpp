/*
 * Checks the library's pure name rules: where a new folder goes under a parent path, which typed
 * folder names are accepted, and when and how an imported file becomes a material file.
 */
#include "editors/library/library_names.h"

#include <gtest/gtest.h>

#include "common/text/text_convert.h"

namespace lumo::editors {
namespace {

// Four backslashes in a row, the parent's three plus the one that joins the name, halve to two and
// then to one. That is why the folding runs twice over.
TEST(LibraryNamesTest, NewFolderPathMakesDoubledBackslashesSingleTwiceOver) {
  const struct {
    const char* parent;
    const char* name;
    const char* path;
  } cases[] = {
      {"C:\\lib\\txt", "新建", "C:\\lib\\txt\\新建"},
      {"C:\\lib\\txt\\", "a", "C:\\lib\\txt\\a"},
      {"C:\\lib\\\\txt\\\\", "a", "C:\\lib\\txt\\a"},
      {"C:\\lib\\txt\\\\\\", "a", "C:\\lib\\txt\\a"},  // four in a row shrink to one
      // A character whose trail byte is 0x5C ends the parent: the separator after it stays.
      {"C:\\lib\\\xF2\x5C", "a", "C:\\lib\\\xF2\x5C\\a"},
  };
  // Parents go in as UTF-16, and the expected path is converted the same way. Streaming the parent
  // names a failing case.
  for (const auto& c : cases) EXPECT_EQ(NewFolderPath(TextToUtf16(c.parent), c.name), TextToUtf16(c.path)) << c.parent;
  // A parent named outside code page 936 keeps its name.
  EXPECT_EQ(NewFolderPath(u"C:\\lib\\\u0105\U0001F600\\", "新建"), u"C:\\lib\\\u0105\U0001F600\\" + TextToUtf16("新建"));
}

// Reserved device names are refused only as the exact name, in any letter case and even with an
// extension after it. So COM without a digit, LPT10 and CONSOLE pass.
TEST(LibraryNamesTest, FolderNamesThatLeaveTheirParentAreRefused) {
  for (const char* name : {"新建目录", "2023年4月14日", "a.b", "a b", "\xF2\x5C", "CONSOLE", "COM", "LPT10", "a..b",
                           "x...", "..x"})
    EXPECT_TRUE(IsSafeFolderName(name)) << name;
  for (const char* name : {"", "..", "...", ". .", "..\\x", "x\\..", "a\\b", "a/b", "C:", "C:x", ".", " . ", "CON", "nul",
                           "Aux.txt", "COM1", "lpt9.a", "CON .x", "CONOUT$"})
    EXPECT_FALSE(IsSafeFolderName(name)) << name;
}

// An import becomes a material unless it already ends in lowercase .skinrc or in .json. An empty
// mode turns nothing.
TEST(LibraryNamesTest, MaterialModeTurnsEveryFileButMaterialFilesIntoMaterials) {
  EXPECT_TRUE(ImportTurnsIntoMaterial("C:\\p\\a.png", kMaterialImportMode));
  EXPECT_TRUE(ImportTurnsIntoMaterial("C:\\p\\a", kMaterialImportMode));
  EXPECT_TRUE(ImportTurnsIntoMaterial("C:\\p\\a.SKINRC", kMaterialImportMode));  // compared exactly
  EXPECT_FALSE(ImportTurnsIntoMaterial("C:\\p\\a.skinrc", kMaterialImportMode));
  EXPECT_FALSE(ImportTurnsIntoMaterial("C:\\p\\a.json", kMaterialImportMode));
  EXPECT_FALSE(ImportTurnsIntoMaterial("C:\\p\\a.png", ""));

  // Only the file name's last extension becomes .skinrc, and a dot in a folder name counts for
  // nothing.
  EXPECT_EQ(ImportedFileName("C:\\p\\图片.png", true), "图片.skinrc");
  EXPECT_EQ(ImportedFileName("C:\\p.x\\a", true), "a.skinrc");
  EXPECT_EQ(ImportedFileName("C:\\p\\a.b.png", true), "a.b.skinrc");
  EXPECT_EQ(ImportedFileName("C:\\p\\图片.png", false), "图片.png");
}

}  // namespace
}  // namespace lumo::editors
