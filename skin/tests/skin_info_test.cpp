/*
 * Tests SkinInfo, the editable in-memory skin, against the packed byte form read by the engine's
 * DecodePackedSkin. A skin holds a kind, a version, name and author texts, a 1-based parameter
 * list, and a 1-based element list. Each element pairs an ElementRecord with its own picture
 * bytes. PackSkinInfo stores each distinct picture once, putting a picture element's table index
 * in field 0 and storing other kinds as negative codes; LoadSkinInfo turns these back into
 * per-element pictures. The tests cover round trips, picture sharing between copies, older
 * versions, plain pictures, damaged input and list index rules.
 */
#include <gtest/gtest.h>

#include "engine/skininfo/packed_skin.h"
#include "engine/skininfo/tests/skin_test_util.h"
#include "skin/skin_info.h"

namespace lumo::skin {
namespace {

using engine::testing::Bytes;
using engine::testing::Hex;
using engine::testing::Utf16;

// Fills fields 1 onward with seed * 100 + field number so every field is distinct; seed 3 gives
// 314 in field 14. Seed 0 leaves everything but the kind at zero.
ElementRecord Record(int32_t kind, int32_t seed = 0) {
  ElementRecord r{};
  r[0] = kind;
  for (size_t f = 1; f < r.size(); ++f) r[f] = seed ? seed * 100 + int32_t(f) : 0;
  return r;
}

// A skin holding exactly the given elements and pictures, no parameters.
SkinInfo SkinWith(const std::vector<std::pair<ElementRecord, ByteBlock>>& elements) {
  // Loading no bytes first removes the default parameter and element. Index -1 then appends each
  // given element in order.
  SkinInfo skin;
  skin.LoadSkinInfo({});
  for (const auto& [record, picture] : elements) skin.InsertElement(-1, record, picture);
  return skin;
}

// Fails the calling test if the bytes are not read as a packed skin, and still returns whatever
// was decoded.
engine::SkinContent Decode(const ByteBlock& bytes) {
  engine::SkinContent content;
  EXPECT_EQ(engine::DecodePackedSkin(bytes, content), engine::SkinDecodeResult::kPackedSkin);
  return content;
}

// Collects each element's picture in order, using 1-based element indexes.
std::vector<ByteBlock> Pictures(const SkinInfo& skin) {
  std::vector<ByteBlock> out;
  for (int32_t i = 1; i <= skin.GetElementCount(); ++i) {
    ElementRecord r;
    ByteBlock p;
    skin.GetElement(i, r, p, false, false);
    out.push_back(p);
  }
  return out;
}

// A fresh SkinInfo is not empty: it holds one zero parameter and one all-zero element.
TEST(SkinInfo, NewRecordHoldsOneParameterAndOneElement) {
  SkinInfo skin;
  EXPECT_EQ(skin.GetVersion(), 0);
  EXPECT_EQ(skin.GetSkinKind(), 0);
  EXPECT_EQ(skin.GetParamCount(), 1);
  EXPECT_EQ(skin.GetParam(1), 0);
  EXPECT_EQ(skin.GetElementCount(), 1);
  EXPECT_EQ(skin.GetElementValues(1), ElementRecord{});
  EXPECT_TRUE(skin.name_bytes().empty());
}

TEST(SkinInfo, SharedPicturesAreStoredOnceAndComeBackPerElement) {
  const ByteBlock a = Bytes("picture A"), b = Bytes("picture B");
  // Elements 1 and 3 hold equal picture bytes, and element 4 is kind 5 with no picture.
  SkinInfo skin = SkinWith({{Record(0, 1), a}, {Record(0, 2), b}, {Record(0, 3), a}, {Record(5, 4), {}}});
  skin.SetSkinKind(1600);
  skin.InsertParam(-1, 42);
  ByteBlock packed = skin.PackSkinInfo();

  engine::SkinContent stored = Decode(packed);
  EXPECT_EQ(stored.version, 18);
  // The table keeps a and b once each, in order of first use. Field 0 of the picture elements
  // holds table index 0, 1, 0, kind 5 is stored as -5, and other fields such as 314 pass through
  // unchanged.
  EXPECT_EQ(stored.pictures, (std::vector<ByteBlock>{a, b}));
  ASSERT_EQ(stored.elements.size(), 4u);
  EXPECT_EQ(stored.elements[0][0], 0);
  EXPECT_EQ(stored.elements[1][0], 1);
  EXPECT_EQ(stored.elements[2][0], 0);
  EXPECT_EQ(stored.elements[3][0], -5);
  EXPECT_EQ(stored.elements[2][14], 314);

  // Loading turns each table index back into a kind-0 element with that picture, and every
  // element's values equal the originals.
  SkinInfo back;
  back.LoadSkinInfo(packed);
  EXPECT_EQ(back.GetVersion(), 18);
  EXPECT_EQ(back.GetSkinKind(), 1600);
  EXPECT_EQ(back.GetParamCount(), 1);
  EXPECT_EQ(back.GetParam(1), 42);
  EXPECT_EQ(Pictures(back), (std::vector<ByteBlock>{a, b, a, {}}));
  for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(back.GetElementValues(i), skin.GetElementValues(i)) << i;
}

// Elements loaded from one table entry, and copies of a record, share picture bytes; changing one
// element's picture, or a copy's, must leave every other holder as it was.
TEST(SkinInfo, ChangingASharedPictureChangesOnlyThatElement) {
  const ByteBlock a = Bytes("picture A"), b = Bytes("picture B"), c = Bytes("picture C");
  SkinInfo loaded;
  // The copy is taken from a loaded skin whose elements 1 and 3 came from one table entry.
  loaded.LoadSkinInfo(SkinWith({{Record(0), a}, {Record(0), b}, {Record(0), a}}).PackSkinInfo());
  SkinInfo copy = loaded;

  // Giving the copy's element 1 picture c and writing a's bytes into its element 2 must not reach
  // the loaded skin, nor the copy's element 3.
  copy.SetElement(1, Record(0), c, true, false);
  copy.SetPictureElement(2, a, MaterialFields{});
  EXPECT_EQ(Pictures(copy), (std::vector<ByteBlock>{c, a, a}));
  EXPECT_EQ(Pictures(loaded), (std::vector<ByteBlock>{a, b, a}));

  ByteBlock out;
  ElementRecord record;
  // Editing the bytes returned by GetElement does not change the stored picture.
  loaded.GetElement(3, record, out, true, false);
  out[0] = 'X';
  EXPECT_EQ(Pictures(loaded)[2], a);

  // Equal bytes in separate blocks and the shared block both pack as one picture.
  EXPECT_EQ(Decode(copy.PackSkinInfo()).pictures, (std::vector<ByteBlock>{c, a}));
  // Turning element 1 into kind 2 drops its picture from the pack, leaving only a.
  copy.SetElementValues(1, Record(2));
  EXPECT_EQ(Decode(copy.PackSkinInfo()).pictures, std::vector<ByteBlock>{a});
}

TEST(SkinInfo, PictureElementWithoutPicturePacksAsEmptyKind) {
  // A kind-0 element with no picture packs as -1 instead of taking a table index. It loads back as
  // kMaterialEmpty with no bytes.
  const ByteBlock a = Bytes("A");
  SkinInfo skin = SkinWith({{Record(0), a}, {Record(0), {}}, {Record(0), a}});
  engine::SkinContent stored = Decode(skin.PackSkinInfo());
  EXPECT_EQ(stored.pictures, std::vector<ByteBlock>{a});
  EXPECT_EQ(stored.elements[0][0], 0);
  EXPECT_EQ(stored.elements[1][0], -1);
  EXPECT_EQ(stored.elements[2][0], 0);

  SkinInfo back;
  back.LoadSkinInfo(skin.PackSkinInfo());
  EXPECT_EQ(back.GetElementKind(2), kMaterialEmpty);
  EXPECT_TRUE(Pictures(back)[1].empty());
}

TEST(SkinInfo, PackingLeavesTheRecordUnchanged) {
  SkinInfo skin = SkinWith({{Record(0, 1), Bytes("x")}, {Record(3, 2), {}}});
  // before is a copy, so comparing after the pack shows that PackSkinInfo changes no element value
  // or picture of the skin it packs.
  SkinInfo before = skin;
  EXPECT_FALSE(skin.PackSkinInfo().empty());
  for (int32_t i = 1; i <= 2; ++i) EXPECT_EQ(skin.GetElementValues(i), before.GetElementValues(i));
  EXPECT_EQ(Pictures(skin), Pictures(before));
}

TEST(SkinInfo, FourBytesSetTheKindAndKeepVersionAndTexts) {
  SkinInfo skin = SkinWith({{Record(0), Bytes("p")}});
  skin.SetSkinName("名称");
  skin.SetSkinAuthor("作者");
  skin.SetSkinKind(700);
  SkinInfo named;
  named.LoadSkinInfo(skin.PackSkinInfo());
  ASSERT_EQ(named.GetVersion(), 18);

  // These four bytes are a bare kind code, 1600 by the expectation below. Loading them sets the
  // kind and clears elements and parameters, but version, name and author from the earlier load
  // stay.
  named.LoadSkinInfo(Hex("40060000"));
  EXPECT_EQ(named.GetSkinKind(), 1600);
  EXPECT_EQ(named.GetElementCount(), 0);
  EXPECT_EQ(named.GetParamCount(), 0);
  EXPECT_EQ(named.GetVersion(), 18);
  EXPECT_EQ(named.GetSkinName(), "名称");
  EXPECT_EQ(named.GetSkinAuthor(), "作者");

  // Empty bytes reset everything, including the version and both texts.
  named.LoadSkinInfo({});
  EXPECT_EQ(named.GetVersion(), 0);
  EXPECT_EQ(named.GetSkinKind(), 0);
  EXPECT_EQ(named.GetSkinName(), "");
  EXPECT_TRUE(named.name_bytes().empty() && named.author_bytes().empty());
  EXPECT_EQ(named.GetElementCount(), 0);
  EXPECT_EQ(named.GetParamCount(), 0);
}

// The name is kept as UTF-16 bytes, and GetSkinName converts them back to the same text.
TEST(SkinInfo, NamesAreUtf16OfCodePage936Text) {
  SkinInfo skin;
  skin.SetSkinName("皮肤");
  EXPECT_EQ(skin.name_bytes(), Utf16(u"皮肤"));
  EXPECT_EQ(skin.GetSkinName(), "皮肤");
}

TEST(SkinInfo, OlderVersionsLoadAndPackAsEighteen) {
  // In the old format, field 0 of each element is either a picture index (1 names one, 0 names
  // zero) or a negative kind; -2 gives kind 2 with no picture.
  engine::SkinContent old;
  old.kind = 1000;
  old.name = Utf16(u"old");
  old.params = {3, 4};
  engine::ElementFields e0{}, e1{}, e2{};
  e0[0] = 1;  // picture index 1
  e0[8] = 8;
  e1[0] = -2;
  e2[0] = 0;
  old.elements = {e0, e1, e2};
  old.pictures = {Bytes("zero"), Bytes("one")};
  for (int32_t version : {16, 17}) {
    SCOPED_TRACE(version);
    SkinInfo skin;
    skin.LoadSkinInfo(engine::testing::WriteOldSkin(version, old));
    // The version read in is kept and reported, but packing writes 18.
    EXPECT_EQ(skin.GetVersion(), version);
    EXPECT_EQ(skin.GetSkinKind(), 1000);
    EXPECT_EQ(Pictures(skin), (std::vector<ByteBlock>{Bytes("one"), {}, Bytes("zero")}));
    EXPECT_EQ(skin.GetElementKind(2), 2);
    EXPECT_EQ(skin.GetElementValues(1)[8], 8);

    engine::SkinContent repacked = Decode(skin.PackSkinInfo());
    EXPECT_EQ(repacked.version, 18);
    EXPECT_EQ(repacked.params, old.params);
    EXPECT_EQ(repacked.name, old.name);
    // Repacked pictures follow first use, so one comes before zero even though the old table
    // listed zero first.
    EXPECT_EQ(repacked.pictures, (std::vector<ByteBlock>{Bytes("one"), Bytes("zero")}));
  }
}

TEST(SkinInfo, PlainPictureLoadsAsOnePictureElement) {
  const ByteBlock png = Hex("89504E470D0A1A0A0000000D49484452000000010000000108060000001F15C489");
  SkinInfo skin;
  // Bytes that are not a skin report kNoSkin but still load as one kind-0 picture element, version
  // 17, with those bytes as its picture.
  EXPECT_EQ(skin.LoadSkinBytes(png), SkinBytesForm::kNoSkin);
  EXPECT_EQ(skin.GetSkinKind(), 0);
  EXPECT_EQ(skin.GetVersion(), 17);
  ASSERT_EQ(skin.GetElementCount(), 1);
  EXPECT_EQ(skin.GetElementKind(1), kMaterialPicture);
  EXPECT_EQ(Pictures(skin)[0], png);
}

TEST(SkinInfo, DanglingAndNegativeKindsNeverNameAnotherPicture) {
  engine::SkinContent hostile;
  engine::ElementFields e0{}, e1{};
  e0[0] = 0;
  e1[0] = 7;  // past the one-entry table
  hostile.elements = {e0, e1};
  hostile.pictures = {Bytes("only")};
  SkinInfo skin;
  skin.LoadSkinInfo(engine::testing::WriteOldSkin(18, hostile));
  // A picture index past the one-entry table loads as an empty element instead of naming some
  // other picture.
  EXPECT_EQ(skin.GetElementKind(2), kMaterialEmpty);

  // A record with a negative kind (for example pasted) is stored as an empty element.
  SkinInfo pasted = SkinWith({{Record(0), Bytes("a")}, {Record(0), Bytes("b")}, {Record(-1), {}}});
  // The -1 kind stays -1 when packed rather than becoming an index into the two-entry table.
  engine::SkinContent stored = Decode(pasted.PackSkinInfo());
  EXPECT_EQ(stored.elements[2][0], -1);
}

TEST(SkinInfo, IndexRulesOfListOperations) {
  const ByteBlock p1 = Bytes("1"), p2 = Bytes("2"), p3 = Bytes("3");
  auto three = [&] { return SkinWith({{Record(0, 1), p1}, {Record(0, 2), p2}, {Record(0, 3), p3}}); };

  // Index and count are a 1-based position and a length, and the count is clipped to the elements
  // that exist. An index of 0 or past the end, or a count of 0 or less, removes nothing. The
  // result is the number removed: index 2 with count 10 on three elements removes 2.
  struct Removal { int32_t index, count, removed; std::vector<ByteBlock> left; };
  const Removal removals[] = {
      {2, 1, 1, {p1, p3}}, {5, 1, 0, {p1, p2, p3}}, {2, 10, 2, {p1}}, {0, 1, 0, {p1, p2, p3}},
      {1, 0, 0, {p1, p2, p3}}, {1, -4, 0, {p1, p2, p3}}, {3, 1, 1, {p1, p2}},
  };
  for (const auto& r : removals) {
    SkinInfo skin = three();
    EXPECT_EQ(skin.RemoveElements(r.index, r.count), r.removed) << r.index << "," << r.count;
    EXPECT_EQ(Pictures(skin), r.left) << r.index << "," << r.count;
  }

  // Indexes 0, -1, 9 (past the end) and 4 (count + 1) all append.
  for (int32_t index : {0, 9, -1, 4}) {
    SkinInfo skin = three();
    skin.InsertElement(index, Record(2, 9), {});
    EXPECT_EQ(skin.GetElementCount(), 4);
    EXPECT_EQ(skin.GetElementKind(4), 2) << index;
  }
  SkinInfo front = three();
  // Index 1 inserts before the first element, and the first material field lands in record field
  // 1.
  front.InsertPictureElement(1, Bytes("new"), MaterialFields{5});
  EXPECT_EQ(Pictures(front), (std::vector<ByteBlock>{Bytes("new"), p1, p2, p3}));
  EXPECT_EQ(front.GetElementValues(1)[1], 5);

  SkinInfo skin = three();
  ElementRecord record = Record(7, 7);
  ByteBlock picture = Bytes("junk");
  // For an index past the end with the fourth argument false, GetElement clears the record and the
  // picture. With it true, the record is left alone.
  skin.GetElement(4, record, picture, false, false);
  EXPECT_EQ(record, ElementRecord{});
  EXPECT_TRUE(picture.empty());
  record = Record(7, 7);
  skin.GetElement(4, record, picture, true, false);
  EXPECT_EQ(record, Record(7, 7));  // skipped, left as it was
  // GetElementKind of an out-of-range index gives 0.
  EXPECT_EQ(skin.GetElementKind(0), 0);

  skin.SetElementValues(4, Record(3));  // ignored
  // Giving a picture element a non-picture kind drops its picture.
  skin.SetElementValues(2, Record(3));
  EXPECT_EQ(Pictures(skin), (std::vector<ByteBlock>{p1, {}, p3}));
  // With these flags the kind changes to 9, but the picture argument is not stored and p3 stays.
  skin.SetElement(3, Record(9), Bytes("kept?"), false, true);
  EXPECT_EQ(skin.GetElementKind(3), 9);
  EXPECT_EQ(Pictures(skin)[2], p3);
  // GetPictureElement returns the bytes and fields that SetPictureElement wrote, and the element
  // becomes kMaterialPicture.
  skin.SetPictureElement(1, Bytes("p"), MaterialFields{1, 2});
  ByteBlock got;
  MaterialFields fields{};
  skin.GetPictureElement(1, got, fields);
  EXPECT_EQ(got, Bytes("p"));
  EXPECT_EQ(fields[1], 2);
  EXPECT_EQ(skin.GetElementKind(1), kMaterialPicture);
}

TEST(SkinInfo, ParameterOperations) {
  SkinInfo skin;
  skin.LoadSkinInfo({});
  // Loading no bytes removed the default parameter, so these inserts and the one below give
  // exactly four.
  for (int32_t v : {10, 20, 30}) skin.InsertParam(0, v);
  skin.InsertParam(2, 15);
  EXPECT_EQ(skin.GetParamCount(), 4);
  EXPECT_EQ(skin.GetParam(2), 15);
  // SetParam past the count is ignored, and GetParam past it gives 0.
  skin.SetParam(5, 99);
  skin.SetParam(4, 31);
  EXPECT_EQ(skin.GetParam(4), 31);
  EXPECT_EQ(skin.GetParam(5), 0);
  // RemoveParams clips the count: asked for 5 from position 3, only parameters 3 and 4 exist, so 2
  // go. A second call at 3 then finds nothing.
  EXPECT_EQ(skin.RemoveParams(3, 5), 2);
  EXPECT_EQ(skin.RemoveParams(3, 1), 0);
  EXPECT_EQ(skin.GetParamCount(), 2);
}

}  // namespace
}  // namespace lumo::skin

namespace lumo::skin {
namespace {

// A kind-2500 skin of 1,208 bytes whose last picture ends the file.
ByteBlock EditBoxSkin() {
  // Two pictures of 400 and 506 bytes sit on either side of a rectangle element with no picture,
  // so losing the final byte leaves the first picture whole.
  SkinInfo skin = SkinWith({{Record(0, 1), ByteBlock(400, 0xA1)},
                            {Record(kMaterialRectangle, 2), {}},
                            {Record(0, 3), ByteBlock(506, 0xB2)}});
  skin.SetVersion(18);
  skin.SetSkinKind(2500);
  skin.SetSkinName("edit");
  skin.InsertParam(-1, 11);
  skin.InsertParam(-1, 12);
  return skin.PackSkinInfo();
}

TEST(SkinInfo, CutSkinIsToldFromAnEmptyOneAndKeepsWhatLiesInside) {
  ByteBlock whole = EditBoxSkin();
  ASSERT_EQ(whole.size(), 1208u);
  SkinInfo skin;
  // LoadSkinInfo answers true or false, while LoadSkinBytes sorts input into a skin, no skin, or a
  // damaged skin.
  EXPECT_TRUE(skin.LoadSkinInfo(whole));
  EXPECT_EQ(skin.LoadSkinBytes(whole), SkinBytesForm::kSkin);
  EXPECT_TRUE(skin.LoadSkinInfo({}));  // empty bytes are an empty skin, not a failure
  EXPECT_EQ(skin.LoadSkinBytes({}), SkinBytesForm::kSkin);
  EXPECT_EQ(skin.LoadSkinBytes(Hex("40060000")), SkinBytesForm::kSkin);  // a kind code alone
  ByteBlock header(whole);
  // Flipping byte 3 breaks the mark, so the bytes are no longer taken as a skin at all.
  header[3] ^= 0xFF;  // the mark damaged: no skin any more
  EXPECT_EQ(skin.LoadSkinBytes(header), SkinBytesForm::kNoSkin);

  // One byte short is a damaged skin. LoadSkinInfo fails but keeps what it read: kind, name, both
  // parameters and all three element records. Only pictures read whole survive, so the third
  // element's picture is empty.
  ByteBlock cut(whole.begin(), whole.end() - 1);
  EXPECT_FALSE(skin.LoadSkinInfo(cut));
  EXPECT_EQ(SkinInfo().LoadSkinBytes(cut), SkinBytesForm::kDamagedSkin);
  EXPECT_EQ(skin.GetSkinKind(), 2500);
  EXPECT_EQ(skin.GetSkinName(), "edit");
  ASSERT_EQ(skin.GetParamCount(), 2);
  EXPECT_EQ(skin.GetParam(2), 12);
  ASSERT_EQ(skin.GetElementCount(), 3);
  EXPECT_EQ(skin.GetElementValues(2), Record(kMaterialRectangle, 2));
  EXPECT_EQ(skin.GetElementValues(3)[5], 305);
  EXPECT_EQ(Pictures(skin), (std::vector<ByteBlock>{ByteBlock(400, 0xA1), {}, {}}));
}

}  // namespace
}  // namespace lumo::skin
