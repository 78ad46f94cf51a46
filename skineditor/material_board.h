#pragma once
// The material editor's drawing board as plain arithmetic: where the picture sits on the board,
// how picture pixels map to board positions and back, where the crop and nine-slice lines fall,
// and what a click on the board does to the element's fields. No window code: the window reads
// the board size and draws what these functions compute.
#include <array>
#include <cstdint>
#include <vector>

#include "skin/element_record.h"

namespace lumo::skineditor {

// The picture's placement on the board.
struct BoardGeometry {
  int32_t board_width = 0, board_height = 0;
  int32_t margin_x = 30, margin_y = 30;      // free border around the picture on each side
  int32_t picture_width = 0, picture_height = 0;
  double offset_x = 0, offset_y = 0;         // board position of the picture's top-left corner
  double shown_width = 0, shown_height = 0;  // size of the picture on the board
  double scale = 0;                          // picture pixels per 1000 board pixels
};

// Board axes: 1 and 3 run across, 2 and 4 down.
enum BoardAxis : int32_t { kAcross = 1, kDown = 2, kAcrossRight = 3, kDownBottom = 4 };

// What a click on the board sets. Modes 1 to 8 set one of fields 1 to 8 alone; the window uses
// 9 to 12.
enum BoardClickMode : int32_t {
  kClickCropTopLeft = 9,        // Ctrl + left button
  kClickCropSize = 10,          // Ctrl + right button
  kClickSliceTopLeft = 11,      // left button
  kClickSliceBottomRight = 12,  // right button
};

// Lines on the board: crop left, top, right, bottom, then nine-slice left, top, right, bottom
// (board x, y, x, y, x, y, x, y).
using GuideLines = std::array<double, 8>;

// Rounds to the nearest integer, halves away from zero.
int64_t Nearest(double value);

// Places the picture (geometry.picture_width/height) on the board (board and margin sizes) and
// fills offset, shown size and scale. A picture of 0 pixels in either direction leaves the
// earlier placement as it was.
void FitPictureToBoard(BoardGeometry& geometry);

double ImageToBoard(int32_t picture_coordinate, int32_t axis, const BoardGeometry& geometry);
int32_t BoardToImage(double board_coordinate, int32_t axis, const BoardGeometry& geometry);

// Normalises fields 1 to 8 of the record against the picture's size and maps the result to the
// board.
GuideLines ComputeGuideLines(skin::ElementRecord& record, const BoardGeometry& geometry);

// Moves crop or nine-slice values of fields 1 to 8 to the click at board (click_x, click_y),
// then normalises fields 1 to 8.
void ApplyBoardClick(int32_t mode, int32_t click_x, int32_t click_y, skin::ElementRecord& record,
                     const BoardGeometry& geometry);

// One call of the board's drawing, in the board's own terms.
struct BoardDrawCall {
  enum Kind { kClear, kRect, kImage, kLine, kUpdate } kind = kClear;
  // Clear, rectangle, image and update: the area on the board (-1 reaches to its edge); line:
  // from (x, y) to (x2, y2).
  double x = 0, y = 0, width = 0, height = 0;
  double x2 = 0, y2 = 0;
  int32_t source_width = 0, source_height = 0;  // image: the whole picture from (0, 0)
  int32_t opacity = 0;                          // image
  int32_t code = 0;                             // rectangle fill code, line dash style
  int32_t line_width = 0;
  uint32_t colour1 = 0, colour2 = 0;
  bool operator==(const BoardDrawCall&) const = default;
};

inline constexpr int32_t kBoardBackgroundFill = 350;  // hatch style 50, the large checkerboard
inline constexpr uint32_t kBoardBackgroundLight = 0x1EFFFFFF;
inline constexpr uint32_t kBoardBackgroundDark = 0x1E000000;
inline constexpr uint32_t kSliceLineColour = 0xFF20B2AA;
inline constexpr uint32_t kCropLineColour = 0xFFFF8C00;
inline constexpr int32_t kSolidLine = 0;
inline constexpr int32_t kDashedLine = 1;

// The board's drawing of an element, in order: clear, the checkerboard, and for a picture element
// (kind 0) the picture, the nine-slice lines and the crop edges over them; then the update. A
// drawn kind shows through the preview box, so its board has only the background.
std::vector<BoardDrawCall> PlanMaterialBoard(int32_t material_kind, const BoardGeometry& geometry,
                                             const GuideLines& guides);

}  // namespace lumo::skineditor
