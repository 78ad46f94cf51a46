/*
 * Keeps an edit box's bytes, or none when they are under two bytes or start with a zero character.
 */
#include "editors/values/edit_box_text.h"

namespace lumo::editors {

std::vector<uint8_t> StoredBoxText(std::vector<uint8_t> content) {
  const bool empty_text = content.size() < 2 || (content[0] == 0 && content[1] == 0);
  if (empty_text) return {};
  return content;
}

}  // namespace lumo::editors
