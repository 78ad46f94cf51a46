/*
 * Splits a box's joined button titles at each "&&", dropping empty parts, and recognises the
 * cancel title by exact match.
 */
#include "engine/popups/box_buttons.h"

namespace lumo::engine {

std::vector<std::u16string> SplitButtonTitles(std::u16string_view joined) {
  std::vector<std::u16string> titles;
  size_t start = 0;
  // Using <= lets a trailing part be checked. For "a&&&&b" the middle part is empty and is
  // dropped, which leaves "a" and "b".
  while (start <= joined.size()) {
    const size_t end = joined.find(u"&&", start);
    const std::u16string_view part = joined.substr(start, end == std::u16string_view::npos ? end : end - start);
    if (!part.empty()) titles.emplace_back(part);
    if (end == std::u16string_view::npos) break;
    start = end + 2;
  }
  if (titles.empty()) titles.emplace_back(u"确定");
  return titles;
}

bool IsCancelButton(std::u16string_view title) { return title == u"取消"; }

}  // namespace lumo::engine
