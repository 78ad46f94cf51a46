/*
 * MakeRowPickers fills a RowPickers set of callbacks, one per kind of row editor, and each one
 * opens its dialog or editor owned by whatever window `owner` answers at the moment it opens. The
 * skin and cursor set editors come from the RowEditors last given to PlugRowEditors. When nothing
 * is plugged, an empty set is read instead, so the skin picker is empty and the cursor set picker
 * is left unset.
 */
#include "editors/params/row_pickers.h"

#include "common/dialogs/common_dialogs.h"
#include "dispatch/edit_session.h"
#include "dispatch/edit_types.h"
#include "dispatch/editor_launchers.h"
#include "editors/values/layout_mode_dialog.h"
#include "editors/font_colour/colour_picker_window.h"
#include "platform/framework/services.h"

namespace lumo::editors {
namespace {

// Borrowed, never owned or freed here; null until PlugRowEditors is called, and a later call with
// null unplugs again.
const RowEditors* plugged_row_editors = nullptr;

}  // namespace

void PlugRowEditors(const RowEditors* editors) { plugged_row_editors = editors; }

RowPickers MakeRowPickers(std::function<HWND()> owner) {
  constexpr int32_t kPictureEditType = 1, kTextEditType = 2;
  RowPickers p;
  p.picture = [owner](std::span<const uint8_t> value) {
    return OpenPictureEditor(value, false, kPictureEditType, owner());
  };
  p.text = [owner](std::span<const uint8_t> value) { return OpenTextEditor(value, false, kTextEditType, owner()); };
  const RowEditors none;
  // `none` lives only for this call, which is why the pickers below copy the plugged functions out
  // of it and never keep the reference.
  const RowEditors& plugged = plugged_row_editors ? *plugged_row_editors : none;
  // cursorSet is assigned only when a non-empty editor is plugged, so an unplugged one leaves the
  // RowPickers default for that member.
  if (CursorSetRowEditor editor = plugged.cursor_set) {
    // owner() runs inside the callback rather than here, so the window is looked up each time the
    // picker opens.
    p.cursorSet = [owner, editor](std::span<const uint8_t> value) { return editor(value, owner()); };
  }
  p.openFile = [](std::string_view title, std::string_view filter) {
    OpenFileRequest request;
    request.title = title;
    request.filter = filter;
    return CommonDialogs().OpenFileDialog(request);
  };
  p.readFile = [](const std::string& path, Bytes& bytes) {
    auto read = framework::ReadFileBytes(path);
    // A failed read answers false and leaves `bytes` exactly as the caller passed it.
    if (!read) return false;
    bytes = std::move(*read);
    return true;
  };
  p.layoutMode = [owner](int32_t mode) { return PickLayoutMode(mode, owner()); };
  p.colour = [owner](int32_t colour) { return OpenColourPicker(colour, /*on_top=*/1, /*close_on_focus_loss=*/0, owner()); };
  p.font = [owner](std::span<const uint8_t> value) { return OpenFontEditor(value, false, kEditTypeFont, owner()); };
  p.showPending = [owner] { framework::ShowMessageBox(owner(), kEditorPendingText, kEditorPendingTitle, MB_OK); };
  // Copies the plugged function now; plugging other editors later does not change pickers already
  // made.
  p.skin = plugged.skin;
  return p;
}

}  // namespace lumo::editors
