// Decoding a skin for drawing, and painting one element of it with GDI+: pictures (crop,
// nine-slice, outer shadow) and the drawn materials from their fields.
//
// Contents:
//   "pictures": decoding and the recent pictures
//   "geometry and brushes"; "materials"
//   "straight parts of rectangles, blended directly"; shapes, lines, title frames, icons; SkinLook
#include "engine/controls/win/skin_look.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <mutex>

#include "common/gdi/gdi_owners.h"
#include "common/win/handle_owners.h"
#include "engine/controls/picture_reduction.h"
#include "engine/controls/skin_slices.h"
#include "engine/core/engine_hooks.h"
#include "engine/controls/win/controls_win_state.h"
#include "engine/controls/win/solid_blend.h"
#include "engine/skininfo/skin_info_record.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace lumo::engine {
namespace {

// Pictures larger than this are not decoded (outside bytes may claim any size).
constexpr int64_t kMaxPicturePixels = 16 * 1024 * 1024;
constexpr int32_t kMaxPictureSide = 16384;

enum MaterialKind : int32_t {
  kPicture = 0,
  kEmpty = 1,
  kRectangle = 2,
  kRoundRectangle = 3,
  kTriangle = 4,
  kLine = 5,
  kTitleFrame = 12,
  kRoundTitleFrame = 13,
  kShadowTitleFrame = 22,
  kShadowRoundTitleFrame = 23,
  kIconGraphic = 100,
  kShadowRectangle = 102,
  kShadowRoundRectangle = 103,
  kShadowTriangle = 104,
};

// ---- pictures ----------------------------------------------------------------------------

// Locked pixels of a GDI+ bitmap as 32-bit premultiplied rows; unlocked when it goes.
class LockedPixels {
 public:
  LockedPixels(GpBitmap* bitmap, int32_t width, int32_t height, UINT mode) : bitmap_(bitmap) {
    const GpRect all{0, 0, width, height};
    locked_ = GdipBitmapLockBits(bitmap, &all, mode, PixelFormat32bppPARGB, &data_) == Ok;
  }
  LockedPixels(const LockedPixels&) = delete;
  LockedPixels& operator=(const LockedPixels&) = delete;
  ~LockedPixels() {
    if (locked_) GdipBitmapUnlockBits(bitmap_, &data_);
  }
  bool locked() const { return locked_ && data_.Stride > 0; }
  PixelRows rows() const {
    return {static_cast<uint32_t*>(data_.Scan0), static_cast<int32_t>(data_.Width), static_cast<int32_t>(data_.Height),
            data_.Stride / 4};
  }

 private:
  GpBitmap* bitmap_;
  BitmapData data_{};
  bool locked_ = false;
};

// Gives a picture its smaller copies (SkinPicture), each made from the one before.
void MakeSmallerCopies(SkinPicture& picture, const ReadPixelRows& pixels) {
  const int32_t side = std::max(picture.width, picture.height);
  int32_t factor = side > kReducedPictureSide ? (side + kReducedPictureSide - 1) / kReducedPictureSide : 2;
  ReadPixelRows source = pixels;
  std::unique_ptr<LockedPixels> source_lock;  // the copy before, read for the next one
  for (;; factor *= 2) {
    const int32_t width = std::max(1, picture.width / factor), height = std::max(1, picture.height / factor);
    if (std::max(width, height) < kSmallestLevelSide) return;
    GpBitmap* made = nullptr;
    if (GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppPARGB, nullptr, &made) != Ok) return;
    gdi::GdipBitmap owned(made);
    auto lock = std::make_unique<LockedPixels>(made, width, height, ImageLockModeWrite);
    if (!lock->locked()) return;
    const PixelRows rows = lock->rows();
    AveragePixels(source, rows);
    source = {rows.first, rows.width, rows.height, rows.stride};
    picture.levels.push_back({std::move(owned), width, height});
    source_lock = std::move(lock);
  }
}

// Decodes picture bytes into a bitmap of its own (no tie to the source bytes or stream). The
// decoded pixels are converted into it as they are: drawing them in would resample every pixel
// through GDI+'s drawing pipeline, many times slower for the same pixels.
std::shared_ptr<SkinPicture> DecodePicture(std::span<const uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > 0x7FFFFFFF || !EnsureSkinGdiplus()) return nullptr;
  UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
  if (!memory) return nullptr;
  void* data = GlobalLock(memory.get());
  if (!data) return nullptr;
  std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(data));
  GlobalUnlock(memory.get());
  IStream* raw_stream = nullptr;
  if (CreateStreamOnHGlobal(memory.get(), TRUE, &raw_stream) != S_OK) return nullptr;
  memory.release();  // the stream frees it now
  UniqueStream stream(raw_stream);
  GpBitmap* raw_source = nullptr;
  if (GdipCreateBitmapFromStream(stream.get(), &raw_source) != Ok || !raw_source) return nullptr;
  gdi::GdipBitmap source(raw_source);
  UINT width = 0, height = 0;
  GdipGetImageWidth(source.get(), &width);
  GdipGetImageHeight(source.get(), &height);
  if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      int64_t{width} * height > kMaxPicturePixels) {
    return nullptr;
  }
  GpBitmap* copy = nullptr;
  if (GdipCloneBitmapAreaI(0, 0, static_cast<INT>(width), static_cast<INT>(height), PixelFormat32bppPARGB,
                           source.get(), &copy) != Ok || !copy) {
    return nullptr;
  }
  auto picture = std::make_shared<SkinPicture>();
  picture->bitmap.reset(copy);
  picture->width = static_cast<int32_t>(width);
  picture->height = static_cast<int32_t>(height);
  if (std::max(picture->width, picture->height) >= 2 * kSmallestLevelSide) {
    const LockedPixels pixels(copy, picture->width, picture->height, ImageLockModeRead);
    if (!pixels.locked()) return nullptr;
    const PixelRows rows = pixels.rows();
    MakeSmallerCopies(*picture, {rows.first, rows.width, rows.height, rows.stride});
  }
  return picture;
}

// The most recently used decoded pictures stay held after the last look that used them lets go:
// a control whose skin changes drops its look before the new one is decoded, and an editor makes
// a thumbnail before the preview shows the same picture, with the pictures of other skins drawn in
// between. At most this many, and beyond the latest one at most kRecentPixels pixels in all, so a
// large picture is not let go for a few small ones.
constexpr size_t kRecentPictures = 64;
constexpr int64_t kRecentPixels = 32 * 1024 * 1024;

void KeepRecent(std::shared_ptr<const SkinPicture> picture) {
  std::deque<std::shared_ptr<const SkinPicture>>& recent = ControlsWinArea().recent_pictures;
  std::erase(recent, picture);
  recent.push_front(std::move(picture));
  int64_t pixels = 0;
  size_t kept = 0;
  for (; kept < recent.size() && kept < kRecentPictures; ++kept) {
    pixels += int64_t{recent[kept]->width} * recent[kept]->height;
    if (kept > 0 && pixels > kRecentPixels) break;
  }
  recent.resize(kept);
}

// The process-wide cache of decoded pictures, keyed by their bytes (found without a copy of
// them). Entries die with the last look or image that uses them, unless they are among the
// recently used ones.
std::shared_ptr<const SkinPicture> CachedPicture(std::span<const uint8_t> bytes) {
  PictureCache& cache = ControlsWinArea().pictures;
  std::shared_ptr<const SkinPicture> picture;
  if (auto it = cache.find(bytes); it != cache.end()) picture = it->second.picture.lock();
  if (!picture) {
    auto encoded = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
    std::shared_ptr<SkinPicture> decoded = DecodePicture(*encoded);
    if (!decoded) return nullptr;
    decoded->encoded = encoded;
    picture = std::move(decoded);
    // An entry's key lies in its own bytes: it goes before another takes its place.
    std::erase_if(cache, [](const auto& entry) { return entry.second.picture.expired(); });
    cache.emplace(std::span<const uint8_t>(*encoded), CachedSkinPicture{encoded, picture});
  }
  KeepRecent(picture);
  return picture;
}

// ---- geometry and brushes ----------------------------------------------------------------

ARGB Argb(int32_t colour) { return static_cast<ARGB>(colour); }
int32_t LowHalf(int32_t value) { return static_cast<int16_t>(value & 0xFFFF); }
int32_t HighHalf(int32_t value) { return value >> 16; }

GpRectF Inset(const GpRectF& r, REAL by) {
  return {r.X + by, r.Y + by, std::max<REAL>(0, r.Width - 2 * by), std::max<REAL>(0, r.Height - 2 * by)};
}

// A rectangle path with corners of `radius` (0: square).
gdi::GdipPath ShapePath(const GpRectF& r, REAL radius) {
  GpPath* raw = nullptr;
  GdipCreatePath(FillModeAlternate, &raw);
  gdi::GdipPath path(raw);
  if (!path) return path;
  radius = std::min({radius, r.Width / 2, r.Height / 2});
  if (radius < 0.5f) {
    GdipAddPathRectangle(path.get(), r.X, r.Y, r.Width, r.Height);
    return path;
  }
  const REAL d = radius * 2;
  GdipAddPathArc(path.get(), r.X, r.Y, d, d, 180, 90);
  GdipAddPathArc(path.get(), r.X + r.Width - d, r.Y, d, d, 270, 90);
  GdipAddPathArc(path.get(), r.X + r.Width - d, r.Y + r.Height - d, d, d, 0, 90);
  GdipAddPathArc(path.get(), r.X, r.Y + r.Height - d, d, d, 90, 90);
  GdipClosePathFigure(path.get());
  return path;
}

// A triangle filling `r` whose point faces `direction` (0 left, 1 up, 2 right, 3 down).
gdi::GdipPath TrianglePath(const GpRectF& r, int32_t direction) {
  GpPath* raw = nullptr;
  GdipCreatePath(FillModeAlternate, &raw);
  gdi::GdipPath path(raw);
  if (!path) return path;
  const REAL l = r.X, t = r.Y, rr = r.X + r.Width, b = r.Y + r.Height;
  const REAL cx = r.X + r.Width / 2, cy = r.Y + r.Height / 2;
  GpPointF points[3];
  switch (direction & 3) {
    case 0: points[0] = {l, cy}; points[1] = {rr, t}; points[2] = {rr, b}; break;
    case 1: points[0] = {cx, t}; points[1] = {rr, b}; points[2] = {l, b}; break;
    case 2: points[0] = {rr, cy}; points[1] = {l, b}; points[2] = {l, t}; break;
    default: points[0] = {cx, b}; points[1] = {l, t}; points[2] = {rr, t}; break;
  }
  GdipAddPathPolygon(path.get(), points, 3);
  return path;
}

// The fill of the drawn shapes: fill mode (0 linear gradient, 1 solid, 2 hatch), brush style
// (gradient direction or hatch style) and two colours.
gdi::GdipBrush FillBrush(const GpRectF& r, int32_t mode, int32_t style, int32_t colour1, int32_t colour2) {
  GpBrush* brush = nullptr;
  if (mode == 0 && r.Width > 0 && r.Height > 0) {
    GpLineGradient* gradient = nullptr;
    const auto direction = static_cast<LinearGradientMode>(std::clamp(style, 0, 3));
    GpRectF area = r;
    if (GdipCreateLineBrushFromRect(&area, Argb(colour1), Argb(colour2), direction, WrapModeTileFlipXY, &gradient) ==
        Ok) {
      brush = gradient;
    }
  } else if (mode == 2) {
    GpHatch* hatch = nullptr;
    const auto hatch_style = static_cast<GpHatchStyle>(std::clamp(style, 0, 52));
    if (GdipCreateHatchBrush(hatch_style, Argb(colour1), Argb(colour2), &hatch) == Ok) brush = hatch;
  }
  if (!brush) {
    GpSolidFill* solid = nullptr;
    if (GdipCreateSolidFill(Argb(colour1), &solid) == Ok) brush = solid;
  }
  return gdi::GdipBrush(brush);
}

gdi::GdipPen MakePen(int32_t colour, REAL width, int32_t dash) {
  GpPen* pen = nullptr;
  GdipCreatePen1(Argb(colour), width, UnitPixel, &pen);
  if (pen && dash > 0) GdipSetPenDashStyle(pen, static_cast<GpDashStyle>(std::clamp(dash, 0, 4)));
  return gdi::GdipPen(pen);
}

// Draws a path's outline inside its area: the pen runs half a width in from the edge.
void Outline(GpGraphics* g, const GpRectF& r, REAL radius, int32_t colour, REAL width, int32_t dash) {
  if ((static_cast<uint32_t>(colour) >> 24) == 0 || width <= 0) return;
  gdi::GdipPen pen = MakePen(colour, width, dash);
  const GpRectF inner = Inset(r, width / 2);
  gdi::GdipPath path = ShapePath(inner, std::max<REAL>(0, radius - width / 2));
  if (pen && path) GdipDrawPath(g, pen.get(), path.get());
}

// An outer shadow `width` pixels wide, fading outward, around the body `width` inside `r`.
void Shadow(GpGraphics* g, const GpRectF& r, int32_t width, int32_t colour, REAL radius) {
  if (width <= 0 || (static_cast<uint32_t>(colour) >> 24) == 0) return;
  width = std::min<int32_t>(width, 64);
  const uint32_t alpha = static_cast<uint32_t>(colour) >> 24;
  for (int32_t i = 0; i < width; ++i) {
    // Rings from the outside in; each a little stronger, so the edge fades out.
    const uint32_t ring_alpha = alpha * static_cast<uint32_t>(i + 1) / static_cast<uint32_t>(width * 3);
    const int32_t ring_colour = static_cast<int32_t>((ring_alpha << 24) | (static_cast<uint32_t>(colour) & 0xFFFFFF));
    const GpRectF ring = Inset(r, static_cast<REAL>(i));
    gdi::GdipPath path = ShapePath(ring, radius + static_cast<REAL>(width - i));
    gdi::GdipBrush brush = FillBrush(ring, 1, 0, ring_colour, ring_colour);
    if (path && brush) GdipFillPath(g, brush.get(), path.get());
  }
}

// ---- materials ---------------------------------------------------------------------------

void PaintPicture(GpGraphics* g, const SkinElement& element, const GpRectF& area) {
  const ElementFields& f = element.fields;
  const SkinPicture& picture = *element.picture;
  const PictureSlices s = NormalisePictureSlices(f, picture.width, picture.height);
  if (s.w <= 0 || s.h <= 0) return;
  const int32_t shadow = f[10];
  Shadow(g, area, shadow, f[11], static_cast<REAL>(f[12]));
  const GpRectF body = Inset(area, static_cast<REAL>(std::max(shadow, 0)));
  GpImageAttributes* raw_attributes = nullptr;
  GdipCreateImageAttributes(&raw_attributes);
  gdi::GdipImageAttributes attributes(raw_attributes);
  // Mirrored edges keep the slices from bleeding transparent pixels in when stretched.
  if (attributes) GdipSetImageAttributesWrapMode(attributes.get(), WrapModeTileFlipXY, 0, FALSE);
  const REAL sx[4] = {REAL(s.x), REAL(s.x + s.l), REAL(s.x + s.w - s.r), REAL(s.x + s.w)};
  const REAL sy[4] = {REAL(s.y), REAL(s.y + s.t), REAL(s.y + s.h - s.b), REAL(s.y + s.h)};
  // Destination lines: the insets keep their size unless the area is too small for both.
  REAL left = REAL(s.l), right = REAL(s.r), top = REAL(s.t), bottom = REAL(s.b);
  if (left + right > body.Width && left + right > 0) {
    const REAL k = body.Width / (left + right);
    left *= k;
    right *= k;
  }
  if (top + bottom > body.Height && top + bottom > 0) {
    const REAL k = body.Height / (top + bottom);
    top *= k;
    bottom *= k;
  }
  const REAL dx[4] = {body.X, body.X + left, body.X + body.Width - right, body.X + body.Width};
  const REAL dy[4] = {body.Y, body.Y + top, body.Y + body.Height - bottom, body.Y + body.Height};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const REAL dw = dx[column + 1] - dx[column], dh = dy[row + 1] - dy[row];
      const REAL sw = sx[column + 1] - sx[column], sh = sy[row + 1] - sy[row];
      if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) continue;
      if (const PictureLevel* level = picture.LevelFor(sw, sh, dw, dh)) {
        const REAL kx = REAL(level->width) / REAL(picture.width);
        const REAL ky = REAL(level->height) / REAL(picture.height);
        GdipDrawImageRectRect(g, level->bitmap.get(), dx[column], dy[row], dw, dh, sx[column] * kx, sy[row] * ky,
                              sw * kx, sh * ky, UnitPixel, attributes.get(), nullptr, nullptr);
        continue;
      }
      GdipDrawImageRectRect(g, picture.bitmap.get(), dx[column], dy[row], dw, dh, sx[column], sy[row], sw, sh, UnitPixel,
                            attributes.get(), nullptr, nullptr);
    }
  }
  if (f[13] > 0) Outline(g, body, static_cast<REAL>(std::max(f[12] - shadow, 0)), f[14], static_cast<REAL>(f[13]), 0);
}

// ---- straight parts of rectangles, blended directly ----------------------------------------
//
// GDI+ fills a shape and strokes its border by working through the shape's whole bounding box
// (into a 32-bit DC, pixel by pixel through a blend), so a large skinned control costs two passes
// over its area. Where a rectangle or rounded rectangle lies on whole pixels and fill and border
// are opaque solid colours, every pixel of its straight parts is fully covered: those are
// blended directly (solid_blend.h), and GDI+ draws only the corners, clipped to their squares.
// The pixels come out as GDI+ alone would draw them.

bool WholePixels(REAL value) { return value == std::floor(value); }
bool WholePixels(const GpRectF& r) {
  return WholePixels(r.X) && WholePixels(r.Y) && WholePixels(r.Width) && WholePixels(r.Height) && r.Width > 0 &&
         r.Height > 0;
}
bool Opaque(int32_t colour) { return (static_cast<uint32_t>(colour) >> 24) == 0xFF; }
bool Invisible(int32_t colour) { return (static_cast<uint32_t>(colour) >> 24) == 0; }

struct PixelBox {
  LONG left, top, right, bottom;
};
PixelBox BoxOf(const GpRectF& r) {
  return {LONG(r.X), LONG(r.Y), LONG(r.X + r.Width), LONG(r.Y + r.Height)};
}

// Runs `draw(corner)` once per corner square of `box` (side `size`; corners 0 top left, 1 top
// right, 2 bottom left, 3 bottom right), with GDI+ clipped to that square.
template <typename Draw>
void InCorners(GpGraphics* g, const PixelBox& box, LONG size, Draw draw) {
  const LONG xs[2] = {box.left, box.right - size}, ys[2] = {box.top, box.bottom - size};
  for (int corner = 0; corner < 4; ++corner) {
    // The clip is given in device pixels, without the half-pixel shift.
    GdipResetWorldTransform(g);
    GdipSetClipRectI(g, xs[corner % 2], ys[corner / 2], size, size, CombineModeReplace);
    GdipTranslateWorldTransform(g, -0.5f, -0.5f, MatrixOrderPrepend);
    draw(corner);
  }
  GdipResetClip(g);
}

// The arc of one corner of ShapePath(r, radius) alone (corners as InCorners numbers them).
gdi::GdipPath CornerArc(const GpRectF& r, REAL radius, int corner) {
  GpPath* raw = nullptr;
  GdipCreatePath(FillModeAlternate, &raw);
  gdi::GdipPath path(raw);
  if (!path) return path;
  const REAL d = radius * 2;
  const REAL x = corner % 2 ? r.X + r.Width - d : r.X, y = corner / 2 ? r.Y + r.Height - d : r.Y;
  static constexpr REAL kStart[4] = {180, 270, 90, 0};
  GdipAddPathArc(path.get(), x, y, d, d, kStart[corner], 90);
  return path;
}

// What ShapePath(r, radius) covers of one corner square (side `radius`, corners as InCorners
// numbers them) and one pixel beyond it towards the shape's inside: the corner's arc and the
// outline of that larger square. Clipped to the square it fills the same pixels as the whole
// shape does, while GDI+ (under Wine) works through only this piece instead of the shape's
// whole bounding box.
gdi::GdipPath CornerPiece(const GpRectF& r, REAL radius, int corner) {
  gdi::GdipPath path = CornerArc(r, radius, corner);
  if (!path) return path;
  const bool right = corner % 2 != 0, bottom = corner / 2 != 0;
  const REAL outer_x = right ? r.X + r.Width : r.X, outer_y = bottom ? r.Y + r.Height : r.Y;
  // One pixel past the square's inner corner, away from the outer corner.
  const REAL far_x = right ? outer_x - radius - 1 : outer_x + radius + 1;
  const REAL far_y = bottom ? outer_y - radius - 1 : outer_y + radius + 1;
  // The arcs of corners 0 and 3 end on the horizontal edge, those of 1 and 2 on the vertical one.
  const GpPointF along_horizontal{far_x, outer_y}, along_vertical{outer_x, far_y}, beyond{far_x, far_y};
  const GpPointF rest[3] = {corner == 0 || corner == 3 ? along_horizontal : along_vertical, beyond,
                            corner == 0 || corner == 3 ? along_vertical : along_horizontal};
  GdipAddPathLine2(path.get(), rest, 3);
  GdipClosePathFigure(path.get());
  return path;
}

// The fill of ShapePath(r, radius) with an opaque colour; false when it is not of that form.
bool FillStraight(GpGraphics* g, HDC dc, const GpRectF& r, REAL radius, int32_t colour) {
  radius = std::min({radius, r.Width / 2, r.Height / 2});
  if (radius < 0.5f) radius = 0;
  if (!dc || !Opaque(colour) || !WholePixels(r) || !WholePixels(radius)) return false;
  const PixelBox b = BoxOf(r);
  const auto k = static_cast<LONG>(radius);
  GdipFlush(g, FlushIntentionSync);
  BlendOpaque(dc, {b.left + k, b.top, b.right - k, b.bottom}, static_cast<uint32_t>(colour));
  BlendOpaque(dc, {b.left, b.top + k, b.left + k, b.bottom - k}, static_cast<uint32_t>(colour));
  BlendOpaque(dc, {b.right - k, b.top + k, b.right, b.bottom - k}, static_cast<uint32_t>(colour));
  GdiFlush();
  if (k == 0) return true;
  gdi::GdipBrush brush = FillBrush(r, 1, 0, colour, colour);
  if (!brush) return true;
  InCorners(g, b, k, [&](int corner) {
    gdi::GdipPath piece = CornerPiece(r, radius, corner);
    if (piece) GdipFillPath(g, brush.get(), piece.get());
  });
  return true;
}

// Outline(g, r, radius, colour, width, 0) with an opaque colour; false when not of that form.
bool OutlineStraight(GpGraphics* g, HDC dc, const GpRectF& r, REAL radius, int32_t colour, REAL width) {
  if (!dc || !Opaque(colour) || !WholePixels(r) || !WholePixels(width) || width < 1 || 2 * width >= r.Width ||
      2 * width >= r.Height) {
    return false;
  }
  const GpRectF inner = Inset(r, width / 2);
  REAL inner_radius = std::min({std::max<REAL>(0, radius - width / 2), inner.Width / 2, inner.Height / 2});
  if (inner_radius < 0.5f) inner_radius = 0;
  // The corners reach from the box's corner to where the pen's straight run begins.
  const REAL corner = inner_radius > 0 ? inner_radius + width / 2 : 0;
  if (!WholePixels(corner)) return false;
  const PixelBox b = BoxOf(r);
  const auto w = static_cast<LONG>(width), k = static_cast<LONG>(corner);
  const auto argb = static_cast<uint32_t>(colour);
  GdipFlush(g, FlushIntentionSync);
  if (k == 0) {
    BlendOpaque(dc, {b.left, b.top, b.right, b.top + w}, argb);
    BlendOpaque(dc, {b.left, b.bottom - w, b.right, b.bottom}, argb);
    BlendOpaque(dc, {b.left, b.top + w, b.left + w, b.bottom - w}, argb);
    BlendOpaque(dc, {b.right - w, b.top + w, b.right, b.bottom - w}, argb);
    GdiFlush();
    return true;
  }
  BlendOpaque(dc, {b.left + k, b.top, b.right - k, b.top + w}, argb);
  BlendOpaque(dc, {b.left + k, b.bottom - w, b.right - k, b.bottom}, argb);
  BlendOpaque(dc, {b.left, b.top + k, b.left + w, b.bottom - k}, argb);
  BlendOpaque(dc, {b.right - w, b.top + k, b.right, b.bottom - k}, argb);
  GdiFlush();
  if (width > 1) {
    InCorners(g, b, k, [&](int) { Outline(g, r, radius, colour, width, 0); });
    return true;
  }
  // A 1-pixel pen strokes only each corner's own arc: it would otherwise walk the whole outline
  // once per corner. (A wider pen's ends differ from its joins, so it strokes the whole outline.)
  gdi::GdipPen pen = MakePen(colour, width, 0);
  if (!pen) return true;
  InCorners(g, b, k, [&](int corner) {
    gdi::GdipPath arc = CornerArc(inner, inner_radius, corner);
    if (arc) GdipDrawPath(g, pen.get(), arc.get());
  });
  return true;
}

// A shape of kinds 2 to 4 and 102 to 104: fill, then border. `dc`, when given, is the device
// context `g` draws on, for the straight parts.
void PaintShape(GpGraphics* g, HDC dc, int32_t material, const ElementFields& f, const GpRectF& area, REAL border,
                int32_t background_offset) {
  const bool shadowed = material >= kShadowRectangle;
  const int32_t base = shadowed ? material - 100 : material;
  GpRectF body = area;
  REAL radius = base == kRoundRectangle ? static_cast<REAL>(std::max(f[1], 0)) : 0;
  if (shadowed) {
    const int32_t shadow = std::clamp(LowHalf(f[6]), 0, 64);
    Shadow(g, area, shadow, f[8], radius);
    body = Inset(area, static_cast<REAL>(shadow));
  }
  const GpRectF fill_area = Inset(body, static_cast<REAL>(std::max(background_offset, 0)));
  // A solid brush: fill mode 1, or a gradient between one colour.
  const bool solid = (f[2] != 0 && f[2] != 2) || (f[2] == 0 && f[4] == f[5]);
  const bool straight_fill =
      base != kTriangle && solid && (Invisible(f[4]) || FillStraight(g, dc, fill_area, radius, f[4]));
  if (!straight_fill) {
    gdi::GdipPath path = base == kTriangle ? TrianglePath(fill_area, f[1]) : ShapePath(fill_area, radius);
    gdi::GdipBrush brush = FillBrush(fill_area, f[2], f[3], f[4], f[5]);
    if (path && brush) GdipFillPath(g, brush.get(), path.get());
  }
  const int32_t dash = shadowed ? 0 : LowHalf(f[6]);
  if (base == kTriangle) {
    if ((static_cast<uint32_t>(f[7]) >> 24) == 0) return;
    gdi::GdipPen pen = MakePen(f[7], border, dash);
    gdi::GdipPath outline = TrianglePath(Inset(body, border / 2), f[1]);
    if (pen && outline) GdipDrawPath(g, pen.get(), outline.get());
    return;
  }
  if (dash == 0 && OutlineStraight(g, dc, body, radius, f[7], border)) return;
  Outline(g, body, radius, f[7], border, dash);
}

// A line or simple outline shape (kind 5): field 1 the style, field 6 dash and width, field 7 colour.
void PaintLine(GpGraphics* g, const ElementFields& f, const GpRectF& r, REAL width) {
  gdi::GdipPen pen = MakePen(f[7], width, LowHalf(f[6]));
  if (!pen) return;
  const REAL half = width / 2;
  const REAL l = r.X + half, t = r.Y + half, rr = r.X + r.Width - half, b = r.Y + r.Height - half;
  const REAL cx = r.X + r.Width / 2, cy = r.Y + r.Height / 2;
  switch (f[1]) {
    case 0: GdipDrawLine(g, pen.get(), r.X, cy, r.X + r.Width, cy); break;
    case 1: GdipDrawLine(g, pen.get(), cx, r.Y, cx, r.Y + r.Height); break;
    case 2: GdipDrawLine(g, pen.get(), r.X, r.Y, r.X + r.Width, r.Y + r.Height); break;
    case 3: GdipDrawLine(g, pen.get(), r.X + r.Width, r.Y, r.X, r.Y + r.Height); break;
    case 4: GdipDrawRectangle(g, pen.get(), l, t, rr - l, b - t); break;
    case 5: GdipDrawEllipse(g, pen.get(), l, t, rr - l, b - t); break;
    case 6: GdipDrawLine(g, pen.get(), l, r.Y, l, r.Y + r.Height); break;
    case 7: GdipDrawLine(g, pen.get(), r.X, t, r.X + r.Width, t); break;
    case 8: GdipDrawLine(g, pen.get(), rr, r.Y, rr, r.Y + r.Height); break;
    case 9: GdipDrawLine(g, pen.get(), r.X, b, r.X + r.Width, b); break;
    default: break;
  }
}

// Frames with a title bar (12, 13, 22, 23): background, the bar on side field 2 of height field
// 8, then the border.
void PaintTitleFrame(GpGraphics* g, HDC dc, int32_t material, const ElementFields& f, const GpRectF& area,
                     int32_t bar) {
  const bool shadowed = material >= kShadowTitleFrame;
  const bool rounded = material == kRoundTitleFrame || material == kShadowRoundTitleFrame;
  REAL radius = 0;
  if (material == kRoundTitleFrame) radius = static_cast<REAL>(std::max(f[1], 0));
  if (material == kShadowRoundTitleFrame) radius = static_cast<REAL>(std::max(f[12], 0));
  GpRectF body = area;
  if (shadowed) {
    const int32_t shadow = std::clamp(f[10], 0, 64);
    Shadow(g, area, shadow, f[11], radius);
    body = Inset(area, static_cast<REAL>(shadow));
  }
  gdi::GdipPath shape = ShapePath(body, rounded ? radius : 0);
  if (!shape) return;
  if (!FillStraight(g, dc, body, rounded ? radius : 0, f[5])) {
    gdi::GdipBrush background = FillBrush(body, 1, 0, f[5], f[5]);
    if (background) GdipFillPath(g, background.get(), shape.get());
  }
  bar = std::max(bar, 0);
  GpRectF band = body;
  const REAL across = std::min<REAL>(REAL(bar), body.Width), down = std::min<REAL>(REAL(bar), body.Height);
  switch (f[2] & 3) {
    case 0: band.Width = across; break;                                  // left
    case 1: band.Height = down; break;                                   // top
    case 2: band.X = body.X + body.Width - across; band.Width = across; break;  // right
    default: band.Y = body.Y + body.Height - down; band.Height = down; break;   // bottom
  }
  if (band.Width > 0 && band.Height > 0 && (rounded || !FillStraight(g, dc, band, 0, f[4]))) {
    // The bar follows the frame's rounded corners: clip it to the shape.
    GdipSetClipPath(g, shape.get(), CombineModeIntersect);
    gdi::GdipBrush bar_brush = FillBrush(band, 1, 0, f[4], f[4]);
    if (bar_brush) GdipFillRectangle(g, bar_brush.get(), band.X, band.Y, band.Width, band.Height);
    GdipResetClip(g);
  }
  const int32_t border = shadowed ? f[14] : f[7];
  if (!OutlineStraight(g, dc, body, radius, border, 1)) Outline(g, body, radius, border, 1, 0);
}

// An icon graphic (100): its picture when it has one, with shadow and border around it.
void PaintIconGraphic(GpGraphics* g, const SkinElement& element, const GpRectF& area) {
  const ElementFields& f = element.fields;
  const int32_t shadow = std::clamp(LowHalf(f[2]), 0, 64);
  const REAL radius = static_cast<REAL>(std::max(f[1], 0));
  Shadow(g, area, shadow, f[4], radius);
  const GpRectF body = Inset(area, static_cast<REAL>(shadow));
  if (element.picture) {
    SkinElement inner{};
    inner.fields[5] = f[5];
    inner.fields[6] = f[6];
    inner.fields[7] = f[7];
    inner.fields[8] = f[8];
    inner.picture = element.picture;
    PaintPicture(g, inner, body);
  }
  const int32_t border = HighHalf(f[2]);
  if (border > 0) Outline(g, body, radius, f[3], static_cast<REAL>(border), 0);
}

}  // namespace

bool EnsureSkinGdiplus() {
  static std::once_flag once;
  static bool started = false;
  std::call_once(once, [] {
    GdiplusStartupInput input;
    ULONG_PTR token = 0;
    started = GdiplusStartup(&token, &input, nullptr) == Ok;
  });
  return started;
}

int32_t SkinLook::Param(size_t index, int32_t fallback) const {
  return index < params.size() ? params[index] : fallback;
}

bool SkinLook::Draws(size_t index) const {
  if (index >= elements.size()) return false;
  const SkinElement& element = elements[index];
  const int32_t material = element.fields[0];
  if (material == kPicture) return element.picture != nullptr;
  if (material == kIconGraphic) return true;
  return material != kEmpty && (material == kRectangle || material == kRoundRectangle || material == kTriangle ||
                                material == kLine || material == kTitleFrame || material == kRoundTitleFrame ||
                                material == kShadowTitleFrame || material == kShadowRoundTitleFrame ||
                                material == kShadowRectangle || material == kShadowRoundRectangle ||
                                material == kShadowTriangle);
}

std::shared_ptr<const SkinLook> DecodeSkinLook(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return nullptr;
  // The pictures are looked up where they lie: a skin of large pictures is not copied to be drawn.
  SkinContentView content;
  SkinContent record_form;
  if (DecodeSkinBytes(bytes, content, record_form) == SkinDecodeResult::kDamaged) return nullptr;
  auto look = std::make_shared<SkinLook>();
  look->version = content.version;
  look->kind = content.kind;
  look->params = std::move(content.params);
  look->elements.resize(content.elements.size());
  bool any = false;
  for (size_t i = 0; i < content.elements.size(); ++i) {
    SkinElement& element = look->elements[i];
    element.fields = content.elements[i];
    const int32_t stored = element.fields[0];
    if (stored >= 0) {
      // A picture index; one past the table leaves an element without picture.
      element.fields[0] = kPicture;
      if (static_cast<size_t>(stored) < content.pictures.size())
        element.picture = CachedPicture(content.pictures[static_cast<size_t>(stored)]);
    } else {
      element.fields[0] = stored == INT32_MIN ? kEmpty : -stored;
    }
    any = any || look->Draws(i);
  }
  return any ? look : nullptr;
}

bool PaintSkinElement(GpGraphics* graphics, const SkinLook& look, size_t index, const GpRectF& area, HDC dc) {
  if (!graphics || !look.Draws(index) || area.Width <= 0 || area.Height <= 0) return false;
  const SkinElement& element = look.elements[index];
  const ElementFields& f = element.fields;
  const int32_t material = f[0];
  // Older skins: field 8 counts as 0 and every border is 1 wide; from 17 a width of 0 or less is 1.
  const bool old = look.version < 17;
  const int32_t field8 = old ? 0 : f[8];
  const REAL border = old ? 1.0f : static_cast<REAL>(std::clamp(HighHalf(f[6]), 1, 64));
  // Pixel i covers [i - 0.5, i + 0.5) with GDI+'s default pixel offset; the half-pixel shift puts
  // an area's edges on pixel edges and a 1-pixel border on whole pixels, also where a renderer
  // draws pens with GDI and rounds their coordinates.
  GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias);
  GdipSetPixelOffsetMode(graphics, PixelOffsetModeNone);
  GdipSetInterpolationMode(graphics, InterpolationModeHighQualityBicubic);
  GdipResetWorldTransform(graphics);
  GdipTranslateWorldTransform(graphics, -0.5f, -0.5f, MatrixOrderPrepend);
  switch (material) {
    case kPicture: PaintPicture(graphics, element, area); break;
    case kRectangle:
    case kRoundRectangle:
    case kTriangle: PaintShape(graphics, dc, material, f, area, border, field8); break;
    case kShadowRectangle:
    case kShadowRoundRectangle:
    case kShadowTriangle: PaintShape(graphics, dc, material, f, area, border, 0); break;
    case kLine: PaintLine(graphics, f, area, border); break;
    case kTitleFrame:
    case kRoundTitleFrame:
    case kShadowTitleFrame:
    case kShadowRoundTitleFrame: PaintTitleFrame(graphics, dc, material, f, area, field8); break;
    case kIconGraphic: PaintIconGraphic(graphics, element, area); break;
    default: break;
  }
  GdipResetWorldTransform(graphics);
  return true;
}

std::shared_ptr<const SkinPicture> SharedSkinPicture(std::span<const uint8_t> bytes) { return CachedPicture(bytes); }

std::shared_ptr<const SkinLook> BuiltinSkinLook(int32_t kind_code) {
  std::map<int32_t, std::shared_ptr<const SkinLook>>& looks = ControlsWinArea().builtin_looks;
  const auto find = GetEngineCoreHooks().find_builtin_data;
  if (!find) return nullptr;
  if (auto it = looks.find(kind_code); it != looks.end()) return it->second;
  std::span<const uint8_t> bytes;
  std::shared_ptr<const SkinLook> look = find(kind_code, &bytes) ? DecodeSkinLook(bytes) : nullptr;
  looks[kind_code] = look;
  return look;
}

SkinCanvas::SkinCanvas(HDC dc) : dc_(dc) {
  GpGraphics* raw = nullptr;
  if (EnsureSkinGdiplus() && GdipCreateFromHDC(dc, &raw) == Ok) graphics_.reset(raw);
}

bool SkinCanvas::Paint(const SkinLook& look, size_t index, const RECT& r) {
  if (!graphics_ || r.right <= r.left || r.bottom <= r.top) return false;
  const GpRectF area{REAL(r.left), REAL(r.top), REAL(r.right - r.left), REAL(r.bottom - r.top)};
  return PaintSkinElement(graphics_.get(), look, index, area, dc_);
}

uint32_t SkinElementTone(const SkinLook& look, size_t index) {
  if (!look.Draws(index)) return 0xFFFFFFFF;
  const SkinElement& element = look.elements[index];
  const int32_t material = element.fields[0];
  if (material == kPicture && element.picture) {
    ARGB colour = 0xFFFFFFFF;
    GdipBitmapGetPixel(element.picture->bitmap.get(), element.picture->width / 2, element.picture->height / 2, &colour);
    return colour;
  }
  const bool framed = material == kTitleFrame || material == kRoundTitleFrame || material == kShadowTitleFrame ||
                      material == kShadowRoundTitleFrame;
  return static_cast<uint32_t>(framed ? element.fields[5] : element.fields[4]);
}

}  // namespace lumo::engine
