/*
 * Gives the system edit box text it can show. Each UTF-16 unit's direction comes from the system's
 * CT_CTYPE2 character types, as left to right, right to left, or other. The content and those
 * classes then go to the portable ShowableEditText overload, whose result is copied unit by unit
 * into a wide string.
 */
#include "engine/controls/win/showable_edit_text.h"

#include <windows.h>

#include <vector>

#include "engine/controls/edit_text_display.h"

namespace lumo::engine {

std::wstring ShowableEditText(std::u16string_view content) {
  const auto* units = reinterpret_cast<const wchar_t*>(content.data());
  const int length = static_cast<int>(content.size());
  std::vector<WORD> directions(content.size());
  std::vector<GlyphClass> classes(content.size(), GlyphClass::kOther);
  // When the text is empty or the call fails, every unit stays kOther. Directions other than the
  // two strong ones also stay kOther.
  if (length > 0 && GetStringTypeW(CT_CTYPE2, units, length, directions.data())) {
    for (size_t i = 0; i < classes.size(); ++i) {
      if (directions[i] == C2_LEFTTORIGHT) {
        classes[i] = GlyphClass::kLeftToRight;
      } else if (directions[i] == C2_RIGHTTOLEFT) {
        classes[i] = GlyphClass::kRightToLeft;
      }
    }
  }
  const std::u16string shown = ShowableEditText(content, classes);
  return std::wstring(shown.begin(), shown.end());
}

}  // namespace lumo::engine
