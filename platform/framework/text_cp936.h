// Code page 936 <-> UTF-16 at the Windows call boundary (wchar_t is 2 bytes there).
#pragma once

#include <string>
#include <string_view>

#include "common/text/wide_text.h"

namespace lumo::framework {

inline std::wstring Cp936ToWide(std::string_view text) { return TextToWide(text); }
inline std::string WideToCp936(std::wstring_view text) { return WideToText(text); }

}  // namespace lumo::framework
