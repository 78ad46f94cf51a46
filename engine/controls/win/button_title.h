#pragma once
// A button's title, centred in its rectangle in the DC's font: one line where it fits; a title
// wider than the rectangle goes on two lines, split between characters near its middle, where the
// rectangle is tall enough for two; what fits neither way ends in an ellipsis.
#include <windows.h>

#include <string>

namespace lumo::engine {

// Room left free on each side of a title.
inline constexpr int kButtonTitleMargin = 2;

void DrawButtonTitle(HDC dc, const std::wstring& title, const RECT& rect);

}  // namespace lumo::engine
