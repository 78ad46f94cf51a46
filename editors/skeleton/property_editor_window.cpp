/*
 * A variant of the shared editor window body in which commands run through RunSharedCommand.
 * RunSharedCommand receives an EditorValueAccess bundle of lambdas over this window's handoff, id,
 * show, collect, check and kept original. A value larger than the form's system edit boxes can
 * take is held read-only: the boxes are disabled, the controls are shown empty, and the handoff
 * keeps the bytes untouched. After opening, the original value is checked with KeepIfDamaged, and
 * the first control is given keyboard focus.
 */
#include "editors/skeleton/property_editor_window.h"

#include "dispatch/edit_session.h"
#include "dispatch/edit_types.h"
#include "dispatch/library_folder.h"
#include "binding/commands.h"
#include "editors/common/keyboard_focus.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"

namespace lumo::editors {
namespace {

constexpr uint32_t kLibraryItemColour = 0xFFC5C5C5;

}  // namespace

EditorWindowPlug PropertyEditorWindow::Plug() {
  return {
      .open = [this](EditorHandoff& handoff, HWND owner) { Open(handoff, owner); },
      .loaded = [this] { return Loaded(); },
      .window = [this] { return framework::WindowHandle(window_id_); },
  };
}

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
  AddHandlers(handlers);
  OpenEditorWindow(*form_.layout, handlers, handoff, owner, [this](int32_t id) { OnCreated(id); });
}

void PropertyEditorWindow::OnCreated(int32_t window_id) {
  window_id_ = window_id;
  const ControlRef bar{window_id, form_.command_bar};
  DeleteButton_ToolbarEx(bar, -1);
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
  PrepareControls();
  // The copy is needed because showing and collecting both rewrite Handoff().bytes, and the opened
  // bytes are required afterwards.
  const std::vector<uint8_t> opened = Handoff().bytes;
  ShowValue(opened);
  // The shared KeepIfDamaged works through ValueAccess, which carries CheckBytes and kept_,
  // together with the value as it was opened.
  KeepIfDamaged(ValueAccess(), opened);
  Handoff().bytes = opened;  // collecting the shown value set it
  framework::SetProperty(window_id, 0, framework::kWindowPropAlwaysOnTop, true);
  FocusFirstControl();
}

// Keys go to the first control at once, without a click.
void PropertyEditorWindow::FocusFirstControl() {
  // A first_control of 0 leaves the focus where the framework put it.
  if (form_.first_control != 0) GiveKeyboardFocus({window_id_, form_.first_control});
}

std::optional<int32_t> PropertyEditorWindow::OnCommandButton(const framework::EventArgs& args) {
  // PressedButtonTitle takes the title from the event and form_.buttons; the title then selects
  // the command.
  RunCommand(EditorCommandOfTitle(PressedButtonTitle(args, form_.buttons)));
  return std::nullopt;
}

void PropertyEditorWindow::RunCommand(EditorCommand command) { RunSharedCommand(command, ValueAccess()); }

// The bundle holds this, a pointer to the handoff and a pointer to kept_, so it must not outlive
// the window; collect copies CollectValue's reference into an optional.
EditorValueAccess PropertyEditorWindow::ValueAccess() {
  return {
      .handoff = &Handoff(),
      .window_id = window_id_,
      .collect = [this] { return std::optional<std::vector<uint8_t>>(CollectValue()); },
      .show = [this](std::vector<uint8_t> bytes) { ShowValue(std::move(bytes)); },
      .save_with_extension = form_.save_with_extension,
      .check = [this](std::span<const uint8_t> bytes) { return CheckBytes(bytes); },
      .kept = &kept_,
  };
}

void PropertyEditorWindow::ShowValue(std::vector<uint8_t> bytes) {
  Handoff().bytes = std::move(bytes);
  // Example: with value boxes and 70,000 bytes, which is more than 65,536, the value is held; a
  // value of exactly 65,536 bytes is shown, and a form without value_boxes never holds.
  value_held_ = !form_.value_boxes.empty() && Handoff().bytes.size() > kLargestEditBoxValue;
  // Every box is set on each call, so a later, smaller value enables the boxes again.
  for (const int32_t box : form_.value_boxes) {
    framework::SetProperty(window_id_, box, framework::kPropDisabled, value_held_);
  }
  if (!value_held_) {
    ShowBytes(Handoff().bytes);
    return;
  }
  // The controls are cleared rather than filled, and the full bytes stay in the handoff.
  ShowBytes({});
  framework::ShowMessageBox(framework::WindowHandle(window_id_), kValueTooLargeText, "提示", MB_OK | MB_ICONWARNING);
}

const std::vector<uint8_t>& PropertyEditorWindow::CollectValue() {
  // Controls that were never made hold no value: the window's value stays what it was given.
  if (!value_held_ && !framework::LacksLayoutControls(window_id_)) Handoff().bytes = CollectBytes();
  return Handoff().bytes;
}

std::vector<uint8_t> PropertyEditorWindow::GetBytesProperty(int32_t control, int32_t property) const {
  framework::PropertyValue value = framework::GetProperty(window_id_, control, property);
  if (const auto* bytes = std::get_if<framework::Bytes>(&value)) return *bytes;
  return {};
}

void PropertyEditorWindow::SetBytesProperty(int32_t control, int32_t property, std::span<const uint8_t> bytes) const {
  framework::SetProperty(window_id_, control, property, framework::Bytes(bytes.begin(), bytes.end()));
}

std::optional<int32_t> PropertyEditorWindow::OnLibraryItemChosen(const framework::EventArgs& args) {
  const int32_t item = args.args[0];
  if (library_.GetMaterialItemKind(item) != kFileItem) return std::nullopt;
  // A library file goes through the shared ShowOffered rather than straight to ShowValue, so the
  // shared rules for offered values apply to it as well.
  if (auto bytes = library_.ReadMaterialFile(item)) ShowOffered(ValueAccess(), std::move(*bytes));
  return std::nullopt;
}

std::optional<int32_t> PropertyEditorWindow::OnLibraryFolderFold(const framework::EventArgs& args) {
  library_.ExpandMaterialItem(args.args[0]);
  return 0;  // the fold state flips
}

}  // namespace lumo::editors
