// Size, place and inner layout of the control gallery window: around the sample, at the right
// edge of the screen, the tab control filling the window and the sample in its middle.
#pragma once

#include <cstdint>

namespace lumo::skinpreview {

struct Rect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const Rect&) const = default;
};

struct Size {
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const Size&) const = default;
};

// value × percent / 100, to the nearest integer.
int32_t ScaleForDpi(int32_t value, int32_t percent);

// The window around a sample: 50 wider and 60 taller than it, at least 240 × 120, scaled.
Size GallerySize(Size sample, int32_t percent);
// The window without a sample: 240 × 120, scaled.
Size EmptyGallerySize(int32_t percent);

// Where the window goes: a new window, one whose left edge lies beyond the screen, or one of
// another size is put 25 from the screen's right edge, centred in height; otherwise it stays
// where the user put it.
Rect PlaceGallery(bool just_created, Rect current, Size wanted, Size screen);

struct GalleryInnerLayout {
  Rect tab;                  // the tab control
  int32_t toggle_left = 0;   // left edge of the frame toggle button
  Rect sample;               // the sample, centred in the tab control
};
GalleryInnerLayout LayOutGallery(Size window, Size sample, int32_t toggle_width);

}  // namespace lumo::skinpreview
