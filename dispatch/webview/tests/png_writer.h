// Writes 32-bit BGRA pixels (top-down rows, as GDI gives them) as an RGB PNG file, for screenshots
// taken by the tests. Stored deflate blocks: no compression, no dependencies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumo::test {

std::vector<uint8_t> EncodePng(const uint32_t* bgra, int width, int height);
bool WritePngFile(const std::wstring& path, const uint32_t* bgra, int width, int height);

}  // namespace lumo::test
