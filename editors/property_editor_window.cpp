/*
 * The shared body of a single-value editor window. Open gathers the shared and window-specific
 * event handlers and opens the form. OnCreated rebuilds the toolbar, sets up the library tree from
 * the edit type's info, then shows the value that was handed over. The value lives in the handoff
 * for the window's editor kind: ShowValue stores it and calls the subclass's ShowBytes, and
 * CollectValue refills it through CollectBytes. Toolbar presses become commands by button title;
 * copy, paste, save and choose-file move the value through the clipboard and files.
 */
#include "editors/property_editor_window.h"

#include "common/dialogs/common_dialogs.h"
#include "dispatch/clipboard_data.h"
#include "dispatch/edit_session.h"
#include "dispatch/edit_types.h"
#include "dispatch/library_folder.h"
#include "editors/date_time_file_name.h"
#include "binding/commands.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"

namespace lumo::editors {
namespace {

// The colour given to both folder and file items in the library tree, unless the form asks for the
// panel's default colours.
constexpr uint32_t kLibraryItemColour = 0xFFC5C5C5;

}  // namespace

// Each lambda captures this, so the window object must outlive every use of the returned plug.
EditorWindowPlug PropertyEditorWindow::Plug() {
  return {
      .open = [this](EditorHandoff& handoff, HWND owner) { Open(handoff, owner); },
      .loaded = [this] { return Loaded(); },
      .window = [this] { return framework::WindowHandle(window_id_); },
  };
}

// This asks about the layout's id rather than window_id_, so it can answer before OnCreated has
// recorded the window.
bool PropertyEditorWindow::Loaded() const { return framework::IsWindowLoaded(form_.layout->id); }

std::string PropertyEditorWindow::TypeInfo(int32_t field) const {
  return EditTypeInfo(Handoff().edit_type, field, LibraryFolder());
}

void PropertyEditorWindow::Open(EditorHandoff& handoff, HWND owner) {
  framework::HandlerMap handlers{
      {"OnCommandButton", [this](const framework::EventArgs& args) { return OnCommandButton(args); }},
      {"OnLibraryItemChosen", [this](const framework::EventArgs& args) { return OnLibraryItemChosen(args); }},
      {"OnLibraryFolderFold", [this](const framework::EventArgs& args) { return OnLibraryFolderFold(args); }},
      {"OnLibraryButton", [this](const framework::EventArgs& a) { return library_.OnToolbarButton(a); }},
  };
  // The subclass adds its handlers before the map is passed to OpenEditorWindow, so they are bound
  // together with the shared ones.
  AddHandlers(handlers);
  // window_id_ is only set once this creation callback runs; commands reaching the window before
  // that see id 0.
  OpenEditorWindow(*form_.layout, handlers, handoff, owner, [this](int32_t id) { OnCreated(id); });
}

void PropertyEditorWindow::OnCreated(int32_t window_id) {
  window_id_ = window_id;
  const ControlRef bar{window_id, form_.command_bar};
  DeleteButton_ToolbarEx(bar, -1);
  // OnCommandButton falls back to form_.buttons by toolbar index, so the buttons must be inserted
  // in exactly this list's order.
  for (const auto& button : form_.buttons) {
    InsertButton_ToolbarEx(bar, -1, button.data, 0, button.title, 0, button.width, 0, 1, 0, 0);
  }
  const uint32_t item_colour =
      form_.default_library_colours ? MaterialTreeSetup::kDefaultItemColour : kLibraryItemColour;
  library_.InitMaterialTree({window_id, form_.library_tree},
                            {.root_folder = TypeInfo(kEditTypeFolder),
                             .dialog_filter = TypeInfo(kEditTypeFilter),
                             .wildcard_text = TypeInfo(kEditTypeWildcard),
                             .folder_colour = item_colour,
                             .file_colour = item_colour,
                             .toolbar = form_.library_toolbar});
  // PrepareControls runs before ShowValue so drop-down items and similar exist when the value is
  // put into the controls.
  PrepareControls();
  ShowValue(Handoff().bytes);
  framework::SetProperty(window_id, 0, framework::kWindowPropAlwaysOnTop, true);
}

std::optional<int32_t> PropertyEditorWindow::OnCommandButton(const framework::EventArgs& args) {
  const int32_t index = args.args[0];
  std::string title = GetButtonTitle_ToolbarEx(ControlRef{args.window_id, args.control_id}, index);
  // An engine without toolbar buttons answers no title: the window's own list names the button.
  if (title.empty() && index >= 0 && static_cast<size_t>(index) < form_.buttons.size()) {
    const auto& button = form_.buttons[static_cast<size_t>(index)];
    if (button.width != forms::kToolbarButtonHidden) title = button.title;
  }
  RunCommand(EditorCommandOfTitle(title));
  return std::nullopt;
}

void PropertyEditorWindow::RunCommand(EditorCommand command) {
  EditorHandoff& handoff = Handoff();
  switch (command) {
    case EditorCommand::kOk:
      // The controls are collected into the handoff before confirming, so the value handed back is
      // what the window shows.
      EditorConfirmed(handoff, window_id_, CollectValue());
      return;
    case EditorCommand::kCancel:
      EditorCancelled(handoff, window_id_);
      return;
    case EditorCommand::kSaveToFile:
      SaveToFile();
      return;
    case EditorCommand::kChooseFile:
      ChooseFile();
      return;
    case EditorCommand::kCopy:
      // Copying also collects first, so the handoff takes the controls' value even when the
      // clipboard refuses it.
      if (!CopyDataToClipboard(TypeInfo(kEditTypeName), CollectValue(), "")) {
        framework::ShowMessageBox(framework::WindowHandle(window_id_), kClipboardBusyText, "提示",
                                  MB_OK | MB_ICONWARNING);
      }
      return;
    case EditorCommand::kPaste:
      // A clipboard without this type's data changes nothing; empty data of the type is pasted.
      if (auto pasted = ReadTypedClipboardValue(TypeInfo(kEditTypeName))) ShowValue(std::move(*pasted));
      return;
    default:
      return;
  }
}

void PropertyEditorWindow::ShowValue(std::vector<uint8_t> bytes) {
  // The value is stored first and ShowBytes reads the stored copy, so the handoff and the controls
  // agree.
  Handoff().bytes = std::move(bytes);
  ShowBytes(Handoff().bytes);
}

// The reference points into the handoff and stays valid only until the next ShowValue or
// CollectValue.
const std::vector<uint8_t>& PropertyEditorWindow::CollectValue() {
  Handoff().bytes = CollectBytes();
  return Handoff().bytes;
}

std::vector<uint8_t> PropertyEditorWindow::GetBytesProperty(int32_t control, int32_t property) const {
  framework::PropertyValue value = framework::GetProperty(window_id_, control, property);
  // A property that does not hold bytes reads as an empty vector, which cannot be told apart from
  // an empty value.
  if (const auto* bytes = std::get_if<framework::Bytes>(&value)) return *bytes;
  return {};
}

void PropertyEditorWindow::SetBytesProperty(int32_t control, int32_t property, std::span<const uint8_t> bytes) const {
  framework::SetProperty(window_id_, control, property, framework::Bytes(bytes.begin(), bytes.end()));
}

void PropertyEditorWindow::SaveToFile() {
  // If the type info gives ".txt", the proposed name is the date-time name plus ".txt", and
  // substr(1) makes the default extension "txt"; without an extension, both stay empty.
  std::string extension = form_.save_with_extension ? TypeInfo(kEditTypeExtension) : std::string();
  SaveFileRequest request{
      .title = "保存到文件",
      .initial_file = DateTimeFileNameNow() + extension,
      .filter = TypeInfo(kEditTypeFilter),
      .initial_folder = TypeInfo(kEditTypeFolder),
      .default_extension = extension.empty() ? std::string() : extension.substr(1),
  };
  const std::string path = CommonDialogs().SaveFileDialog(request);
  if (path.empty()) return;  // cancelled: nothing changes
  // Writing collects the value, so the handoff is updated even when the file write fails.
  if (!framework::WriteFileBytes(path, CollectValue())) {
    framework::ShowMessageBox(framework::WindowHandle(window_id_), kSaveFileFailedText, "提示", MB_OK | MB_ICONWARNING);
  }
}

void PropertyEditorWindow::ChooseFile() {
  const std::string path = CommonDialogs().OpenFileDialog(
      {.title = "选择文件", .filter = TypeInfo(kEditTypeFilter), .initial_folder = TypeInfo(kEditTypeFolder)});
  if (path.empty()) return;
  // A file that cannot be read leaves the value as it was.
  if (auto bytes = framework::ReadFileBytes(path)) ShowValue(std::move(*bytes));
}

std::optional<int32_t> PropertyEditorWindow::OnLibraryItemChosen(const framework::EventArgs& args) {
  const int32_t item = args.args[0];
  // Folder items are ignored here; folding is handled by OnLibraryFolderFold.
  if (library_.GetMaterialItemKind(item) != kFileItem) return std::nullopt;
  // A material file that cannot be read leaves the value as it was.
  if (auto bytes = library_.ReadMaterialFile(item)) ShowValue(std::move(*bytes));
  return std::nullopt;
}

std::optional<int32_t> PropertyEditorWindow::OnLibraryFolderFold(const framework::EventArgs& args) {
  library_.ExpandMaterialItem(args.args[0]);
  return 0;  // the fold state flips
}

// Subclasses call this for commands whose editor has not been built; it changes no value.
void ShowEditorPending(int32_t window_id) {
  framework::ShowMessageBox(framework::WindowHandle(window_id), kEditorPendingText, kEditorPendingTitle, MB_OK);
}

}  // namespace lumo::editors
