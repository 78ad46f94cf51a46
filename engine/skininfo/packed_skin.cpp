/*
 * Reads and writes the packed skin form: a magic, eleven 32-bit header values, the name and
 * author, the parameters, the element records, then a picture table of digests, lengths and
 * offsets followed by the picture bytes. One template decoder fills either SkinContent, which
 * copies each picture, or SkinContentView, whose pictures point into the input. Bytes without the
 * magic become a one-picture skin. Writing takes two steps: PackedSkinSize measures, and
 * WritePackedSkin fills a buffer of exactly that size. EncodePackedSkin calls them in that order.
 */
#include "engine/skininfo/packed_skin.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "common/bytes/byte_reader.h"
#include "engine/skininfo/md5_digest.h"
#include "engine/skininfo/skininfo_state.h"

namespace lumo::engine {
namespace {

// Checks that `count` items of `item_size` bytes start at `offset` and end inside `size`.
bool SectionFits(int64_t offset, int64_t count, size_t item_size, size_t size) {
  // Comparing count with room divided by item size avoids the overflow that count times item size
  // could give; for offset 100, count 3, items of 4 and size 110, room is 10 and 10 / 4 is 2, so
  // it fails. Zero-size items fit whenever the offset is in range.
  if (offset < 0 || count < 0 || static_cast<uint64_t>(offset) > size) return false;
  uint64_t room = size - static_cast<uint64_t>(offset);
  return item_size == 0 || static_cast<uint64_t>(count) <= room / item_size;
}

template <class Content>
void OnePicture(std::span<const uint8_t> bytes, Content& out) {
  // Resets out first so nothing of an earlier content stays; empty input gives one empty picture.
  out = Content{};
  out.version = 17;
  out.elements.push_back(ElementFields{});
  out.pictures.emplace_back(bytes.begin(), bytes.end());
}

// Reads each section that fits and leaves the others empty; a picture that does not fit stays
// in the table as an empty picture, so the elements keep their indexes. Answers false when any
// part did not fit.
template <class Content>
bool DecodeSections(std::span<const uint8_t> bytes, Content& out) {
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
  // A header cut short returns false with out still as the caller reset it.
  if (!header.ok()) return false;

  bool whole = true;
  // Stored versions below 4 read as 4, so a stored 0 becomes 4.
  out.version = std::max(version, 4);
  out.kind = kind;
  const size_t size = bytes.size();

  ByteReader texts(bytes);
  // The name begins right after the header and the author right after the name; no offsets are
  // stored for them, matching the writer's layout.
  texts.Seek(kPackedSkinHeaderSize);
  if (name_length >= 0) {
    auto name = texts.ReadBytes(static_cast<size_t>(name_length));
    if (texts.ok()) out.name = std::move(name);
  }
  // A name that runs past the end stops the reader, so both texts stay empty.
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

  // Before version 18 a record holds 36 bytes, nine fields; the later fields keep their
  // ElementFields{} values.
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

  // Each table entry is a digest (16 bytes from version 16, 4 before) plus a 4-byte length and a
  // 4-byte offset, stored as all digests, then all lengths, then all offsets. For 2 pictures at
  // offset 200 in version 16, the lengths start at 232 and the offsets at 240.
  const size_t digest_size = out.version >= 16 ? 16 : 4;
  if (SectionFits(picture_offset, picture_count, digest_size + 8, size)) {
    ByteReader table(bytes);
    // The digests are skipped, not checked against the picture bytes.
    table.Seek(static_cast<size_t>(picture_offset) + digest_size * static_cast<size_t>(picture_count));
    std::vector<int32_t> lengths(static_cast<size_t>(picture_count));
    for (auto& length : lengths) length = table.ReadInt32();
    out.pictures.resize(lengths.size());
    for (size_t i = 0; i < lengths.size(); ++i) {
      int32_t offset = table.ReadInt32();
      // Each picture is checked on its own; one that does not fit keeps its empty slot.
      if (!SectionFits(offset, lengths[i], 1, size)) {
        whole = false;
        continue;
      }
      auto picture = bytes.subspan(static_cast<size_t>(offset), static_cast<size_t>(lengths[i]));
      using Picture = typename decltype(out.pictures)::value_type;  // bytes of its own, or where they lie
      out.pictures[i] = Picture(picture.begin(), picture.end());
    }
  } else {
    whole = false;
  }

  // A picture index past the table would name no picture, or another one after repacking.
  const auto pictures = static_cast<int64_t>(out.pictures.size());
  // Only indexes at or past the table's end change: with 3 pictures, 3 becomes -1, while negative
  // indexes stay as stored.
  for (auto& element : out.elements)
    if (element[0] >= pictures) element[0] = -1;
  return whole;
}

}  // namespace

bool HasPackedSkinMagic(std::span<const uint8_t> bytes) {
  return bytes.size() >= kPackedSkinMagic.size() &&
         std::equal(kPackedSkinMagic.begin(), kPackedSkinMagic.end(), bytes.begin());
}

namespace {

template <class Content>
SkinDecodeResult DecodeAnyPackedSkin(std::span<const uint8_t> bytes, Content& out) {
  // Bytes shorter than the magic or not starting with it are taken as one picture rather than as
  // damage, so any input decodes to something.
  if (!HasPackedSkinMagic(bytes)) {
    OnePicture(bytes, out);
    return SkinDecodeResult::kOnePicture;
  }
  // On damage out still keeps every section that fit.
  out = Content{};
  return DecodeSections(bytes, out) ? SkinDecodeResult::kPackedSkin : SkinDecodeResult::kDamaged;
}

}  // namespace

SkinDecodeResult DecodePackedSkin(std::span<const uint8_t> bytes, SkinContent& out) {
  return DecodeAnyPackedSkin(bytes, out);
}

SkinDecodeResult DecodePackedSkin(std::span<const uint8_t> bytes, SkinContentView& out) {
  return DecodeAnyPackedSkin(bytes, out);
}

namespace {

// Little-endian values written one after another into bytes measured beforehand.
class SpanWriter {
 public:
  // Writes without bounds checks, so the span must be as large as PackedSkinSize measured.
  explicit SpanWriter(std::span<uint8_t> out) : at_(out.data()) {}
  void WriteInt32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    // Low byte first: 0x01020304 is written as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) *at_++ = static_cast<uint8_t>(bits >> shift);
  }
  void WriteBytes(std::span<const uint8_t> bytes) {
    // memcpy is skipped for empty input, whose data pointer may be null.
    if (!bytes.empty()) std::memcpy(at_, bytes.data(), bytes.size());
    at_ += bytes.size();
  }

 private:
  uint8_t* at_;
};

// Same record size rule as the decoder, so a skin written at a version reads back with the same
// fields.
size_t RecordSize(int32_t version) { return version >= 18 ? kElementRecordSize : 36; }

}  // namespace

size_t PackedSkinSize(const SkinContent& skin, int32_t version) {
  // Zero means failure: a version outside 16 to kPackedSkinVersion, or a total past the int32
  // range in which the header stores lengths and offsets.
  if (version < 16 || version > kPackedSkinVersion) return 0;
  // Summed in 64 bits so large counts cannot wrap; the 24 bytes per picture are its 16-byte
  // digest, length and offset.
  uint64_t total = kPackedSkinHeaderSize + uint64_t{skin.name.size()} + skin.author.size() +
                   4 * uint64_t{skin.params.size()} + RecordSize(version) * uint64_t{skin.elements.size()} +
                   24 * uint64_t{skin.pictures.size()};
  for (const auto& picture : skin.pictures) total += picture.size();
  constexpr uint64_t kLimit = std::numeric_limits<int32_t>::max();
  return total > kLimit ? 0 : static_cast<size_t>(total);
}

// out must be exactly PackedSkinSize(skin, version) bytes, which also keeps every offset and
// length within int32.
void WritePackedSkin(const SkinContent& skin, std::span<uint8_t> out, int32_t version) {
  const size_t record_size = RecordSize(version);
  const uint64_t picture_count = skin.pictures.size();
  const auto name_end = kPackedSkinHeaderSize + skin.name.size() + skin.author.size();
  const auto param_offset = name_end;
  const auto element_offset = param_offset + 4 * skin.params.size();
  const auto picture_offset = element_offset + record_size * skin.elements.size();

  SpanWriter writer(out);
  writer.WriteBytes(kPackedSkinMagic);
  writer.WriteInt32(version);
  writer.WriteInt32(static_cast<int32_t>(out.size()));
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
    // Picture indexes at or past the picture count are written as -1 and negatives as they are;
    // before version 18 only the first nine fields are written.
    writer.WriteInt32(element[0] >= 0 && static_cast<uint64_t>(element[0]) >= picture_count ? -1 : element[0]);
    for (size_t f = 1; f < record_size / 4; ++f) writer.WriteInt32(element[f]);
  }
  // Digests come from SkinInfoArea's digest store, in the same order as the lengths, offsets and
  // bytes that follow.
  for (const auto& picture : skin.pictures) writer.WriteBytes(SkinInfoArea().digests.DigestOf(picture));
  for (const auto& picture : skin.pictures) writer.WriteInt32(static_cast<int32_t>(picture.size()));
  // Picture bytes start after the 24-byte entries: at picture_offset 300 with pictures of 10 and 5
  // bytes, the offsets written are 348 and 358.
  uint64_t next = picture_offset + 24 * picture_count;
  for (const auto& picture : skin.pictures) {
    writer.WriteInt32(static_cast<int32_t>(next));
    next += picture.size();
  }
  for (const auto& picture : skin.pictures) writer.WriteBytes(picture);
}

bool EncodePackedSkin(const SkinContent& skin, std::vector<uint8_t>& out, int32_t version) {
  // Cleared first, so a false answer leaves out empty.
  out.clear();
  const size_t size = PackedSkinSize(skin, version);
  if (size == 0) return false;
  out.resize(size);
  WritePackedSkin(skin, out, version);
  return true;
}

}  // namespace lumo::engine
