#pragma once
// Code page 936 to UTF-16, the conversion the engine applies to the system's texts. It gives the
// same characters on every machine, whatever the machine's own code page.
#include <string>
#include <string_view>

namespace lumo::engine {

// Bytes that name no character (a lone lead byte, an unmapped pair, 0xFF) become '?'.
std::u16string DecodeCp936(std::string_view text);

}  // namespace lumo::engine
