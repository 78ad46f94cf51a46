/*
 * Checks the wildcard splitter and two path helpers. A file name is what follows the last
 * separator; a 0x5C trail byte of a two-byte character is no separator.
 */
#include "editors/library/library_patterns.h"

#include <gtest/gtest.h>

namespace lumo::editors {
namespace {

using Parts = std::vector<std::string>;

TEST(LibraryPatternsTest, WildcardTextSplitsAtSemicolonsAndEmptyListsEverything) {
  EXPECT_EQ(SplitWildcards(""), Parts{"*.*"});
  EXPECT_EQ(SplitWildcards("*.txt"), Parts{"*.txt"});
  EXPECT_EQ(SplitWildcards("*.jpg;*.bmp;*.png;*.gif"), (Parts{"*.jpg", "*.bmp", "*.png", "*.gif"}));
  // A trailing semicolon leaves an empty last pattern.
  EXPECT_EQ(SplitWildcards("*.a;"), (Parts{"*.a", ""}));
}

TEST(LibraryPatternsTest, FileNameIsTheLastComponentAndTrailBytesAreNoSeparators) {
  EXPECT_EQ(FileNameOfPath("C:\\lib\\txt\\a.txt"), "a.txt");
  EXPECT_EQ(FileNameOfPath("a.txt"), "a.txt");
  EXPECT_EQ(FileNameOfPath("C:\\lib\\txt\\"), "");
  // A code page 936 character whose trail byte is 0x5C, the backslash.
  EXPECT_EQ(FileNameOfPath("C:\\lib\\\xF2\x5C.txt"), "\xF2\x5C.txt");
  // The backslash is added only when the path lacks one.
  EXPECT_EQ(WithTrailingBackslash("C:\\lib"), "C:\\lib\\");
  EXPECT_EQ(WithTrailingBackslash("C:\\lib\\"), "C:\\lib\\");
}

}  // namespace
}  // namespace lumo::editors
