#pragma once
// The program's only calls into the engine's skin-info operations: the reading road and the
// packing road, through the loader's direct engine calls.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "skin/element_record.h"
#include "skin/shared_picture.h"

namespace lumo::skin {

// A skin as the engine's record holds it: element field 0 keeps the packed meaning, and the
// picture table may be shorter than the element list. The pictures are shared, not copied, on
// their way between a skin record and the engine.
struct EngineSkinCopy {
  int32_t version = 0;
  int32_t kind = 0;
  ByteBlock name;
  ByteBlock author;
  std::vector<int32_t> params;
  std::vector<ElementRecord> elements;
  std::vector<SharedPicture> pictures;
  // False when the bytes were a damaged skin (the fields hold what lay inside them) or the engine
  // could not read them.
  bool whole = true;
};

[[nodiscard]] EngineSkinCopy ReadSkinThroughEngine(std::span<const uint8_t> bytes);
// The packed bytes where the engine hands them out, in its byte ring: valid until it has handed
// out many more results, so a caller copies what it keeps before other engine calls. Empty when
// the engine gives no block.
[[nodiscard]] std::span<const uint8_t> PackSkinThroughEngine(const EngineSkinCopy& skin);

// One element of an element list as stored: its fields and, in member 0, either the picture
// bytes or (older lists) the text of a file path.
struct StoredElement {
  ElementRecord fields{};
  bool picture_is_path = false;
  ByteBlock picture;      // the bytes, when not a path
  std::string path;       // code page 936, when a path
};

// The element list record form: one 16-member record per element (member 0 the picture bytes,
// members 1 to 15 the fields). Pictures beyond the records' count are not written.
[[nodiscard]] ByteBlock PackElementRecords(const std::vector<ByteBlock>& pictures, const std::vector<ElementRecord>& records);
// False when the bytes are no packed record or hold no member. At most `max_count` elements
// (0 = all). Member 0 is read only for elements whose field 0 is 0.
[[nodiscard]] bool ReadElementRecords(std::span<const uint8_t> bytes, int32_t max_count, std::vector<StoredElement>& out);

}  // namespace lumo::skin
