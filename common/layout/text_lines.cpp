#include "common/layout/text_lines.h"

#include <algorithm>

namespace lumo {

std::vector<size_t> BreakTextLines(std::span<const int> ends, int width) {
  std::vector<size_t> breaks;
  size_t start = 0;
  int offset = 0;
  while (start < ends.size()) {
    size_t end = start + 1;  // at least one character a line
    while (end < ends.size() && ends[end] - offset <= width) ++end;
    breaks.push_back(end);
    offset = ends[end - 1];
    start = end;
  }
  if (breaks.empty()) breaks.push_back(0);
  return breaks;
}

size_t SplitTitleInTwo(std::span<const int> ends, int width) {
  if (ends.size() < 2 || BreakTextLines(ends, width).size() != 2) return 0;
  const size_t middle = (ends.size() + 1) / 2;
  // The middle split fits unless one half is much wider than the other; the first line then
  // takes what fits.
  const bool fits = ends[middle - 1] <= width && ends.back() - ends[middle - 1] <= width;
  return fits ? middle : BreakTextLines(ends, width).front();
}

}  // namespace lumo
