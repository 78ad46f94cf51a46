// Byte blocks: CreateBinEx conventions, holder counting, the two rings and code page 936 texts.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/abi/block_exports.h"
#include "engine/core/cp936.h"
#include "engine/core/engine_blocks.h"
#include "engine/abi/record_exports.h"
#include "engine/core/tests/record_test_support.h"

namespace lumo::engine {
namespace {

using testing::BlockBytes;
using testing::ForeignBlock;
using testing::HolderWord;
using testing::NewBlock;
using testing::Utf16;

EngineAddress Addr(const void* p) { return reinterpret_cast<EngineAddress>(p); }
bool Live(EngineAddress block) { return IsLiveCountedBlock(reinterpret_cast<const void*>(block)); }

TEST(CreateBinEx, PositiveLengthCopiesTheBytesOrZeros) {
  const std::vector<uint8_t> bytes = {1, 2, 3};
  EngineAddress block = NewBlock(bytes);
  ASSERT_NE(block, 0);
  EXPECT_EQ(HolderWord(block), -1);
  EXPECT_EQ(GetBinExDatalength(block), 3);
  EXPECT_EQ(BlockBytes(block), bytes);
  EXPECT_EQ(GetBinExDataPointer(block), block + 8);

  EngineAddress zeros = CreateBinEx(0, 5);
  EXPECT_EQ(BlockBytes(zeros), std::vector<uint8_t>(5, 0));
  DeleteBinEx(block);
  DeleteBinEx(zeros);
  EXPECT_FALSE(Live(block));
}

TEST(CreateBinEx, UnusedLengthsAndMissingInputsGiveNoBlock) {
  const char text[] = "ab";
  for (int32_t length : {0, -7, -8, -9, -11, -1000000}) EXPECT_EQ(CreateBinEx(Addr(text), length), 0) << length;
  for (int32_t length : {-1, -2, -3, -4, -5, -6, -10}) EXPECT_EQ(CreateBinEx(0, length), 0) << length;
  ForeignBlock empty({});
  EXPECT_EQ(CreateBinEx(empty.address(), -1), 0);
  EXPECT_EQ(CreateBinEx(Addr(""), -4), 0);
  EXPECT_EQ(CreateBinEx(Addr(u""), -6), 0);
}

TEST(CreateBinEx, MinusOneHoldsACountedBlockAndCopiesAForeignOne) {
  EngineAddress block = NewBlock({7, 8});
  EXPECT_EQ(CreateBinEx(block, -1), block);
  EXPECT_EQ(HolderWord(block), -2);
  DeleteBinEx(block);
  EXPECT_EQ(HolderWord(block), -1);
  DeleteBinEx(block);
  EXPECT_FALSE(Live(block));

  ForeignBlock foreign({9, 10, 11});
  EngineAddress copy = CreateBinEx(foreign.address(), -1);
  ASSERT_NE(copy, foreign.address());
  EXPECT_EQ(HolderWord(copy), -1);
  EXPECT_EQ(BlockBytes(copy), (std::vector<uint8_t>{9, 10, 11}));
  EXPECT_EQ(HolderWord(foreign.address()), 1);
  DeleteBinEx(copy);
}

TEST(CreateBinEx, MinusTwoLeavesTheRingAsHolder) {
  EngineAddress block = NewBlock({1});
  EXPECT_EQ(CreateBinEx(block, -2), block);
  EXPECT_EQ(HolderWord(block), -2);
  DeleteBinEx(block);  // the ring still holds it
  EXPECT_TRUE(Live(block));
  EXPECT_EQ(BlockBytes(block), std::vector<uint8_t>{1});
}

TEST(CreateBinEx, TextsBecomeUtf16WithTerminator) {
  EngineAddress ab = CreateBinEx(Addr("ab"), -4);
  EXPECT_EQ(GetBinExDatalength(ab), 6);
  EXPECT_EQ(BlockBytes(ab), Utf16(u"ab"));
  EXPECT_EQ(HolderWord(ab), -1);  // the text ring is its only holder

  EngineAddress song_ti = CreateBinEx(Addr("\xCB\xCE\xCC\xE5"), -3);  // "宋体" in code page 936
  EXPECT_EQ(BlockBytes(song_ti), testing::Hex("8B 5B 53 4F 00 00"));
  DeleteBinEx(song_ti);
  EXPECT_FALSE(Live(song_ti));

  const char16_t wide[] = u"x\u4E2Dy";
  EngineAddress copy = CreateBinEx(Addr(wide), -5);
  EXPECT_EQ(BlockBytes(copy), Utf16(wide));
  DeleteBinEx(copy);
  EXPECT_EQ(BlockBytes(CreateBinEx(Addr(wide), -6)), Utf16(wide));
}

TEST(CreateBinEx, PairAndFixedSizeBlock) {
  const uint8_t bytes[] = {4, 5, 6, 7};
  EngineBytePair pair{Addr(bytes), 3};
  EXPECT_EQ(BlockBytes(CreateBinEx(Addr(&pair), -10)), (std::vector<uint8_t>{4, 5, 6}));
  EngineBytePair no_length{Addr(bytes), 0};
  EngineBytePair no_address{0, 3};
  EXPECT_EQ(CreateBinEx(Addr(&no_length), -10), 0);
  EXPECT_EQ(CreateBinEx(Addr(&no_address), -10), 0);

  EngineAddress fixed = CreateBinEx(0, -999999);
  EXPECT_EQ(BlockBytes(fixed), std::vector<uint8_t>(344, 0));
  DeleteBinEx(fixed);
}

TEST(DeleteBinEx, LeavesForeignAndUnknownBlocksAlone) {
  ForeignBlock foreign({1, 2});
  const auto before = foreign.storage;
  DeleteBinEx(foreign.address());
  DeleteBinEx(0);
  EXPECT_EQ(foreign.storage, before);

  // A counted block whose holder word was cleared by its owner is still not freed twice.
  EngineAddress block = NewBlock({3});
  DeleteBinEx(block);
  DeleteBinEx(block);  // already freed: not in the registry, nothing happens
  EXPECT_FALSE(Live(block));
}

// The registry grows and shrinks around many live blocks; freeing blocks in a scattered order must
// never make another block unknown (which would leak it and refuse its holders).
TEST(DeleteBinEx, ManyBlocksFreedOutOfOrderKeepTheOthersKnown) {
  std::vector<EngineAddress> blocks;
  for (int i = 0; i < 20000; ++i) blocks.push_back(NewBlock({static_cast<uint8_t>(i)}));
  for (size_t i = 0; i < blocks.size(); i += 3) DeleteBinEx(blocks[i]);
  for (size_t i = blocks.size(); i-- > 0;) {
    if (i % 3 == 0) continue;
    ASSERT_TRUE(Live(blocks[i])) << i;
    ASSERT_EQ(BlockBytes(blocks[i]), std::vector<uint8_t>{static_cast<uint8_t>(i)});
    if (i % 3 == 1) DeleteBinEx(blocks[i]);
  }
  for (size_t i = 2; i < blocks.size(); i += 3) {
    ASSERT_TRUE(Live(blocks[i])) << i;
    DeleteBinEx(blocks[i]);
  }
}

TEST(BlockAccessors, EmptyAndNull) {
  EXPECT_EQ(GetBinExDatalength(0), 0);
  EXPECT_EQ(GetBinExDataPointer(0), 0);
  ForeignBlock empty({});
  EXPECT_EQ(GetBinExDataPointer(empty.address()), 0);
  EXPECT_EQ(GetBinExDatalength(empty.address()), 0);
}

TEST(Rings, ABlockLivesUntil1024MoreEnterItsRing) {
  EngineAddress first = CreateBinEx(Addr("first"), -4);
  for (int i = 0; i < 1023; ++i) CreateBinEx(Addr("x"), -4);
  // Blocks entering the other ring do not count.
  for (int i = 0; i < 2000; ++i) DeleteBinEx(CreateBinEx(NewBlock({1}), -2));
  CreateBinEx(Addr("1024th"), -4);
  EXPECT_TRUE(Live(first));
  EXPECT_EQ(BlockBytes(first), Utf16(u"first"));
  CreateBinEx(Addr("1025th"), -4);
  EXPECT_FALSE(Live(first));
}

TEST(Rings, AMemberKeepsItsBlockAfterTheRingLetsGo) {
  int32_t record = Create_StructEx();
  InsertMember_StructEx(record, -1, 1);
  EngineAddress text = CreateBinEx(Addr("kept"), -4);
  SetMemberText_StructEx(record, 0, text);
  for (int i = 0; i < 1025; ++i) CreateBinEx(Addr("x"), -4);
  EXPECT_TRUE(Live(text));
  EXPECT_EQ(GetMemberText_StructEx(record, 0), text);
  Destroy_StructEx(record);
  for (int i = 0; i < 1025; ++i) CreateBinEx(Addr("x"), -4);
  EXPECT_FALSE(Live(text));
}

TEST(Rings, Over150MiBTheRingEvictsBeforeStoring) {
  // Fill the byte ring's slots with small blocks first, so the eviction walk meets old ones.
  for (int i = 0; i < 1025; ++i) DeleteBinEx(CreateBinEx(NewBlock({1}), -2));
  const size_t big = kRingByteLimit / 3 + 1;
  EngineAddress blocks[3];
  for (auto& block : blocks) {
    block = CreateBinEx(0, static_cast<int32_t>(big));  // zero pages: cheap
    ASSERT_NE(block, 0);
    CreateBinEx(block, -2);
    DeleteBinEx(block);
  }
  // The sum may exceed the limit after a store; the next store brings it down first.
  EXPECT_GT(RingBytes(RingKind::kByte), kRingByteLimit);
  for (auto block : blocks) EXPECT_TRUE(Live(block));
  EngineAddress small = NewBlock({2});
  CreateBinEx(small, -2);
  // The walk from the eviction position lets go of small blocks until one big block goes.
  int live = 0;
  for (auto block : blocks) live += Live(block) ? 1 : 0;
  EXPECT_EQ(live, 2);
  EXPECT_LE(RingBytes(RingKind::kByte), kRingByteLimit + 1);
  DeleteBinEx(small);
  // Let the big blocks go again so later tests start light.
  for (int i = 0; i < 1025; ++i) DeleteBinEx(CreateBinEx(NewBlock({1}), -2));
  for (auto block : blocks) EXPECT_FALSE(Live(block));
}

// Large blocks reuse the memory of freed ones: a reused block still starts as zeros when asked,
// and a block some holder keeps is never handed out again.
TEST(LargeBlocks, FreedMemoryIsReusedOnlyWhenNoHolderRemains) {
  constexpr int32_t kSize = 3 << 20;
  EngineAddress dirty = CreateBinEx(0, kSize);
  ASSERT_NE(dirty, 0);
  std::memset(reinterpret_cast<void*>(GetBinExDataPointer(dirty)), 0xAB, kSize);
  DeleteBinEx(dirty);
  EngineAddress fresh = CreateBinEx(0, kSize);
  ASSERT_NE(fresh, 0);
  auto* data = reinterpret_cast<const uint8_t*>(GetBinExDataPointer(fresh));
  EXPECT_EQ(data[0], 0);
  EXPECT_EQ(data[kSize / 2], 0);
  EXPECT_EQ(data[kSize - 1], 0);

  // Packs of one record: each stays intact while the ring holds it, across the next packs.
  std::memset(reinterpret_cast<void*>(GetBinExDataPointer(fresh)), 0x5A, kSize);
  int32_t record = Create_StructEx();
  InsertMember_StructEx(record, -1, 1);
  SetMemberBin_StructEx(record, 0, fresh);
  DeleteBinEx(fresh);
  EngineAddress first = Pack_StructEx(record);
  ASSERT_NE(first, 0);
  const std::vector<uint8_t> expected = BlockBytes(first);
  for (int i = 0; i < 4; ++i) {
    EngineAddress next = Pack_StructEx(record);
    EXPECT_NE(next, first);
    EXPECT_TRUE(Live(first));
    EXPECT_EQ(BlockBytes(next), expected);
  }
  EXPECT_EQ(BlockBytes(first), expected);
  Destroy_StructEx(record);
  for (int i = 0; i < 1025; ++i) DeleteBinEx(CreateBinEx(NewBlock({1}), -2));
}

TEST(Cp936, Decoding) {
  struct Case {
    const char* bytes;
    std::u16string text;
  } cases[] = {
      {"plain ASCII", u"plain ASCII"},
      {"\xCB\xCE\xCC\xE5", u"宋体"},
      {"\xB1\xE0\xBC\xAD\xC6\xF7", u"编辑器"},
      {"\x80", u"\u20AC"},
      {"\xA1\xA4", u"\u00B7"},
#ifdef _WIN32
      {"\xAA\xA1", u"\uE000"},     // user-defined area: private use, as Windows maps it (iconv has no such area)
#endif
      {"a\xCB", u"a?"},            // lone lead byte at the end
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeCp936(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace lumo::engine
