/*
 * Works out how many skin elements the copy-count box asks for, packs a run of elements (1-based)
 * into element-list bytes, and writes given elements back over existing ones. Copy and paste both
 * stop at the skin's last element, and paste never grows the skin.
 */
#include "skin/element_copy.h"

#include <algorithm>

#include "common/text/decimal_numbers.h"
#include "skin/element_list.h"

namespace lumo::skin {

int32_t CopyCountFromBox(int32_t button, std::string_view text, int32_t first, int32_t element_count) {
  // A `first` outside 1..element_count gives 0, which also covers an empty skin.
  if (first < 1 || first > element_count) return 0;
  // With 10 elements and first 8, rest is 3, so button 3 (twelve) answers 3.
  const int32_t rest = element_count - first + 1;
  int32_t count = 0;
  switch (button) {
    case 0: count = LeadingInt32(text); break;
    case 1: count = 4; break;
    case 2: count = 8; break;
    case 3: count = 12; break;
    case 4: count = rest; break;
    default: return 0;
  }
  // A zero or negative typed count gives 0.
  return count < 1 ? 0 : std::min(count, rest);
}

ByteBlock CopySkinElements(const SkinInfo& skin, int32_t first, int32_t count) {
  const int32_t total = skin.GetElementCount();
  if (count < 1 || first < 1 || first > total) return {};
  // The run is clipped to the elements left from `first`.
  count = std::min(count, total - first + 1);
  std::vector<ByteBlock> pictures(static_cast<size_t>(count));
  std::vector<ElementRecord> records(static_cast<size_t>(count));
  for (int32_t k = 0; k < count; ++k)
    skin.GetElement(first + k, records[static_cast<size_t>(k)], pictures[static_cast<size_t>(k)], false, false);
  return PackElementList(pictures, records, 1);
}

int32_t PasteSkinElements(SkinInfo& skin, int32_t first, const std::vector<ByteBlock>& pictures,
                          const std::vector<ElementRecord>& records) {
  if (first < 1) return 0;
  int32_t pasted = 0;
  for (size_t k = 0; k < records.size() && k < pictures.size(); ++k) {
    // The sum is formed in 64 bits, so first + k cannot overflow before it is compared.
    int64_t target = int64_t{first} + static_cast<int64_t>(k);
    // Pasting stops at the last element, and the loop already stops at the shorter of the two
    // lists.
    if (target > skin.GetElementCount()) break;
    skin.SetElement(static_cast<int32_t>(target), records[k], pictures[k], false, false);
    ++pasted;
  }
  return pasted;
}

}  // namespace lumo::skin
