#include "editors/library/library_files.h"

#include <windows.h>

#include "common/text/wide_text.h"
#include "editors/library/library_patterns.h"

namespace lumo::editors {
namespace {

bool IsDotEntry(std::wstring_view name) { return name == L"." || name == L".."; }

// Calls visit(entry) for every entry of pattern (a wide path with wildcards).
template <class Visit>
void ForEachEntry(const std::wstring& pattern, Visit visit) {
  WIN32_FIND_DATAW entry{};
  HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (!IsDotEntry(entry.cFileName)) visit(entry);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
}

bool DeleteWideTree(const std::wstring& folder) {
  bool ok = true;
  ForEachEntry(folder + L"\\*", [&](const WIN32_FIND_DATAW& entry) {
    const std::wstring path = folder + L"\\" + entry.cFileName;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
      SetFileAttributesW(path.c_str(), entry.dwFileAttributes & ~FILE_ATTRIBUTE_READONLY);
    const bool directory = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const bool link = (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (!directory) {
      ok = DeleteFileW(path.c_str()) && ok;
    } else if (link) {
      ok = RemoveDirectoryW(path.c_str()) && ok;  // the junction itself, not what it points to
    } else {
      ok = DeleteWideTree(path) && ok;
    }
  });
  return RemoveDirectoryW(folder.c_str()) && ok;
}

}  // namespace

std::vector<std::string> ListFolderEntries(const std::string& folder, std::string_view pattern, bool folders) {
  std::vector<std::string> found;
  const std::string base = WithTrailingBackslash(folder);
  ForEachEntry(TextToWide(base + std::string(pattern)), [&](const WIN32_FIND_DATAW& entry) {
    const bool directory = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (directory == folders) found.push_back(base + WideToText(entry.cFileName));
  });
  return found;
}

std::vector<std::string> ListFilesByPattern(const std::string& folder, std::string_view pattern) {
  std::vector<std::string> found;
  size_t start = 0;
  while (true) {
    const size_t end = pattern.find('|', start);
    const std::string_view part = pattern.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    for (auto& path : ListFolderEntries(folder, part, false)) found.push_back(std::move(path));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return found;
}

bool CopyLibraryFile(const std::string& source, const std::string& target) {
  return CopyFileW(TextToWide(source).c_str(), TextToWide(target).c_str(), FALSE) != 0;
}

bool MakeLibraryFolder(const std::string& path) { return CreateDirectoryW(TextToWide(path).c_str(), nullptr) != 0; }

bool DeleteFolderTree(const std::string& path) {
  std::wstring folder = TextToWide(path);
  while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  if (folder.empty() || (folder.size() == 2 && folder[1] == L':')) return false;
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return RemoveDirectoryW(folder.c_str()) != 0;
  return DeleteWideTree(folder);
}

}  // namespace lumo::editors
