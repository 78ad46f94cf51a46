/*
 * Shows a library folder as a lazily filled tree. Init stores the tree and setup, splits the
 * wildcard text and makes the root folder; Refresh then empties the tree and paths_ and fills the
 * root level. Each level lists sub-folders first, as unlisted folders, and then the files of each
 * wildcard in turn. A folder's level is filled only when it is first unfolded. paths_ mirrors the
 * tree item for item, and each item's data holds its MaterialItemKind.
 */
#include "editors/material_tree_panel.h"

#include <windows.h>

#include <algorithm>

#include "common/text/wide_text.h"
#include "editors/library_patterns.h"
#include "binding/commands.h"
#include "platform/framework/services.h"

namespace lumo::editors {
namespace {

constexpr int32_t kItemWidth = 100;
constexpr int32_t kItemHeight = 35;
constexpr int32_t kFolderItemType = 16;
constexpr int32_t kFileItemType = 8;
constexpr int32_t kLastChildren = 0;

// Entries of folder + pattern, as full paths: directories or files.
std::vector<std::string> ListEntries(const std::string& folder, std::string_view pattern, bool directories) {
  std::vector<std::string> found;
  // The trailing backslash lets the pattern and each found name be appended directly.
  const std::string base = WithTrailingBackslash(folder);
  WIN32_FIND_DATAW entry{};
  HANDLE search = FindFirstFileW(TextToWide(base + std::string(pattern)).c_str(), &entry);
  // A folder that is missing or has no match gives an empty list.
  if (search == INVALID_HANDLE_VALUE) return found;
  do {
    const bool is_directory = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const std::wstring_view name = entry.cFileName;
    // Entries of the other type and the "." and ".." entries are skipped. In a do-while, continue
    // still goes through FindNextFileW, so the search advances.
    if (is_directory != directories || name == L"." || name == L"..") continue;
    found.push_back(base + WideToText(name));
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return found;
}

// Splits one wildcard at '|' and searches once per part, in order. For example, "*.cur|*.ico" runs
// two searches and joins their results.
std::vector<std::string> ListFilesByPattern(const std::string& folder, std::string_view pattern) {
  std::vector<std::string> found;
  size_t start = 0;
  while (start <= pattern.size()) {
    const size_t end = pattern.find('|', start);
    const std::string_view part = pattern.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    for (auto& path : ListEntries(folder, part, false)) found.push_back(std::move(path));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return found;
}

}  // namespace

// wildcards_ must be set before the refresh, because FillMaterialLevel reads them.
void MaterialTreePanel::InitMaterialTree(ControlRef tree, const MaterialTreeSetup& setup) {
  tree_ = tree;
  setup_ = setup;
  wildcards_ = SplitWildcards(setup.wildcard_text);
  CreateDirectoryW(TextToWide(setup.root_folder).c_str(), nullptr);
  RefreshMaterialTree();
}

void MaterialTreePanel::RefreshMaterialTree() {
  // The tree's items and paths_ are emptied together; InsertItems only records paths while the
  // tree's count equals paths_ plus the new items.
  DeleteItem_TreeListEx(tree_, -1, -1);
  paths_.clear();
  FillMaterialLevel(-1, setup_.root_folder);
}

bool MaterialTreePanel::RunToolbarCommand(std::string_view title) {
  if (title == "刷新") {
    RefreshMaterialTree();
    return true;
  }
  return false;
}

int32_t MaterialTreePanel::GetMaterialItemKind(int32_t item) const {
  // The range is checked against paths_, which stays in step with the tree.
  if (item < 0 || static_cast<size_t>(item) >= paths_.size()) return -1;
  return GetItemData_TreeListEx(tree_, item);
}

std::string MaterialTreePanel::GetMaterialItemPath(int32_t item) const {
  if (item < 0 || static_cast<size_t>(item) >= paths_.size()) return {};
  return paths_[static_cast<size_t>(item)];
}

std::optional<std::vector<uint8_t>> MaterialTreePanel::ReadMaterialFile(int32_t item) const {
  const std::string path = GetMaterialItemPath(item);
  // An empty path means the item lies outside the tree.
  if (path.empty()) return std::nullopt;
  return framework::ReadFileBytes(path);
}

void MaterialTreePanel::ExpandMaterialItem(int32_t item) {
  // Only an unlisted folder goes on. Files, listed folders and items outside the tree (-1) return
  // here.
  if (GetMaterialItemKind(item) != kFolderNotListed) return;
  // The folder is marked listed before filling, so a second unfold adds nothing twice.
  SetItemData_TreeListEx(tree_, item, kFolderListed);
  FillMaterialLevel(item, GetMaterialItemPath(item));
}

// Folders come before files. Files follow the order of wildcards_, so "*.jpg;*.png" lists every
// jpg and then every png.
void MaterialTreePanel::FillMaterialLevel(int32_t parent, const std::string& folder) {
  InsertItems(parent, ListEntries(folder, "*.*", true), kFolderNotListed);
  for (const std::string& pattern : wildcards_) InsertItems(parent, ListFilesByPattern(folder, pattern), kFileItem);
}

void MaterialTreePanel::InsertItems(int32_t parent, const std::vector<std::string>& paths, int32_t kind) {
  if (paths.empty()) return;
  const bool folder = kind != kFileItem;
  // All of the paths go in under the parent in one call, which returns the first new item's index.
  const int32_t first = InsertItem_TreeListEx(tree_, parent, static_cast<int32_t>(paths.size()), kind, 0,
                                              std::vector<uint8_t>{}, static_cast<int32_t>(folder ? setup_.folder_colour : setup_.file_colour),
                                              kItemWidth, kItemHeight, folder ? kFolderItemType : kFileItemType, 0,
                                              kLastChildren);
  // A tree list that did not take them all (no engine) leaves the panel's paths as they were.
  const auto count = static_cast<size_t>(std::max(GetItemCount_TreeListEx(tree_), 0));
  // Paths are recorded only if the first index falls within paths_ and the tree grew by exactly
  // this many. For example, with 5 paths and 2 new ones, the count must be 7.
  if (first < 0 || static_cast<size_t>(first) > paths_.size() || count != paths_.size() + paths.size()) return;
  // Inserting at first shifts every later path's index, matching the tree's display order.
  paths_.insert(paths_.begin() + first, paths.begin(), paths.end());
  for (size_t k = 0; k < paths.size(); ++k) {
    // Titles show only the file or folder name; the full path stays in paths_.
    SetItemTitle_TreeListEx(tree_, first + static_cast<int32_t>(k), FileNameOfPath(paths[k]));
  }
}

}  // namespace lumo::editors
