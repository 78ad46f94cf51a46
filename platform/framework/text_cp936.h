// Code page 936 <-> UTF-16 at the Windows call boundary (wchar_t is 2 bytes there).
#pragma once

#include <string>
#include <string_view>

#include "common/text/text_convert.h"

namespace lumo::framework {

inline std::wstring Cp936ToWide(std::string_view text) {
  std::u16string wide = TextToUtf16(text, kCodePage936);
  return std::wstring(wide.begin(), wide.end());
}

inline std::string WideToCp936(std::wstring_view text) {
  return Utf16ToText(std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()),
                     kCodePage936);
}

}  // namespace lumo::framework
