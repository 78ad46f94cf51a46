/*
 * Checks the 84-byte font blob: 64 bytes of UTF-16 face name followed by five int32 fields for
 * size, style, render mode and two render parameters. Any blob of exactly 84 bytes loads and packs
 * back unchanged, while other lengths leave the description as it was.
 */
#include "itemdata/font_description.h"

#include <gtest/gtest.h>

#include "itemdata/tests/hex.h"

namespace lumo::itemdata {
namespace {

std::vector<uint8_t> SongTiBlob() {
  std::vector<uint8_t> blob = test::Hex("8B 5B 53 4F");
  blob.resize(64, 0);
  auto tail = test::Hex("0C 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  blob.insert(blob.end(), tail.begin(), tail.end());
  return blob;
}

std::vector<uint8_t> Pack(const FontDescription& f) {
  auto a = f.PackFontBlob();
  return {a.begin(), a.end()};
}

TEST(FontDescription, PacksTheGoldenBlobAndReadsItBack) {
  FontDescription f;
  f.SetFontDescription(u"宋体", 12, 1, 0, 0, 0);
  EXPECT_EQ(Pack(f), SongTiBlob());

  FontDescription loaded;
  loaded.LoadFontBlob(SongTiBlob());
  EXPECT_EQ(loaded.FaceName(), u"宋体");
  const FontRecord& r = loaded.GetFontDescription();
  EXPECT_EQ(r.face_name.size(), 64u) << "all 64 name bytes are kept";
  EXPECT_EQ((std::array{r.size, r.style, r.render_mode, r.render_param1, r.render_param2}),
            (std::array{12, 1, 0, 0, 0}));
  EXPECT_EQ(Pack(loaded), SongTiBlob());
}

// Arbitrary bytes still round-trip because all 64 name bytes are kept. The face name shown is at
// most 32 units, since 64 bytes cannot hold more.
TEST(FontDescription, AnyBlobOf84BytesRoundTrips) {
  std::vector<uint8_t> blob(84);
  for (size_t i = 0; i < blob.size(); ++i) blob[i] = static_cast<uint8_t>(i * 37 + 11);
  FontDescription f;
  f.LoadFontBlob(blob);
  EXPECT_EQ(Pack(f), blob);
  EXPECT_LE(f.FaceName().size(), 32u);
}

TEST(FontDescription, OtherLengthsChangeNothing) {
  // Lengths of 0, 83 and 85 leave the whole record unchanged, so only exactly 84 bytes load.
  for (size_t size : {0u, 83u, 85u}) {
    FontDescription f;
    f.SetFontDescription(u"Arial", 9, 2, 3, 4, 5);
    auto before = f.CloneFontRecord();
    f.LoadFontBlob(std::vector<uint8_t>(size, 0x41));
    EXPECT_EQ(f.CloneFontRecord(), before) << size;
  }
  FontDescription fresh;
  EXPECT_EQ(Pack(fresh), std::vector<uint8_t>(84, 0));
}

// A 31-unit name ends at byte 61, so byte 60 is its last unit, bytes 62 and 63 are the terminator,
// and the size field starts at byte 64.
TEST(FontDescription, NamesFillButNeverOverrunTheField) {
  FontDescription f;
  f.SetFontDescription(std::u16string(31, u'W'), 1, 0, 0, 0, 0);
  auto blob = Pack(f);
  EXPECT_EQ(blob[60], 'W');
  EXPECT_EQ(blob[62], 0);
  EXPECT_EQ(blob[63], 0);
  EXPECT_EQ(blob[64], 1);

  // A 40-unit name is cut to 31 units plus the terminator, so reading it back gives 31 units.
  f.SetFontDescription(std::u16string(40, u'X'), 2, 0, 0, 0, 0);
  blob = Pack(f);
  EXPECT_EQ(blob[60], 'X');
  EXPECT_EQ(blob[62], 0) << "a long name keeps 31 units and its terminator";
  EXPECT_EQ(blob[64], 2);
  FontDescription back;
  back.LoadFontBlob(blob);
  EXPECT_EQ(back.FaceName(), std::u16string(31, u'X'));

  // An empty name with all fields 0 packs to the same 84 zero bytes as a fresh description.
  f.SetFontDescription(u"", 0, 0, 0, 0, 0);
  EXPECT_EQ(Pack(f), std::vector<uint8_t>(84, 0));
}

}  // namespace
}  // namespace lumo::itemdata
