// Solid rectangles and rounded rectangles whose straight parts are blended directly give exactly
// the pixels GDI+ alone draws for them.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/gdi/gdi_owners.h"
#include "engine/controls/win/skin_look.h"

namespace lumo::engine {
namespace {

constexpr int kWidth = 150, kHeight = 70;

// A 32-bit picture in a memory DC, top-down or bottom-up, filled with an opaque background that
// varies, so a blend that reads or writes the wrong pixel shows.
class Picture {
 public:
  explicit Picture(bool top_down) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, top_down ? -kHeight : kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    dc_.reset(CreateCompatibleDC(nullptr));
    SelectObject(dc_.get(), bitmap_.get());
    pixels_ = static_cast<uint32_t*>(bits);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) pixels_[y * kWidth + x] = 0xFF000000u | (x * 0x010300u) | (y * 3u);
  }
  HDC dc() const { return dc_.get(); }
  std::vector<uint32_t> pixels() const {
    GdiFlush();
    return {pixels_, pixels_ + kWidth * kHeight};
  }

 private:
  gdi::Bitmap bitmap_;
  gdi::MemoryDc dc_;
  uint32_t* pixels_ = nullptr;
};

// Paints one element over `area` into a fresh picture, with or without the DC for the straight parts.
std::vector<uint32_t> Painted(const ElementFields& fields, const Gdiplus::GpRectF& area, bool straight,
                              bool top_down) {
  SkinLook look;
  look.version = 18;
  look.elements.push_back({fields, nullptr});
  Picture picture(top_down);
  Gdiplus::GpGraphics* raw = nullptr;
  EXPECT_EQ(Gdiplus::DllExports::GdipCreateFromHDC(picture.dc(), &raw), Gdiplus::Ok);
  {
    gdi::GdipGraphics graphics(raw);
    EXPECT_TRUE(PaintSkinElement(graphics.get(), look, 0, area, straight ? picture.dc() : nullptr));
  }
  return picture.pixels();
}

TEST(SkinStraightParts, GiveTheSamePixelsAsGdiplusAlone) {
  ASSERT_TRUE(EnsureSkinGdiplus());
  constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFF), kGrey = static_cast<int32_t>(0xFFC9D1DB);
  constexpr int32_t kBlue = static_cast<int32_t>(0xFF2040D0), kClear = static_cast<int32_t>(0x80FF0000);
  struct Case {
    const char* name;
    ElementFields fields;
    Gdiplus::GpRectF area;
  } cases[] = {
      // material, radius, fill mode, style, colour 1, colour 2, dash | width << 16, border colour
      {"rectangle, 1-pixel border", {2, 0, 1, 0, kWhite, kWhite, 0x10000, kGrey}, {3, 5, 120, 50}},
      {"rectangle, 3-pixel border", {2, 0, 1, 0, kBlue, kBlue, 0x30000, kGrey}, {0, 0, kWidth, kHeight}},
      {"one-colour gradient", {2, 0, 0, 1, kBlue, kBlue, 0x10000, kWhite}, {10, 10, 41, 33}},
      {"rounded, radius 4", {3, 4, 1, 0, kWhite, kWhite, 0x10000, kGrey}, {3, 5, 120, 50}},
      {"rounded, radius 9, 2-pixel border", {3, 9, 1, 0, kBlue, kBlue, 0x20000, kWhite}, {7, 2, 101, 61}},
      {"rounded, radius larger than half", {3, 40, 1, 0, kWhite, kWhite, 0x10000, kGrey}, {3, 5, 60, 30}},
      {"rounded, as wide as the picture", {3, 6, 1, 0, kBlue, kBlue, 0x10000, kGrey}, {0, 0, kWidth, kHeight}},
      {"rounded, no border", {3, 5, 1, 0, kBlue, kBlue, 0x10000, kClear & 0x00FFFFFF}, {20, 12, 70, 41}},
      {"shadowed rectangle", {102, 0, 1, 0, kWhite, kWhite, 0x10003, kGrey, kBlue}, {3, 5, 120, 50}},
      {"half-transparent fill and border", {2, 0, 1, 0, kClear, kClear, 0x10000, kClear}, {3, 5, 120, 50}},
      {"dashed border", {2, 0, 1, 0, kWhite, kWhite, 0x10001, kGrey}, {3, 5, 120, 50}},
      {"fractional place", {3, 4, 1, 0, kWhite, kWhite, 0x10000, kGrey}, {3.5f, 5, 120, 50}},
      // title frames: field 2 the bar's side, 4 the bar colour, 5 the background, 7 the border
      {"title frame, bar on top", {12, 0, 1, 0, kBlue, kWhite, 0, kGrey, 20}, {0, 0, kWidth, 34}},
      {"title frame, bar on the left", {12, 0, 0, 0, kBlue, kGrey, 0, kWhite, 20}, {3, 5, 120, 50}},
      {"rounded title frame", {13, 6, 1, 0, kBlue, kWhite, 0, kGrey, 20}, {3, 5, 120, 50}},
  };
  for (const Case& c : cases) for (const bool top_down : {true, false}) {
    SCOPED_TRACE(std::string(c.name) + (top_down ? ", top-down picture" : ", bottom-up picture"));
    const std::vector<uint32_t> expected = Painted(c.fields, c.area, false, top_down);
    const std::vector<uint32_t> actual = Painted(c.fields, c.area, true, top_down);
    ASSERT_EQ(actual.size(), expected.size());
    int differing = 0, first = -1;
    for (size_t i = 0; i < actual.size(); ++i) {
      if (actual[i] != expected[i] && differing++ == 0) first = static_cast<int>(i);
    }
    EXPECT_EQ(differing, 0) << "first at (" << first % kWidth << ", " << first / kWidth << "): " << std::hex
                            << (first >= 0 ? actual[first] : 0) << " instead of " << (first >= 0 ? expected[first] : 0);
  }
}

}  // namespace
}  // namespace lumo::engine
