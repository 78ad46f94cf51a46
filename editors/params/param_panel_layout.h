#pragma once
// The parameter panel's plain rules: where rows sit, when the scroll bar shows, which row takes
// the focus, how a drop-down row reads its choices, the row tags and the font row's text form.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/layout/layout_record.h"

namespace lumo::editors {

inline constexpr int32_t kRowHeight = 30;
inline constexpr int32_t kRowGap = 5;
inline constexpr int32_t kCaptionLeft = 3;
inline constexpr int32_t kCaptionWidth = 75;
inline constexpr int32_t kValueLeft = 81;
inline constexpr int32_t kValueWidthParameter = -84;  // the content box's width less caption and margins
inline constexpr int32_t kPickerWidth = 75;
inline constexpr int32_t kSlideWidth = 40;

// The captions' look: 宋体 at 8 points (11 pixels), centred, so that the longest member labels
// take two lines of the 75-pixel column with room on either side and both lines show whole in the
// row's height; drawn one bit per pixel, fitted to the grid, so that the glyphs' thin strokes show
// the caption colours themselves (smoothed, the red of a focused caption fades below 4.5:1).
inline constexpr int32_t kCaptionFontPoints = 8;
inline constexpr int32_t kCaptionRenderMode = 1;
inline constexpr int32_t kCaptionAlignment = 1;  // centred
std::vector<uint8_t> CaptionFontBlob();

// The content box and scroll bar for n rows in a viewport of the given height.
struct PanelGeometry {
  int32_t contentHeight = 0;
  bool scrollShown = false;
  int32_t scrollMaximum = 0;  // meaningful when shown
  LayoutRecord contentLayout;
};
PanelGeometry PlanPanelGeometry(int32_t rowCount, int32_t viewportHeight, int32_t scrollBarWidth);

// Top of 1-based row i, and its order value (property 12) among n rows.
constexpr int32_t RowTop(int32_t row) { return 5 + (kRowHeight + kRowGap) * (row - 1); }
constexpr int32_t RowOrder(int32_t row, int32_t rowCount) { return 100 + 5 * rowCount - 5 * (row - 1); }

// The row that receives the focus after a build: the last focused one, or row 1 when that one
// is gone (or none was focused yet).
constexpr int32_t FocusRowAfterBuild(int32_t focusRow, int32_t rowCount) {
  return focusRow == 0 || focusRow > rowCount ? 1 : focusRow;
}

// Layout records of a row's value control, picker button and colour swatch.
LayoutRecord ValueLayout(int32_t top);
LayoutRecord PickerLayout();
LayoutRecord SwatchLayout();

// `RowTag`: "row|column"; read back as the numbers before and after the bar (0 when missing).
std::string RowTag(int32_t row, int32_t column);
struct RowCell {
  int32_t row = 0;
  int32_t column = 0;
};
RowCell ReadRowTag(std::string_view tag);

// A drop-down row: its entries, the text shown (the matching entry's title, or the value's number
// when no entry matches) and the drop list's height.
struct DropDownEntry {
  int32_t number = 0;
  std::string title;
};
struct DropDownPlan {
  std::vector<DropDownEntry> entries;
  std::string shown;
  int32_t listHeight = 0;
};
inline constexpr std::string_view kNothingChosen = "待选择";
std::vector<DropDownEntry> SplitChoices(std::string_view choices);
DropDownPlan PlanDropDown(std::string_view choices, int32_t value, int32_t screenHeight);

// The number a choice title starts with (the part before its first ".").
int32_t ChoiceNumber(std::string_view title);

// "数据长度" and the byte count; a pick writes it with a colon.
std::string DataLengthText(size_t byteCount, bool afterPick);

// The font row's text: face and five numbers joined by ","; a value other than a 84-byte font
// reads as an empty face and zeros.
std::string FontBlobToText(std::span<const uint8_t> value);
std::vector<uint8_t> FontTextToBlob(std::string_view text);

}  // namespace lumo::editors
