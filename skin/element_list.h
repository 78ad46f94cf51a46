#pragma once
// Element lists: the byte form in which skin elements travel outside a skin (clipboard, material
// files "*.skinrc", hand-over between editors). Written as a packed record with one 16-member
// record per element; read from that form, from the older JSON form of material files, or taken
// as one plain picture.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "skin/element_record.h"

namespace lumo::skin {

// What reads a picture file that an older list names by path, whole: the program passes its one
// file reader, tests a fake; without one no file is read. A file that cannot be read whole gives
// an empty picture.
struct PictureFiles {
  std::function<std::optional<ByteBlock>(std::string_view path)> read_file;
};

// Writes one element per record, picture i with record i. The pictures are always embedded: a
// list that named temporary files would lose its pictures when they are cleaned away. `mode` is
// kept for callers (0 used to mean "by path").
[[nodiscard]] ByteBlock PackElementList(const std::vector<ByteBlock>& pictures, const std::vector<ElementRecord>& records,
                          int32_t mode);

// Replaces both lists with the elements the bytes hold, at most `max_count` (0 = all).
void UnpackElementList(std::span<const uint8_t> bytes, std::vector<ByteBlock>& pictures,
                       std::vector<ElementRecord>& records, int32_t max_count, const PictureFiles& files);

}  // namespace lumo::skin
