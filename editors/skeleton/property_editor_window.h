// The skeleton of every single-value editor window: the window opened through its launcher, the
// library tree panel, the toolbar's commands found by the pressed button's title, and the value
// shown and collected through two hooks of the window (ShowBytes, CollectBytes).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dispatch/editor_launchers.h"
#include "editors/common/editor_command_runner.h"
#include "editors/common/editor_commands.h"
#include "editors/library/material_tree_panel.h"
#include "forms/editor_toolbar_buttons.h"
#include "platform/framework/form_layout.h"
#include "platform/framework/form_registry.h"

namespace lumo::editors {

struct PropertyEditorForm {
  EditorKind kind = EditorKind::kText;
  const framework::WindowLayout* layout = nullptr;
  std::span<const forms::ToolbarButtonLayout> buttons;
  int32_t command_bar = 0;
  int32_t library_tree = 0;
  int32_t library_toolbar = 0;  // "项目管理工具条EX1"
  bool save_with_extension = false;  // the proposed file name ends in the edit type's extension
  bool default_library_colours = false;  // the tree keeps the panel's own item colours
  // The system edit boxes that show the value: a value larger than they can take opens read-only.
  std::span<const int32_t> value_boxes;
  // The control that has the keyboard focus after the load (0: none is given it).
  int32_t first_control = 0;
};

// The largest value put into a window's system edit boxes: 64 KB, the text a system edit box has
// always been able to hold (32K characters of UTF-16). Under Wine a box with a line of half a
// million characters does not open within a minute, and 100 MB make the drawing library fail.
inline constexpr size_t kLargestEditBoxValue = size_t{1} << 16;
inline constexpr char kValueTooLargeText[] =
    "这个值太大，编辑框无法显示（超过 64 KB）。它以只读方式打开，按“确定”会原样交回。";

class PropertyEditorWindow {
 public:
  explicit PropertyEditorWindow(PropertyEditorForm form) : form_(form) {}
  virtual ~PropertyEditorWindow() = default;
  PropertyEditorWindow(const PropertyEditorWindow&) = delete;
  PropertyEditorWindow& operator=(const PropertyEditorWindow&) = delete;

  // What the launcher needs (RegisterEditorWindow).
  EditorWindowPlug Plug();
  bool Loaded() const;
  int32_t window_id() const { return window_id_; }

 protected:
  EditorHandoff& Handoff() const { return HandoffOf(form_.kind); }
  std::string TypeInfo(int32_t field) const;
  // The window's two hooks: fill its controls from a value; build a value from its controls.
  virtual void ShowBytes(std::span<const uint8_t> bytes) = 0;
  virtual std::vector<uint8_t> CollectBytes() = 0;
  // Whether ShowBytes shows all of a value of the window's type (reason kNone, also for no bytes);
  // a value that is not is said so when it opens and kept until the user changes something, and
  // is not taken from a paste or a file.
  virtual ReadFailure CheckBytes(std::span<const uint8_t> bytes) const { return {}; }
  // The window's own set-up (drop-down items ...), after the shared parts, before the value shows.
  virtual void PrepareControls() {}
  // The handlers of the window's own controls, beside the shared ones.
  virtual void AddHandlers(framework::HandlerMap& handlers) {}
  virtual void RunCommand(EditorCommand command);
  // value := bytes, and the controls show it.
  void ShowValue(std::vector<uint8_t> bytes);
  // value := what the controls hold.
  const std::vector<uint8_t>& CollectValue();
  // A bytes property of one of the window's controls.
  std::vector<uint8_t> GetBytesProperty(int32_t control, int32_t property) const;
  void SetBytesProperty(int32_t control, int32_t property, std::span<const uint8_t> bytes) const;

 private:
  void Open(EditorHandoff& handoff, HWND owner);
  void OnCreated(int32_t window_id);
  void FocusFirstControl();
  std::optional<int32_t> OnCommandButton(const framework::EventArgs& args);
  std::optional<int32_t> OnLibraryItemChosen(const framework::EventArgs& args);
  std::optional<int32_t> OnLibraryFolderFold(const framework::EventArgs& args);
  // The window's value as the shared commands reach it.
  EditorValueAccess ValueAccess();

  PropertyEditorForm form_;
  int32_t window_id_ = 0;
  bool value_held_ = false;  // the value is too large for the boxes: kept as it came, read-only
  KeptOriginal kept_;
  MaterialTreePanel library_;
};

}  // namespace lumo::editors
