#pragma once
// BMP files for tests that hand pictures to the engine: 24 bits per pixel, rows stored bottom-up
// and padded to four bytes, as GDI+ reads them.
#include <cstdint>
#include <cstring>
#include <vector>

namespace lumo::test_pictures {

// A width x height picture whose pixel at column x, row y (counted from the top) has the colour
// colour_at(x, y) (0xRRGGBB; higher bits are ignored).
template <typename ColourAt>
std::vector<uint8_t> BmpFile(int width, int height, ColourAt colour_at) {
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
  std::vector<uint8_t> bytes(54 + stride * static_cast<size_t>(height), 0);
  auto put32 = [&](size_t at, uint32_t value) { std::memcpy(bytes.data() + at, &value, 4); };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, static_cast<uint32_t>(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = 24;
  for (int y = 0; y < height; ++y) {
    uint8_t* row = bytes.data() + 54 + stride * static_cast<size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const uint32_t colour = colour_at(x, y);
      uint8_t* pixel = row + static_cast<size_t>(x) * 3;
      pixel[0] = colour & 0xFF;
      pixel[1] = (colour >> 8) & 0xFF;
      pixel[2] = (colour >> 16) & 0xFF;
    }
  }
  return bytes;
}

}  // namespace lumo::test_pictures
