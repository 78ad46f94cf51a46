/*
 * Drives the exported skin-info calls the way an outside program does, through integer handles.
 * Each test creates a record, fills it by unpacking a caller's byte block or through
 * RexcSetSkinData, packs or reads fields back, then disposes it. Results are checked against
 * EncodePackedSkin's bytes or against the SkinContent that FindSkinInfoContent holds. A handle
 * works only between create and dispose; with 0 or a disposed handle the calls answer 0 and the
 * lookups answer null.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/skininfo/packed_skin.h"
#include "engine/skininfo/skin_info_record.h"
#include "engine/abi/skininfo_exports.h"
#include "engine/skininfo/tests/skin_test_util.h"

namespace lumo::engine {
namespace {

using testing::Bytes;
using testing::Utf16;

// A caller's byte block {1, length, bytes}, as the program hands its arrays to the engine.
std::vector<uint8_t> Block(const std::vector<uint8_t>& bytes) {
  // Two 32-bit header words in host byte order come first, then the payload, so the 12 bytes of
  // "picture zero" make a 20-byte block.
  std::vector<uint8_t> block(8 + bytes.size());
  int32_t header[2] = {1, static_cast<int32_t>(bytes.size())};
  std::memcpy(block.data(), header, 8);
  // An empty vector's data() may be null, and memcpy with a null pointer is undefined even for
  // zero bytes, so the copy is skipped and the block is just {1, 0}.
  if (!bytes.empty()) std::memcpy(block.data() + 8, bytes.data(), bytes.size());
  return block;
}

EngineAddress Address(const void* p) { return reinterpret_cast<EngineAddress>(p); }

// Reads only the length word at offset 4 and copies that many bytes from offset 8, ignoring the
// first word. The block must be non-zero and laid out as Block lays it out.
std::vector<uint8_t> BlockBytes(EngineAddress block) {
  int32_t length;
  std::memcpy(&length, reinterpret_cast<const uint8_t*>(block) + 4, 4);
  auto data = reinterpret_cast<const uint8_t*>(block) + 8;
  return {data, data + length};
}

// Version 17 is stored here, yet after unpacking or packing the tests read back 18.
SkinContent SampleSkin() {
  SkinContent skin;
  skin.version = 17;
  skin.kind = 700;
  skin.name = Utf16(u"skin");
  skin.author = Utf16(u"someone");
  skin.params = {10, 20, 30};
  // The {} zero-fills every field, so only the fields set below differ from zero. Setting field 14
  // on b means a record has at least 15 fields.
  ElementFields a{}, b{}, c{};
  a[0] = 0;
  a[5] = 4;
  b[0] = -2;
  b[14] = 99;
  c[0] = 1;
  skin.elements = {a, b, c};
  skin.pictures = {Bytes("picture zero"), Bytes("picture one")};
  return skin;
}

// RexcSetSkinData answers with its own value argument, 1600 here, even for handle 0; the other
// calls answer 0.
TEST(SkinInfoExports, NullAndStaleHandlesDoNothing) {
  uint8_t block[8] = {1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(RexcUnSkinToSkinInfo(0, Address(block)), 0);
  EXPECT_EQ(RexcSetSkinData(0, 1, 0, 1600), 1600);
  EXPECT_EQ(RexcPackSkinInfo(0), 0);
  EXPECT_EQ(RexcDisposeSkinInfo(0), 0);
  EXPECT_EQ(RexcGetSkinInfoField(0, kSkinInfoKind), 0);

  int32_t handle = RexcCreateSkinInfo();
  ASSERT_NE(handle, 0);
  EXPECT_EQ(RexcUnSkinToSkinInfo(handle, 0), 0);
  // The first dispose answers 1 and the second answers 0; after that the handle acts like 0.
  EXPECT_EQ(RexcDisposeSkinInfo(handle), 1);
  EXPECT_EQ(RexcDisposeSkinInfo(handle), 0);
  EXPECT_EQ(RexcUnSkinToSkinInfo(handle, Address(block)), 0);
  EXPECT_EQ(RexcPackSkinInfo(handle), 0);
  EXPECT_EQ(FindSkinInfoContent(handle), nullptr);
}

TEST(SkinInfoExports, UnpackThenReadFieldsThroughTheAccessor) {
  std::vector<uint8_t> packed;
  ASSERT_TRUE(EncodePackedSkin(SampleSkin(), packed));
  auto block = Block(packed);
  int32_t handle = RexcCreateSkinInfo();
  ASSERT_EQ(RexcUnSkinToSkinInfo(handle, Address(block.data())), 1);

  EXPECT_EQ(RexcGetSkinInfoField(handle, kSkinInfoVersion), 18);
  EXPECT_EQ(RexcGetSkinInfoField(handle, kSkinInfoKind), 700);
  EXPECT_EQ(RexcGetSkinInfoField(handle, kSkinInfoElementCount), 3);
  EXPECT_EQ(RexcGetSkinInfoField(handle, kSkinInfoPictureCount), 2);
  EXPECT_EQ(RexcGetSkinInfoField(handle, kSkinInfoParamCount), 3);
  // Length is in bytes with the terminator: "skin" is 4 UTF-16 units, or 8 bytes, plus the 2 zero
  // bytes that Utf16 appends, giving 10.
  ASSERT_EQ(RexcGetSkinInfoField(handle, kSkinInfoNameLength), 10);
  EXPECT_EQ(std::memcmp(reinterpret_cast<const void*>(RexcGetSkinInfoField(handle, kSkinInfoNameAddress)),
                        Utf16(u"skin").data(), 10), 0);
  auto params = reinterpret_cast<const int32_t*>(RexcGetSkinInfoField(handle, kSkinInfoParamsAddress));
  EXPECT_EQ(params[2], 30);
  auto records = reinterpret_cast<const int32_t*>(RexcGetSkinInfoField(handle, kSkinInfoElementsAddress));
  // Records lie end to end at 15 int32 fields each, so element 1 starts at index 15: index 15 is
  // b[0] = -2 and index 29 is b[14] = 99.
  EXPECT_EQ(records[15 + 0], -2);
  EXPECT_EQ(records[15 + 14], 99);
  auto lengths = reinterpret_cast<const int32_t*>(RexcGetSkinInfoField(handle, kSkinInfoPictureLengthsAddress));
  auto pictures = reinterpret_cast<const EngineAddress*>(RexcGetSkinInfoField(handle, kSkinInfoPicturesAddress));
  EXPECT_EQ(lengths[1], 11);
  EXPECT_EQ(std::memcmp(reinterpret_cast<const void*>(pictures[1]), "picture one", 11), 0);
  EXPECT_EQ(RexcGetSkinInfoField(handle, 13), 0);
  // The struct view shares the held data with the accessor: its pictures value equals the
  // accessor's pictures address.
  const EngineSkinInfo* info = FindEngineSkinInfo(handle);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->element_count, 3);
  EXPECT_EQ(info->pictures, RexcGetSkinInfoField(handle, kSkinInfoPicturesAddress));
  RexcDisposeSkinInfo(handle);
  EXPECT_EQ(FindEngineSkinInfo(handle), nullptr);
}

// The packing road in the order the program takes it gives the writer's bytes.
TEST(SkinInfoExports, PackingRoadMatchesTheWriter) {
  // Codes 0 to 12 are set in order, and each count (6, 9, 11) comes before its entries, because
  // subs at or past a count are ignored.
  SkinContent skin = SampleSkin();
  int32_t h = RexcCreateSkinInfo();
  RexcSetSkinData(h, 0, 0, skin.version);
  RexcSetSkinData(h, 1, 0, skin.kind);
  RexcSetSkinData(h, 2, 0, static_cast<EngineAddress>(skin.name.size()));
  RexcSetSkinData(h, 3, 0, Address(skin.name.data()));
  RexcSetSkinData(h, 4, 0, static_cast<EngineAddress>(skin.author.size()));
  RexcSetSkinData(h, 5, 0, Address(skin.author.data()));
  RexcSetSkinData(h, 6, 0, static_cast<EngineAddress>(skin.pictures.size()));
  for (size_t i = 0; i < skin.pictures.size(); ++i) {
    RexcSetSkinData(h, 7, int32_t(i), static_cast<EngineAddress>(skin.pictures[i].size()));
    RexcSetSkinData(h, 8, int32_t(i), Address(skin.pictures[i].data()));
  }
  RexcSetSkinData(h, 9, 0, static_cast<EngineAddress>(skin.elements.size()));
  for (size_t j = 0; j < skin.elements.size(); ++j) RexcSetSkinData(h, 10, int32_t(j), Address(skin.elements[j].data()));
  RexcSetSkinData(h, 11, 0, static_cast<EngineAddress>(skin.params.size()));
  // Sub -1 at code 12 copies the whole param table, reading as many int32 as the count set at 11.
  RexcSetSkinData(h, 12, -1, Address(skin.params.data()));

  EngineAddress block = RexcPackSkinInfo(h);
  ASSERT_NE(block, 0);
  EXPECT_EQ(RexcGetSkinInfoField(h, kSkinInfoVersion), 18);
  std::vector<uint8_t> expected;
  ASSERT_TRUE(EncodePackedSkin(skin, expected));
  EXPECT_EQ(BlockBytes(block), expected);
  // The engine's block begins with a word of 0 or less, unlike the 1 in a caller's block.
  int32_t holder;
  std::memcpy(&holder, reinterpret_cast<const void*>(block), 4);
  EXPECT_LE(holder, 0);
  RexcDisposeSkinInfo(h);
}

// With sub -1, codes 7, 8 and 10 each read a whole table of count entries: int32 lengths,
// EngineAddress values and records.
TEST(SkinInfoExports, WholeTableFormsOfSetSkinData) {
  SkinContent skin = SampleSkin();
  int32_t h = RexcCreateSkinInfo();
  std::vector<int32_t> lengths;
  std::vector<EngineAddress> addresses;
  for (const auto& p : skin.pictures) {
    lengths.push_back(static_cast<int32_t>(p.size()));
    addresses.push_back(Address(p.data()));
  }
  RexcSetSkinData(h, 6, 0, 2);
  RexcSetSkinData(h, 7, -1, Address(lengths.data()));
  RexcSetSkinData(h, 8, -1, Address(addresses.data()));
  RexcSetSkinData(h, 9, 0, 3);
  RexcSetSkinData(h, 10, -1, Address(skin.elements.data()));
  RexcSetSkinData(h, 11, 0, 3);
  // Sub 1 sets only the second param, so the other two stay zero and the params read {0, -7, 0}.
  RexcSetSkinData(h, 12, 1, -7);
  const SkinContent* held = FindSkinInfoContent(h);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->pictures, skin.pictures);
  EXPECT_EQ(held->elements, skin.elements);
  EXPECT_EQ(held->params, (std::vector<int32_t>{0, -7, 0}));
  RexcDisposeSkinInfo(h);
}

TEST(SkinInfoExports, SubIndexesOutsideTheCountsAreIgnored) {
  int32_t h = RexcCreateSkinInfo();
  // Only field 0 is 5, so any record that was taken would differ from the zero record expected
  // below.
  int32_t record[15] = {5};
  uint8_t picture[4] = {1, 2, 3, 4};
  RexcSetSkinData(h, 6, 0, 1);
  RexcSetSkinData(h, 9, 0, 1);
  RexcSetSkinData(h, 11, 0, 1);
  struct Case { int32_t index, sub; EngineAddress value; };
  // Subs at or past a count of 1 or below zero, negative counts and lengths, and codes 13 and -1
  // must all leave the tables exactly as the three counts made them.
  const Case cases[] = {
      {7, 1, 4}, {7, -2, 4}, {8, 1, Address(picture)}, {8, 99999, Address(picture)},
      {10, 1, Address(record)}, {10, -5, Address(record)}, {12, 1, 7}, {12, 1000000, 7},
      {2, 0, -1}, {6, 0, -3}, {9, 0, -1}, {11, 0, EngineAddress{-100}}, {13, 0, 1}, {-1, 0, 1},
  };
  // The answer is the value argument whether or not the call took effect.
  for (const auto& c : cases) EXPECT_EQ(RexcSetSkinData(h, c.index, c.sub, c.value), c.value);
  const SkinContent* held = FindSkinInfoContent(h);
  EXPECT_EQ(held->pictures, std::vector<std::vector<uint8_t>>(1));
  EXPECT_EQ(held->elements, std::vector<ElementFields>(1));
  EXPECT_EQ(held->params, std::vector<int32_t>(1));
  RexcDisposeSkinInfo(h);
}

TEST(SkinInfoExports, DamagedSkinKeepsWhatFitsAndAnswersZero) {
  std::vector<uint8_t> packed;
  ASSERT_TRUE(EncodePackedSkin(SampleSkin(), packed));
  packed[24] = 0xFF;  // picture count far past the bytes
  packed[27] = 0x10;
  auto block = Block(packed);
  int32_t h = RexcCreateSkinInfo();
  // Unpacking answers 0, yet kind and the element and param counts still read back, while the
  // pictures address reads 0.
  EXPECT_EQ(RexcUnSkinToSkinInfo(h, Address(block.data())), 0);
  EXPECT_EQ(RexcGetSkinInfoField(h, kSkinInfoKind), 700);
  EXPECT_EQ(RexcGetSkinInfoField(h, kSkinInfoElementCount), 3);
  EXPECT_EQ(RexcGetSkinInfoField(h, kSkinInfoParamCount), 3);
  EXPECT_EQ(RexcGetSkinInfoField(h, kSkinInfoPicturesAddress), 0);
  RexcDisposeSkinInfo(h);
}

TEST(SkinInfoExports, RecordsAreReleasedByDispose) {
  size_t before = LiveSkinInfoCount();
  int32_t a = RexcCreateSkinInfo();
  int32_t b = RexcCreateSkinInfo();
  EXPECT_EQ(LiveSkinInfoCount(), before + 2);
  RexcDisposeSkinInfo(a);
  RexcDisposeSkinInfo(b);
  EXPECT_EQ(LiveSkinInfoCount(), before);
}

}  // namespace
}  // namespace lumo::engine

#include "engine/abi/record_exports.h"

namespace lumo::engine {
namespace {

// The program's byte array form handed to record setters: {1, length, bytes}.
struct ByteArg {
  // ByteArg owns its block, so the address stays valid only while the ByteArg lives.
  std::vector<uint8_t> block;
  explicit ByteArg(const std::vector<uint8_t>& bytes) : block(Block(bytes)) {}
  EngineAddress address() const { return Address(block.data()); }
};

// Root holds a head (version 16, kind 1200, a name), three elements with a picture in the second
// one's tenth member, and two params. Read as a skin, it gives version 18 and one picture entry
// per element.
TEST(SkinInfoExports, RecordFormInputIsReadAsASkin) {
  int32_t root = Create_StructEx();
  InsertMember_StructEx(root, -1, 3);
  int32_t head = GetMemberStruct_StructEx(root, 0);
  InsertMember_StructEx(head, -1, 4);
  SetMemberInt_StructEx(head, 0, 16);
  SetMemberInt_StructEx(head, 1, 1200);
  ByteArg name(Utf16(u"rec"));
  SetMemberBin_StructEx(head, 2, name.address());
  int32_t elements = GetMemberStruct_StructEx(root, 1);
  InsertMember_StructEx(elements, -1, 3);
  const std::vector<uint8_t> picture = Bytes("a picture of some length");
  for (int32_t i = 0; i < 3; ++i) {
    int32_t element = GetMemberStruct_StructEx(elements, i);
    InsertMember_StructEx(element, -1, i == 1 ? 10 : 9);
    SetMemberInt_StructEx(element, 0, i == 0 ? -4 : 7);  // drawn, picture, picture
    for (int32_t f = 1; f < 9; ++f) SetMemberInt_StructEx(element, f, i * 10 + f);
  }
  ByteArg picture_arg(picture);
  SetMemberBin_StructEx(GetMemberStruct_StructEx(elements, 1), 9, picture_arg.address());
  int32_t params = GetMemberStruct_StructEx(root, 2);
  InsertMember_StructEx(params, -1, 2);
  SetMemberInt_StructEx(params, 0, 5);
  SetMemberInt_StructEx(params, 1, -6);
  std::vector<uint8_t> packed = BlockBytes(Pack_StructEx(root));
  Destroy_StructEx(root);

  auto block = Block(packed);
  int32_t h = RexcCreateSkinInfo();
  ASSERT_EQ(RexcUnSkinToSkinInfo(h, Address(block.data())), 1);
  const SkinContent* skin = FindSkinInfoContent(h);
  EXPECT_EQ(skin->version, 18);
  EXPECT_EQ(skin->kind, 1200);
  EXPECT_EQ(skin->params, (std::vector<int32_t>{5, -6}));
  ASSERT_EQ(skin->elements.size(), 3u);
  // Element 0 keeps -4; elements 1 and 2 were given 7 but read back as their own indexes. Field f
  // of element i holds i * 10 + f, which gives 28.
  EXPECT_EQ(skin->elements[0][0], -4);
  EXPECT_EQ(skin->elements[1][0], 1);  // its own index
  EXPECT_EQ(skin->elements[2][0], 2);
  EXPECT_EQ(skin->elements[2][8], 28);
  ASSERT_EQ(skin->pictures.size(), 3u);
  EXPECT_TRUE(skin->pictures[0].empty());
  EXPECT_EQ(skin->pictures[1], picture);
  EXPECT_TRUE(skin->pictures[2].empty());
  RexcDisposeSkinInfo(h);
}

// The record hook answers false for a skin whose count runs past its end, unlike
// RexcUnSkinToSkinInfo, which keeps what fits.
TEST(SkinInfoExports, RecordLoaderHookDecodesOnlyWholeSkins) {
  std::vector<uint8_t> packed;
  ASSERT_TRUE(EncodePackedSkin(SampleSkin(), packed));
  SkinRecordSource source;
  ASSERT_TRUE(DecodePackedSkinForRecords(packed, &source));
  EXPECT_EQ(source.control_kind, 700);
  EXPECT_EQ(source.elements.size(), 3u);
  EXPECT_EQ(source.pictures.size(), 2u);
  EXPECT_FALSE(DecodePackedSkinForRecords(testing::Hex("FFD8FFE1 0018 45786966 0000"), &source));
  packed[40] = 0x7F;  // parameter count past the end
  EXPECT_FALSE(DecodePackedSkinForRecords(packed, &source));
}

}  // namespace
}  // namespace lumo::engine
