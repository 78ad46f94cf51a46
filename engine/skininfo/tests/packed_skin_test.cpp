/*
 * Checks MD5 against fixed vectors, the packed form byte for byte in versions 18, 17 and 16, and
 * the digest memo's reuse and bounds. Further cases read older versions and repack them as 18, and
 * read bytes without the whole magic as one picture. Damaged headers must come back as damaged,
 * with content lying inside the input that repacks soundly. The last case turns a picture index
 * past the table into an empty element, both on reading and on writing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/bytes/byte_reader.h"
#include "engine/skininfo/md5_digest.h"
#include "engine/skininfo/picture_digests.h"
#include "engine/skininfo/packed_skin.h"
#include "engine/skininfo/tests/skin_test_util.h"

namespace lumo::engine {
namespace {

using testing::Bytes;
using testing::Hex;
using testing::Utf16;
using testing::WriteOldSkin;

// Field 0 is f0; fields 1 to 14 are start plus their number, or all 0 when start is 0, so
// Fields(0, 1) gives 0, 2, 3, up to 15.
ElementFields Fields(int32_t f0, int32_t start = 0) {
  ElementFields e{};
  e[0] = f0;
  for (size_t f = 1; f < e.size(); ++f) e[f] = start ? start + int32_t(f) : 0;
  return e;
}

TEST(Md5Digest, KnownVectors) {
  struct Case { std::string input; std::string hex; };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"xyz", "d16fb36f0911f878998c136191af705e"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},  // two blocks
  };
  for (const auto& c : cases) {
    auto digest = Md5Digest(Bytes(c.input));
    EXPECT_EQ(std::vector<uint8_t>(digest.begin(), digest.end()), Hex(c.hex)) << c.input;
  }
}

TEST(PackedSkin, EmptySkinIsFiftySixBytes) {
  SkinContent skin;
  skin.kind = 1600;
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(EncodePackedSkin(skin, bytes));
  // With every section empty, the total length and the picture, element and param offsets are all
  // 0x38 = 56; the version is 0x12 = 18 and the kind 0x640 = 1600.
  EXPECT_EQ(bytes, Hex("FFD8FFE1 00 4C755F6D6F2B2B 12000000 38000000 40060000"
                       "00000000 38000000 00000000 38000000 00000000 38000000 00000000 00000000"));
}

TEST(PackedSkin, GoldenBytesOfOneElementSkin) {
  SkinContent skin;
  skin.kind = 1600;
  skin.name = Utf16(u"A");
  skin.params = {7};
  skin.elements = {Fields(0, 0)};
  for (int32_t f = 1; f < 15; ++f) skin.elements[0][f] = f;
  skin.pictures = {Bytes("xyz")};
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(EncodePackedSkin(skin, bytes));
  // Traced layout: the name lies at 56 to 59, the parameter at 0x3C = 60 and the 60-byte record at
  // 0x40 = 64. The picture section starts at 0x7C = 124 with digest, length 3 and offset 0x94 =
  // 148, and the bytes end at 0x97 = 151.
  EXPECT_EQ(bytes, Hex("FFD8FFE1 00 4C755F6D6F2B2B 12000000 97000000 40060000"
                       "01000000 7C000000 01000000 40000000 01000000 3C000000 04000000 00000000"
                       "41000000"                                    // name "A" + terminator
                       "07000000"                                    // one parameter
                       "00000000 01000000 02000000 03000000 04000000 05000000 06000000 07000000"
                       "08000000 09000000 0A000000 0B000000 0C000000 0D000000 0E000000"
                       "d16fb36f0911f878998c136191af705e"            // MD5("xyz")
                       "03000000 94000000 78797A"));
  SkinContent back;
  ASSERT_EQ(DecodePackedSkin(bytes, back), SkinDecodeResult::kPackedSkin);
  EXPECT_EQ(back.version, 18);
  EXPECT_EQ(back.kind, 1600);
  EXPECT_EQ(back.name, skin.name);
  EXPECT_EQ(back.params, skin.params);
  EXPECT_EQ(back.elements, skin.elements);
  EXPECT_EQ(back.pictures, skin.pictures);
  // Read as a view, the same skin whose picture is left where it lies in the bytes.
  SkinContentView view;
  ASSERT_EQ(DecodePackedSkin(bytes, view), SkinDecodeResult::kPackedSkin);
  EXPECT_EQ(view.elements, skin.elements);
  ASSERT_EQ(view.pictures.size(), 1u);
  EXPECT_EQ(view.pictures[0].data(), bytes.data() + 0x94);
  EXPECT_TRUE(std::ranges::equal(view.pictures[0], skin.pictures[0]));
}

// Versions 16 and 17 keep element fields 0 to 8; other versions are refused.
TEST(PackedSkin, GoldenBytesOfOlderVersions) {
  SkinContent skin;
  skin.kind = 1600;
  skin.name = Utf16(u"A");
  skin.params = {7};
  skin.elements = {Fields(0, 0)};
  for (int32_t f = 1; f < 15; ++f) skin.elements[0][f] = f;
  skin.pictures = {Bytes("xyz")};
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(EncodePackedSkin(skin, bytes, 17));
  // With 36-byte records the picture section starts at 100 = 0x64 and the picture bytes at 0x7C =
  // 124, making 127 bytes in all; version 16 gives the same size.
  EXPECT_EQ(bytes, Hex("FFD8FFE1 00 4C755F6D6F2B2B 11000000 7F000000 40060000"
                       "01000000 64000000 01000000 40000000 01000000 3C000000 04000000 00000000"
                       "41000000"
                       "07000000"
                       "00000000 01000000 02000000 03000000 04000000 05000000 06000000 07000000 08000000"
                       "d16fb36f0911f878998c136191af705e"
                       "03000000 7C000000 78797A"));
  ASSERT_TRUE(EncodePackedSkin(skin, bytes, 16));
  EXPECT_EQ(bytes[12], 16);
  EXPECT_EQ(bytes.size(), 127u);
  // Each refused version also clears the bytes left by the previous call.
  for (int32_t refused : {15, 19, 0}) {
    EXPECT_FALSE(EncodePackedSkin(skin, bytes, refused)) << refused;
    EXPECT_TRUE(bytes.empty());
  }
}

TEST(PackedSkin, DigestsAreMd5OfEachPicture) {
  SkinContent skin;
  skin.elements = {Fields(0), Fields(1), Fields(2)};
  skin.pictures = {Bytes("abc"), {}, Bytes("message digest")};
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(EncodePackedSkin(skin, bytes));
  ByteReader r(bytes);
  // Offset 28 holds the picture section's offset; the digests come first, then the lengths 3, 0
  // and 14, so the empty picture still gets the MD5 of nothing.
  r.Seek(28);
  size_t picture_offset = static_cast<size_t>(r.ReadInt32());
  r.Seek(picture_offset);
  for (const auto& picture : skin.pictures) {
    auto expected = Md5Digest(picture);
    auto stored = r.ReadBytes(16);
    EXPECT_EQ(stored, std::vector<uint8_t>(expected.begin(), expected.end()));
  }
  EXPECT_EQ(r.ReadInt32(), 3);
  EXPECT_EQ(r.ReadInt32(), 0);
  EXPECT_EQ(r.ReadInt32(), 14);
}

// Large pictures are hashed once while kept: the digest answered again is the picture's own, a
// picture of the same size that differs in its last byte is hashed anew, and the memo stays
// within its bounds however many pictures pass.
TEST(PictureDigests, KeptDigestsAreThoseOfTheSameBytes) {
  PictureDigests digests;
  std::vector<uint8_t> large(PictureDigests::kSmallestKept + 7);
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<uint8_t>(i * 31 + 7);
  std::vector<uint8_t> changed = large;
  changed.back() ^= 1;
  // The size kSmallestKept + 7 is above the threshold, so the picture is kept; large and changed
  // differ only in their last byte.
  EXPECT_EQ(digests.DigestOf(large), Md5Digest(large));
  EXPECT_EQ(digests.DigestOf(changed), Md5Digest(changed));
  EXPECT_NE(Md5Digest(large), Md5Digest(changed));
  // Asking for large again finds it by its bytes and moves it to the front, so two pictures are
  // kept rather than three.
  EXPECT_EQ(digests.DigestOf(large), Md5Digest(large));
  EXPECT_EQ(digests.kept(), 2u);
  EXPECT_EQ(digests.DigestOf(Bytes("abc")), Md5Digest(Bytes("abc")));
  EXPECT_EQ(digests.kept(), 2u) << "small pictures are not kept";
  // These calls bring more pictures than kKeptPictures; at about 64 KiB each they stay far under
  // kKeptBytes, so it is the picture count that caps the memo.
  for (uint8_t n = 0; n < 20; ++n) {
    changed[0] = n;
    EXPECT_EQ(digests.DigestOf(changed), Md5Digest(changed));
  }
  EXPECT_EQ(digests.kept(), PictureDigests::kKeptPictures);
}

TEST(PackedSkin, OlderVersionsReadAndRepackAsEighteen) {
  SkinContent skin;
  skin.kind = 2500;
  skin.name = Utf16(u"old");
  skin.author = Utf16(u"me");
  skin.params = {1, -2, 3};
  for (int32_t i = 0; i < 3; ++i) {
    ElementFields e{};
    // Only fields 0 to 8 are set, so the 36-byte records of the older versions lose nothing.
    for (size_t f = 0; f < 9; ++f) e[f] = i * 100 + int32_t(f);
    e[0] = i == 1 ? -5 : i / 2;  // elements 0 and 2 use pictures 0 and 1
    skin.elements.push_back(e);
  }
  skin.pictures = {Bytes("first"), Bytes("second")};

  struct Case { int32_t stored; int32_t read; };
  // Stored versions 15 to 18 read back unchanged, while a stored 2 reads as 4; every one of them
  // repacks as 18.
  for (Case c : {Case{18, 18}, Case{17, 17}, Case{16, 16}, Case{15, 15}, Case{2, 4}}) {
    SCOPED_TRACE(c.stored);
    SkinContent back;
    ASSERT_EQ(DecodePackedSkin(WriteOldSkin(c.stored, skin), back), SkinDecodeResult::kPackedSkin);
    EXPECT_EQ(back.version, c.read);
    EXPECT_EQ(back.kind, 2500);
    EXPECT_EQ(back.name, skin.name);
    EXPECT_EQ(back.author, skin.author);
    EXPECT_EQ(back.params, skin.params);
    EXPECT_EQ(back.elements, skin.elements);  // fields 9 to 14 are 0 in the source
    EXPECT_EQ(back.pictures, skin.pictures);

    std::vector<uint8_t> repacked;
    ASSERT_TRUE(EncodePackedSkin(back, repacked));
    SkinContent again;
    ASSERT_EQ(DecodePackedSkin(repacked, again), SkinDecodeResult::kPackedSkin);
    EXPECT_EQ(again.version, 18);
    EXPECT_EQ(again.elements, skin.elements);
    EXPECT_EQ(again.pictures, skin.pictures);
  }
}

TEST(PackedSkin, BytesWithoutTheWholeMagicAreOnePicture) {
  const std::vector<uint8_t> inputs[] = {
      Hex("89504E470D0A1A0A 0000000D 49484452"),         // PNG
      Hex("FFD8FFE1 0018 45786966 0000 4D4D002A"),        // EXIF JPEG: same first four bytes
      Hex("FFD8FFE1 00 4C755F6D6F2B"),                    // magic cut short
      {},
  };
  // None of these holds the whole 12-byte magic, so each, the empty input too, reads as version
  // 17, kind 0, one zeroed element naming picture 0, and that picture being the input itself.
  for (const auto& input : inputs) {
    SkinContent skin;
    EXPECT_EQ(DecodePackedSkin(input, skin), SkinDecodeResult::kOnePicture);
    EXPECT_EQ(skin.version, 17);
    EXPECT_EQ(skin.kind, 0);
    ASSERT_EQ(skin.elements.size(), 1u);
    EXPECT_EQ(skin.elements[0], ElementFields{});
    ASSERT_EQ(skin.pictures.size(), 1u);
    EXPECT_EQ(skin.pictures[0], input);
    EXPECT_TRUE(skin.name.empty() && skin.author.empty() && skin.params.empty());
  }
}

// Each case must come back damaged, with every picture no longer than the input and with a result
// that packs and reads again as a sound skin.
TEST(PackedSkin, DamagedHeadersAreRejectedWithoutReadingOutside) {
  SkinContent skin;
  skin.name = Utf16(u"n");
  skin.params = {1, 2};
  skin.elements = {Fields(0, 1), Fields(-2, 1)};
  skin.pictures = {Bytes("picture")};
  std::vector<uint8_t> good;
  ASSERT_TRUE(EncodePackedSkin(skin, good));

  auto patched = [&](size_t offset, int32_t value) {
    auto bytes = good;
    // Writes value as a little-endian int32 over four bytes of a copy of the good skin.
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(uint32_t(value) >> (8 * i));
    return bytes;
  };
  struct Case { const char* what; std::vector<uint8_t> bytes; };
  // The picture section follows the 56-byte header, 4 name bytes ("n" and its terminator), two
  // parameters and two 60-byte records, so it starts at 188; the single digest fills 188 to 203,
  // which makes +16 the length slot and +20 the offset slot.
  const size_t picture_section = 56 + 4 + 8 + 120;
  const Case cases[] = {
      {"header cut", std::vector<uint8_t>(good.begin(), good.begin() + 40)},
      {"picture count huge", patched(24, 0x7FFFFFFF)},
      {"picture count negative", patched(24, -1)},
      {"picture offset past end", patched(28, int32_t(good.size()) + 1)},
      {"element count huge", patched(32, 0x10000000)},
      {"element offset negative", patched(36, -60)},
      {"param count huge", patched(40, 0x40000000)},
      {"param offset past end", patched(44, 0x7FFFFFF0)},
      {"name length past end", patched(48, 100000)},
      {"author length negative", patched(52, -4)},
      {"picture length past end", patched(picture_section + 16, 1000)},
      {"picture length negative", patched(picture_section + 16, -1)},
      {"picture offset outside", patched(picture_section + 20, 0x7FFFFFFF)},
      {"file cut inside pictures", std::vector<uint8_t>(good.begin(), good.end() - 1)},
  };
  for (const auto& c : cases) {
    SkinContent out;
    out.kind = 99;
    EXPECT_EQ(DecodePackedSkin(c.bytes, out), SkinDecodeResult::kDamaged) << c.what;
    // Whatever was read lies inside the input; the repacked form is a sound skin.
    for (const auto& picture : out.pictures) EXPECT_LE(picture.size(), c.bytes.size()) << c.what;
    std::vector<uint8_t> repacked;
    SkinContent again;
    ASSERT_TRUE(EncodePackedSkin(out, repacked)) << c.what;
    EXPECT_EQ(DecodePackedSkin(repacked, again), SkinDecodeResult::kPackedSkin) << c.what;
  }
}

TEST(PackedSkin, DamagedSkinKeepsWhatLiesInsideTheBytes) {
  SkinContent skin;
  skin.kind = 2500;
  skin.name = Utf16(u"n");
  skin.author = Utf16(u"a");
  skin.params = {7, 8};
  skin.elements = {Fields(0, 1), Fields(1, 2), Fields(-3, 3)};
  skin.pictures = {Bytes("first"), Bytes("second")};
  std::vector<uint8_t> good;
  ASSERT_TRUE(EncodePackedSkin(skin, good));

  SkinContent out;
  // The second picture ends at the last byte, so cutting one byte empties it, while the first
  // picture and everything before the pictures survive.
  ASSERT_EQ(DecodePackedSkin(std::span(good).first(good.size() - 1), out), SkinDecodeResult::kDamaged);
  EXPECT_EQ(out.kind, 2500);
  EXPECT_EQ(out.name, skin.name);
  EXPECT_EQ(out.author, skin.author);
  EXPECT_EQ(out.params, skin.params);
  EXPECT_EQ(out.elements, skin.elements);  // indexes kept; only the cut picture is emptied
  ASSERT_EQ(out.pictures.size(), 2u);
  EXPECT_EQ(out.pictures[0], Bytes("first"));
  EXPECT_TRUE(out.pictures[1].empty());

  // A header cut short keeps nothing; a picture table past the end drops the pictures only.
  EXPECT_EQ(DecodePackedSkin(std::span(good).first(40), out), SkinDecodeResult::kDamaged);
  EXPECT_TRUE(out.elements.empty() && out.params.empty() && out.kind == 0);
  auto table_gone = good;
  // Byte 24 is the low byte of the picture count: 2 becomes 0x7F, and a table of 127 entries runs
  // past the end.
  table_gone[24] = 0x7F;
  ASSERT_EQ(DecodePackedSkin(table_gone, out), SkinDecodeResult::kDamaged);
  EXPECT_EQ(out.params, skin.params);
  EXPECT_TRUE(out.pictures.empty());
  ASSERT_EQ(out.elements.size(), 3u);
  EXPECT_EQ(out.elements[0][0], -1);  // no table: the picture elements are empty
  EXPECT_EQ(out.elements[2][0], -3);
}

TEST(PackedSkin, PictureIndexPastTheTableBecomesEmptyElement) {
  SkinContent skin;
  skin.elements = {Fields(0), Fields(1)};
  skin.pictures = {Bytes("only")};
  // Written by hand so that element 2 keeps its dangling index in the file.
  auto bytes = WriteOldSkin(18, skin);
  SkinContent back;
  ASSERT_EQ(DecodePackedSkin(bytes, back), SkinDecodeResult::kPackedSkin);
  // Element 1 named picture 1 of a one-picture table, so it reads back as -1, while element 0
  // keeps index 0.
  EXPECT_EQ(back.elements[0][0], 0);
  EXPECT_EQ(back.elements[1][0], -1);

  // Our writer never stores one either.
  std::vector<uint8_t> packed;
  ASSERT_TRUE(EncodePackedSkin(skin, packed));
  ByteReader r(packed);
  r.Seek(36);
  // Offset 36 holds the element offset; 60 bytes on from it lies field 0 of the second record.
  r.Seek(static_cast<size_t>(r.ReadInt32()) + 60);
  EXPECT_EQ(r.ReadInt32(), -1);
}

}  // namespace
}  // namespace lumo::engine
