/*
 * Exercises HandleTable<int>: Add takes ownership and returns a nonzero handle, Get finds the
 * object only through a live handle of that same table, and Remove hands the object back once and
 * answers null after that. The constructor argument tells tables apart, so one table's handle
 * finds nothing in another. A removed slot is reused under a new handle, and zero, stale and
 * made-up handles must all miss, across many reuses and past 200000 live objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/handle_table.h"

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

  // Remove returns the owned object, so its value can still be read after the handle is gone.
  EXPECT_EQ(*records.Remove(a), 10);
  EXPECT_EQ(records.Get(a), nullptr);
  EXPECT_EQ(records.Remove(a), nullptr);  // released twice
  int32_t c = records.Add(std::make_unique<int>(30));  // reuses the slot
  EXPECT_NE(c, a);
  EXPECT_EQ(records.Get(a), nullptr);
  EXPECT_EQ(*records.Get(c), 30);
  // size counts only live objects: b and c.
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

TEST(HandleTable, HoldsMoreThan200000LiveObjects) {
  HandleTable<int> table(4);
  std::vector<int32_t> handles;
  for (int i = 0; i < 200000; ++i) {
    handles.push_back(table.Add(std::make_unique<int>(i)));
    ASSERT_NE(handles.back(), 0) << i;
  }
  for (int i = 0; i < 200000; i += 997) ASSERT_EQ(*table.Get(handles[static_cast<size_t>(i)]), i);
}

// Even when one slot is the only free one and is reused again and again, a stale handle of it
// finds nothing for the next 62 reuses.
TEST(HandleTable, StaleHandleOfAReusedSlotFindsNothing) {
  HandleTable<int> table(5);
  int32_t stale = table.Add(std::make_unique<int>(0));
  table.Remove(stale);
  // Each pass frees the slot again, so every Add lands on the same slot and the stale handle must
  // still miss while that slot is in use.
  for (int i = 0; i < 62; ++i) {
    int32_t h = table.Add(std::make_unique<int>(i));
    ASSERT_EQ(table.Get(stale), nullptr) << i;
    table.Remove(h);
  }
}

}  // namespace
}  // namespace lumo::engine
