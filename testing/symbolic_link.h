#pragma once
// Symbolic links for tests of the user's file. Wine's CreateSymbolicLinkW answers success and makes
// nothing; there the system's own ln makes the link (a Unix program that Wine starts; it gives no
// handle to wait on, so the test waits until the link names its target).
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "common/files/whole_file.h"

namespace lumo::testing {

// The Unix path of a Windows path under Wine (as UTF-16); none elsewhere.
inline std::optional<std::wstring> UnixPathUnderWine(const std::wstring& path) {
  using UnixName = char*(CDECL*)(const wchar_t*);
  const auto unix_name =
      reinterpret_cast<UnixName>(reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (unix_name == nullptr) return std::nullopt;
  char* name = unix_name(path.c_str());
  if (name == nullptr) return std::nullopt;
  std::wstring wide(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, name, -1, nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, name, -1, wide.data(), static_cast<int>(wide.size()));
  HeapFree(GetProcessHeap(), 0, name);
  if (!wide.empty()) wide.pop_back();
  return wide;
}

// Makes `link` a symbolic link whose text is `target`: a full path, or one relative to the link's
// folder ("..\\b\\real.txt", "real.txt"). The target must exist. True once the link names it.
inline bool MakeSymbolicLink(const std::wstring& link, const std::wstring& target) {
  const bool absolute = target.size() > 2 && target[1] == L':';
  if (const std::optional<std::wstring> unix_link = UnixPathUnderWine(link)) {
    std::wstring text = target;
    if (absolute) {
      const std::optional<std::wstring> unix_target = UnixPathUnderWine(target);
      if (!unix_target) return false;
      text = *unix_target;
    }
    for (wchar_t& c : text) c = c == L'\\' ? L'/' : c;
    std::wstring command = L"/bin/ln -s \"" + text + L"\" \"" + *unix_link + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
      return false;
    }
    if (started.hThread) CloseHandle(started.hThread);
    if (started.hProcess) CloseHandle(started.hProcess);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!IsLinkToElsewhere(link)) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }
  return CreateSymbolicLinkW(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
         IsLinkToElsewhere(link);
}

}  // namespace lumo::testing
