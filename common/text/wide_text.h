#pragma once
// The Windows call boundary: the program's code page 936 texts as wchar_t strings and back
// (wchar_t is one UTF-16 unit on Windows). Portable code uses std::u16string instead.
#include <string>
#include <string_view>

#include "common/text/text_convert.h"

namespace lumo {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t texts are for Windows calls only");

inline std::wstring TextToWide(std::string_view text) {
  std::u16string wide = TextToUtf16(text, kCodePage936);
  return std::wstring(wide.begin(), wide.end());
}

inline std::string WideToText(std::wstring_view text) {
  return Utf16ToText(std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()), kCodePage936);
}

}  // namespace lumo
