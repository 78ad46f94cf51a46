/*
 * Handles wide-path files and folders of the library through the Windows file API. ForEachEntry
 * wraps FindFirstFileW and skips "." and "..". Listing, containment checks and deletion build on
 * it, and reading and copying go through the whole-file helpers. Deleting a tree recurses depth
 * first, clears read-only marks, and removes a junction itself rather than what it points to.
 */
#include "editors/library/library_files.h"

#include <windows.h>

#include "common/files/whole_file.h"
#include "common/text/wide_text.h"
#include "editors/library/library_names.h"

namespace lumo::editors {
namespace {

bool IsDotEntry(std::wstring_view name) { return name == L"." || name == L".."; }

// Calls visit(entry) for every entry of pattern (a wide path with wildcards).
template <class Visit>
void ForEachEntry(const std::wstring& pattern, Visit visit) {
  WIN32_FIND_DATAW entry{};
  HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
  // A missing folder or a pattern with no match visits nothing.
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (!IsDotEntry(entry.cFileName)) visit(entry);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
}

// Deletes contents before the folder itself and keeps going after a failure; ok ends false if any
// step failed.
bool DeleteWideTree(const std::wstring& folder) {
  bool ok = true;
  ForEachEntry(folder + L"\\*", [&](const WIN32_FIND_DATAW& entry) {
    const std::wstring path = folder + L"\\" + entry.cFileName;
    // DeleteFileW fails on read-only files, so the mark is cleared first.
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
      SetFileAttributesW(path.c_str(), entry.dwFileAttributes & ~FILE_ATTRIBUTE_READONLY);
    const bool directory = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const bool link = (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (!directory) {
      // The call comes before ok, so it still runs after an earlier failure.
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

// Returns full paths of directories when folders is true and of files otherwise: folder "C:\lib"
// with pattern "*.ListDataEx" gives "C:\lib\a.ListDataEx".
std::vector<std::wstring> ListFolderEntries(const std::wstring& folder, std::string_view pattern, bool folders) {
  std::vector<std::wstring> found;
  std::wstring base = folder;
  if (base.empty() || (base.back() != L'\\' && base.back() != L'/')) base += L'\\';
  ForEachEntry(base + TextToWide(pattern), [&](const WIN32_FIND_DATAW& entry) {
    const bool directory = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (directory == folders) found.push_back(base + entry.cFileName);
  });
  return found;
}

// Runs one search per '|'-separated part and appends results in part order, so "*.a|*.b" makes two
// searches and a file matching both parts is listed twice.
std::vector<std::wstring> ListFilesByPattern(const std::wstring& folder, std::string_view pattern) {
  std::vector<std::wstring> found;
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

// Keeps the text after the last '\' or '/': "C:\lib\x.ListDataEx" gives "x.ListDataEx", and a path
// ending in a separator gives an empty name.
std::wstring LibraryItemName(std::wstring_view path) {
  const size_t separator = path.find_last_of(L"\\/");
  return std::wstring(separator == std::wstring_view::npos ? path : path.substr(separator + 1));
}

std::wstring LibraryChildPath(std::wstring_view parent, std::string_view name) {
  const std::u16string path = NewFolderPath(std::u16string(parent.begin(), parent.end()), name);
  return {path.begin(), path.end()};
}

// True only for a path strictly below folder with no ".." part: with folder "C:\Lib\",
// "c:\lib\a\b" passes, while "C:\Library\a" and "C:\Lib\..\x" do not.
bool LibraryPathInside(std::wstring_view path, std::wstring_view folder) {
  while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.remove_suffix(1);
  // Requires at least one character after the separator, which also keeps rest[0] in range.
  if (folder.empty() || path.size() <= folder.size() + 1) return false;
  if (path.starts_with(L"\\\\") || path.starts_with(L"//")) return false;
  // The TRUE argument makes the prefix comparison ignore case.
  if (CompareStringOrdinal(path.data(), static_cast<int>(folder.size()), folder.data(), static_cast<int>(folder.size()),
                           TRUE) != CSTR_EQUAL)
    return false;
  const std::wstring_view rest = path.substr(folder.size());
  if (rest[0] != L'\\' && rest[0] != L'/') return false;
  size_t start = 1;
  // Using <= lets a trailing separator yield one final empty part before the loop stops.
  while (start <= rest.size()) {
    const size_t end = rest.find_first_of(L"\\/", start);
    const std::wstring_view part = rest.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start);
    if (part == L"..") return false;
    if (end == std::wstring_view::npos) break;
    start = end + 1;
  }
  return true;
}

std::optional<std::vector<uint8_t>> ReadLibraryFile(const std::wstring& path) {
  WholeFileRead read = ReadWholeFile(path);
  if (!read.ok()) return std::nullopt;
  return std::move(read.bytes);
}

// Reads the whole source first; if that read fails, the target is never touched.
bool CopyLibraryFile(const std::string& source, const std::wstring& target) {
  // Written as every file of the program is: a target is replaced whole or not at all.
  const WholeFileRead read = ReadWholeFile(TextToWide(source));
  return read.ok() && ReplaceWholeFile(target, read.bytes);
}

bool MakeLibraryFolder(const std::wstring& path) { return CreateDirectoryW(path.c_str(), nullptr) != 0; }

bool DeleteLibraryFile(const std::wstring& path) { return DeleteFileW(path.c_str()) != 0; }

bool DeleteFolderTree(const std::wstring& path) {
  std::wstring folder = path;
  while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  // Refuses an empty path and a bare drive, so "C:\" trimmed to "C:" is never deleted.
  if (folder.empty() || (folder.size() == 2 && folder[1] == L':')) return false;
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  // A junction or directory link is removed as an entry, leaving its target's contents alone.
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return RemoveDirectoryW(folder.c_str()) != 0;
  return DeleteWideTree(folder);
}

}  // namespace lumo::editors
