// The file system work of the library tree panel (Windows): listing a folder's sub-folders and the
// files of a pattern, copying an imported file, making a folder and deleting a folder with
// everything in it. Paths are the program's code page 936 texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumo::editors {

// The entries of folder + pattern as full paths, "." and ".." left out: the sub-folders, or the
// files. In the order in which the file system's search returns them; nothing when the folder
// cannot be searched.
std::vector<std::string> ListFolderEntries(const std::string& folder, std::string_view pattern, bool folders);
// The files of every "|"-separated part of the pattern, part after part.
std::vector<std::string> ListFilesByPattern(const std::string& folder, std::string_view pattern);

// Copies source to target, replacing a file of that name.
bool CopyLibraryFile(const std::string& source, const std::string& target);
// Makes one folder level; false when it exists or cannot be made.
bool MakeLibraryFolder(const std::string& path);
// Deletes the folder with its files and, depth first, its sub-folders. A link or junction inside
// is removed as the link, never followed. An empty path or a drive's root is refused.
bool DeleteFolderTree(const std::string& path);

}  // namespace lumo::editors
