// Size, place and inner layout of the control gallery window: around the sample, at the right
// edge of the screen, or else beside the editor windows where it covers none of them, the tab
// control filling the window and the sample in the middle of its page, under its page tabs.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "forms/control_gallery_window.h"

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

// The window around a sample: 50 wider and 60 taller than it, at least 240 × 120 and wide enough
// for every page head, and the page tabs' row taller still; scaled.
Size GallerySize(Size sample, int32_t percent);
// The window without a sample: 240 × 120, scaled.
Size EmptyGallerySize(int32_t percent);
// The smallest window a sample's gallery shrinks to: every page head in view; scaled.
Size SmallestSampleGallerySize(int32_t percent);

// Demo buttons of a group box in `columns` columns and as many rows as they need, spaced as `grid`
// says: the group's size and each button's place in it, in order.
struct ButtonArrangement {
  Size group;
  std::vector<Rect> buttons;
};
ButtonArrangement ArrangeDemoButtons(int32_t count, int32_t columns, const forms::DemoButtonGrid& grid);

// The parts of the editor windows on the screen the gallery keeps clear of when it can keep clear
// of no editor: above all their commands (title bars and command toolbars), then the values the
// designer reads (value lists), then the parts the designer works in (libraries, icon lists,
// boards, other toolbars).
struct EditorParts {
  std::span<const Rect> commands;
  std::span<const Rect> worked_in;
  std::span<const Rect> read;
};

// Where the window goes on the work area `screen`, and how large it is.
// Its home is 25 from the right edge, centred in height, at the size `wanted`. While home covers
// one of the open editor windows (`editors`), it goes to the free band beside them (right of,
// above, below or left of all of them) where it fits whole, else to the band where the most of it
// fits, shrunk to that band but not below `smallest`. With no such band it keeps its size, the
// sample whole, and goes where it covers least of the editors' `parts`: least of their commands,
// then least of the parts read (by area: none where any place leaves them free), then none of the
// parts worked in if it can, then as near home's side and as low as it can.
// A window that is not `just_created`, lies on the screen and already has the size these rules
// give stays where the user put it.
Rect PlaceGallery(bool just_created, Rect current, Size wanted, Rect screen, std::span<const Rect> editors = {},
                  Size smallest = {}, const EditorParts& parts = {});

struct GalleryInnerLayout {
  Rect tab;                  // the tab control
  int32_t toggle_left = 0;   // left edge of the frame toggle button
  Rect sample;               // the sample, centred in the tab control's page under its tabs
};
// The layout in a window of size `window`; a sample larger than the page is shrunk to it.
GalleryInnerLayout LayOutGallery(Size window, Size sample, int32_t toggle_width);

}  // namespace lumo::skinpreview
