// The library tree panel, as far as the text and picture editors use it: the edit type's library
// folder as a tree of its sub-folders (listed the first time they are unfolded) and the files
// that match the wildcard list; a chosen file item is read as the window's value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "binding/command_frame.h"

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
  uint32_t folder_colour = kDefaultItemColour;
  uint32_t file_colour = kDefaultItemColour;
  static constexpr uint32_t kDefaultItemColour = 0xFFDEB887;
};

class MaterialTreePanel {
 public:
  // Binds the panel to the tree list, makes the root folder (one level; an existing one is fine)
  // and lists it.
  void InitMaterialTree(ControlRef tree, const MaterialTreeSetup& setup);
  // Lists the root folder again; sub-folders come back folded and unlisted.
  void RefreshMaterialTree();
  // The item's kind (item data), -1 outside the tree.
  int32_t GetMaterialItemKind(int32_t item) const;
  std::string GetMaterialItemPath(int32_t item) const;
  // The file's bytes; nothing when it cannot be read.
  [[nodiscard]] std::optional<std::vector<uint8_t>> ReadMaterialFile(int32_t item) const;
  // Lists a folder's contents the first time it is unfolded.
  void ExpandMaterialItem(int32_t item);
  // The tree toolbar's command with this title ("刷新", "导入到同级", "导入到子级", "建目录到同级",
  // "建目录到子级", "删除"), on the tree's selected item. False for a title that is not one of them.
  bool RunToolbarCommand(std::string_view title);

 private:
  void FillMaterialLevel(int32_t parent, const std::string& folder);
  void InsertItems(int32_t parent, const std::vector<std::string>& paths, int32_t kind);

  ControlRef tree_;
  MaterialTreeSetup setup_;
  std::vector<std::string> wildcards_;
  // The full path of every item, in the tree's display order (indexes shift as items come in).
  std::vector<std::string> paths_;
};

}  // namespace lumo::editors
