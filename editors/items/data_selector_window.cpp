/*
 * Runs the data selector window. OnCreated fills its two toolbars and the library tree. The
 * library tree, the file dialog and the clipboard each replace DataSelector().bytes, and OK sets
 * confirmed before the window is destroyed. A nested edit writes the value to a temporary file,
 * starts this program again through run_program_, empties the clipboard text and polls it on a
 * Win32 timer every 3000 ms. Activation of the window also polls. The timer routine reaches the
 * object through the static polling_ pointer. A confirmed or cancelled answer ends polling and
 * deletes the temporary file, which OnDestroyed also deletes.
 */
#include "editors/items/data_selector_window.h"

#include "binding/commands.h"
#include "common/dialogs/common_dialogs.h"
#include "common/files/special_folders.h"
#include "common/text/wide_text.h"
#include "dispatch/clipboard_data.h"
#include "dispatch/edit_types.h"
#include "dispatch/library_folder.h"
#include "editors/common/date_time_file_name.h"
#include "editors/common/editor_command_runner.h"
#include "editors/items/nested_edit_answer.h"
#include "editors/skeleton/property_editor_window.h"
#include "engine/abi/control_properties.h"
#include "forms/data_selector_window.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"

namespace lumo::editors {
namespace {

using Ids = forms::DataSelectorIds;

constexpr uint32_t kLibraryItemColour = 0xFFC5C5C5;
constexpr uint32_t kPollPeriodMs = 3000;
// The same id is used for every SetTimer and KillTimer on the window, so a new SetTimer replaces
// the running timer instead of adding a second one.
constexpr UINT_PTR kPollTimer = 1;

// The program's own file: the second copy is this program, never a path taken from input.
std::string OwnProgramPath() {
  const std::wstring path = RunningProgramFile();
  // An empty path gives an empty string, which RunOwnProgram takes as a failure without running
  // anything.
  return path.empty() ? std::string() : WideToText(path);
}

bool RunOwnProgram(std::span<const std::string> arguments) {
  const std::string program = OwnProgramPath();
  // Returns false when the program's own path could not be found, so StartNestedEdit reports the
  // nested edit as failed.
  return !program.empty() && framework::RunProgram(program, arguments);
}

}  // namespace

// The default runner starts this program itself; set_program_runner can replace it.
DataSelectorWindow::DataSelectorWindow()
    : run_program_(RunOwnProgram) {}

DataSelectorPlug DataSelectorWindow::Plug() {
  // The plug captures this, so the selector object must outlive every call of the plug.
  return [this](HWND owner) { Open(owner); };
}

bool DataSelectorWindow::Loaded() const { return framework::IsWindowLoaded(Ids::kWindow); }

std::string DataSelectorWindow::TypeInfo(int32_t field) const {
  return EditTypeInfo(DataSelector().edit_type, field, LibraryFolder());
}

void DataSelectorWindow::Open(HWND owner) {
  // A second Open while the window is loaded returns at once without opening another window.
  if (Loaded()) return;
  // Wraps a member handler as a callable that passes the event arguments to it on this object.
  auto bind = [this](auto method) {
    return [this, method](const framework::EventArgs& args) { return (this->*method)(args); };
  };
  const framework::HandlerMap handlers{
      {"OnCommandButton", bind(&DataSelectorWindow::OnCommandButton)},
      {"OnLibraryButton", bind(&DataSelectorWindow::OnLibraryButton)},
      {"OnLibraryItemChosen", bind(&DataSelectorWindow::OnLibraryItemChosen)},
      {"OnLibraryFolderFold", bind(&DataSelectorWindow::OnLibraryFolderFold)},
      {"OnLabelDoubleClick", bind(&DataSelectorWindow::OnLabelDoubleClick)},
  };
  framework::OpenOptions options;
  // A null or destroyed owner handle leaves the window unowned instead of passing a stale handle.
  if (owner && IsWindow(owner)) options.owner = owner;
  options.on_created = [this](int32_t id) { OnCreated(id); };
  options.on_destroyed = [this] { OnDestroyed(); };
  options.on_activated = [this] { OnActivated(); };
  // Escape and Enter run the same commands as the Cancel and OK buttons.
  options.on_escape = [this] { RunCommand(EditorCommand::kCancel); };
  options.on_enter = [this] { RunCommand(EditorCommand::kOk); };
  framework::RunModal(forms::kDataSelectorLayout, handlers, std::move(options));
}

void DataSelectorWindow::OnCreated(int32_t window_id) {
  window_id_ = window_id;
  // A reopened window starts with no poll running. A period left over from the last window would
  // make OnActivated poll.
  poll_period_ = 0;
  // StartNestedEdit turns this off while a second copy runs and turns it back on when the start
  // fails. A cancelled answer also turns it back on.
  SetAlwaysOnTop(true);
  const ControlRef bar{window_id, Ids::kCommandBar};
  DeleteButton_ToolbarEx(bar, -1);
  for (const auto& button : forms::kDataSelectorButtons) {
    InsertButton_ToolbarEx(bar, -1, button.data, 0, button.title, 0, button.width, 0, 1, 0, 0);
  }
  const ControlRef library_bar{window_id, Ids::kLibraryToolbar};
  DeleteButton_ToolbarEx(library_bar, -1);
  for (const auto& button : forms::kDataSelectorLibraryButtons) {
    InsertButton_ToolbarEx(library_bar, -1, button.data, 0, button.title, 0, button.width, 0, 1, 0, 0);
  }
  // The tree starts at the edit type's library folder and lists files by the type's wildcard.
  // Folders and files share one colour.
  library_.InitMaterialTree({window_id, Ids::kLibraryTree},
                            {.root_folder = TypeInfo(kEditTypeFolder),
                             .dialog_filter = TypeInfo(kEditTypeFilter),
                             .wildcard_text = TypeInfo(kEditTypeWildcard),
                             .folder_colour = kLibraryItemColour,
                             .file_colour = kLibraryItemColour});
}

void DataSelectorWindow::OnDestroyed() {
  // The timer went with the window; a second copy still running keeps its answer on the clipboard.
  poll_period_ = 0;
  // The temporary data file is deleted here too, so a window closed during a nested edit leaves no
  // file behind.
  RemoveTemporaryFile();
  window_id_ = 0;
}

void DataSelectorWindow::OnActivated() {
  // Polls only while a nested edit is awaited and a poll period is set. Coming back to the window
  // checks the clipboard at once instead of waiting for the next tick.
  if (DataSelector().nested_edit && poll_period_ != 0) PollNestedEdit();
}

std::optional<int32_t> DataSelectorWindow::OnCommandButton(const framework::EventArgs& args) {
  // The pressed button's title is mapped to an editor command. RunCommand handles six commands and
  // ignores any other.
  RunCommand(EditorCommandOfTitle(PressedButtonTitle(args, forms::kDataSelectorButtons)));
  return std::nullopt;
}

std::optional<int32_t> DataSelectorWindow::OnLibraryButton(const framework::EventArgs& args) {
  library_.RunToolbarCommand(PressedButtonTitle(args, forms::kDataSelectorLibraryButtons));
  return std::nullopt;
}

std::optional<int32_t> DataSelectorWindow::OnLibraryItemChosen(const framework::EventArgs& args) {
  const int32_t item = args.args[0];
  // Folder items are skipped; only a file item's bytes can become the value.
  if (library_.GetMaterialItemKind(item) != kFileItem) return std::nullopt;
  // A file that cannot be read leaves the value as it was.
  if (auto bytes = library_.ReadMaterialFile(item)) DataSelector().bytes = std::move(*bytes);
  return std::nullopt;
}

std::optional<int32_t> DataSelectorWindow::OnLibraryFolderFold(const framework::EventArgs& args) {
  library_.ExpandMaterialItem(args.args[0]);
  return 0;  // the fold state flips
}

std::optional<int32_t> DataSelectorWindow::OnLabelDoubleClick(const framework::EventArgs&) {
  StartNestedEdit();
  return std::nullopt;
}

void DataSelectorWindow::RunCommand(EditorCommand command) {
  switch (command) {
    case EditorCommand::kOk:
      // confirmed is set before the window is destroyed so the opener sees OK. Cancel only
      // destroys the window and leaves confirmed untouched.
      DataSelector().confirmed = true;
      framework::DestroyFormWindow(window_id_);
      return;
    case EditorCommand::kCancel:
      framework::DestroyFormWindow(window_id_);
      return;
    case EditorCommand::kChooseFile:
      ChooseFile();
      return;
    case EditorCommand::kSaveToFile:
      SaveToFile();
      return;
    case EditorCommand::kCopy:
      Copy();
      return;
    case EditorCommand::kPaste:
      Paste();
      return;
    default:
      return;
  }
}

void DataSelectorWindow::ChooseFile() {
  const std::string path = CommonDialogs().OpenFileDialog(
      {.title = "选择文件", .filter = TypeInfo(kEditTypeFilter), .initial_folder = TypeInfo(kEditTypeFolder)});
  // An empty path from the dialog leaves the value as it was.
  if (path.empty()) return;
  // A file that cannot be read leaves the value as it was.
  if (auto bytes = framework::ReadFileBytes(path)) DataSelector().bytes = std::move(*bytes);
}

void DataSelectorWindow::SaveToFile() {
  const std::string extension = TypeInfo(kEditTypeExtension);
  // The suggested name is the current date and time plus the type's extension. The default
  // extension drops the extension's first character, so ".xyz" gives "xyz".
  const std::string path = CommonDialogs().SaveFileDialog({
      .title = "保存到文件",
      .initial_file = DateTimeFileNameNow() + extension,
      .filter = TypeInfo(kEditTypeFilter),
      .initial_folder = TypeInfo(kEditTypeFolder),
      .default_extension = extension.empty() ? std::string() : extension.substr(1),
  });
  if (path.empty()) return;
  // A failed write keeps the value and shows the path in a message box.
  if (!framework::WriteFileBytes(path, DataSelector().bytes)) {
    framework::ShowFileMessage(framework::WindowHandle(window_id_), kSaveFileFailedText, path);
  }
}

void DataSelectorWindow::Copy() {
  // The bytes go to the clipboard under the type's name. A failure is reported to the user as a
  // busy clipboard.
  if (!CopyDataToClipboard(TypeInfo(kEditTypeName), DataSelector().bytes, "")) {
    framework::ShowMessageBox(framework::WindowHandle(window_id_), kClipboardBusyText, "提示", MB_OK | MB_ICONWARNING);
  }
}

void DataSelectorWindow::Paste() {
  // A clipboard without this type's data changes nothing; empty data of the type is taken.
  if (auto pasted = ReadTypedClipboardValue(TypeInfo(kEditTypeName))) DataSelector().bytes = std::move(*pasted);
}

void DataSelectorWindow::StartNestedEdit() {
  DataSelectorState& state = DataSelector();
  if (state.nested_edit || !Loaded()) return;
  // The temporary file name is made once and reused until RemoveTemporaryFile clears it, including
  // for a retry after a failed start.
  if (temporary_path_.empty()) temporary_path_ = framework::NewTemporaryFileName();
  // A data file that could not be written is never handed to the second copy.
  const bool written = !temporary_path_.empty() && framework::WriteFileBytes(temporary_path_, state.bytes);
  // The second copy starts only after a successful write. A failed write or an unset runner leaves
  // nested_edit false.
  state.nested_edit =
      written && run_program_ && run_program_(NestedEditArguments(temporary_path_, state.edit_type));
  if (state.nested_edit) {
    SetAlwaysOnTop(false);
    (void)framework::EmptyClipboardText();
    // Clipboard polling begins here, every 3000 ms.
    SetPollPeriod(kPollPeriodMs);
    ShowMessage(kNestedEditStartedText);
  } else {
    SetAlwaysOnTop(true);
    ShowMessage(kNestedEditFailedText);
  }
}

void DataSelectorWindow::PollNestedEdit() {
  // The timer is stopped while the answer is read. It is restarted at the end only if the edit is
  // still awaited.
  SetPollPeriod(0);
  DataSelectorState& state = DataSelector();
  if (!state.nested_edit) return;
  const std::optional<std::string> clipboard = framework::GetClipboardText();
  // A missing clipboard text is passed as nullopt. ReadNestedAnswer judges the answer against the
  // temporary path and the type's name.
  NestedAnswer answer = ReadNestedAnswer(clipboard ? std::optional<std::string_view>(*clipboard) : std::nullopt,
                                         temporary_path_, TypeInfo(kEditTypeName));
  switch (answer.kind) {
    case NestedAnswerKind::kConfirmed:
      state.nested_edit = false;
      // An answer of another type leaves the value and is told as a failure.
      if (answer.value) state.bytes = std::move(*answer.value);
      ShowMessage(answer.value ? kNestedEditConfirmedText : kNestedEditFailedText);
      RemoveTemporaryFile();
      break;
    case NestedAnswerKind::kCancelled:
      SetAlwaysOnTop(true);
      state.nested_edit = false;
      ShowMessage(kNestedEditCancelledText);
      RemoveTemporaryFile();
      break;
    // No answer yet: nested_edit stays true, so the poll is restarted below for another 3000 ms.
    case NestedAnswerKind::kNone:
      break;
  }
  if (state.nested_edit) SetPollPeriod(kPollPeriodMs);
}

void DataSelectorWindow::ShowMessage(std::string_view text) {
  framework::SetProperty(window_id_, Ids::kMessageLabel, props::LabelEx::kText, std::string(text));
}

void DataSelectorWindow::SetAlwaysOnTop(bool on_top) {
  framework::SetProperty(window_id_, 0, framework::kWindowPropAlwaysOnTop, on_top);
}

void DataSelectorWindow::SetPollPeriod(uint32_t milliseconds) {
  HWND window = framework::WindowHandle(window_id_);
  // Without a window handle nothing changes, including poll_period_.
  if (window == nullptr) return;
  poll_period_ = milliseconds;
  if (milliseconds == 0) {
    KillTimer(window, kPollTimer);
  } else {
    // The static pointer is set before the timer starts so the tick reaches this object. Only one
    // selector's poll can be reached at a time.
    polling_ = this;
    SetTimer(window, kPollTimer, milliseconds, &DataSelectorWindow::PollTimerTick);
  }
}

// Null until a poll starts. The destructor clears it when it points to the object being destroyed,
// so a later tick does nothing.
DataSelectorWindow* DataSelectorWindow::polling_ = nullptr;

DataSelectorWindow::~DataSelectorWindow() {
  if (polling_ == this) polling_ = nullptr;
}

void CALLBACK DataSelectorWindow::PollTimerTick(HWND, UINT, UINT_PTR, DWORD) {
  // A tick with no polling selector does nothing.
  if (polling_ != nullptr) polling_->PollNestedEdit();
}

void DataSelectorWindow::RemoveTemporaryFile() {
  // Nothing is deleted when no temporary file was made. The path is cleared so the next nested
  // edit makes a new name.
  if (temporary_path_.empty()) return;
  framework::DeleteFileAt(temporary_path_);
  temporary_path_.clear();
}

}  // namespace lumo::editors
