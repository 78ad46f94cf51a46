// Labels drawn with their own font, render mode, colours, alignment and rotation, read back from
// their pictures (wine64).
#include <objidl.h>
#include <windows.h>

#include <gdiplus.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/label_drawing.h"
#include "engine/abi/shell_exports.h"
#include "engine/controls/label_style.h"
#include "engine/controls/win/skin_look.h"
#include "testing/engine_test_window.h"

namespace lumo::engine {
namespace {

std::vector<uint8_t> FontBlob(std::u16string_view face, int32_t size, int32_t style, int32_t mode, int32_t param1 = 0,
                              int32_t param2 = 0) {
  // The face is written as little-endian UTF-16 and cut at 31 units, so bytes 62 and 63 stay zero
  // as a terminator. The five numbers go at byte 64.
  std::vector<uint8_t> blob(kFontBlobSize, 0);
  for (size_t i = 0; i < face.size() && i < 31; ++i) {
    blob[2 * i] = static_cast<uint8_t>(face[i] & 0xFF);
    blob[2 * i + 1] = static_cast<uint8_t>(face[i] >> 8);
  }
  const int32_t numbers[5] = {size, style, mode, param1, param2};
  std::memcpy(blob.data() + 64, numbers, sizeof numbers);
  return blob;
}

// Where a picture has ink (alpha above 0).
struct Ink {
  // The starting values mean no ink: right stays -1, so any() is false. The bounds are inclusive,
  // so left 3 and right 7 give a width of 5.
  int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  bool any() const { return right >= 0; }
};

// A PNG file's pixels as non-premultiplied 0xAARRGGBB; empty unless it decodes at the size.
std::vector<uint32_t> DecodePng(const std::vector<uint8_t>& png, int width, int height) {
  using namespace Gdiplus;
  using namespace Gdiplus::DllExports;
  std::vector<uint32_t> pixels;
  IStream* stream = SHCreateMemStream(png.data(), static_cast<UINT>(png.size()));
  GpBitmap* bitmap = nullptr;
  // On any failure the stream, if one was made, is released and an empty vector comes back.
  if (!stream || !EnsureSkinGdiplus() || GdipCreateBitmapFromStream(stream, &bitmap) != Ok) {
    if (stream) stream->Release();
    return pixels;
  }
  UINT w = 0, h = 0;
  GdipGetImageWidth(bitmap, &w);
  GdipGetImageHeight(bitmap, &h);
  BitmapData data{};
  GpRect all{0, 0, width, height};
  // Pixels are copied only if the image has exactly the expected size. Locking as 32bppARGB gives
  // the non-premultiplied values the comparisons use.
  if (static_cast<int>(w) == width && static_cast<int>(h) == height &&
      GdipBitmapLockBits(bitmap, &all, ImageLockModeRead, PixelFormat32bppARGB, &data) == Ok) {
    for (int y = 0; y < height; ++y) {
      // Rows are stepped by Stride, not by width * 4, because rows may be padded.
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(data.Scan0) + y * data.Stride);
      pixels.insert(pixels.end(), row, row + width);
    }
    GdipBitmapUnlockBits(bitmap, &data);
  }
  GdipDisposeImage(bitmap);
  stream->Release();
  return pixels;
}

class LabelDrawingTest : public EngineWindowTest {
 protected:
  // COLOR_BTNFACE + 1 follows the Windows convention for passing a system colour as a class brush.
  static void SetUpTestSuite() { OpenTopWindow(reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)); }

  int32_t Label(int width, int height, const char* text) {
    const int32_t label = MakeHosted("LabelEx", {.left = 10, .top = 10, .width = width, .height = height});
    EXPECT_TRUE(SetPropertyText(label, kLabelTextIndex, text));
    return label;
  }
  void SetFont(int32_t label, const std::vector<uint8_t>& blob) {
    ASSERT_TRUE(SetPropertyBytes(label, kLabelFontIndex, blob.data(), blob.size()));
  }

  // Any pixel with non-zero alpha extends the bounds. The flat index becomes x = i % width and y =
  // i / width.
  Ink InkOf(int32_t label) {
    const Picture picture = Paint(label);
    Ink ink;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
      if ((picture.pixels[i] >> 24) == 0) continue;
      const int x = static_cast<int>(i % picture.width), y = static_cast<int>(i / picture.width);
      ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
    }
    return ink;
  }

  // Rows of the label's picture that hold ink, as bands of consecutive rows.
  static std::vector<std::pair<int, int>> InkBands(const Picture& picture) {
    std::vector<std::pair<int, int>> bands;
    // A picture of width 0 has no rows, which also keeps the division safe.
    const int height = picture.width ? static_cast<int>(picture.pixels.size()) / picture.width : 0;
    for (int y = 0; y < height; ++y) {
      bool ink = false;
      for (int x = 0; x < picture.width && !ink; ++x) ink = (picture.at(x, y) >> 24) != 0;
      if (!ink) continue;
      // A row joins the last band only if it directly follows it. Inked rows 3, 4, 5 and 9 give
      // the bands (3,5) and (9,9).
      if (!bands.empty() && bands.back().second == y - 1) {
        bands.back().second = y;
      } else {
        bands.emplace_back(y, y);
      }
    }
    return bands;
  }
};

// Mode 0 is the system's own choice among 1, 3 and 5, so it draws exactly as that mode; every
// other mode draws pixels of its own.
TEST_F(LabelDrawingTest, EachRenderModeDrawsItsOwnPixels) {
  const int32_t label = Label(160, 40, "字体Ab");
  std::vector<std::vector<uint32_t>> drawn;
  // The same label is painted once for each render mode in turn. Each picture must hold some ink.
  for (int32_t mode = 0; mode < label::kRenderModeCount; ++mode) {
    SetFont(label, FontBlob(u"宋体", 14, 0, mode));
    drawn.push_back(Paint(label).pixels);
    EXPECT_TRUE(std::any_of(drawn.back().begin(), drawn.back().end(), [](uint32_t p) { return (p >> 24) != 0; }))
        << "mode " << mode << " draws nothing";
  }
  BOOL smoothing = FALSE;
  UINT type = 0;
  SystemParametersInfoW(SPI_GETFONTSMOOTHING, 0, &smoothing, 0);
  SystemParametersInfoW(SPI_GETFONTSMOOTHINGTYPE, 0, &type, 0);
  // The system's font smoothing settings decide which mode 0 stands for on this machine.
  const int32_t system_mode = SystemDefaultRenderMode(smoothing != FALSE, type == FE_FONTSMOOTHINGCLEARTYPE);
  for (int32_t a = 0; a < label::kRenderModeCount; ++a) {
    for (int32_t b = a + 1; b < label::kRenderModeCount; ++b) {
      // Only the pair of 0 and the system's mode must match. Every other pair must differ.
      if (a == 0 && b == system_mode) {
        EXPECT_EQ(drawn[0], drawn[static_cast<size_t>(b)]) << "mode 0 is mode " << b << " here";
      } else {
        EXPECT_NE(drawn[static_cast<size_t>(a)], drawn[static_cast<size_t>(b)]) << "modes " << a << " and " << b;
      }
    }
  }
}

// One bit per pixel: every inked pixel is the text colour exactly, over the background colour.
TEST_F(LabelDrawingTest, TextAndBackgroundTakeTheirColours) {
  constexpr uint32_t kRed = 0xFFD02020, kBlue = 0xFF2040D0;
  const int32_t label = Label(160, 40, "颜色Colour");
  // Single-bit rendering draws no partial pixels, so every pixel is either transparent or exactly
  // the text colour.
  SetFont(label, FontBlob(u"宋体", 14, 0, label::kRenderSingleBitGridFit));
  SetPropertyInt(label, kLabelTextColourIndex, static_cast<int32_t>(kRed));
  Picture picture = Paint(label);
  EXPECT_EQ(picture.at(1, 1), 0u) << "background 0 leaves the label transparent";
  EXPECT_TRUE(std::all_of(picture.pixels.begin(), picture.pixels.end(), [](uint32_t p) { return p == 0 || p == kRed; }));
  // More than 50 red pixels shows that the text itself was drawn, not just a cleared picture.
  EXPECT_GT(std::count(picture.pixels.begin(), picture.pixels.end(), kRed), 50);
  SetPropertyInt(label, kLabelBackgroundIndex, static_cast<int32_t>(kBlue));
  picture = Paint(label);
  EXPECT_EQ(picture.at(1, 1), kBlue);
  EXPECT_TRUE(std::all_of(picture.pixels.begin(), picture.pixels.end(), [](uint32_t p) { return p == kBlue || p == kRed; }));
  EXPECT_GT(std::count(picture.pixels.begin(), picture.pixels.end(), kRed), 50);
}

TEST_F(LabelDrawingTest, TextIsPlacedByTheAlignment) {
  for (int32_t alignment : {0, 1, 2, 7}) {  // left, centre, right, an unknown value
    const int32_t label = Label(240, 40, "Ab字");
    SetFont(label, FontBlob(u"宋体", 12, 0, label::kRenderAntiAliasGridFit));
    SetPropertyInt(label, kLabelAlignmentIndex, alignment);
    const Ink ink = InkOf(label);
    ASSERT_TRUE(ink.any()) << alignment;
    if (alignment == label::kAlignCentre) {
      // The ink's middle lies within 4 pixels of 120, half of the 240-pixel width.
      EXPECT_NEAR((ink.left + ink.right) / 2, 120, 4);
    } else if (alignment == label::kAlignRight) {
      // Right-aligned ink ends within 8 pixels of the right edge, and starts past 160, since the
      // text is narrower than 80 pixels.
      EXPECT_GE(ink.right, 232);
      EXPECT_GT(ink.left, 160);
    } else {
      EXPECT_LE(ink.left, 3) << alignment << " (any value but 1 and 2 is left)";
    }
    // In every alignment the text's vertical middle lies within 4 pixels of 20, half of the
    // 40-pixel height.
    EXPECT_NEAR((ink.top + ink.bottom) / 2, 20, 4) << "centred down";
  }
}

// Each line break (CR LF, LF or CR) starts a new line: the block of lines is centred down, each
// line placed across by the alignment.
TEST_F(LabelDrawingTest, LineBreaksStartNewLines) {
  struct Case {
    const char* text;
    size_t lines;
  };
  // A blank line between two breaks has no ink, so it adds no band. It still takes space, as the
  // gap check below shows.
  for (const Case& c : {Case{"一行", 1}, Case{"上\r\n下", 2}, Case{"上\n下", 2}, Case{"上\r下", 2},
                        Case{"上\r\n\r\n下", 2}, Case{"甲\n乙\n丙", 3}}) {
    const int32_t label = Label(120, 100, c.text);
    SetFont(label, FontBlob(u"宋体", 12, 0, label::kRenderSingleBitGridFit));
    const auto bands = InkBands(Paint(label));
    ASSERT_EQ(bands.size(), c.lines) << c.text;
    EXPECT_NEAR((bands.front().first + bands.back().second) / 2, 50, 4) << c.text << ": centred down";
  }
  const int32_t blank = Label(120, 100, "上\r\n\r\n下");
  const int32_t joined = Label(120, 100, "上\r\n下");
  for (int32_t label : {blank, joined}) SetFont(label, FontBlob(u"宋体", 12, 0, label::kRenderSingleBitGridFit));
  const auto with_blank = InkBands(Paint(blank)), without = InkBands(Paint(joined));
  EXPECT_GT(with_blank[1].first - with_blank[0].second, 2 * (without[1].first - without[0].second))
      << "an empty line keeps its height";

  // Lines of different lengths: each is placed by the alignment on its own.
  for (int32_t alignment : {0, 1, 2}) {
    const int32_t label = Label(200, 80, "短\r\n长长长长");
    SetFont(label, FontBlob(u"宋体", 12, 0, label::kRenderSingleBitGridFit));
    SetPropertyInt(label, kLabelAlignmentIndex, alignment);
    const Picture picture = Paint(label);
    const auto bands = InkBands(picture);
    ASSERT_EQ(bands.size(), 2u) << alignment;
    // Each line's horizontal extent is measured only within the rows of its own band.
    int left[2] = {INT32_MAX, INT32_MAX}, right[2] = {-1, -1};
    for (int line = 0; line < 2; ++line)
      for (int y = bands[line].first; y <= bands[line].second; ++y)
        for (int x = 0; x < picture.width; ++x)
          if ((picture.at(x, y) >> 24) != 0) left[line] = std::min(left[line], x), right[line] = std::max(right[line], x);
    if (alignment == label::kAlignLeft) {
      EXPECT_NEAR(left[0], left[1], 2);
    }
    if (alignment == label::kAlignCentre) {
      EXPECT_NEAR(left[0] + right[0], left[1] + right[1], 4);
    }
    if (alignment == label::kAlignRight) {
      EXPECT_NEAR(right[0], right[1], 2);
    }
    // The second line has four characters against one, so it must be more than three times as wide
    // in every alignment.
    EXPECT_GT(right[1] - left[1], 3 * (right[0] - left[0])) << alignment;
  }
}

// A line wider than the box breaks when the box holds two lines; a one-line box cuts it.
TEST_F(LabelDrawingTest, WideLinesBreakInBoxesOfSeveralLines) {
  const char* text = "甲乙丙丁戊己庚辛壬癸子丑寅卯";  // 14 characters of 16 pixels: 224 pixels
  struct Case {
    int height;
    size_t lines;
  };
  // At 16 pixels a character, a 100-pixel line holds 6 characters, so the 14 characters break into
  // 6, 6 and 2, giving three bands. A 24-pixel box holds one line, and the rest is cut off.
  for (const Case& c : {Case{100, 3}, Case{24, 1}}) {
    const int32_t label = Label(100, c.height, text);
    SetFont(label, FontBlob(u"宋体", 12, 0, label::kRenderSingleBitGridFit));
    const Picture picture = Paint(label);
    EXPECT_EQ(InkBands(picture).size(), c.lines) << c.height;
  }
}

TEST_F(LabelDrawingTest, RotationNinetyMakesATallText) {
  const int32_t label = Label(120, 120, "横排文字ABC");
  SetFont(label, FontBlob(u"宋体", 12, 0, label::kRenderAntiAliasGridFit));
  SetPropertyInt(label, kLabelAlignmentIndex, label::kAlignCentre);
  const Ink flat = InkOf(label);
  ASSERT_TRUE(flat.any());
  EXPECT_GT(flat.width(), 3 * flat.height());
  // At 90 degrees the run stands upright: its height comes within 3 pixels of the flat run's
  // width.
  SetPropertyInt(label, kLabelRotationIndex, 90);
  const Ink tall = InkOf(label);
  ASSERT_TRUE(tall.any());
  EXPECT_GT(tall.height(), 3 * tall.width());
  EXPECT_NEAR(tall.height(), flat.width(), 3);
  // 450 is one whole turn more than 90, so it draws the same as 90.
  SetPropertyInt(label, kLabelRotationIndex, 450);
  const Ink again = InkOf(label);
  EXPECT_EQ(again.height(), tall.height()) << "whole turns are left out";
}

TEST_F(LabelDrawingTest, StylesAndSizesChangeTheText) {
  const int32_t label = Label(200, 50, "ABC");
  SetFont(label, FontBlob(u"宋体", 12, 0, label::kRenderAntiAliasGridFit));
  const Ink plain = InkOf(label);
  SetFont(label, FontBlob(u"宋体", 24, 0, label::kRenderAntiAliasGridFit));
  const Ink large = InkOf(label);
  // Doubling the size from 12 to 24 must grow the ink by more than half again in both directions.
  EXPECT_GT(large.width(), plain.width() * 3 / 2);
  EXPECT_GT(large.height(), plain.height() * 3 / 2);
  SetFont(label, FontBlob(u"宋体", 12, kFontUnderline, label::kRenderAntiAliasGridFit));
  EXPECT_GT(InkOf(label).bottom, plain.bottom) << "the underline lies under the text";
  // A blob that is no font draws in the default, never nothing.
  SetFont(label, std::vector<uint8_t>(83, 0x41));
  EXPECT_TRUE(InkOf(label).any());
}

// The picture the text-to-picture generator takes (LoadImageEx mode 3, then its bytes) keeps the
// label's transparency.
TEST_F(LabelDrawingTest, TransparentLabelsGiveTransparentPictures) {
  const int32_t label = Label(100, 30, "请输入内容");
  SetFont(label, FontBlob(u"宋体", 12, 0, label::kRenderSingleBitGridFit));
  SetPropertyInt(label, kLabelTextColourIndex, static_cast<int32_t>(0xFF868E96u));
  SetPropertyInt(label, kLabelAlignmentIndex, label::kAlignCentre);
  ControlUpdateCache();
  // The label handle is passed last in a three-value source read by LoadImageEx mode 3.
  const int32_t source[3] = {1, 4, label};
  const EngineAddress image = LoadImageEx(reinterpret_cast<EngineAddress>(source), 3, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  const EngineAddress block = GetImageData(image);
  ASSERT_NE(block, 0);
  int32_t length = 0;
  // The block is read as a 4-byte length at offset 4, followed by the PNG bytes from offset 8.
  std::memcpy(&length, reinterpret_cast<const uint8_t*>(block) + 4, 4);
  const auto* png = reinterpret_cast<const uint8_t*>(block) + 8;
  ASSERT_GT(length, 8);
  // A PNG file must begin with these signature bytes.
  EXPECT_EQ(std::memcmp(png, "\x89PNG", 4), 0);
  DestroyImageEx(image);

  const std::vector<uint32_t> pixels = DecodePng(std::vector<uint8_t>(png, png + length), 100, 30);
  ASSERT_EQ(pixels.size(), 3000u);
  // In a 100 by 30 picture the four corners are 0, 99, 2900 and 2999, and each must be fully
  // transparent.
  for (size_t corner : {size_t{0}, size_t{99}, size_t{2900}, size_t{2999}}) EXPECT_EQ(pixels[corner] >> 24, 0u) << corner;
  // Single-bit text gives pixels that are opaque and exactly the set grey.
  EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p == 0xFF868E96u; }))
      << "opaque text in its colour";
}

}  // namespace
}  // namespace lumo::engine
