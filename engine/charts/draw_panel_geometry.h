#pragma once
// The drawing board's arguments as the board reads them: reals carried as float bits in int32,
// areas whose negative width or height reaches to the board's edge, and the style codes of its
// rectangles and lines. Platform-free.
#include <cstdint>

#include "engine/abi/control_kinds.h"

namespace lumo::engine {

// What a1 of the board's event 659 names: the call that drew.
enum DrawPanelCall : int32_t {
  kDrawPanelClear = 1,
  kDrawPanelImage = 2,
  kDrawPanelRect = 3,
  kDrawPanelLine = 4,
  kDrawPanelUpdate = 5,
};

float RealFromBits(int32_t bits);
int32_t BitsFromReal(float value);

// An area in whole pixels of the board, right and bottom excluded.
struct BoardArea {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  bool operator==(const BoardArea&) const = default;
};

// The pixels an area covers on a board of board_width x board_height: a negative width or height
// reaches to the edge, the area is cut to the board, and an area with a value that is not a
// finite number covers nothing.
BoardArea ResolveBoardArea(float left, float top, float width, float height, int32_t board_width, int32_t board_height);

// A real as a drawing coordinate: not a finite number gives nothing to draw (false); others are
// held within +-1e6 so that no drawing routine overflows.
bool DrawingCoordinate(float value, float* out);

enum class RectFill { kOutline, kSolid, kGradient, kHatch };
struct RectStyle {
  RectFill fill = RectFill::kOutline;
  int32_t style = 0;  // dash style, gradient mode or hatch style, within the platform's range
};
RectStyle DecodeRectStyle(int32_t fill_code);

// Dash styles 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot; any other value is solid.
int32_t DashStyleOf(int32_t code);
// Line widths below 1 count as 1; widths above 1000 as 1000.
float LineWidthOf(int32_t width);
uint8_t OpacityOf(int32_t opacity);

}  // namespace lumo::engine
