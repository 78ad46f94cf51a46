/*
 * Runs the item-list editor windows. Each object builds an item data editor, a parameter panel
 * bound to that editor, a tree list view and a library tree, and binds the window's events to
 * them. The top-level window works on the handoff registered for item data. The nested subclass
 * keeps its own handoff and runs modally from Run, answering bytes only when the run was
 * confirmed. OnCreated sets up the toolbars, the skins, the view and the editor's controls, then
 * loads the handoff's bytes; OnDestroyed clears the rows and drops the view. Shared commands reach
 * the value through ValueAccess: collect commits the tree and show loads bytes.
 */
#include "editors/items/item_list_editor_window.h"

#include <algorithm>

#include "binding/commands.h"
#include "common/win/key_state.h"
#include "dispatch/edit_session.h"
#include "dispatch/edit_types.h"
#include "dispatch/library_folder.h"
#include "editors/common/editor_list_skin.h"
#include "editors/common/keyboard_focus.h"
#include "editors/params/row_pickers.h"
#include "forms/param_edit_panel.h"
#include "itemeditor/item_tree_list_view.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"

namespace lumo::editors {
namespace {

constexpr uint32_t kLibraryItemColour = 0xFFC5C5C5;

}  // namespace

// The default window edits the top-level item edit types through the handoff registered for item
// data.
ItemListEditorWindow::ItemListEditorWindow()
    : ItemListEditorWindow({&forms::kItemListEditorLayout, forms::kItemListEditorIds, kTopLevelItemEditor},
                           &HandoffOf(EditorKind::kItemData)) {}

ItemListEditorWindow::ItemListEditorWindow(ItemListWindowSetup setup, EditorHandoff* handoff)
    : setup_(setup), handoff_(handoff) {
  PanelOwner owner;
  owner.itemEditor = &editor_;
  // The panel's commit-and-close confirms the value through the same access that the shared
  // commands use.
  owner.commitAndClose = [this] { ConfirmValue(ValueAccess()); };
  panel_ = std::make_unique<ParamEditPanel>(port_, std::move(owner),
                                            MakeRowPickers([this] { return framework::WindowHandle(window_id_); }));
  // The editor reaches its rows through this panel; panel_ keeps ownership of it.
  editor_.Panel = panel_.get();
}

ItemListEditorWindow::~ItemListEditorWindow() = default;

EditorWindowPlug ItemListEditorWindow::Plug() {
  // Each callable captures this, so the window object must outlive the launcher's use of the plug.
  return {
      .open = [this](EditorHandoff& handoff, HWND owner) { Open(handoff, owner); },
      .loaded = [this] { return Loaded(); },
      .window = [this] { return framework::WindowHandle(window_id_); },
  };
}

// Whether the window is loaded is judged by the layout's id, not by window_id_.
bool ItemListEditorWindow::Loaded() const { return framework::IsWindowLoaded(setup_.layout->id); }

std::string ItemListEditorWindow::TypeInfo(int32_t field) const {
  return EditTypeInfo(Handoff().edit_type, field, LibraryFolder());
}

void ItemListEditorWindow::Open(EditorHandoff& handoff, HWND owner) {
  framework::HandlerMap handlers{
      {"OnCommandButton", [this](const framework::EventArgs& a) { return OnCommandButton(a); }},
      {"OnItemChosen", [this](const framework::EventArgs& a) { return OnItemChosen(a); }},
      {"OnItemToolbarButton", [this](const framework::EventArgs& a) { return OnItemToolbarButton(a); }},
      {"OnLibraryItemChosen", [this](const framework::EventArgs& a) { return OnLibraryItemChosen(a); }},
      {"OnLibraryFolderFold", [this](const framework::EventArgs& a) { return OnLibraryFolderFold(a); }},
      {"OnLibraryButton", [this](const framework::EventArgs& a) { return library_.OnToolbarButton(a); }},
  };
  // Every template event goes to the editor under its event name; its result goes back.
  for (std::string_view name : forms::ParamPanelEventNames()) {
    // emplace leaves any handler already in the map under that name in place, so the window's own
    // handlers take precedence over a template event with the same name.
    handlers.emplace(std::string(name), [this, name](const framework::EventArgs& a) -> std::optional<int32_t> {
      return editor_.ForwardTemplateEvent(name, a.args[0], a.args[1], a.args[2], a.args[3]);
    });
  }
  OpenEditorWindow(
      *setup_.layout, handlers, handoff, owner, [this](int32_t id) { OnCreated(id); }, [this] { OnDestroyed(); });
}

void ItemListEditorWindow::OnCreated(int32_t window_id) {
  window_id_ = window_id;
  const forms::ItemListEditorIds& ids = setup_.ids;
  const ControlRef bar{window_id, ids.command_bar};
  DeleteButton_ToolbarEx(bar, -1);
  for (const auto& button : forms::kItemListEditorButtons) {
    // Command buttons carry data 0; OnCommandButton tells them apart by their titles.
    InsertButton_ToolbarEx(bar, -1, 0, 0, button.title, 0, button.width, 0, 1, 0, 0);
  }
  library_.InitMaterialTree({window_id, ids.library_tree},
                            {.root_folder = TypeInfo(kEditTypeFolder),
                             .dialog_filter = TypeInfo(kEditTypeFilter),
                             .wildcard_text = TypeInfo(kEditTypeWildcard),
                             .folder_colour = kLibraryItemColour,
                             .file_colour = kLibraryItemColour,
                             .toolbar = ids.library_toolbar});
  auto at = [window_id](int32_t id) { return itemdata::FormControl{window_id, id}; };
  UseEditorListSkin({window_id, ids.item_tree}, 3100);
  UseEditorListSkin({window_id, ids.item_toolbar}, 2700);
  // The old view is destroyed before the new one is made, so two views never bind the same tree at
  // once.
  view_.reset();
  view_ = std::make_unique<itemeditor::ItemTreeListView>(editor_, ControlRef{window_id, ids.item_tree},
                                                         ControlRef{window_id, ids.item_toolbar});
  // The editor gets the tree and its toolbar, the scrolling area, the five row templates, and
  // whether it is the top-level or the nested editor.
  editor_.InitItemEditor(at(ids.item_tree), at(ids.item_toolbar), Handoff().edit_type,
                         {at(ids.viewport), at(ids.content), at(ids.scroll_bar), at(ids.label_template),
                          at(ids.button_template), at(ids.slide_template), at(ids.edit_template),
                          at(ids.combo_template)},
                         setup_.owner_kind);
  // A cursor set that names no control kind takes the control kind of the edit request. A request
  // that names an edit type instead (a negative kind) gives none, so such a set keeps kind 0.
  editor_.RequestControlKind = std::max(Session().control_kind, 0);
  // KeepIfDamaged gets the original bytes together with whether they were read without error.
  const ReadFailure read = editor_.LoadCheckedItemData(Handoff().bytes);
  KeepIfDamaged(ValueAccess(), Handoff().bytes, read.reason == ReadError::kNone);
  // The editor window stays above other windows while it is open.
  framework::SetProperty(window_id, 0, framework::kWindowPropAlwaysOnTop, true);
  // Enter, arrows and Delete go to the item tree at once, without a click.
  GiveKeyboardFocus({window_id, ids.item_tree});
}

void ItemListEditorWindow::OnDestroyed() {
  // The rows are cleared before the view is dropped; OnCreated builds a fresh view when the window
  // is opened again.
  editor_.ClearEditorRows();
  view_.reset();
}

std::optional<int32_t> ItemListEditorWindow::OnCommandButton(const framework::EventArgs& args) {
  RunCommand(EditorCommandOfTitle(PressedButtonTitle(args, forms::kItemListEditorButtons)));
  return std::nullopt;
}

std::optional<int32_t> ItemListEditorWindow::OnItemChosen(const framework::EventArgs& args) {
  // An arrow key in the tree moves on through the items and keeps the keys there; a click on an
  // item gives them to the row the panel marks, whose caption shows it.
  const bool by_key = WasKeyDownAtMessage(VK_UP) || WasKeyDownAtMessage(VK_DOWN) || WasKeyDownAtMessage(VK_HOME) ||
                      WasKeyDownAtMessage(VK_END) || WasKeyDownAtMessage(VK_LEFT) || WasKeyDownAtMessage(VK_RIGHT);
  editor_.ChooseTreeItem(args.args[0]);
  if (!by_key) panel_->GiveKeysToFocusRow();
  return std::nullopt;
}

std::optional<int32_t> ItemListEditorWindow::OnItemToolbarButton(const framework::EventArgs& args) {
  editor_.RunToolbarButton(args.args[0]);
  return std::nullopt;
}

std::optional<int32_t> ItemListEditorWindow::OnLibraryItemChosen(const framework::EventArgs& args) {
  const int32_t item = args.args[0];
  if (library_.GetMaterialItemKind(item) != kFileItem) return std::nullopt;
  // A file that cannot be read, or not read whole, leaves the value as it was.
  if (auto bytes = library_.ReadMaterialFile(item)) ShowOffered(ValueAccess(), std::move(*bytes));
  return std::nullopt;
}

std::optional<int32_t> ItemListEditorWindow::OnLibraryFolderFold(const framework::EventArgs& args) {
  library_.ExpandMaterialItem(args.args[0]);
  return 0;  // the fold state flips
}

// Every command goes through the shared runner with this window's value access.
void ItemListEditorWindow::RunCommand(EditorCommand command) { RunSharedCommand(command, ValueAccess()); }

// Built fresh on each call, so it always points at the current handoff and window id.
EditorValueAccess ItemListEditorWindow::ValueAccess() {
  return {
      .handoff = &Handoff(),
      .window_id = window_id_,
      .collect = [this] { return editor_.CommitItemData(); },
      .show = [this](std::vector<uint8_t> bytes) { LoadValue(std::move(bytes)); },
      .check = [this](std::span<const uint8_t> bytes) { return editor_.CheckItemData(bytes); },
      .kept = &kept_,
  };
}

void ItemListEditorWindow::LoadValue(std::vector<uint8_t> bytes) {
  // The handoff takes the bytes first and the editor loads from the handoff's copy, so both hold
  // the same value.
  Handoff().bytes = std::move(bytes);
  editor_.LoadItemData(Handoff().bytes);
}

NestedItemEditorWindow::NestedItemEditorWindow()
    : ItemListEditorWindow({&forms::kNestedItemEditorLayout, forms::kNestedItemEditorIds, kNestedItemEditor},
                           &own_handoff_) {}

std::optional<std::vector<uint8_t>> NestedItemEditorWindow::Run(std::span<const uint8_t> input, int32_t edit_type,
                                                                 HWND parent) {
  // An open window answers nothing at once, so a second request does not reopen it.
  if (Loaded()) return std::nullopt;
  // The handoff is reset on every run. confirmed starts false so that only OK sets it, and
  // in_frame is cleared.
  own_handoff_.confirmed = false;
  own_handoff_.in_frame = false;
  own_handoff_.bytes.assign(input.begin(), input.end());
  own_handoff_.edit_type = edit_type;
  // Open runs the window modally over parent, and confirmed is read after it closes.
  Open(own_handoff_, parent);
  if (!own_handoff_.confirmed) return std::nullopt;
  // Returns a copy of the committed bytes; own_handoff_ keeps its own until the next run.
  return own_handoff_.bytes;
}

namespace {
// The nested item-list window the program owns and plugs in.
NestedItemEditorWindow* nested_item_editor = nullptr;
}  // namespace

// Passing null unplugs the window, after which EditNestedItemList shows the pending message.
void PlugNestedItemListEditor(NestedItemEditorWindow* window) { nested_item_editor = window; }

std::optional<std::vector<uint8_t>> EditNestedItemList(std::span<const uint8_t> input, int32_t edit_type,
                                                       HWND parent) {
  if (nested_item_editor == nullptr) {
    // With no window plugged in, the user is told the editor is pending and no bytes come back.
    framework::ShowMessageBox(parent, kEditorPendingText, kEditorPendingTitle, MB_OK);
    return std::nullopt;
  }
  return nested_item_editor->Run(input, edit_type, parent);
}

std::vector<uint8_t> OpenItemListEditor(std::span<const uint8_t> input, int32_t edit_type, HWND parent) {
  // Any ending other than OK, including a request while the window is already open, gives back the
  // input bytes unchanged.
  return EditNestedItemList(input, edit_type, parent).value_or(std::vector<uint8_t>(input.begin(), input.end()));
}

}  // namespace lumo::editors
