#pragma once
// What a typing field is given to show of a control's content. The content is kept as it came
// (any UTF-16LE bytes); the system edit box gets a copy in which what it cannot show is replaced,
// unit for unit, by U+FFFD: unpaired surrogates, the noncharacters U+FFFE and U+FFFF, control
// characters other than tab, CR and LF, and a combining mark that sits on no character of its
// script. Under Wine the last make the system's text layout read out of bounds and end the
// process (U+064B U+066C: an Arabic mark on nothing, then an Arabic comma; a Lao vowel sign on a
// Tamil digit); such a mark joins nothing a reader could see.
#include <span>
#include <string>
#include <string_view>

namespace lumo::engine {

// What the text layout makes of one character's direction.
enum class GlyphClass : unsigned char {
  kOther,        // neutral, weak, unassigned, a mark
  kLeftToRight,  // a strong left-to-right character (Latin, CJK ...)
  kRightToLeft,  // a strong right-to-left character (Hebrew, Arabic ...)
};

// The text the system edit box is given for `text`, of the same length; `classes[i]` is the class
// of `text[i]` (a missing entry counts as kOther). A mark of the blocks made for any script (the
// combining diacritics, the variation selectors) sits on a strong character; a mark of a script's
// own block on a character of that block.
std::u16string ShowableEditText(std::u16string_view text, std::span<const GlyphClass> classes);

}  // namespace lumo::engine
