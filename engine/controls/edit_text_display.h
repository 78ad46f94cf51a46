#pragma once
// What a typing field is given to show of a control's content. The content is kept as it came
// (any UTF-16LE bytes); the system edit box gets a copy in which what it cannot show is replaced,
// unit for unit, by U+FFFD: unpaired surrogates, the noncharacters U+FFFE and U+FFFF, control
// characters other than tab, CR and LF, and a combining mark that sits on no letter of its writing
// direction. Under Wine the last make the system's text layout read out of bounds and end the
// process (U+064B U+066C: an Arabic mark with no letter under it, then an Arabic comma); such a
// mark joins nothing a reader could see.
#include <span>
#include <string>
#include <string_view>

namespace lumo::engine {

// What the text layout makes of one character.
enum class GlyphClass : unsigned char {
  kOther,        // neutral, weak, unassigned
  kLeftToRight,  // a strong left-to-right character (Latin, CJK ...)
  kRightToLeft,  // a strong right-to-left character (Hebrew, Arabic ...)
  kMark,         // a non-spacing combining mark
};

// Whether `unit` lies in the blocks of the right-to-left scripts (Hebrew, Arabic, Syriac, Thaana,
// N'Ko, Samaritan, Mandaic and their presentation forms): a mark there sits on a right-to-left letter.
bool InRightToLeftBlock(char16_t unit);

// The text the system edit box is given for `text`, of the same length; `classes[i]` is the class
// of `text[i]` (surrogate units are not looked at; a missing entry counts as kOther).
std::u16string ShowableEditText(std::u16string_view text, std::span<const GlyphClass> classes);

}  // namespace lumo::engine
