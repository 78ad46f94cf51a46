// A picture element's crop and nine-slice fields come from skin files as they stand. The clamp
// must keep a drawable crop inside the picture and the insets inside the crop for any values.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/slices/picture_slices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int32_t fields[10] = {};
  if (size) std::memcpy(fields, data, size < sizeof fields ? size : sizeof fields);
  const lumo::PictureSlices stored{fields[0], fields[1], fields[2], fields[3],
                                   fields[4], fields[5], fields[6], fields[7]};
  const int32_t width = fields[8], height = fields[9];
  const lumo::PictureSlices s = lumo::ClampPictureSlices(stored, width, height);
  if (s.x < 0 || s.y < 0) __builtin_trap();
  // A crop of w or h 0 or less draws nothing: nothing more is asked of it.
  if (s.w <= 0 || s.h <= 0) return 0;
  // A crop that draws lies in the picture, its insets are inside it and leave no negative middle,
  // and clamping it again changes nothing.
  if (int64_t{s.x} + s.w > width || int64_t{s.y} + s.h > height) __builtin_trap();
  if (s.l < 0 || s.t < 0 || s.r < 0 || s.b < 0) __builtin_trap();
  if (int64_t{s.l} + s.r > s.w || int64_t{s.t} + s.b > s.h) __builtin_trap();
  if (lumo::ClampPictureSlices(s, width, height) != s) __builtin_trap();
  return 0;
}
