#pragma once
// Copying and pasting runs of skin elements as element lists (the skin editors' "复制N" and
// "粘贴N"), and the copy count chosen in the copy-count box.
#include <cstdint>
#include <string_view>
#include <vector>

#include "skin/element_record.h"
#include "skin/skin_info.h"

namespace lumo::skin {

// The count of elements to copy from element `first` (1-based) of `element_count`, for the
// pressed button (0 the typed text's leading integer, " -7x" gives -7, 1 four, 2 eight, 3 twelve,
// 4 the rest; anything else: the box was closed). Never more than the elements from `first` to
// the end; 0 means copy nothing, which is also the answer for a negative typed count.
int32_t CopyCountFromBox(int32_t button, std::string_view text, int32_t first, int32_t element_count);

// Elements first .. first + count - 1 as an element list; empty bytes when there is nothing to copy.
[[nodiscard]] ByteBlock CopySkinElements(const SkinInfo& skin, int32_t first, int32_t count);

// Overwrites elements from `first` on with the given ones, stopping at the skin's last element
// (nothing is appended). Answers how many were pasted.
int32_t PasteSkinElements(SkinInfo& skin, int32_t first, const std::vector<ByteBlock>& pictures,
                          const std::vector<ElementRecord>& records);

}  // namespace lumo::skin
