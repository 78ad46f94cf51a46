/*
 * Tests UnpackElementList and PackElementList against the linked engine. Packed lists round-trip
 * in each mode, a maximum count keeps the first elements, and plain bytes, empty input and older
 * JSON texts each read as the lists shown. The ElementListFiles fixture gives each test a scratch
 * folder and a PictureFiles reader. Path-named pictures in JSON and in older record lists are read
 * through that reader, and the cases record which paths reach it and what a missing file or reader
 * gives.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "common/text/text_helpers.h"
#include "engine/abi/record_exports.h"
#include "engine/skininfo/tests/skin_test_util.h"
#include "skin/element_list.h"

namespace lumo::skin {
namespace {

using engine::testing::Bytes;
using engine::testing::Hex;
using engine::testing::Utf16;

// Field f is seed * 100 + f, so every field of every record differs and a field in the wrong place
// fails the comparison.
ElementRecord Record(int32_t kind, int32_t seed) {
  ElementRecord r{};
  r[0] = kind;
  for (size_t f = 1; f < r.size(); ++f) r[f] = seed * 100 + int32_t(f);
  return r;
}

// Reads as the program's file reader does: the whole file, nothing when it cannot be read.
std::optional<ByteBlock> ReadTestFile(std::string_view path) {
  std::ifstream in(std::string(path), std::ios::binary);
  if (!in) return std::nullopt;
  return ByteBlock(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Unpacked {
  std::vector<ByteBlock> pictures;
  std::vector<ElementRecord> records;
};

// A scratch folder with a file in each of its two sub-folders.
class ElementListFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed and the test name keep each test's folder apart from other tests and runs.
    root_ = std::filesystem::temp_directory_path() /
            ("lumo_element_list_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "temp");
    std::filesystem::create_directories(root_ / "elsewhere");
    Write(root_ / "temp" / "pic.png", "inside picture");
    Write(root_ / "elsewhere" / "secret.txt", "outside file");
    // Tests that record the paths asked for replace this reader.
    files_.read_file = ReadTestFile;
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  static void Write(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string Inside() const { return (root_ / "temp" / "pic.png").string(); }
  std::string Outside() const { return (root_ / "elsewhere" / "secret.txt").string(); }

  Unpacked Unpack(std::span<const uint8_t> bytes, int32_t max_count = 0) const {
    Unpacked out;
    // The stale entry shows that UnpackElementList replaces its output rather than appending to
    // it.
    out.pictures.push_back(Bytes("stale"));
    UnpackElementList(bytes, out.pictures, out.records, max_count, files_);
    return out;
  }
  Unpacked UnpackText(std::string_view text, int32_t max_count = 0) const {
    return Unpack(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), max_count);
  }

  std::filesystem::path root_;
  PictureFiles files_;
};

TEST_F(ElementListFiles, RoundTripEmbedsPicturesInEveryMode) {
  const std::vector<ByteBlock> pictures = {Bytes("first"), {}, Bytes("third")};
  const std::vector<ElementRecord> records = {Record(0, 1), Record(2, 2), Record(0, 3)};
  // Every mode reads back the same records and pictures, including the empty second picture.
  for (int32_t mode : {0, 1, 7}) {
    Unpacked out = Unpack(PackElementList(pictures, records, mode));
    EXPECT_EQ(out.records, records) << mode;
    EXPECT_EQ(out.pictures, pictures) << mode;
  }
  // Nothing was written to the temporary folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_ / "temp"), {}), 1);
}

TEST_F(ElementListFiles, MaximumCountKeepsTheFirstElements) {
  std::vector<ByteBlock> pictures;
  std::vector<ElementRecord> records;
  for (int32_t i = 0; i < 5; ++i) {
    pictures.push_back(Bytes("p" + std::to_string(i)));
    records.push_back(Record(0, i));
  }
  ByteBlock list = PackElementList(pictures, records, 1);
  // A maximum of 1 keeps only the first element and its picture; 9, above the count of 5, keeps
  // all.
  Unpacked one = Unpack(list, 1);
  ASSERT_EQ(one.records.size(), 1u);
  EXPECT_EQ(one.records[0], records[0]);
  EXPECT_EQ(one.pictures[0], pictures[0]);
  EXPECT_EQ(Unpack(list, 9).records.size(), 5u);
}

TEST_F(ElementListFiles, PlainBytesEmptyAndZeroStart) {
  const ByteBlock png = Hex("89504E470D0A1A0A0000000D4948445200000001");
  // Bytes of no list form read as one zero element whose picture is all of them.
  Unpacked picture = Unpack(png);
  ASSERT_EQ(picture.records.size(), 1u);
  EXPECT_EQ(picture.records[0], ElementRecord{});
  EXPECT_EQ(picture.pictures[0], png);

  Unpacked empty = Unpack({});
  EXPECT_TRUE(empty.records.empty() && empty.pictures.empty());

  // A leading zero byte gives one zero element with no picture, not a picture of the bytes.
  Unpacked zero = Unpack(Hex("00616263"));
  ASSERT_EQ(zero.records.size(), 1u);
  EXPECT_EQ(zero.records[0], ElementRecord{});
  EXPECT_TRUE(zero.pictures[0].empty());

  const ByteBlock not_json = Bytes("just some text");
  Unpacked text = Unpack(not_json);
  ASSERT_EQ(text.pictures.size(), 1u);
  EXPECT_EQ(text.pictures[0], not_json);
}

TEST_F(ElementListFiles, OlderJsonShapesSwapCropAndNineSlice) {
  // In the counted form cropW lands in field 7 and jiugongX in field 1; in the single form below,
  // cropW lands in field 3 and jiugongX in field 5. String values such as "5" and "7" read as
  // numbers.
  Unpacked counted = UnpackText(
      R"({"Num":2,"data":[{"type":3},{"type":"5","config":{"cropW":40,"jiugongX":"7"}}]})");
  ASSERT_EQ(counted.records.size(), 2u);
  EXPECT_EQ(counted.records[0][0], 3);
  EXPECT_EQ(counted.records[1][0], 5);
  EXPECT_EQ(counted.records[1][7], 40);
  EXPECT_EQ(counted.records[1][1], 7);
  EXPECT_EQ(counted.records[1][9], 0);

  Unpacked single = UnpackText(R"({"config":{"cropW":40,"jiugongX":7},"type":2})");
  ASSERT_EQ(single.records.size(), 1u);
  EXPECT_EQ(single.records[0][3], 40);
  EXPECT_EQ(single.records[0][5], 7);
  EXPECT_EQ(single.records[0][0], 2);

  // With rctype BASE64 the decoded data is the picture, not the text of the file the path names.
  Unpacked base64 = UnpackText(R"({"Num":1,"data":[{"type":0,"rctype":"BASE64","data":"aGVsbG8=","path":")" +
                               Inside() + R"("}]})");
  ASSERT_EQ(base64.pictures.size(), 1u);
  EXPECT_EQ(base64.pictures[0], Bytes("hello"));
}

TEST_F(ElementListFiles, OlderJsonCountsAreBoundedByTheText) {
  struct Case { std::string text; size_t elements; int32_t max; };
  // A Num above the data entries, even one past int32, yields the entries; a smaller Num yields
  // Num; a negative Num or no data yields none; max 2 cuts three to two. There are as many
  // pictures as records in every case.
  const Case cases[] = {
      {R"({"Num":2000000000,"data":[{"type":1}]})", 1, 0},
      {R"({"Num":99999999999999999999,"data":[{"type":1},{"type":2}]})", 2, 0},
      {R"({"Num":-3,"data":[{"type":1}]})", 0, 0},
      {R"({"Num":3,"data":[{"type":1},{"type":1},{"type":1},{"type":1}]})", 3, 0},
      {R"({"Num":3,"data":[{"type":1},{"type":1},{"type":1}]})", 2, 2},
      {R"({"Num":2})", 0, 0},
      {R"({"Num":"2abc","data":[{},{}]})", 2, 0},
  };
  for (const auto& c : cases) {
    Unpacked out = UnpackText(c.text, c.max);
    EXPECT_EQ(out.records.size(), c.elements) << c.text;
    EXPECT_EQ(out.pictures.size(), c.elements) << c.text;
  }
}

// Older files store paths as \uXXXX escapes, written once more as JSON text.
std::string JsonPath(std::string path) {
  // Backslashes are doubled so the escapes still stand after the JSON reader undoes one level.
  std::string out;
  for (char c : EscapeToUnicodeText(path)) {
    if (c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// A path names the picture wherever it lies on this machine: a whole path from a drive or from
// the root is handed to the reader; a network or device path, and a path relative to no named
// folder, never is.
TEST_F(ElementListFiles, PathsAreReadWhereverTheyLie) {
  std::vector<std::string> asked;
  files_.read_file = [&asked](std::string_view path) {
    asked.emplace_back(path);
    return ReadTestFile(path);
  };
  struct Case { std::string path; std::string picture; bool asked; };
  const Case cases[] = {
      {Inside(), "inside picture", true},
      {Outside(), "outside file", true},
      {(root_ / "temp" / ".." / "elsewhere" / "secret.txt").string(), "outside file", true},
      {"C:\\pictures\\p.png", "", true},
      {"d:/pictures/p.png", "", true},
      {"\\pictures\\p.png", "", true},
      {"\\\\host\\share\\pic.png", "", false},
      {"//host/share/pic.png", "", false},
      {"\\\\?\\C:\\pic.png", "", false},
      {"\\\\.\\COM1", "", false},
      {"pictures\\p.png", "", false},
      {"C:pic.png", "", false},
      {"", "", false},
  };
  for (const auto& c : cases) {
    const ByteBlock expected(c.picture.begin(), c.picture.end());
    asked.clear();
    // Each path is tried in the single form and in the counted form, so a path handed to the
    // reader is asked for twice.
    Unpacked single = UnpackText(R"({"type":0,"path":")" + JsonPath(c.path) + R"("})");
    ASSERT_EQ(single.pictures.size(), 1u);
    EXPECT_EQ(single.pictures[0], expected) << c.path;
    Unpacked counted = UnpackText(R"({"Num":1,"data":[{"type":0,"path":")" + JsonPath(c.path) + R"("}]})");
    EXPECT_EQ(counted.pictures[0], expected) << c.path;
    const std::vector<std::string> expected_asked = c.asked ? std::vector<std::string>(2, c.path) : std::vector<std::string>();
    EXPECT_EQ(asked, expected_asked) << c.path;
  }
  // A drawn element never reads its file.
  asked.clear();
  // Type 2 with a readable path still gives an empty picture.
  Unpacked drawn = UnpackText(R"({"type":2,"path":")" + JsonPath(Inside()) + R"("})");
  EXPECT_TRUE(drawn.pictures[0].empty());
  EXPECT_TRUE(asked.empty());
}

// A path whose file cannot be read whole gives no picture; so does any path when no reader is
// given.
TEST_F(ElementListFiles, UnreadableFilesGiveNoPicture) {
  const std::string missing = (root_ / "temp" / "missing.png").string();
  // A missing file gives an empty picture.
  EXPECT_TRUE(UnpackText(R"({"type":0,"path":")" + JsonPath(missing) + R"("})").pictures[0].empty());
  const std::string inside = R"({"type":0,"path":")" + JsonPath(Inside()) + R"("})";
  files_.read_file = [](std::string_view) { return std::optional<ByteBlock>(); };
  EXPECT_TRUE(UnpackText(inside).pictures[0].empty());
  // With no reader set, even a readable path gives nothing.
  files_.read_file = nullptr;
  EXPECT_TRUE(UnpackText(inside).pictures[0].empty());
}

// Lists written by older versions named their pictures by a path in a text member.
TEST_F(ElementListFiles, OlderRecordListsWithPaths) {
  auto text_block = [](const std::string& path) {
    // Each char becomes one UTF-16 unit.
    ByteBlock utf16 = Utf16(std::u16string(path.begin(), path.end()));
    // The text member is an 8-byte header of 1 and the UTF-16 byte length, followed by the UTF-16
    // bytes.
    ByteBlock block(8 + utf16.size());
    int32_t header[2] = {1, static_cast<int32_t>(utf16.size())};
    std::memcpy(block.data(), header, 8);
    std::memcpy(block.data() + 8, utf16.data(), utf16.size());
    return block;
  };
  int32_t root = Create_StructEx();
  InsertMember_StructEx(root, -1, 3);
  const std::string paths[] = {Inside(), Outside(), Inside()};
  const int32_t kinds[] = {0, 0, 3};
  for (int32_t i = 0; i < 3; ++i) {
    int32_t element = GetMemberStruct_StructEx(root, i);
    InsertMember_StructEx(element, -1, 16);
    ByteBlock block = text_block(paths[i]);
    // Member 0 holds the path text and member 1 the kind.
    SetMemberText_StructEx(element, 0, reinterpret_cast<EngineAddress>(block.data()));
    SetMemberInt_StructEx(element, 1, kinds[i]);
  }
  EngineAddress packed = Pack_StructEx(root);
  int32_t length;
  // The packed block's length lies at offset 4 and its bytes start at offset 8; they are copied
  // out before Destroy_StructEx.
  std::memcpy(&length, reinterpret_cast<const uint8_t*>(packed) + 4, 4);
  ByteBlock bytes(reinterpret_cast<const uint8_t*>(packed) + 8, reinterpret_cast<const uint8_t*>(packed) + 8 + length);
  Destroy_StructEx(root);

  Unpacked out = Unpack(bytes);
  ASSERT_EQ(out.pictures.size(), 3u);
  EXPECT_EQ(out.pictures[0], Bytes("inside picture"));
  EXPECT_EQ(out.pictures[1], Bytes("outside file"));
  // The third element has kind 3, so its path is never read: member 0 is read only for field 0 of
  // 0.
  EXPECT_TRUE(out.pictures[2].empty());
  EXPECT_EQ(out.records[2][0], 3);
}

}  // namespace
}  // namespace lumo::skin
