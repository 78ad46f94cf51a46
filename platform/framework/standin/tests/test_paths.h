// Paths of the helper programs built beside the test program.
#pragma once

#include <windows.h>

#include <string>

#include "common/text/wide_text.h"

namespace lumo::framework::testing {

inline std::string ProgramFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path);
  folder.resize(folder.find_last_of(L"\\/") + 1);
  return WideToText(folder);
}

}  // namespace lumo::framework::testing
