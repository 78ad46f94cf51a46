/*
 * Draws a button title on one line when its measured width fits inside the edges, or else as two
 * lines split by SplitTitleInTwo and centred together when the rectangle is at least two text
 * heights tall.
 */
#include "engine/controls/win/button_title.h"

#include <vector>

#include "common/layout/text_lines.h"

namespace lumo::engine {

void DrawButtonTitle(HDC dc, const std::wstring& title, const RECT& rect) {
  constexpr UINT kLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
  if (title.empty() || rect.right <= rect.left) return;
  const int width = rect.right - rect.left - 2 * kButtonTitleMargin;
  // ends[i] receives the width of the first i + 1 characters, which goes to SplitTitleInTwo along
  // with the width less both margins.
  std::vector<int> ends(title.size());
  SIZE extent{};
  TEXTMETRICW metrics{};
  const bool measured = GetTextExtentExPointW(dc, title.c_str(), static_cast<int>(title.size()), 0, nullptr, ends.data(),
                                              &extent) &&
                        GetTextMetricsW(dc, &metrics);
  const bool one_line = extent.cx <= rect.right - rect.left - 2 * kButtonEdge;
  // A split of 0 means one line: measuring failed, the title fits, or the rectangle is too short
  // for two lines.
  const size_t split = measured && !one_line && rect.bottom - rect.top >= 2 * metrics.tmHeight
                           ? SplitTitleInTwo(ends, width)
                           : 0;
  RECT line = rect;
  if (split == 0) {
    DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &line, kLine);
    return;
  }
  // Centres the pair of lines; a 40-pixel rectangle with 16-pixel lines starts them 4 pixels below
  // its top.
  const int top = rect.top + (rect.bottom - rect.top - 2 * metrics.tmHeight) / 2;
  line.top = top;
  line.bottom = top + metrics.tmHeight;
  DrawTextW(dc, title.c_str(), static_cast<int>(split), &line, kLine);
  line.top = line.bottom;
  line.bottom = line.top + metrics.tmHeight;
  DrawTextW(dc, title.c_str() + split, static_cast<int>(title.size() - split), &line, kLine);
}

}  // namespace lumo::engine
