/*
 * Renders a label's text into a premultiplied ARGB layer. DrawLabelText makes a memory DC with the
 * label's font, splits the text into lines, and measures and wraps them in LayOut. For the text
 * rendering hints it blends each glyph's bitmap coverage straight into the layer. For the effect
 * modes it builds a GDI+ path from glyph outlines taken at kPathScale times the size, then strokes
 * or fills that path through a GDI+ bitmap laid over the same pixels. Underline and strikeout bars
 * come from the layout font's outline metrics in both paths.
 */
#include "engine/controls/win/label_text.h"

#include <objidl.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

#include <gdiplus.h>

#include "common/gdi/gdi_owners.h"
#include "engine/abi/label_drawing.h"
#include "engine/controls/win/skin_look.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace lumo::engine {
namespace {

// Glyph outlines are taken from the font made this many times larger, so their points (whole
// device units) fall on quarter pixels.
constexpr int kPathScale = 4;
// Wine's glyph format of per-channel (red, green, blue) coverage, one 0x00RRGGBB value per pixel
// in left-to-right subpixel order (WINE_GGO_HRGB_BITMAP): what ClearType text is drawn from.
// Where the system lacks it the anti-aliased bitmap stands in.
constexpr UINT kSubpixelGlyphFormat = 0x11;
// Identity transform for GetGlyphOutlineW: each FIXED is {fraction, whole}, so {0, 1} is 1.0 and
// the glyphs are neither turned nor scaled.
constexpr MAT2 kIdentity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};

// One laid-out line: character i starts at ends[i-1] (0 for the first), and left and top place it
// in the layer.
struct Line {
  std::wstring text;
  std::vector<int> ends;  // the extent of the line up to and including each character
  int width = 0;
  int left = 0, top = 0;
};

// CR LF counts as one break and a lone CR or LF as one each. There is always at least one line,
// and a trailing break adds an empty last line; for example "a\r\nb\n" gives "a", "b" and "".
std::vector<std::wstring> SplitLines(const std::wstring& text) {
  std::vector<std::wstring> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r' || text[i] == L'\n') {
      if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
      lines.emplace_back();
    } else {
      lines.back().push_back(text[i]);
    }
  }
  return lines;
}

// The largest em drawn, in pixels: a size from a damaged font record costs no more than this.
constexpr long kLargestEm = 1024;

gdi::Font MakeFont(const LabelFont& font, float scale, int times) {
  LOGFONTW description{};
  // Points become pixels at 96 per inch, times the display scale. The cap applies before
  // multiplying by times, so the path font stays exactly kPathScale times the layout font.
  // Example: 12 pt at scale 1.5 gives 12*96/72*1.5 = 24 pixels.
  const double pixels = std::min(font.size * 96.0 / 72.0 * scale, static_cast<double>(kLargestEm)) * times;
  // The negative height asks for the character (em) height rather than the cell height, and it is
  // never less than 1 pixel.
  description.lfHeight = -static_cast<LONG>(std::max(std::lround(pixels), 1L));
  description.lfWeight = (font.style & kFontBold) ? FW_BOLD : FW_NORMAL;
  description.lfItalic = (font.style & kFontItalic) ? TRUE : FALSE;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfOutPrecision = OUT_TT_PRECIS;
  // The zeroed LOGFONT keeps the copied face name terminated, since at most LF_FACESIZE-1
  // characters are copied.
  const size_t length = std::min<size_t>(font.face.size(), LF_FACESIZE - 1);
  std::wmemcpy(description.lfFaceName, reinterpret_cast<const wchar_t*>(font.face.data()), length);
  return gdi::Font(CreateFontIndirectW(&description));
}

// Lines measured with the selected font and placed in the box: the block centred down, each line
// across by the alignment.
std::vector<Line> LayOut(HDC dc, const LabelTextRequest& request, int width, int height, int line_height) {
  std::vector<Line> lines;
  for (std::wstring& text : SplitLines(request.text)) {
    Line line;
    line.text = std::move(text);
    line.ends.assign(line.text.size(), 0);
    SIZE extent{};
    if (!line.text.empty()) {
      // With no fit limit asked for, ends receives the extent up to each character, which wrapping
      // and glyph placement both rely on.
      GetTextExtentExPointW(dc, line.text.c_str(), static_cast<int>(line.text.size()), 0, nullptr,
                            line.ends.data(), &extent);
    }
    line.width = extent.cx;
    // A box tall enough for two lines breaks a line wider than itself (at any character: the
    // program's texts are Chinese); a one-line box cuts it as before.
    while (line.width > width && height >= 2 * line_height && line.text.size() > 1) {
      // Example: width 100 and ends {40, 80, 120, 160} give 2 characters that fit, so the line
      // keeps width 80 and the rest gets ends {40, 80}. At least one character is taken each
      // round, so a character wider than the box still moves the loop on.
      const size_t fits = std::max<size_t>(
          1, static_cast<size_t>(std::upper_bound(line.ends.begin(), line.ends.end(), width) - line.ends.begin()));
      // This stops the loop when every end fits but the total width does not, which would
      // otherwise leave an empty rest.
      if (fits >= line.text.size()) break;
      Line rest;
      rest.text = line.text.substr(fits);
      const int offset = line.ends[fits - 1];
      for (size_t i = fits; i < line.ends.size(); ++i) rest.ends.push_back(line.ends[i] - offset);
      rest.width = line.width - offset;
      line.text.resize(fits);
      line.ends.resize(fits);
      line.width = offset;
      lines.push_back(std::move(line));
      line = std::move(rest);
    }
    lines.push_back(std::move(line));
  }
  // The block is centred down the box. Example: height 50, line height 16 and 2 lines give top =
  // (50-32)/2 = 9. A block taller than the box gets a negative top and spills over both edges.
  int top = (height - line_height * static_cast<int>(lines.size())) / 2;
  for (Line& line : lines) {
    line.left = AlignedLineStart(request.alignment, width, line.width);
    line.top = top;
    top += line_height;
  }
  return lines;
}

// The rectangles of the underline and the strikeout of a line, below the baseline positive.
std::vector<RECT> Strokes(HDC dc, const LabelTextRequest& request, const Line& line, int ascent) {
  std::vector<RECT> strokes;
  if (!(request.font.style & (kFontUnderline | kFontStrikeout)) || line.width <= 0) return strokes;
  OUTLINETEXTMETRICW metrics{};
  metrics.otmSize = sizeof metrics;
  const bool known = GetOutlineTextMetricsW(dc, sizeof metrics, &metrics) != 0;
  const int baseline = line.top + ascent;
  auto add = [&](int position, int size) {
    // Outline metrics give positions measured up from the baseline, so a negative underline
    // position lands below it. Without the metrics, the underline goes 2 pixels below the baseline
    // and the strikeout a third of the ascent above it, each 1 pixel thick.
    const int top = baseline - position;
    strokes.push_back({line.left, top, line.left + line.width, top + std::max(size, 1)});
  };
  if (request.font.style & kFontUnderline)
    add(known ? metrics.otmsUnderscorePosition : -2, known ? static_cast<int>(metrics.otmsUnderscoreSize) : 1);
  if (request.font.style & kFontStrikeout)
    add(known ? metrics.otmsStrikeoutPosition : ascent / 3, known ? static_cast<int>(metrics.otmsStrikeoutSize) : 1);
  return strokes;
}

// Lays a colour of the given coverage (0 to 255 per channel) over a premultiplied pixel.
void Blend(uint32_t& pixel, uint32_t colour, uint32_t cover_r, uint32_t cover_g, uint32_t cover_b) {
  const uint32_t alpha = colour >> 24;
  const uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
  // Per-channel coverage keeps the colour's fringes; one alpha per pixel can only be the mean
  // coverage (the widest would thicken the strokes), and no channel may exceed it.
  const uint32_t ar = alpha * cover_r / 255, ag = alpha * cover_g / 255, ab = alpha * cover_b / 255;
  const uint32_t a = (ar + ag + ab) / 3;
  // With zero mean coverage the pixel is left as it was.
  if (a == 0) return;
  auto mix = [](uint32_t under, uint32_t over, uint32_t cover) { return over + under * (255 - cover) / 255; };
  const uint32_t out_a = mix(pixel >> 24, a, a);
  // Each channel is composited over with its own coverage, then clamped to out_a so that the pixel
  // stays a valid premultiplied value.
  const uint32_t out_r = std::min(mix((pixel >> 16) & 0xFF, r * ar / 255, ar), out_a);
  const uint32_t out_g = std::min(mix((pixel >> 8) & 0xFF, g * ag / 255, ag), out_a);
  const uint32_t out_b = std::min(mix(pixel & 0xFF, b * ab / 255, ab), out_a);
  pixel = out_a << 24 | out_r << 16 | out_g << 8 | out_b;
}

// The grid-fit modes keep hinting and the other listed modes add GGO_UNHINTED; any mode not listed
// falls back to hinted 8-bit grey.
UINT GlyphFormat(int32_t mode) {
  switch (mode) {
    case label::kRenderSingleBitGridFit: return GGO_BITMAP;
    case label::kRenderSingleBit: return GGO_BITMAP | GGO_UNHINTED;
    case label::kRenderAntiAlias: return GGO_GRAY8_BITMAP | GGO_UNHINTED;
    case label::kRenderClearTypeGridFit: return kSubpixelGlyphFormat;
    default: return GGO_GRAY8_BITMAP;
  }
}

// One glyph's coverage laid over the layer with its origin at (x, baseline).
void DrawGlyph(HDC dc, wchar_t character, UINT format, int x, int baseline, uint32_t colour, TextLayer& layer) {
  GLYPHMETRICS metrics{};
  // The first call passes no buffer and returns the size needed. If the subpixel format is
  // refused, the call is repeated in grey.
  DWORD size = GetGlyphOutlineW(dc, character, format, &metrics, 0, nullptr, &kIdentity);
  if (size == GDI_ERROR && format == kSubpixelGlyphFormat) {
    format = GGO_GRAY8_BITMAP;
    size = GetGlyphOutlineW(dc, character, format, &metrics, 0, nullptr, &kIdentity);
  }
  // A zero size is a glyph with no ink, such as a space.
  if (size == GDI_ERROR || size == 0) return;
  std::vector<uint8_t> bits(size);
  if (GetGlyphOutlineW(dc, character, format, &metrics, size, bits.data(), &kIdentity) == GDI_ERROR) return;
  const int width = static_cast<int>(metrics.gmBlackBoxX), height = static_cast<int>(metrics.gmBlackBoxY);
  const bool subpixel = format == kSubpixelGlyphFormat;
  const bool mono = (format & ~GGO_UNHINTED) == GGO_BITMAP;
  // Rows of the bitmap formats are padded to 4 bytes; the subpixel format has 4 bytes a pixel.
  const size_t pitch = subpixel ? 4 * static_cast<size_t>(width) : mono ? ((width + 31) / 32) * 4 : ((width + 3) / 4) * 4;
  if (pitch * static_cast<size_t>(height) > bits.size()) return;
  // The glyph origin's y is measured up from the baseline, so the top row lies that far above the
  // baseline.
  const int left = x + metrics.gmptGlyphOrigin.x, top = baseline - metrics.gmptGlyphOrigin.y;
  for (int row = 0; row < height; ++row) {
    const int y = top + row;
    if (y < 0 || y >= layer.height) continue;
    const uint8_t* source = bits.data() + pitch * static_cast<size_t>(row);
    for (int column = 0; column < width; ++column) {
      const int at = left + column;
      if (at < 0 || at >= layer.width) continue;
      uint32_t& pixel = layer.pixels[static_cast<size_t>(y) * layer.width + at];
      if (subpixel) {
        uint32_t value = 0;
        std::memcpy(&value, source + 4 * column, 4);
        Blend(pixel, colour, (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
      } else if (mono) {
        // Bits of the one-bit format are read from the most significant bit first, and a set bit
        // means full coverage.
        if (source[column / 8] & (0x80 >> (column % 8))) Blend(pixel, colour, 255, 255, 255);
      } else {
        // Example: a grey value of 32 becomes 32*255/64 = 127.
        const uint32_t cover = std::min<uint32_t>(source[column], 64) * 255 / 64;  // 65 levels
        Blend(pixel, colour, cover, cover, cover);
      }
    }
  }
}

void DrawWithHint(HDC dc, const LabelTextRequest& request, int32_t mode, const std::vector<Line>& lines, int ascent,
                  TextLayer& layer) {
  const UINT format = GlyphFormat(mode);
  for (const Line& line : lines) {
    for (size_t i = 0; i < line.text.size(); ++i) {
      // Each glyph goes where the layout measured its character rather than at its own advance, so
      // the drawing matches the measuring and the wrapping.
      const int x = line.left + (i == 0 ? 0 : line.ends[i - 1]);
      DrawGlyph(dc, line.text[i], format, x, line.top + ascent, request.colour, layer);
    }
    for (const RECT& stroke : Strokes(dc, request, line, ascent)) {
      for (int y = std::max<int>(stroke.top, 0); y < std::min<int>(stroke.bottom, layer.height); ++y)
        for (int x = std::max<int>(stroke.left, 0); x < std::min<int>(stroke.right, layer.width); ++x)
          Blend(layer.pixels[static_cast<size_t>(y) * layer.width + x], request.colour, 255, 255, 255);
    }
  }
}

// The outlines of the text as a GDI+ path in layer pixels, taken from the larger font at the
// places the layout gave the characters.
gdi::GdipPath TextPath(HDC dc, const LabelTextRequest& request, const std::vector<Line>& lines, int ascent) {
  // Strokes are gathered before the large font is selected: they read the outline metrics of the
  // DC's current font, which gives the bars in layer pixels.
  std::vector<RECT> strokes;
  for (const Line& line : lines)
    for (const RECT& stroke : Strokes(dc, request, line, ascent)) strokes.push_back(stroke);
  gdi::Font large = MakeFont(request.font, request.scale, kPathScale);
  if (!large) return nullptr;
  gdi::SelectGuard chosen(dc, large.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
  BeginPath(dc);
  for (const Line& line : lines) {
    if (line.text.empty()) continue;
    std::vector<INT> advances(line.text.size());
    for (size_t i = 0; i < line.text.size(); ++i)
      advances[i] = kPathScale * (line.ends[i] - (i == 0 ? 0 : line.ends[i - 1]));
    ExtTextOutW(dc, kPathScale * line.left, kPathScale * (line.top + ascent), 0, nullptr, line.text.c_str(),
                static_cast<UINT>(line.text.size()), advances.data());
  }
  EndPath(dc);
  // With no buffers, GetPath returns the number of points in the path.
  const int count = GetPath(dc, nullptr, nullptr, 0);
  GpPath* raw = nullptr;
  if (GdipCreatePath(FillModeWinding, &raw) != Ok) return nullptr;
  gdi::GdipPath path(raw);
  if (count > 0) {
    std::vector<POINT> points(static_cast<size_t>(count));
    std::vector<BYTE> kinds(static_cast<size_t>(count));
    if (GetPath(dc, points.data(), kinds.data(), count) == count) {
      std::vector<GpPointF> scaled(points.size());
      for (size_t i = 0; i < points.size(); ++i)
        scaled[i] = {static_cast<REAL>(points[i].x) / kPathScale, static_cast<REAL>(points[i].y) / kPathScale};
      std::vector<BYTE> types(kinds.size());
      for (size_t i = 0; i < kinds.size(); ++i) {
        const BYTE kind = kinds[i] & ~PT_CLOSEFIGURE;
        // Move-to points start a figure, Bézier points stay Béziers, and everything else becomes a
        // line, with the close flag carried across.
        types[i] = kind == PT_MOVETO ? PathPointTypeStart : kind == PT_BEZIERTO ? PathPointTypeBezier : PathPointTypeLine;
        if (kinds[i] & PT_CLOSEFIGURE) types[i] |= PathPointTypeCloseSubpath;
      }
      GpPath* outline = nullptr;
      // On success the outline replaces the empty path. On any failure the empty path is still
      // returned, so the bars can be added to it.
      if (GdipCreatePath2(scaled.data(), types.data(), count, FillModeWinding, &outline) == Ok) path.reset(outline);
    }
  }
  // The DC's path is discarded once its points have been copied or the copy has failed.
  AbortPath(dc);
  for (const RECT& stroke : strokes)
    GdipAddPathRectangleI(path.get(), stroke.left, stroke.top, stroke.right - stroke.left, stroke.bottom - stroke.top);
  return path;
}

gdi::GdipBrush SolidBrush(uint32_t colour) {
  GpSolidFill* brush = nullptr;
  return GdipCreateSolidFill(colour, &brush) == Ok ? gdi::GdipBrush(brush) : nullptr;
}

gdi::GdipPen RoundPen(uint32_t colour, float width) {
  GpPen* pen = nullptr;
  if (GdipCreatePen1(colour, width, UnitPixel, &pen) != Ok) return nullptr;
  // Round joins keep wide outline strokes from spiking at the sharp corners of glyphs.
  GdipSetPenLineJoin(pen, LineJoinRound);
  return gdi::GdipPen(pen);
}

void Fill(GpGraphics* graphics, GpPath* path, uint32_t colour) {
  if (gdi::GdipBrush brush = SolidBrush(colour)) GdipFillPath(graphics, brush.get(), path);
}

void Stroke(GpGraphics* graphics, GpPath* path, uint32_t colour, float width) {
  if (gdi::GdipPen pen = RoundPen(colour, width)) GdipDrawPath(graphics, pen.get(), path);
}

// The effects of render modes 6 to 10 (engine/abi/label_drawing.h).
void DrawEffect(HDC dc, const LabelTextRequest& request, const std::vector<Line>& lines, int ascent, TextLayer& layer) {
  // GDI+ draws straight into layer.pixels through a PARGB bitmap over that memory, so nothing has
  // to be copied back.
  if (!EnsureSkinGdiplus()) return;
  gdi::GdipPath path = TextPath(dc, request, lines, ascent);
  GpBitmap* raw_bitmap = nullptr;
  if (!path || GdipCreateBitmapFromScan0(layer.width, layer.height, layer.width * 4, PixelFormat32bppPARGB,
                                         reinterpret_cast<BYTE*>(layer.pixels.data()), &raw_bitmap) != Ok)
    return;
  gdi::GdipBitmap bitmap(raw_bitmap);
  GpGraphics* raw_graphics = nullptr;
  if (GdipGetImageGraphicsContext(bitmap.get(), &raw_graphics) != Ok) return;
  gdi::GdipGraphics graphics(raw_graphics);
  GdipSetSmoothingMode(graphics.get(), SmoothingModeAntiAlias);
  const LabelEffect& effect = request.effect;
  const auto size = static_cast<float>(effect.size);
  switch (effect.mode) {
    case label::kRenderGlow: {
      // Strokes from the widest to the narrowest, each faint, so the halo thickens inward.
      const uint32_t alpha = effect.colour >> 24;
      // Example: effect alpha 200 and size 4 give a step of 400/5 = 80 per ring. Rings of width 8,
      // 6, 4 and 2 then pile up nearest the glyph.
      const uint32_t step = std::clamp<uint32_t>(alpha * 2 / (effect.size + 1), 1, 255);
      for (int width = effect.size; width >= 1; --width)
        Stroke(graphics.get(), path.get(), (effect.colour & 0xFFFFFFu) | step << 24, 2.0f * width);
      Fill(graphics.get(), path.get(), request.colour);
      break;
    }
    case label::kRenderOutline:
      // Half of a centred stroke lies under the fill, so a pen of twice the size leaves size
      // pixels of outline showing.
      Stroke(graphics.get(), path.get(), effect.colour, 2.0f * size);
      Fill(graphics.get(), path.get(), request.colour);
      break;
    case label::kRenderShadow:
      // The shadow is the same path shifted by size pixels right and down; the transform is reset
      // before the text itself is filled.
      GdipTranslateWorldTransform(graphics.get(), size, size, MatrixOrderPrepend);
      Fill(graphics.get(), path.get(), effect.colour);
      GdipResetWorldTransform(graphics.get());
      Fill(graphics.get(), path.get(), request.colour);
      break;
    case label::kRenderGradient: {
      GpRectF bounds{};
      GdipGetPathWorldBounds(path.get(), &bounds, nullptr, nullptr);
      GpLineGradient* brush = nullptr;
      // Width and height are kept at least 1 so the gradient brush has a rectangle to span; its
      // colours run from the text colour at the top to the effect colour at the bottom.
      bounds.Height = std::max<REAL>(bounds.Height, 1);
      bounds.Width = std::max<REAL>(bounds.Width, 1);
      if (GdipCreateLineBrushFromRect(&bounds, request.colour, effect.colour, LinearGradientModeVertical,
                                      WrapModeTileFlipXY, &brush) == Ok) {
        gdi::GdipBrush owner(brush);
        GdipFillPath(graphics.get(), brush, path.get());
      }
      break;
    }
    case label::kRenderHollow:
      // Hollow text is only the outline, size pixels wide, with no fill.
      Stroke(graphics.get(), path.get(), effect.colour, size);
      break;
    default:
      break;
  }
}

int32_t EffectiveHint(int32_t mode) {
  // Only the system-default mode reads the desktop's font smoothing settings; every other mode
  // passes through unchanged.
  if (mode != label::kRenderSystemDefault) return mode;
  BOOL smoothing = FALSE;
  UINT type = 0;
  SystemParametersInfoW(SPI_GETFONTSMOOTHING, 0, &smoothing, 0);
  SystemParametersInfoW(SPI_GETFONTSMOOTHINGTYPE, 0, &type, 0);
  return SystemDefaultRenderMode(smoothing != FALSE, type == FE_FONTSMOOTHINGCLEARTYPE);
}

}  // namespace

gdi::Font MakeLabelFont(const LabelFont& font, float scale) { return MakeFont(font, scale, 1); }

TextLayer DrawLabelText(const LabelTextRequest& request, int32_t width, int32_t height) {
  TextLayer layer;
  layer.width = std::max(width, 0);
  // Negative sizes give an empty layer, and every pixel starts at zero, fully transparent.
  layer.height = std::max(height, 0);
  layer.pixels.assign(static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height), 0);
  if (layer.pixels.empty() || request.text.empty()) return layer;
  gdi::MemoryDc dc(CreateCompatibleDC(nullptr));
  gdi::Font font = MakeFont(request.font, request.scale, 1);
  // If the DC or the font cannot be made, the layer is returned all transparent.
  if (!dc || !font) return layer;
  gdi::SelectGuard chosen(dc.get(), font.get());
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.get(), &metrics);
  // The font's tmHeight is the line height used for both breaking and stacking the lines.
  const std::vector<Line> lines = LayOut(dc.get(), request, layer.width, layer.height, metrics.tmHeight);
  // Modes from glow upward take the outline path; lower modes use the glyph bitmaps.
  if (request.effect.mode >= label::kRenderGlow) {
    DrawEffect(dc.get(), request, lines, metrics.tmAscent, layer);
  } else {
    DrawWithHint(dc.get(), request, EffectiveHint(request.effect.mode), lines, metrics.tmAscent, layer);
  }
  return layer;
}

}  // namespace lumo::engine
