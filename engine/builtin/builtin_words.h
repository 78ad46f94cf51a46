#pragma once
// The words of a built-in data description line: split, numbers, colours and the text after a
// keyword.
#include <cstdint>
#include <string>
#include <vector>

namespace lumo::builtin {

std::vector<std::string> Split(const std::string& line);
// A number: eight hex digits with a letter among them, 0x or # hex, or a C literal; false for
// anything else or anything left over.
bool ParseInt(const std::string& text, int64_t& value);
int32_t ToInt32(int64_t v);
// Colours are written as 8 hex digits (AARRGGBB): always hex, even when all digits are numerals.
bool ParseColour(const std::string& text, int32_t& value);
std::string RestOfLine(const std::string& line, const std::string& keyword);

}  // namespace lumo::builtin
