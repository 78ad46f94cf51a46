#include "skinpreview/gallery_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

namespace lumo::skinpreview {
namespace {

constexpr int32_t kMinWidth = 240;
constexpr int32_t kMinHeight = 120;
constexpr int32_t kSideMargin = 25;  // from the screen's left and right edges
constexpr int32_t kGap = 6;          // from the editors
constexpr int32_t kSamplePadding = 4;
// The window around a tab control whose page heads all show (3 to each side of it).
constexpr int32_t kHeadsWidth = forms::kGalleryHeadsRowWidth + 6;

Rect Bounds(std::span<const Rect> rects) {
  int32_t left = rects[0].x, top = rects[0].y;
  int32_t right = left + rects[0].width, bottom = top + rects[0].height;
  for (const Rect& r : rects) {
    left = std::min(left, r.x);
    top = std::min(top, r.y);
    right = std::max(right, r.x + r.width);
    bottom = std::max(bottom, r.y + r.height);
  }
  return {left, top, right - left, bottom - top};
}

// A free band of the screen beside the editors and where a window of a given size goes in it.
struct Band {
  Rect room;
  bool right_aligned;  // at the band's right (the gallery's side); else at its left
};

Rect PlaceInBand(const Band& band, Size size) {
  const int32_t x = band.right_aligned ? band.room.x + band.room.width - size.width : band.room.x;
  return {x, band.room.y + (band.room.height - size.height) / 2, size.width, size.height};
}

int64_t OverlapArea(const Rect& a, std::span<const Rect> others) {
  int64_t area = 0;
  for (const Rect& b : others) {
    const int64_t width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const int64_t height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    if (width > 0 && height > 0) area += width * height;
  }
  return area;
}

// Where the window of `home`'s size goes when no free band holds it: the place that covers least
// of the editors' commands, then least of the parts read, then none of the parts worked in if one
// does, then lies nearest
// home's side of the screen, then lowest: lists fill from their tops, so the foot of a list is
// what the window hides least of. The places tried are home, the screen's edges and a gap beside
// each rectangle, in each direction: the best place lies at such edges.
Rect LeastCovering(const Rect& home, Rect screen, std::span<const Rect> editors, const EditorParts& parts) {
  const Size size{std::min(home.width, screen.width), std::min(home.height, screen.height)};
  const int32_t right = screen.x + screen.width - size.width, bottom = screen.y + screen.height - size.height;
  std::vector<int32_t> xs{home.x, right, screen.x};
  std::vector<int32_t> ys{home.y, bottom, screen.y};
  for (std::span<const Rect> rects : {editors, parts.commands, parts.read, parts.worked_in}) {
    for (const Rect& r : rects) {
      xs.insert(xs.end(), {r.x + r.width + kGap, r.x - size.width - kGap});
      ys.insert(ys.end(), {r.y + r.height + kGap, r.y - size.height - kGap});
    }
  }
  Rect best;
  std::tuple best_score{std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max(), true,
                        std::numeric_limits<int32_t>::max(), 0};
  for (const int32_t x : xs) {
    for (const int32_t y : ys) {
      const Rect place{std::clamp(x, screen.x, right), std::clamp(y, screen.y, bottom), size.width, size.height};
      const std::tuple score{OverlapArea(place, parts.commands), OverlapArea(place, parts.read),
                             OverlapArea(place, parts.worked_in) > 0, std::abs(place.x - home.x), -place.y};
      if (score < best_score) {
        best_score = score;
        best = place;
      }
    }
  }
  return best;
}

// The place and size the rules give, before the user's own place is considered.
Rect Target(Size wanted, Rect screen, std::span<const Rect> editors, Size smallest, const EditorParts& parts) {
  const Rect home{screen.x + screen.width - wanted.width - kSideMargin, screen.y + (screen.height - wanted.height) / 2,
                  wanted.width, wanted.height};
  const bool covers = std::ranges::any_of(editors, [&](const Rect& editor) { return home.Intersects(editor); });
  if (!covers) return home;

  const Rect used = Bounds(editors);
  const int32_t screen_bottom = screen.y + screen.height;
  const int32_t side_left = screen.x + kSideMargin, side_right = screen.x + screen.width - kSideMargin;
  const int32_t used_right = used.x + used.width + kGap, used_bottom = used.y + used.height + kGap;
  // Right of, above, below and left of the editors; the gallery's own side first.
  const std::array<Band, 4> bands{{
      {{used_right, screen.y, side_right - used_right, screen.height}, true},
      {{side_left, screen.y, side_right - side_left, used.y - kGap - screen.y}, true},
      {{side_left, used_bottom, side_right - side_left, screen_bottom - used_bottom}, true},
      {{side_left, screen.y, used.x - kGap - side_left, screen.height}, false},
  }};
  std::optional<Rect> best;
  int64_t best_area = 0;
  for (const Band& band : bands) {
    const Size fitted{std::min(wanted.width, band.room.width), std::min(wanted.height, band.room.height)};
    if (fitted.width < smallest.width || fitted.height < smallest.height || fitted.width <= 0 || fitted.height <= 0)
      continue;
    if (fitted == wanted) return PlaceInBand(band, fitted);
    const int64_t area = int64_t{fitted.width} * fitted.height;
    if (area > best_area) {
      best_area = area;
      best = PlaceInBand(band, fitted);
    }
  }
  if (best) return *best;
  // Without the editors' parts known, home is as good as any place.
  if (parts.commands.empty() && parts.worked_in.empty() && parts.read.empty()) return home;
  return LeastCovering(home, screen, editors, parts);
}

}  // namespace

int32_t ScaleForDpi(int32_t value, int32_t percent) {
  return static_cast<int32_t>(std::lround(static_cast<double>(value) * percent / 100.0));
}

Size GallerySize(Size sample, int32_t percent) {
  return {ScaleForDpi(std::max({sample.width + 50, kMinWidth, kHeadsWidth}), percent),
          ScaleForDpi(std::max(sample.height + 60, kMinHeight) + kGalleryTabRow, percent)};
}

Size EmptyGallerySize(int32_t percent) { return {ScaleForDpi(kMinWidth, percent), ScaleForDpi(kMinHeight, percent)}; }

Size SmallestSampleGallerySize(int32_t percent) {
  return {ScaleForDpi(std::max(kMinWidth, kHeadsWidth), percent), ScaleForDpi(kMinHeight, percent)};
}

ButtonArrangement ArrangeDemoButtons(int32_t count, int32_t columns, const forms::DemoButtonGrid& grid) {
  ButtonArrangement arrangement;
  columns = std::clamp(columns, 1, std::max(count, 1));
  const int32_t rows = (count + columns - 1) / columns;
  const int32_t step_across = grid.button_width + grid.gap_across, step_down = grid.button_height + grid.gap_down;
  for (int32_t i = 0; i < count; ++i) {
    arrangement.buttons.push_back({grid.side + i % columns * step_across, grid.top + i / columns * step_down,
                                   grid.button_width, grid.button_height});
  }
  arrangement.group = {2 * grid.side + columns * step_across - grid.gap_across,
                       grid.top + rows * step_down - grid.gap_down + grid.side};
  return arrangement;
}

Rect PlaceGallery(bool just_created, Rect current, Size wanted, Rect screen, std::span<const Rect> editors,
                  Size smallest, const EditorParts& parts) {
  const Rect target = Target(wanted, screen, editors, smallest, parts);
  const bool keep = !just_created && current.x <= screen.x + screen.width && current.width == target.width &&
                    current.height == target.height;
  return keep ? current : target;
}

GalleryInnerLayout LayOutGallery(Size window, Size sample, int32_t toggle_width) {
  GalleryInnerLayout layout;
  layout.tab = {3, 35, window.width - 6, window.height - 40};
  layout.toggle_left = window.width - toggle_width - 30;
  const int32_t page_height = layout.tab.height - kGalleryTabRow;
  const Size shown{std::clamp(sample.width, 0, std::max(layout.tab.width - 2 * kSamplePadding, 0)),
                   std::clamp(sample.height, 0, std::max(page_height - 2 * kSamplePadding, 0))};
  layout.sample = {(layout.tab.width - shown.width) / 2, kGalleryTabRow + (page_height - shown.height) / 2,
                   shown.width, shown.height};
  return layout;
}

}  // namespace lumo::skinpreview
