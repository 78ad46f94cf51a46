// The system's folders as the program names them.
#include <gtest/gtest.h>

#include "common/files/special_folders.h"

namespace lumo {
namespace {

// Two routes to the temporary folder must agree, and the path must be non-empty and end in a
// backslash.
TEST(SpecialFolders, TempFolderEndsWithBackslash) {
  std::string temp = GetTempFolder();
  ASSERT_FALSE(temp.empty());
  EXPECT_EQ(temp.back(), '\\');
  EXPECT_EQ(GetSpecialFolder(kFolderTemp), temp);
}

TEST(SpecialFolders, OtherKindsAndOutOfRange) {
  std::string desktop = GetSpecialFolder(kFolderDesktop);
  ASSERT_FALSE(desktop.empty());
  EXPECT_EQ(desktop.back(), '\\');
  // Kinds 0 and 14 are expected to give the desktop folder rather than fail or give an empty path.
  EXPECT_EQ(GetSpecialFolder(0), desktop);
  EXPECT_EQ(GetSpecialFolder(14), desktop);
  // The Windows folder gets the same non-empty, trailing-backslash checks.
  std::string windows = GetSpecialFolder(kFolderWindows);
  ASSERT_FALSE(windows.empty());
  EXPECT_EQ(windows.back(), '\\');
}

}  // namespace
}  // namespace lumo
