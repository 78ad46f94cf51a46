#pragma once
// A button's title, centred in its rectangle in the DC's font: one line where it fits inside the
// button's one-pixel edge; a title wider than that goes on two lines, split between characters
// near its middle (each with the margin free), where the rectangle is tall enough for two; what
// fits neither way ends in an ellipsis. Two lines in a button only just tall enough lose their
// outer pixel rows to its edge, so a title that fits on one line stays on it.
#include <windows.h>

#include <string>

namespace lumo::engine {

// Room left free on each side of a title split in two, and of one on one line.
inline constexpr int kButtonTitleMargin = 2;
inline constexpr int kButtonEdge = 1;

void DrawButtonTitle(HDC dc, const std::wstring& title, const RECT& rect);

}  // namespace lumo::engine
