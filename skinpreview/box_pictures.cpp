/*
 * Builds small 32-bit, top-down BMP files of a filled circle in one ARGB colour on opaque white.
 * It also keeps three of them, each made on first use and then held for the program's life. The
 * headers come first, then one 32-bit value per pixel.
 */
#include "skinpreview/box_pictures.h"

#include "common/bytes/byte_writer.h"

namespace lumo::skinpreview {

std::vector<uint8_t> CirclePicture(int32_t size, uint32_t argb) {
  constexpr int32_t kFileHeader = 14;
  constexpr int32_t kInfoHeader = 40;
  const int32_t pixels = size * size * 4;
  // The size is exact. For size 16, that is 14 + 40 + 1024 = 1078 bytes.
  ByteWriter bmp(static_cast<size_t>(kFileHeader + kInfoHeader + pixels));
  bmp.WriteText("BM");
  bmp.WriteInt32(kFileHeader + kInfoHeader + pixels);
  bmp.WriteInt32(0);
  bmp.WriteInt32(kFileHeader + kInfoHeader);
  bmp.WriteInt32(kInfoHeader);
  bmp.WriteInt32(size);
  bmp.WriteInt32(-size);           // top-down rows
  bmp.WriteInt32(1 | (32 << 16));  // one plane, 32 bits per pixel
  bmp.WriteInt32(0);               // no compression
  bmp.WriteInt32(pixels);
  bmp.WriteInt32(2835);  // 72 dots per inch
  bmp.WriteInt32(2835);
  bmp.WriteInt32(0);
  bmp.WriteInt32(0);
  // Centre and radius are measured from pixel centres. For size 16 both are 7.5, so a pixel is
  // filled when its centre lies within 7.5 of (7.5, 7.5).
  const double centre = (size - 1) / 2.0;
  const double radius = size / 2.0 - 0.5;
  for (int32_t y = 0; y < size; ++y) {
    for (int32_t x = 0; x < size; ++x) {
      const double dx = x - centre;
      const double dy = y - centre;
      bmp.WriteUint32(dx * dx + dy * dy <= radius * radius ? argb : 0xFFFFFFFFu);
    }
  }
  return bmp.Take();
}

const std::vector<uint8_t>& BoxTitleIcon() {
  static const std::vector<uint8_t> picture = CirclePicture(16, 0xFF2F6FE0);
  return picture;
}

const std::vector<uint8_t>& BoxMessagePicture() {
  static const std::vector<uint8_t> picture = CirclePicture(32, 0xFFF0A030);
  return picture;
}

const std::vector<uint8_t>& PickerBoxPicture() {
  static const std::vector<uint8_t> picture = CirclePicture(32, 0xFF3CB371);
  return picture;
}

}  // namespace lumo::skinpreview
