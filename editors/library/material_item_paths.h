// The full path of every item of the library tree, in the tree's display order, as wide text (a
// name outside code page 936 stays whole). Items come in as runs of consecutive indexes and leave
// with their subtrees, so the list shifts as the tree does.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lumo::editors {

class MaterialItemPaths {
 public:
  // The paths of new items first, first + 1, ...; false (nothing kept) when first is not an index
  // at which the tree could have put them (0 to size).
  bool Insert(int32_t first, std::span<const std::wstring> paths);
  // Removes count items from first on; the part outside the list is ignored.
  void Erase(int32_t first, int32_t count);
  // The item's path; "" outside the list.
  std::wstring At(int32_t item) const;
  size_t size() const { return paths_.size(); }
  void Clear() { paths_.clear(); }

 private:
  std::vector<std::wstring> paths_;
};

}  // namespace lumo::editors
