#include "itemdata/int_array.h"

#include <gtest/gtest.h>

#include "itemdata/tests/hex.h"

namespace lumo::itemdata {
namespace {

TEST(IntArray, ReadsWholeValuesAndWritesThemBack) {
  auto values = ReadIntArray(test::Hex("01 00 00 00 FF FF FF FF 07"));
  EXPECT_EQ(values, (std::vector<int32_t>{1, -1}));
  EXPECT_EQ(WriteIntArray(values), test::Hex("01 00 00 00 FF FF FF FF"));
  for (size_t size = 0; size < 4; ++size) EXPECT_TRUE(ReadIntArray(std::vector<uint8_t>(size, 9)).empty());
}

}  // namespace
}  // namespace lumo::itemdata
