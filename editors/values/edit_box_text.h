// What an edit box adds to a stored value (web content, extended attributes): a box whose text
// is empty adds no bytes; any other box adds its content exactly as the engine hands it over
// (UTF-16LE with its terminator).
#pragma once

#include <cstdint>
#include <vector>

namespace lumo::editors {

std::vector<uint8_t> StoredBoxText(std::vector<uint8_t> content);

}  // namespace lumo::editors
