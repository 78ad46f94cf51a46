#include "engine/skininfo/packed_skin.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "common/bytes/byte_reader.h"
#include "common/bytes/byte_writer.h"
#include "engine/skininfo/md5_digest.h"
#include "engine/skininfo/skininfo_state.h"

namespace lumo::engine {
namespace {

// Checks that `count` items of `item_size` bytes start at `offset` and end inside `size`.
bool SectionFits(int64_t offset, int64_t count, size_t item_size, size_t size) {
  if (offset < 0 || count < 0 || static_cast<uint64_t>(offset) > size) return false;
  uint64_t room = size - static_cast<uint64_t>(offset);
  return item_size == 0 || static_cast<uint64_t>(count) <= room / item_size;
}

void OnePicture(std::span<const uint8_t> bytes, SkinContent& out) {
  out = SkinContent{};
  out.version = 17;
  out.elements.push_back(ElementFields{});
  out.pictures.emplace_back(bytes.begin(), bytes.end());
}

// Reads each section that fits and leaves the others empty; a picture that does not fit stays
// in the table as an empty picture, so the elements keep their indexes. Answers false when any
// part did not fit.
bool DecodeSections(std::span<const uint8_t> bytes, SkinContent& out) {
  ByteReader header(bytes);
  header.Skip(kPackedSkinMagic.size());
  int32_t version = header.ReadInt32();
  header.ReadInt32();  // total length: not needed to read the sections
  int32_t kind = header.ReadInt32();
  int32_t picture_count = header.ReadInt32();
  int32_t picture_offset = header.ReadInt32();
  int32_t element_count = header.ReadInt32();
  int32_t element_offset = header.ReadInt32();
  int32_t param_count = header.ReadInt32();
  int32_t param_offset = header.ReadInt32();
  int32_t name_length = header.ReadInt32();
  int32_t author_length = header.ReadInt32();
  if (!header.ok()) return false;

  bool whole = true;
  out.version = std::max(version, 4);
  out.kind = kind;
  const size_t size = bytes.size();

  ByteReader texts(bytes);
  texts.Seek(kPackedSkinHeaderSize);
  if (name_length >= 0) {
    auto name = texts.ReadBytes(static_cast<size_t>(name_length));
    if (texts.ok()) out.name = std::move(name);
  }
  if (texts.ok() && author_length >= 0) {
    auto author = texts.ReadBytes(static_cast<size_t>(author_length));
    if (texts.ok()) out.author = std::move(author);
  }
  whole = whole && name_length >= 0 && author_length >= 0 && texts.ok();

  if (SectionFits(param_offset, param_count, 4, size)) {
    ByteReader params(bytes);
    params.Seek(static_cast<size_t>(param_offset));
    out.params.resize(static_cast<size_t>(param_count));
    for (auto& value : out.params) value = params.ReadInt32();
  } else {
    whole = false;
  }

  const size_t record_size = out.version >= 18 ? kElementRecordSize : 36;
  const size_t stored_fields = record_size / 4;
  if (SectionFits(element_offset, element_count, record_size, size)) {
    ByteReader records(bytes);
    records.Seek(static_cast<size_t>(element_offset));
    out.elements.resize(static_cast<size_t>(element_count));
    for (auto& element : out.elements) {
      element = ElementFields{};
      for (size_t f = 0; f < stored_fields; ++f) element[f] = records.ReadInt32();
    }
  } else {
    whole = false;
  }

  const size_t digest_size = out.version >= 16 ? 16 : 4;
  if (SectionFits(picture_offset, picture_count, digest_size + 8, size)) {
    ByteReader table(bytes);
    table.Seek(static_cast<size_t>(picture_offset) + digest_size * static_cast<size_t>(picture_count));
    std::vector<int32_t> lengths(static_cast<size_t>(picture_count));
    for (auto& length : lengths) length = table.ReadInt32();
    out.pictures.resize(lengths.size());
    for (size_t i = 0; i < lengths.size(); ++i) {
      int32_t offset = table.ReadInt32();
      if (!SectionFits(offset, lengths[i], 1, size)) {
        whole = false;
        continue;
      }
      auto picture = bytes.subspan(static_cast<size_t>(offset), static_cast<size_t>(lengths[i]));
      out.pictures[i].assign(picture.begin(), picture.end());
    }
  } else {
    whole = false;
  }

  // A picture index past the table would name no picture, or another one after repacking.
  const auto pictures = static_cast<int64_t>(out.pictures.size());
  for (auto& element : out.elements)
    if (element[0] >= pictures) element[0] = -1;
  return whole;
}

}  // namespace

bool HasPackedSkinMagic(std::span<const uint8_t> bytes) {
  return bytes.size() >= kPackedSkinMagic.size() &&
         std::equal(kPackedSkinMagic.begin(), kPackedSkinMagic.end(), bytes.begin());
}

SkinDecodeResult DecodePackedSkin(std::span<const uint8_t> bytes, SkinContent& out) {
  if (!HasPackedSkinMagic(bytes)) {
    OnePicture(bytes, out);
    return SkinDecodeResult::kOnePicture;
  }
  out = SkinContent{};
  return DecodeSections(bytes, out) ? SkinDecodeResult::kPackedSkin : SkinDecodeResult::kDamaged;
}

bool EncodePackedSkin(const SkinContent& skin, std::vector<uint8_t>& out, int32_t version) {
  out.clear();
  if (version < 16 || version > kPackedSkinVersion) return false;
  const size_t record_size = version >= 18 ? kElementRecordSize : 36;
  const uint64_t picture_count = skin.pictures.size();
  uint64_t total = kPackedSkinHeaderSize + uint64_t{skin.name.size()} + skin.author.size() +
                   4 * uint64_t{skin.params.size()} + record_size * uint64_t{skin.elements.size()} +
                   24 * picture_count;
  for (const auto& picture : skin.pictures) total += picture.size();
  constexpr uint64_t kLimit = std::numeric_limits<int32_t>::max();
  if (total > kLimit) return false;

  const auto name_end = kPackedSkinHeaderSize + skin.name.size() + skin.author.size();
  const auto param_offset = name_end;
  const auto element_offset = param_offset + 4 * skin.params.size();
  const auto picture_offset = element_offset + record_size * skin.elements.size();

  ByteWriter writer(static_cast<size_t>(total));
  writer.WriteBytes(kPackedSkinMagic.data(), kPackedSkinMagic.size());
  writer.WriteInt32(version);
  writer.WriteInt32(static_cast<int32_t>(total));
  writer.WriteInt32(skin.kind);
  writer.WriteInt32(static_cast<int32_t>(picture_count));
  writer.WriteInt32(static_cast<int32_t>(picture_offset));
  writer.WriteInt32(static_cast<int32_t>(skin.elements.size()));
  writer.WriteInt32(static_cast<int32_t>(element_offset));
  writer.WriteInt32(static_cast<int32_t>(skin.params.size()));
  writer.WriteInt32(static_cast<int32_t>(param_offset));
  writer.WriteInt32(static_cast<int32_t>(skin.name.size()));
  writer.WriteInt32(static_cast<int32_t>(skin.author.size()));
  writer.WriteBytes(skin.name);
  writer.WriteBytes(skin.author);
  for (int32_t value : skin.params) writer.WriteInt32(value);
  for (const auto& element : skin.elements) {
    writer.WriteInt32(element[0] >= 0 && static_cast<uint64_t>(element[0]) >= picture_count ? -1 : element[0]);
    for (size_t f = 1; f < record_size / 4; ++f) writer.WriteInt32(element[f]);
  }
  for (const auto& picture : skin.pictures) {
    const Md5Value digest = SkinInfoArea().digests.DigestOf(picture);
    writer.WriteBytes(digest.data(), digest.size());
  }
  for (const auto& picture : skin.pictures) writer.WriteInt32(static_cast<int32_t>(picture.size()));
  uint64_t next = picture_offset + 24 * picture_count;
  for (const auto& picture : skin.pictures) {
    writer.WriteInt32(static_cast<int32_t>(next));
    next += picture.size();
  }
  for (const auto& picture : skin.pictures) writer.WriteBytes(picture);
  out = writer.Take();
  return true;
}

}  // namespace lumo::engine
