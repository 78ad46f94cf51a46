#pragma once
// The packed skin byte form: a 56-byte header behind a 12-byte magic, then name, author, extra
// parameters, element records and the picture section (digests, lengths, offsets, bytes).
//
//   0  FF D8 FF E1 00 'L' 'u' '_' 'm' 'o' '+' '+'
//   12 version        16 total length    20 kind
//   24 picture count  28 picture offset  32 element count  36 element offset
//   40 param count    44 param offset    48 name length     52 author length
//   56 name (UTF-16LE with terminator), author, params (4N), records (60E; 36E below 18),
//      digests (16P; 4P below 16), lengths (4P), offsets (4P), picture bytes
//
// The first four bytes are also those of an EXIF JPEG, so only the whole magic marks a skin.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/packed_skin_magic.h"

namespace lumo::engine {

inline constexpr size_t kPackedSkinHeaderSize = 56;
inline constexpr int32_t kPackedSkinVersion = 18;
inline constexpr size_t kElementFieldCount = 15;
inline constexpr size_t kElementRecordSize = 60;

using ElementFields = std::array<int32_t, kElementFieldCount>;

// One skin as the engine holds it: element field 0 keeps the packed meaning (0 or more: index
// into `pictures`; below 0: the negated material kind).
template <class Picture>
struct SkinContentOf {
  int32_t version = 0;
  int32_t kind = 0;
  std::vector<uint8_t> name;    // UTF-16LE with terminator, or empty
  std::vector<uint8_t> author;  // same form
  std::vector<int32_t> params;
  std::vector<ElementFields> elements;
  std::vector<Picture> pictures;
};
using SkinContent = SkinContentOf<std::vector<uint8_t>>;
// A skin read from bytes whose pictures are left where they lie: valid while those bytes are.
using SkinContentView = SkinContentOf<std::span<const uint8_t>>;

bool HasPackedSkinMagic(std::span<const uint8_t> bytes);

enum class SkinDecodeResult {
  kPackedSkin,  // a packed skin, read
  kOnePicture,  // no magic: the whole input became one picture element
  kDamaged,     // magic, but the header, a count, a length or an offset does not fit: content holds
                // what lies inside the bytes (sections that do not fit empty, pictures emptied)
};

// Reads any bytes as a skin. Every count, length and offset is checked against the input; an
// element whose picture index lies past the picture table becomes an empty element (-1).
SkinDecodeResult DecodePackedSkin(std::span<const uint8_t> bytes, SkinContent& out);
SkinDecodeResult DecodePackedSkin(std::span<const uint8_t> bytes, SkinContentView& out);

// Writes version 18, or the older 16 or 17 (element records of fields 0 to 8, 36 bytes; the
// built-in data keep those versions). Returns false (and leaves `out` empty) for another version
// or when the skin would not fit the format's int32 lengths. An element index past the picture
// table is written as -1.
bool EncodePackedSkin(const SkinContent& skin, std::vector<uint8_t>& out,
                      int32_t version = kPackedSkinVersion);

// The two steps of EncodePackedSkin, for bytes that go straight where they are needed: the size
// of the packed form (0 for a version not written or a skin too large), then the form written
// into `out` of exactly that size.
size_t PackedSkinSize(const SkinContent& skin, int32_t version = kPackedSkinVersion);
void WritePackedSkin(const SkinContent& skin, std::span<uint8_t> out, int32_t version = kPackedSkinVersion);

}  // namespace lumo::engine
