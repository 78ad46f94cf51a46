// The packed record form byte for byte, the loader's other inputs, and damaged input.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/abi/block_exports.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/engine_hooks.h"
#include "engine/abi/record_exports.h"
#include "engine/core/record_store.h"
#include "engine/core/tests/record_test_support.h"

namespace lumo::engine {
namespace {

using testing::BlockBytes;
using testing::ForeignBlock;
using testing::Hex;
using testing::LoadBytes;
using testing::PackBytes;
using testing::ToHex;
using testing::Utf16;

// Header of a packed record as little-endian int32 words: kPackedStructMark, record kind 12,
// attribute count 0 and member count 1; entries follow directly.
constexpr char kHeaderOneMember[] = "FF C9 9A 3B 0C 00 00 00 00 00 00 00 01 00 00 00";
// Mode -4 turns the narrow text into a UTF-16 block with a two-byte terminator, so "ab" gives a
// 6-byte block.
EngineAddress Text(const char* text) { return CreateBinEx(reinterpret_cast<EngineAddress>(text), -4); }

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Each test gets a fresh top-level record and destroys it afterwards; TearDown also installs empty
// hooks, so fakes set by one test never reach the next.
class CodecTest : public ::testing::Test {
 protected:
  void SetUp() override { record = Create_StructEx(); }
  void TearDown() override {
    Destroy_StructEx(record);
    SetEngineCoreHooks({});
  }
  int32_t record = 0;
};

TEST_F(CodecTest, EmptyRecordPacksToSixteenBytes) {
  EXPECT_EQ(ToHex(PackBytes(record)), "FF C9 9A 3B 0C 00 00 00 00 00 00 00 00 00 00 00");
}

// Each entry is kind, attribute count, member count and name length as int32, then the value: 4
// bytes for kinds 0, 3 and 5, 8 for kinds 4 and 6, one byte for a flag, a length word and the
// bytes for texts and binaries, and a length word and a whole packed record for a nested record.
TEST_F(CodecTest, EachMemberKindPacksToItsGoldenBytesAndLoadsBack) {
  struct Case {
    const char* name;
    std::function<void(int32_t)> set;
    int32_t kind;
    const char* entry;  // after the 16-byte header with M = 1
  } cases[] = {
      {"never set", [](int32_t) {}, 0, "00000000 00000000 00000000 00000000 00000000"},
      {"int 5", [](int32_t r) { SetMemberInt_StructEx(r, 0, 5); }, 3, "03000000 00000000 00000000 00000000 05000000"},
      {"int -2", [](int32_t r) { SetMemberInt_StructEx(r, 0, -2); }, 3, "03000000 00000000 00000000 00000000 FEFFFFFF"},
      {"long", [](int32_t r) { SetMemberLongInt_StructEx(r, 0, 0x0102030405060708LL); }, 4,
       "04000000 00000000 00000000 00000000 0807060504030201"},
      {"float 1.5", [](int32_t r) { SetMemberFloat_StructEx(r, 0, 1.5f); }, 5, "05000000 00000000 00000000 00000000 0000C03F"},
      {"double 2.5", [](int32_t r) { SetMemberDouble_StructEx(r, 0, 2.5); }, 6,
       "06000000 00000000 00000000 00000000 0000000000000440"},
      {"flag", [](int32_t r) { SetMemberBool_StructEx(r, 0, 1); }, 7, "07000000 00000000 00000000 00000000 01"},
      {"text ab", [](int32_t r) { SetMemberText_StructEx(r, 0, Text("ab")); }, 10,
       "0A000000 00000000 00000000 00000000 06000000 610062000000"},
      {"empty text", [](int32_t r) { SetMemberText_StructEx(r, 0, 0); }, 10, "0A000000 00000000 00000000 00000000 00000000"},
      {"bytes", [](int32_t r) { SetMemberBin_StructEx(r, 0, ForeignBlock({1, 2, 3}).address()); }, 11,
       "0B000000 00000000 00000000 00000000 03000000 010203"},
      {"empty record", [](int32_t r) { InsertMember_StructEx(GetMemberStruct_StructEx(r, 0), 0, 0), DeleteMember_StructEx(GetMemberStruct_StructEx(r, 0), -1, 0); },
       12, "0C000000 00000000 00000000 00000000 10000000 FFC99A3B 0C000000 00000000 00000000"},
      {"record with int", [](int32_t r) {
         // GetMemberStruct gives the never-set member a record of its own, which the golden entry
         // shows packed as kind 12.
         int32_t m = GetMemberStruct_StructEx(r, 0);
         InsertMember_StructEx(m, -1, 1);
         SetMemberInt_StructEx(m, 0, 5);
       },
       12,
       "0C000000 00000000 01000000 00000000 24000000 FFC99A3B 0C000000 00000000 01000000 "
       "03000000 00000000 00000000 00000000 05000000"},
  };
  // The record is rebuilt for each case; the golden header expects exactly one member, so
  // DeleteMember with -1 must first empty it.
  for (const auto& c : cases) {
    DeleteMember_StructEx(record, -1, 0);
    InsertMember_StructEx(record, -1, 1);
    c.set(record);
    const auto expected = Concat({Hex(kHeaderOneMember), Hex(c.entry)});
    EXPECT_EQ(ToHex(PackBytes(record)), ToHex(expected)) << c.name;

    // The golden bytes are loaded into a second record, which must report the same kind and pack
    // back to exactly those bytes.
    int32_t loaded = Create_StructEx();
    ASSERT_EQ(LoadBytes(loaded, expected), 1) << c.name;
    EXPECT_EQ(GetMemberType_StructEx(loaded, 0), c.kind) << c.name;
    // Both records are read through the same getter, so a value changed by the round trip shows as
    // a mismatch whatever the kind.
    EXPECT_EQ(GetMemberLongInt_StructEx(loaded, 0), GetMemberLongInt_StructEx(record, 0)) << c.name;
    EXPECT_EQ(PackBytes(loaded), expected) << c.name;
    Destroy_StructEx(loaded);
  }
}

TEST_F(CodecTest, NamesAttributesAndOddKindsSurviveLoadAndPack) {
  // A record with one named int32 attribute; member 0 a named text, member 1 kind 9 (never made
  // by a setter, kept as 4 bytes), member 2 a flag byte of 2, member 3 a nested record that has
  // its own attribute.
  const auto nested = Hex(
      "FFC99A3B 0C000000 01000000 00000000"
      "0B000000 00000000 00000000 02000000 6100 02000000 ABCD");
  // Attribute entries come before member entries, and each name's bytes follow the fixed words of
  // its entry, counted by the name length word.
  const auto bytes = Concat({
      Hex("FFC99A3B 0C000000 01000000 04000000"),
      Hex("03000000 00000000 00000000 04000000 6E000000 07000000"),
      Hex("0A000000 00000000 00000000 06000000 6E003200 0000 06000000 780079000000"),
      Hex("09000000 00000000 00000000 00000000 DDCCBBAA"),
      Hex("07000000 00000000 00000000 00000000 02"),
      Hex("0C000000 01000000 00000000 00000000"), Hex("28000000"), nested,
  });
  // The length word before a nested record must equal its byte count, here 40: a 16-byte header
  // and one 24-byte attribute entry.
  ASSERT_EQ(nested.size(), 0x28u);
  ASSERT_EQ(LoadBytes(record, bytes), 1);
  EXPECT_EQ(GetMemberCount_StructEx(record), 4);
  EXPECT_EQ(BlockBytes(GetMemberText_StructEx(record, 0)), Utf16(u"xy"));
  EXPECT_EQ(GetMemberType_StructEx(record, 1), 9);
  EXPECT_EQ(GetMemberBool_StructEx(record, 2), 1);
  // The nested record carries only its attribute, so it has no members.
  EXPECT_EQ(GetMemberCount_StructEx(GetMemberStruct_StructEx(record, 3)), 0);
  // Re-packing reproduces the input byte for byte, so kind 9, the flag value 2, both names and the
  // nested attribute are kept as loaded.
  EXPECT_EQ(ToHex(PackBytes(record)), ToHex(bytes));

  // A setter keeps the member's name.
  SetMemberInt_StructEx(record, 0, 1);
  // ToHex writes three characters per byte, so this takes the 16 fixed bytes of member 0's entry,
  // which starts after the 16-byte header and the 24-byte attribute entry; the -1 drops the
  // trailing space. The kind is now 3 and the name length still 6.
  EXPECT_EQ(ToHex(PackBytes(record)).substr(3 * 40, 3 * 16 - 1),
            ToHex(Hex("03000000 00000000 00000000 06000000")));
}

TEST_F(CodecTest, PackedBlockIsHeldByTheRecordAndTheRing) {
  EngineAddress first = Pack_StructEx(record);
  // -2 means two holders: the record keeps its latest pack and the ring holds it too.
  EXPECT_EQ(testing::HolderWord(first), -2);
  EngineAddress second = Pack_StructEx(record);
  EXPECT_NE(second, first);
  EXPECT_EQ(testing::HolderWord(first), -1);  // the record let go of its previous pack
}

TEST_F(CodecTest, LoadingIntoAMemberReplacesOnlyThatMember) {
  InsertMember_StructEx(record, -1, 2);
  SetMemberInt_StructEx(record, 0, 1);
  SetMemberInt_StructEx(record, 1, 2);
  // GetMemberStruct gives member 1 a handle of its own, through which Load replaces only that
  // member's content.
  int32_t member = GetMemberStruct_StructEx(record, 1);
  EXPECT_EQ(LoadBytes(member, Concat({Hex(kHeaderOneMember), Hex("03000000 00000000 00000000 00000000 09000000")})), 1);
  // The int member has become a record member holding the loaded record, while member 0 keeps its
  // value.
  EXPECT_EQ(GetMemberType_StructEx(record, 1), kStructMember);
  EXPECT_EQ(GetMemberInt_StructEx(member, 0), 9);
  EXPECT_EQ(GetMemberInt_StructEx(record, 0), 1);
}

TEST_F(CodecTest, LoadingARecordsOwnPackAndAForeignBlock) {
  InsertMember_StructEx(record, -1, 1);
  SetMemberText_StructEx(record, 0, Text("self"));
  const auto packed = PackBytes(record);
  // A record may load from the block of its own latest pack and gets the same content back.
  EXPECT_EQ(Load_StructEx(record, Pack_StructEx(record)), 1);
  EXPECT_EQ(PackBytes(record), packed);
  EngineAddress own_member = GetMemberBin_StructEx(record, 0);
  // GetMemberBin on the text member returns its UTF-16 block; those bytes are refused, so the load
  // answers 0.
  EXPECT_EQ(Load_StructEx(record, own_member), 0);  // text bytes are no record
  // A block with holder word 1, not made by CreateBinEx, is read as well.
  EXPECT_EQ(Load_StructEx(record, ForeignBlock(packed).address()), 1);
  EXPECT_EQ(PackBytes(record), packed);
}

TEST_F(CodecTest, FontInputs) {
  // Checks the record the loader builds when the face name is empty: six members, the face as
  // UTF-16 text, then 12 and four zero ints.
  const auto default_font = [&] {
    EXPECT_EQ(GetMemberCount_StructEx(record), 6);
    EXPECT_EQ(BlockBytes(GetMemberText_StructEx(record, 0)), Hex("8B 5B 53 4F 00 00"));  // "宋体"
    EXPECT_EQ(GetMemberInt_StructEx(record, 1), 12);
    for (int i = 2; i < 6; ++i) EXPECT_EQ(GetMemberInt_StructEx(record, i), 0);
  };
  // A font input is 64 bytes of UTF-16 face name followed by five int32 values at offsets 64 to
  // 80; members 1 to 5 take those values in order.
  std::vector<uint8_t> blob(84, 0);
  blob[64] = 9;  // ignored when the face name is empty (first int32 0)
  EXPECT_EQ(LoadBytes(record, blob), 1);
  default_font();
  // Inputs of only 8 or 4 zero bytes load as the same default font.
  EXPECT_EQ(LoadBytes(record, std::vector<uint8_t>(8, 0)), 1);
  default_font();
  EXPECT_EQ(LoadBytes(record, std::vector<uint8_t>(4, 0)), 1);
  default_font();

  auto face = Utf16(u"Arial");
  std::copy(face.begin(), face.end(), blob.begin());
  for (int i = 0; i < 5; ++i) blob[64 + 4 * i] = static_cast<uint8_t>(10 + i);
  // Byte 83 is the high byte of the fifth value, so 14 becomes 0x8000000E in member 5.
  blob[83] = 0x80;  // second render parameter negative
  EXPECT_EQ(LoadBytes(record, blob), 1);
  EXPECT_EQ(BlockBytes(GetMemberText_StructEx(record, 0)), Utf16(u"Arial"));
  EXPECT_EQ(GetMemberInt_StructEx(record, 1), 10);
  EXPECT_EQ(GetMemberInt_StructEx(record, 4), 13);
  EXPECT_EQ(GetMemberInt_StructEx(record, 5), static_cast<int32_t>(0x8000000E));

  // A face name that fills its 64 bytes without a terminator still ends there.
  std::fill(blob.begin(), blob.begin() + 64, 'W');
  EXPECT_EQ(LoadBytes(record, blob), 1);
  EXPECT_EQ(GetBinExDatalength(GetMemberText_StructEx(record, 0)), 66);
}

// Built-in data and skins, through stand-ins for the shell and the skin decoder.
std::vector<uint8_t> FakeSkinBytes() {
  // The loader hands these bytes to the decode_packed_skin hook, and FakeDecode accepts them only
  // because they total 5 + 7 + 12 = 24 bytes.
  auto bytes = Hex("FF D8 FF E1 00");
  for (char c : std::string("Lu_mo++")) bytes.push_back(static_cast<uint8_t>(c));
  auto tail = Hex("12000000 18000000 E8030000");
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

// Fills a fixed skin whatever the bytes hold: two elements of 15 fields valued 100 to 114, field 0
// naming a picture, and two pictures.
bool FakeDecode(std::span<const uint8_t> bytes, SkinRecordSource* skin) {
  if (bytes.size() != 24) return false;
  skin->version = 18;
  skin->control_kind = 1000;
  skin->name = Utf16(u"win");
  // Two zero bytes are the UTF-16 form of an empty text with its terminator.
  skin->author = {0, 0};
  skin->extra_params = {11, 22};
  std::array<int32_t, 15> fields{};
  for (int i = 0; i < 15; ++i) fields[i] = 100 + i;
  fields[0] = 1;  // picture 1
  skin->elements.push_back(fields);
  fields[0] = 2;  // no picture 2: field 9 stays
  skin->elements.push_back(fields);
  skin->pictures = {{0xAA}, {0xBB, 0xCC}};
  return true;
}

bool FakeBuiltin(int32_t id, std::span<const uint8_t>* bytes) {
  // The statics keep the bytes alive after return, since the span only points at them; id 1000
  // yields the fake skin and 4000 a packed record with one int.
  static const std::vector<uint8_t> skin = FakeSkinBytes();
  static const std::vector<uint8_t> chart = Concat({Hex(kHeaderOneMember), Hex("03000000 00000000 00000000 00000000 A00F0000")});
  if (id == 1000) *bytes = skin;
  else if (id == 4000) *bytes = chart;
  else return false;
  return true;
}

// Checks the record built from the fake skin: a header record, an elements record and a record of
// the extra parameters.
void ExpectFakeSkin(int32_t record) {
  ASSERT_EQ(GetMemberCount_StructEx(record), 3);
  int32_t header = GetMemberStruct_StructEx(record, 0);
  EXPECT_EQ(GetMemberInt_StructEx(header, 0), 18);
  EXPECT_EQ(GetMemberInt_StructEx(header, 1), 1000);
  EXPECT_EQ(BlockBytes(GetMemberText_StructEx(header, 2)), Utf16(u"win"));
  // The empty author still yields a text member, but one with no block.
  EXPECT_EQ(GetMemberType_StructEx(header, 3), kTextMember);
  EXPECT_EQ(GetMemberText_StructEx(header, 3), 0);

  int32_t elements = GetMemberStruct_StructEx(record, 1);
  ASSERT_EQ(GetMemberCount_StructEx(elements), 2);
  int32_t first = GetMemberStruct_StructEx(elements, 0);
  // Each element's 15 fields become 16 members; member 13 holds field 13, member 14 repeats field
  // 7 and member 15 holds field 14.
  ASSERT_EQ(GetMemberCount_StructEx(first), 16);
  EXPECT_EQ(GetMemberInt_StructEx(first, 0), 1);
  EXPECT_EQ(GetMemberInt_StructEx(first, 13), 113);
  EXPECT_EQ(GetMemberInt_StructEx(first, 14), 107);  // f7 again
  EXPECT_EQ(GetMemberInt_StructEx(first, 15), 114);  // f14
  // Field 0 of 1 selects pictures[1], whose bytes replace member 9 as a binary member.
  EXPECT_EQ(BlockBytes(GetMemberBin_StructEx(first, 9)), Hex("BB CC"));
  int32_t second = GetMemberStruct_StructEx(elements, 1);
  // There is no pictures[2], so member 9 of the second element stays the int of field 9.
  EXPECT_EQ(GetMemberType_StructEx(second, 9), kIntMember);
  EXPECT_EQ(GetMemberInt_StructEx(second, 9), 109);

  int32_t extras = GetMemberStruct_StructEx(record, 2);
  EXPECT_EQ(GetMemberCount_StructEx(extras), 2);
  EXPECT_EQ(GetMemberInt_StructEx(extras, 1), 22);
}

TEST_F(CodecTest, SkinAndBuiltinInputsNeedTheirHooks) {
  const auto reference = Hex("E8030000 00000000");  // built-in data 1000
  // Without hooks neither the skin bytes nor the reference load, and each failure leaves the
  // record empty.
  EXPECT_EQ(LoadBytes(record, FakeSkinBytes()), 0);
  EXPECT_EQ(LoadBytes(record, reference), 0);
  EXPECT_EQ(GetMemberCount_StructEx(record), 0);

  EngineCoreHooks hooks;
  hooks.find_builtin_data = FakeBuiltin;
  hooks.decode_packed_skin = FakeDecode;
  SetEngineCoreHooks(hooks);
  EXPECT_EQ(LoadBytes(record, FakeSkinBytes()), 1);
  ExpectFakeSkin(record);
  // The reference resolves through find_builtin_data to the skin bytes, which then go through the
  // skin hook.
  EXPECT_EQ(LoadBytes(record, reference), 1);
  ExpectFakeSkin(record);
  EXPECT_EQ(LoadBytes(record, Hex("E8030100 FFFFFFFF")), 1);  // only the low 16 bits name the id
  ExpectFakeSkin(record);
  // Id 4000 resolves to a packed record whose only member holds the int checked below.
  EXPECT_EQ(LoadBytes(record, Hex("A00F0000 00000000")), 1);
  EXPECT_EQ(GetMemberInt_StructEx(record, 0), 4000);
  EXPECT_EQ(LoadBytes(record, Hex("01000000 00000000")), 0);  // no such resource

  // A nested entry may hold any input the loader accepts.
  EXPECT_EQ(LoadBytes(record, Concat({Hex(kHeaderOneMember), Hex("0C000000 00000000 00000000 00000000 08000000"), reference})), 1);
  ExpectFakeSkin(GetMemberStruct_StructEx(record, 0));
  // A 4-byte nested entry of zeros loads as the default font, as in FontInputs.
  EXPECT_EQ(LoadBytes(record, Concat({Hex(kHeaderOneMember), Hex("0C000000 00000000 00000000 00000000 04000000 00000000")})), 1);
  EXPECT_EQ(GetMemberInt_StructEx(GetMemberStruct_StructEx(record, 0), 1), 12);  // the default font
}

TEST_F(CodecTest, ImageHandlesHandedAsBlocksGiveTheirBytesThroughTheShell) {
  // Values of the image handles' form are asked of the shell and never read as addresses: an
  // unknown one gives no bytes (reading 0x49040001 as an address would fault).
  constexpr int32_t kImage = 0x49040001, kStale = 0x49080001;
  EngineCoreHooks hooks;
  // The hook answers only for kImage; any other value gets false, leaving the member with no
  // block.
  hooks.image_bytes = [](int32_t image, std::vector<uint8_t>* bytes) {
    if (image != kImage) return false;
    *bytes = {0x89, 'P', 'N', 'G'};
    return true;
  };
  SetEngineCoreHooks(hooks);
  InsertMember_StructEx(record, -1, 2);
  // SetMemberBin receives the image handle itself, and GetMemberBin then returns a block with the
  // bytes the hook supplied.
  SetMemberBin_StructEx(record, 0, kImage);
  EXPECT_EQ(BlockBytes(GetMemberBin_StructEx(record, 0)), (std::vector<uint8_t>{0x89, 'P', 'N', 'G'}));
  SetMemberBin_StructEx(record, 1, kStale);
  EXPECT_EQ(GetMemberBin_StructEx(record, 1), 0);
}

// Nested records `levels` deep: each level a record with one member holding the next.
std::vector<uint8_t> Nested(int levels) {
  std::vector<uint8_t> out;
  out.reserve(static_cast<size_t>(levels) * 36 + 16);
  auto put = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  // Each level writes a 16-byte header with one member and a 20-byte kind-12 entry whose length
  // word counts the inner record: 36 * (L - 1) + 16 bytes at level L. For levels = 2 the lengths
  // are 52 then 16, and the total 36 * 2 + 16 = 88 matches the reserve.
  for (int level = levels; level > 0; --level) {
    // The entry's member count must match the record it introduces: 1, except at the last level,
    // whose inner record is the empty one.
    const uint32_t inner_members = level > 1 ? 1 : 0;
    for (uint32_t v : {999999999u, 12u, 0u, 1u, 12u, 0u, inner_members, 0u}) put(v);
    put(static_cast<uint32_t>(36 * (level - 1) + 16));
  }
  // The innermost, empty record sits at depth levels, so Nested(kMaxRecordDepth) is the deepest
  // input accepted.
  for (uint32_t v : {999999999u, 12u, 0u, 0u}) put(v);
  return out;
}

TEST_F(CodecTest, DamagedInputAnswersZeroAndLeavesAnEmptyRecord) {
  const std::vector<uint8_t> huge_members = Hex("FFC99A3B 0C000000 00000000 FFFFFF7F");
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"nothing", {}},
      {"three bytes", Hex("FFC99A")},
      {"20 bytes beginning with 5", Concat({Hex("05000000"), std::vector<uint8_t>(16, 0)})},
      {"header only, 1000 members", Hex("FFC99A3B 0C000000 00000000 E8030000")},
      {"huge member count", huge_members},
      {"huge attribute count", Hex("FFC99A3B 0C000000 FFFFFF7F 01000000 00000000000000000000000000000000 00000000")},
      {"negative count", Hex("FFC99A3B 0C000000 00000000 FFFFFFFF")},
      {"another header kind", Hex("FFC99A3B 0B000000 00000000 00000000")},
      {"cut in the entry", Concat({Hex(kHeaderOneMember), Hex("03000000 00000000 00000000 00000000 0500")})},
      {"name past the end", Concat({Hex(kHeaderOneMember), Hex("03000000 00000000 00000000 FF000000 05000000")})},
      {"negative name length", Concat({Hex(kHeaderOneMember), Hex("03000000 00000000 00000000 FEFFFFFF 05000000")})},
      {"text past the end", Concat({Hex(kHeaderOneMember), Hex("0A000000 00000000 00000000 00000000 FFFFFF7F 4100")})},
      {"negative bytes length", Concat({Hex(kHeaderOneMember), Hex("0B000000 00000000 00000000 00000000 FFFFFFFF 41")})},
      {"nested record past the end", Concat({Hex(kHeaderOneMember), Hex("0C000000 00000000 00000000 00000000 40000000 FFC99A3B")})},
      {"nested record damaged", Concat({Hex(kHeaderOneMember), Hex("0C000000 00000000 00000000 00000000 05000000 0500000000")})},
      {"nesting too deep", Nested(kMaxRecordDepth + 1)},
      {"nesting far too deep", Nested(20000)},
  };
  // Every case starts from a record with two members and one int set, so a refused load visibly
  // empties it: no members and a 16-byte pack.
  for (const auto& c : cases) {
    DeleteMember_StructEx(record, -1, 0);
    InsertMember_StructEx(record, -1, 2);
    SetMemberInt_StructEx(record, 0, 1);
    EXPECT_EQ(LoadBytes(record, c.bytes), 0) << c.name;
    EXPECT_EQ(GetMemberCount_StructEx(record), 0) << c.name;
    EXPECT_EQ(PackBytes(record).size(), 16u) << c.name;
  }
  // A null block is refused as well.
  EXPECT_EQ(Load_StructEx(record, 0), 0);
}

TEST_F(CodecTest, NestingUpToTheLimitLoadsAndPacksBack) {
  const auto bytes = Nested(kMaxRecordDepth);
  // Nesting exactly kMaxRecordDepth levels below the top is accepted and packs back byte for byte.
  ASSERT_EQ(LoadBytes(record, bytes), 1);
  EXPECT_EQ(PackBytes(record), bytes);
}

TEST_F(CodecTest, TrailingBytesAfterThePackedRecordAreIgnored) {
  auto bytes = Concat({Hex(kHeaderOneMember), Hex("03000000 00000000 00000000 00000000 05000000"), Hex("EE EE")});
  // The loader stops after the record the header describes, so the two extra bytes are no error.
  EXPECT_EQ(LoadBytes(record, bytes), 1);
  // Without them the input equals exactly what the record packs to.
  bytes.resize(bytes.size() - 2);
  EXPECT_EQ(PackBytes(record), bytes);
}

}  // namespace
}  // namespace lumo::engine
