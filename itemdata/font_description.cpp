/*
 * Keeps one FontRecord and converts it to and from the fixed 84-byte blob. LoadFontBlob reads the
 * 64-byte name field and five little-endian int32 values, and PackFontBlob writes them back in the
 * same order. SetFontDescription and FaceName convert the name between UTF-16 and the stored
 * UTF-16LE bytes.
 */
#include "itemdata/font_description.h"

#include <algorithm>

#include "common/bytes/byte_reader.h"
#include "common/bytes/byte_writer.h"

namespace lumo::itemdata {

ReadFailure CheckFontBlob(std::span<const uint8_t> bytes) { return FixedSizeFailure(bytes, kFontBlobSize); }

void FontDescription::LoadFontBlob(std::span<const uint8_t> bytes) {
  // The size is checked before any read, and record_ is assigned only after every field is read,
  // so a wrong size changes nothing.
  if (bytes.size() != kFontBlobSize) return;
  ByteReader in(bytes);
  FontRecord loaded;
  // The whole 64-byte field is kept, padding included, so a loaded name packs back to exactly the
  // same bytes.
  loaded.face_name = in.ReadBytes(kFontNameField);
  loaded.size = in.ReadInt32();
  loaded.style = in.ReadInt32();
  loaded.render_mode = in.ReadInt32();
  loaded.render_param1 = in.ReadInt32();
  loaded.render_param2 = in.ReadInt32();
  record_ = std::move(loaded);
}

std::array<uint8_t, kFontBlobSize> FontDescription::PackFontBlob() const {
  ByteWriter out(kFontBlobSize);
  // A name longer than the field keeps its first 31 code units and a terminator, so the field
  // always ends its name and nothing is written past it.
  size_t name_bytes = std::min(record_.face_name.size(), kFontNameField);
  // A set name of 40 code units is 82 bytes with its terminator: 62 of them are written, and the 2
  // zero bytes that follow end the name.
  if (record_.face_name.size() > kFontNameField) name_bytes = kFontNameField - 2;
  out.WriteBytes(record_.face_name.data(), name_bytes);
  out.WriteZeros(kFontNameField - name_bytes);
  out.WriteInt32(record_.size);
  out.WriteInt32(record_.style);
  out.WriteInt32(record_.render_mode);
  out.WriteInt32(record_.render_param1);
  out.WriteInt32(record_.render_param2);
  std::array<uint8_t, kFontBlobSize> blob{};
  std::copy(out.bytes().begin(), out.bytes().end(), blob.begin());
  return blob;
}

void FontDescription::SetFontDescription(std::u16string_view face_name, int32_t size, int32_t style,
                                         int32_t render_mode, int32_t render_param1, int32_t render_param2) {
  FontRecord r;
  for (char16_t c : face_name) {
    r.face_name.push_back(static_cast<uint8_t>(c & 0xFF));
    r.face_name.push_back(static_cast<uint8_t>(c >> 8));
  }
  r.face_name.push_back(0);
  r.face_name.push_back(0);
  r.size = size;
  r.style = style;
  r.render_mode = render_mode;
  r.render_param1 = render_param1;
  r.render_param2 = render_param2;
  record_ = std::move(r);
}

std::u16string FontDescription::FaceName() const {
  std::u16string name;
  const auto& b = record_.face_name;
  // 32 units fill the 64-byte field; the cap also bounds a longer name given to
  // SetFontDescription.
  for (size_t i = 0; i + 1 < b.size() && name.size() < 32; i += 2) {
    char16_t c = static_cast<char16_t>(b[i] | (b[i + 1] << 8));
    if (c == 0) break;
    name.push_back(c);
  }
  return name;
}

}  // namespace lumo::itemdata
