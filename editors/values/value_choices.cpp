/*
 * Linear search that returns the index of the first choice whose value matches. When none matches,
 * it falls back to index 0.
 */
#include "editors/values/value_choices.h"

namespace lumo::editors {

size_t ChoiceIndexOf(std::span<const ValueChoice> choices, int32_t value) {
  for (size_t i = 0; i < choices.size(); ++i)
    if (choices[i].value == value) return i;
  return 0;
}

}  // namespace lumo::editors
