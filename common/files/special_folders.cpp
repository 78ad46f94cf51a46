/*
 * Finds system folders through the shell and the temp-path call and gives them as text with a
 * trailing backslash. The running program's own path is found by growing a buffer until the module
 * name fits.
 */
#include "common/files/special_folders.h"

#include <windows.h>
#include <shlobj.h>

#include <string_view>

#include "common/text/text_convert.h"

namespace lumo {
namespace {

std::string ToText(const wchar_t* path) {
  return Utf16ToText(std::u16string_view(reinterpret_cast<const char16_t*>(path)));
}

int ShellFolderId(int kind) {
  switch (kind) {
    case kFolderDocuments: return CSIDL_PERSONAL;
    case kFolderFavorites: return CSIDL_FAVORITES;
    case kFolderFonts: return CSIDL_FONTS;
    case kFolderStartMenu: return CSIDL_STARTMENU;
    case kFolderPrograms: return CSIDL_PROGRAMS;
    case kFolderStartup: return CSIDL_STARTUP;
    case kFolderAppData: return CSIDL_APPDATA;
    case kFolderWindows: return CSIDL_WINDOWS;
    case kFolderSystem: return CSIDL_SYSTEM;
    case kFolderInternetCache: return CSIDL_INTERNET_CACHE;
    case kFolderCommonAppData: return CSIDL_COMMON_APPDATA;
    // kFolderDesktop and any unknown kind end up here.
    default: return CSIDL_DESKTOPDIRECTORY;
  }
}

}  // namespace

std::string GetTempFolder() {
  wchar_t path[MAX_PATH + 1] = {};
  DWORD length = GetTempPathW(MAX_PATH + 1, path);
  // GetTempPathW answers the needed size when the buffer is too small, so a length above MAX_PATH
  // means the path did not fit.
  if (length == 0 || length > MAX_PATH) return {};
  return ToText(path);
}

std::string GetSpecialFolder(int kind) {
  // The temp folder has no case in the shell id switch, so it takes the temp-path call instead.
  if (kind == kFolderTemp) return GetTempFolder();
  wchar_t path[MAX_PATH + 1] = {};
  if (!SHGetSpecialFolderPathW(nullptr, path, ShellFolderId(kind), FALSE)) return {};
  std::wstring folder(path);
  if (folder.empty()) return {};
  if (folder.back() != L'\\') folder.push_back(L'\\');
  return ToText(folder.c_str());
}

std::wstring RunningProgramFile() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A full buffer means the name may have been cut, so only a length below the size counts as
    // complete.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    if (path.size() >= 32768) return {};  // no Windows path is longer
    // Starting from 260 units, seven doublings reach 33280, the last size tried.
    path.resize(path.size() * 2);
  }
}

std::wstring RunningProgramFolder() {
  const std::wstring path = RunningProgramFile();
  const size_t slash = path.find_last_of(L"\\/");
  // The slash is kept, so "C:\x\a.exe" gives "C:\x\"; a path with no slash gives empty.
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

}  // namespace lumo
