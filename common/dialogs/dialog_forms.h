// Platform-free parts of the common dialogs: how the caller's texts become the dialog's UTF-16
// buffers, and how the dialog's results come back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/dialogs/common_dialogs.h"

namespace lumo {

// The caller's "name|pattern|name|pattern" filter as the dialog's list of zero-terminated texts,
// ended by an extra zero. The "|" are replaced after converting to UTF-16: in code page 936 the
// byte of "|" also occurs as the second byte of double-byte characters.
std::u16string FilterForDialog(std::string_view filter);

// The result of a multiple-selection dialog, read up to its first pair of zero units: a single
// full path when it holds no zero, else the folder and the chosen names, joined into full paths
// separated by CR LF.
std::u16string JoinChosenFiles(std::u16string_view buffer);

// At most `units` UTF-16 units, never ending on the first half of a surrogate pair.
std::u16string CutToUnits(std::u16string text, size_t units);

// What the font dialog hands back, in the terms of its font structure.
struct ChosenFont {
  int32_t weight = 0;
  bool italic = false;
  bool strikeout = false;
  bool underline = false;
  int32_t escapement = 0;
  int32_t point_size_tenths = 0;
  std::u16string face;
};
FontChoice FontChoiceFromDialog(const ChosenFont& chosen);

}  // namespace lumo
