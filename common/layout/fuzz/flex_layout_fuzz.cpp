// Any records laid out flexibly: the container from the first 164 bytes, then a child from each
// further 164 (its design size from its margin fields). No overflow, one rectangle per child.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/layout/flex_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  lumo::LayoutRecord container;
  lumo::UnpackLayoutRecord(bytes.first(std::min(size, lumo::kLayoutRecordSize)), container);
  std::vector<lumo::FlexItem> items;
  for (size_t at = lumo::kLayoutRecordSize; at + lumo::kLayoutRecordSize <= size && items.size() < 64;
       at += lumo::kLayoutRecordSize) {
    lumo::FlexItem item;
    lumo::UnpackLayoutRecord(bytes.subspan(at, lumo::kLayoutRecordSize), item.record);
    item.design = {item.record.marginLeft, item.record.marginTop};
    items.push_back(item);
  }
  const auto rects = lumo::FlexLayout(container, {container.left, container.top}, items);
  if (rects.size() != items.size()) std::abort();
  return 0;
}
