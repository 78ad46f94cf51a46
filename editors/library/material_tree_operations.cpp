// The library tree toolbar's operations: import files beside or into the selected item, make a
// folder beside or inside it, delete it. Every box is the engine's, drawn with the panel's skin.
#include <windows.h>

#include <ctime>

#include "binding/commands.h"
#include "common/dialogs/common_dialogs.h"
#include "editors/common/date_time_file_name.h"
#include "editors/library/library_files.h"
#include "editors/library/library_names.h"
#include "editors/library/material_file_of_picture.h"
#include "editors/library/material_tree_panel.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"
#include "skin/element_list.h"
#include "editors/common/program_data.h"

namespace lumo::editors {
namespace {

// Relations passed to InsertItems; each one says where the new items go relative to the reference
// item.
constexpr int32_t kLastChildren = 0;
constexpr int32_t kFirstChildren = 3;
constexpr int32_t kLastOfParent = 2;
constexpr int32_t kFirstOfParent = -2;
// Passed as the reference item when the root folder is the target.
constexpr int32_t kAppendToRoot = -1;

constexpr char kFolderNameBox[] = "输入目录名称";
constexpr char kFolderFailedTitle[] = "目录创建失败";
constexpr char kFolderFailedText[] = "目录创建失败,可能原因 1:无管理员权限.2:可能文件名格式有误或与现有目录冲突";

// Copies the program's default icon into a vector for the box calls.
std::vector<uint8_t> IconBytes() {
  const std::span<const uint8_t> icon = skineditor::DefaultIconPicture();
  return {icon.begin(), icon.end()};
}

// The window handle cast down to 32 bits, the form in which the box calls take their owner.
int32_t OwnerValue(HWND owner) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(owner)); }

// Today's date is the default text of the folder name box. tm_year counts from 1900 and tm_mon
// from 0, hence the +1900 and the +1.
std::string TodayName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_s(&local, &now);
  return DateTimeFileName({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

// Splits the dialog's result at CRLF. A text ending in "\r\n" gives no empty last line, and an
// empty text gives no lines, so nothing is imported from it.
std::vector<std::string> SplitAtLineBreaks(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return lines;
}

}  // namespace

// One button; its result is not used.
void MaterialTreePanel::ShowBox(std::string_view title, std::string_view text) const {
  const std::vector<uint8_t> icon = IconBytes();
  MsgBox_Ex(icon, title, icon, text, "确定", 0, OwnerValue(framework::WindowHandle(tree_.window_id)), 0,
            setup_.box_skin, 0, 0);
}

std::optional<std::string> MaterialTreePanel::AskFolderName() const {
  int32_t pressed = -1;  // stays so when the box is closed without a button
  std::string name = InputBox_Ex(std::vector<uint8_t>{}, kFolderNameBox, std::vector<uint8_t>{}, kFolderNameBox,
                                 "确定&&取消", 0, TodayName(), 0, "", 0, false, &pressed,
                                 OwnerValue(framework::WindowHandle(tree_.window_id)), 0, setup_.box_skin, 0, 0);
  // Only the first button (0) together with a non-empty name gives a name.
  if (pressed != 0 || name.empty()) return std::nullopt;
  return name;
}

void MaterialTreePanel::ImportMaterialFiles(int32_t selected) {
  // An index the panel does not know (kind below 0) is treated as no selection.
  if (GetMaterialItemKind(selected) < 0) selected = -1;
  const int32_t parent = selected < 0 ? -1 : GetFatherItem_TreeListEx(tree_, selected);
  // With no selection, or an item with a negative father index, the files go to the root folder as
  // its last children.
  if (parent < 0) {
    ImportFilesTo(root_folder_, std::pair{kAppendToRoot, kLastChildren});
    return;
  }
  // Otherwise they go into the parent's folder and are placed by kLastOfParent relative to the
  // selected item.
  ImportFilesTo(FolderOf(parent), std::pair{selected, kLastOfParent});
}

void MaterialTreePanel::ImportMaterialFilesInto(int32_t selected) {
  if (GetMaterialItemKind(selected) < 0) selected = -1;
  const int32_t kind = GetMaterialItemKind(selected);
  // A selected file item matches none of these branches, so nothing is imported.
  if (selected < 0) {
    ImportFilesTo(root_folder_, std::pair{kAppendToRoot, kLastChildren});
  } else if (kind == kFolderListed) {
    ImportFilesTo(FolderOf(selected), std::pair{selected, kLastChildren});
  } else if (kind == kFolderNotListed) {
    // Its first unfolding lists the copies.
    SetItemFold_TreeListEx(tree_, selected, false);
    ImportFilesTo(FolderOf(selected), std::nullopt);
  }
}

void MaterialTreePanel::ImportFilesTo(const std::wstring& folder, std::optional<std::pair<int32_t, int32_t>> place) {
  // One dialog serves all files. Each chosen path is copied on its own, and the failures are
  // gathered into a single box at the end.
  const std::string chosen = CommonDialogs().OpenFilesDialog({.title = "选择文件", .filter = setup_.dialog_filter});
  std::string failures;
  for (const std::string& path : SplitAtLineBreaks(chosen)) {
    const bool as_material = ImportTurnsIntoMaterial(path, setup_.import_mode);
    std::string source = path;
    if (as_material) {
      // The material file is made under a name of its own in the temporary folder, so that no
      // file there is overwritten; the copy takes the picture's name.
      const auto picture = framework::ReadFileBytes(path);
      // An unreadable picture leaves source empty, and the copy step below then reports it as a
      // failure.
      source = picture ? framework::NewTemporaryFileName("lmi") : std::string();
      // A partly written temporary file is deleted. Clearing source then also skips the deletion
      // at the end.
      if (!source.empty() && !framework::WriteFileBytes(source, MaterialFileOfPicture(*picture))) {
        framework::DeleteFileAt(source);
        source.clear();
      }
    }
    // The target keeps the chosen file's name, or takes ".skinrc" in place of its extension for a
    // material. CopyLibraryFile replaces a file of that name.
    const std::wstring target = LibraryChildPath(folder, ImportedFileName(path, as_material));
    if (!source.empty() && CopyLibraryFile(source, target)) {
      // Only a successful copy gets a tree item. With no place the folder is not listed yet, and
      // its first unfolding shows the copy.
      if (place) InsertItems(place->first, place->second, {target}, kFileItem);
    } else {
      failures += "文件" + path + "复制失败,可能无权限或有重名冲突\r\n";
    }
    // The temporary material file is deleted whether or not the copy worked.
    if (as_material && !source.empty()) framework::DeleteFileAt(source);
  }
  if (!failures.empty()) ShowBox("复制文件出错", failures);
}

void MaterialTreePanel::MakeMaterialFolder(int32_t selected) {
  if (GetMaterialItemKind(selected) < 0) selected = -1;
  const auto name = AskFolderName();
  if (!name) return;
  // The new folder goes beside the selected item, in its parent's folder. FolderOf(-1) is the root
  // folder.
  const int32_t parent = selected < 0 ? -1 : GetFatherItem_TreeListEx(tree_, selected);
  const std::wstring path = LibraryChildPath(FolderOf(parent), *name);
  // A name that would leave the parent folder is refused like one the file system refuses.
  if (!IsSafeFolderName(*name) || !MakeLibraryFolder(path)) {
    ShowBox(kFolderFailedTitle, kFolderFailedText);
    return;
  }
  // Marked listed because a new folder is empty: there is nothing for a first unfolding to list.
  InsertItems(selected < 0 ? 0 : selected, kFirstOfParent, {path}, kFolderListed);
}

void MaterialTreePanel::MakeMaterialSubFolder(int32_t selected) {
  if (GetMaterialItemKind(selected) < 0) selected = -1;
  const int32_t kind = GetMaterialItemKind(selected);
  // For a file item nothing happens and no box is shown.
  if (kind == kFileItem) return;
  const auto name = AskFolderName();
  if (!name) return;
  // FolderOf(-1) is the root folder, so with no selection the folder is made there.
  const std::wstring path = LibraryChildPath(FolderOf(selected), *name);
  if (!IsSafeFolderName(*name) || !MakeLibraryFolder(path)) {
    ShowBox(kFolderFailedTitle, kFolderFailedText);
    return;
  }
  if (selected < 0) {
    InsertItems(0, kFirstOfParent, {path}, kFolderListed);
  } else if (kind == kFolderListed) {
    // A listed folder gets the new folder as its first child.
    InsertItems(selected, kFirstChildren, {path}, kFolderListed);
  } else {
    SetItemFold_TreeListEx(tree_, selected, false);  // its first unfolding lists the new folder
  }
}

void MaterialTreePanel::DeleteMaterialItem(int32_t selected) {
  const int32_t kind = GetMaterialItemKind(selected);
  // Nothing is asked when no known item is selected.
  if (kind < 0) return;
  const std::vector<uint8_t> icon = IconBytes();
  const int32_t answer = MsgBox_Ex(icon, "是否删除", icon, "请谨慎抉择是否删除", "确定", 0,
                                   OwnerValue(framework::WindowHandle(tree_.window_id)), 0, setup_.box_skin, 0, 0);
  // Only the first button (0) goes on to delete.
  if (answer != 0) return;
  const std::wstring path = paths_.At(selected);
  // Only what lies inside the library folder is deleted.
  const bool inside = LibraryPathInside(path, root_folder_);
  // A file is deleted alone, a folder with everything below it. A path outside the library folder
  // is not touched and ends in the failure box.
  const bool deleted = inside && (kind == kFileItem ? DeleteLibraryFile(path) : DeleteFolderTree(path));
  if (!deleted) {
    ShowBox("删除失败", "删除失败,可能原因 1:无管理员权限.2:文件或目录已不存在");
    return;
  }
  // The tree removes the item with its subtree, and the drop in the item count is how many paths
  // go, so paths_ stays aligned. Example: a listed folder at 4 with two children drops the count
  // by 3, and paths 4 to 6 are erased.
  const int32_t before = GetItemCount_TreeListEx(tree_);
  DeleteItem_TreeListEx(tree_, selected, 1);
  paths_.Erase(selected, before - GetItemCount_TreeListEx(tree_));
}

}  // namespace lumo::editors
