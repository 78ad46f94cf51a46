// Pictures read from the display, not from any program's own state: what the user sees in a
// rectangle of the screen, and how far two such pictures differ.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace lumo::test {

class ScreenPicture {
 public:
  ScreenPicture() = default;
  // A picture of given pixels, row by row (tests of the comparisons).
  ScreenPicture(int width, int height, std::vector<uint32_t> pixels)
      : width_(width), height_(height), pixels_(std::move(pixels)) {}
  // The screen's pixels in `rect` (screen coordinates), as 0xRRGGBB.
  explicit ScreenPicture(const RECT& rect) : width_(rect.right - rect.left), height_(rect.bottom - rect.top) {
    if (width_ <= 0 || height_ <= 0) return;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ former = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width_, height_, screen, rect.left, rect.top, SRCCOPY);
    GdiFlush();
    if (const auto* p = static_cast<const uint32_t*>(bits))
      pixels_.assign(p, p + static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (uint32_t& pixel : pixels_) pixel &= 0xFFFFFF;
    SelectObject(memory, former);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  const std::vector<uint32_t>& pixels() const { return pixels_; }
  uint32_t At(int x, int y) const {
    return pixels_.empty() ? 0 : pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
  }

  bool operator==(const ScreenPicture& other) const {
    return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
  }

  // The share (0 to 1) of pixels that differ from `other`, a picture of the same size; 1 when the
  // sizes differ or either picture is empty.
  double DifferingShare(const ScreenPicture& other) const {
    if (empty() || width_ != other.width_ || height_ != other.height_) return 1.0;
    size_t differing = 0;
    for (size_t i = 0; i < pixels_.size(); ++i) differing += pixels_[i] != other.pixels_[i];
    return static_cast<double>(differing) / static_cast<double>(pixels_.size());
  }

  // The square tile (`side` pixels, laid from the top left) where most pixels differ from
  // `other`: its share (0 to 1) and its top left corner. A part left undrawn shows as a tile that
  // differs nearly whole, however small a share of the picture it is; a caret or a focus mark
  // differs in a line. Share 1 when the sizes differ or either picture is empty.
  struct Tile {
    double share = 0;
    int x = 0, y = 0;
  };
  Tile MostDifferingTile(const ScreenPicture& other, int side) const {
    if (empty() || width_ != other.width_ || height_ != other.height_ || side <= 0) return {1.0, 0, 0};
    Tile most;
    for (int top = 0; top < height_; top += side) {
      for (int left = 0; left < width_; left += side) {
        int differing = 0, count = 0;
        for (int y = top; y < std::min(top + side, height_); ++y) {
          for (int x = left; x < std::min(left + side, width_); ++x) {
            ++count;
            differing += At(x, y) != other.At(x, y);
          }
        }
        const double share = static_cast<double>(differing) / count;
        if (share > most.share) most = {share, left, top};
      }
    }
    return most;
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace lumo::test
