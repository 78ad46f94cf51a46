// The engine's drawing reads a control's skin bytes in place (DecodeSkinBytes into a view, the
// pictures left where they lie) before it decodes the pictures through GDI+. For any bytes the
// view must say what the copying reader says, and every picture it points at must lie inside the
// input or the record form's own copy.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/skininfo/skin_info_record.h"

using namespace lumo::engine;

namespace {

bool Inside(std::span<const uint8_t> part, const uint8_t* begin, size_t size) {
  if (part.empty()) return true;
  return part.data() >= begin && part.data() + part.size() <= begin + size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  SkinContent copied;
  const SkinDecodeResult copied_result = DecodeSkinBytes(bytes, copied);
  SkinContentView view;
  SkinContent record_form;
  const SkinDecodeResult view_result = DecodeSkinBytes(bytes, view, record_form);
  if (view_result != copied_result) __builtin_trap();
  if (view_result == SkinDecodeResult::kDamaged) return 0;
  if (view.version != copied.version || view.kind != copied.kind || view.params != copied.params ||
      view.elements != copied.elements || view.pictures.size() != copied.pictures.size())
    __builtin_trap();
  for (size_t i = 0; i < view.pictures.size(); ++i) {
    const std::span<const uint8_t> picture = view.pictures[i];
    bool placed = Inside(picture, data, size);
    for (const std::vector<uint8_t>& own : record_form.pictures) placed = placed || Inside(picture, own.data(), own.size());
    if (!placed) __builtin_trap();
    if (!std::equal(picture.begin(), picture.end(), copied.pictures[i].begin(), copied.pictures[i].end()))
      __builtin_trap();
  }
  return 0;
}
