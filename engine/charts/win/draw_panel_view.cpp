// The drawing board: two pictures per board, the one the drawing calls draw into and the one the
// board shows. Update copies an area of the first into the second, which the board's view then
// paints. Every drawing call raises the board's own event 659 after it drew.
#include <objidl.h>
#include <windows.h>

#include <algorithm>
#include <memory>

// GDI+ needs the COM and Windows declarations above.
#include <gdiplus.h>

#include "common/gdi/gdi_owners.h"
#include "engine/charts/win/chart_views.h"
#include "engine/abi/charts_exports.h"
#include "engine/charts/draw_panel_geometry.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/skin_look.h"
#include "engine/abi/shell_exports.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace lumo::engine {
namespace {

// A board's two pictures take 8 bytes per pixel: at most 16 Mi pixels each (4096 x 4096, or a
// 7680 x 2160 screen), whatever size the control is given.
constexpr int64_t kMaxBoardPixels = int64_t{1} << 24;


// The kind state of a drawing board.
struct DrawBoard {
  gdi::GdipImage drawing;  // what the calls drew
  gdi::GdipImage shown;    // what Update made visible
  int32_t width = 0, height = 0;
};

gdi::GdipImage NewPicture(int32_t width, int32_t height) {
  GpBitmap* bitmap = nullptr;
  if (GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppPARGB, nullptr, &bitmap) != Ok) return nullptr;
  return gdi::GdipImage(bitmap);
}

gdi::GdipGraphics GraphicsOf(GpImage* picture) {
  GpGraphics* graphics = nullptr;
  if (!picture || GdipGetImageGraphicsContext(picture, &graphics) != Ok) return nullptr;
  GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias);
  GdipSetPixelOffsetMode(graphics, PixelOffsetModeHalf);
  return gdi::GdipGraphics(graphics);
}

// Draws the old picture's pixels into a new one of another size (from the top-left corner).
gdi::GdipImage Resized(const gdi::GdipImage& old, int32_t width, int32_t height) {
  gdi::GdipImage made = NewPicture(width, height);
  if (made && old) {
    if (gdi::GdipGraphics graphics = GraphicsOf(made.get())) {
      GdipSetCompositingMode(graphics.get(), CompositingModeSourceCopy);
      UINT w = 0, h = 0;
      GdipGetImageWidth(old.get(), &w);
      GdipGetImageHeight(old.get(), &h);
      GdipDrawImageRectRectI(graphics.get(), old.get(), 0, 0, static_cast<INT>(w), static_cast<INT>(h), 0, 0,
                             static_cast<INT>(w), static_cast<INT>(h), UnitPixel, nullptr, nullptr, nullptr);
    }
  }
  return made;
}

// The board of a live control of the drawing board's kind, with pictures of the control's size
// (null when the handle is no board or the pictures cannot be had).
DrawBoard* SurfaceOf(int32_t handle) {
  const EngineControl* control = FindControl(handle);
  if (!control || !control->kind || control->kind->code != kKindDrawPanel || !EnsureSkinGdiplus()) return nullptr;
  const int32_t width = control->width, height = control->height;
  if (width < 1 || height < 1 || int64_t{width} * height > kMaxBoardPixels) return nullptr;
  DrawBoard* board = KindState<DrawBoard>(handle);
  if (!board) return nullptr;
  if (!board->drawing || board->width != width || board->height != height) {
    gdi::GdipImage drawing = Resized(board->drawing, width, height);
    gdi::GdipImage shown = Resized(board->shown, width, height);
    if (!drawing || !shown) return nullptr;
    board->drawing = std::move(drawing);
    board->shown = std::move(shown);
    board->width = width;
    board->height = height;
  }
  return board;
}

bool IsBoard(int32_t handle) {
  const EngineControl* control = FindControl(handle);
  return control && control->kind && control->kind->code == kKindDrawPanel;
}

// Every call of the board reaches its callback; the callback may destroy the board, so this is
// the last thing a call does.
void RaiseDrawn(int32_t handle, DrawPanelCall call) { RaiseControlEvent(handle, kEventFirstOwn, call); }

// The control's display scale: positions and sizes arrive unscaled, the pictures are in pixels.
float ScaleOf(int32_t handle) {
  const EngineControl* control = FindControl(handle);
  return control && control->scale > 0 ? control->scale : 1.0f;
}

// An area of the board in pixels from the caller's unscaled values (negative sizes stay so).
BoardArea AreaOf(const DrawBoard& board, float scale, int32_t left, int32_t top, int32_t width, int32_t height) {
  return ResolveBoardArea(RealFromBits(left) * scale, RealFromBits(top) * scale, RealFromBits(width) * scale,
                          RealFromBits(height) * scale, board.width, board.height);
}

template <class Draw>
void DrawOnBoard(int32_t handle, DrawPanelCall call, Draw draw) {
  if (!IsBoard(handle)) return;
  if (DrawBoard* board = SurfaceOf(handle)) {
    if (gdi::GdipGraphics graphics = GraphicsOf(board->drawing.get())) {
      const float scale = ScaleOf(handle);
      if (scale != 1.0f) GdipScaleWorldTransform(graphics.get(), scale, scale, MatrixOrderPrepend);
      draw(*board, graphics.get(), scale);
    }
  }
  RaiseDrawn(handle, call);
}

bool Coordinates(std::initializer_list<int32_t> bits, float* out) {
  for (int32_t value : bits) {
    if (!DrawingCoordinate(RealFromBits(value), out++)) return false;
  }
  return true;
}

gdi::GdipPen MakePen(int32_t colour, int32_t width, int32_t dash) {
  GpPen* pen = nullptr;
  if (GdipCreatePen1(static_cast<ARGB>(colour), LineWidthOf(width), UnitPixel, &pen) != Ok) return nullptr;
  GdipSetPenDashStyle(pen, static_cast<GpDashStyle>(DashStyleOf(dash)));
  return gdi::GdipPen(pen);
}

gdi::GdipBrush RectBrush(const RectStyle& style, const GpRectF& rect, int32_t colour1, int32_t colour2) {
  const auto c1 = static_cast<ARGB>(colour1), c2 = static_cast<ARGB>(colour2);
  switch (style.fill) {
    case RectFill::kSolid: {
      GpSolidFill* brush = nullptr;
      return GdipCreateSolidFill(c1, &brush) == Ok ? gdi::GdipBrush(brush) : nullptr;
    }
    case RectFill::kGradient: {
      GpLineGradient* brush = nullptr;
      return GdipCreateLineBrushFromRect(&rect, c1, c2, static_cast<LinearGradientMode>(style.style),
                                         WrapModeTileFlipXY, &brush) == Ok
                 ? gdi::GdipBrush(brush)
                 : nullptr;
    }
    case RectFill::kHatch: {
      GpHatch* brush = nullptr;
      return GdipCreateHatchBrush(static_cast<GpHatchStyle>(style.style), c1, c2, &brush) == Ok ? gdi::GdipBrush(brush)
                                                                                                : nullptr;
    }
    case RectFill::kOutline:
      break;
  }
  return nullptr;
}

void PaintBoard(const EngineControl& control, HDC dc, int width, int height) {
  RECT all{0, 0, width, height};
  SetDCBrushColor(dc, RGB(255, 255, 255));
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  const auto* board = static_cast<const DrawBoard*>(control.kind_state.get());
  if (!board || !board->shown || !EnsureSkinGdiplus()) return;
  GpGraphics* raw = nullptr;
  if (GdipCreateFromHDC(dc, &raw) != Ok) return;
  gdi::GdipGraphics graphics(raw);
  GdipDrawImageRectRectI(graphics.get(), board->shown.get(), 0, 0, board->width, board->height, 0, 0, board->width,
                         board->height, UnitPixel, nullptr, nullptr, nullptr);
}

}  // namespace

void InstallDrawPanelView() {
  KindView view;
  view.paint = &PaintBoard;
  RegisterKindView(kKindDrawPanel, view);
}

}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_ENGINE_API void LUMO_ENGINE_CALL Clear_DrawPanelEx(int32_t board, int32_t colour, int32_t left, int32_t top,
                                                        int32_t width, int32_t height, int32_t) {
  DrawOnBoard(board, kDrawPanelClear, [&](DrawBoard& surface, GpGraphics* graphics, float scale) {
    const BoardArea area = AreaOf(surface, scale, left, top, width, height);
    if (area.empty()) return;
    GdipResetWorldTransform(graphics);  // the area is in pixels already
    GpSolidFill* brush = nullptr;
    if (GdipCreateSolidFill(static_cast<ARGB>(colour), &brush) != Ok) return;
    lumo::gdi::GdipBrush owner(brush);
    // The colour replaces the pixels, so a clear with a transparent colour empties the area.
    GdipSetCompositingMode(graphics, CompositingModeSourceCopy);
    GdipSetSmoothingMode(graphics, SmoothingModeNone);
    GdipFillRectangleI(graphics, brush, area.left, area.top, area.right - area.left, area.bottom - area.top);
  });
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL DrawImage_DrawPanelEx(int32_t board, EngineAddress image, int32_t left,
                                                            int32_t top, int32_t width, int32_t height,
                                                            int32_t source_left, int32_t source_top,
                                                            int32_t source_width, int32_t source_height,
                                                            int32_t opacity) {
  DrawOnBoard(board, kDrawPanelImage, [&](DrawBoard&, GpGraphics* graphics, float) {
    // Only an image the engine issued and still holds yields its picture here.
    auto* picture = reinterpret_cast<GpImage*>(GetImageAttributeEx(image, 0));
    if (!picture) return;
    float v[8];
    if (!Coordinates({left, top, width, height, source_left, source_top, source_width, source_height}, v)) return;
    if (v[6] <= 0 || v[7] <= 0) {  // no source area: the whole picture
      UINT w = 0, h = 0;
      GdipGetImageWidth(picture, &w);
      GdipGetImageHeight(picture, &h);
      v[4] = v[5] = 0;
      v[6] = static_cast<float>(w);
      v[7] = static_cast<float>(h);
    }
    if (v[2] <= 0 || v[3] <= 0 || v[6] <= 0 || v[7] <= 0) return;
    GpImageAttributes* raw = nullptr;
    if (GdipCreateImageAttributes(&raw) != Ok) return;
    lumo::gdi::GdipImageAttributes attributes(raw);
    ColorMatrix matrix{};
    for (int i = 0; i < 5; ++i) matrix.m[i][i] = 1;
    matrix.m[3][3] = OpacityOf(opacity) / 255.0f;
    GdipSetImageAttributesColorMatrix(raw, ColorAdjustTypeDefault, TRUE, &matrix, nullptr, ColorMatrixFlagsDefault);
    GdipSetInterpolationMode(graphics, InterpolationModeHighQualityBicubic);
    GdipDrawImageRectRect(graphics, picture, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], UnitPixel, raw, nullptr,
                          nullptr);
  });
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL DrawRect_DrawPanelEx(int32_t board, int32_t left, int32_t top, int32_t width,
                                                           int32_t height, int32_t fill_code, int32_t line_width,
                                                           int32_t colour1, int32_t colour2) {
  DrawOnBoard(board, kDrawPanelRect, [&](DrawBoard&, GpGraphics* graphics, float) {
    float v[4];
    if (!Coordinates({left, top, width, height}, v) || v[2] <= 0 || v[3] <= 0) return;
    const RectStyle style = DecodeRectStyle(fill_code);
    if (style.fill == RectFill::kOutline) {
      if (lumo::gdi::GdipPen pen = MakePen(colour1, line_width, style.style))
        GdipDrawRectangle(graphics, pen.get(), v[0], v[1], v[2], v[3]);
      return;
    }
    const GpRectF rect{v[0], v[1], v[2], v[3]};
    if (lumo::gdi::GdipBrush brush = RectBrush(style, rect, colour1, colour2)) {
      GdipSetSmoothingMode(graphics, SmoothingModeNone);
      GdipFillRectangle(graphics, brush.get(), v[0], v[1], v[2], v[3]);
    }
  });
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL DrawLine_DrawPanelEx(int32_t board, int32_t x1, int32_t y1, int32_t x2,
                                                           int32_t y2, int32_t dash_style, int32_t line_width,
                                                           int32_t colour, int32_t) {
  DrawOnBoard(board, kDrawPanelLine, [&](DrawBoard&, GpGraphics* graphics, float) {
    float v[4];
    if (!Coordinates({x1, y1, x2, y2}, v)) return;
    if (lumo::gdi::GdipPen pen = MakePen(colour, line_width, dash_style))
      GdipDrawLine(graphics, pen.get(), v[0], v[1], v[2], v[3]);
  });
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL Update_DrawPanelEx(int32_t board, int32_t left, int32_t top, int32_t width,
                                                         int32_t height, int32_t) {
  if (!IsBoard(board)) return;
  if (DrawBoard* surface = SurfaceOf(board)) {
    const BoardArea area = AreaOf(*surface, ScaleOf(board), left, top, width, height);
    lumo::gdi::GdipGraphics graphics = GraphicsOf(surface->shown.get());
    if (graphics && !area.empty()) {
      GdipSetCompositingMode(graphics.get(), CompositingModeSourceCopy);
      GdipSetPixelOffsetMode(graphics.get(), PixelOffsetModeNone);
      const INT w = area.right - area.left, h = area.bottom - area.top;
      GdipDrawImageRectRectI(graphics.get(), surface->drawing.get(), area.left, area.top, w, h, area.left, area.top, w,
                             h, UnitPixel, nullptr, nullptr, nullptr);
      RequestRedraw(board);
    }
  }
  RaiseDrawn(board, kDrawPanelUpdate);
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetGraphicsData_DrawPanelEx(int32_t board, int32_t which, int32_t, int32_t,
                                                                     int32_t, int32_t) {
  if (which != 1) return 0;
  return SurfaceOf(board) ? 1 : 0;
}
