/*
 * Checks the resources linked into the program: two skins and a page icon.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "skineditor/program_data.h"

namespace lumo::skineditor {
namespace {

// Reading through memcpy avoids an unaligned pointer read, and the bytes are taken in native
// order.
int32_t Int32At(std::span<const uint8_t> bytes, size_t offset) {
  int32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// The program's resources are linked into this test as into the program.
TEST(ProgramData, SkinsOfTheirKindsAndThePageIcon) {
  const std::pair<std::span<const uint8_t>, int32_t> skins[] = {{MenuSkin(), 800}, {DefaultBoxSkin(), 700}};
  for (const auto& [bytes, kind] : skins) {
    ASSERT_GE(bytes.size(), 56u) << kind;
    // Each skin carries its total length at byte 16 and its kind at byte 20.
    EXPECT_EQ(Int32At(bytes, 16), static_cast<int32_t>(bytes.size())) << kind;  // total length
    EXPECT_EQ(Int32At(bytes, 20), kind);
  }
  std::span<const uint8_t> icon = DocumentIcon();
  ASSERT_GE(icon.size(), 24u);
  // Bytes 1 to 3 of a PNG signature spell PNG.
  EXPECT_EQ(std::vector<uint8_t>(icon.begin() + 1, icon.begin() + 4), (std::vector<uint8_t>{'P', 'N', 'G'}));
  EXPECT_EQ(Int32At(icon, 16), 0x20000000);  // width 32, big-endian
}

}  // namespace
}  // namespace lumo::skineditor
