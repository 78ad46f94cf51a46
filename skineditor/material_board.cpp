/*
 * Computes the material editor's board as plain arithmetic. FitPictureToBoard fills a
 * BoardGeometry, and ImageToBoard and BoardToImage convert through its offset and its scale of
 * picture pixels per 1000 board pixels. ComputeGuideLines and ApplyBoardClick both normalise the
 * record's fields 1 to 8 against the picture size, so lines and clicks work on normalised values.
 * PlanMaterialBoard turns a geometry and its guides into an ordered list of draw calls for the
 * window to replay. Fit the geometry before computing guides or clicks: while the scale is 0,
 * every picture coordinate maps to the offset and every board position maps to 0.
 */
#include "skineditor/material_board.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "skin/material_fields.h"

namespace lumo::skineditor {
namespace {

// Breaks near-ties when choosing the scale: sx wins unless it is below sy by more than this.
constexpr double kTolerance = 1e-7;

// Only axes 1 and 3 count as across; 2, 4 and any other value are treated as down.
bool IsAcross(int32_t axis) { return axis == kAcross || axis == kAcrossRight; }

// A double cut toward zero into int32, held inside the int32 range first.
int32_t CutToInt32(double value) {
  // NaN compares false with both bounds, so clamp would pass it through, and converting NaN to an
  // integer has no defined result.
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::clamp(value, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

int32_t NearestInt32(double value) {
  // Example: 3e10 rounds to 30000000000 in 64 bits and is then held at INT32_MAX.
  return static_cast<int32_t>(std::clamp<int64_t>(Nearest(value), INT32_MIN, INT32_MAX));
}

// Differences of fields in 64 bits, stored back wrapped to int32: outside bytes may hold any value.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(value); }

void Normalise(skin::ElementRecord& record, const BoardGeometry& geometry) {
  // Fields 1 to 8 are crop x, y, width, height, then the slice insets left, top, right, bottom,
  // and are written back in that order.
  const skin::PictureGeometry g =
      skin::NormalisePictureElement(record, geometry.picture_width, geometry.picture_height);
  record[1] = g.x, record[2] = g.y, record[3] = g.width, record[4] = g.height;
  record[5] = g.left, record[6] = g.top, record[7] = g.right, record[8] = g.bottom;
}

}  // namespace

int64_t Nearest(double value) {
  // As in CutToInt32, NaN would slip through clamp, and llround has no result for it.
  if (std::isnan(value)) return 0;
  constexpr double kLimit = 9.2e18;  // inside int64 on both sides
  return std::llround(std::clamp(value, -kLimit, kLimit));
}

void FitPictureToBoard(BoardGeometry& geometry) {
  const int32_t picture_width = geometry.picture_width, picture_height = geometry.picture_height;
  const double available_width = static_cast<double>(geometry.board_width) - 2.0 * geometry.margin_x;
  const double available_height = static_cast<double>(geometry.board_height) - 2.0 * geometry.margin_y;
  // No picture, or a board with no room inside its margins: the earlier placement stays.
  if (picture_width <= 0 || picture_height <= 0 || available_width <= 0 || available_height <= 0) return;

  // Each axis whose picture side exceeds the room gets a shrink scale. Example: room 600×400 and
  // picture 1200×400 give sx = 2000 and sy = 0, since 400 is not more than 400.
  double sx = picture_width > available_width ? static_cast<double>(Nearest(picture_width / available_width * 1000)) : 0;
  double sy =
      picture_height > available_height ? static_cast<double>(Nearest(picture_height / available_height * 1000)) : 0;
  // Both scales are 0 only when the picture fits both ways. Example: picture 300×100 in 600×400
  // gives sx = 500 and sy = 250.
  if (sx == 0 && sy == 0) {
    // The picture fits: it is enlarged until it fills the room across or down.
    sx = picture_width * 1000.0 / available_width;
    sy = picture_height * 1000.0 / available_height;
  }
  // The larger scale wins, so the side that needs the most shrinking, or the least enlarging,
  // decides. In the first example above, scale 2000 shows the picture at 600×200. In the second,
  // scale 500 shows it at 600×200.
  const double scale = sx - sy < -kTolerance ? sy : sx;
  geometry.scale = scale;
  geometry.shown_width = static_cast<double>(Nearest(picture_width / scale * 1000));
  geometry.shown_height = static_cast<double>(Nearest(picture_height / scale * 1000));
  // Centres the shown picture on the whole board, margins included. Example: a 660×460 board with
  // a 600×200 picture gives an offset of (30, 130).
  geometry.offset_x = (geometry.board_width - geometry.shown_width) / 2;
  geometry.offset_y = (geometry.board_height - geometry.shown_height) / 2;
}

double ImageToBoard(int32_t picture_coordinate, int32_t axis, const BoardGeometry& geometry) {
  const bool across = IsAcross(axis);
  const double offset = across ? geometry.offset_x : geometry.offset_y;
  // A board without a placed picture has no scale: every coordinate lies at the picture's corner.
  if (geometry.scale <= 0) return offset;
  const int32_t limit = across ? geometry.picture_width : geometry.picture_height;
  // Coordinates past the picture's edge are held at the edge, but nothing holds them below 0.
  // Example: offset 30 and scale 2000 put picture x 100 at board x 80.
  return offset + static_cast<double>(Nearest(std::min(picture_coordinate, limit) / geometry.scale * 1000));
}

int32_t BoardToImage(double board_coordinate, int32_t axis, const BoardGeometry& geometry) {
  const bool across = IsAcross(axis);
  // Positions left of or above the picture's corner give a distance below 1 and map to 0.
  const int32_t distance = CutToInt32(board_coordinate - (across ? geometry.offset_x : geometry.offset_y));
  if (distance < 1) return 0;
  // The inverse of ImageToBoard. Example: board x 80 with offset 30 and scale 2000 gives distance
  // 50 and picture x 100. The result is then held within 0 and the picture size.
  const int32_t value = NearestInt32(geometry.scale * distance / 1000);
  if (across) {
    if (value < 1) return 0;
    return value > geometry.picture_width ? geometry.picture_width : value;
  }
  if (value > geometry.picture_height) return geometry.picture_height;
  return value < 1 ? 0 : value;
}

GuideLines ComputeGuideLines(skin::ElementRecord& record, const BoardGeometry& geometry) {
  // The record is normalised in place before mapping, so the caller's fields change too.
  Normalise(record, geometry);
  const int64_t x = record[1], y = record[2], w = record[3], h = record[4];
  const int64_t l = record[5], t = record[6], r = record[7], b = record[8];
  auto across = [&](int64_t v) { return ImageToBoard(Wrap(v), kAcross, geometry); };
  auto down = [&](int64_t v) { return ImageToBoard(Wrap(v), kDown, geometry); };
  // The right and bottom insets count back from the crop's right and bottom edges. Example: x 100,
  // w 400, r 50 puts the right slice line at picture x 450. Sums run in 64 bits before Wrap.
  return {across(x), down(y), across(x + w), down(y + h), across(x + l), down(y + t), across(x + w - r), down(y + h - b)};
}

void ApplyBoardClick(int32_t mode, int32_t click_x, int32_t click_y, skin::ElementRecord& record,
                     const BoardGeometry& geometry) {
  const int64_t x = BoardToImage(click_x, kAcross, geometry);
  const int64_t y = BoardToImage(click_y, kDown, geometry);
  const bool crop_top_left = mode == kClickCropTopLeft, crop_size = mode == kClickCropSize;
  const bool slice_top_left = mode == kClickSliceTopLeft, slice_bottom_right = mode == kClickSliceBottomRight;
  // Out-of-range modes leave the record untouched and also unnormalised, even though the click was
  // already converted.
  if (mode < 1 || mode > kClickSliceBottomRight) return;
  // Each field is computed from the values before the click, in field order.
  const skin::ElementRecord before = record;
  if (mode == 1 || crop_top_left) record[1] = Wrap(x);
  if (mode == 2 || crop_top_left) record[2] = Wrap(y);
  // Width and height run from the old crop corner to the click. In mode 10 the corner itself does
  // not move.
  if (mode == 3 || crop_size) record[3] = Wrap(x - before[1]);
  if (mode == 4 || crop_size) record[4] = Wrap(y - before[2]);
  if (mode == 5 || slice_top_left) record[5] = Wrap(x - before[1]);
  if (mode == 6 || slice_top_left) record[6] = Wrap(y - before[2]);
  // The right inset is the distance from the click to the old crop's right edge. Example: x 100, w
  // 400 and a click at picture x 450 give 50.
  if (mode == 7 || slice_bottom_right) record[7] = Wrap(int64_t{before[1]} + before[3] - x);
  if (mode == 8 || slice_bottom_right) record[8] = Wrap(int64_t{before[2]} + before[4] - y);
  // The caller's record then holds normalised values, which may differ from the click's raw
  // result.
  Normalise(record, geometry);
}

std::vector<BoardDrawCall> PlanMaterialBoard(int32_t material_kind, const BoardGeometry& geometry,
                                             const GuideLines& guides) {
  const double board_width = geometry.board_width, board_height = geometry.board_height;
  std::vector<BoardDrawCall> calls;
  // Width and height of -1 reach to the board's edge, so the whole board is cleared.
  calls.push_back({.kind = BoardDrawCall::kClear, .width = -1, .height = -1});
  calls.push_back({.kind = BoardDrawCall::kRect, .width = board_width, .height = board_height,
                   .code = kBoardBackgroundFill, .colour1 = kBoardBackgroundLight, .colour2 = kBoardBackgroundDark});
  if (material_kind == skin::kMaterialPicture) {
    // The whole picture is drawn into its shown area, so its corner lands on the offset computed
    // by FitPictureToBoard.
    calls.push_back({.kind = BoardDrawCall::kImage, .x = geometry.offset_x, .y = geometry.offset_y,
                     .width = geometry.shown_width, .height = geometry.shown_height,
                     .source_width = geometry.picture_width, .source_height = geometry.picture_height, .opacity = 255});
    auto line = [&](double x, double y, double x2, double y2, int32_t dash, uint32_t colour) {
      calls.push_back({.kind = BoardDrawCall::kLine, .x = x, .y = y, .x2 = x2, .y2 = y2, .code = dash,
                       .line_width = 1, .colour1 = colour});
    };
    // Nine-slice lines across the whole board, then the crop edges inside half the margin.
    line(guides[4], 0, guides[4], board_height, kSolidLine, kSliceLineColour);
    line(guides[6], 0, guides[6], board_height, kSolidLine, kSliceLineColour);
    line(0, guides[5], board_width, guides[5], kSolidLine, kSliceLineColour);
    line(0, guides[7], board_width, guides[7], kSolidLine, kSliceLineColour);
    // Dashed crop lines stop halfway into the margin on each side. The solid slice lines cross the
    // whole board, so the two kinds stay apart.
    const double inset_x = geometry.margin_x / 2, inset_y = geometry.margin_y / 2;
    line(guides[0], inset_y, guides[0], board_height - inset_y, kDashedLine, kCropLineColour);
    line(guides[2], inset_y, guides[2], board_height - inset_y, kDashedLine, kCropLineColour);
    line(inset_x, guides[1], board_width - inset_x, guides[1], kDashedLine, kCropLineColour);
    line(inset_x, guides[3], board_width - inset_x, guides[3], kDashedLine, kCropLineColour);
  }
  // The update is last, so the window presents the board only after every earlier call.
  calls.push_back({.kind = BoardDrawCall::kUpdate, .width = -1, .height = -1});
  return calls;
}

}  // namespace lumo::skineditor
