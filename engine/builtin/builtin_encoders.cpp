// The file forms the built-in data is made of: PNG pictures (padded to a set size when asked),
// cursor files and UTF-16 texts.
#include "engine/builtin/builtin_data.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "common/bytes/byte_writer.h"

namespace lumo::builtin {

// Decodes UTF-8 by the lead byte. Below 0x80 is one byte, 110xxxxx starts two, 1110xxxx starts
// three, and any other lead is read as the start of four. Each continuation byte adds its low six
// bits. Code points from 0x10000 up become a surrogate pair: for U+1F600, 0x1F600 - 0x10000 =
// 0xF600, which gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
std::u16string Utf8ToUtf16(const std::string& text) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    uint8_t c = static_cast<uint8_t>(text[i]);
    uint32_t cp;
    int extra;
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c >> 5) == 6) { cp = c & 0x1F; extra = 1; }
    else if ((c >> 4) == 14) { cp = c & 0x0F; extra = 2; }
    else { cp = c & 0x07; extra = 3; }
    ++i;
    // The loop also stops at the end of the text, so a sequence cut short keeps only the bits read
    // so far.
    for (int e = 0; e < extra && i < text.size(); ++e, ++i) cp = (cp << 6) | (text[i] & 0x3F);
    // Only code points past the 16-bit range need two UTF-16 units; everything below is pushed as
    // one unit.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

// Builds an 8-bit RGBA PNG in memory at compression level 9. `argb` is read as width*height
// pixels, top row first.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint32_t>& argb) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports faults by longjmp back to this point; the partial output is dropped and an
  // empty vector returned.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  // Output goes through a callback that appends each block to `out`, so no file is involved; no
  // flush callback is given.
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t length) {
        auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
        v->insert(v->end(), data, data + length);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t c = argb[static_cast<size_t>(y) * width + x];
      // Reorders AARRGGBB into PNG byte order R, G, B, A: 0xFF336699 becomes 33 66 99 FF.
      row[x * 4 + 0] = (c >> 16) & 0xFF;
      row[x * 4 + 1] = (c >> 8) & 0xFF;
      row[x * 4 + 2] = c & 0xFF;
      row[x * 4 + 3] = c >> 24;
    }
    png_write_row(png, row.data());
  }
  // This writes the closing IEND chunk; PadPng relies on it being the last 12 bytes.
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// Grows the file by exactly size - png.size() with one "lpAd" chunk of zero bytes. Example: a
// 300-byte PNG asked to be 400 gets 88 data bytes, so the chunk is 4 + 4 + 88 + 4 = 100 bytes. An
// equal size needs nothing. A gap of 1 to 11 bytes, or a target below the current size, fails and
// leaves the PNG untouched.
bool PadPng(std::vector<uint8_t>& png, size_t size) {
  if (png.size() == size) return true;
  // A chunk costs 12 bytes (length, type, CRC) around its data; it goes right before IEND.
  if (png.size() > size || size - png.size() < 12 || png.size() < 12) return false;
  size_t data_length = size - png.size() - 12;
  std::vector<uint8_t> chunk;
  // PNG chunk lengths are big-endian.
  for (int i = 3; i >= 0; --i) chunk.push_back(static_cast<uint8_t>(data_length >> (8 * i)));
  const char type[4] = {'l', 'p', 'A', 'd'};  // ancillary, private, safe to copy
  chunk.insert(chunk.end(), type, type + 4);
  chunk.insert(chunk.end(), data_length, 0);
  // CRC-32 with the reflected polynomial 0xEDB88320, taken over the type and data only; starting
  // at index 4 skips the length field, as PNG requires.
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 4; i < chunk.size(); ++i) {
    c ^= chunk[i];
    // `0u - (c & 1)` is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied only on a set bit.
    for (int b = 0; b < 8; ++b) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  c ^= 0xFFFFFFFFu;
  for (int i = 3; i >= 0; --i) chunk.push_back(static_cast<uint8_t>(c >> (8 * i)));
  // IEND is the last 12 bytes, so inserting at end() - 12 places the new chunk right before it.
  png.insert(png.end() - 12, chunk.begin(), chunk.end());
  return true;
}

// Writes a 22-byte header (6-byte file header plus one 16-byte entry), a 40-byte bitmap header,
// the colour rows and the AND mask. Mask rows are padded to 32 bits: width 2 needs 4 bytes per
// row, width 33 needs 8.
std::vector<uint8_t> EncodeCursorFile(int width, int height, const std::vector<uint32_t>& argb, int hot_x,
                                      int hot_y) {
  if (width < 1 || height < 1 || width > 256 || height > 256 || argb.size() != static_cast<size_t>(width) * height)
    return {};
  // The image: a 32-bit DIB of twice the height (colour rows, then the AND mask), bottom row first.
  const size_t mask_row = (static_cast<size_t>(width) + 31) / 32 * 4;
  // Example: 2 x 2 gives 40 + 16 + 4 * 2 = 64 bytes, the 0x40 the cursor test expects.
  const size_t image_size = 40 + static_cast<size_t>(width) * height * 4 + mask_row * height;
  ByteWriter w(22 + image_size);
  w.WriteUint16(0);  // reserved
  w.WriteUint16(2);  // a cursor
  w.WriteUint16(1);  // one image
  w.WriteUint8(static_cast<uint8_t>(width & 0xFF));  // 256 is written 0
  w.WriteUint8(static_cast<uint8_t>(height & 0xFF));
  w.WriteUint8(0);
  w.WriteUint8(0);
  // In a cursor entry, these two 16-bit fields carry the hot spot.
  w.WriteUint16(static_cast<uint16_t>(hot_x));
  w.WriteUint16(static_cast<uint16_t>(hot_y));
  w.WriteUint32(static_cast<uint32_t>(image_size));
  // The image starts right after the 22-byte header.
  w.WriteUint32(22);
  w.WriteUint32(40);
  w.WriteInt32(width);
  // The bitmap height counts both halves, the colour rows and the mask rows.
  w.WriteInt32(2 * height);
  w.WriteUint16(1);   // planes
  w.WriteUint16(32);  // bits per pixel
  w.WriteUint32(0);   // no compression
  // The image size without its 40-byte header.
  w.WriteUint32(static_cast<uint32_t>(image_size - 40));
  w.WriteZeros(16);   // resolution and palette counts
  for (int y = height - 1; y >= 0; --y)
    for (int x = 0; x < width; ++x) w.WriteUint32(argb[static_cast<size_t>(y) * width + x]);  // B G R A in memory
  for (int y = height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(mask_row, 0);
    for (int x = 0; x < width; ++x)
      if ((argb[static_cast<size_t>(y) * width + x] >> 24) == 0) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    w.WriteBytes(row);
  }
  return w.Take();
}

}  // namespace lumo::builtin
