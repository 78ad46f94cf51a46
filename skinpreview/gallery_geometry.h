// Size, place and inner layout of the control gallery window: around the sample, at the right
// edge of the screen (or the left one, clear of the editors' value lists and grids), the tab
// control filling the window and the sample in the middle of its page, under its page tabs.
#pragma once

#include <cstdint>
#include <span>

namespace lumo::skinpreview {

struct Rect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const Rect&) const = default;
  bool Intersects(const Rect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
  }
};

struct Size {
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const Size&) const = default;
};

// value × percent / 100, to the nearest integer.
int32_t ScaleForDpi(int32_t value, int32_t percent);

// The height of the tab control's row of page tabs (its built-in skin's, which the gallery keeps).
inline constexpr int32_t kGalleryTabRow = 28;

// The window around a sample: 50 wider and 60 taller than it, at least 240 × 120, and the page
// tabs' row taller still; scaled.
Size GallerySize(Size sample, int32_t percent);
// The window without a sample: 240 × 120, scaled.
Size EmptyGallerySize(int32_t percent);

// Where the window goes: a new window, one whose left edge lies beyond the screen, or one of
// another size is put 25 from the screen's right edge, centred in height; otherwise it stays
// where the user put it. Where the right edge would stand over one of the open editor windows
// (`editors`), which keep their value lists and grids at their right, it goes 25 from the
// screen's left edge instead, over the editors' library trees at worst.
Rect PlaceGallery(bool just_created, Rect current, Size wanted, Size screen, std::span<const Rect> editors = {});

struct GalleryInnerLayout {
  Rect tab;                  // the tab control
  int32_t toggle_left = 0;   // left edge of the frame toggle button
  Rect sample;               // the sample, centred in the tab control's page under its tabs
};
GalleryInnerLayout LayOutGallery(Size window, Size sample, int32_t toggle_width);

}  // namespace lumo::skinpreview
