#pragma once
// One picture's bytes held once and shared: elements that use the same picture, copies of a skin
// record and the packing road all point at one immutable block. Changing a picture makes a new
// block, so a holder never sees another's change. A null pointer is a picture without bytes.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

#include "skin/element_record.h"

namespace lumo::skin {

using SharedPicture = std::shared_ptr<const ByteBlock>;

// A new block holding a copy of the bytes; null for no bytes.
inline SharedPicture MakeSharedPicture(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return nullptr;
  return std::make_shared<const ByteBlock>(bytes.begin(), bytes.end());
}

inline std::span<const uint8_t> PictureBytes(const SharedPicture& picture) {
  return picture ? std::span<const uint8_t>(*picture) : std::span<const uint8_t>();
}

// `held` when it holds these bytes already, else a new block of them: a picture set again as it
// was keeps its block, so packing and drawing know it at once.
inline SharedPicture KeepOrMakeSharedPicture(const SharedPicture& held, std::span<const uint8_t> bytes) {
  if (held && std::ranges::equal(*held, bytes)) return held;
  return MakeSharedPicture(bytes);
}

// Same length and same bytes; the same block answers at once.
inline bool SamePictureBytes(const SharedPicture& a, const SharedPicture& b) {
  if (a == b) return true;
  std::span<const uint8_t> x = PictureBytes(a);
  std::span<const uint8_t> y = PictureBytes(b);
  return std::ranges::equal(x, y);
}

}  // namespace lumo::skin
