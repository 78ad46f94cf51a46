#include "skinpreview/gallery_geometry.h"

#include <algorithm>
#include <cmath>

namespace lumo::skinpreview {
namespace {

constexpr int32_t kMinWidth = 240;
constexpr int32_t kMinHeight = 120;
constexpr int32_t kRightMargin = 25;

}  // namespace

int32_t ScaleForDpi(int32_t value, int32_t percent) {
  return static_cast<int32_t>(std::lround(static_cast<double>(value) * percent / 100.0));
}

Size GallerySize(Size sample, int32_t percent) {
  return {ScaleForDpi(std::max(sample.width + 50, kMinWidth), percent),
          ScaleForDpi(std::max(sample.height + 60, kMinHeight) + kGalleryTabRow, percent)};
}

Size EmptyGallerySize(int32_t percent) { return {ScaleForDpi(kMinWidth, percent), ScaleForDpi(kMinHeight, percent)}; }

Rect PlaceGallery(bool just_created, Rect current, Size wanted, Size screen, std::span<const Rect> editors) {
  const bool keep = !just_created && current.x <= screen.width && current.width == wanted.width &&
                    current.height == wanted.height;
  if (keep) return current;
  const Rect right{screen.width - wanted.width - kRightMargin, (screen.height - wanted.height) / 2, wanted.width,
                   wanted.height};
  const bool covers = std::ranges::any_of(editors, [&](const Rect& editor) { return right.Intersects(editor); });
  if (!covers) return right;
  return {kRightMargin, right.y, wanted.width, wanted.height};
}

GalleryInnerLayout LayOutGallery(Size window, Size sample, int32_t toggle_width) {
  GalleryInnerLayout layout;
  layout.tab = {3, 35, window.width - 6, window.height - 40};
  layout.toggle_left = window.width - toggle_width - 30;
  layout.sample = {(layout.tab.width - sample.width) / 2,
                   kGalleryTabRow + (layout.tab.height - kGalleryTabRow - sample.height) / 2, sample.width,
                   sample.height};
  return layout;
}

}  // namespace lumo::skinpreview
