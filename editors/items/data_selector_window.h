// The data selector ("数据选择器"): opened by OpenDataSelector, modally over an editor window that is
// open already, in place of a second copy of that window. It takes the value from a library file,
// a file dialog, the clipboard, or a second copy of this program that edits it in edit mode and
// answers on the clipboard (a double click on the label starts it; a timer polls the answer).
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dispatch/editor_launchers.h"
#include "editors/common/editor_commands.h"
#include "editors/library/material_tree_panel.h"
#include "platform/framework/form_registry.h"

namespace lumo::editors {

class DataSelectorWindow {
 public:
  DataSelectorWindow();
  ~DataSelectorWindow();
  DataSelectorWindow(const DataSelectorWindow&) = delete;
  DataSelectorWindow& operator=(const DataSelectorWindow&) = delete;

  // What OpenDataSelector runs (RegisterDataSelector): the window, modally over the owner.
  DataSelectorPlug Plug();
  bool Loaded() const;

  // Starts the second copy with these arguments: this program's own file, run without waiting.
  // Tests put a recorder or another program in.
  using ProgramRunner = std::function<bool(std::span<const std::string> arguments)>;
  void set_program_runner(ProgramRunner runner) { run_program_ = std::move(runner); }
  // The data file the running nested edit was given; empty when none.
  const std::string& temporary_path() const { return temporary_path_; }

  // The label's double click: writes the value to the temporary file and starts the second copy,
  // unless one is awaited already.
  void StartNestedEdit();
  // The timer's tick and the window's activation: takes the second copy's answer from the
  // clipboard when it is there.
  void PollNestedEdit();

 private:
  void Open(HWND owner);
  void OnCreated(int32_t window_id);
  void OnDestroyed();
  void OnActivated();
  std::optional<int32_t> OnCommandButton(const framework::EventArgs& args);
  std::optional<int32_t> OnLibraryButton(const framework::EventArgs& args);
  std::optional<int32_t> OnLibraryItemChosen(const framework::EventArgs& args);
  std::optional<int32_t> OnLibraryFolderFold(const framework::EventArgs& args);
  std::optional<int32_t> OnLabelDoubleClick(const framework::EventArgs& args);
  void RunCommand(EditorCommand command);
  void ChooseFile();
  void SaveToFile();
  void Copy();
  void Paste();

  std::string TypeInfo(int32_t field) const;
  void ShowMessage(std::string_view text);
  void SetAlwaysOnTop(bool on_top);
  // 0 stops the poll.
  void SetPollPeriod(uint32_t milliseconds);
  void RemoveTemporaryFile();
  static void CALLBACK PollTimerTick(HWND window, UINT message, UINT_PTR timer, DWORD time);
  // The selector whose poll timer runs (the timer's routine has no context of its own).
  static DataSelectorWindow* polling_;

  int32_t window_id_ = 0;
  uint32_t poll_period_ = 0;
  std::string temporary_path_;
  MaterialTreePanel library_;
  ProgramRunner run_program_;
};

}  // namespace lumo::editors
