#pragma once
// Titles of items at the engine boundary. A title arrives as an engine text (UTF-16LE with its
// terminator); a text of 3 bytes or less is stored as none. A title leaves as a new engine text
// in the text ring, or 0 for none.
#include <cstdint>
#include <span>
#include <string>

#include "engine/abi/engine_abi.h"

namespace lumo::engine {

std::u16string TitleFromEngineText(EngineAddress text);
std::u16string TitleFromBytes(std::span<const uint8_t> bytes);
EngineAddress EngineTextOfTitle(const std::u16string& title);

}  // namespace lumo::engine
