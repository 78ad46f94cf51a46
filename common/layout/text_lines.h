#pragma once
// Where a text is broken into lines to fit a width, between any two characters (the program's
// texts are Chinese): the rule the engine's labels and buttons lay their titles out by, and that
// tests measure texts against.
#include <cstddef>
#include <span>
#include <vector>

namespace lumo {

// `ends` holds the text's extent up to and including each character (as GetTextExtentExPoint
// gives it). Each line takes as many characters as fit the width, at least one. Answers, for each
// line, the index one past its last character; one line for an empty text.
std::vector<size_t> BreakTextLines(std::span<const int> ends, int width);

// A title that needs two lines split near its middle, so both lines are about as long: the
// index where the second line starts, or 0 when the title fits one line or needs more than two.
size_t SplitTitleInTwo(std::span<const int> ends, int width);

}  // namespace lumo
