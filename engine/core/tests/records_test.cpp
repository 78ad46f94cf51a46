// Records: handles, inserting and deleting members, setters and the getter conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/abi/block_exports.h"
#include "engine/core/engine_blocks.h"
#include "engine/abi/record_exports.h"
#include "engine/core/record_store.h"
#include "engine/core/tests/record_test_support.h"

namespace lumo::engine {
namespace {

using testing::BlockBytes;
using testing::ForeignBlock;
using testing::Hex;
using testing::NewBlock;
using testing::Utf16;

// Builds an engine block from a NUL-terminated narrow string so the tests can hand text to the
// text setters. The test below reads a text set this way back as the UTF-16LE bytes of the text
// with its terminator.
EngineAddress Text(const char* text) { return CreateBinEx(reinterpret_cast<EngineAddress>(text), -4); }

// Each test gets a new record from Create_StructEx and destroys it in TearDown, so any member
// handles taken during the test are gone with it.
class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override { record = Create_StructEx(); }
  void TearDown() override { Destroy_StructEx(record); }
  // Appends count members at the end, one at a time, and sets member i to i. It writes from index
  // 0, so on an empty record the values are 0..count-1. On a record that already has members, it
  // overwrites the first count members rather than the new ones.
  int32_t WithMembers(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      InsertMember_StructEx(record, -1, 1);
      SetMemberInt_StructEx(record, i, i);
    }
    return record;
  }
  // Reads every member as an int, in order. Members that were never set read 0.
  std::vector<int32_t> Values() {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < GetMemberCount_StructEx(record); ++i) out.push_back(GetMemberInt_StructEx(record, i));
    return out;
  }
  int32_t record = 0;
};

// Each case rebuilds a record holding 0, 1, 2, inserts, and checks the answer and the values. The
// answer is the index of the first new member. For example, {1, 2} puts two members before old
// member 1, answers 1 and leaves 0,0,0,1,2.
TEST_F(RecordTest, InsertMemberIndexRules) {
  struct Case {
    int32_t index, count, answer;
    std::vector<int32_t> values;  // 0..2 were there; new members read 0
  } cases[] = {
      {-1, 0, 3, {0, 1, 2, 0}},      // end, count 0 means 1
      {-1, 2, 3, {0, 1, 2, 0, 0}},
      {7, 1, 3, {0, 1, 2, 0}},       // past the end: the end
      {-5, 1, 0, {0, 0, 1, 2}},      // other negatives: the front
      {1, 2, 1, {0, 0, 0, 1, 2}},
      {3, -4, 3, {0, 1, 2, 0}},      // negative counts count as 1
  };
  for (const auto& c : cases) {
    // Index -1 deletes every member whatever the count, so each case starts from an empty record.
    DeleteMember_StructEx(record, -1, 0);
    WithMembers(3);
    SetMemberInt_StructEx(record, 0, 0);
    EXPECT_EQ(InsertMember_StructEx(record, c.index, c.count), c.answer) << c.index << "," << c.count;
    EXPECT_EQ(Values(), c.values) << c.index << "," << c.count;
    for (int32_t i = 0; i < GetMemberCount_StructEx(record); ++i) {
      const int32_t type = GetMemberType_StructEx(record, i);
      // New members read as empty and the old ones as ints; no other type may appear.
      EXPECT_TRUE(type == kIntMember || type == kEmptyMember) << type;
    }
  }
}

TEST_F(RecordTest, DeleteMemberIndexRules) {
  struct Case {
    int32_t index, count;
    std::vector<int32_t> values;
  } cases[] = {
      {-1, 99, {}},            // everything, count unused
      {-2, 1, {0, 1, 2, 3}},   // below -1: nothing
      {4, 1, {0, 1, 2, 3}},    // at the end: nothing
      {9, 1, {0, 1, 2, 3}},
      {1, 0, {0, 2, 3}},       // count below 1 means 1
      {1, 2, {0, 3}},
      {2, 50, {0, 1}},         // cut at the end
  };
  for (const auto& c : cases) {
    DeleteMember_StructEx(record, -1, 0);
    WithMembers(4);
    // For example, {1, 2} removes members 1 and 2 of 0,1,2,3 and leaves 0,3. {2, 50} stops at the
    // end and leaves 0,1.
    DeleteMember_StructEx(record, c.index, c.count);
    EXPECT_EQ(Values(), c.values) << c.index << "," << c.count;
  }
}

TEST(Records, HandleZeroAndStaleHandlesDoNothing) {
  // A failed insert answers -1 rather than an index.
  EXPECT_EQ(InsertMember_StructEx(0, -1, 1), -1);
  EXPECT_EQ(Pack_StructEx(0), 0);
  // Load through handle 0 answers 0 even for a well-formed foreign block.
  EXPECT_EQ(Load_StructEx(0, ForeignBlock({0, 0, 0, 0}).address()), 0);
  EXPECT_EQ(GetMemberCount_StructEx(0), 0);
  EXPECT_EQ(GetMemberStruct_StructEx(0, 0), 0);
  Destroy_StructEx(0);

  int32_t record = Create_StructEx();
  InsertMember_StructEx(record, -1, 2);
  int32_t member = GetMemberStruct_StructEx(record, 1);
  ASSERT_NE(member, 0);
  // Asking for the same member twice gives the same handle, not a new one.
  EXPECT_EQ(GetMemberStruct_StructEx(record, 1), member);  // one handle per member
  // Index 2 is one past the last of two members, and -1 is not a member index, so both answer 0.
  EXPECT_EQ(GetMemberStruct_StructEx(record, 2), 0);
  EXPECT_EQ(GetMemberStruct_StructEx(record, -1), 0);

  // The record still has two members afterwards, so the call had no effect on the member.
  Destroy_StructEx(member);  // a member handle is never destroyed by the caller
  EXPECT_EQ(GetMemberCount_StructEx(record), 2);
  DeleteMember_StructEx(record, 1, 1);
  // Deleting the member kills its handle as well: an insert through it fails with -1.
  EXPECT_EQ(InsertMember_StructEx(member, -1, 1), -1);  // gone with its member

  Destroy_StructEx(record);
  // Once destroyed, the record handle is stale. Count reads 0, insert fails, the setter does
  // nothing and pack answers 0.
  EXPECT_EQ(GetMemberCount_StructEx(record), 0);
  EXPECT_EQ(InsertMember_StructEx(record, -1, 1), -1);
  SetMemberInt_StructEx(record, 0, 1);
  EXPECT_EQ(Pack_StructEx(record), 0);
}

// Node memory is recycled after large records die; handles into the dead records must stay dead
// and new records must start clean.
TEST(Records, NodesOfDestroyedRecordsAreReusedCleanly) {
  int32_t big = Create_StructEx();
  // 5000 members make the record large enough that its node memory gets recycled.
  InsertMember_StructEx(big, -1, 5000);
  int32_t nested = GetMemberStruct_StructEx(big, 4999);
  // The last member becomes a record of three, and its first member holds a text, so the dead
  // nodes carry data.
  InsertMember_StructEx(nested, -1, 3);
  SetMemberText_StructEx(nested, 0, ForeignBlock(Utf16(u"ab")).address());
  Destroy_StructEx(big);
  // The handle into the destroyed record is dead, not a view of recycled memory.
  EXPECT_EQ(GetMemberCount_StructEx(nested), 0);

  int32_t fresh = Create_StructEx();
  InsertMember_StructEx(fresh, -1, 2);
  EXPECT_EQ(GetMemberCount_StructEx(fresh), 2);
  // A member in the new record must read as never set, whatever the recycled node held before.
  EXPECT_EQ(GetMemberType_StructEx(fresh, 1), 0);
  EXPECT_EQ(GetMemberText_StructEx(fresh, 0), 0);
  EXPECT_EQ(GetMemberCount_StructEx(GetMemberStruct_StructEx(fresh, 0)), 0);
  EXPECT_EQ(GetMemberCount_StructEx(nested), 0);
  // Packing gives the 16-byte header followed by one 20-byte all-zero entry per empty member, so
  // nothing of the old nested text shows through.
  std::vector<uint8_t> expected = Hex("FF C9 9A 3B 0C 00 00 00 00 00 00 00 02 00 00 00");
  expected.resize(16 + 2 * 20, 0);
  EXPECT_EQ(testing::PackBytes(fresh), expected);
  Destroy_StructEx(fresh);
}

// A record loaded only to be read (a node without a handle) lets go of its members' blocks and
// names when it goes, as a destroyed record does.
TEST(Records, ANodeLetsGoOfItsBlocksWhenItGoes) {
  const uint8_t* text = nullptr;
  const uint8_t* name = nullptr;
  {
    // The root is an owning pointer with no record handle. Leaving the block frees it together
    // with all its nested nodes.
    RecordNodePtr root = NewRecordNode();
    MakeEmptyRecord(*root);
    RecordNode* nested = AppendMember(*root);
    MakeEmptyRecord(*nested);
    RecordNode* member = AppendMember(*nested);
    member->kind = kTextMember;
    // The member holds both counted blocks itself. Freeing the nodes must release them, as the
    // checks after the block show.
    member->block = NewCountedBlock("ab", 2);
    member->name = NewCountedBlock("n", 1);
    text = member->block;
    name = member->name;
    ASSERT_TRUE(IsLiveCountedBlock(text) && IsLiveCountedBlock(name));
  }
  EXPECT_FALSE(IsLiveCountedBlock(text));
  EXPECT_FALSE(IsLiveCountedBlock(name));
}

TEST_F(RecordTest, MemberHandleTurnsAMemberIntoARecordInPlace) {
  InsertMember_StructEx(record, -1, 1);
  SetMemberInt_StructEx(record, 0, 5);
  int32_t member = GetMemberStruct_StructEx(record, 0);
  // The member holds int 5 and is not a record, so it has no members yet.
  EXPECT_EQ(GetMemberCount_StructEx(member), 0);  // not a record yet
  // Inserting through the member handle makes member 0 a record in place. The answer 0 is the
  // index of its first new member.
  EXPECT_EQ(InsertMember_StructEx(member, -1, 2), 0);
  EXPECT_EQ(GetMemberType_StructEx(record, 0), kStructMember);
  SetMemberInt_StructEx(member, 1, 9);
  EXPECT_EQ(GetMemberInt_StructEx(member, 1), 9);

  // Setting the member again drops its members and the handles into them.
  int32_t inner = GetMemberStruct_StructEx(member, 1);
  // Setting member 0 of the outer record replaces the nested record. The member's own handle stays
  // usable and reads 0 members, but handles into the dropped members die.
  SetMemberInt_StructEx(record, 0, 3);
  EXPECT_EQ(GetMemberCount_StructEx(member), 0);
  EXPECT_EQ(GetMemberInt_StructEx(record, 0), 3);
  EXPECT_EQ(InsertMember_StructEx(inner, -1, 1), -1);
}

TEST_F(RecordTest, NestingStopsAtTheDepthLimit) {
  int32_t node = record;
  for (int32_t level = 0; level < kMaxRecordDepth; ++level) {
    ASSERT_EQ(InsertMember_StructEx(node, -1, 1), 0) << level;
    // Each step moves the handle one level deeper, to the record just made.
    node = GetMemberStruct_StructEx(node, 0);
  }
  // One level past kMaxRecordDepth, the insert fails with -1.
  EXPECT_EQ(InsertMember_StructEx(node, -1, 1), -1);
  // The failed insert leaves the levels above it as they were.
  EXPECT_EQ(GetMemberType_StructEx(record, 0), kStructMember);
}

TEST_F(RecordTest, SettersCopyForeignBlocksAndShareCountedOnes) {
  InsertMember_StructEx(record, -1, 3);
  ForeignBlock foreign({1, 2, 3});
  SetMemberBin_StructEx(record, 0, foreign.address());
  // Index 8 is the first data byte after the two int32 header words. Changing it after the set
  // leaves the member at 1,2,3, which shows the setter copied the bytes.
  foreign.storage[8] = 99;
  EXPECT_EQ(BlockBytes(GetMemberBin_StructEx(record, 0)), (std::vector<uint8_t>{1, 2, 3}));

  EngineAddress counted = NewBlock({4, 5});
  SetMemberBin_StructEx(record, 1, counted);
  // The counted block gained a holder instead of being copied, and the getter answers the very
  // same address.
  EXPECT_EQ(testing::HolderWord(counted), -2);  // the caller and the member
  EXPECT_EQ(GetMemberBin_StructEx(record, 1), counted);
  // The caller lets go of the block, so the member is now its only holder.
  DeleteBinEx(counted);

  // Re-setting a member from its own block keeps the block alive.
  SetMemberBin_StructEx(record, 1, counted);
  EXPECT_EQ(BlockBytes(GetMemberBin_StructEx(record, 1)), (std::vector<uint8_t>{4, 5}));

  SetMemberText_StructEx(record, 2, Text("hi"));
  EXPECT_EQ(BlockBytes(GetMemberText_StructEx(record, 2)), Utf16(u"hi"));
  // The text getter on a bin member answers its bytes unchanged.
  EXPECT_EQ(BlockBytes(GetMemberText_StructEx(record, 0)), (std::vector<uint8_t>{1, 2, 3}));  // bytes too
}

TEST_F(RecordTest, EmptyTextsAndBytesHoldNoBlock) {
  InsertMember_StructEx(record, -1, 4);
  ForeignBlock three({'a', 0, 0});
  ForeignBlock none({});
  // Member 0 is set from a three-byte foreign block, member 1 from address 0, member 2 from a
  // zero-length block and member 3 from address 0.
  SetMemberText_StructEx(record, 0, three.address());
  SetMemberText_StructEx(record, 1, 0);
  SetMemberBin_StructEx(record, 2, none.address());
  SetMemberBin_StructEx(record, 3, 0);
  for (int32_t i = 0; i < 4; ++i) {
    // Every one of these members keeps its set type yet holds no block, so the text, bin and int
    // getters all answer 0.
    EXPECT_EQ(GetMemberType_StructEx(record, i), i < 2 ? kTextMember : kBinMember);
    EXPECT_EQ(GetMemberText_StructEx(record, i), 0);
    EXPECT_EQ(GetMemberBin_StructEx(record, i), 0);
    EXPECT_EQ(GetMemberInt_StructEx(record, i), 0);
  }
  // Character 48 of the hex text is byte 16, where the first member's 20-byte entry starts. Past
  // its first byte the entry is all zero, since no block is held.
  EXPECT_EQ(testing::ToHex(testing::PackBytes(record)).substr(48, 59), "0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
}

TEST_F(RecordTest, BadIndexesAnswerZero) {
  InsertMember_StructEx(record, -1, 1);
  SetMemberInt_StructEx(record, 0, 8);
  for (int32_t index : {-1, 1, 100}) {
    // A setter with an index outside 0..count-1 is ignored, and every getter answers 0.
    SetMemberInt_StructEx(record, index, 5);
    EXPECT_EQ(GetMemberInt_StructEx(record, index), 0);
    EXPECT_EQ(GetMemberType_StructEx(record, index), 0);
    EXPECT_EQ(GetMemberDouble_StructEx(record, index), 0);
    EXPECT_EQ(GetMemberText_StructEx(record, index), 0);
    EXPECT_EQ(GetMemberBin_StructEx(record, index), 0);
  }
  // The bad-index setters neither touched member 0 nor added members.
  EXPECT_EQ(GetMemberInt_StructEx(record, 0), 8);
  EXPECT_EQ(GetMemberCount_StructEx(record), 1);
}

// One member set one way, read through every numeric getter.
struct Conversion {
  const char* name;
  std::function<void(int32_t record)> set;
  int32_t as_int, as_bool;
  int64_t as_long;
  double as_double;
};

// Copies the bits rather than casting pointers, so any IEEE pattern, such as infinity, can be
// made.
float BitsToFloat(uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, 4);
  return value;
}

// Reals truncate toward zero: 2.75 gives 2 and -2.9 gives -2. Texts read their leading number, and
// the bool getter answers the first character's code. Byte blocks read by size: one byte unsigned,
// two bytes as a signed 16-bit value, four bytes as int32 or float bits, eight bytes as int64 or
// double bits. Any other size gives 0 except for the bool, which answers the first byte.
TEST_F(RecordTest, GetterConversionTable) {
  constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
  // Returns a setter that captures the string and writes it as a text to member 0.
  auto text = [](const char* t) { return [t](int32_t r) { SetMemberText_StructEx(r, 0, Text(t)); }; };
  auto bytes = [](std::vector<uint8_t> b) {
    // The foreign block is a temporary. This works only because the setter copies foreign bytes.
    return [b](int32_t r) { SetMemberBin_StructEx(r, 0, ForeignBlock(b).address()); };
  };
  const Conversion cases[] = {
      {"int", [](int32_t r) { SetMemberInt_StructEx(r, 0, 7); }, 7, 7, 7, 7},
      {"negative int", [](int32_t r) { SetMemberInt_StructEx(r, 0, -5); }, -5, -5, -5, -5},
      {"long", [](int32_t r) { SetMemberLongInt_StructEx(r, 0, 0x100000005LL); }, 5, 5, 0x100000005LL, 4294967301.0},
      {"float", [](int32_t r) { SetMemberFloat_StructEx(r, 0, 2.75f); }, 2, 2, 2, 2.75},
      {"negative float", [](int32_t r) { SetMemberFloat_StructEx(r, 0, -2.75f); }, -2, -2, -2, -2.75},
      {"double", [](int32_t r) { SetMemberDouble_StructEx(r, 0, 2.9); }, 2, 2, 2, 2.9},
      {"negative double", [](int32_t r) { SetMemberDouble_StructEx(r, 0, -2.9); }, -2, -2, -2, -2.9},
      {"huge double", [](int32_t r) { SetMemberDouble_StructEx(r, 0, 1e20); }, kMin32, kMin32, kMin64, 1e20},
      {"flag", [](int32_t r) { SetMemberBool_StructEx(r, 0, 42); }, 1, 1, 1, 1},
      {"text digits", text("42ab"), 42, '4', 42, 42},
      {"text real", text("  -7.5e1x"), -7, ' ', -7, -75},
      {"text past int32", text("99999999999"), 2147483647, '9', 99999999999LL, 99999999999.0},
      {"text past int32 negative", text("-99999999999"), kMin32, '-', -99999999999LL, -99999999999.0},
      {"text no number", text("abc"), 0, 'a', 0, 0},
      {"one byte", bytes({0xFF}), 255, 255, 255, 255},
      {"two bytes", bytes({0xFF, 0xFF}), -1, 255, -1, -1},
      {"three bytes", bytes({1, 2, 3}), 0, 1, 0, 0},
      {"four bytes", bytes({0, 0, 0xC0, 0x3F}), 0x3FC00000, 0, 0x3FC00000, 1.5},
      {"eight bytes", bytes({0, 0, 0, 0, 0, 0, 4, 0x40}), 0, 0, 0x4004000000000000LL, 2.5},
      {"nine bytes", bytes({9, 0, 0, 0, 0, 0, 0, 0, 0}), 0, 9, 0, 0},
      {"never set", [](int32_t) {}, 0, 0, 0, 0},
      {"record", [](int32_t r) { InsertMember_StructEx(GetMemberStruct_StructEx(r, 0), -1, 1); }, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Every case starts from a single member that was never set.
    DeleteMember_StructEx(record, -1, 0);
    InsertMember_StructEx(record, -1, 1);
    c.set(record);
    EXPECT_EQ(GetMemberInt_StructEx(record, 0), c.as_int) << c.name;
    EXPECT_EQ(GetMemberBool_StructEx(record, 0), c.as_bool) << c.name;
    EXPECT_EQ(GetMemberLongInt_StructEx(record, 0), c.as_long) << c.name;
    EXPECT_DOUBLE_EQ(GetMemberDouble_StructEx(record, 0), c.as_double) << c.name;
    // The float getter is checked against the double expectation narrowed to float.
    EXPECT_FLOAT_EQ(GetMemberFloat_StructEx(record, 0), static_cast<float>(c.as_double)) << c.name;
  }
}

TEST_F(RecordTest, RealsWithoutAnIntegerValue) {
  InsertMember_StructEx(record, -1, 1);
  SetMemberDouble_StructEx(record, 0, std::nan(""));
  // NaN has no integer value, so the int and long getters answer the lowest value of their type.
  EXPECT_EQ(GetMemberInt_StructEx(record, 0), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(GetMemberLongInt_StructEx(record, 0), std::numeric_limits<int64_t>::min());
  EXPECT_TRUE(std::isnan(GetMemberFloat_StructEx(record, 0)));
  // The text overflows a double and reads as infinity. The next text underflows and reads as 0.
  SetMemberText_StructEx(record, 0, Text("1e999"));
  EXPECT_TRUE(std::isinf(GetMemberDouble_StructEx(record, 0)));
  SetMemberText_StructEx(record, 0, Text("-1e-999"));
  EXPECT_EQ(GetMemberDouble_StructEx(record, 0), 0.0);
  // An infinite float likewise truncates to the lowest int32.
  SetMemberFloat_StructEx(record, 0, BitsToFloat(0x7F800000));  // infinity
  EXPECT_EQ(GetMemberInt_StructEx(record, 0), std::numeric_limits<int32_t>::min());
}

TEST_F(RecordTest, NumbersReadAsBytes) {
  InsertMember_StructEx(record, -1, 7);
  SetMemberInt_StructEx(record, 0, -2);
  SetMemberLongInt_StructEx(record, 1, 0x0102030405060708LL);
  SetMemberFloat_StructEx(record, 2, 1.5f);
  SetMemberDouble_StructEx(record, 3, 2.5);
  SetMemberBool_StructEx(record, 4, 1);
  InsertMember_StructEx(GetMemberStruct_StructEx(record, 6), -1, 1);
  // Numbers read as bin give their little-endian bytes: -2 is FE FF FF FF, and the long's bytes
  // come out reversed.
  EXPECT_EQ(BlockBytes(GetMemberBin_StructEx(record, 0)), Hex("FE FF FF FF"));
  EXPECT_EQ(BlockBytes(GetMemberBin_StructEx(record, 1)), Hex("08 07 06 05 04 03 02 01"));
  EXPECT_EQ(BlockBytes(GetMemberBin_StructEx(record, 2)), Hex("00 00 C0 3F"));
  EXPECT_EQ(BlockBytes(GetMemberBin_StructEx(record, 3)), Hex("00 00 00 00 00 00 04 40"));
  // A bool reads as a single byte.
  EXPECT_EQ(BlockBytes(GetMemberBin_StructEx(record, 4)), Hex("01"));
  EXPECT_EQ(GetMemberBin_StructEx(record, 5), 0);  // never set
  // A member never set and a record member both hold no bytes, so the bin getter answers 0.
  EXPECT_EQ(GetMemberBin_StructEx(record, 6), 0);  // record
  // The text getter does not turn numbers into text: every member here answers 0.
  for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(GetMemberText_StructEx(record, i), 0) << i;
}

}  // namespace
}  // namespace lumo::engine
