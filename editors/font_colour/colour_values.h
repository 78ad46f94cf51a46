// The colour picker's values: the text forms of a colour, colour texts read back, the colour
// cards (built-in palettes and the favourites file's text).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumo::editors {

// "RRGGBB" of a 0x00BBGGRR value: its bytes 0, 1 and 2 in upper-case hexadecimal.
std::string RgbHexText(int32_t rgb);

// The three text forms of an ARGB colour: the format buttons' titles and the texts they copy.
struct ColourTextForms {
  std::array<std::string, 3> titles;  // "ARGB:-7958890", "RGB:9866886", "HEX:#868E96"
  std::array<std::string, 3> copies;  // "-7958890", "9866886", "#868E96"
};
ColourTextForms ColourTexts(int32_t argb);
// "Argb:" + signed decimal.
std::string ColourLabelText(int32_t argb);

// A 0x00BBGGRR value with its red and blue swapped and `alpha` on top (255 when !use_alpha).
int32_t ColourRefToArgb(int32_t rgb, int32_t alpha, bool use_alpha);

// A colour typed or pasted: the leading whole number, signed or unsigned 32-bit
// ("4287008406" and "-7958890" are both 0xFF868E96); no number gives 0, beyond 32 bits the
// nearest int32 limit.
int32_t ColourOfText(std::string_view text);

struct ColourEntry {
  int32_t colour = 0;
  std::string name;
  bool operator==(const ColourEntry&) const = default;
};

inline constexpr int32_t kFavouritesCard = 0;
inline constexpr int32_t kColourCardCount = 5;
// Cards 1 to 4 from their built-in texts; nothing for other numbers.
std::vector<ColourEntry> BuiltInColourCard(int32_t card);
// "argb|name" entries joined by ",".
std::vector<ColourEntry> ParseColourCard(std::string_view text);
// Four CR LF lines per colour; the colour is the fourth line's "r,g,b" with alpha 255.
std::vector<ColourEntry> ParseWebColourCard(std::string_view text);

// The favourites file: one colour per CR LF line, empty lines skipped; the name is the line.
std::vector<ColourEntry> ParseFavourites(std::string_view text);
// An append: the old text, CR LF, the colour in decimal.
std::string AppendFavouriteText(std::string_view old_text, int32_t colour);
// A rewrite after a removal: every colour in decimal followed by CR LF.
std::string FavouritesText(std::span<const int32_t> colours);

}  // namespace lumo::editors
