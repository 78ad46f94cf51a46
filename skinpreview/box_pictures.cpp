#include "skinpreview/box_pictures.h"

#include "common/text/text_helpers.h"

namespace lumo::skinpreview {

std::vector<uint8_t> CirclePicture(int32_t size, uint32_t argb) {
  constexpr int32_t kFileHeader = 14;
  constexpr int32_t kInfoHeader = 40;
  const int32_t pixels = size * size * 4;
  std::vector<uint8_t> bmp{'B', 'M'};
  AppendInt(bmp, kFileHeader + kInfoHeader + pixels);
  AppendInt(bmp, 0);
  AppendInt(bmp, kFileHeader + kInfoHeader);
  AppendInt(bmp, kInfoHeader);
  AppendInt(bmp, size);
  AppendInt(bmp, -size);  // top-down rows
  AppendInt(bmp, 1 | (32 << 16));  // one plane, 32 bits per pixel
  AppendInt(bmp, 0);               // no compression
  AppendInt(bmp, pixels);
  AppendTwoInts(bmp, 2835, 2835);  // 72 dots per inch
  AppendTwoInts(bmp, 0, 0);
  const double centre = (size - 1) / 2.0;
  const double radius = size / 2.0 - 0.5;
  for (int32_t y = 0; y < size; ++y) {
    for (int32_t x = 0; x < size; ++x) {
      const double dx = x - centre;
      const double dy = y - centre;
      AppendInt(bmp, dx * dx + dy * dy <= radius * radius ? static_cast<int32_t>(argb) : static_cast<int32_t>(0xFFFFFFFF));
    }
  }
  return bmp;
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
