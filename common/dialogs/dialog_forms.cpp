/*
 * Converts between the caller's code page 936 texts and the dialogs' UTF-16 buffers. Filters go in
 * as zero-separated lists and names are cut to a unit limit. Multiple-selection results and the
 * font dialog's record come back in the caller's forms.
 */
#include "common/dialogs/dialog_forms.h"

#include "common/text/text_convert.h"

namespace lumo {

std::u16string FilterForDialog(std::string_view filter) {
  std::u16string list = TextToUtf16(filter, kCodePage936);
  for (char16_t& unit : list) {
    if (unit == u'|') unit = 0;
  }
  // The first zero ends the last text and the second ends the list, so "a|*.a" becomes "a", zero,
  // "*.a", zero, zero.
  list.append(2, u'\0');
  return list;
}

std::u16string JoinChosenFiles(std::u16string_view buffer) {
  // Anything after the first pair of zeros is ignored: "C:\x", zero, "a.png", zero, zero, "b.png"
  // gives only C:\x\a.png.
  const size_t end = buffer.find(std::u16string_view(u"\0\0", 2));
  if (end != std::u16string_view::npos) buffer = buffer.substr(0, end);
  size_t zero = buffer.find(u'\0');
  if (zero == std::u16string_view::npos) return std::u16string(buffer);

  std::u16string folder(buffer.substr(0, zero));
  if (folder.empty() || folder.back() != u'\\') folder += u'\\';
  std::u16string joined;
  while (zero != std::u16string_view::npos) {
    const size_t start = zero + 1;
    zero = buffer.find(u'\0', start);
    const std::u16string_view name = buffer.substr(start, zero == std::u16string_view::npos ? zero : zero - start);
    if (name.empty()) continue;
    if (!joined.empty()) joined += u"\r\n";
    joined += folder;
    joined += name;
  }
  return joined;
}

std::u16string CutToUnits(std::u16string text, size_t units) {
  if (text.size() <= units) return text;
  // For "abc" plus an emoji, which is five units, a cut to 4 would end on the pair's first half at
  // index 3, so only 3 units are kept.
  if (units > 0 && text[units - 1] >= 0xD800 && text[units - 1] <= 0xDBFF) --units;
  text.resize(units);
  return text;
}

FontChoice FontChoiceFromDialog(const ChosenFont& chosen) {
  FontChoice choice;
  choice.angle = chosen.escapement;
  choice.bold = chosen.weight == 700;
  choice.italic = chosen.italic;
  choice.strikeout = chosen.strikeout;
  choice.underline = chosen.underline;
  // Integer division truncates, so 125 tenths gives 12 points.
  choice.size = chosen.point_size_tenths / 10;
  choice.face = Utf16ToText(chosen.face, kCodePage936);
  return choice;
}

int32_t FontStyleBitsOf(const FontChoice& choice) {
  return (choice.bold ? 1 : 0) | (choice.italic ? 2 : 0) | (choice.underline ? 4 : 0) | (choice.strikeout ? 8 : 0);
}

}  // namespace lumo
