// Draws the four chart kinds with GDI+: a white card with a value axis, grid lines, the series
// in their colours and a legend; a pie with its shares. Values are scaled to the control.
#include <objidl.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// GDI+ needs the COM and Windows declarations above.
#include <gdiplus.h>

#include "engine/charts/chart_axis.h"
#include "engine/charts/chart_state.h"
#include "engine/charts/win/chart_views.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/skin_look.h"

namespace lumo::engine {
namespace {

namespace gp = Gdiplus;

// These are the card's fill and border, the grid and axis lines, and the label text. kRising and
// kFalling colour candles whose close is at or above their open and those whose close is below it.
constexpr gp::ARGB kCard = 0xFFFFFFFF;
constexpr gp::ARGB kCardBorder = 0xFFD3DAE4;
constexpr gp::ARGB kGrid = 0xFFE9EDF2;
constexpr gp::ARGB kAxis = 0xFF9AA5B4;
constexpr gp::ARGB kLabel = 0xFF5A6472;
constexpr gp::ARGB kRising = 0xFF19A979;
constexpr gp::ARGB kFalling = 0xFFE8543B;
// The most value steps asked of ChartAxisFor.
constexpr int kMaxValueSteps = 5;

gp::Color Lighter(gp::ARGB colour, float amount) {
  auto mix = [&](int shift) {
    const int channel = (colour >> shift) & 0xFF;
    return static_cast<BYTE>(channel + (255 - channel) * amount);
  };
  return gp::Color(static_cast<BYTE>(colour >> 24), mix(16), mix(8), mix(0));
}

// Keeps the colour's RGB and replaces its alpha.
gp::Color WithAlpha(gp::ARGB colour, BYTE alpha) {
  return gp::Color(alpha, static_cast<BYTE>(colour >> 16), static_cast<BYTE>(colour >> 8), static_cast<BYTE>(colour));
}

// Whole numbers below 1e15 print with no decimals, so 40 gives "40". Other values use up to six
// significant digits, so 0.1 gives "0.1".
std::wstring NumberText(double value) {
  wchar_t text[32];
  if (std::fabs(value - std::round(value)) < 1e-9 && std::fabs(value) < 1e15) {
    std::swprintf(text, 32, L"%.0f", value);
  } else {
    std::swprintf(text, 32, L"%.6g", value);
  }
  return text;
}

// One drawing of a chart into a control's DC.
class ChartPainter {
 public:
  // Points at the control's chart state, or at the shared empty chart when the control has none,
  // so every drawing step can read series and candles without a null check.
  ChartPainter(const EngineControl& control, HDC dc, int width, int height)
      : control_(control),
        chart_(control.kind_state ? static_cast<const ChartState*>(control.kind_state.get()) : &empty_),
        graphics_(dc),
        font_(dc, ControlFont()),
        width_(width),
        height_(height) {
    graphics_.SetSmoothingMode(gp::SmoothingModeAntiAlias);
    graphics_.SetTextRenderingHint(gp::TextRenderingHintAntiAliasGridFit);
    // A half-pixel offset is used for the anti-aliased fills. DrawCard turns it off while it
    // strokes the border.
    graphics_.SetPixelOffsetMode(gp::PixelOffsetModeHalf);
  }

  void Paint() {
    DrawCard();
    // Below 40 x 30 pixels only the card is drawn.
    if (width_ < 40 || height_ < 30) return;
    // Pie charts draw a disc and candle charts a candle plot. Every other chart kind, bar and
    // curve included, shares the series plot.
    switch (control_.kind->code) {
      case kKindPieChart:
        DrawPie();
        break;
      case kKindCandleChart:
        DrawPlot(true);
        break;
      default:
        DrawPlot(false);
        break;
    }
  }

 private:
  // Answers a property's number by index, or 0 when the control has fewer properties. The size_t
  // cast turns a negative index into a huge one, so it also gives 0.
  int32_t Property(int32_t index) const {
    return static_cast<size_t>(index) < control_.properties.size() ? control_.properties[index].number : 0;
  }

  // Measures text in the control's font. It sizes legend entries and the width of the value
  // labels.
  float TextWidth(const std::wstring& text) {
    gp::RectF box;
    graphics_.MeasureString(text.c_str(), static_cast<INT>(text.size()), &font_, gp::PointF(0, 0), &box);
    return box.Width;
  }

  void Text(const std::wstring& text, const gp::RectF& box, gp::StringAlignment across, gp::ARGB colour) {
    gp::StringFormat format;
    format.SetAlignment(across);
    format.SetLineAlignment(gp::StringAlignmentCenter);
    format.SetFormatFlags(gp::StringFormatFlagsNoWrap);
    format.SetTrimming(gp::StringTrimmingNone);
    gp::SolidBrush brush{gp::Color(colour)};
    graphics_.DrawString(text.c_str(), static_cast<INT>(text.size()), &font_, box, &format, &brush);
  }

  void DrawCard() {
    gp::SolidBrush card{gp::Color(kCard)};
    graphics_.FillRectangle(&card, 0.0f, 0.0f, width_, height_);
    gp::Pen border{gp::Color(kCardBorder)};
    graphics_.SetPixelOffsetMode(gp::PixelOffsetModeNone);
    // With no pixel offset, a rectangle at 0.5 that is width-1 wide puts the 1-pixel border on the
    // outermost pixels.
    graphics_.DrawRectangle(&border, 0.5f, 0.5f, width_ - 1.0f, height_ - 1.0f);
    graphics_.SetPixelOffsetMode(gp::PixelOffsetModeHalf);
  }

  // A row of legend entries ("系列 1" ...) along the top; answers the height it took.
  float DrawLegendRow(float top) {
    const size_t count = chart_->series.size();
    // With no series there is no legend, and it takes no height.
    if (count == 0) return 0;
    const float row = 18;
    float x = 12;
    for (size_t i = 0; i < count; ++i) {
      const std::wstring name = L"系列 " + std::to_wstring(i + 1);
      // An entry is 14 for the swatch and its gap, then the text, then 10 of space.
      const float entry = 14 + TextWidth(name) + 10;
      // The first entry is drawn even when it does not fit, so a narrow chart still shows one.
      if (x + entry > width_ - 8 && i > 0) break;  // no room for more
      gp::SolidBrush swatch{gp::Color(SeriesColour(*chart_, i))};
      graphics_.FillRectangle(&swatch, x, top + 5, 9.0f, 9.0f);
      Text(name, gp::RectF(x + 13, top, entry, row), gp::StringAlignmentNear, kLabel);
      x += entry;
    }
    // The full row height is answered whenever there is a series, even if only some entries fit.
    return row;
  }

  void DrawPlot(bool candles) {
    // Candle charts have no legend. The other charts put the legend at y = 6 and move the plot
    // down by its height.
    const float legend = candles ? 0 : DrawLegendRow(6);
    const ValueSpan span = DataSpan(*chart_, candles);
    // The two axis properties let the caller fix the range. The flag is true only for bar charts,
    // whose axis taken from the data starts at 0.
    const ChartAxis axis =
        ChartAxisFor(span.low, span.high, Property(kPropIndexAxisLowest), Property(kPropIndexAxisHighest),
                     control_.kind->code == kKindBarChart, kMaxValueSteps);
    // The step count is rounded and kept within 1 to 50, so the loops below draw between 2 and 51
    // grid lines. An axis of 0..100 with step 20 gives 5.
    const int steps = std::clamp(static_cast<int>(std::lround((axis.high - axis.low) / axis.step)), 1, 50);
    float label_width = 0;
    // The widest value label decides where the plot starts, so every label fits left of it.
    for (int i = 0; i <= steps; ++i)
      label_width = std::max(label_width, TextWidth(NumberText(axis.low + i * axis.step)));
    // The plot starts 10 + label width + 6 from the left and 10 below the legend. It leaves 14 on
    // the right and 24 at the bottom for point labels, and is never smaller than 10 x 10.
    plot_ = gp::RectF(10 + label_width + 6, 10 + legend, 0, 0);
    plot_.Width = std::max(10.0f, width_ - plot_.X - 14);
    plot_.Height = std::max(10.0f, height_ - plot_.Y - 24);
    // Kept for YOf, which needs both the plot rectangle and the axis.
    axis_ = axis;

    gp::Pen grid{gp::Color(kGrid)};
    for (int i = 0; i <= steps; ++i) {
      const double value = axis.low + i * axis.step;
      const float y = YOf(value);
      graphics_.DrawLine(&grid, plot_.X, y, plot_.GetRight(), y);
      // Each value label is right-aligned in a box 18 high, centred on its grid line.
      Text(NumberText(value), gp::RectF(4, y - 9, plot_.X - 10, 18), gp::StringAlignmentFar, kLabel);
    }
    gp::Pen axis_pen{gp::Color(kAxis)};
    graphics_.DrawLine(&axis_pen, plot_.X, plot_.Y, plot_.X, plot_.GetBottom());
    // The base line sits at 0 when the axis holds 0, and otherwise at the nearer end: an axis of
    // 30..70 puts it at 30.
    const float base = YOf(std::clamp(0.0, axis.low, axis.high));
    graphics_.DrawLine(&axis_pen, plot_.X, base, plot_.GetRight(), base);

    // There is at least one slot, so an empty chart still divides the width without dividing by
    // zero.
    const size_t points = std::max<size_t>(PointCount(*chart_), 1);
    const float slot = plot_.Width / points;
    // A point label needs about 28 pixels. With slots of 10 pixels only every third point is
    // labelled, and its label is left-aligned across three slots.
    const size_t label_every = std::max<size_t>(1, static_cast<size_t>(std::ceil(28.0f / slot)));
    for (size_t p = 0; p < points; p += label_every) {
      Text(std::to_wstring(p + 1), gp::RectF(plot_.X + slot * p, plot_.GetBottom() + 3, slot * label_every, 18),
           label_every == 1 ? gp::StringAlignmentCenter : gp::StringAlignmentNear, kLabel);
    }

    // The series are clipped to the plot grown by 6 above, below and on the right, so markers and
    // round bar ends at its edges still show. On the left the clip stops at the axis line.
    gp::Region clip(gp::RectF(plot_.X, plot_.Y - 6, plot_.Width + 6, plot_.Height + 12));
    graphics_.SetClip(&clip);
    if (candles) {
      DrawCandles(slot);
    } else if (control_.kind->code == kKindBarChart) {
      DrawBars(slot, base);
    } else {
      DrawCurves(slot);
    }
    graphics_.ResetClip();
  }

  float YOf(double value) const {
    // Maps a value linearly from the axis range onto the plot's height, low at the bottom. On an
    // axis of 0..100 a value of 25 lies a quarter of the height above the bottom.
    const double share = (value - axis_.low) / (axis_.high - axis_.low);
    return static_cast<float>(plot_.GetBottom() - share * plot_.Height);
  }

  void DrawBars(float slot, float base) {
    const size_t count = chart_->series.size();
    if (count == 0) return;
    // The bars of one point share 72% of its slot side by side, each at least 1 pixel wide.
    const float group = slot * 0.72f;
    const float bar = std::max(1.0f, group / count);
    for (size_t s = 0; s < count; ++s) {
      const ChartSeries& series = chart_->series[s];
      const gp::ARGB colour = SeriesColour(*chart_, s);
      // shape is a percentage of the largest radius, which is half the bar less 1. Shape 35 on a
      // 21-pixel bar gives 0.35 * 9.5 = 3.325.
      const float radius = std::clamp(series.shape, 0, 100) / 100.0f * (bar / 2 - 1);
      for (size_t p = 0; p < series.values.size(); ++p) {
        // Bar s of point p starts after the slot's margin (slot - group) / 2 and is shifted along
        // by s bars.
        const float x = plot_.X + slot * p + (slot - group) / 2 + bar * s;
        const float y = YOf(series.values[p]);
        // Bars grow from the base line either up or down, so their ends are put in order.
        const float top = std::min(y, base), bottom = std::max(y, base);
        // A bar less than half a pixel tall is skipped, so values on the base line draw nothing.
        if (bottom - top < 0.5f) continue;
        gp::RectF box(x + 0.5f, top, std::max(1.0f, bar - 1), bottom - top);
        gp::LinearGradientBrush fill(box, Lighter(colour, 0.25f), gp::Color(colour), gp::LinearGradientModeVertical);
        // Rounding needs a radius of at least 1 and a bar taller than that radius; otherwise a
        // plain rectangle is filled.
        if (radius >= 1 && box.Height > radius) {
          gp::GraphicsPath path;
          // A y at or above the base line means a value above it, so the bar's top end is rounded.
          RoundedBar(&path, box, radius, y <= base);
          graphics_.FillPath(&fill, &path);
        } else {
          graphics_.FillRectangle(&fill, box);
        }
      }
    }
  }

  // A bar with its outer end rounded (the top for values above the base line).
  static void RoundedBar(gp::GraphicsPath* path, const gp::RectF& box, float radius, bool up) {
    const float d = radius * 2;
    // Going up, arcs round the two top corners and straight lines run down to a flat bottom. Going
    // down, the top is flat and arcs round the two bottom corners. CloseFigure joins the last
    // point back to the first.
    if (up) {
      path->AddArc(box.X, box.Y, d, d, 180, 90);
      path->AddArc(box.GetRight() - d, box.Y, d, d, 270, 90);
      path->AddLine(box.GetRight(), box.Y + radius, box.GetRight(), box.GetBottom());
      path->AddLine(box.GetRight(), box.GetBottom(), box.X, box.GetBottom());
    } else {
      path->AddLine(box.X, box.Y, box.GetRight(), box.Y);
      path->AddArc(box.GetRight() - d, box.GetBottom() - d, d, d, 0, 90);
      path->AddArc(box.X, box.GetBottom() - d, d, d, 90, 90);
    }
    path->CloseFigure();
  }

  void DrawCurves(float slot) {
    for (size_t s = 0; s < chart_->series.size(); ++s) {
      const ChartSeries& series = chart_->series[s];
      if (series.values.empty()) continue;
      const gp::ARGB colour = SeriesColour(*chart_, s);
      std::vector<gp::PointF> points;
      for (size_t p = 0; p < series.values.size(); ++p) {
        // Each point sits in the middle of its slot.
        points.emplace_back(plot_.X + slot * (p + 0.5f), YOf(series.values[p]));
      }
      // shape becomes a tension from 0 to 1. At 0 the points are joined by straight segments;
      // above 0 by a cardinal spline of that tension.
      const float tension = std::clamp(series.shape, 0, 100) / 100.0f;
      const INT n = static_cast<INT>(points.size());
      // A single point gets no line or area, only its marker.
      if (n > 1) {
        // A light area under the line, then the line.
        gp::GraphicsPath area;
        if (tension > 0)
          area.AddCurve(points.data(), n, tension);
        else
          area.AddLines(points.data(), n);
        // The area closes down to the plot's bottom, not to the base line.
        const float floor_y = plot_.GetBottom();
        area.AddLine(points.back().X, points.back().Y, points.back().X, floor_y);
        area.AddLine(points.back().X, floor_y, points.front().X, floor_y);
        area.CloseFigure();
        // The shade fades from alpha 70 at the plot's top to alpha 8 at its bottom.
        gp::LinearGradientBrush shade(gp::PointF(0, plot_.Y), gp::PointF(0, floor_y), WithAlpha(colour, 70),
                                      WithAlpha(colour, 8));
        graphics_.FillPath(&shade, &area);
        gp::Pen line(gp::Color(colour), 2.0f);
        line.SetLineJoin(gp::LineJoinRound);
        if (tension > 0)
          graphics_.DrawCurve(&line, points.data(), n, tension);
        else
          graphics_.DrawLines(&line, points.data(), n);
      }
      // The marker size is the series' size, or 6 when it is not above 0, kept within 2 to 24
      // pixels.
      const float size = static_cast<float>(std::clamp(series.size > 0 ? series.size : 6, 2, 24));
      gp::SolidBrush inside{gp::Color(kCard)};
      gp::Pen ring(gp::Color(colour), 2.0f);
      for (const gp::PointF& point : points) {
        graphics_.FillEllipse(&inside, point.X - size / 2, point.Y - size / 2, size, size);
        graphics_.DrawEllipse(&ring, point.X - size / 2, point.Y - size / 2, size, size);
      }
    }
  }

  void DrawCandles(float slot) {
    const float body = std::max(2.0f, slot * 0.56f);
    for (size_t p = 0; p < chart_->candles.size(); ++p) {
      const CandlePoint& c = chart_->candles[p];
      // A candle whose close equals its open counts as rising.
      const bool rising = c.close >= c.open;
      const gp::Color colour(rising ? kRising : kFalling);
      const float x = plot_.X + slot * (p + 0.5f);
      gp::Pen wick(colour, 1.5f);
      // The wick runs from the highest to the lowest of all four values, so a swapped high and low
      // still draw.
      graphics_.DrawLine(&wick, x, YOf(std::max({c.high, c.low, c.open, c.close})), x,
                         YOf(std::min({c.high, c.low, c.open, c.close})));
      const float top = YOf(std::max(c.open, c.close)), bottom = YOf(std::min(c.open, c.close));
      gp::SolidBrush fill(colour);
      // The body is at least 1.5 pixels high, so a candle whose open equals its close still shows
      // a bar.
      graphics_.FillRectangle(&fill, x - body / 2, top, body, std::max(1.5f, bottom - top));
    }
  }

  void DrawPie() {
    const size_t count = chart_->series.size();
    double total = 0;
    for (const ChartSeries& series : chart_->series) {
      // Only the first value of each series counts, and only when it is above 0.
      if (!series.values.empty() && series.values[0] > 0) total += series.values[0];
    }
    // The legend takes the right side when there is room for it.
    const bool legend = count > 0 && width_ >= 160;
    // The legend needs a width of at least 160 and takes at most 110 or 35% of that width.
    const float legend_width = legend ? std::min(110.0f, width_ * 0.35f) : 0;
    // The disc's side fits the width left of the legend less 24 and the height less 28, and never
    // drops below 10.
    const float side = std::max(10.0f, std::min(width_ - legend_width - 24.0f, height_ - 28.0f));
    const gp::RectF disc(12 + (width_ - legend_width - 24 - side) / 2, (height_ - side) / 2, side, side);
    // With no positive value the pie is drawn as an empty grey ring.
    if (total <= 0) {
      gp::Pen ring(gp::Color(kGrid), 8.0f);
      graphics_.DrawEllipse(&ring, disc.X + 4, disc.Y + 4, disc.Width - 8, disc.Height - 8);
    } else {
      // Slices start at the top (-90 degrees) and follow one another by their share of 360.
      float start = -90;
      gp::Pen separator(gp::Color(kCard), 1.5f);
      for (size_t s = 0; s < count; ++s) {
        const std::vector<int32_t>& values = chart_->series[s].values;
        if (values.empty() || values[0] <= 0) continue;
        const double share = values[0] / total;
        const auto sweep = static_cast<float>(share * 360.0);
        gp::SolidBrush fill{gp::Color(SeriesColour(*chart_, s))};
        graphics_.FillPie(&fill, disc, start, sweep);
        // Each slice is outlined in the card's colour as a separator, except a slice that is the
        // whole disc.
        if (share < 1) graphics_.DrawPie(&separator, disc, start, sweep);
        // Percent labels go only on slices of at least 18 degrees, which is 5%, in a disc of 80
        // pixels or more. They sit 0.32 of the side from the centre.
        if (sweep >= 18 && side >= 80) {
          const double middle = (start + sweep / 2) * 3.14159265358979 / 180;
          const float cx = disc.X + side / 2 + static_cast<float>(std::cos(middle)) * side * 0.32f;
          const float cy = disc.Y + side / 2 + static_cast<float>(std::sin(middle)) * side * 0.32f;
          // The share is rounded to one decimal: 0.1234 gives 12.3%.
          Text(NumberText(std::round(share * 1000) / 10) + L"%", gp::RectF(cx - 30, cy - 9, 60, 18),
               gp::StringAlignmentCenter, 0xFFFFFFFF);
        }
        start += sweep;
      }
    }
    if (!legend) return;
    const float x = width_ - legend_width;
    const float row = 18;
    // The legend rows are centred vertically, at least 8 from the top. Rows that would end past
    // height - 4 are left out.
    const float top = std::max(8.0f, (height_ - row * count) / 2);
    for (size_t s = 0; s < count && top + row * (s + 1) <= height_ - 4; ++s) {
      const std::vector<int32_t>& values = chart_->series[s].values;
      const std::wstring name = L"系列 " + std::to_wstring(s + 1) + L"  " + NumberText(values.empty() ? 0 : values[0]);
      gp::SolidBrush swatch{gp::Color(SeriesColour(*chart_, s))};
      graphics_.FillRectangle(&swatch, x, top + row * s + 5, 9.0f, 9.0f);
      Text(name, gp::RectF(x + 13, top + row * s, legend_width - 14, row), gp::StringAlignmentNear, kLabel);
    }
  }

  // One empty state is shared by all painters for controls with no chart data.
  static inline const ChartState empty_{};
  const EngineControl& control_;
  const ChartState* chart_;
  gp::Graphics graphics_;
  gp::Font font_;
  float width_, height_;
  gp::RectF plot_;
  ChartAxis axis_;
};

void PaintChart(const EngineControl& control, HDC dc, int width, int height) {
  // When EnsureSkinGdiplus fails, the control gets the common look instead of a chart.
  if (!EnsureSkinGdiplus()) {
    PaintCommonLook(control, dc, width, height);
    return;
  }
  ChartPainter(control, dc, width, height).Paint();
}

}  // namespace

void InstallDrawPanelView();

// Registers PaintChart for the four chart kinds, then installs the drawing board's view.
void InstallChartViews() {
  KindView view;
  view.paint = &PaintChart;
  for (int32_t code : {kKindPieChart, kKindBarChart, kKindCurveChart, kKindCandleChart}) RegisterKindView(code, view);
  InstallDrawPanelView();
}

}  // namespace lumo::engine
