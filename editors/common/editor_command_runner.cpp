/*
 * Runs the toolbar commands that every editor window shares on one window's value, reached only
 * through its collect, show and check hooks. AnswerValue is the single way a value leaves the
 * window: it collects the controls' bytes and lets a kept damaged original stand in for them.
 * KeepIfDamaged must run once the window shows its opened value; it decides whether the original
 * is kept and records the opened answer that later results are compared against. Values from
 * outside, whether pasted or read from a chosen file, pass through ShowOffered, which refuses
 * those not read whole.
 */
#include "editors/common/editor_command_runner.h"

#include "binding/commands.h"
#include "common/dialogs/common_dialogs.h"
#include "dispatch/clipboard_data.h"
#include "dispatch/edit_types.h"
#include "dispatch/library_folder.h"
#include "editors/common/date_time_file_name.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"

namespace lumo::editors {
namespace {

std::string TypeInfo(const EditorValueAccess& value, int32_t field) {
  // Every type detail is looked up by the handoff's edit type and the library folder.
  return EditTypeInfo(value.handoff->edit_type, field, LibraryFolder());
}

void Warn(const EditorValueAccess& value, const char* text) {
  framework::ShowMessageBox(framework::WindowHandle(value.window_id), text, "提示", MB_OK | MB_ICONWARNING);
}

void SaveToFile(const EditorValueAccess& value) {
  // The default extension drops the extension's first character, so ".txt" becomes "txt".
  const std::string extension = value.save_with_extension ? TypeInfo(value, kEditTypeExtension) : std::string();
  SaveFileRequest request{
      .title = "保存到文件",
      .initial_file = DateTimeFileNameNow() + extension,
      .filter = TypeInfo(value, kEditTypeFilter),
      .initial_folder = TypeInfo(value, kEditTypeFolder),
      .default_extension = extension.empty() ? std::string() : extension.substr(1),
  };
  const std::string path = CommonDialogs().SaveFileDialog(request);
  if (path.empty()) return;  // cancelled: nothing changes
  // The value is built only after a path was chosen. A value that cannot be built whole writes
  // nothing and warns.
  const std::optional<std::vector<uint8_t>> bytes = AnswerValue(value);
  if (!bytes) return Warn(value, kSaveFileFailedText);
  if (!framework::WriteFileBytes(path, *bytes)) {
    framework::ShowFileMessage(framework::WindowHandle(value.window_id), kSaveFileFailedText, path);
  }
}

void ChooseFile(const EditorValueAccess& value) {
  const std::string path = CommonDialogs().OpenFileDialog({.title = "选择文件",
                                                           .filter = TypeInfo(value, kEditTypeFilter),
                                                           .initial_folder = TypeInfo(value, kEditTypeFolder)});
  if (path.empty()) return;
  // A file that cannot be read leaves the value as it was.
  if (auto bytes = framework::ReadFileBytes(path)) ShowOffered(value, std::move(*bytes));
}

void Copy(const EditorValueAccess& value) {
  const std::optional<std::vector<uint8_t>> bytes = AnswerValue(value);
  if (!bytes) return Warn(value, kItemCommitFailedText);
  // A clipboard that refuses the data gets its own warning, distinct from a value that cannot be
  // built.
  if (!CopyDataToClipboard(TypeInfo(value, kEditTypeName), *bytes, "")) Warn(value, kClipboardBusyText);
}

void Paste(const EditorValueAccess& value) {
  // A clipboard without this type's data changes nothing; empty data of the type is pasted.
  if (auto pasted = ReadTypedClipboardValue(TypeInfo(value, kEditTypeName))) ShowOffered(value, std::move(*pasted));
}

bool ReadWhole(const EditorValueAccess& value, std::span<const uint8_t> bytes) {
  // A window without a check counts every value as read whole.
  return !value.check || value.check(bytes).reason == ReadError::kNone;
}

}  // namespace

void KeepIfDamaged(const EditorValueAccess& value, std::span<const uint8_t> opened) {
  KeepIfDamaged(value, opened, ReadWhole(value, opened));
}

void KeepIfDamaged(const EditorValueAccess& value, std::span<const uint8_t> opened, bool read_whole) {
  // The flag is cleared first, so a window that keeps no original never reports its value as
  // damaged.
  value.handoff->opened_damaged = false;
  if (value.kept) {
    value.kept->Forget();
    if (!read_whole) {
      // The opened bytes are kept together with the value the controls built from them, or with
      // empty bytes when that value cannot be built.
      value.kept->Keep(opened, value.collect().value_or(std::vector<uint8_t>()));
      value.handoff->opened_damaged = true;
      Warn(value, kDamagedValueText);
    }
  }
  // What an unchanged "确定" hands back: a result that differs from it is the user's change.
  value.handoff->opened_answer = AnswerValue(value);
}

void ShowOffered(const EditorValueAccess& value, std::vector<uint8_t> bytes) {
  // A damaged offer warns and returns early, leaving the shown value, the kept original and the
  // flag as they were.
  if (!ReadWhole(value, bytes)) return Warn(value, kDamagedPasteText);
  // The offered value replaces the original, so the original is no longer handed back.
  if (value.kept) value.kept->Forget();
  value.handoff->opened_damaged = false;
  value.show(std::move(bytes));
}

std::optional<std::vector<uint8_t>> AnswerValue(const EditorValueAccess& value) {
  std::optional<std::vector<uint8_t>> bytes = value.collect();
  // While nothing has changed, the kept original may replace the collected bytes. A value that
  // cannot be collected stays none.
  if (bytes && value.kept) bytes = value.kept->Answer(std::move(*bytes));
  return bytes;
}

std::string PressedButtonTitle(const framework::EventArgs& args, std::span<const forms::ToolbarButtonLayout> buttons) {
  // args[0] carries the pressed button's index.
  const int32_t index = args.args[0];
  std::string title = GetButtonTitle_ToolbarEx(ControlRef{args.window_id, args.control_id}, index);
  // The window's list is used only when the engine gives no title and the index lies within the
  // list.
  if (title.empty() && index >= 0 && static_cast<size_t>(index) < buttons.size()) {
    const auto& button = buttons[static_cast<size_t>(index)];
    if (button.width != forms::kToolbarButtonHidden) title = button.title;
  }
  return title;
}

void ConfirmValue(const EditorValueAccess& value) {
  std::optional<std::vector<uint8_t>> bytes = AnswerValue(value);
  if (!bytes) return Warn(value, kItemCommitFailedText);
  // Only a value built whole ends the edit. Otherwise the window stays open after the warning.
  EditorConfirmed(*value.handoff, value.window_id, std::move(*bytes));
}

void RunSharedCommand(EditorCommand command, const EditorValueAccess& value) {
  switch (command) {
    case EditorCommand::kOk: return ConfirmValue(value);
    case EditorCommand::kCancel: return EditorCancelled(*value.handoff, value.window_id);
    case EditorCommand::kSaveToFile: return SaveToFile(value);
    case EditorCommand::kChooseFile: return ChooseFile(value);
    case EditorCommand::kCopy: return Copy(value);
    case EditorCommand::kPaste: return Paste(value);
    // Any other command is ignored here.
    default: return;
  }
}

}  // namespace lumo::editors
