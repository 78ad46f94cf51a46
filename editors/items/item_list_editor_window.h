// The item-list editor windows ("项目编辑"): the item editor with its parameter panel and the
// library tree. `ItemListEditorWindow` is the top-level editor of the item edit types, opened by
// the edit dispatcher's launcher; `NestedItemEditorWindow` edits a cursor set or control buttons
// from inside another editor and hands the bytes back (OpenItemListEditor). Each window keeps its
// own editor, panel and library tree for the life of the program.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dispatch/editor_launchers.h"
#include "editors/common/editor_command_runner.h"
#include "editors/common/editor_commands.h"
#include "editors/params/framework_panel_port.h"
#include "editors/library/material_tree_panel.h"
#include "editors/params/param_edit_panel.h"
#include "forms/item_list_editor_window.h"
#include "itemdata/item_data_editor.h"
#include "platform/framework/form_registry.h"

namespace lumo::itemeditor {
class ItemTreeListView;
}

namespace lumo::editors {

struct ItemListWindowSetup {
  const framework::WindowLayout* layout = nullptr;
  forms::ItemListEditorIds ids{};
  int32_t owner_kind = kTopLevelItemEditor;
};

class ItemListEditorWindow {
 public:
  ItemListEditorWindow();
  virtual ~ItemListEditorWindow();
  ItemListEditorWindow(const ItemListEditorWindow&) = delete;
  ItemListEditorWindow& operator=(const ItemListEditorWindow&) = delete;

  // What the launcher needs (RegisterEditorWindow).
  EditorWindowPlug Plug();
  bool Loaded() const;
  int32_t window_id() const { return window_id_; }
  itemdata::ItemDataEditor& editor() { return editor_; }

 protected:
  ItemListWindowSetup setup_;
  ItemListEditorWindow(ItemListWindowSetup setup, EditorHandoff* handoff);
  void Open(EditorHandoff& handoff, HWND owner);

 private:
  EditorHandoff& Handoff() const { return *handoff_; }
  std::string TypeInfo(int32_t field) const;
  void OnCreated(int32_t window_id);
  void OnDestroyed();
  std::optional<int32_t> OnCommandButton(const framework::EventArgs& args);
  std::optional<int32_t> OnItemChosen(const framework::EventArgs& args);
  std::optional<int32_t> OnItemToolbarButton(const framework::EventArgs& args);
  std::optional<int32_t> OnLibraryItemChosen(const framework::EventArgs& args);
  std::optional<int32_t> OnLibraryFolderFold(const framework::EventArgs& args);
  void RunCommand(EditorCommand command);
  // The window's value as the shared commands reach it: the committed tree, and loaded bytes.
  EditorValueAccess ValueAccess();
  // data := bytes, and the editor shows them.
  void LoadValue(std::vector<uint8_t> bytes);

  EditorHandoff* handoff_;
  itemdata::ItemDataEditor editor_;
  KeptOriginal kept_;
  FrameworkPanelPort port_;
  std::unique_ptr<ParamEditPanel> panel_;
  std::unique_ptr<itemeditor::ItemTreeListView> view_;
  MaterialTreePanel library_;
  int32_t window_id_ = 0;
};

class NestedItemEditorWindow : public ItemListEditorWindow {
 public:
  NestedItemEditorWindow();
  // Opens the window modally over `parent` (none: unowned) and answers the committed bytes after
  // OK; nothing after any other way out, or when the window is open already.
  [[nodiscard]] std::optional<std::vector<uint8_t>> Run(std::span<const uint8_t> input, int32_t edit_type,
                                                        HWND parent);

 private:
  EditorHandoff own_handoff_;
};

// The nested window that OpenItemListEditor opens; the program plugs in the one it owns (none:
// the launcher says the editor is pending and answers its input).
void PlugNestedItemListEditor(NestedItemEditorWindow* window);

// The nested window's launcher (cursor sets 10 and control buttons 5). While the nested window is
// open, a second request answers its input.
std::vector<uint8_t> OpenItemListEditor(std::span<const uint8_t> input, int32_t edit_type, HWND parent);
// The same, answering nothing unless OK ended it (also when no nested window is plugged in).
[[nodiscard]] std::optional<std::vector<uint8_t>> EditNestedItemList(std::span<const uint8_t> input,
                                                                     int32_t edit_type, HWND parent);

}  // namespace lumo::editors
