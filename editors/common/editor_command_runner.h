// The command toolbar that every editor window shares: the pressed button's title, and OK, cancel,
// save to file, choose from file, copy and paste run on the window's value through two hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/bytes/byte_reader.h"
#include "dispatch/data_file.h"
#include "dispatch/editor_launchers.h"
#include "common/bytes/kept_original.h"
#include "editors/common/editor_commands.h"
#include "forms/editor_toolbar_buttons.h"
#include "platform/framework/form_registry.h"

namespace lumo::editors {

// One editor window's value as the shared commands reach it.
struct EditorValueAccess {
  EditorHandoff* handoff = nullptr;
  int32_t window_id = 0;
  // The value the controls hold; nothing when it cannot be built whole.
  std::function<std::optional<std::vector<uint8_t>>()> collect;
  // value := bytes, and the controls show them.
  std::function<void(std::vector<uint8_t>)> show;
  bool save_with_extension = true;  // the proposed file name ends in the edit type's extension
  // Whether bytes of the window's type are read whole (reason kNone); none: every value is.
  std::function<ReadFailure(std::span<const uint8_t>)> check;
  // The original of a value opened damaged, handed back until the user changes something; none:
  // the window keeps no original.
  KeptOriginal* kept = nullptr;
};

// The title of the toolbar button an event names; an engine without toolbar buttons answers none,
// and then the window's own list names it (hidden buttons have no title).
std::string PressedButtonTitle(const framework::EventArgs& args, std::span<const forms::ToolbarButtonLayout> buttons);

// Runs OK, cancel, save to file, choose from file, copy or paste; any other command does nothing.
void RunSharedCommand(EditorCommand command, const EditorValueAccess& value);

// After the window showed the value it opened with: a value that is not read whole is said so once,
// and its bytes are kept until the user changes something; the handoff notes what the window hands
// back for that value (its opened answer).
void KeepIfDamaged(const EditorValueAccess& value, std::span<const uint8_t> opened);
// The same for a window that learnt whether it read the value whole as it showed it.
void KeepIfDamaged(const EditorValueAccess& value, std::span<const uint8_t> opened, bool read_whole);

// A value offered whole (a paste, a chosen or library file): shown when it is read whole; otherwise
// said so, and nothing changes.
void ShowOffered(const EditorValueAccess& value, std::vector<uint8_t> bytes);

// The value the window hands back now: the collected one, or the kept original while nothing
// changed; none when it cannot be built whole.
std::optional<std::vector<uint8_t>> AnswerValue(const EditorValueAccess& value);

// OK: the collected value ends the edit; a value that cannot be built whole keeps the window open
// with a message.
void ConfirmValue(const EditorValueAccess& value);

// Shown when "确定", "复制" or Ctrl+S finds a value that cannot be built whole.
inline constexpr char kItemCommitFailedText[] = "数据无法完整生成，请检查后再确定。";
// Shown when "保存到文件" could not write the chosen file, and when "复制" found the clipboard held.
using lumo::kSaveFileFailedText;
inline constexpr char kClipboardBusyText[] = "剪贴板被其他程序占用，无法复制。";

}  // namespace lumo::editors
