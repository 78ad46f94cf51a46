/*
 * Tests ByteReader on little-endian values, counts bounded by the remaining bytes, sub-readers,
 * failure reasons with outer offsets and null input, and checks that ByteWriter output, including
 * a patched int32, reads back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/bytes/byte_reader.h"
#include "common/bytes/byte_writer.h"

namespace lumo {
namespace {

TEST(ByteReader, ReadsLittleEndianValuesAndFailsPastTheEnd) {
  // The first four bytes read as 0x12345678, the next four as -1, and the last byte is too short
  // for a third int32.
  const uint8_t bytes[] = {0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
  ByteReader reader(bytes, sizeof bytes);
  EXPECT_EQ(reader.ReadInt32(), 0x12345678);
  EXPECT_EQ(reader.ReadInt32(), -1);
  EXPECT_TRUE(reader.ok());
  EXPECT_EQ(reader.ReadInt32(), 0);  // only one byte left
  EXPECT_FALSE(reader.ok());
  EXPECT_EQ(reader.ReadUint8(), 0);  // stays failed
  // remaining() answers 0 on a failed reader even though one byte was never read.
  EXPECT_EQ(reader.remaining(), 0u);
}

TEST(ByteReader, CountsAreBoundedByTheBytesThatRemain) {
  struct Case {
    int32_t count;
    size_t item_size;
    size_t expected;
    bool ok;
  } cases[] = {
      {2, 4, 2, true},                  // 8 bytes follow
      {3, 4, 0, false},                 // claims 12
      {-1, 4, 0, false},                // negative
      {std::numeric_limits<int32_t>::max(), 1, 0, false},
      {0, 4, 0, true},
  };
  for (const auto& c : cases) {
    ByteWriter writer;
    writer.WriteInt32(c.count);
    // Eight zero bytes follow each count, so a count fits only when count times item_size is at
    // most 8: 2×4 fits, 3×4 = 12 does not.
    writer.WriteZeros(8);
    ByteReader reader(writer.bytes());
    EXPECT_EQ(reader.ReadCount(c.item_size), c.expected) << c.count;
    EXPECT_EQ(reader.ok(), c.ok) << c.count;
  }
}

TEST(ByteReader, SubReaderIsLimitedToItsLength) {
  const uint8_t bytes[] = {1, 0, 0, 0, 2, 0, 0, 0};
  ByteReader reader(bytes, sizeof bytes);
  ByteReader sub = reader.ReadSub(4);
  EXPECT_EQ(sub.ReadInt32(), 1);
  EXPECT_EQ(sub.ReadInt32(), 0);
  EXPECT_FALSE(sub.ok());
  EXPECT_TRUE(reader.ok());
  EXPECT_EQ(reader.ReadInt32(), 2);
  // No bytes remain after the second int32, so the one-byte sub-reader holds nothing and the outer
  // reader fails.
  EXPECT_TRUE(reader.ReadSub(1).bytes().empty());
  EXPECT_FALSE(reader.ok());
}

// Each failure keeps its reason and the offset in the outermost input where it happened; the
// first failure wins.
TEST(ByteReader, FailuresSayWhyAndWhere) {
  // Holds 8 at 0, 0x7FFFFFFF at 4, 3 at 8, then two 9s. The value at 4 fails both as a span
  // length, at 8 after it was read, and as a count, at 4 where it lies.
  const uint8_t bytes[] = {8, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 3, 0, 0, 0, 9, 9};
  struct Case {
    const char* what;
    void (*read)(ByteReader&);
    ReadError reason;
    size_t offset;
  } cases[] = {
      {"int past the end", [](ByteReader& r) { r.Skip(12), r.ReadInt32(); }, ReadError::kTruncated, 12},
      {"span past the end", [](ByteReader& r) { r.Skip(4), r.ReadSpan(r.ReadUint32()); }, ReadError::kTruncated, 8},
      {"seek past the end", [](ByteReader& r) { r.Seek(15); }, ReadError::kTruncated, 15},
      {"count larger than the rest", [](ByteReader& r) { r.Skip(4), r.ReadCount(1); }, ReadError::kCountTooLarge, 4},
      {"count checked after reading", [](ByteReader& r) { r.CheckCount(r.ReadInt32(), 4, 0); },
       ReadError::kCountTooLarge, 0},
      {"sub-reader names the outer offset",
       [](ByteReader& r) {
         // Skipping 8 leaves 6 bytes; both sub-readers start at outer offset 8, so the 8-byte read
         // in the 4-byte reader fails at 8.
         r.Skip(8);
         ByteReader inner = r.ReadSub(6).ReadSub(4);
         inner.ReadInt64();
         // The inner failure is taken over as it is, because its offset already counts from the
         // start of the outer input.
         r.Fail(inner.failure());
       },
       ReadError::kTruncated, 8},
      {"value marked bad", [](ByteReader& r) { r.ReadInt32(), r.Fail(ReadError::kBadValue, 0); }, ReadError::kBadValue, 0},
      {"first failure kept", [](ByteReader& r) { r.Seek(20), r.Fail(ReadError::kBadMagic, 0); }, ReadError::kTruncated, 20},
      {"bytes left over", [](ByteReader& r) { r.Skip(13); EXPECT_FALSE(r.ExpectEnd()); }, ReadError::kTrailingBytes, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ByteReader reader(bytes, sizeof bytes);
    c.read(reader);
    EXPECT_FALSE(reader.ok());
    EXPECT_STREQ(ReadErrorName(reader.failure().reason), ReadErrorName(c.reason));
    EXPECT_EQ(reader.failure().offset, c.offset);
  }
}

TEST(ByteReader, NullInputIsEmpty) {
  // A null pointer gives an empty span whatever size is passed, so the first read fails.
  ByteReader reader(nullptr, 100);
  EXPECT_EQ(reader.size(), 0u);
  EXPECT_EQ(reader.ReadInt32(), 0);
  EXPECT_FALSE(reader.ok());
}

TEST(ByteWriter, WritesWhatTheReaderReads) {
  ByteWriter writer;
  writer.WriteInt32(-2);
  writer.WriteInt64(0x0102030405060708LL);
  writer.WriteFloat(1.5f);
  writer.WriteDouble(-0.25);
  writer.WriteText("ab");
  // Replaces the -2 written first with 7 and leaves the later values as they were.
  writer.PatchInt32(0, 7);
  EXPECT_EQ(writer.bytes()[0], 7);
  ByteReader reader(writer.bytes());
  EXPECT_EQ(reader.ReadInt32(), 7);
  EXPECT_EQ(reader.ReadInt64(), 0x0102030405060708LL);
  EXPECT_EQ(reader.ReadFloat(), 1.5f);
  EXPECT_EQ(reader.ReadDouble(), -0.25);
  auto text = reader.ReadSpan(2);
  EXPECT_EQ(std::string(text.begin(), text.end()), "ab");
  EXPECT_TRUE(reader.at_end());
  EXPECT_TRUE(reader.ok());
}

}  // namespace
}  // namespace lumo
