/*
 * Checks HandleTable handles: they are nonzero and distinct, unknown to a table built with 2
 * rather than 1, and gone after Remove. A removed handle stays dead when its slot is reused by a
 * new, different handle. The second test reuses one slot a thousand times and expects each handle
 * to be nonzero and live until it is removed.
 */
#include <gtest/gtest.h>

#include "engine/module/core/handle_table.h"

namespace lumo::engine {
namespace {

TEST(HandleTable, StaleForeignAndZeroHandlesFindNothing) {
  HandleTable<int> records(1);
  HandleTable<int> images(2);
  int32_t a = records.Add(std::make_unique<int>(10));
  int32_t b = records.Add(std::make_unique<int>(20));
  ASSERT_NE(a, 0);
  ASSERT_NE(a, b);
  EXPECT_EQ(*records.Get(a), 10);
  EXPECT_EQ(records.Get(0), nullptr);
  EXPECT_EQ(images.Get(a), nullptr);  // another table's handle
  EXPECT_EQ(records.Get(a + 12345), nullptr);

  EXPECT_EQ(*records.Remove(a), 10);
  EXPECT_EQ(records.Get(a), nullptr);
  EXPECT_EQ(records.Remove(a), nullptr);  // released twice
  int32_t c = records.Add(std::make_unique<int>(30));  // reuses the slot
  EXPECT_NE(c, a);
  EXPECT_EQ(records.Get(a), nullptr);
  EXPECT_EQ(*records.Get(c), 30);
  EXPECT_EQ(records.size(), 2u);
}

TEST(HandleTable, GenerationsSurviveManyReuses) {
  HandleTable<int> table(3);
  int32_t first = table.Add(std::make_unique<int>(0));
  table.Remove(first);
  for (int i = 0; i < 1000; ++i) {
    int32_t h = table.Add(std::make_unique<int>(i));
    ASSERT_NE(h, 0);
    ASSERT_EQ(*table.Get(h), i);
    table.Remove(h);
  }
  EXPECT_EQ(table.size(), 0u);
}

}  // namespace
}  // namespace lumo::engine
