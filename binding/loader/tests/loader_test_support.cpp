/*
 * Gives each test process a private temporary folder, made once during static initialization and
 * named by TMP and TEMP, unless the process is a child copy, which keeps its starter's folder. The
 * module path, whole-file read and write helpers, and the reader and planter of the shared path
 * mapping all build on that folder.
 */
#include "binding/loader/tests/loader_test_support.h"

#include <algorithm>
#include <cstring>

#include "binding/loader/engine_loader.h"

namespace lumo::loader::testing {
namespace {

std::wstring MakePrivateTempFolder() {
  wchar_t base[MAX_PATH + 1];
  DWORD length = GetTempPathW(MAX_PATH + 1, base);
  // A copy a scenario started to run beside it (several_copies_test) shares its starter's folder.
  if (GetEnvironmentVariableW(L"LUMO_LOADER_CHILD", nullptr, 0) != 0 && length > 0 && length <= MAX_PATH) {
    return std::wstring(base, length);
  }
  // GetTempPathW's answer already ends in a backslash, so the id follows directly, as in
  // ...\Temp\lumo-loader-4242.
  std::wstring folder = std::wstring(base, length) + L"lumo-loader-" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(folder.c_str(), nullptr);
  // Later GetTempPathW calls here, and in children that inherit the environment, then answer this
  // folder.
  SetEnvironmentVariableW(L"TMP", folder.c_str());
  SetEnvironmentVariableW(L"TEMP", folder.c_str());
  return folder + L"\\";
}

// Makes the folder (and points TMP and TEMP at it) when the program starts, before any test
// asks for a temporary path.
struct TempFolderAtStart {
  TempFolderAtStart() { PrivateTempFolder(); }
} temp_folder_at_start;

}  // namespace

const std::wstring& PrivateTempFolder() {
  // The folder is made once; the first call comes from temp_folder_at_start during static
  // initialization.
  static const std::wstring folder = MakePrivateTempFolder();
  return folder;
}

std::wstring TempModulePath() { return PrivateTempFolder() + L"LumoCore_Win32_20230415.lib"; }

std::vector<uint8_t> ReadFileBytes(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  // The vector is trimmed to what ReadFile delivered, so a failed read gives an empty vector.
  std::vector<uint8_t> bytes(GetFileSize(file, nullptr));
  DWORD got = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
  CloseHandle(file);
  bytes.resize(got);
  return bytes;
}

bool WriteFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
  // CREATE_ALWAYS truncates an existing file; with no sharing, a file open elsewhere or read-only
  // makes this answer false.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD wrote = 0;
  BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr);
  CloseHandle(file);
  return ok && wrote == bytes.size();
}

std::string MappingText(bool* exists) {
  HANDLE mapping = OpenFileMappingW(FILE_MAP_READ, FALSE, SharedPathMappingName().c_str());
  *exists = mapping != nullptr;
  if (!mapping) return {};
  // Only 1024 bytes are mapped and strnlen stops there, so text with no terminator is cut at 1024
  // characters.
  const char* view = static_cast<const char*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 1024));
  std::string text = view ? std::string(view, strnlen(view, 1024)) : std::string();
  if (view) UnmapViewOfFile(view);
  CloseHandle(mapping);
  return text;
}

std::wstring ForeignModulePath() {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self, length);
  return path.substr(0, path.find_last_of(L'\\') + 1) + L"foreign_module.dll";
}

bool ForeignModuleWasLoaded() {
  // It counts as loaded if it is in this process now or if the marker its DllMain writes exists.
  return GetModuleHandleW(ForeignModulePath().c_str()) != nullptr ||
         GetFileAttributesW((ForeignModulePath() + L".loaded").c_str()) != INVALID_FILE_ATTRIBUTES;
}

void PlantMapping(const std::string& path) {
  // The handle is made once and never closed, so the named mapping lives until the process ends.
  static HANDLE mapping =
      CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 1024, SharedPathMappingName().c_str());
  if (!mapping) return;
  char* view = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 1024));
  if (!view) return;
  // Zeroing first and copying at most 1023 bytes keeps the text terminated within the view.
  std::memset(view, 0, 1024);
  std::memcpy(view, path.data(), std::min<size_t>(path.size(), 1023));
  UnmapViewOfFile(view);
}

}  // namespace lumo::loader::testing
