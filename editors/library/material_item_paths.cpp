/*
 * Keeps the tree items' paths in a vector indexed like the tree's items. Each method checks its
 * index range first, so a bad index changes nothing and At answers an empty path.
 */
#include "editors/library/material_item_paths.h"

#include <algorithm>

namespace lumo::editors {

bool MaterialItemPaths::Insert(int32_t first, std::span<const std::wstring> paths) {
  // first may equal size, which appends after the last path.
  if (first < 0 || static_cast<size_t>(first) > paths_.size()) return false;
  paths_.insert(paths_.begin() + first, paths.begin(), paths.end());
  return true;
}

void MaterialItemPaths::Erase(int32_t first, int32_t count) {
  if (first < 0 || count <= 0 || static_cast<size_t>(first) >= paths_.size()) return;
  // The end is clamped to the size: Erase(3, 10) on five paths removes indexes 3 and 4.
  const size_t end = std::min(paths_.size(), static_cast<size_t>(first) + static_cast<size_t>(count));
  paths_.erase(paths_.begin() + first, paths_.begin() + static_cast<std::ptrdiff_t>(end));
}

std::wstring MaterialItemPaths::At(int32_t item) const {
  if (item < 0 || static_cast<size_t>(item) >= paths_.size()) return {};
  return paths_[static_cast<size_t>(item)];
}

}  // namespace lumo::editors
