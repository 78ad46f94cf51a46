// The file system work of the library tree panel (Windows): listing a folder's sub-folders and the
// files of a pattern, reading, copying, making and deleting. The panel's paths are wide texts, so
// that a file or folder named outside code page 936 is listed, read and deleted under its own name;
// patterns, typed names and chosen files are the program's code page 936 texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumo::editors {

// The entries of folder + pattern as full paths, "." and ".." left out: the sub-folders, or the
// files. In the order in which the file system's search returns them; nothing when the folder
// cannot be searched.
std::vector<std::wstring> ListFolderEntries(const std::wstring& folder, std::string_view pattern, bool folders);
// The files of every "|"-separated part of the pattern, part after part.
std::vector<std::wstring> ListFilesByPattern(const std::wstring& folder, std::string_view pattern);
// The last component of a path, as the tree shows it.
std::wstring LibraryItemName(std::wstring_view path);
// The child `name` of `parent`, built as NewFolderPath builds it.
std::wstring LibraryChildPath(std::wstring_view parent, std::string_view name);
// Whether `path` lies below `folder` (letter case ignored; no UNC or device path, no ".." part).
bool LibraryPathInside(std::wstring_view path, std::wstring_view folder);

// The file's bytes; nothing when it cannot be read whole.
[[nodiscard]] std::optional<std::vector<uint8_t>> ReadLibraryFile(const std::wstring& path);
// Copies source to target, replacing a file of that name.
bool CopyLibraryFile(const std::string& source, const std::wstring& target);
// Makes one folder level; false when it exists or cannot be made.
bool MakeLibraryFolder(const std::wstring& path);
bool DeleteLibraryFile(const std::wstring& path);
// Deletes the folder with its files and, depth first, its sub-folders. A link or junction inside
// is removed as the link, never followed. An empty path or a drive's root is refused.
bool DeleteFolderTree(const std::wstring& path);

}  // namespace lumo::editors
