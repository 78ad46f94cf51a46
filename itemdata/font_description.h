#pragma once
// A font of the Lumo controls: a face name and five int32 values, and its 84-byte form
// `FontBlob`: 64 bytes of UTF-16LE face name (zero-padded), then size, style, render mode and the
// two render parameters, little-endian.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/bytes/byte_reader.h"

namespace lumo::itemdata {

constexpr size_t kFontBlobSize = 84;
constexpr size_t kFontNameField = 64;

struct FontRecord {
  std::vector<uint8_t> face_name;  // UTF-16LE bytes as set or loaded (terminator included)
  int32_t size = 0;
  int32_t style = 0;
  int32_t render_mode = 0;
  int32_t render_param1 = 0;
  int32_t render_param2 = 0;

  bool operator==(const FontRecord&) const = default;
};

// Whether LoadFontBlob reads the bytes whole (exactly 84 bytes, or none: an empty value).
[[nodiscard]] ReadFailure CheckFontBlob(std::span<const uint8_t> bytes);

class FontDescription {
 public:
  // Anything but exactly 84 bytes leaves the description as it was.
  void LoadFontBlob(std::span<const uint8_t> bytes);
  [[nodiscard]] std::array<uint8_t, kFontBlobSize> PackFontBlob() const;

  // The face name is handled as UTF-16 here; the program's code page 936 form is converted at
  // the window that shows it.
  void SetFontDescription(std::u16string_view face_name, int32_t size, int32_t style, int32_t render_mode,
                          int32_t render_param1, int32_t render_param2);
  // The face name up to its first zero code unit, at most 32 code units.
  std::u16string FaceName() const;
  const FontRecord& GetFontDescription() const { return record_; }

  FontRecord CloneFontRecord() const { return record_; }

 private:
  FontRecord record_;
};

}  // namespace lumo::itemdata
