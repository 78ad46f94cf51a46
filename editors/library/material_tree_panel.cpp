/*
 * Binds the library tree panel to an engine tree list and keeps the panel's path list in step with
 * the tree's items. InitMaterialTree stores the setup, loads the icons and toolbar buttons, then
 * lists the root. RefreshMaterialTree empties the tree and paths_ together. FillMaterialLevel
 * lists one folder's sub-folders, then each wildcard's files, and ExpandMaterialItem calls it once
 * per folder, on its first unfolding. Items enter through InsertItems, which keeps their paths
 * only when the tree took every item, so an index in paths_ names the same item as in the tree.
 */
#include "editors/library/material_tree_panel.h"

#include <windows.h>

#include <variant>

#include "binding/commands.h"
#include "binding/engine_entries.h"
#include "common/text/wide_text.h"
#include "editors/library/library_files.h"
#include "editors/common/editor_command_runner.h"
#include "editors/common/editor_list_skin.h"
#include "editors/library/library_patterns.h"
#include "engine/abi/control_properties.h"
#include "forms/library_toolbar_buttons.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"
#include "editors/common/program_data.h"

namespace lumo::editors {
namespace {

constexpr int32_t kItemWidth = 100;
constexpr int32_t kItemHeight = 35;
constexpr int32_t kFolderItemType = 16;
constexpr int32_t kFileItemType = 8;
constexpr int32_t kLastChildren = 0;

// An empty picture loads the program's default icon instead.
int32_t LoadIcon(const std::vector<uint8_t>& picture) {
  if (!picture.empty()) return LoadImageEx(picture);
  const std::span<const uint8_t> icon = skineditor::DefaultIconPicture();
  return LoadImageEx(std::vector<uint8_t>(icon.begin(), icon.end()));
}

// The item's title as an engine text made from the wide name: a name outside code page 936 shows
// as it is, not as "?".
void SetWideItemTitle(ControlRef tree, int32_t item, const std::wstring& title) {
  const binding::EngineEntries& entries = binding::BoundEntries();
  // Without either engine entry the item keeps the title the tree gave it.
  if (!entries.SetItemTitle_TreeListEx || !entries.CreateBinEx) return;
  // An empty title passes 0 instead of an engine text.
  const EngineAddress text = title.empty() ? 0 : entries.CreateBinEx(reinterpret_cast<EngineAddress>(title.c_str()), -6);
  entries.SetItemTitle_TreeListEx(binding::EngineControlOfUnit(tree), item, text);
}

}  // namespace

// The two engine images loaded for the icons are destroyed along with the panel.
MaterialTreePanel::~MaterialTreePanel() { ReleaseTreeIcons(); }

void MaterialTreePanel::InitMaterialTree(ControlRef tree, const MaterialTreeSetup& setup) {
  tree_ = tree;
  setup_ = setup;
  UseEditorListSkin(tree, 3100);
  wildcards_ = SplitWildcards(setup.wildcard_text);
  root_folder_ = TextToWide(setup.root_folder);
  MakeLibraryFolder(root_folder_);  // an existing folder is fine
  // Releases the icons of an earlier call, so that calling Init again does not leave the old
  // images loaded.
  ReleaseTreeIcons();
  file_icon_ = LoadIcon(setup.file_picture);
  folder_icon_ = LoadIcon(setup.folder_picture);
  // Only setup_ gets the default skin; the setup passed in is left as it was.
  if (setup_.box_skin.empty()) {
    const std::span<const uint8_t> skin = skineditor::DefaultBoxSkin();
    setup_.box_skin.assign(skin.begin(), skin.end());
  }
  if (setup.toolbar != 0) {
    const ControlRef bar{tree.window_id, setup.toolbar};
    DeleteButton_ToolbarEx(bar, -1);
    for (const auto& button : forms::kLibraryToolbarButtons)
      InsertButton_ToolbarEx(bar, -1, button.data, 0, button.title, 0, button.width, 0, 1, false, false);
  }
  RefreshMaterialTree();
}

void MaterialTreePanel::ReleaseTreeIcons() {
  if (file_icon_ != 0) DestroyImageEx(file_icon_);
  if (folder_icon_ != 0) DestroyImageEx(folder_icon_);
  // Zeroing stops a second release, such as the destructor after an explicit call, from destroying
  // the images twice.
  file_icon_ = 0;
  folder_icon_ = 0;
}

void MaterialTreePanel::RefreshMaterialTree() {
  DeleteItem_TreeListEx(tree_, -1, -1);
  paths_.Clear();
  // Only the root's first level is listed; sub-folders wait for their first unfolding.
  FillMaterialLevel(-1, root_folder_);
}

bool MaterialTreePanel::RunToolbarCommand(std::string_view title) {
  // Refresh is the one command that does not act on the selected item.
  if (title == "刷新") {
    RefreshMaterialTree();
    return true;
  }
  using Operation = void (MaterialTreePanel::*)(int32_t);
  // Each remaining title maps to a member that takes the selected item, which is -1 when nothing
  // known is selected.
  static constexpr std::pair<std::string_view, Operation> kOperations[] = {
      {"删除", &MaterialTreePanel::DeleteMaterialItem},
      {"建目录到同级", &MaterialTreePanel::MakeMaterialFolder},
      {"建目录到子级", &MaterialTreePanel::MakeMaterialSubFolder},
      {"导入到同级", &MaterialTreePanel::ImportMaterialFiles},
      {"导入到子级", &MaterialTreePanel::ImportMaterialFilesInto},
  };
  for (const auto& [name, operation] : kOperations) {
    if (title != name) continue;
    (this->*operation)(SelectedItem());
    return true;
  }
  return false;
}

std::optional<int32_t> MaterialTreePanel::OnToolbarButton(const framework::EventArgs& args) {
  // The command's result is discarded, and the event returns no value.
  RunToolbarCommand(PressedButtonTitle(args, forms::kLibraryToolbarButtons));
  return std::nullopt;
}

int32_t MaterialTreePanel::SelectedItem() const {
  const framework::PropertyValue value =
      framework::GetProperty(tree_.window_id, tree_.control_id, props::TreeListEx::kSelectedItem);
  const int32_t* item = std::get_if<int32_t>(&value);
  // A property that is not an int32_t, or an item outside the path list, reads as -1.
  return item && GetMaterialItemKind(*item) >= 0 ? *item : -1;
}

int32_t MaterialTreePanel::GetMaterialItemKind(int32_t item) const {
  // Indexes outside paths_ return -1 without asking the tree, so item data is read only for items
  // the panel inserted.
  if (item < 0 || static_cast<size_t>(item) >= paths_.size()) return -1;
  return GetItemData_TreeListEx(tree_, item);
}

std::string MaterialTreePanel::GetMaterialItemPath(int32_t item) const { return WideToText(paths_.At(item)); }

std::wstring MaterialTreePanel::FolderOf(int32_t parent) const { return parent < 0 ? root_folder_ : paths_.At(parent); }

std::optional<std::vector<uint8_t>> MaterialTreePanel::ReadMaterialFile(int32_t item) const {
  const std::wstring path = paths_.At(item);
  // An item outside the list has an empty path and reads as nothing.
  if (path.empty()) return std::nullopt;
  return ReadLibraryFile(path);
}

void MaterialTreePanel::ExpandMaterialItem(int32_t item) {
  // Only a folder not yet listed is filled. It is marked listed first, so a later unfolding does
  // not list it again.
  if (GetMaterialItemKind(item) != kFolderNotListed) return;
  SetItemData_TreeListEx(tree_, item, kFolderListed);
  FillMaterialLevel(item, paths_.At(item));
}

void MaterialTreePanel::FillMaterialLevel(int32_t parent, const std::wstring& folder) {
  // Sub-folders come first, marked not listed, then the files of each wildcard in the order of the
  // wildcard text, each appended as last children; a file matching two patterns shows twice.
  InsertItems(parent, kLastChildren, ListFolderEntries(folder, "*.*", true), kFolderNotListed);
  for (const std::string& pattern : wildcards_)
    InsertItems(parent, kLastChildren, ListFilesByPattern(folder, pattern), kFileItem);
}

int32_t MaterialTreePanel::InsertItems(int32_t reference, int32_t relation, const std::vector<std::wstring>& paths,
                                       int32_t kind) {
  // With no paths the tree is not called at all.
  if (paths.empty()) return -1;
  const bool file = kind == kFileItem;
  const int32_t count = static_cast<int32_t>(paths.size());
  // The count before the call lets the check below see whether the tree took every item.
  const int32_t before = GetItemCount_TreeListEx(tree_);
  const int32_t first = InsertItem_TreeListEx(
      tree_, reference, count, kind, static_cast<EngineAddress>(file ? file_icon_ : folder_icon_),
      std::vector<uint8_t>{}, static_cast<int32_t>(file ? setup_.file_colour : setup_.folder_colour), kItemWidth,
      kItemHeight, file ? kFileItemType : kFolderItemType, false, relation);
  // A tree list that did not take them all (no engine) leaves the panel's paths as they were.
  if (GetItemCount_TreeListEx(tree_) != before + count || !paths_.Insert(first, paths)) return -1;
  // Titles are set once paths_ holds the paths; "C:\lib\a.png" is titled with its last component.
  for (int32_t k = 0; k < count; ++k) SetWideItemTitle(tree_, first + k, LibraryItemName(paths[k]));
  return first;
}

}  // namespace lumo::editors
