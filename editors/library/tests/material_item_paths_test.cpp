#include "editors/library/material_item_paths.h"

#include <gtest/gtest.h>

namespace lumo::editors {
namespace {

using Paths = std::vector<std::wstring>;

Paths All(const MaterialItemPaths& paths) {
  Paths out;
  for (size_t i = 0; i < paths.size(); ++i) out.push_back(paths.At(static_cast<int32_t>(i)));
  return out;
}

// The tree: root folders a (unfolded: a\x, a\f.txt) and b, then the root file r.txt.
TEST(MaterialItemPathsTest, InsertsAndDeletesShiftTheItemsBehindThem) {
  MaterialItemPaths paths;
  ASSERT_TRUE(paths.Insert(0, Paths{L"a", L"b"}));
  ASSERT_TRUE(paths.Insert(2, Paths{L"r.txt"}));
  ASSERT_TRUE(paths.Insert(1, Paths{L"a\\x", L"a\\f.txt"}));  // a's listing
  EXPECT_EQ(All(paths), (Paths{L"a", L"a\\x", L"a\\f.txt", L"b", L"r.txt"}));

  ASSERT_TRUE(paths.Insert(0, Paths{L"new"}));  // a new folder first in the root level
  EXPECT_EQ(paths.At(4), L"b");

  paths.Erase(1, 3);  // a with its two children
  EXPECT_EQ(All(paths), (Paths{L"new", L"b", L"r.txt"}));
  paths.Erase(2, 5);  // more than there is
  EXPECT_EQ(All(paths), (Paths{L"new", L"b"}));
}

TEST(MaterialItemPathsTest, IndexesOutsideTheListChangeNothing) {
  MaterialItemPaths paths;
  ASSERT_TRUE(paths.Insert(0, Paths{L"a"}));
  EXPECT_FALSE(paths.Insert(2, Paths{L"x"}));
  EXPECT_FALSE(paths.Insert(-1, Paths{L"x"}));
  paths.Erase(-1, 1);
  paths.Erase(1, 1);
  paths.Erase(0, 0);
  EXPECT_EQ(All(paths), Paths{L"a"});
  EXPECT_EQ(paths.At(-1), L"");
  EXPECT_EQ(paths.At(1), L"");
}

}  // namespace
}  // namespace lumo::editors
