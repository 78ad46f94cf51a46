// The material editor ("素材编辑器"): one skin element, its record and its picture, edited modally
// over the skin editor that asked for it. A picture element shows on the drawing board with its
// crop and nine-slice lines, set by clicks or in the property grid; a drawn kind shows in the
// preview box on the board. The command toolbar exchanges the element with material files, the
// clipboard and the picture tools; the favourites tree lists the material library.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "dispatch/editor_launchers.h"
#include "editors/params/framework_panel_port.h"
#include "editors/library/material_tree_panel.h"
#include "editors/params/param_edit_panel.h"
#include "forms/material_editor_window.h"
#include "platform/framework/form_registry.h"
#include "skin/element_record.h"
#include "skin/skin_info.h"
#include "skineditor/material_board.h"

namespace lumo::skineditor {

class MaterialEditorWindow {
 public:
  MaterialEditorWindow();
  MaterialEditorWindow(const MaterialEditorWindow&) = delete;
  MaterialEditorWindow& operator=(const MaterialEditorWindow&) = delete;

  // Opens the window modally over `owner` (none: unowned) on copies of the element; after "确定"
  // the edited element replaces both and the answer is true. While the window is open a second
  // call answers false and changes nothing.
  bool Run(skin::ByteBlock& picture, skin::ElementRecord& record, HWND owner);
  bool Loaded() const;
  // Destroys the window when it is open, as a cancel: the element stays as it was, and the picture
  // editor opened from the window goes with it.
  void Close();

  // The element being edited, with the grid's values collected into it (CollectMaterialParams).
  const skin::ElementRecord& record() const { return record_; }
  const skin::ByteBlock& picture() const { return picture_; }

  void RefreshMaterialEditor();
  void BuildMaterialGrid();
  void CollectMaterialParams();
  void RedrawMaterialBoard();
  void DrawMaterialBoard();
  // The element of a one-element list becomes the edited element; bytes that hold no element
  // change nothing.
  void LoadMaterialFromBytes(std::span<const uint8_t> bytes);
  // The edited element as a one-element list, its picture embedded.
  [[nodiscard]] skin::ByteBlock MaterialToBytes();

 private:
  ControlRef Control(int32_t id) const { return {window_id_, id}; }
  HWND Window() const;
  framework::HandlerMap Handlers();
  void OnCreated(int32_t window_id);
  void OnDestroyed();
  std::optional<int32_t> OnBoardClick(const framework::EventArgs& args, bool right_button);
  std::optional<int32_t> OnKindButton(const framework::EventArgs& args);
  std::optional<int32_t> OnCommandButton(const framework::EventArgs& args);
  std::optional<int32_t> OnFavouriteChosen(const framework::EventArgs& args);
  std::optional<int32_t> OnFavouriteFolderFold(const framework::EventArgs& args);
  std::optional<int32_t> OnFavouritesButton(const framework::EventArgs& args);
  void RunCommand(std::string_view title);
  void SelectKindButtons();
  void ShowPreviewBox();
  void ReleaseImage();
  void LoadNewPictureElement(std::span<const uint8_t> picture);
  void SaveToFile();
  void ChooseFile();
  void ExportPicture();
  void ChoosePicture();
  void PickPicture();
  void GenerateTextPicture();

  skin::ElementRecord record_{};
  skin::ByteBlock picture_;
  bool confirmed_ = false;
  skin::ElementRecord fields_{};  // working copies of fields 1 to 14 (0 mirrors the kind)
  skin::SkinInfo render_scratch_;  // a drawn element alone, packed for the preview box
  BoardGeometry geometry_;
  GuideLines guides_{};
  int32_t image_ = 0;  // the picture as the board shows it: a copy at its size on the board
  int32_t drag_mode_ = 0;
  int32_t click_x_ = 0, click_y_ = 0;
  bool redraw_suspended_ = false;
  int32_t window_id_ = 0;
  EditorHandoff handoff_;
  // The window's layout fitted to the screen it opens on; the framework keeps it while it is open.
  forms::MaterialEditorFit fit_;
  framework::WindowLayout layout_;
  editors::FrameworkPanelPort port_;
  std::unique_ptr<editors::ParamEditPanel> panel_;
  editors::MaterialTreePanel favourites_;
};

// The skin editors' entry point: edits the element modally over `owner`; true after "确定", when
// picture and record hold the edited element.
bool OpenMaterialEditor(skin::ByteBlock& picture, skin::ElementRecord& record, HWND owner);

}  // namespace lumo::skineditor
