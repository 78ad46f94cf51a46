/*
 * Tests two readers of pointer bytes. ReadControlPointer picks one entry of a cursor set, the
 * first unless a slot is given. It classifies that entry: an entry of up to 4 bytes is a standard
 * id, with shorter ones read as padded. A longer entry is a cursor file whose bytes come back in
 * `file`. Id 0, a bad head, count, offset or length, or a slot past the entries all give kDefault
 * with id 0 rather than an error. CursorResourceOfFile turns a cursor file into the hot spot
 * followed by the first image's bytes, and returns nothing for any damaged file.
 */
#include "engine/controls/pointer_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "testing/golden_bytes.h"

namespace lumo::engine {
namespace {

using Source = ControlPointer::Source;

TEST(ControlPointerTest, FirstEntryOfACursorSetIsThePointer) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    Source source;
    int32_t id;
  };
  // Every malformed form below must land on kDefault and id 0, including a count near INT32_MAX
  // and negative offsets or lengths, so none of them may read outside `bytes`.
  const Case cases[] = {
      {"version 2, one standard id (IDC_CROSS)", golden::Hex("02000000 01000000 70050000 14000000 04000000 037F0000"),
       Source::kStandard, 32515},
      {"version 1, two entries, the first an id",
       golden::Hex("01000000 02000000 18000000 1C000000 04000000 04000000 897F0000 007F0000"), Source::kStandard,
       32649},
      {"an entry shorter than 4 bytes reads as padded", golden::Hex("02000000 01000000 00000000 14000000 02000000 897F"),
       Source::kStandard, 32649},
      {"id 0 is the default", golden::Hex("02000000 01000000 00000000 14000000 04000000 00000000"), Source::kDefault, 0},
      {"an empty entry is id 0", golden::Hex("02000000 01000000 00000000 14000000 00000000"), Source::kDefault, 0},
      {"empty bytes", {}, Source::kDefault, 0},
      {"shorter than the head", golden::Hex("02000000 01000000 0000"), Source::kDefault, 0},
      {"version 0", golden::Hex("00000000 01000000 00000000 14000000 04000000 037F0000"), Source::kDefault, 0},
      {"no entries", golden::Hex("02000000 00000000 00000000"), Source::kDefault, 0},
      {"a count far past the bytes", golden::Hex("02000000 FFFFFF7F 00000000 14000000 04000000 037F0000"),
       Source::kDefault, 0},
      {"an entry past the end", golden::Hex("02000000 01000000 00000000 14000000 08000000 037F0000"),
       Source::kDefault, 0},
      {"a negative offset", golden::Hex("02000000 01000000 00000000 FFFFFFFF 04000000 037F0000"), Source::kDefault, 0},
      {"a negative length", golden::Hex("02000000 01000000 00000000 14000000 FFFFFFFF 037F0000"), Source::kDefault, 0},
  };
  for (const Case& c : cases) {
    const ControlPointer pointer = ReadControlPointer(c.bytes);
    EXPECT_EQ(pointer.source, c.source) << c.what;
    EXPECT_EQ(pointer.id, c.id) << c.what;
  }
}

TEST(ControlPointerTest, LongerEntriesAreCursorFiles) {
  // The 5-byte entry is one byte longer than an id, which makes it a file rather than a standard
  // pointer.
  const auto bytes = golden::Hex("02000000 01000000 00000000 14000000 05000000 0000020001");
  const ControlPointer pointer = ReadControlPointer(bytes);
  EXPECT_EQ(pointer.source, Source::kCursorFile);
  // The file's bytes come back exactly as stored in the entry.
  EXPECT_EQ(golden::ToHex(pointer.file), "00 00 02 00 01");
}

TEST(ControlPointerTest, EachSlotReadsItsOwnEntry) {
  // Version 2, kind 2600, three entries: IDC_ARROW, a 5-byte file, an empty one.
  const auto three = golden::Hex(
      "02000000 03000000 280A0000 24000000 28000000 2D000000 04000000 05000000 00000000 007F0000 0000020001");
  // Version 1, two entries: IDC_HAND, IDC_IBEAM.
  const auto older = golden::Hex("01000000 02000000 18000000 1C000000 04000000 04000000 897F0000 017F0000");
  struct Case {
    const char* what;
    const std::vector<uint8_t>& bytes;
    // Index of the entry to read; SIZE_MAX checks that a huge slot gives the default rather than
    // wrapping an offset calculation.
    size_t slot;
    Source source;
    int32_t id;
  };
  const Case cases[] = {
      {"first", three, 0, Source::kStandard, 32512},   {"second, a file", three, 1, Source::kCursorFile, 0},
      {"third, empty", three, 2, Source::kDefault, 0}, {"past the entries", three, 3, Source::kDefault, 0},
      {"far past the entries", three, SIZE_MAX, Source::kDefault, 0},
      {"version 1, second", older, 1, Source::kStandard, 32513},
  };
  for (const Case& c : cases) {
    const ControlPointer pointer = ReadControlPointer(c.bytes, c.slot);
    EXPECT_EQ(pointer.source, c.source) << c.what;
    EXPECT_EQ(pointer.id, c.id) << c.what;
  }
  // The length table cut short: the last slot has no length.
  const std::vector<uint8_t> cut(three.begin(), three.begin() + 32);
  EXPECT_EQ(ReadControlPointer(cut, 2).source, Source::kDefault);
}

// A cursor file of one 40-byte image with hot spot (6, 25).
std::vector<uint8_t> CursorFile() {
  // 22 bytes of head and directory, then the 40 image bytes from the loop, so the whole file is 62
  // bytes.
  std::vector<uint8_t> file = golden::Hex("0000 0200 0100  20 20 00 00 0600 1900 28000000 16000000");
  for (uint8_t i = 0; i < 40; ++i) file.push_back(i);
  return file;
}

TEST(CursorResourceTest, HotSpotThenTheFirstImage) {
  const std::vector<uint8_t> resource = CursorResourceOfFile(CursorFile());
  // 4 bytes of hot spot plus the 40 image bytes make 44; the first six bytes are x 6 and y 25,
  // then image bytes 0 and 1, and the last is 39.
  ASSERT_EQ(resource.size(), 44u);
  EXPECT_EQ(golden::ToHex(std::span(resource).first(6)), "06 00 19 00 00 01");
  EXPECT_EQ(resource.back(), 39);
}

TEST(CursorResourceTest, DamagedFilesGiveNothing) {
  struct Case {
    const char* what;
    size_t at;  // byte to change (or the length to cut to when value is -1)
    int value;
  };
  const Case cases[] = {
      {"an icon file (type 1)", 2, 1}, {"reserved word not 0", 0, 1}, {"no images", 4, 0},
      {"image size too small", 14, 39}, {"image past the end", 18, 0x17}, {"image offset far out", 21, 0x80},
      {"cut inside the directory", 10, -1}, {"cut inside the image", 60, -1},
  };
  // Each case starts from a fresh good file, so only the one damage named in its text is tested.
  // Byte 18 set to 0x17 puts the image at 23, and 23 + 40 = 63 passes the 62-byte end. Cutting to
  // 60 leaves the image 2 bytes short.
  for (const Case& c : cases) {
    std::vector<uint8_t> file = CursorFile();
    if (c.value < 0) {
      file.resize(c.at);
    } else {
      file[c.at] = static_cast<uint8_t>(c.value);
    }
    EXPECT_TRUE(CursorResourceOfFile(file).empty()) << c.what;
  }
  // An empty input needs its own check because no case can cut the file to zero.
  EXPECT_TRUE(CursorResourceOfFile({}).empty());
}

}  // namespace
}  // namespace lumo::engine
