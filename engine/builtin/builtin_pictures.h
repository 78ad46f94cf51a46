#pragma once
// The built-in pictures drawn from a few numbers: rounded boxes with a gradient and an optional
// glyph, and the engine's logo, as PNG files.
#include <cstdint>
#include <string>
#include <vector>

namespace lumo::builtin {

struct Box {
  int w = 16, h = 16, radius = 3;
  uint32_t top = 0, bottom = 0, border = 0;
  std::string glyph = "none";
  uint32_t glyph_colour = 0xFF404040;
};

// A rounded box with a vertical gradient from `top` to `bottom`, its border and its glyph, as PNG.
std::vector<uint8_t> DrawBox(const Box& box);
// The logo: a blue rounded square with a white "L" and a small accent dot, 20 by 20, as PNG.
std::vector<uint8_t> DrawLogo();

}  // namespace lumo::builtin
