/*
 * Lays out the children of a flexible container in lines along a main axis, in the manner of CSS
 * flex. FlexLayout computes everything in int64, in main and cross coordinates that do not depend
 * on direction. It takes each child's basis, breaks the items into lines, and grows or shrinks
 * each line through Shares before placing the items with OffsetBefore. It then sizes and places
 * the lines on the cross axis and aligns each item within its line. Finally it maps main and cross
 * back to x and y, applying reversal and margins and saturating the results to int32.
 */
#include "common/layout/flex_layout.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lumo {
namespace {

// These are the values of mainAxisAlign and crossAxisAlign; item alignment uses only kStart, kEnd
// and kCentre, and any other item value places the item at the start.
enum Align : int32_t { kStart = 0, kEnd = 1, kCentre = 2, kBetween = 3, kEvenly = 4, kAround = 5 };
// crossAxisAlign 6 and 7 act only on the line sizes, and item alignment 4 stretches each item to
// its line.
constexpr int32_t kLinesStretch = 6, kLinesScale = 7, kItemStretch = 4;

int32_t Saturate(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The extra offset before entry `i` of `n` when `free` space is distributed by `align`.
int64_t OffsetBefore(int32_t align, int64_t free, int64_t i, int64_t n) {
  // Only the distributions fall back to the start when space is missing; kEnd and kCentre still
  // use a negative free value and so push items before the start.
  if (align >= kBetween && align <= kAround && free < 0) return 0;
  switch (align) {
    case kEnd: return free;
    case kCentre: return free / 2;
    // A single entry under kBetween is placed at the start.
    case kBetween: return n > 1 ? free * i / (n - 1) : 0;
    // Evenly, with n=2 and free=170: 170/3=56 and 340/3=113, so the items land at 5+56=61 and
    // 5+50+10+113=178.
    case kEvenly: return free * (i + 1) / (n + 1);
    // Around, with n=2 and free=170: 170/4=42 and 510/4=127, which gives 47 and 5+60+10+127=192.
    case kAround: return free * (2 * i + 1) / (2 * n);
    default: return 0;
  }
}

// Shares `amount` among entries by weight with no rounding drift: entry i gets the difference of
// the cumulative shares. Weights (a factor times a size) can pass int64 in a product, so the
// shares are worked out in doubles.
std::vector<int64_t> Shares(int64_t amount, const std::vector<double>& weights) {
  std::vector<int64_t> shares(weights.size(), 0);
  double total = 0;
  for (double w : weights) total += w;
  // With a total weight of zero, for example when every grow factor is 0, each share is 0 and the
  // line keeps its basis.
  if (total <= 0) return shares;
  double before = 0;
  int64_t given = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    before += weights[i];
    // With an amount of 170 and weights 1 and 3, the cumulative shares are 42 (from 42.5, cut
    // toward zero) and 170, so the items get 42 and 128. The last cumulative ratio is exactly 1,
    // so the shares add up to the amount.
    const auto upto = static_cast<int64_t>(static_cast<double>(amount) * (before / total));
    shares[i] = upto - given;
    given = upto;
  }
  return shares;
}

// One child's position and size in main and cross coordinates, before reversal and margins are
// applied.
struct Placed {
  int64_t main = 0, cross = 0, main_size = 0, cross_size = 0;
};

}  // namespace

std::vector<LayoutRect> FlexLayout(const LayoutRecord& container, LayoutSize size, std::span<const FlexItem> items) {
  const int32_t direction = container.mainAxisDirection;
  // Directions 2 and 3 are columns, 1 and 3 reverse the main axis, and wrap 2 reverses the order
  // of the lines; any other direction value acts as a row.
  const bool row = direction != 2 && direction != 3;
  const bool main_reversed = direction == 1 || direction == 3;
  const bool cross_reversed = container.wrap == 2;
  // Margins larger than the size leave a content length of 0 rather than a negative one.
  const int64_t width = std::max<int64_t>(0, int64_t{size.width} - container.marginLeft - container.marginRight);
  const int64_t height = std::max<int64_t>(0, int64_t{size.height} - container.marginTop - container.marginBottom);
  const int64_t main_length = row ? width : height, cross_length = row ? height : width;
  const int64_t main_gap = row ? container.horizontalSpacing : container.verticalSpacing;
  const int64_t cross_gap = row ? container.verticalSpacing : container.horizontalSpacing;

  std::vector<Placed> placed(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const LayoutRecord& record = items[i].record;
    // Negative designed sizes become 0; a record basis is used only when it is above 0.
    const int64_t basis_width = record.basisWidth > 0 ? record.basisWidth : std::max(0, items[i].design.width);
    const int64_t basis_height = record.basisHeight > 0 ? record.basisHeight : std::max(0, items[i].design.height);
    placed[i].main_size = row ? basis_width : basis_height;
    placed[i].cross_size = row ? basis_height : basis_width;
  }

  // Lines: [first, end) ranges of items.
  std::vector<std::pair<size_t, size_t>> lines;
  int64_t used = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    // With wrap 0 only forceLineBreak starts a line. An item that overflows still opens a line of
    // its own, even if it alone is longer than main_length. Example: with a width of 100, 40 and
    // 40 use 80, and 80+40 exceeds 100, so the third item wraps.
    const bool overflows = container.wrap != 0 && used + main_gap + placed[i].main_size > main_length;
    if (lines.empty() || items[i].record.forceLineBreak == 1 || overflows) {
      lines.push_back({i, i + 1});
      used = placed[i].main_size;
    } else {
      lines.back().second = i + 1;
      used += main_gap + placed[i].main_size;
    }
  }

  // Main axis: grow or shrink each line to its length, then place by mainAxisAlign.
  std::vector<int64_t> line_cross(lines.size(), 0);
  for (size_t l = 0; l < lines.size(); ++l) {
    const auto [first, end] = lines[l];
    const int64_t n = static_cast<int64_t>(end - first);
    // Every line holds at least one item, so n-1 is never negative.
    int64_t taken = main_gap * (n - 1);
    for (size_t i = first; i < end; ++i) taken += placed[i].main_size;
    int64_t free = main_length - taken;
    std::vector<double> weights;
    for (size_t i = first; i < end; ++i) {
      const LayoutRecord& record = items[i].record;
      // Growing weighs by the factors alone. Shrinking weighs by factor times basis, so longer
      // items give up more: two items of 80 in 100 have free=-60 and weights of 80 each, so each
      // loses 30 and ends at 50.
      weights.push_back(free > 0 ? std::max(0, record.growFactor)
                                 : double(std::max(0, record.shrinkFactor)) * double(placed[i].main_size));
    }
    const std::vector<int64_t> shares = Shares(free, weights);
    for (size_t i = first; i < end; ++i) {
      const int64_t before = placed[i].main_size;
      // Sizes are clamped at 0, and free drops by the actual change, so any space that could not
      // be taken stays free. With no shrink factors every share is 0 and free stays -60, leaving
      // the items overflowing.
      placed[i].main_size = std::max<int64_t>(0, before + shares[i - first]);
      free -= placed[i].main_size - before;
    }
    int64_t at = 0;
    for (size_t i = first; i < end; ++i) {
      const int64_t k = static_cast<int64_t>(i - first);
      placed[i].main = at + OffsetBefore(container.mainAxisAlign, free, k, n);
      at += placed[i].main_size + main_gap;
      // A line's cross size is the largest cross size among its items.
      line_cross[l] = std::max(line_cross[l], placed[i].cross_size);
    }
  }

  // Cross axis: one unwrapped line fills the container; several lines are placed by crossAxisAlign.
  std::vector<int64_t> line_start(lines.size(), 0);
  // A forced break with wrap 0 makes several lines and so takes the else branch.
  if (lines.size() == 1 && container.wrap == 0) {
    line_cross[0] = cross_length;
  } else {
    const int64_t count = static_cast<int64_t>(lines.size());
    int64_t taken = cross_gap * (count - 1);
    for (int64_t c : line_cross) taken += c;
    int64_t free = cross_length - taken;
    // Stretching applies only to positive free space; otherwise the value 6 reaches OffsetBefore's
    // default case and the lines start at 0.
    if (container.crossAxisAlign == kLinesStretch && free > 0) {
      const auto shares = Shares(free, std::vector<double>(lines.size(), 1.0));
      for (size_t l = 0; l < lines.size(); ++l) line_cross[l] += shares[l];
      free = 0;
    } else if (container.crossAxisAlign == kLinesScale) {
      // Scaling weighs by the line sizes, so it can also shrink the lines. Lines of 30 and 10 in
      // 100 leave 60 free, split 45 and 15, giving lines of 75 and 25.
      const auto shares = Shares(free, std::vector<double>(line_cross.begin(), line_cross.end()));
      int64_t given = 0;
      for (size_t l = 0; l < lines.size(); ++l) {
        line_cross[l] = std::max<int64_t>(0, line_cross[l] + shares[l]);
        given += shares[l];
      }
      // When the line sizes sum above 0 the shares add up to free, so free becomes 0.
      free -= given;
    }
    int64_t at = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
      line_start[l] = at + OffsetBefore(container.crossAxisAlign, free, static_cast<int64_t>(l), count);
      at += line_cross[l] + cross_gap;
    }
  }
  for (size_t l = 0; l < lines.size(); ++l) {
    for (size_t i = lines[l].first; i < lines[l].second; ++i) {
      const int32_t own = items[i].record.alignSelf;
      // alignSelf 1 to 5 maps to 0 to 4. For example, alignSelf 3 means centre: a spare of
      // 90-20=70 halves to 35, giving a top of 40.
      const int32_t align = own >= 1 && own <= 5 ? own - 1 : container.crossAxisItemAlign;
      // Stretching replaces the item's own cross size, so the spare space below becomes 0.
      if (align == kItemStretch) placed[i].cross_size = line_cross[l];
      const int64_t spare = line_cross[l] - placed[i].cross_size;
      placed[i].cross = line_start[l] + (align == kEnd ? spare : align == kCentre ? spare / 2 : 0);
    }
  }

  std::vector<LayoutRect> rects;
  rects.reserve(items.size());
  for (const Placed& p : placed) {
    // Reversal mirrors the position within the content length. Right to left, the first item at 0
    // with a size of 50 goes to 290-0-50=240, plus the margin 5, giving 245.
    const int64_t main = main_reversed ? main_length - p.main - p.main_size : p.main;
    const int64_t cross = cross_reversed ? cross_length - p.cross - p.cross_size : p.cross;
    const int64_t x = (row ? main : cross) + container.marginLeft;
    const int64_t y = (row ? cross : main) + container.marginTop;
    rects.push_back({Saturate(x), Saturate(y), Saturate(row ? p.main_size : p.cross_size),
                     Saturate(row ? p.cross_size : p.main_size)});
  }
  return rects;
}

}  // namespace lumo
