/*
 * Checks how the copy-count box turns a button and text into an element count. It also checks that
 * elements copied from one skin and pasted into another overwrite in place and stop at the
 * target's last element.
 */
#include <gtest/gtest.h>

#include "skin/element_copy.h"
#include "skin/element_list.h"

namespace lumo::skin {
namespace {

// Element i gets field 1 set to i and the one-byte picture {i}. Loading empty bytes first clears
// the constructor's default element, and index -1 appends.
SkinInfo Skin(int32_t elements) {
  SkinInfo skin;
  skin.LoadSkinInfo({});
  for (int32_t i = 1; i <= elements; ++i) {
    ElementRecord r{};
    r[1] = i;
    skin.InsertElement(-1, r, ByteBlock{static_cast<uint8_t>(i)});
  }
  return skin;
}

TEST(ElementCopy, CountsFromTheCopyCountBox) {
  struct Case { int32_t button; const char* text; int32_t first, total, count; };
  // From the table: button 0 reads the text, clamped to the elements left from first (99 from 6 of
  // 7 gives 2). Text that is not a positive number gives 0, and so do buttons -1 and 5 and a first
  // past the total.
  const Case cases[] = {
      {2, "2", 5, 7, 3},    {4, "2", 2, 7, 6},   {0, "3", 1, 7, 3},   {0, "abc", 1, 7, 0},
      {0, " -7x", 1, 7, 0}, {0, "-2", 3, 7, 0},  {0, "0", 1, 7, 0},   {0, "99", 6, 7, 2},
      {1, "", 1, 2, 2},     {3, "", 1, 20, 12},  {-1, "5", 1, 7, 0},  {5, "5", 1, 7, 0},
      {1, "", 8, 7, 0},     {0, "2147483647999", 1, 7, 7},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CopyCountFromBox(c.button, c.text, c.first, c.total), c.count)
        << c.button << " '" << c.text << "' " << c.first << "/" << c.total;
}

TEST(ElementCopy, CopyThenPasteStopsAtTheLastElement) {
  SkinInfo source = Skin(7);
  EXPECT_TRUE(CopySkinElements(source, 5, 0).empty());
  EXPECT_TRUE(CopySkinElements(source, 5, -3).empty());
  EXPECT_TRUE(CopySkinElements(source, 8, 1).empty());

  std::vector<ByteBlock> pictures;
  std::vector<ElementRecord> records;
  // Copying 5 from element 3 takes elements 3 to 7, so the last picture is {7}.
  UnpackElementList(CopySkinElements(source, 3, 5), pictures, records, 0, {});
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0][1], 3);
  EXPECT_EQ(pictures[4], ByteBlock{7});

  SkinInfo target = Skin(4);
  // Pasting 5 into a 4-element skin at 3 overwrites only elements 3 and 4 and returns 2, leaving
  // the count and element 2 unchanged.
  EXPECT_EQ(PasteSkinElements(target, 3, pictures, records), 2);
  EXPECT_EQ(target.GetElementCount(), 4);
  EXPECT_EQ(target.GetElementValues(3)[1], 3);
  EXPECT_EQ(target.GetElementValues(4)[1], 4);
  EXPECT_EQ(target.GetElementValues(2)[1], 2);
  EXPECT_EQ(PasteSkinElements(target, 0, pictures, records), 0);
}

}  // namespace
}  // namespace lumo::skin
