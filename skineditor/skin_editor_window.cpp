// Contents:
//   the preview setting; handlers and the window plug
//   opening (OnCreated), the parameter cells, closing; loading and collecting the skin; the preview
//   element icons and the selection; window commands, Confirm and Cancel; the library's buttons
//   the elements: presses, the element menu, double clicks, element commands and nested editors
#include "skineditor/skin_editor_window.h"

#include <cstring>

#include "binding/commands.h"
#include "binding/loader/engine_loader.h"
#include "common/dialogs/common_dialogs.h"
#include "common/files/special_folders.h"
#include "common/files/whole_file.h"
#include "common/text/decimal_numbers.h"
#include "common/win/key_state.h"
#include "common/text/wide_text.h"
#include "dispatch/clipboard_data.h"
#include "dispatch/edit_session.h"
#include "dispatch/edit_types.h"
#include "dispatch/library_folder.h"
#include "editors/common/date_time_file_name.h"
#include "editors/common/editor_command_runner.h"
#include "editors/common/editor_list_skin.h"
#include "editors/common/keyboard_focus.h"
#include "editors/items/item_list_editor_window.h"
#include "engine/abi/control_properties.h"
#include "forms/library_toolbar_buttons.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"
#include "skin/element_copy.h"
#include "skin/element_list.h"
#include "skineditor/element_picture_files.h"
#include "skineditor/material_editor_window.h"
#include "skineditor/preview_setting.h"
#include "editors/common/program_data.h"
#include "skineditor/skin_editor_load.h"
#include "skineditor/skin_editor_windows.h"
#include "skineditor/skin_kind_chooser.h"
#include "skineditor/skin_preview_hook.h"

namespace lumo::skineditor {
namespace {

constexpr uint32_t kItemColour = 0xFFC5C5C5;
constexpr int32_t kRowHeight = 35;
constexpr char kElementClipboardType[] = "json";
// The value list's cells: the edit field of column 1 in every row (rows are level 2).
constexpr int32_t kCellLevel = 2;
constexpr int32_t kValueColumn = 1;
constexpr int32_t kCellTextField = 4;
// The item-list window's edit type for a skin's control buttons (cursor sets are kEditTypeCursor).
constexpr int32_t kEditTypeControlButtons = 5;

using Props = props::IcoListboxEx;

std::vector<uint8_t> IntegerBytes(int32_t value) {
  std::vector<uint8_t> bytes(4);
  std::memcpy(bytes.data(), &value, 4);
  return bytes;
}

int32_t IntProperty(int32_t window, int32_t control, int32_t number) {
  framework::PropertyValue value = framework::GetProperty(window, control, number);
  if (const auto* i = std::get_if<int32_t>(&value)) return *i;
  return 0;
}

constexpr int32_t kPreviewButton = 4;  // the skin editor's "关闭预览" / "开启预览"
constexpr char kPreviewOnTitle[] = "开启预览";
constexpr char kPreviewOffTitle[] = "关闭预览";
constexpr char kSettingNotKeptText[] = "设置文件无法读写，预览开关只在这次运行中有效。";

// "LumoAttrEdit.ini" in the running program's folder, as code page 936 path.
std::string SettingsPath() {
  const std::wstring folder = RunningProgramFolder();
  if (folder.empty()) return {};
  return WideToText(folder) + "LumoAttrEdit.ini";
}

std::string SettingsText() {
  auto bytes = framework::ReadFileBytes(SettingsPath());
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

}  // namespace

SkinEditorWindow::SkinEditorWindow(Variant variant) : variant_(variant) {}

EditorHandoff& SkinEditorWindow::Handoff() {
  return variant_ == Variant::kMain ? HandoffOf(EditorKind::kSkin) : nested_handoff_;
}

const forms::SkinEditorIds& SkinEditorWindow::Ids() const {
  return variant_ == Variant::kMain ? forms::kSkinEditorIds : forms::kNestedSkinEditorIds;
}

std::string SkinEditorWindow::TypeInfo(int32_t field) const {
  return EditTypeInfo(kEditTypeSkin, field, LibraryFolder());
}

bool SkinEditorWindow::Loaded() const { return framework::IsWindowLoaded(Ids().window); }

framework::HandlerMap SkinEditorWindow::Handlers() {
  auto bind = [this](auto method) {
    return [this, method](const framework::EventArgs& args) { return (this->*method)(args); };
  };
  return {
      {"OnCommandButton", bind(&SkinEditorWindow::OnCommandButton)},
      {"OnLibraryButton", bind(&SkinEditorWindow::OnLibraryButton)},
      {"OnLibraryItemChosen", bind(&SkinEditorWindow::OnLibraryItemChosen)},
      {"OnLibraryFolderFold", bind(&SkinEditorWindow::OnLibraryFolderFold)},
      {"OnElementPressed", bind(&SkinEditorWindow::OnElementPressed)},
      {"OnElementMenuRequest", bind(&SkinEditorWindow::OnElementMenuRequest)},
      {"OnElementDoubleClick", bind(&SkinEditorWindow::OnElementDoubleClick)},
      {"OnElementMessage", bind(&SkinEditorWindow::OnElementMessage)},
  };
}

EditorWindowPlug SkinEditorWindow::Plug() {
  return {
      .open =
          [this](EditorHandoff& handoff, HWND owner) {
            // Closing steps run however the window goes, also when it runs in the edit frame.
            OpenEditorWindow(
                forms::kSkinEditorLayout, Handlers(), handoff, owner, [this](int32_t id) { OnCreated(id); },
                [this] { OnClosed(); });
          },
      .loaded = [this] { return Loaded(); },
      .window = [this] { return framework::WindowHandle(window_id_); },
  };
}

std::optional<std::vector<uint8_t>> SkinEditorWindow::OpenNested(std::span<const uint8_t> bytes, HWND owner) {
  // The window exists once: a second nesting level hands nothing back.
  if (Loaded()) return std::nullopt;
  nested_handoff_ = EditorHandoff{
      .confirmed = false, .in_frame = false, .bytes = {bytes.begin(), bytes.end()}, .edit_type = kEditTypeSkin};
  const RECT area = framework::GetWorkArea();
  nested_fit_ = forms::FitSkinEditorLayout(forms::kNestedSkinEditorLayout, area.right - area.left,
                                           area.bottom - area.top);
  nested_layout_ = forms::kNestedSkinEditorLayout;
  nested_layout_.width = nested_fit_.width;
  nested_layout_.height = nested_fit_.height;
  nested_layout_.controls = nested_fit_.controls;
  OpenEditorWindow(nested_layout_, Handlers(), nested_handoff_, owner, [this](int32_t id) { OnCreated(id); });
  OnClosed();
  if (!nested_handoff_.confirmed) return std::nullopt;
  return nested_handoff_.bytes;
}

void SkinEditorWindow::OnCreated(int32_t window_id) {
  window_id_ = window_id;
  const forms::SkinEditorIds& ids = Ids();
  const ControlRef bar = Control(ids.command_bar);
  DeleteButton_ToolbarEx(bar, -1);
  const auto buttons = variant_ == Variant::kMain ? forms::kSkinEditorButtons : forms::kNestedSkinEditorButtons;
  for (const auto& button : buttons) InsertButton_ToolbarEx(bar, -1, 0, 0, button.title, 0, button.width, 0, 1, 0, 0);
  if (variant_ == Variant::kMain) {
    preview_off_ = PreviewOffIn(SettingsText());
    if (preview_off_) SetButtonTitle_ToolbarEx(bar, kPreviewButton, kPreviewOnTitle);
  }
  const ControlRef library_bar = Control(ids.library_bar);
  DeleteButton_ToolbarEx(library_bar, -1);
  for (const auto& button : forms::kLibraryToolbarButtons)
    InsertButton_ToolbarEx(library_bar, -1, 0, 0, button.title, 0, button.width, 0, 1, 0, 0);

  if (element_menu_ == 0) MakeElementMenu();
  SetIconGeometry();
  if (default_icon_ == 0) {
    default_icon_ = LoadImageEx(IntegerBytes(1), 2, icon_width_, icon_height_);
  }
  // The test box draws drawn elements at icon size; it lies under the icon list. It is hidden: a
  // lower sibling's drawing is not clipped by the list above it, so shown it painted over the icons
  // there. Its picture is still drawn when a thumbnail takes it.
  framework::SetProperty(window_id, ids.test_box, framework::kPropWidth, icon_width_);
  framework::SetProperty(window_id, ids.test_box, framework::kPropHeight, icon_height_);
  framework::SetProperty(window_id, ids.test_box, framework::kPropVisible, false);

  editors::UseEditorListSkin(Control(ids.icon_list), 2900);
  editors::UseEditorListSkin(Control(ids.value_list), 3000);
  MakeParamCells();

  library_.InitMaterialTree(Control(ids.library_tree),
                            {.root_folder = TypeInfo(kEditTypeFolder),
                             .dialog_filter = TypeInfo(kEditTypeFilter),
                             .wildcard_text = TypeInfo(kEditTypeWildcard),
                             .folder_colour = kItemColour,
                             .file_colour = kItemColour});
  OpenValue();
  // What an unchanged "确定" hands back (the bytes as they came, for a value that is no whole skin):
  // a result that differs from it is the user's change.
  Handoff().opened_answer = AnswerSkin();
  framework::SetProperty(window_id, 0, framework::kWindowPropAlwaysOnTop, true);
}

// The value the edit opened with: bytes that are no whole skin are said so once, and handed back
// as they came until the user changes something.
void SkinEditorWindow::OpenValue() {
  const std::vector<uint8_t>& opened = Handoff().bytes;
  // Each edit reads its value into an empty record: a kind code alone keeps the version and texts
  // of what it is read over, and those of an earlier edit belong to another control.
  skin_ = skin::SkinInfo();
  skin_.LoadSkinInfo({});
  damaged_ = LoadSkinIntoEditor(opened) != skin::SkinBytesForm::kSkin;
  kept_.Forget();
  Handoff().opened_damaged = damaged_;
  if (!damaged_) return;
  kept_.Keep(opened, CollectEditedSkin());
  framework::ShowMessageBox(framework::WindowHandle(window_id_), kDamagedValueText, "提示", MB_OK | MB_ICONWARNING);
}

void SkinEditorWindow::MakeParamCells() {
  const ControlRef values = Control(Ids().value_list);
  InsertColumnA_SuperListboxEx(values, -1, 1, 0, "附加参数", kItemColour, 140, 140, 140);
  InsertColumnA_SuperListboxEx(values, -1, 1, 0, "参数值", kItemColour, 60, -60, -60);
  const int32_t list = binding::EngineControlOfUnit(values);
  ControlInsertElem(list, kCellLevel, kValueColumn, -1, 1);
  const std::vector<uint8_t> none;
  const binding::ElemEditTextRoutine edited = &SkinEditorWindow::OnParamCellEdited;
  ControlSetElemAttribute_EditText(list, kCellLevel, -1, kValueColumn, 0, 0, 0, 0, 0, 0, 0,
                                   static_cast<int32_t>(kItemColour), 0, none, none, 0, none, none, 1, 0, 0, none, 0,
                                   0, 0, 0, 0, 0, none, 0, 0, 0, edited);
}

std::string SkinEditorWindow::CellText(int32_t row) const {
  const int32_t list = binding::EngineControlOfUnit(Control(Ids().value_list));
  const binding::ElemTextOrInt text = ControlGetElemData_EditText(list, kCellLevel, row, kValueColumn, 0,
                                                                  binding::kElemDataText);
  const auto* value = std::get_if<std::string>(&text);
  return value ? *value : std::string();
}

void SkinEditorWindow::SetCellText(int32_t row, const std::string& text) {
  const int32_t list = binding::EngineControlOfUnit(Control(Ids().value_list));
  ControlSetElemDataA_EditText(list, kCellLevel, row, kValueColumn, 0, kCellTextField, 0, 0, text, 0);
}

void SkinEditorWindow::ApplyParamCells(skin::SkinInfo& skin) const {
  const int32_t rows = GetItemCount_SuperListboxEx(Control(Ids().value_list));
  for (int32_t row = 0; row < rows; ++row) skin.SetParam(row + 1, LeadingInt32(CellText(row)));
}

int32_t LUMO_ENGINE_CALL SkinEditorWindow::OnParamCellEdited(int32_t control, int32_t code, int32_t, int32_t row,
                                                             int32_t, int32_t, int32_t, int32_t, EngineAddress text) {
  if (code != binding::kElemEditEnded) return 0;
  for (SkinEditorWindow* window : {&MainSkinEditor(), &NestedSkinEditor()}) {
    if (window->window_id_ == 0 || binding::EngineControlOfUnit(window->Control(window->Ids().value_list)) != control)
      continue;
    window->SetCellText(row, binding::EngineTextToAnsi(text));
    window->RefreshSkinPreview();
  }
  return 0;
}

void SkinEditorWindow::OnClosed() {
  if (variant_ == Variant::kMain && SkinPreview().close) SkinPreview().close();
  // The material editor of this window's element goes with it: docked in the edit frame, this
  // window owns no window, so the system would leave it open over the frame.
  if (material_element_ != 0) MaterialEditor().Close();
  window_id_ = 0;
}

void SkinEditorWindow::SetIconGeometry() {
  const int32_t list = Ids().icon_list;
  const int32_t width = IntProperty(window_id_, list, framework::kPropWidth);
  const int32_t spacing = IntProperty(window_id_, list, Props::kItemSpacing);
  // Each value is read back from the list before the next is computed.
  framework::SetProperty(window_id_, list, Props::kItemWidth, IconItemWidth(width, spacing));
  const int32_t item_width = IntProperty(window_id_, list, Props::kItemWidth);
  framework::SetProperty(window_id_, list, Props::kItemHeight, IconItemHeight(item_width));
  const int32_t item_height = IntProperty(window_id_, list, Props::kItemHeight);
  framework::SetProperty(window_id_, list, Props::kIconWidth, IconWidth(item_width));
  framework::SetProperty(window_id_, list, Props::kIconHeight, IconHeight(item_height));
  icon_width_ = IntProperty(window_id_, list, Props::kIconWidth);
  icon_height_ = IntProperty(window_id_, list, Props::kIconHeight);
}


skin::SkinBytesForm SkinEditorWindow::LoadSkinIntoEditor(std::span<const uint8_t> bytes) {
  // Read over the skin shown: a kind code alone keeps its version and texts.
  skin::SkinInfo read = skin_;
  const skin::SkinBytesForm form = read.LoadSkinBytes(bytes);
  ShowSkinInEditor(read);
  return form;
}

void SkinEditorWindow::ShowSkinInEditor(const skin::SkinInfo& read) {
  const forms::SkinEditorIds& ids = Ids();
  SetIconGeometry();
  const ControlRef icons = Control(ids.icon_list);
  const ControlRef values = Control(ids.value_list);
  ControlLockUpdate(binding::EngineControlOfUnit(icons));
  ControlLockUpdate(binding::EngineControlOfUnit(values));
  skin_ = read;  // the pictures are shared, not copied
  PrepareSkinForEditor(skin_, catalogue_);
  DeleteItem_IcoListboxEx(icons, -1, -1);
  DeleteItem_SuperListboxEx(values, -1, -1);
  if (catalogue_.ElementCount > 0) {
    InsertItemA_IcoListboxEx(icons, -1, catalogue_.ElementCount, 0, 0, "", kItemColour);
    for (int32_t i = 1; i <= catalogue_.ElementCount; ++i) {
      SetItemTitle_IcoListboxEx(icons, i - 1, catalogue_.ElementEntries[static_cast<size_t>(i - 1)].ElementName);
      UpdateElementIcon(i);
    }
  }
  if (catalogue_.ParamCount > 0) {
    InsertItem_SuperListboxEx(values, -1, catalogue_.ParamCount, 0, kRowHeight);
    for (int32_t i = 1; i <= catalogue_.ParamCount; ++i) {
      SetItemTitleA_SuperListboxEx(values, i - 1, 0,
                                   std::to_string(i - 1) + "." + catalogue_.ParamEntries[static_cast<size_t>(i - 1)].ParamName);
      SetCellText(i - 1, std::to_string(skin_.GetParam(i)));
      SetItemFontColor_SuperListboxEx(values, i - 1, kItemColour);
    }
  }
  if (catalogue_.ElementCount > 0) SelectItem(0);
  // Keys go to the icon list unless the user is in the library tree.
  if (ControlGetFocusControl() != binding::EngineControlOfUnit(Control(ids.library_tree))) {
    editors::GiveKeyboardFocus(icons);
  }
  ControlUnlockUpdate(binding::EngineControlOfUnit(icons));
  ControlUnlockUpdate(binding::EngineControlOfUnit(values));
  RefreshSkinPreview();
}

skin::ByteBlock SkinEditorWindow::CollectEditedSkin() {
  ApplyParamCells(skin_);
  return skin_.PackSkinInfo();
}

void SkinEditorWindow::RefreshSkinPreview() {
  if (variant_ != Variant::kMain || preview_off_ || window_id_ == 0 || !SkinPreview().show) return;
  // The preview shows the cells as typed; the skin itself takes them only when collected.
  skin::SkinInfo shown = skin_;
  ApplyParamCells(shown);
  if (material_element_ != 0 && MaterialEditor().Loaded()) {
    // The element in the material editor, with its grid's values, in place of the stored one.
    MaterialEditorWindow& material = MaterialEditor();
    material.CollectMaterialParams();
    shown.SetElement(material_element_, material.record(), material.picture(), false, false);
  }
  // The preview copies the packed bytes before it calls the engine again.
  SkinPreview().show(3, shown.GetSkinKind(), shown.PackSkinInfoInPlace());
}

void SkinEditorWindow::SwitchPreview(bool on) {
  const std::string path = SettingsPath();
  // Writing keeps every other setting of the file, so a file that exists but cannot be read is
  // left alone. Either failure is told; the switch then holds for this run only.
  const WholeFileRead settings = ReadWholeFile(TextToWide(path));
  bool kept = settings.ok() || settings.fault == FileReadFault::kMissing;
  if (kept) {
    const std::string text = WithIniValue(std::string(settings.bytes.begin(), settings.bytes.end()), kSettingsSection,
                                          kPreviewKey, on ? kPreviewOn : kPreviewOff);
    kept = framework::WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
  }
  if (!kept) framework::ShowFileMessage(framework::WindowHandle(window_id_), kSettingNotKeptText, path);
  SetButtonTitle_ToolbarEx(Control(Ids().command_bar), kPreviewButton, on ? kPreviewOffTitle : kPreviewOnTitle);
  preview_off_ = !on;
  if (on) {
    RefreshSkinPreview();
  } else if (SkinPreview().close) {
    SkinPreview().close();
  }
}

intptr_t SkinEditorWindow::MakeElementThumbnail(std::span<const uint8_t> picture, const skin::ElementRecord& record,
                                                int32_t element) {
  switch (ThumbnailSourceOf(catalogue_, element, record[0])) {
    case ThumbnailSource::kDocumentIcon: {
      std::span<const uint8_t> icon = DocumentIcon();
      return LoadImageEx(std::vector<uint8_t>(icon.begin(), icon.end()));
    }
    case ThumbnailSource::kNone:
      return 0;
    case ThumbnailSource::kPicture:
      return LoadImageEx(picture, 1, icon_width_, icon_height_, 0, 0, 0, 2);
    case ThumbnailSource::kDrawn: {
      thumbnail_scratch_.LoadSkinInfo({});
      thumbnail_scratch_.InsertElement(-1, record, picture);
      framework::SetProperty(window_id_, Ids().test_box, props::MinutesboxEx::kSkin,
                             framework::Bytes(thumbnail_scratch_.PackSkinInfo()));
      ControlUpdateCache();
      return LoadImageEx(IntegerBytes(binding::EngineControlOfUnit(Control(Ids().test_box))), 3);
    }
  }
  return 0;
}

void SkinEditorWindow::UpdateElementIcon(int32_t element) {
  const intptr_t thumbnail = MakeElementThumbnail(skin_.ElementPicture(element), skin_.GetElementValues(element), element);
  SetItemIco_IcoListboxEx(Control(Ids().icon_list), element - 1,
                          static_cast<int32_t>(thumbnail ? thumbnail : default_icon_));
  if (thumbnail) DestroyImageEx(thumbnail);
}

int32_t SkinEditorWindow::SelectedItem() const {
  return IntProperty(window_id_, Ids().icon_list, Props::kSelectedItem);
}

void SkinEditorWindow::SelectItem(int32_t item) {
  framework::SetProperty(window_id_, Ids().icon_list, Props::kSelectedItem, item);
  GuaranteeVisible_IcoListboxEx(Control(Ids().icon_list), item, 0);
}

int32_t SkinEditorWindow::IconCount() const { return GetItemCount_IcoListboxEx(Control(Ids().icon_list)); }

std::optional<int32_t> SkinEditorWindow::OnCommandButton(const framework::EventArgs& args) {
  const auto buttons = variant_ == Variant::kMain ? forms::kSkinEditorButtons : forms::kNestedSkinEditorButtons;
  EndCellTyping();
  RunWindowCommand(editors::PressedButtonTitle(args, buttons));
  return std::nullopt;
}

void SkinEditorWindow::EndCellTyping() {
  // The typing field is a child of the value list's window; taking the keyboard from it ends the
  // typing as a click elsewhere does, and the cell's edit callback stores the text.
  HWND list = framework::ControlHandle(window_id_, Ids().value_list);
  HWND focus = GetFocus();
  if (list != nullptr && focus != nullptr && focus != list && IsChild(list, focus)) SetFocus(list);
}

void SkinEditorWindow::RunWindowCommand(std::string_view title) {
  EditorHandoff& handoff = Handoff();
  if (title == "确定") {
    Confirm();
  } else if (title == "取消") {
    Cancel();
  } else if (title == "复制") {
    if (!CopyDataToClipboard(TypeInfo(kEditTypeName), AnswerSkin(), "")) {
      framework::ShowMessageBox(framework::WindowHandle(window_id_), "剪贴板被其他程序占用，无法复制。", "提示",
                                MB_OK | MB_ICONWARNING);
    }
  } else if (title == "粘贴") {
    // A clipboard without skin data changes nothing.
    std::vector<uint8_t> bytes = ReadTypedClipboard(TypeInfo(kEditTypeName));
    if (!bytes.empty() && LoadOffered(bytes)) handoff.bytes = std::move(bytes);
  } else if (title == "从文件选择") {
    const std::string path = CommonDialogs().OpenFileDialog(
        {.title = "选择文件", .filter = TypeInfo(kEditTypeFilter), .initial_folder = TypeInfo(kEditTypeFolder)});
    if (path.empty()) return;
    // A file that cannot be read changes nothing.
    auto bytes = framework::ReadFileBytes(path);
    if (bytes && LoadOffered(*bytes)) handoff.bytes = std::move(*bytes);
  } else if (title == "保存到文件") {
    const std::string extension = TypeInfo(kEditTypeExtension);
    const std::string path = CommonDialogs().SaveFileDialog({
        .title = "保存到文件",
        .initial_file = editors::DateTimeFileNameNow() + extension,
        .filter = TypeInfo(kEditTypeFilter),
        .initial_folder = TypeInfo(kEditTypeFolder),
        .default_extension = extension.empty() ? std::string() : extension.substr(1),
    });
    if (!path.empty() && !framework::WriteFileBytes(path, AnswerSkin())) {
      framework::ShowFileMessage(framework::WindowHandle(window_id_), editors::kSaveFileFailedText, path);
    }
  } else if (title == kPreviewOnTitle || title == kPreviewOffTitle) {
    if (variant_ == Variant::kMain) SwitchPreview(title == kPreviewOnTitle);
  } else if (title == "新建皮肤") {
    // The nested editor offers no dialog, menu or drop-list skin as a new skin.
    const int32_t kind = OpenSkinKindChooser(variant_ == Variant::kNested);
    if (kind != 0) LoadReplacement(loader::FetchEngineData(kind));
  } else if (title == "修改皮肤配置") {
    const int32_t kind = OpenSkinKindChooser(false);
    if (kind == 0) return;
    skin_.SetSkinKind(kind);
    handoff.bytes = CollectEditedSkin();
    LoadReplacement(handoff.bytes);
  }
}

bool SkinEditorWindow::LoadOffered(std::span<const uint8_t> bytes) {
  // Read once, over the skin shown as LoadSkinIntoEditor reads: what was read is what the editor
  // shows.
  skin::SkinInfo offered = skin_;
  const skin::SkinBytesForm form = offered.LoadSkinBytes(bytes);
  if (form == skin::SkinBytesForm::kDamagedSkin && !KeepDamagedSkin()) return false;
  kept_.Forget();
  Handoff().opened_damaged = false;
  damaged_ = form == skin::SkinBytesForm::kDamagedSkin;
  ShowSkinInEditor(offered);
  return true;
}

void SkinEditorWindow::LoadReplacement(std::span<const uint8_t> bytes) {
  kept_.Forget();
  Handoff().opened_damaged = false;
  damaged_ = LoadSkinIntoEditor(bytes) == skin::SkinBytesForm::kDamagedSkin;
}

skin::ByteBlock SkinEditorWindow::AnswerSkin() { return kept_.Answer(CollectEditedSkin()); }

bool SkinEditorWindow::KeepDamagedSkin() {
  return framework::ShowMessageBox(framework::WindowHandle(window_id_), kDamagedSkinText, "提示",
                                   MB_YESNO | MB_ICONWARNING) == IDYES;
}

void SkinEditorWindow::Confirm() {
  skin::ByteBlock collected = CollectEditedSkin();
  skin::ByteBlock answer = kept_.Answer(collected);
  // Unchanged, the bytes the edit opened with go back as they came, without a question.
  const bool unchanged = kept_.keeping() && answer != collected;
  // A damaged skin replaces the original only when the user says so.
  if (!unchanged && damaged_ && !KeepDamagedSkin()) {
    Cancel();
    return;
  }
  EditorConfirmed(Handoff(), window_id_, std::move(answer));
}

void SkinEditorWindow::Cancel() { EditorCancelled(Handoff(), window_id_); }

std::optional<int32_t> SkinEditorWindow::OnLibraryButton(const framework::EventArgs& args) {
  EndCellTyping();
  library_.RunToolbarCommand(editors::PressedButtonTitle(args, forms::kLibraryToolbarButtons));
  return std::nullopt;
}

std::optional<int32_t> SkinEditorWindow::OnLibraryItemChosen(const framework::EventArgs& args) {
  const int32_t item = args.args[0];
  if (library_.GetMaterialItemKind(item) != editors::kFileItem) return std::nullopt;
  EndCellTyping();
  // The result bytes stay; a file that cannot be read changes nothing.
  if (auto bytes = library_.ReadMaterialFile(item)) LoadOffered(*bytes);
  return std::nullopt;
}

std::optional<int32_t> SkinEditorWindow::OnLibraryFolderFold(const framework::EventArgs& args) {
  library_.ExpandMaterialItem(args.args[0]);
  return 0;
}

std::optional<int32_t> SkinEditorWindow::OnElementPressed(const framework::EventArgs& args) {
  SelectItem(args.args[0]);
  return std::nullopt;
}

std::optional<int32_t> SkinEditorWindow::OnElementMenuRequest(const framework::EventArgs& args) {
  SelectItem(args.args[0]);
  POINT at{};
  GetCursorPos(&at);
  PopUp_MenuEx(element_menu_, 0, at.x, at.y,
               static_cast<int32_t>(reinterpret_cast<intptr_t>(framework::WindowHandle(window_id_))), 0);
  return std::nullopt;
}

void SkinEditorWindow::MakeElementMenu() {
  element_menu_ = Create_MenuEx(16, 16, MenuSkin(), std::vector<uint8_t>{}, std::vector<uint8_t>{}, 255,
                                &SkinEditorWindow::OnElementMenuItem, 0);
  const std::span<const std::string_view> titles =
      variant_ == Variant::kMain ? std::span<const std::string_view>(kElementMenuTitles)
                                 : std::span<const std::string_view>(kNestedElementMenuTitles);
  for (std::string_view title : titles)
    InsertItem_MenuEx(element_menu_, 0, -1, 0, 0, std::string(title), static_cast<int32_t>(kItemColour),
                      static_cast<int32_t>(kItemColour), 100, 35, 0, 0);
}

int32_t LUMO_ENGINE_CALL SkinEditorWindow::OnElementMenuItem(int32_t menu, int32_t code, int32_t item, int32_t,
                                                             int32_t, int32_t) {
  constexpr int32_t kItemChosen = 650;
  if (code != kItemChosen) return 0;
  for (SkinEditorWindow* window : {&MainSkinEditor(), &NestedSkinEditor()}) {
    if (window->element_menu_ == menu && window->window_id_ != 0)
      window->RunElementCommand(ElementCommandOfTitle(GetItemTitle_MenuEx(menu, item)));
  }
  return 0;
}

int32_t SkinEditorWindow::AskCopyCount(int32_t n) {
  int32_t pressed = -1;  // stays so when the box is closed without a button
  const std::span<const uint8_t> icon = DocumentIcon();
  const std::string text =
      InputBox_Ex(icon, kCopyCountCaption, icon, kCopyCountCaption, kCopyCountButtons, 0, "2", 24580, "*", 5, false,
                  &pressed, static_cast<int32_t>(reinterpret_cast<intptr_t>(framework::WindowHandle(window_id_))), 0,
                  DefaultBoxSkin());
  return skin::CopyCountFromBox(pressed, text, n, skin_.GetElementCount());
}

std::optional<int32_t> SkinEditorWindow::OnElementDoubleClick(const framework::EventArgs& args) {
  EditSkinElement(args.args[0]);
  return std::nullopt;
}

std::optional<int32_t> SkinEditorWindow::OnElementMessage(const framework::EventArgs& args) {
  const ElementKeyAction action =
      ElementKeyActionOf(args.args[0], args.args[2], ModifierDownForKey(VK_SHIFT),
                         ModifierDownForKey(VK_CONTROL), SelectedItem(), IconCount());
  // A cut clears the element only once its copy is on the clipboard.
  for (ElementCommand command : action.commands)
    if (!RunElementCommand(command)) break;
  if (action.select) SelectItem(*action.select);
  return std::nullopt;
}

bool SkinEditorWindow::RunElementCommand(ElementCommand command) {
  EndCellTyping();
  const int32_t selected = SelectedItem();
  if (selected == -1) return false;
  const int32_t n = selected + 1;
  // The nested window offers no inserting or deleting.
  if (variant_ == Variant::kNested && (command == ElementCommand::kInsertBefore ||
                                       command == ElementCommand::kInsertAfter || command == ElementCommand::kDelete))
    return false;
  switch (command) {
    case ElementCommand::kCopy:
    case ElementCommand::kCopyN: {
      const int32_t count = command == ElementCommand::kCopy ? 1 : AskCopyCount(n);
      std::vector<uint8_t> bytes = skin::CopySkinElements(skin_, n, count);
      if (bytes.empty()) return false;
      if (!CopyDataToClipboard(kElementClipboardType, bytes, "")) {
        framework::ShowMessageBox(framework::WindowHandle(window_id_), editors::kClipboardBusyText, "提示",
                                  MB_OK | MB_ICONWARNING);
        return false;
      }
      break;
    }
    case ElementCommand::kPaste:
    case ElementCommand::kPasteN: {
      std::vector<skin::ByteBlock> pictures;
      std::vector<skin::ElementRecord> records;
      skin::UnpackElementList(ReadTypedClipboard(kElementClipboardType), pictures, records,
                              command == ElementCommand::kPaste ? 1 : 0, ElementPictureFiles());
      const int32_t pasted = skin::PasteSkinElements(skin_, n, pictures, records);
      for (int32_t k = 0; k < pasted; ++k)
        if (n + k <= IconCount()) UpdateElementIcon(n + k);
      RefreshSkinPreview();
      break;
    }
    case ElementCommand::kClear:
      ClearSkinElement(skin_, n);
      SetItemIco_IcoListboxEx(Control(Ids().icon_list), selected, static_cast<int32_t>(default_icon_));
      RefreshSkinPreview();
      break;
    case ElementCommand::kEdit:
      EditSkinElement(selected);
      break;
    case ElementCommand::kInsertBefore:
    case ElementCommand::kInsertAfter: {
      const bool after = command == ElementCommand::kInsertAfter;
      InsertBlankElement(skin_, n, after);
      InsertItemA_IcoListboxEx(Control(Ids().icon_list), after ? selected + 1 : selected, 1, 0, 0, "新加帧",
                               kItemColour);
      break;
    }
    case ElementCommand::kDelete:
      skin_.RemoveElements(n, 1);
      DeleteItem_IcoListboxEx(Control(Ids().icon_list), selected, 1);
      break;
    case ElementCommand::kNone:
      break;
  }
  return true;
}

void SkinEditorWindow::EditSkinElement(int32_t item) {
  const int32_t n = item + 1;
  skin::ElementRecord record;
  skin::ByteBlock picture;
  skin_.GetElement(n, record, picture, false, false);
  HWND owner = framework::WindowHandle(window_id_);
  ElementEditor editor = ElementEditorOf(catalogue_, n);
  if (editor == ElementEditor::kMaterial) {
    material_element_ = n;
    const bool confirmed = OpenMaterialEditor(picture, record, owner);
    material_element_ = 0;
    if (confirmed) {
      skin_.SetElement(n, record, picture, false, false);
      // A thumbnail that cannot be made leaves the icon as it was.
      if (const intptr_t thumbnail = MakeElementThumbnail(picture, record, n)) {
        SetItemIco_IcoListboxEx(Control(Ids().icon_list), item, thumbnail);
        DestroyImageEx(thumbnail);
      }
    }
    // The preview showed the element under edit; it shows the skin as it now is.
    RefreshSkinPreview();
    return;
  }
  // A second nesting level hands its input back and leaves the element as it was.
  if (editor == ElementEditor::kNestedSkin && variant_ == Variant::kNested) return;
  std::optional<std::vector<uint8_t>> edited;
  switch (editor) {
    case ElementEditor::kNestedSkin: edited = EditNestedSkin(picture, owner); break;
    case ElementEditor::kFont: edited = EditElementFont(picture, owner); break;
    case ElementEditor::kCursorSet: edited = editors::EditNestedItemList(picture, kEditTypeCursor, owner); break;
    case ElementEditor::kControlButtons:
      edited = editors::EditNestedItemList(picture, kEditTypeControlButtons, owner);
      break;
    case ElementEditor::kMaterial: break;
  }
  // A cancelled sub-editor leaves the element as it was: a drawn element kept in such a slot
  // stays drawn.
  if (!edited) return;
  record[0] = skin::kMaterialPicture;
  skin_.SetElement(n, record, *edited, false, false);
  RefreshSkinPreview();
}

std::optional<std::vector<uint8_t>> EditElementFont(std::span<const uint8_t> font, HWND owner) {
  // A launcher without a font window shows its box and leaves the flag as set here.
  EditorHandoff& handoff = HandoffOf(EditorKind::kFont);
  handoff.confirmed = false;
  // Owned by the skin editor, as its other element editors are: when it closes, the system gives
  // the activation back to the skin editor, never to another program's window.
  std::vector<uint8_t> edited = OpenFontEditor(font, false, kEditTypeFont, owner);
  if (!handoff.confirmed) return std::nullopt;
  return edited;
}

std::optional<std::vector<uint8_t>> EditNestedSkin(std::span<const uint8_t> bytes, HWND owner) {
  if (!SkinEditorWindowsPlugged()) {
    framework::ShowMessageBox(owner, kEditorPendingText, kEditorPendingTitle, MB_OK);
    return std::nullopt;
  }
  return NestedSkinEditor().OpenNested(bytes, owner);
}

std::vector<uint8_t> OpenNestedSkinEditor(std::span<const uint8_t> bytes, HWND owner) {
  return EditNestedSkin(bytes, owner).value_or(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace lumo::skineditor
