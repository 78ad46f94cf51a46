// The record and byte-block command families end to end against the core, through the bound
// entry table.
#include <gtest/gtest.h>

#include <functional>

#include "binding/commands.h"
#include "binding/tests/binding_test_support.h"
#include "binding/value_conversions.h"

namespace lumo {
namespace {

using binding::testing::BoundCore;
using binding::testing::Utf16Z;
using Bytes = std::vector<uint8_t>;

// Each test gets a record with four empty members. core_ is declared before record_, so it is
// built before the record is made and outlives TearDown's destroy.
class RecordCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    record_ = Create_StructEx();
    ASSERT_NE(record_, 0);
    // Inserting four members at -1 answers 0.
    EXPECT_EQ(InsertMember_StructEx(record_, -1, 4), 0);
    ASSERT_EQ(GetMemberCount_StructEx(record_), 4);
  }
  void TearDown() override { Destroy_StructEx(record_); }

  BoundCore core_;
  int32_t record_ = 0;
};

TEST_F(RecordCommandsTest, EachSetterIsReadBackByItsGetters) {
  struct Case {
    const char* name;
    std::function<void(int32_t)> set;  // writes member 0
    int32_t type;
    int32_t as_int;
    Bytes as_text;  // GetMemberText_StructEx
    std::string as_ansi;
    Bytes as_bin;
  };
  // Each case writes member 0 with one setter and lists what every getter then answers. Int
  // 0x01020304 reads as the bytes 4 3 2 1, and bool 5 reads as 1. The bytes 'a' 0 'b' 0 read as
  // the little-endian int 0x00620061, while three bytes are too few for an int and read as 0.
  const std::vector<Case> cases = {
      {"int", [](int32_t r) { SetMemberInt_StructEx(r, 0, 0x01020304); }, 3, 0x01020304, {}, "", {4, 3, 2, 1}},
      {"bool", [](int32_t r) { SetMemberBool_StructEx(r, 0, 5); }, 7, 1, {}, "", {1}},
      {"text A", [](int32_t r) { SetMemberTextA_StructEx(r, 0, "不可编辑文本"); }, 10, 0,
       Utf16Z(u"不可编辑文本"), "不可编辑文本", Utf16Z(u"不可编辑文本")},
      {"engine text as bytes", [](int32_t r) { SetMemberText_StructEx(r, 0, Utf16Z(u"ab")); }, 10, 0, Utf16Z(u"ab"),
       "ab", Utf16Z(u"ab")},
      // A bytes member answers its block to the text getters too, and 4 bytes read as an int32.
      {"bytes", [](int32_t r) { SetMemberBin_StructEx(r, 0, Bytes{'a', 0, 'b', 0}); }, 11, 0x00620061,
       {'a', 0, 'b', 0}, "ab", {'a', 0, 'b', 0}},
      {"3 bytes", [](int32_t r) { SetMemberBin_StructEx(r, 0, Bytes{'x', 0, 7}); }, 11, 0, {'x', 0, 7}, "x",
       {'x', 0, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Deleting with -1, -1 empties the record, then one member is inserted, so each case starts
    // from a fresh member 0.
    DeleteMember_StructEx(record_, -1, -1);
    InsertMember_StructEx(record_, -1, 1);
    c.set(record_);
    EXPECT_EQ(GetMemberType_StructEx(record_, 0), c.type);
    EXPECT_EQ(GetMemberInt_StructEx(record_, 0), c.as_int);
    EXPECT_EQ(GetMemberText_StructEx(record_, 0), c.as_text);
    EXPECT_EQ(GetMemberTextA_StructEx(record_, 0), c.as_ansi);
    EXPECT_EQ(GetMemberBin_StructEx(record_, 0), c.as_bin);
  }
}

TEST_F(RecordCommandsTest, AMemberWithoutTextReadsAsTheEmptyTextAndEmptyBytes) {
  SetMemberTextA_StructEx(record_, 1, "");
  // Member 0 was never set, member 1 holds "", and 99 and -1 are out of range; all of them read as
  // empty.
  for (int32_t member : {0, 1, 99, -1}) {
    EXPECT_EQ(GetMemberTextA_StructEx(record_, member), "") << member;
    EXPECT_TRUE(GetMemberText_StructEx(record_, member).empty()) << member;
    EXPECT_TRUE(GetMemberBin_StructEx(record_, member).empty()) << member;
  }
}

TEST_F(RecordCommandsTest, PackAndLoadRoundTripThroughByteArrays) {
  SetMemberInt_StructEx(record_, 0, 5);
  SetMemberTextA_StructEx(record_, 1, "颜色");
  SetMemberBin_StructEx(record_, 2, Bytes{1, 2, 3});
  Bytes packed = Pack_StructEx(record_);
  ASSERT_GE(packed.size(), 4u);
  // The packed bytes begin with the same four bytes as the golden argument record.
  EXPECT_EQ(Bytes(packed.begin(), packed.begin() + 4), (Bytes{0xFF, 0xC9, 0x9A, 0x3B}));

  int32_t copy = Create_StructEx();
  // Load answers 1. The copy has all four members, including the unset member 3, and packing it
  // again gives identical bytes.
  EXPECT_EQ(Load_StructEx(copy, packed), 1);
  EXPECT_EQ(GetMemberCount_StructEx(copy), 4);
  EXPECT_EQ(GetMemberInt_StructEx(copy, 0), 5);
  EXPECT_EQ(GetMemberTextA_StructEx(copy, 1), "颜色");
  EXPECT_EQ(GetMemberBin_StructEx(copy, 2), (Bytes{1, 2, 3}));
  EXPECT_EQ(Pack_StructEx(copy), packed);

  // Three bytes are not a record: Load answers 0 and leaves the copy with no members.
  EXPECT_EQ(Load_StructEx(copy, Bytes{1, 2, 3}), 0);
  EXPECT_EQ(GetMemberCount_StructEx(copy), 0);
  Destroy_StructEx(copy);
}

TEST_F(RecordCommandsTest, NestedMembersAreReachedByTheirHandles) {
  // Asking for the nested record of the unset member 3 gives a handle. Members written through
  // that handle are seen again through a new handle from the parent.
  int32_t member = GetMemberStruct_StructEx(record_, 3);
  ASSERT_NE(member, 0);
  InsertMember_StructEx(member, -1, 2);
  SetMemberInt_StructEx(member, 1, 77);
  EXPECT_EQ(GetMemberType_StructEx(record_, 3), 12);
  EXPECT_EQ(GetMemberInt_StructEx(GetMemberStruct_StructEx(record_, 3), 1), 77);
  // Member 40 is out of range, so no handle is given.
  EXPECT_EQ(GetMemberStruct_StructEx(record_, 40), 0);
}

TEST_F(RecordCommandsTest, DestroyGivenPackedBytesLeavesThemAndTheRecordAlone) {
  SetMemberInt_StructEx(record_, 0, 5);
  Bytes packed = Pack_StructEx(record_);
  const Bytes before = packed;
  // The overload that takes packed bytes changes neither the bytes nor the record they came from.
  Destroy_StructEx(packed);
  EXPECT_EQ(packed, before);
  EXPECT_EQ(GetMemberInt_StructEx(record_, 0), 5);
}

TEST(BlockCommandsTest, DataPointerAndLengthOfAnEngineBlock) {
  BoundCore core;
  const char* text = "ab";
  // Called through the raw entry with length -4, the block holds "ab" as UTF-16 plus its
  // terminator: 2 × 2 + 2 = 6 bytes.
  EngineAddress block = binding::BoundEntries().CreateBinEx(reinterpret_cast<EngineAddress>(text), -4);
  ASSERT_NE(block, 0);
  EXPECT_EQ(GetBinExDatalength(block), 6);
  EngineAddress data = GetBinExDataPointer(block);
  ASSERT_NE(data, 0);
  EXPECT_EQ(Bytes(reinterpret_cast<const uint8_t*>(data), reinterpret_cast<const uint8_t*>(data) + 6),
            Utf16Z(u"ab"));
  // Address 0 gives 0 for both the length and the pointer.
  EXPECT_EQ(GetBinExDatalength(0), 0);
  EXPECT_EQ(GetBinExDataPointer(0), 0);
}

}  // namespace
}  // namespace lumo
