// The library tree panel: the edit type's library folder as a tree of its sub-folders (listed the
// first time they are unfolded) and the files that match the wildcard list, with the toolbar above
// it that refreshes, imports files, makes folders and deletes. A chosen file item is read as the
// window's value; what its bytes mean is the window's business.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "binding/command_frame.h"
#include "editors/library/material_item_paths.h"
#include "platform/framework/form_registry.h"

namespace lumo::editors {

// Item data of the tree's items.
enum MaterialItemKind : int32_t {
  kFolderNotListed = 0,
  kFolderListed = 1,
  kFileItem = 2,
};

struct MaterialTreeSetup {
  std::string root_folder;
  std::string dialog_filter;
  std::string wildcard_text;  // ";"-separated; empty lists every file
  std::string import_mode;    // kMaterialImportMode turns imported pictures into material files
  uint32_t folder_colour = kDefaultItemColour;
  uint32_t file_colour = kDefaultItemColour;
  // Icons and the boxes' skin; empty: the program's DefaultIconPicture and DefaultBoxSkin.
  std::vector<uint8_t> folder_picture;
  std::vector<uint8_t> file_picture;
  std::vector<uint8_t> box_skin;
  int32_t toolbar = 0;  // the tree's toolbar "项目管理工具条EX1" in the tree's window; 0: none
  static constexpr uint32_t kDefaultItemColour = 0xFFDEB887;
};

class MaterialTreePanel {
 public:
  MaterialTreePanel() = default;
  ~MaterialTreePanel();
  // The panel owns two engine images.
  MaterialTreePanel(const MaterialTreePanel&) = delete;
  MaterialTreePanel& operator=(const MaterialTreePanel&) = delete;

  // Binds the panel to the tree list (and fills its toolbar's six buttons), makes the root folder
  // (one level; an existing one is fine) and lists it.
  void InitMaterialTree(ControlRef tree, const MaterialTreeSetup& setup);
  // Releases both icons.
  void ReleaseTreeIcons();
  // Lists the root folder again; sub-folders come back folded and unlisted.
  void RefreshMaterialTree();
  // The item's kind (item data), -1 outside the tree.
  int32_t GetMaterialItemKind(int32_t item) const;
  // The item's path as the program's text (a name outside code page 936 holds "?" there).
  std::string GetMaterialItemPath(int32_t item) const;
  // The file's bytes; nothing when it cannot be read.
  [[nodiscard]] std::optional<std::vector<uint8_t>> ReadMaterialFile(int32_t item) const;
  // Lists a folder's contents the first time it is unfolded.
  void ExpandMaterialItem(int32_t item);

  // The toolbar's operations on the selected item (-1 for none).
  void ImportMaterialFiles(int32_t selected);      // "导入到同级"
  void ImportMaterialFilesInto(int32_t selected);  // "导入到子级"
  void MakeMaterialFolder(int32_t selected);       // "建目录到同级"
  void MakeMaterialSubFolder(int32_t selected);    // "建目录到子级"
  void DeleteMaterialItem(int32_t selected);       // "删除"

  // The tree toolbar's command with this title ("刷新", "导入到同级", "导入到子级", "建目录到同级",
  // "建目录到子级", "删除"), on the tree's selected item. False for a title that is not one of them.
  bool RunToolbarCommand(std::string_view title);
  // The toolbar's event 0 (a button was pressed): the button's command, found by its title.
  std::optional<int32_t> OnToolbarButton(const framework::EventArgs& args);

 private:
  void FillMaterialLevel(int32_t parent, const std::wstring& folder);
  // Inserts one item per path at reference and relation (InsertItem_TreeListEx), titled with the
  // path's last component; the first new item, -1 when the tree did not take them.
  int32_t InsertItems(int32_t reference, int32_t relation, const std::vector<std::wstring>& paths, int32_t kind);
  // The folder an item of this level lies in: the root folder for -1, else the item's path.
  std::wstring FolderOf(int32_t parent) const;
  int32_t SelectedItem() const;
  void ImportFilesTo(const std::wstring& folder, std::optional<std::pair<int32_t, int32_t>> place);
  // The typed name of a new folder; nothing when the box was cancelled or left empty.
  std::optional<std::string> AskFolderName() const;
  void ShowBox(std::string_view title, std::string_view text) const;

  ControlRef tree_;
  MaterialTreeSetup setup_;
  std::wstring root_folder_;  // setup_.root_folder as wide text
  std::vector<std::string> wildcards_;
  int32_t folder_icon_ = 0;
  int32_t file_icon_ = 0;
  MaterialItemPaths paths_;
};

}  // namespace lumo::editors
