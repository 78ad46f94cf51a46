/*
 * Encodes BGRA pixels as an uncompressed RGB PNG and writes it to a file. EncodePng converts each
 * row to a filter byte plus RGB triples. It wraps the rows in a zlib stream of stored blocks, adds
 * the Adler-32 checksum, and puts the result in IHDR, IDAT and IEND chunks. Chunk frames each one
 * with its length and a CRC-32 from Crc32. WritePngFile only adds the file write on top of
 * EncodePng.
 */
#include "dispatch/webview/tests/png_writer.h"

#include <algorithm>
#include <cstdio>

namespace lumo::test {
namespace {

// Standard CRC-32 with the reflected polynomial 0xEDB88320, as PNG requires. The 256-entry table
// is built on the first call and kept in statics. The crc argument allows a running checksum: the
// value is inverted on entry and exit, so passing a previous result continues it.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  static uint32_t table[256];
  static bool ready = false;
  if (!ready) {
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    ready = true;
  }
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// PNG stores integers big-endian, so the most significant byte is pushed first: 0x0000000D becomes
// 00 00 00 0D.
void PutBe32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The length counts only the data, not the type or CRC. start is taken after the length, so the
// CRC covers the four type bytes plus the data, as the format requires.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutBe32(out, static_cast<uint32_t>(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBe32(out, Crc32(out.data() + start, out.size() - start));
}

}  // namespace

// The input is read row by row, top to bottom, with width pixels per row and no padding.
std::vector<uint8_t> EncodePng(const uint32_t* bgra, int width, int height) {
  std::vector<uint8_t> raw;
  // Each row takes one filter byte plus three bytes per pixel. A 2x2 image needs 2 * (1 + 6) = 14
  // bytes.
  raw.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * 3));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < width; ++x) {
      uint32_t p = bgra[static_cast<size_t>(y) * width + x];
      // The pixel's low byte is blue, so shifting by 16 yields red and by 8 green. The top byte
      // (alpha) is dropped.
      raw.push_back(static_cast<uint8_t>(p >> 16));
      raw.push_back(static_cast<uint8_t>(p >> 8));
      raw.push_back(static_cast<uint8_t>(p));
    }
  }
  // 0x78 0x01 is a zlib header for a 32K window with no preset dictionary, and it passes the
  // header check (0x7801 is a multiple of 31).
  std::vector<uint8_t> zlib = {0x78, 0x01};
  size_t offset = 0;
  // A stored deflate block holds at most 65535 bytes. The do-while emits at least one block, so an
  // image of zero rows still gets a final empty block and a valid stream.
  do {
    size_t n = std::min<size_t>(raw.size() - offset, 65535);
    bool last = offset + n == raw.size();
    // The block header byte is BFINAL in bit 0 with type 00 (stored), so 1 marks the last block.
    zlib.push_back(last ? 1 : 0);
    zlib.push_back(static_cast<uint8_t>(n));
    zlib.push_back(static_cast<uint8_t>(n >> 8));
    // Each stored block repeats its length in ones' complement (NLEN) after LEN, both
    // little-endian, unlike the PNG fields.
    zlib.push_back(static_cast<uint8_t>(~n));
    zlib.push_back(static_cast<uint8_t>(~n >> 8));
    zlib.insert(zlib.end(), raw.begin() + offset, raw.begin() + offset + n);
    offset += n;
  } while (offset < raw.size());
  // Adler-32 of the uncompressed bytes, modulo 65521, with a starting at 1. It is appended
  // big-endian with b in the high half, as zlib ends its stream.
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBe32(zlib, (b << 16) | a);

  // The fixed eight-byte PNG signature.
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBe32(header, static_cast<uint32_t>(width));
  PutBe32(header, static_cast<uint32_t>(height));
  // Bit depth 8 and colour type 2 (truecolour without alpha), followed by deflate compression, the
  // standard filter method and no interlacing.
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", zlib);
  Chunk(png, "IEND", {});
  return png;
}

bool WritePngFile(const std::wstring& path, const uint32_t* bgra, int width, int height) {
  std::vector<uint8_t> png = EncodePng(bgra, width, height);
  FILE* file = _wfopen(path.c_str(), L"wb");
  if (!file) return false;
  bool ok = fwrite(png.data(), 1, png.size(), file) == png.size();
  // fclose runs even when fwrite fell short. A failing close (for example a failed flush) also
  // makes the result false.
  return fclose(file) == 0 && ok;
}

}  // namespace lumo::test
