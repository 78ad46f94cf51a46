/*
 * Parses one slot of a control's cursor-set blob into a pointer, and turns a cursor file into the
 * hot spot followed by the image bytes. ReadControlPointer reads the head and checks that both the
 * offset table and the length table fit. It then takes the slot's entry: more than four bytes is a
 * cursor file, returned as a view into the blob, and up to four bytes is a standard id. Every
 * failed check in ReadControlPointer gives the default pointer, and every failed check in
 * CursorResourceOfFile gives an empty vector.
 */
#include "engine/controls/pointer_bytes.h"

#include "common/bytes/byte_reader.h"

namespace lumo::engine {
namespace {

constexpr size_t kCursorSetHead = 12;
constexpr size_t kStandardEntry = 4;
constexpr uint16_t kCursorFileType = 2;
constexpr size_t kDirectoryEntry = 16;
constexpr size_t kSmallestImage = 40;  // a BITMAPINFOHEADER; a PNG image is longer still

}  // namespace

ControlPointer ReadControlPointer(std::span<const uint8_t> cursor_set, size_t slot) {
  ControlPointer pointer;
  if (cursor_set.size() < kCursorSetHead) return pointer;
  ByteReader in(cursor_set);
  const int32_t version = in.ReadInt32();
  const int32_t count = in.ReadInt32();
  if (version == 0 || count <= 0 || slot >= static_cast<size_t>(count)) return pointer;
  if (version != 1) in.ReadInt32();  // the kind: the control's own kind names the places
  const size_t tables = in.offset();
  // Both tables, count offsets and then count lengths of 4 bytes each, must fit after the head;
  // the 64-bit product keeps a huge count from wrapping. With version 2 and count 3, the tables
  // start at 12 and need 24 more bytes.
  if (!in.ok() || static_cast<uint64_t>(count) * 8 > cursor_set.size() - tables) return pointer;
  // The slot's offset, and its length one table further on.
  ByteReader offsets(cursor_set);
  ByteReader lengths(cursor_set);
  if (!offsets.Seek(tables + 4 * slot) || !lengths.Seek(tables + 4 * (static_cast<size_t>(count) + slot)))
    return pointer;
  const int32_t offset = offsets.ReadInt32();
  const int32_t length = lengths.ReadInt32();
  // Negative values are rejected here because the size_t casts below would turn them into huge
  // sizes.
  if (!offsets.ok() || !lengths.ok() || offset < 0 || length < 0) return pointer;
  ByteReader entry_reader(cursor_set);
  if (!entry_reader.Seek(static_cast<size_t>(offset))) return pointer;
  const std::span<const uint8_t> entry = entry_reader.ReadSpan(static_cast<size_t>(length));
  if (!entry_reader.ok()) return pointer;
  if (entry.size() > kStandardEntry) {
    pointer.source = ControlPointer::Source::kCursorFile;
    pointer.file = entry;
    return pointer;
  }
  // A shorter entry is read as if padded with zero bytes.
  uint8_t id_bytes[kStandardEntry] = {};
  // An entry of the two bytes 01 02 reads as id 0x0201, and an empty entry reads as 0, which stays
  // the default.
  for (size_t i = 0; i < entry.size(); ++i) id_bytes[i] = entry[i];
  ByteReader id_reader(id_bytes, sizeof id_bytes);
  pointer.id = id_reader.ReadInt32();
  if (pointer.id != 0) pointer.source = ControlPointer::Source::kStandard;
  return pointer;
}

std::vector<uint8_t> CursorResourceOfFile(std::span<const uint8_t> file) {
  ByteReader in(file);
  const uint16_t reserved = in.ReadUint16();
  const uint16_t type = in.ReadUint16();
  const uint16_t count = in.ReadUint16();
  if (!in.ok() || reserved != 0 || type != kCursorFileType || count == 0) return {};
  // Only the first directory entry is read; any further images in the file are ignored.
  ByteReader entry = in.ReadSub(kDirectoryEntry);
  entry.Skip(4);  // width, height, colour count, reserved
  const uint16_t hot_x = entry.ReadUint16();
  const uint16_t hot_y = entry.ReadUint16();
  const uint32_t size = entry.ReadUint32();
  const uint32_t offset = entry.ReadUint32();
  // A size smaller than a bitmap header cannot hold a cursor image.
  if (!entry.ok() || size < kSmallestImage) return {};
  ByteReader image_reader(file);
  // The image must lie wholly inside the file; a failed Seek or ReadSpan gives an empty result.
  if (!image_reader.Seek(offset)) return {};
  const std::span<const uint8_t> image = image_reader.ReadSpan(size);
  if (!image_reader.ok()) return {};
  std::vector<uint8_t> resource;
  resource.reserve(4 + image.size());
  // The hot spot is written low byte first, as two little-endian uint16 values.
  resource.push_back(static_cast<uint8_t>(hot_x & 0xFF));
  resource.push_back(static_cast<uint8_t>(hot_x >> 8));
  resource.push_back(static_cast<uint8_t>(hot_y & 0xFF));
  resource.push_back(static_cast<uint8_t>(hot_y >> 8));
  resource.insert(resource.end(), image.begin(), image.end());
  return resource;
}

}  // namespace lumo::engine
