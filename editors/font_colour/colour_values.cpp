/*
 * Converts colours between the picker's integer and text forms, and turns the stored card texts
 * and the favourites file's text into ColourEntry lists. All splitting goes through ForEachPart,
 * and PartCount sizes each vector before it is filled. Built-in cards 1 to 3 share one "argb|name"
 * parser, and card 4 has its own four-line parser. Favourites text is parsed and built here, while
 * reading and writing the file stays with the picker window.
 */
#include "editors/font_colour/colour_values.h"

#include <algorithm>
#include <limits>

#include "binding/value_conversions.h"
#include "common/text/decimal_numbers.h"
#include "editors/font_colour/colour_card_texts.h"

namespace lumo::editors {
namespace {

// Calls `part` with each piece of `text` between separators (the last piece may be empty).
void ForEachPart(std::string_view text, std::string_view separator, auto&& part) {
  // An empty text or a trailing separator yields an empty piece: "a,,b" gives "a", "", "b", and ""
  // gives one empty piece.
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      part(text.substr(start));
      return;
    }
    part(text.substr(start, end - start));
    start = end + separator.size();
  }
}

// How many pieces ForEachPart gives, so a list is allocated once: large lists grow in fresh
// pages, and growing them step by step costs far more than the parsing.
size_t PartCount(std::string_view text, std::string_view separator) {
  // The count starts at 1 to match ForEachPart, which gives at least one piece even for empty
  // text.
  size_t count = 1;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, at + separator.size())) {
    ++count;
  }
  return count;
}

}  // namespace

std::string RgbHexText(int32_t rgb) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const auto value = static_cast<uint32_t>(rgb);
  std::string text;
  // Bytes go from low to high, so 0x00968E86 gives "868E96", red first in a 0x00BBGGRR value.
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t byte = (value >> shift) & 0xFF;
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

ColourTextForms ColourTexts(int32_t argb) {
  // The alpha is dropped and red and blue are swapped: -7958890 (0xFF868E96) gives 9866886
  // (0x00968E86).
  const int32_t rgb = ArgbToRgbEx(argb);
  ColourTextForms forms;
  forms.copies = {std::to_string(argb), std::to_string(rgb), "#" + RgbHexText(rgb)};
  forms.titles = {"ARGB:" + forms.copies[0], "RGB:" + forms.copies[1], "HEX:" + forms.copies[2]};
  return forms;
}

std::string ColourLabelText(int32_t argb) { return "Argb:" + std::to_string(argb); }

int32_t ColourRefToArgb(int32_t rgb, int32_t alpha, bool use_alpha) {
  return RgbToArgbEx(rgb, use_alpha ? alpha : 255);
}

int32_t ColourOfText(std::string_view text) {
  const int64_t value = LeadingInt64(text);
  // Values from 2147483648 to 4294967295 wrap to negative int32, so 4287008406 becomes -7958890.
  // Anything larger clamps to INT32_MAX, and anything smaller than INT32_MIN clamps to INT32_MIN.
  if (value > std::numeric_limits<uint32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

std::vector<ColourEntry> BuiltInColourCard(int32_t card) {
  switch (card) {
    case 1: return ParseColourCard(kTraditionalColourCard);
    case 2: return ParseColourCard(kOpenColorCard);
    case 3: return ParseColourCard(kMaterialColourCard);
    case 4: return ParseWebColourCard(kWebColourCard);
    default: return {};
  }
}

std::vector<ColourEntry> ParseColourCard(std::string_view text) {
  std::vector<ColourEntry> entries;
  // Empty text gives no entries, rather than one entry parsed from an empty piece.
  if (text.empty()) return entries;
  entries.reserve(PartCount(text, ","));
  ForEachPart(text, ",", [&](std::string_view entry) {
    const size_t bar = entry.find('|');
    // With no '|', the name is empty, and substr(0, npos) parses the whole entry as the number.
    const std::string_view name = bar == std::string_view::npos ? std::string_view() : entry.substr(bar + 1);
    entries.push_back({LeadingInt32(entry.substr(0, bar)), std::string(name)});
  });
  return entries;
}

std::vector<ColourEntry> ParseWebColourCard(std::string_view text) {
  std::vector<ColourEntry> entries;
  std::vector<std::string_view> lines;
  lines.reserve(PartCount(text, "\r\n"));
  ForEachPart(text, "\r\n", [&](std::string_view line) { lines.push_back(line); });
  entries.reserve(lines.size() / 4);
  // A trailing group of fewer than four lines is dropped.
  for (size_t i = 0; i + 3 < lines.size(); i += 4) {
    std::vector<int32_t> rgb;
    // Each channel is clamped to 0..255, and a line without exactly three parts skips that colour.
    ForEachPart(lines[i + 3], ",", [&](std::string_view part) { rgb.push_back(std::clamp(LeadingInt32(part), 0, 255)); });
    if (rgb.size() != 3) continue;
    // The channels are packed as 0x00BBGGRR for RgbToArgbEx. The entry's name is each group's
    // second line.
    const int32_t colour_ref = rgb[0] | rgb[1] << 8 | rgb[2] << 16;
    entries.push_back({RgbToArgbEx(colour_ref, 255), std::string(lines[i + 1])});
  }
  return entries;
}

std::vector<ColourEntry> ParseFavourites(std::string_view text) {
  std::vector<ColourEntry> entries;
  entries.reserve(PartCount(text, "\r\n"));
  ForEachPart(text, "\r\n", [&](std::string_view line) {
    // Empty lines are skipped, including the one a CR LF at either end leaves.
    if (!line.empty()) entries.push_back({ColourOfText(line), std::string(line)});
  });
  return entries;
}

std::string AppendFavouriteText(std::string_view old_text, int32_t colour) {
  // No CR LF is added at the end, unlike FavouritesText; ParseFavourites reads both forms alike.
  return std::string(old_text) + "\r\n" + std::to_string(colour);
}

std::string FavouritesText(std::span<const int32_t> colours) {
  std::string text;
  text.reserve(colours.size() * 13);  // "-2147483648" and CR LF
  for (int32_t colour : colours) {
    text += std::to_string(colour);
    text += "\r\n";
  }
  return text;
}

}  // namespace lumo::editors
