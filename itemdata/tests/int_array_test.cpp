/*
 * Checks that ReadIntArray keeps whole four-byte values and ignores a trailing partial one, and
 * that WriteIntArray writes them back. Inputs of one to three bytes give no values and are not ok,
 * while an empty input is ok.
 */
#include "itemdata/int_array.h"

#include <gtest/gtest.h>

#include "itemdata/tests/hex.h"

namespace lumo::itemdata {
namespace {

TEST(IntArray, ReadsWholeValuesAndWritesThemBack) {
  const ReadResult<std::vector<int32_t>> read = ReadIntArray(test::Hex("01 00 00 00 FF FF FF FF 07"));
  EXPECT_EQ(read.value, (std::vector<int32_t>{1, -1}));
  EXPECT_TRUE(read.ok()) << "a whole value: the bytes past it are ignored";
  EXPECT_EQ(WriteIntArray(read.value), test::Hex("01 00 00 00 FF FF FF FF"));
  EXPECT_TRUE(ReadIntArray(WriteIntArray(read.value)).ok());
  for (size_t size = 0; size < 4; ++size) {
    const ReadResult<std::vector<int32_t>> cut = ReadIntArray(std::vector<uint8_t>(size, 9));
    EXPECT_TRUE(cut.value.empty()) << size;
    EXPECT_EQ(cut.ok(), size == 0) << size;
  }
}

}  // namespace
}  // namespace lumo::itemdata
