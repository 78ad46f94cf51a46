/*
 * Runs the material editor form for one skin element: a record of fields and its picture bytes.
 * Run copies the caller's element into record_ and picture_, opens the form, and copies both back
 * only if the confirm command set confirmed_. Grid edits reach the board through the panel's
 * redraw callback: RedrawMaterialBoard collects the rows into fields_, which are normalised and
 * copied into record_, and then DrawMaterialBoard replays PlanMaterialBoard. Board clicks change
 * fields_ directly and push the values into rows 1 to 8 with redraw suspended. Every way of
 * loading another element (file, clipboard, favourites, picture pickers, icon library) ends in
 * LoadMaterialFromBytes and RefreshMaterialEditor.
 */
#include "skineditor/material_editor_window.h"

#include <algorithm>
#include <cstring>

#include "binding/commands.h"
#include "binding/engine_entries.h"
#include "common/dialogs/common_dialogs.h"
#include "common/win/key_state.h"
#include "dispatch/clipboard_data.h"
#include "dispatch/edit_session.h"
#include "dispatch/edit_types.h"
#include "dispatch/library_folder.h"
#include "editors/common/date_time_file_name.h"
#include "editors/common/editor_command_runner.h"
#include "editors/library/library_names.h"
#include "editors/skeleton/property_editor_window.h"
#include "editors/params/row_pickers.h"
#include "editors/font_colour/text_picture_generator.h"
#include "editors/web_picture/web_picture_editor.h"
#include "engine/abi/control_properties.h"
#include "forms/material_editor_window.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"
#include "skin/element_list.h"
#include "skin/material_fields.h"
#include "skineditor/element_picture_files.h"
#include "skineditor/skin_editor_windows.h"

namespace lumo::skineditor {
namespace {

using Ids = forms::MaterialEditorIds;

// Clipboard type under which Copy writes the material's bytes and Paste looks for them.
constexpr char kMaterialClipboardType[] = "json";
// One colour serves both the folders and the files of the favourites tree.
constexpr uint32_t kFavouriteColour = 0xFFC5C5C5;

// Native byte order, matching IntegerOf, so a field value round-trips through a grid row.
std::vector<uint8_t> IntegerBytes(int32_t value) {
  std::vector<uint8_t> bytes(4);
  std::memcpy(bytes.data(), &value, 4);
  return bytes;
}

// A row value as int32: its first four bytes, 0 when it has fewer.
int32_t IntegerOf(const std::vector<uint8_t>& bytes) {
  int32_t value = 0;
  if (bytes.size() >= 4) std::memcpy(&value, bytes.data(), 4);
  return value;
}

// Any property not held as an int32 reads as 0. A board size of 0 leaves no room inside the
// margins, so FitPictureToBoard keeps the earlier placement.
int32_t IntProperty(int32_t window, int32_t control, int32_t number) {
  const framework::PropertyValue value = framework::GetProperty(window, control, number);
  if (const auto* i = std::get_if<int32_t>(&value)) return *i;
  return 0;
}

std::string TypeInfo(int32_t edit_type, int32_t field) { return EditTypeInfo(edit_type, field, LibraryFolder()); }

// A new image: `image` drawn at the size (at least one pixel each way); 0 when none results.
int32_t ScaledImageCopy(int32_t image, double width, double height) {
  // The entry may be unbound, and then there is no copy and image_ stays 0.
  const auto load = binding::BoundEntries().LoadImageEx;
  if (!load) return 0;
  constexpr int32_t kRedrawMode = 1, kStretched = 1;
  // Each side is rounded and held at least at 1. Example: a shown width of 0.4 gives a 1-pixel
  // side.
  const auto side = [](double v) { return static_cast<int32_t>(std::max<int64_t>(1, Nearest(v))); };
  return load(image, kRedrawMode, side(width), side(height), 0, 0, 0, kStretched);
}

}  // namespace

MaterialEditorWindow::MaterialEditorWindow() {
  editors::PanelOwner owner;
  // Every row change in the panel lands in RedrawMaterialBoard, which collects the grid and
  // redraws the board.
  owner.redrawMaterialBoard = [this] { RedrawMaterialBoard(); };
  panel_ = std::make_unique<editors::ParamEditPanel>(port_, std::move(owner),
                                                     editors::MakeRowPickers([this] { return Window(); }));
}

// Checks the form by its form id rather than window_id_, so a second Run while the form is open
// returns false at once.
bool MaterialEditorWindow::Loaded() const { return framework::IsWindowLoaded(Ids::kWindow); }

void MaterialEditorWindow::Close() {
  if (Loaded()) framework::DestroyFormWindow(Ids::kWindow);
}

HWND MaterialEditorWindow::Window() const { return framework::WindowHandle(window_id_); }

bool MaterialEditorWindow::Run(skin::ByteBlock& picture, skin::ElementRecord& record, HWND owner) {
  if (Loaded()) return false;
  record_ = record;
  picture_ = picture;
  confirmed_ = false;
  // A fresh handoff each run, so an earlier confirmation cannot carry over.
  handoff_ = EditorHandoff{.confirmed = false, .in_frame = false, .edit_type = kEditTypeMaterialLibrary};
  const RECT area = framework::GetWorkArea();
  // The layout is fitted to the work area's size. Only its size and control list replace the
  // defaults of kMaterialEditorLayout.
  fit_ = forms::FitMaterialEditorLayout(area.right - area.left, area.bottom - area.top);
  layout_ = forms::kMaterialEditorLayout;
  layout_.width = fit_.width;
  layout_.height = fit_.height;
  layout_.controls = fit_.controls;
  OpenEditorWindow(layout_, Handlers(), handoff_, owner,
                   [this](int32_t id) { OnCreated(id); }, [this] { OnDestroyed(); });
  // Cancelling, or closing without confirming, leaves the caller's picture and record untouched.
  if (!confirmed_) return false;
  picture = picture_;
  record = record_;
  return true;
}

framework::HandlerMap MaterialEditorWindow::Handlers() {
  framework::HandlerMap handlers{
      {"OnBoardLeftClick", [this](const framework::EventArgs& a) { return OnBoardClick(a, false); }},
      {"OnBoardRightClick", [this](const framework::EventArgs& a) { return OnBoardClick(a, true); }},
      {"OnKindButton", [this](const framework::EventArgs& a) { return OnKindButton(a); }},
      {"OnCommandButton", [this](const framework::EventArgs& a) { return OnCommandButton(a); }},
      {"OnFavouriteChosen", [this](const framework::EventArgs& a) { return OnFavouriteChosen(a); }},
      {"OnFavouriteFolderFold", [this](const framework::EventArgs& a) { return OnFavouriteFolderFold(a); }},
      {"OnFavouritesButton", [this](const framework::EventArgs& a) { return OnFavouritesButton(a); }},
  };
  // The grid's clones raise their templates' events: each goes to the panel under its event name.
  for (std::string_view name : forms::MaterialGridEventNames()) {
    // Each grid event passes its first four arguments to the panel under the event's own name.
    handlers.emplace(std::string(name), [this, name](const framework::EventArgs& a) -> std::optional<int32_t> {
      return panel_->DispatchRowEvent(name, a.args[0], a.args[1], a.args[2], a.args[3]);
    });
  }
  return handlers;
}

void MaterialEditorWindow::OnCreated(int32_t window_id) {
  // Stored first: RefreshMaterialEditor, CollectMaterialParams and DrawMaterialBoard all do
  // nothing while window_id_ is 0.
  window_id_ = window_id;
  auto fill = [this](int32_t bar, std::span<const forms::ToolbarButtonLayout> buttons, bool kinds) {
    DeleteButton_ToolbarEx(Control(bar), -1);
    for (const auto& button : buttons) {
      // Kind bars are titled from the kind value held in each button's data; the other bars use
      // their layout titles.
      const std::string title(kinds ? skin::MaterialKindTitle(button.data) : button.title);
      InsertButton_ToolbarEx(Control(bar), -1, button.data, 0, title, 0, button.width, 0, 1, 0, 0);
    }
  };
  fill(Ids::kFrameKindBar, forms::kMaterialFrameKindButtons, true);
  fill(Ids::kShapeKindBar, forms::kMaterialShapeKindButtons, true);
  fill(Ids::kCommandBar, forms::kMaterialCommandButtons, false);
  fill(Ids::kFavouritesBar, forms::kMaterialFavouritesButtons, false);
  favourites_.InitMaterialTree(Control(Ids::kFavouritesTree),
                               {.root_folder = TypeInfo(kEditTypeMaterialLibrary, kEditTypeFolder),
                                .dialog_filter = TypeInfo(kEditTypeMaterialLibrary, kEditTypeFilter),
                                .wildcard_text = TypeInfo(kEditTypeMaterialLibrary, kEditTypeWildcard),
                                .import_mode = editors::kMaterialImportMode,
                                .folder_colour = kFavouriteColour,
                                .file_colour = kFavouriteColour});
  auto at = [window_id](int32_t id) { return itemdata::FormControl{window_id, id}; };
  // The panel must know its controls before RefreshMaterialEditor builds the grid rows into them.
  panel_->SetPanelGeometry({at(Ids::kViewport), at(Ids::kContent), at(Ids::kScrollBar), at(Ids::kLabelTemplate),
                            at(Ids::kButtonTemplate), at(Ids::kSlideTemplate), at(Ids::kEditTemplate),
                            at(Ids::kComboTemplate)},
                           editors::kMaterialEditor);
  // The web picture editor delivers its pictures for this window here, while the window lives.
  editors::SetPictureReceiver(
      editors::PictureTarget::kMaterialEditor, [this](std::span<const uint8_t> picture) { LoadMaterialFromBytes(editors::PictureElementList(picture)); });
  // Runs after the toolbars are filled, so SelectKindButtons finds buttons to mark.
  RefreshMaterialEditor();
  framework::SetProperty(window_id, 0, framework::kWindowPropAlwaysOnTop, true);
}

void MaterialEditorWindow::OnDestroyed() {
  // The receiver is cleared first, so a picture arriving later no longer calls into this closed
  // window.
  editors::SetPictureReceiver(editors::PictureTarget::kMaterialEditor, {});
  if (HWND picture_editor = LoadedEditorWindow(EditorKind::kPicture)) DestroyWindow(picture_editor);
  panel_->ClearRows();
  panel_->rows.clear();
  // Setting window_id_ to 0 after releasing the image makes any later refresh, collect or draw
  // call do nothing.
  ReleaseImage();
  window_id_ = 0;
}

void MaterialEditorWindow::ReleaseImage() {
  // DestroyImageEx is only called for a nonzero handle.
  if (image_ != 0) DestroyImageEx(image_);
  image_ = 0;
}

void MaterialEditorWindow::RefreshMaterialEditor() {
  if (window_id_ == 0) return;
  ReleaseImage();
  // Margins are reset each refresh, and the board size is read anew, so a resized board is
  // measured again.
  geometry_.margin_x = geometry_.margin_y = 30;
  geometry_.board_width = IntProperty(window_id_, Ids::kBoard, framework::kPropWidth);
  geometry_.board_height = IntProperty(window_id_, Ids::kBoard, framework::kPropHeight);
  // The board and grid start from the committed record; fields_ holds the working values from here
  // on.
  fields_ = record_;
  SelectKindButtons();
  ShowPreviewBox();
  if (record_[0] == skin::kMaterialPicture) {
    // The picture is decoded once here; the board draws a copy at the size it shows the picture,
    // so a change never decodes or scales the whole picture again.
    const int32_t decoded = picture_.empty() ? 0 : LoadImageEx(picture_);
    // A picture that is empty or fails to decode gives a size of 0×0, and FitPictureToBoard then
    // leaves the placement as it was.
    geometry_.picture_width = decoded ? static_cast<int32_t>(GetImageAttributeEx(decoded, 1)) : 0;
    geometry_.picture_height = decoded ? static_cast<int32_t>(GetImageAttributeEx(decoded, 2)) : 0;
    FitPictureToBoard(geometry_);
    // Computing the guides also normalises fields_, so the grid built below shows normalised
    // values.
    guides_ = ComputeGuideLines(fields_, geometry_);
    if (decoded != 0) {
      // The decoded picture is freed at once; only the copy at the shown size lives on in image_.
      image_ = ScaledImageCopy(decoded, geometry_.shown_width, geometry_.shown_height);
      DestroyImageEx(decoded);
    }
  }
  // The grid is built before the redraw, because RedrawMaterialBoard collects from the rows it
  // just built.
  BuildMaterialGrid();
  RedrawMaterialBoard();
}

void MaterialEditorWindow::SelectKindButtons() {
  for (int32_t bar : {Ids::kFrameKindBar, Ids::kShapeKindBar}) {
    const int32_t count = GetButtonCount_ToolbarEx(Control(bar));
    for (int32_t i = 0; i < count; ++i) {
      // Across both bars, a button is selected exactly when its data equals the current kind;
      // every other button is cleared.
      SetButtonSelected_ToolbarEx(Control(bar), i, GetButtonData_ToolbarEx(Control(bar), i) == record_[0]);
    }
  }
}

void MaterialEditorWindow::ShowPreviewBox() {
  // The preview box shows drawn kinds, and the board shows a picture element.
  framework::SetProperty(window_id_, Ids::kPreviewBox, framework::kPropVisible, record_[0] != skin::kMaterialPicture);
}

void MaterialEditorWindow::BuildMaterialGrid() {
  ShowPreviewBox();
  skin::ElementRecord shown = fields_;
  // Rows are built for the committed kind, whatever fields_[0] holds.
  shown[0] = record_[0];
  std::vector<itemdata::ParamRow> rows;
  for (const skin::MaterialRow& row : skin::BuildMaterialRows(shown)) {
    rows.push_back({.label = row.shape->label,
                    .key = row.shape->key,
                    .kind = row.shape->value_kind,
                    .choices = row.shape->choices,
                    .value = IntegerBytes(row.value),
                    .retitle = 1});  // every row tells the window of its changes
  }
  panel_->BuildParamRows(rows, 0, 0);
}

void MaterialEditorWindow::CollectMaterialParams() {
  if (window_id_ == 0) return;
  std::vector<itemdata::ParamRow> rows;
  panel_->ReadParamRows(rows);
  // An empty grid, such as one not yet built or already cleared, leaves fields_ and record_
  // untouched.
  if (rows.empty()) return;
  std::vector<int32_t> values;
  for (const auto& row : rows) values.push_back(IntegerOf(row.value));
  fields_[0] = record_[0];
  // Values are handed over in row order. The kind is set first so the rows are read with the
  // kind's meaning.
  skin::CollectMaterialRows(values, fields_);
  if (record_[0] == skin::kMaterialPicture) guides_ = ComputeGuideLines(fields_, geometry_);
  // Field 0, the kind, is never copied here; only OnKindButton or a loaded element changes it.
  for (size_t i = 1; i < skin::kElementFields; ++i) {
    if (i != 9) record_[i] = fields_[i];  // field 9 is only carried
  }
}

void MaterialEditorWindow::RedrawMaterialBoard() {
  // Set while OnBoardClick writes rows, so each row's change callback returns here without
  // collecting half-written values.
  if (redraw_suspended_) return;
  CollectMaterialParams();
  DrawMaterialBoard();
}

void MaterialEditorWindow::DrawMaterialBoard() {
  if (window_id_ == 0) return;
  const ControlRef board = Control(Ids::kBoard);
  if (GetGraphicsData_DrawPanelEx(board, 1) == 0) return;  // the board has no drawing surface yet
  for (const BoardDrawCall& call : PlanMaterialBoard(record_[0], geometry_, guides_)) {
    // The draw entries take float coordinates.
    const auto f = [](double v) { return static_cast<float>(v); };
    switch (call.kind) {
      case BoardDrawCall::kClear:
        Clear_DrawPanelEx(board, 0, f(call.x), f(call.y), f(call.width), f(call.height));
        break;
      case BoardDrawCall::kRect:
        // The background rectangle uses the call's fill code and its two colours. Its line width
        // stays 0.
        DrawRect_DrawPanelEx(board, f(call.x), f(call.y), f(call.width), f(call.height), call.code, call.line_width,
                             static_cast<int32_t>(call.colour1), static_cast<int32_t>(call.colour2));
        break;
      case BoardDrawCall::kImage: {
        // The whole picture is the whole of the board's scaled copy.
        const auto copy_width = static_cast<float>(GetImageAttributeEx(image_, 1));
        const auto copy_height = static_cast<float>(GetImageAttributeEx(image_, 2));
        // The source rectangle is the whole scaled copy, so the copy is drawn at the shown size
        // without cropping.
        DrawImage_DrawPanelEx(board, image_, f(call.x), f(call.y), f(call.width), f(call.height), 0.0f, 0.0f,
                              copy_width, copy_height, call.opacity);
        break;
      }
      case BoardDrawCall::kLine:
        DrawLine_DrawPanelEx(board, f(call.x), f(call.y), f(call.x2), f(call.y2), call.code, call.line_width,
                             static_cast<int32_t>(call.colour1));
        break;
      case BoardDrawCall::kUpdate:
        if (record_[0] != skin::kMaterialPicture) {
          // A drawn kind: the element alone as the preview box's skin.
          render_scratch_.LoadSkinInfo({});
          render_scratch_.InsertElement(-1, record_, {});
          framework::SetProperty(window_id_, Ids::kPreviewBox, props::MinutesboxEx::kSkin,
                                 framework::Bytes(render_scratch_.PackSkinInfo()));
        }
        // The main skin editor's preview is refreshed on every board update, whatever the kind.
        MainSkinEditor().RefreshSkinPreview();
        Update_DrawPanelEx(board, f(call.x), f(call.y), f(call.width), f(call.height));
        break;
    }
  }
}

std::optional<int32_t> MaterialEditorWindow::OnBoardClick(const framework::EventArgs& args, bool right_button) {
  // Clicks on a drawn kind's board change nothing, because its board shows no picture.
  if (record_[0] != skin::kMaterialPicture) return std::nullopt;
  // Ctrl as the click found it (its key flags, the third argument), or as held now: the keyboard
  // may be with another window than the board, whose thread then never sees the key go down.
  const bool ctrl = (args.args[2] & MK_CONTROL) != 0 || IsCtrlDown();
  drag_mode_ = right_button ? (ctrl ? kClickCropSize : kClickSliceBottomRight)
                            : (ctrl ? kClickCropTopLeft : kClickSliceTopLeft);
  click_x_ = args.args[0];
  click_y_ = args.args[1];
  // Only fields_ changes here. record_ catches up at the next collect, for example on confirm or
  // copy, when the rows now hold these values.
  ApplyBoardClick(drag_mode_, click_x_, click_y_, fields_, geometry_);
  guides_ = ComputeGuideLines(fields_, geometry_);
  // The grid takes the new values without redrawing at each row.
  redraw_suspended_ = true;
  // Row n takes field n, so the grid shows the clicked crop and slice values.
  for (int32_t row = 1; row <= 8; ++row) panel_->SetRowValue(row, IntegerBytes(fields_[static_cast<size_t>(row)]));
  redraw_suspended_ = false;
  // Draws without collecting, because fields_ and guides_ are already current.
  DrawMaterialBoard();
  return std::nullopt;
}

std::optional<int32_t> MaterialEditorWindow::OnKindButton(const framework::EventArgs& args) {
  // args[0] is the pressed button's index on the bar that raised the event; a press on the current
  // kind does nothing.
  const int32_t kind = GetButtonData_ToolbarEx(ControlRef{args.window_id, args.control_id}, args.args[0]);
  if (kind == record_[0]) return std::nullopt;
  // Every field stays; the new kind reads them with its own meaning.
  CollectMaterialParams();
  record_[0] = kind;
  RefreshMaterialEditor();
  return std::nullopt;
}

std::optional<int32_t> MaterialEditorWindow::OnCommandButton(const framework::EventArgs& args) {
  RunCommand(editors::PressedButtonTitle(args, forms::kMaterialCommandButtons));
  return std::nullopt;
}

std::optional<int32_t> MaterialEditorWindow::OnFavouriteChosen(const framework::EventArgs& args) {
  const int32_t item = args.args[0];
  // Folder items are ignored, and a file that cannot be read changes nothing.
  if (favourites_.GetMaterialItemKind(item) != editors::kFileItem) return std::nullopt;
  if (auto bytes = favourites_.ReadMaterialFile(item)) LoadMaterialFromBytes(*bytes);
  return std::nullopt;
}

std::optional<int32_t> MaterialEditorWindow::OnFavouriteFolderFold(const framework::EventArgs& args) {
  favourites_.ExpandMaterialItem(args.args[0]);
  return 0;  // the fold state flips
}

std::optional<int32_t> MaterialEditorWindow::OnFavouritesButton(const framework::EventArgs& args) {
  favourites_.RunToolbarCommand(editors::PressedButtonTitle(args, forms::kMaterialFavouritesButtons));
  return std::nullopt;
}

void MaterialEditorWindow::RunCommand(std::string_view title) {
  // Commands are matched by button title, and an unknown title does nothing. Confirm collects the
  // grid before it sets confirmed_, so Run copies back what the grid last held.
  if (title == "确定") {
    CollectMaterialParams();
    confirmed_ = true;
    EditorConfirmed(handoff_, window_id_, {});
  } else if (title == "取消") {
    EditorCancelled(handoff_, window_id_);
  } else if (title == "从文件选择") {
    ChooseFile();
  } else if (title == "粘贴") {
    // A clipboard without material of the type changes nothing.
    if (auto bytes = ReadTypedClipboardValue(kMaterialClipboardType)) LoadMaterialFromBytes(*bytes);
  } else if (title == "保存到文件") {
    SaveToFile();
  } else if (title == "复制") {
    // MaterialToBytes collects first, so the copy includes unsaved grid edits.
    if (!CopyDataToClipboard(kMaterialClipboardType, MaterialToBytes(), "")) {
      framework::ShowMessageBox(Window(), editors::kClipboardBusyText, "提示", MB_OK | MB_ICONWARNING);
    }
  } else if (title == "导出图片") {
    ExportPicture();
  } else if (title == "选择图片") {
    ChoosePicture();
  } else if (title == "从图片选择器选择") {
    PickPicture();
  } else if (title == "从图标库选择") {
    // The chosen picture arrives later through the receiver set in OnCreated, not as a return
    // value.
    editors::OpenWebPictureEditor(picture_, editors::PictureTarget::kMaterialEditor);
  } else if (title == "生成文本图片") {
    GenerateTextPicture();
  }
}

void MaterialEditorWindow::ChooseFile() {
  const std::string path = CommonDialogs().OpenFileDialog(
      {.title = "选择文件",
       .filter = TypeInfo(kEditTypeMaterialLibrary, kEditTypeFilter),
       .initial_folder = TypeInfo(kEditTypeMaterialLibrary, kEditTypeFolder)});
  if (path.empty()) return;
  // A file that cannot be read leaves the element as it was.
  if (auto bytes = framework::ReadFileBytes(path)) LoadMaterialFromBytes(*bytes);
}

void MaterialEditorWindow::SaveToFile() {
  const std::string extension = TypeInfo(kEditTypeMaterialLibrary, kEditTypeExtension);
  const std::string path = CommonDialogs().SaveFileDialog(
      {.title = "保存到文件",
       .initial_file = editors::DateTimeFileNameNow() + extension,
       .filter = TypeInfo(kEditTypeMaterialLibrary, kEditTypeFilter),
       .initial_folder = TypeInfo(kEditTypeMaterialLibrary, kEditTypeFolder),
       .default_extension = extension.substr(1)});
  if (path.empty()) return;
  if (!framework::WriteFileBytes(path, MaterialToBytes())) {
    framework::ShowFileMessage(Window(), editors::kSaveFileFailedText, path);
  }
}

void MaterialEditorWindow::ExportPicture() {
  const std::string path = CommonDialogs().SaveFileDialog({.title = "保存到文件",
                                                           .initial_file = editors::DateTimeFileNameNow(),
                                                           .filter = TypeInfo(kEditTypeImage, kEditTypeFilter),
                                                           .initial_folder = TypeInfo(kEditTypeImage, kEditTypeFolder)});
  if (path.empty()) return;
  // Writes the picture bytes exactly as stored, without decoding or scaling them.
  if (!framework::WriteFileBytes(path, picture_)) {
    framework::ShowFileMessage(Window(), editors::kSaveFileFailedText, path);
  }
}

void MaterialEditorWindow::ChoosePicture() {
  const std::string path =
      CommonDialogs().OpenFileDialog({.title = "选择文件",
                                      .filter = TypeInfo(kEditTypeImage, kEditTypeFilter),
                                      .initial_folder = TypeInfo(kEditTypeImage, kEditTypeFolder)});
  if (path.empty()) return;
  if (auto bytes = framework::ReadFileBytes(path)) LoadNewPictureElement(*bytes);
}

void MaterialEditorWindow::PickPicture() {
  std::vector<uint8_t> picked = OpenPictureEditor(picture_, false, kEditTypeImage, Window());
  // A cancelled picture editor leaves the element as it was.
  if (HandoffOf(EditorKind::kPicture).confirmed) LoadNewPictureElement(picked);
}

void MaterialEditorWindow::GenerateTextPicture() {
  std::vector<uint8_t> generated;
  // Only a result of 1 from the generator loads its picture.
  if (editors::OpenTextPictureGenerator(Window(), generated) == 1) LoadNewPictureElement(generated);
}

void MaterialEditorWindow::LoadNewPictureElement(std::span<const uint8_t> picture) {
  // A bare picture becomes a one-element list, so every picture source takes the same load path
  // and resets the fields the same way.
  LoadMaterialFromBytes(editors::PictureElementList(picture));
}

void MaterialEditorWindow::LoadMaterialFromBytes(std::span<const uint8_t> bytes) {
  std::vector<skin::ByteBlock> pictures;
  std::vector<skin::ElementRecord> records;
  // Older lists that name their picture by path have it read through the program's file reader.
  skin::UnpackElementList(bytes, pictures, records, 1, ElementPictureFiles());
  // Anything other than exactly one element and one picture, including bytes that fail to unpack,
  // leaves the editor as it was.
  if (records.size() != 1 || pictures.size() != 1) return;  // no element: nothing changes
  picture_ = std::move(pictures[0]);
  record_ = records[0];
  RefreshMaterialEditor();
}

skin::ByteBlock MaterialEditorWindow::MaterialToBytes() {
  CollectMaterialParams();
  // Packs the picture and the record as a list of one element.
  return skin::PackElementList({picture_}, {record_}, 0);
}

bool OpenMaterialEditor(skin::ByteBlock& picture, skin::ElementRecord& record, HWND owner) {
  // Until the skin editor windows are plugged in, a notice is shown and nothing is edited.
  if (!SkinEditorWindowsPlugged()) {
    framework::ShowMessageBox(owner, kEditorPendingText, kEditorPendingTitle, MB_OK);
    return false;
  }
  return MaterialEditor().Run(picture, record, owner);
}

}  // namespace lumo::skineditor
