// The built-in pictures (builtin_pictures.h), drawn with coverage-weighted edges on a float canvas.
#include "engine/builtin/builtin_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/builtin/builtin_data.h"

namespace lumo::builtin {
namespace {

// One float plane per channel, in 0 to 1. Colour stays straight, not premultiplied, so Pixels()
// can quantise it directly.
struct Canvas {
  int w, h;
  std::vector<float> r, g, b, a;  // straight colour, coverage-weighted while drawing
  Canvas(int width, int height)
      : w(width), h(height), r(width * height), g(width * height), b(width * height), a(width * height) {}
  // Source-over with straight alpha.
  void Blend(int x, int y, uint32_t argb, float coverage) {
    // Samples outside the canvas and zero coverage change nothing, so callers can pass any pixel.
    if (x < 0 || y < 0 || x >= w || y >= h || coverage <= 0) return;
    size_t i = static_cast<size_t>(y) * w + x;
    // Coverage scales the source alpha and is capped at 1: half coverage of an opaque colour
    // blends like alpha 0.5.
    float sa = ((argb >> 24) / 255.0f) * std::min(coverage, 1.0f);
    float sr = ((argb >> 16) & 0xFF) / 255.0f, sg = ((argb >> 8) & 0xFF) / 255.0f, sb = (argb & 0xFF) / 255.0f;
    float da = a[i];
    // Source-over alpha: sa 0.5 over da 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    float oa = sa + da * (1 - sa);
    // If both source and destination are fully transparent, the pixel is left as it was, which
    // also avoids dividing by zero.
    if (oa <= 0) return;
    // Colours are weighted by their alpha shares, then divided by the new alpha to return to
    // straight colour.
    r[i] = (sr * sa + r[i] * da * (1 - sa)) / oa;
    g[i] = (sg * sa + g[i] * da * (1 - sa)) / oa;
    b[i] = (sb * sa + b[i] * da * (1 - sa)) / oa;
    a[i] = oa;
  }
  std::vector<uint32_t> Pixels() const {
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < out.size(); ++i) {
      // Clamps to 0 to 1 and rounds: 0.5 gives lround(127.5) = 128.
      auto q = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      out[i] = (q(a[i]) << 24) | (q(r[i]) << 16) | (q(g[i]) << 8) | q(b[i]);
    }
    return out;
  }
};

// Signed distance from (px, py) to a rounded rectangle [0,w]x[0,h] with corner radius rad.
float RoundedDistance(float px, float py, float w, float h, float rad) {
  // Signed distance to a rounded box, negative inside. The point is folded into one quadrant
  // around the centre. Example: 20 x 20, radius 5, point (10, 10): qx = qy = -5, the outer part is
  // 0, and min(max(-5, -5), 0) - 5 gives -10, the distance to the nearest side.
  float cx = w / 2, cy = h / 2;
  float qx = std::fabs(px - cx) - (cx - rad), qy = std::fabs(py - cy) - (cy - rad);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - rad;
}

// Linear interpolation of each byte, alpha included, with rounding: halfway from 0x00 to 0xFF
// gives 128.
uint32_t Mix(uint32_t c1, uint32_t c2, float t) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    float v1 = (c1 >> shift) & 0xFF, v2 = (c2 >> shift) & 0xFF;
    out |= static_cast<uint32_t>(std::lround(v1 + (v2 - v1) * t)) << shift;
  }
  return out;
}

// Distance from a point to a segment, for glyph strokes.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  float dx = bx - ax, dy = by - ay;
  // The projection onto the segment is clamped to its ends. The 1e-6 keeps a zero-length segment
  // from dividing by zero, which reduces it to the distance to a point.
  float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy + 1e-6f), 0.0f, 1.0f);
  float ex = px - (ax + t * dx), ey = py - (ay + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

// Each pixel takes 4 x 4 samples. Samples inside the shape and within one pixel of its edge count
// as border only when the border colour has non-zero alpha; otherwise they count as fill. The
// glyph is drawn in a second pass over the finished box.
std::vector<uint8_t> DrawBox(const Box& box) {
  Canvas canvas(box.w, box.h);
  const int ss = 4;  // supersampling per axis
  for (int y = 0; y < box.h; ++y) {
    for (int x = 0; x < box.w; ++x) {
      float fill = 0, edge = 0;
      for (int sy = 0; sy < ss; ++sy)
        for (int sx = 0; sx < ss; ++sx) {
          float px = x + (sx + 0.5f) / ss, py = y + (sy + 0.5f) / ss;
          float d = RoundedDistance(px, py, box.w, box.h, static_cast<float>(box.radius));
          if (d <= 0) {
            if (d > -1 && (box.border >> 24)) edge += 1; else fill += 1;
          }
        }
      // One gradient step per row: the top row gets t = 0 and the bottom row t = 1; a box one
      // pixel high uses `top` only.
      float t = box.h > 1 ? static_cast<float>(y) / (box.h - 1) : 0;
      // Fill goes first and the border over it, since the two share the edge pixels' coverage.
      canvas.Blend(x, y, Mix(box.top, box.bottom, t), fill / (ss * ss));
      canvas.Blend(x, y, box.border, edge / (ss * ss));
    }
  }
  // Glyphs are strokes of about 1.5 pixels, scaled to the box's shorter side.
  float s = static_cast<float>(std::min(box.w, box.h));
  // u is 0.18 of the shorter side: 2.88 pixels for a 16 x 16 box, so a cross spans about 5.8
  // pixels.
  float cx = box.w / 2.0f, cy = box.h / 2.0f, u = s * 0.18f;
  std::vector<std::array<float, 4>> strokes;
  if (box.glyph == "up") strokes = {{cx - u, cy + u / 2, cx, cy - u / 2}, {cx, cy - u / 2, cx + u, cy + u / 2}};
  else if (box.glyph == "down") strokes = {{cx - u, cy - u / 2, cx, cy + u / 2}, {cx, cy + u / 2, cx + u, cy - u / 2}};
  else if (box.glyph == "left") strokes = {{cx + u / 2, cy - u, cx - u / 2, cy}, {cx - u / 2, cy, cx + u / 2, cy + u}};
  else if (box.glyph == "right") strokes = {{cx - u / 2, cy - u, cx + u / 2, cy}, {cx + u / 2, cy, cx - u / 2, cy + u}};
  else if (box.glyph == "check") strokes = {{cx - u * 1.2f, cy, cx - u * 0.3f, cy + u}, {cx - u * 0.3f, cy + u, cx + u * 1.3f, cy - u}};
  else if (box.glyph == "cross") strokes = {{cx - u, cy - u, cx + u, cy + u}, {cx - u, cy + u, cx + u, cy - u}};
  else if (box.glyph == "min") strokes = {{cx - u, cy + u / 2, cx + u, cy + u / 2}};
  else if (box.glyph == "max") strokes = {{cx - u, cy - u, cx + u, cy - u}, {cx + u, cy - u, cx + u, cy + u},
                                          {cx + u, cy + u, cx - u, cy + u}, {cx - u, cy + u, cx - u, cy - u}};
  // A stroke width of s/14, at least 1. A sample is inside when it lies within half that width
  // plus 0.25: for 16 pixels, 8/14 + 0.25 ≈ 0.82.
  float width = std::max(1.0f, s / 14.0f);
  for (int y = 0; y < box.h; ++y)
    for (int x = 0; x < box.w; ++x) {
      float cover = 0;
      for (int sy = 0; sy < ss; ++sy)
        for (int sx = 0; sx < ss; ++sx) {
          float px = x + (sx + 0.5f) / ss, py = y + (sy + 0.5f) / ss;
          bool in = false;
          // "none", and any name not matched above, leave `strokes` empty, so no sample is
          // covered.
          for (auto& st : strokes) in = in || SegmentDistance(px, py, st[0], st[1], st[2], st[3]) <= width / 2 + 0.25f;
          // The dot and the knob replace the stroke result for their glyph names.
          if (box.glyph == "dot") in = std::hypot(px - cx, py - cy) <= u;
          // A slide button's knob: a disc filling the height, at the left (off) or right (on) end.
          if (box.glyph == "knobleft" || box.glyph == "knobright") {
            // Knob radius is h/2 - 2, centred h/2 from the chosen end: a 40 x 20 box gets radius 8
            // at x = 10 or x = 30.
            const float r = box.h / 2.0f - 2, kx = box.glyph == "knobleft" ? box.h / 2.0f : box.w - box.h / 2.0f;
            in = std::hypot(px - kx, py - cy) <= r;
          }
          if (in) cover += 1;
        }
      // The glyph colour is blended last, over the box.
      canvas.Blend(x, y, box.glyph_colour, cover / (ss * ss));
    }
  return EncodePng(box.w, box.h, canvas.Pixels());
}

std::vector<uint8_t> DrawLogo() {
  Box box{20, 20, 5, 0xFF3D8BFD, 0xFF1F5FD1, 0xFF1A4FB0, "none", 0};
  std::vector<uint8_t> base = DrawBox(box);
  Canvas canvas(20, 20);
  const int ss = 4;
  // Each pixel layers, in order: the gradient fill, a one-pixel opaque edge, the white L (a
  // vertical and a horizontal segment, 1.3 pixels from their centre lines), and a yellow dot of
  // radius 1.8 at (14, 6.5).
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      float fill = 0, edge = 0, mark = 0, dot = 0;
      for (int sy = 0; sy < ss; ++sy)
        for (int sx = 0; sx < ss; ++sx) {
          float px = x + (sx + 0.5f) / ss, py = y + (sy + 0.5f) / ss;
          float d = RoundedDistance(px, py, 20, 20, 5);
          // The edge colour here is opaque, so samples within one pixel of the outline always go
          // to the edge.
          if (d <= 0) (d > -1 ? edge : fill) += 1;
          if (SegmentDistance(px, py, 7, 5, 7, 14.5f) <= 1.3f || SegmentDistance(px, py, 7, 14.5f, 14, 14.5f) <= 1.3f)
            mark += 1;
          if (std::hypot(px - 14, py - 6.5f) <= 1.8f) dot += 1;
        }
      // y / 19 gives t = 0 on the top row and 1 on the bottom one, as DrawBox does for a height of
      // 20; 16 is the 4 x 4 sample count.
      canvas.Blend(x, y, Mix(0xFF3D8BFD, 0xFF1F5FD1, y / 19.0f), fill / 16);
      canvas.Blend(x, y, 0xFF1A4FB0, edge / 16);
      canvas.Blend(x, y, 0xFFFFFFFF, mark / 16);
      canvas.Blend(x, y, 0xFFFFC83D, dot / 16);
    }
  return EncodePng(20, 20, canvas.Pixels());
}

}  // namespace lumo::builtin
