// The favourites file and pasted colour texts are outside input: any bytes give an entry per
// non-empty line, and the colours written back read as the same colours.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "editors/font_colour/colour_values.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::editors;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)ColourOfText(text);
  (void)ParseColourCard(text);
  (void)ParseWebColourCard(text);
  const std::vector<ColourEntry> entries = ParseFavourites(text);
  std::vector<int32_t> colours;
  for (const auto& entry : entries) {
    if (entry.name.empty()) std::abort();
    colours.push_back(entry.colour);
  }
  const std::vector<ColourEntry> again = ParseFavourites(FavouritesText(colours));
  if (again.size() != colours.size()) std::abort();
  for (size_t i = 0; i < again.size(); ++i) {
    if (again[i].colour != colours[i]) std::abort();
  }
  return 0;
}
