#pragma once
// The colour board (`ColorPickEx`, "选色板EX"): a plane of hue (across) and saturation (down,
// full at the top) at the current value, a strip of value (down, full at the top) beside it, and
// a footer below both that holds the board's own controls and a swatch of the current colour.
// The user picks by pressing or dragging on the plane or the strip; the board keeps hue,
// saturation and value, so a grey or black colour keeps the hue the user last had.
#include <cstdint>

#include "engine/abi/control_kinds.h"

namespace lumo::engine {

inline constexpr int32_t kBoardColourIndex = 10;  // property 18: the current ARGB colour

struct BoardRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t width() const { return right - left; }
  int32_t height() const { return bottom - top; }
  bool contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool operator==(const BoardRect&) const = default;
};

struct ColourBoardGeometry {
  BoardRect plane, strip, swatch;  // empty rectangles for a board too small to hold them
};
ColourBoardGeometry ColourBoardLayout(int32_t width, int32_t height);

struct Hsv {
  double hue = 0;         // 0 to 360 (exclusive)
  double saturation = 0;  // 0 to 1
  double value = 0;       // 0 to 1
};
// 0xRRGGBB of a colour (alpha not set).
uint32_t RgbOfHsv(const Hsv& hsv);
// The colour's hue, saturation and value; where the colour leaves them open (grey: hue; black:
// hue and saturation) the former ones stay.
Hsv HsvOfRgb(uint32_t rgb, const Hsv& former);

enum class BoardPart { kNone, kPlane, kStrip };

struct ColourBoardState {
  Hsv hsv;
  uint32_t shown = 0;       // the ARGB colour `hsv` was taken from or gives
  bool known = false;       // hsv follows `shown`
  BoardPart dragging = BoardPart::kNone;
};

// Brings the state to the board's colour property when the program changed it.
void FollowBoardColour(ColourBoardState& state, uint32_t colour);

// The colour of the plane and of the strip at a point (opaque ARGB), as the view draws them and a
// pick at that point gives. Points outside count as the nearest edge.
uint32_t PlaneColourAt(const BoardRect& plane, double value, int32_t x, int32_t y);
uint32_t StripColourAt(const BoardRect& strip, const Hsv& hsv, int32_t y);

// Where the markers of the current colour stand.
struct BoardPoint {
  int32_t x = 0, y = 0;
};
BoardPoint PlaneMarker(const BoardRect& plane, const Hsv& hsv);
int32_t StripMarker(const BoardRect& strip, const Hsv& hsv);

// A pick at (x, y) on `part`: the state takes the hue and saturation (plane) or the value (strip)
// of the point, and the new opaque ARGB colour is answered. A plane pick at value 0 first raises the
// value to full.
uint32_t PickOnBoard(ColourBoardState& state, const ColourBoardGeometry& geometry, BoardPart part, int32_t x,
                     int32_t y);

// The part a press at (x, y) starts a pick on.
BoardPart BoardPartAt(const ColourBoardGeometry& geometry, int32_t x, int32_t y);

}  // namespace lumo::engine
