/*
 * Checks the built-in resources linked into this test. Each skin's header records its total length
 * and its kind, the icons are 32-pixel PNGs, and the eyedropper pointer becomes a cursor with the
 * expected hot spot.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <windows.h>

#include "engine/controls/pointer_bytes.h"
#include "editors/common/program_data.h"

namespace lumo::skineditor {
namespace {

// Reads a native-endian int32 at any offset; memcpy allows unaligned offsets.
int32_t Int32At(std::span<const uint8_t> bytes, size_t offset) {
  int32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// The program's resources are linked into this test as into the program.
TEST(ProgramData, SkinsOfTheirKindsAndThePageIcon) {
  const std::pair<std::span<const uint8_t>, int32_t> skins[] = {
      {MenuSkin(), 800},
      {DefaultBoxSkin(), 700},
      {PickerButtonSkin(PickerButton::kFavourite), 1700},
      {PickerButtonSkin(PickerButton::kCopy), 1700},
      {PickerButtonSkin(PickerButton::kPaste), 1700},
      {PickerButtonSkin(PickerButton::kTransparent), 1700},
      {PickerButtonSkin(PickerButton::kClose), 1700},
      {EditorListSkin(2600), 2600},
      {EditorListSkin(2700), 2700},
      {EditorListSkin(2900), 2900},
      {EditorListSkin(3000), 3000},
      {EditorListSkin(3100), 3100},
  };
  for (const auto& [bytes, kind] : skins) {
    // 56 bytes is the least the test accepts before reading the header fields at offsets 16 and
    // 20.
    ASSERT_GE(bytes.size(), 56u) << kind;
    EXPECT_EQ(Int32At(bytes, 16), static_cast<int32_t>(bytes.size())) << kind;  // total length
    EXPECT_EQ(Int32At(bytes, 20), kind);
  }
  std::span<const uint8_t> icon = DocumentIcon();
  ASSERT_GE(icon.size(), 24u);
  // A PNG file starts with one byte and then the letters PNG.
  EXPECT_EQ(std::vector<uint8_t>(icon.begin() + 1, icon.begin() + 4), (std::vector<uint8_t>{'P', 'N', 'G'}));
  // The PNG width is stored big-endian at offset 16, so 32 reads as 0x20000000 on a little-endian
  // machine.
  EXPECT_EQ(Int32At(icon, 16), 0x20000000);  // width 32, big-endian
}

// Windows makes a cursor of the eyedropper pointer as the engine does, with its hot spot on the
// needle's point.
TEST(ProgramData, EyedropperIconAndPointer) {
  std::span<const uint8_t> icon = EyedropperIcon();
  ASSERT_GE(icon.size(), 24u);
  EXPECT_EQ(Int32At(icon, 16), 0x20000000);
  // Offset 20 holds the height, also 32.
  EXPECT_EQ(Int32At(icon, 20), 0x20000000);
  const engine::ControlPointer pointer = engine::ReadControlPointer(EyedropperPointer());
  ASSERT_EQ(pointer.source, engine::ControlPointer::Source::kCursorFile);
  std::vector<uint8_t> resource = engine::CursorResourceOfFile(pointer.file);
  ASSERT_FALSE(resource.empty());
  // 0x00030000 is the format version CreateIconFromResourceEx takes, and FALSE asks for a cursor
  // rather than an icon.
  HICON cursor = CreateIconFromResourceEx(resource.data(), static_cast<DWORD>(resource.size()), FALSE, 0x00030000,
                                          0, 0, LR_DEFAULTCOLOR);
  ASSERT_NE(cursor, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(cursor, &info));
  // fIcon false confirms that a cursor was made.
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 6u);
  EXPECT_EQ(info.yHotspot, 25u);
  BITMAP mask{};
  ASSERT_NE(GetObjectW(info.hbmMask, sizeof mask, &mask), 0);
  EXPECT_EQ(mask.bmWidth, 32);
  // GetIconInfo hands out bitmaps the caller must delete; a monochrome cursor has no colour
  // bitmap.
  if (info.hbmColor) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  DestroyCursor(cursor);
}

}  // namespace
}  // namespace lumo::skineditor
