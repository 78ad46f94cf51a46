// The built-in data the generator makes from builtin_data.txt: every id of the engine's table
// with its form, kind, version and byte size, the given bytes where they are fixed, and the
// generator's own pieces (PNG padding, description errors).
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include <gtest/gtest.h>

#include "common/bytes/byte_reader.h"
#include "testing/golden_bytes.h"
#include "engine/abi/block_exports.h"
#include "engine/abi/record_exports.h"
#include "engine/builtin/builtin_data.h"
#include "engine/controls/pointer_bytes.h"
#include "engine/skininfo/md5_digest.h"
#include "engine/skininfo/packed_skin.h"

namespace lumo::builtin {
namespace {

using golden::Hex;

// The resources the generator builds from a description file, by id (none when it fails, with
// the generator's error as the test's failure).
std::map<int, std::vector<uint8_t>> BuiltResources(const char* description) {
  // The path is opened as given. A failed build shows as a non-fatal test failure, and the map
  // then holds whatever the list held.
  std::ifstream in(description, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<Resource> list;
  std::string error;
  EXPECT_TRUE(BuildResources(text.str(), list, error)) << error;
  std::map<int, std::vector<uint8_t>> resources;
  // std::map keeps ids in ascending order, which the id-list test relies on.
  for (auto& r : list) resources[r.id] = std::move(r.bytes);
  return resources;
}

// The resources are built once per suite into the static map, and every TEST_F of this fixture
// reads the same copy.
class BuiltinDataTest : public ::testing::Test {
 protected:
  // The description path comes from the LUMO_BUILTIN_DESCRIPTION macro.
  static void SetUpTestSuite() { resources_ = BuiltResources(LUMO_BUILTIN_DESCRIPTION); }
  static std::map<int, std::vector<uint8_t>> resources_;
};
std::map<int, std::vector<uint8_t>> BuiltinDataTest::resources_;

struct SkinRow {
  int id, version, size, elements, params;
};
// Kind, packed version and size from the engine's table; element and parameter counts from the
// skin layout of the kind.
const SkinRow kSkins[] = {
    {800, 18, 859, 8, 15},     {900, 17, 2321, 32, 19},   {1000, 18, 434, 4, 26},    {1200, 17, 398, 8, 4},
    {1300, 16, 698, 16, 6},    {1400, 17, 254, 4, 4},     {1600, 16, 244, 4, 4},     {1700, 18, 1362, 8, 2},
    {1800, 18, 596, 8, 4},     {1900, 18, 4591, 20, 6},   {2000, 16, 2778, 8, 2},    {2100, 18, 1941, 12, 2},
    {2200, 18, 838, 12, 5},    {2300, 18, 3790, 60, 24},  {2400, 17, 4893, 40, 12},  {2500, 18, 5774, 60, 29},
    {2600, 18, 5048, 60, 34},  {2700, 18, 2944, 20, 10},  {2800, 16, 2293, 32, 11},  {2900, 18, 5889, 48, 18},
    {3000, 17, 4174, 56, 25},  {3100, 18, 6608, 68, 20},  {3300, 18, 8938, 40, 8},   {3400, 16, 402, 8, 4},
    {3500, 18, 5776, 60, 29},  {3700, 18, 12067, 40, 20}, {3800, 18, 7830, 88, 26},  {3900, 17, 10705, 16, 4},
    {4000, 17, 258, 4, 5},     {4100, 17, 254, 4, 4},     {4200, 17, 254, 4, 4},     {4300, 17, 254, 4, 4},
    {4500, 18, 7830, 52, 20},
};

// Reads the packed header: a 12-byte magic, then eleven int32s (version, size, kind, picture count
// and offset, element count and offset, parameter count and offset, name and author lengths). 12 +
// 44 = 56 bytes, which is why the parameters start at 56 plus the two text lengths.
TEST_F(BuiltinDataTest, EverySkinHasItsKindVersionSizeAndLayoutCounts) {
  for (const SkinRow& row : kSkins) {
    SCOPED_TRACE(row.id);
    ASSERT_TRUE(resources_.count(row.id));
    const auto& bytes = resources_[row.id];
    EXPECT_EQ(bytes.size(), static_cast<size_t>(row.size));
    ByteReader r(bytes);
    auto magic = r.ReadBytes(12);
    EXPECT_EQ(magic, Hex("FF D8 FF E1 00 4C 75 5F 6D 6F 2B 2B"));
    EXPECT_EQ(r.ReadInt32(), row.version);
    EXPECT_EQ(r.ReadInt32(), row.size);
    EXPECT_EQ(r.ReadInt32(), row.id);
    int32_t pictures = r.ReadInt32(), picture_offset = r.ReadInt32();
    EXPECT_EQ(r.ReadInt32(), row.elements);
    int32_t element_offset = r.ReadInt32();
    EXPECT_EQ(r.ReadInt32(), row.params);
    int32_t param_offset = r.ReadInt32();
    int32_t name_length = r.ReadInt32(), author_length = r.ReadInt32();
    ASSERT_TRUE(r.ok());
    // Sections follow one another without gaps.
    EXPECT_EQ(param_offset, 56 + name_length + author_length);
    EXPECT_EQ(element_offset, param_offset + 4 * row.params);
    // Elements are 60 bytes from version 18 on and 36 before: skin 800 (version 18, 8 elements)
    // has 480 bytes of elements.
    EXPECT_EQ(picture_offset, element_offset + (row.version >= 18 ? 60 : 36) * row.elements);
    // Each picture's digest is the MD5 of its bytes, and the pictures end the skin.
    int32_t end = picture_offset + 24 * pictures;
    for (int32_t p = 0; p < pictures; ++p) {
      // A fresh reader per value skips straight to that table slot.
      ByteReader t(bytes);
      t.ReadSpan(picture_offset + 16 * pictures + 4 * p);
      int32_t length = t.ReadInt32();
      ByteReader o(bytes);
      o.ReadSpan(picture_offset + 20 * pictures + 4 * p);
      int32_t offset = o.ReadInt32();
      // Pictures must follow one another in order with no gap, each starting where the last ended.
      ASSERT_EQ(offset, end);
      ASSERT_LE(static_cast<size_t>(offset + length), bytes.size());
      std::vector<uint8_t> picture(bytes.begin() + offset, bytes.begin() + offset + length);
      std::vector<uint8_t> digest(bytes.begin() + picture_offset + 16 * p, bytes.begin() + picture_offset + 16 * p + 16);
      const auto md5 = lumo::engine::Md5Digest(picture);
      EXPECT_EQ(digest, std::vector<uint8_t>(md5.begin(), md5.end()));
      EXPECT_EQ(std::vector<uint8_t>(picture.begin(), picture.begin() + 8), Hex("89 50 4E 47 0D 0A 1A 0A"));
      end += length;
    }
    // The last picture ends exactly at the table's size, so any padding has to live inside the
    // pictures.
    EXPECT_EQ(end, row.size);
  }
}

// Round trip through the engine's decoder. Field 0 of each element must be below the picture
// count; negative values, such as the -2 and -3 of filled rectangles, pass as well.
TEST_F(BuiltinDataTest, EverySkinDecodesWithTheEnginesCodec) {
  for (const SkinRow& row : kSkins) {
    SCOPED_TRACE(row.id);
    lumo::engine::SkinContent skin;
    ASSERT_EQ(lumo::engine::DecodePackedSkin(resources_[row.id], skin), lumo::engine::SkinDecodeResult::kPackedSkin);
    EXPECT_EQ(skin.kind, row.id);
    EXPECT_EQ(skin.elements.size(), static_cast<size_t>(row.elements));
    for (auto& element : skin.elements) EXPECT_LT(element[0], static_cast<int32_t>(skin.pictures.size()));
  }
}

TEST_F(BuiltinDataTest, EveryIdOfTheTableIsPresentAndNoOther) {
  const int ids[] = {701,  800,  900,  1000, 1001, 1002, 1099, 1200, 1300, 1301, 1400, 1600, 1700, 1800, 1900, 2000,
                     2100, 2200, 2300, 2400, 2500, 2599, 2600, 2699, 2700, 2800, 2900, 3000, 3001, 3100, 3299, 3300,
                     3400, 3500, 3599, 3700, 3800, 3801, 3900, 4000, 4002, 4100, 4102, 4200, 4202, 4300, 4302, 4500};
  std::vector<int> present;
  for (auto& entry : resources_) present.push_back(entry.first);
  // `present` comes out of the map in ascending order, so `ids` must be listed ascending too.
  EXPECT_EQ(present, std::vector<int>(std::begin(ids), std::end(ids)));
  // Kinds the skin editors offer without built-in data.
  for (int kind : {700, 1100, 1500, 3200, 3600, 4400}) EXPECT_FALSE(resources_.count(kind)) << kind;
}

TEST_F(BuiltinDataTest, FixedBytesAreExact) {
  EXPECT_EQ(resources_[1301], Hex("01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 0A 00 00 00 D8 9E A4 8B 50 5B "
                                  "39 59 00 00 00 00 00 00 64 00 00 00 00 00 00 FF"));
  // Version 2 with kind 3800: offsets from 12 + 8N, entries of 4 bytes.
  EXPECT_EQ(resources_[3801], Hex("02 00 00 00 06 00 00 00 D8 0E 00 00 "
                                  "3C 00 00 00 40 00 00 00 44 00 00 00 48 00 00 00 4C 00 00 00 50 00 00 00 "
                                  "04 00 00 00 04 00 00 00 04 00 00 00 04 00 00 00 04 00 00 00 04 00 00 00 "
                                  "00 7F 00 00 84 7F 00 00 85 7F 00 00 00 7F 00 00 00 7F 00 00 00 7F 00 00"));
  // Version 1 has no kind field, so the first entry sits at 8 + 8 * 3 = 32 (0x20). Each entry is a
  // 4-byte cursor id such as 32512 (0x7F00).
  EXPECT_EQ(resources_[2599], Hex("01 00 00 00 03 00 00 00 20 00 00 00 24 00 00 00 28 00 00 00 "
                                  "04 00 00 00 04 00 00 00 04 00 00 00 00 7F 00 00 01 7F 00 00 00 7F 00 00"));
}

// A cursor set is version, count, N offsets and N lengths, then the entries. 1099 checks out as 8
// + 23 * 8 + 23 * 4 = 284, and 3299 as 8 + 44 * 8 + 44 * 8 = 712.
TEST_F(BuiltinDataTest, CursorSetsHaveTheirEntries) {
  struct Row {
    int id;
    size_t size;
    std::vector<int32_t> ids;
    int32_t width;
  };
  const Row rows[] = {
      {1099, 284, {32512, 32649, 32649, 32512, 32649, 32649, 32512, 32649, 32649, 32649, 32649, 32649, 32649, 32649,
                   32649, 32642, 32645, 32643, 32644, 32642, 32645, 32643, 32644}, 4},
      {2699, 68, {32512, 32513, 32512, 32649, 32512}, 4},
      {3001, 80, {32512, 32644, 32649, 32649, 32649, 32649}, 4},
      {3599, 44, {32512, 32513, 32512}, 4},
      {3299, 712, std::vector<int32_t>(44, -2), 8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const auto& bytes = resources_[row.id];
    ASSERT_EQ(bytes.size(), row.size);
    ByteReader r(bytes);
    EXPECT_EQ(r.ReadInt32(), 1);
    const auto n = static_cast<size_t>(r.ReadInt32());
    ASSERT_EQ(n, row.ids.size());
    std::vector<int32_t> offsets(n), lengths(n);
    for (auto& o : offsets) o = r.ReadInt32();
    for (auto& l : lengths) l = r.ReadInt32();
    for (size_t i = 0; i < n; ++i) {
      EXPECT_EQ(lengths[i], row.width);
      ByteReader e(bytes);
      e.ReadSpan(offsets[i]);
      EXPECT_EQ(e.ReadInt32(), row.ids[i]);
      // An 8-byte entry is its int32 id followed by zeros.
      if (row.width == 8) {
        EXPECT_EQ(e.ReadInt32(), 0);
      }
    }
  }
}

// The simplified libpng reader checks only the header; the byte size pins the encoder's exact
// output.
TEST_F(BuiltinDataTest, LogoIsA20By20PngOf569Bytes) {
  const auto& logo = resources_[1002];
  ASSERT_EQ(logo.size(), 569u);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, logo.data(), logo.size()));
  EXPECT_EQ(image.width, 20u);
  EXPECT_EQ(image.height, 20u);
  png_image_free(&image);
}

// The older layout is version 1, then a count, then per button an int32 length, the skin bytes,
// the type, an int32 extra and three bytes (visible, disabled, selected).
TEST_F(BuiltinDataTest, ControlButtonDataUseTheOlderLayout) {
  struct Row {
    int id;
    size_t size;
    std::vector<int32_t> types;
  };
  for (const Row& row : {Row{701, 1063, {-1}}, Row{1001, 3528, {-1, -2, -3}}}) {
    SCOPED_TRACE(row.id);
    const auto& bytes = resources_[row.id];
    ASSERT_EQ(bytes.size(), row.size);
    ByteReader r(bytes);
    EXPECT_EQ(r.ReadInt32(), 1);
    ASSERT_EQ(r.ReadInt32(), static_cast<int32_t>(row.types.size()));
    for (int32_t type : row.types) {
      auto skin = r.ReadSpan(static_cast<size_t>(r.ReadInt32()));
      ASSERT_GE(skin.size(), 24u);
      ByteReader s(skin);
      // Skipping the 12-byte magic, version and size leaves the kind at offset 20: 1700 for each
      // button's skin.
      s.ReadSpan(20);
      EXPECT_EQ(s.ReadInt32(), 1700);
      EXPECT_EQ(r.ReadInt32(), type);
      EXPECT_EQ(r.ReadInt32(), 0);
      EXPECT_EQ(r.ReadUint8(), 1);  // visible
      EXPECT_EQ(r.ReadUint8(), 0);
      EXPECT_EQ(r.ReadUint8(), 0);
    }
    EXPECT_TRUE(r.ok());
    // at_end proves nothing follows the last button.
    EXPECT_TRUE(r.at_end());
  }
}

// Chart data load as records of eight members: the chart's kind, then lists or empty members.
TEST_F(BuiltinDataTest, ChartDataAreRecordsOfTheirKind) {
  struct Row {
    int id, kind, items, rows;
    size_t size;
  };
  // Each row gives the chart's kind, how many items and rows it has, and its packed size.
  for (Row row : {Row{4002, 4000, 10, 0, 1036}, Row{4102, 4100, 5, 9, 3864}, Row{4202, 4200, 2, 18, 4024},
                  Row{4302, 4300, 15, 0, 2096}}) {
    SCOPED_TRACE(row.id);
    const auto& bytes = resources_[row.id];
    ASSERT_EQ(bytes.size(), row.size);
    // The bytes go through the engine's exported block and record calls, as a loaded chart would.
    EngineAddress block = CreateBinEx(reinterpret_cast<EngineAddress>(bytes.data()), static_cast<int32_t>(bytes.size()));
    int32_t record = Create_StructEx();
    ASSERT_EQ(Load_StructEx(record, block), 1);
    EXPECT_EQ(GetMemberCount_StructEx(record), 8);
    EXPECT_EQ(GetMemberInt_StructEx(record, 0), row.kind);
    EXPECT_EQ(GetMemberCount_StructEx(GetMemberStruct_StructEx(record, 1)), row.items);
    EXPECT_EQ(GetMemberCount_StructEx(GetMemberStruct_StructEx(record, 2)), row.rows);
    if (row.rows > 0) {
      // Member 3 holds one cell list per row, with one value per item.
      int32_t cells = GetMemberStruct_StructEx(GetMemberStruct_StructEx(record, 3), 0);
      EXPECT_EQ(GetMemberCount_StructEx(cells), row.items);
    }
    // Members 4 to 7 must be empty (type 0).
    for (int m = 4; m < 8; ++m) EXPECT_EQ(GetMemberType_StructEx(record, m), 0);
    // Packing the loaded record gives the bytes back.
    EngineAddress packed = Pack_StructEx(record);
    // The repacked record must match the generated bytes byte for byte, not just in content.
    ASSERT_EQ(GetBinExDatalength(packed), static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(std::memcmp(reinterpret_cast<const void*>(GetBinExDataPointer(packed)), bytes.data(), bytes.size()), 0);
    Destroy_StructEx(record);
    DeleteBinEx(block);
  }
}

// A label is the name of its entry: the pie's first slice, right after the list's own header.
TEST_F(BuiltinDataTest, ChartLabelsNameTheirEntries) {
  // Offset 72 is 16 + 20 + 20 + 16, per the layout noted below; the label is UTF-16LE ending in
  // its two-byte terminator.
  const auto& pie = resources_[4002];
  ASSERT_GT(pie.size(), 100u);
  // Root header (16), member 0 (20), member 1's entry header and length (20), the list's header (16).
  EXPECT_EQ(std::vector<uint8_t>(pie.begin() + 72, pie.begin() + 98),
            Hex("0C 00 00 00 00 00 00 00 02 00 00 00 0A 00 00 00 10 99 6E 99 8E 7F DF 98 00 00"));  // 餐饮美食
}

// Padding by 5 fails because a chunk needs at least 12 bytes. Padding by 100 inserts 88 zero data
// bytes, and libpng still decodes the file, passing over the unknown ancillary chunk. Pixel 0 read
// as ARGB is alpha 0xFF, then red 0x33.
TEST(BuiltinDataPieces, PaddedPngStaysReadable) {
  std::vector<uint32_t> pixels(4 * 3, 0xFF336699);
  auto png = EncodePng(4, 3, pixels);
  ASSERT_FALSE(png.empty());
  EXPECT_FALSE(PadPng(png, png.size() + 5));  // a chunk needs 12 bytes at least
  ASSERT_TRUE(PadPng(png, png.size() + 100));
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  image.format = PNG_FORMAT_ARGB;
  std::vector<uint8_t> out(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, out.data(), 0, nullptr));
  EXPECT_EQ(out[0], 0xFF);
  EXPECT_EQ(out[1], 0x33);
}

TEST(BuiltinDataPieces, DescriptionFaultsNameTheirLine) {
  struct Row {
    const char* text;
    const char* error;
  };
  const Row rows[] = {
      {"bogus 1", "line 1: unknown statement"},
      {"cursor 5 3 1", "line 1: cursor version is 1 or 2"},
      {"cursor 5 2 1", "line 1: version 2 and only it carries kind="},
      {"hex 5 1 2", "line 1: hex bytes are two digits each"},
      {"\nskin 5 version=18\nname a\n", "line 2: skin without end"},
      {"skin 5 version=18 size=10\nend", "line 1: skin 5 packs to 60 bytes, not 10"},
      {"skin 5 version=18\nimg nothing\nend", "line 2: unknown picture 'nothing'"},
      {"hex 5 01\nhex 5 02", "line 2: id given twice"},
      {"hex 70000 01", "line 1: bad id"},
      {"skin 1700 version=18 id=0\nend", "line 1: bad id"},
      {"skin 1700 version=18 id=3\nend\nhex 3 01", "line 3: id given twice"},
      {"picture p pixels 2 1 a=FF000000\nab\nend", "line 2: key 'b' not in the palette"},
      {"picture p pixels 2 2 a=FF000000\naa\nend", "line 1: picture without its 2 rows and end"},
      {"picture p pixels 2 1\n...\nend", "line 2: a row of 2 keys expected"},
      {"pointer 5 nothing 0 0", "line 1: unknown pixels picture 'nothing'"},
      {"picture p pixels 2 1\n..\nend\npointer 5 p 2 0", "line 4: hot spot outside the picture"},
  };
  for (const Row& row : rows) {
    std::vector<Resource> out;
    std::string error;
    EXPECT_FALSE(BuildResources(row.text, out, error)) << row.text;
    EXPECT_EQ(error, row.error) << row.text;
  }
}

// A 2 x 2 cursor: red and blue on the diagonal, the other two transparent, hot spot (1, 0).
TEST(BuiltinDataPieces, CursorFileBytes) {
  // Expected sizes: 0x40 = 64 = 40 + 16 colour bytes + 8 mask bytes, the image at offset 0x16 =
  // 22, and image data of 0x18 = 24 bytes. The mask rows are bottom first: 0x80 marks transparent
  // (0, 1) and 0x40 marks transparent (1, 0).
  const std::vector<uint32_t> pixels{0xFFFF0000, 0x00000000, 0x00000000, 0xFF0000FF};
  EXPECT_EQ(golden::ToHex(EncodeCursorFile(2, 2, pixels, 1, 0)),
            golden::ToHex(Hex("00 00 02 00 01 00"                                 // a cursor file of one image
                              "02 02 00 00 01 00 00 00 40 00 00 00 16 00 00 00"   // 2 x 2, hot spot, size, offset
                              "28 00 00 00 02 00 00 00 04 00 00 00 01 00 20 00"   // header: twice the height
                              "00 00 00 00 18 00 00 00 00 00 00 00 00 00 00 00"   // no compression, size
                              "00 00 00 00 00 00 00 00"
                              "00 00 00 00 FF 00 00 FF 00 00 FF FF 00 00 00 00"   // colours, bottom row first
                              "80 00 00 00 40 00 00 00")));                       // AND mask, bottom row first
  // A width above 256 and a pixel count that does not match width * height both give an empty
  // result.
  EXPECT_TRUE(EncodeCursorFile(257, 1, std::vector<uint32_t>(257), 0, 0).empty());
  EXPECT_TRUE(EncodeCursorFile(2, 2, std::vector<uint32_t>(3), 0, 0).empty());
}

// With no sections and empty texts, all three section offsets are 60 (0x3C), just past the header
// and the two 2-byte terminators.
TEST(BuiltinDataPieces, EmptySkinPacksTo56Bytes) {
  std::vector<Resource> out;
  std::string error;
  ASSERT_TRUE(BuildResources("skin 1600 version=18\nend\n", out, error)) << error;
  // No texts given: two terminators, so 60 bytes; the header alone is 56.
  ASSERT_EQ(out[0].bytes.size(), 60u);
  // Bytes 24 to 56 hold the picture, element and parameter counts, each 0 with offset 60, then the
  // name and author lengths, 2 each.
  EXPECT_EQ(std::vector<uint8_t>(out[0].bytes.begin() + 24, out[0].bytes.begin() + 56),
            Hex("00 00 00 00 3C 00 00 00 00 00 00 00 3C 00 00 00 00 00 00 00 3C 00 00 00 02 00 00 00 02 00 00 00"));
}

// The program's own data: the editors' menu skin, box skin, document icon and library icon.
TEST(ProgramData, MenuSkinBoxSkinAndDocumentIcon) {
  // This description is a separate one, with 16 resources; ids 10 to 14 carry kind 1700 through
  // their own resource ids.
  std::map<int, std::vector<uint8_t>> data = BuiltResources(LUMO_PROGRAM_DATA_DESCRIPTION);
  ASSERT_EQ(data.size(), 16u);

  // The colour picker's five picture buttons (ids 10 to 14) are image-button skins.
  const struct { int id, kind; int32_t elements, params; } skins[] = {
      {800, 800, 8, 15}, {700, 700, 24, 46}, {10, 1700, 8, 2}, {11, 1700, 8, 2},
      {12, 1700, 8, 2},  {13, 1700, 8, 2},   {14, 1700, 8, 2}};
  for (const auto& row : skins) {
    lumo::engine::SkinContent skin;
    ASSERT_EQ(lumo::engine::DecodePackedSkin(data[row.id], skin), lumo::engine::SkinDecodeResult::kPackedSkin);
    EXPECT_EQ(skin.kind, row.kind);
    EXPECT_EQ(skin.elements.size(), static_cast<size_t>(row.elements)) << row.id;
    EXPECT_EQ(skin.params.size(), static_cast<size_t>(row.params)) << row.id;
  }

  // A 32 x 32 PNG: signature, then the IHDR chunk's width and height.
  const auto& icon = data[1];
  // A PNG's IHDR width and height are big-endian at bytes 16 to 24: 0x20 is 32 and 0x22 is 34.
  ASSERT_GE(icon.size(), 24u);
  EXPECT_EQ(std::vector<uint8_t>(icon.begin(), icon.begin() + 8), Hex("89 50 4E 47 0D 0A 1A 0A"));
  EXPECT_EQ(std::vector<uint8_t>(icon.begin() + 16, icon.begin() + 24), Hex("00 00 00 20 00 00 00 20"));
  // The library tree's icon: 34 x 32.
  EXPECT_EQ(std::vector<uint8_t>(data[2].begin() + 16, data[2].begin() + 24), Hex("00 00 00 22 00 00 00 20"));

  // The document and eyedropper icons are 32 x 32 PNGs: signature, then the IHDR chunk's width
  // and height.
  for (int id : {1, 4}) {
    const auto& icon = data[id];
    ASSERT_GE(icon.size(), 24u) << id;
    EXPECT_EQ(std::vector<uint8_t>(icon.begin(), icon.begin() + 8), Hex("89 50 4E 47 0D 0A 1A 0A"));
    EXPECT_EQ(std::vector<uint8_t>(icon.begin() + 16, icon.begin() + 24), Hex("00 00 00 20 00 00 00 20"));
  }

  // The eyedropper pointer as the engine reads a control's pointer: a cursor file whose hot spot
  // (6, 25) is an opaque pixel of the picture (its AND-mask bit is clear).
  const lumo::engine::ControlPointer pointer = lumo::engine::ReadControlPointer(data[5]);
  // The pointer resource must yield a cursor file, not another pointer source.
  ASSERT_EQ(pointer.source, lumo::engine::ControlPointer::Source::kCursorFile);
  const std::vector<uint8_t> resource = lumo::engine::CursorResourceOfFile(pointer.file);
  // A 4-byte hot spot, the 40-byte header, 32 * 32 colour pixels and a mask of 4 bytes per
  // 32-pixel row.
  ASSERT_EQ(resource.size(), 4u + 40 + 32 * 32 * 4 + 32 * 4);
  // The hot spot as two little-endian 16-bit values: 0x06 = 6 and 0x19 = 25.
  EXPECT_EQ(std::vector<uint8_t>(resource.begin(), resource.begin() + 4), Hex("06 00 19 00"));
  const size_t mask = 4 + 40 + 32 * 32 * 4;
  // Mask rows are stored bottom first, so row y sits at 31 - y, and bit x counts from the most
  // significant bit.
  const auto mask_bit = [&](int x, int y) { return (resource[mask + (31 - y) * 4 + x / 8] >> (7 - x % 8)) & 1; };
  EXPECT_EQ(mask_bit(6, 25), 0);
  // (0, 0) has a set bit, so that corner pixel is transparent.
  EXPECT_EQ(mask_bit(0, 0), 1);
}

// WCAG's relative luminance of an AARRGGBB colour and the contrast ratio of two colours.
double RelativeLuminance(uint32_t argb) {
  // sRGB to linear light: the linear part below 0.03928, the 2.4 power curve above it.
  auto channel = [](uint32_t byte) {
    const double c = byte / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((argb >> 16) & 0xFF) + 0.7152 * channel((argb >> 8) & 0xFF) + 0.0722 * channel(argb & 0xFF);
}

// Luminances plus 0.05, larger over smaller, so the ratio runs from 1 to 21: white on black is
// 1.05 / 0.05 = 21.
double ContrastRatio(uint32_t a, uint32_t b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ProgramData, ContrastRatioFollowsTheDefinition) {
  EXPECT_NEAR(ContrastRatio(0xFFFFFFFF, 0xFF000000), 21.0, 1e-9);
  // 0xC5 has luminance about 0.558, giving 0.608 / 0.352 ≈ 1.73 against white's 1.05.
  EXPECT_NEAR(ContrastRatio(0xFFC5C5C5, 0xFFFFFFFF), 1.73, 0.01);  // the texts on the engine's light look
}

// The editors' texts in light grey (0xFFC5C5C5) stand on the program's list, tree and bar skins:
// every ground under them (a filled rectangle's both gradient ends) reads at 4.5:1 at least.
TEST(ProgramData, GroundsUnderTheEditorsTextsAreDarkEnough) {
  std::map<int, std::vector<uint8_t>> data = BuiltResources(LUMO_PROGRAM_DATA_DESCRIPTION);

  constexpr uint32_t kText = 0xFFC5C5C5;
  // Each place names a skin kind, the element slot under the text, and a label for failure
  // messages.
  const struct Place {
    int kind;
    size_t slot;
    const char* where;
  } places[] = {
      {3100, 0, "library and item trees"},        {3100, 13, "tree item under the mouse"},
      {3100, 14, "selected tree item"},           {2700, 0, "item toolbar"},
      {2700, 5, "toolbar button under the mouse"}, {2700, 6, "pressed toolbar button"},
      {2700, 8, "checked toolbar button"},        {2600, 24, "drop-list entries"},
      {2600, 29, "drop-list entry under the mouse"}, {2600, 30, "selected drop-list entry"},
      {2600, 33, "even drop-list entry under the mouse"}, {2600, 34, "selected even drop-list entry"},
      {2900, 0, "colour names, kind chooser and icon captions"}, {2900, 5, "icon under the mouse"},
      {2900, 6, "selected icon"},                 {3000, 4, "value-list heads"},
      {3000, 0, "value-list rows"},               {3000, 9, "value-list row under the mouse"},
      {3000, 10, "selected value-list row"},
  };
  for (const Place& place : places) {
    lumo::engine::SkinContent skin;
    ASSERT_EQ(lumo::engine::DecodePackedSkin(data[place.kind], skin), lumo::engine::SkinDecodeResult::kPackedSkin)
        << place.where;
    EXPECT_EQ(skin.kind, place.kind) << place.where;
    ASSERT_LT(place.slot, skin.elements.size()) << place.where;
    const auto& element = skin.elements[place.slot];
    // -2 and -3 mark filled rectangles, whose fields 4 and 5 are the two ends of the gradient.
    ASSERT_TRUE(element[0] == -2 || element[0] == -3) << place.where << ": a filled rectangle";
    for (const int field : {4, 5}) {
      const auto colour = static_cast<uint32_t>(element[field]);
      EXPECT_EQ(colour >> 24, 0xFFu) << place.where << ": opaque";
      // Against 0xC5 text, the ground needs luminance at most 0.608 / 4.5 - 0.05 ≈ 0.085.
      // 0xFF525252 (ratio about 4.53) passes and 0xFF535353 (about 4.46) does not.
      EXPECT_GE(ContrastRatio(kText, colour), 4.5) << place.where << std::hex << " on " << colour;
    }
  }
}

}  // namespace
}  // namespace lumo::builtin
