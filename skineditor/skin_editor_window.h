// The skin editor and its nested twin: one window implementation over a per-window state (its
// skin, thumbnail scratch, catalogue, default icon and library panel). The skin editor edits the
// running edit's skin docked in the frame; the nested editor edits a skin held by an element or a
// parameter row, modally over the window that asked for it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/bytes/kept_original.h"
#include "dispatch/editor_launchers.h"
#include "engine/abi/engine_abi.h"
#include "editors/library/material_tree_panel.h"
#include "forms/skin_editor_window.h"
#include "platform/framework/form_registry.h"
#include "skin/skin_catalogue.h"
#include "skin/skin_info.h"
#include "skineditor/element_commands.h"

namespace lumo::skineditor {

class SkinEditorWindow {
 public:
  enum class Variant { kMain, kNested };
  explicit SkinEditorWindow(Variant variant);
  SkinEditorWindow(const SkinEditorWindow&) = delete;
  SkinEditorWindow& operator=(const SkinEditorWindow&) = delete;

  // The main window's plug for RegisterEditorWindow(EditorKind::kSkin, ...).
  EditorWindowPlug Plug();
  bool Loaded() const;
  // The nested window: modal over `owner`; the collected skin after "确定", nothing when it was
  // left any other way or is open already.
  std::optional<std::vector<uint8_t>> OpenNested(std::span<const uint8_t> bytes, HWND owner);

  // Makes the bytes the edited skin and rebuilds icons and rows; says how they were read (of a
  // damaged skin what lay inside it is shown, of bytes that are no skin one picture element).
  skin::SkinBytesForm LoadSkinIntoEditor(std::span<const uint8_t> bytes);
  [[nodiscard]] skin::ByteBlock CollectEditedSkin();
  // Shows the edited skin in the live preview when it is on (the skin editor only).
  void RefreshSkinPreview();
  // The value list's edit callback: a cell whose editing ended with a new text (code 65558) keeps
  // it, and the preview shows it. Answers 0.
  static int32_t LUMO_ENGINE_CALL OnParamCellEdited(int32_t control, int32_t code, int32_t level, int32_t row,
                                                    int32_t column, int32_t slot, int32_t, int32_t,
                                                    EngineAddress text);

 private:
  EditorHandoff& Handoff();
  const forms::SkinEditorIds& Ids() const;
  ControlRef Control(int32_t id) const { return {window_id_, id}; }
  std::string TypeInfo(int32_t field) const;
  framework::HandlerMap Handlers();

  void OnCreated(int32_t window_id);
  void OnClosed();
  std::optional<int32_t> OnCommandButton(const framework::EventArgs& args);
  std::optional<int32_t> OnLibraryButton(const framework::EventArgs& args);
  std::optional<int32_t> OnLibraryItemChosen(const framework::EventArgs& args);
  std::optional<int32_t> OnLibraryFolderFold(const framework::EventArgs& args);
  std::optional<int32_t> OnElementPressed(const framework::EventArgs& args);
  std::optional<int32_t> OnElementMenuRequest(const framework::EventArgs& args);
  std::optional<int32_t> OnElementDoubleClick(const framework::EventArgs& args);
  std::optional<int32_t> OnElementMessage(const framework::EventArgs& args);

  void RunWindowCommand(std::string_view title);
  // Ends a cell's typing in progress, keeping what the field shows: a toolbar click leaves the
  // keyboard in the field, and the cell takes its text only when the typing ends.
  void EndCellTyping();
  void SwitchPreview(bool on);
  void MakeElementMenu();
  // The element menu's event routine: a chosen item (code 650) runs the command of its title.
  static int32_t LUMO_ENGINE_CALL OnElementMenuItem(int32_t menu, int32_t code, int32_t item, int32_t, int32_t,
                                                    int32_t);
  // False when the command did nothing that a command after it may rely on (a copy that failed).
  bool RunElementCommand(ElementCommand command);
  // The copy-count box for a run from element n: how many elements to copy (0 nothing).
  int32_t AskCopyCount(int32_t n);
  void EditSkinElement(int32_t item);
  // Loads bytes the user brought in (file, paste); a damaged skin loads only when the user agrees.
  bool LoadOffered(std::span<const uint8_t> bytes);
  void OpenValue();
  // Makes a skin read from bytes the edited skin, with zero elements and parameters up to its
  // kind's layout, and rebuilds icons, rows and the preview.
  void ShowSkinInEditor(const skin::SkinInfo& read);
  // Bytes that replace the value as a whole (a new skin, a file, a paste): nothing is kept.
  void LoadReplacement(std::span<const uint8_t> bytes);
  bool KeepDamagedSkin();
  // The skin the window hands back now: the collected one, or the bytes it opened with while they
  // were no whole skin and nothing changed.
  [[nodiscard]] skin::ByteBlock AnswerSkin();
  void Confirm();
  void Cancel();

  void SetIconGeometry();
  void MakeParamCells();
  // Each row's cell read as an integer becomes its parameter of `skin`.
  void ApplyParamCells(skin::SkinInfo& skin) const;
  std::string CellText(int32_t row) const;
  void SetCellText(int32_t row, const std::string& text);
  void UpdateElementIcon(int32_t element);
  intptr_t MakeElementThumbnail(std::span<const uint8_t> picture, const skin::ElementRecord& record, int32_t element);
  int32_t SelectedItem() const;
  void SelectItem(int32_t item);
  int32_t IconCount() const;

  Variant variant_;
  skin::SkinInfo skin_;               // the skin being edited
  skin::SkinInfo thumbnail_scratch_;  // one drawn element at a time, packed for the test box
  skin::SkinCatalogue catalogue_;
  int32_t window_id_ = 0;
  intptr_t default_icon_ = 0;
  int32_t element_menu_ = 0;  // made at the first creation, kept until exit
  int32_t icon_width_ = 0;
  int32_t icon_height_ = 0;
  bool preview_off_ = false;
  bool damaged_ = false;  // the shown skin came from damaged bytes or bytes that are no skin
  KeptOriginal kept_;     // the bytes opened, when they were not a whole skin
  int32_t material_element_ = 0;  // the element open in the material editor, 0 none
  EditorHandoff nested_handoff_;
  // The nested window's layout fitted to the work area it opens on; the window reads it while open.
  forms::SkinEditorFit nested_fit_;
  framework::WindowLayout nested_layout_;
  editors::MaterialTreePanel library_;
};

// The nested editor's entry point: an element's or a parameter row's skin, edited modally; the
// input again unless "确定" ended it.
std::vector<uint8_t> OpenNestedSkinEditor(std::span<const uint8_t> bytes, HWND owner);
// The same, answering nothing unless "确定" ended it (also when the window is not built).
[[nodiscard]] std::optional<std::vector<uint8_t>> EditNestedSkin(std::span<const uint8_t> bytes, HWND owner);
// A font slot's value in the font editor, modal and not in the frame: its result after "确定",
// nothing when it was cancelled or the font editor is not built.
[[nodiscard]] std::optional<std::vector<uint8_t>> EditElementFont(std::span<const uint8_t> font, HWND owner);

// Said when a skin's bytes are damaged: only the part inside them could be read.
inline constexpr char kDamagedSkinText[] =
    "皮肤数据不完整，只读出了其中的一部分。\n选“是”编辑读出的部分，确定时以它替换原数据；\n选“否”保留原数据不变。";

}  // namespace lumo::skineditor
