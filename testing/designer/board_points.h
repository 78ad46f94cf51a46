#pragma once
// Where a picture pixel shows on the material editor's drawing board, from the board's size as the
// window laid it out (the board grows and shrinks with the screen): the tests click picture pixels,
// never one screen's board points.
#include <windows.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "skineditor/material_board.h"

namespace lumo::designer {

// The placement the window computes for a picture on a board of the given size (its 30-pixel
// margins); none when either size is missing.
inline std::optional<skineditor::BoardGeometry> PictureOnBoard(const std::optional<std::string>& board_width,
                                                               const std::optional<std::string>& board_height,
                                                               int32_t picture_width, int32_t picture_height) {
  if (!board_width || !board_height) return std::nullopt;
  skineditor::BoardGeometry geometry;
  geometry.board_width = std::stoi(*board_width);
  geometry.board_height = std::stoi(*board_height);
  geometry.picture_width = picture_width;
  geometry.picture_height = picture_height;
  skineditor::FitPictureToBoard(geometry);
  if (geometry.scale <= 0) return std::nullopt;
  return geometry;
}

// The board point a click at which lands on picture pixel (x, y): the board position of the
// pixel's corner, rounded up so that the window's cut towards the picture's corner gives the pixel.
inline POINT BoardPointOf(const skineditor::BoardGeometry& geometry, int32_t x, int32_t y) {
  return {static_cast<LONG>(std::ceil(skineditor::ImageToBoard(x, skineditor::kAcross, geometry))),
          static_cast<LONG>(std::ceil(skineditor::ImageToBoard(y, skineditor::kDown, geometry)))};
}

}  // namespace lumo::designer
