#pragma once
// Helpers shared by the skin-info tests: hex golden bytes and hand-built packed skins of the
// older versions.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/bytes/byte_writer.h"
#include "engine/skininfo/packed_skin.h"
#include "testing/golden_bytes.h"

namespace lumo::engine::testing {

using ::lumo::golden::Hex;

inline std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Writes a skin the way an older engine did: records of 9 fields below version 18, 4-byte picture
// keys below 16 (filled with 0xAB). Digests are not checked by readers, so zeros stand in for them.
inline std::vector<uint8_t> WriteOldSkin(int32_t version, const SkinContent& skin) {
  const size_t record = version >= 18 ? 60 : 36;
  const size_t digest = version >= 16 ? 16 : 4;
  const size_t params = 56 + skin.name.size() + skin.author.size();
  const size_t elements = params + 4 * skin.params.size();
  const size_t pictures = elements + record * skin.elements.size();
  size_t next = pictures + (digest + 8) * skin.pictures.size();
  ByteWriter w;
  w.WriteBytes(kPackedSkinMagic.data(), kPackedSkinMagic.size());
  w.WriteInt32(version);
  w.WriteInt32(0);  // total length: readers ignore it
  w.WriteInt32(skin.kind);
  w.WriteInt32(static_cast<int32_t>(skin.pictures.size()));
  w.WriteInt32(static_cast<int32_t>(pictures));
  w.WriteInt32(static_cast<int32_t>(skin.elements.size()));
  w.WriteInt32(static_cast<int32_t>(elements));
  w.WriteInt32(static_cast<int32_t>(skin.params.size()));
  w.WriteInt32(static_cast<int32_t>(params));
  w.WriteInt32(static_cast<int32_t>(skin.name.size()));
  w.WriteInt32(static_cast<int32_t>(skin.author.size()));
  w.WriteBytes(skin.name);
  w.WriteBytes(skin.author);
  for (int32_t p : skin.params) w.WriteInt32(p);
  for (const auto& e : skin.elements)
    for (size_t f = 0; f < record / 4; ++f) w.WriteInt32(e[f]);
  for (size_t i = 0; i < skin.pictures.size(); ++i)
    for (size_t b = 0; b < digest; ++b) w.WriteUint8(0xAB);
  for (const auto& p : skin.pictures) w.WriteInt32(static_cast<int32_t>(p.size()));
  for (const auto& p : skin.pictures) {
    w.WriteInt32(static_cast<int32_t>(next));
    next += p.size();
  }
  for (const auto& p : skin.pictures) w.WriteBytes(p);
  auto out = w.Take();
  int32_t total = static_cast<int32_t>(out.size());
  for (int i = 0; i < 4; ++i) out[16 + i] = static_cast<uint8_t>(total >> (8 * i));
  return out;
}

inline std::vector<uint8_t> Utf16(std::u16string_view text) {
  std::vector<uint8_t> out;
  for (char16_t c : text) {
    out.push_back(static_cast<uint8_t>(c));
    out.push_back(static_cast<uint8_t>(c >> 8));
  }
  out.push_back(0);
  out.push_back(0);
  return out;
}

}  // namespace lumo::engine::testing
