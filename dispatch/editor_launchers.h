#pragma once
// Editor launchers: each editor window is opened through one launcher that hands it its input
// (EditorHandoff), opens it docked in the edit frame or modally over another window, and gives back
// the edited bytes when the user confirmed, else the input. An editor window plugs in with one
// RegisterEditorWindow call; an edit type whose editor is not there yet ends with the pending box.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/framework/form_layout.h"
#include "platform/framework/form_registry.h"

namespace lumo {

using EditorBytes = std::vector<uint8_t>;

struct EditorHandoff {
  bool confirmed = false;
  bool in_frame = false;
  EditorBytes bytes;
  int32_t edit_type = 0;
  // The bytes the edit was given, as they came, before a reference to built-in data was resolved:
  // what an unchanged "确定" hands back for a value the window opened as damaged.
  EditorBytes given;
  // The window could not read the value whole and said so (the damaged-value box): until the user
  // changes something, "确定" hands back the given bytes, as the box promises.
  bool opened_damaged = false;
  // What the window hands back for the value it opened, noted once it showed it: a result equal to
  // it is an unchanged value. None: the window noted nothing, and an empty result is the unchanged one.
  std::optional<EditorBytes> opened_answer;
};

// Whether a confirmed result differs from the value the editor opened.
[[nodiscard]] bool ChangedFromOpened(const EditorHandoff& handoff, std::span<const uint8_t> result);
// What a confirmed result hands back: what the window collected, changed or not (an editor rebuilds
// the value from its controls: fields it does not show come back 0, a short form comes back whole).
// Only a value the window opened as damaged comes back as it was given while unchanged.
[[nodiscard]] EditorBytes HandedBack(const EditorHandoff& handoff, EditorBytes result);

enum class EditorKind {
  kPicture,     // 1
  kText,        // 2
  kSkin,        // 3
  kFont,        // 4
  kItemData,    // 5-10, 12, 16-24, 26, 27
  kWebContent,  // 11
  kRichFormat,  // 13, 14
  kAttribute,   // 15
  kLayout,      // 25
  kCount,
};

// The editor kind of an edit type; false for edit types without an editor.
[[nodiscard]] bool EditorKindOf(int32_t edit_type, EditorKind* kind);

// What a launcher needs of an editor window: open it (through OpenEditorWindow, with the handoff
// already filled) and tell whether it is loaded.
struct EditorWindowPlug {
  std::function<void(EditorHandoff& handoff, HWND owner)> open;
  std::function<bool()> loaded;
  std::function<HWND()> window;  // the loaded window (owner of a data selector)
};
void RegisterEditorWindow(EditorKind kind, EditorWindowPlug plug);
EditorHandoff& HandoffOf(EditorKind kind);
// The window of the editor of `kind` while it is loaded; null otherwise or when none is plugged in.
HWND LoadedEditorWindow(EditorKind kind);

// Older list, button, tab and toolbar layouts turned into current item data; the program plugs in
// the item data's upgrader at start-up.
using LegacyUpgrader = std::function<void(EditorBytes& bytes, int32_t edit_type)>;
void SetLegacyUpgrader(LegacyUpgrader upgrader);

[[nodiscard]] EditorBytes OpenPictureEditor(std::span<const uint8_t> input, bool in_frame, int32_t edit_type, HWND owner);
[[nodiscard]] EditorBytes OpenTextEditor(std::span<const uint8_t> input, bool in_frame, int32_t edit_type, HWND owner);
[[nodiscard]] EditorBytes OpenSkinEditor(std::span<const uint8_t> input, bool in_frame, int32_t edit_type, HWND owner);
[[nodiscard]] EditorBytes OpenFontEditor(std::span<const uint8_t> input, bool in_frame, int32_t edit_type, HWND owner);
[[nodiscard]] EditorBytes OpenItemDataEditor(std::span<const uint8_t> input, bool in_frame, int32_t edit_type, HWND owner);
[[nodiscard]] EditorBytes OpenWebContentEditor(std::span<const uint8_t> input, bool in_frame, int32_t edit_type, HWND owner);
[[nodiscard]] EditorBytes OpenAttributeEditor(std::span<const uint8_t> input, bool in_frame, int32_t edit_type, HWND owner);
[[nodiscard]] EditorBytes OpenLayoutEditor(std::span<const uint8_t> input, bool in_frame, int32_t edit_type, HWND owner);
[[nodiscard]] EditorBytes OpenRichFormatEditor(std::span<const uint8_t> input, bool in_frame, int32_t edit_type, HWND owner);

// The dispatcher's choice: the launcher of the edit type, in the frame; the pending box and the
// end of the process for an edit type without an editor.
// `given`: the edit's bytes as they came, before `data` was resolved from a built-in reference.
void OpenEditorForEditType(int32_t edit_type, std::span<const uint8_t> data, std::span<const uint8_t> given);
// Ends an edit that has no editor window, as cancelled.
void EndEditWithoutEditor(std::span<const uint8_t> input);

// The data selector, whose window the program plugs in at start-up: runs modally over
// `editor_window`.
struct DataSelectorState {
  bool nested_edit = false;  // a second copy was started and has not answered yet
  int32_t edit_type = 0;
  bool confirmed = false;
  EditorBytes bytes;
};
DataSelectorState& DataSelector();
using DataSelectorPlug = std::function<void(HWND owner)>;
void RegisterDataSelector(DataSelectorPlug plug);
[[nodiscard]] bool OpenDataSelector(HWND editor_window, int32_t edit_type, std::span<const uint8_t> input, EditorBytes* result);

// What an editor window that could not make one of its controls says when it opens.
inline constexpr char kEditorControlsMissingText[] = "窗口的部分控件无法创建，无法编辑这个值；编辑已取消。";

// Loads an editor window the way its launcher needs: in the frame non-modally, else modally over
// the owner (or alone). The window's handlers come from the editor; the framework keeps them.
// `on_created` runs once the window is built and docked, unless the window lacks one of its
// layout's controls: it then says so in one box and ends as cancelled. `on_destroyed` runs after
// the edit has been told of the window's end.
void OpenEditorWindow(const framework::WindowLayout& layout, const framework::HandlerMap& handlers,
                      EditorHandoff& handoff, HWND owner,
                      std::function<void(int32_t window_id)> on_created = nullptr,
                      std::function<void()> on_destroyed = nullptr);

// What every editor window does with the edit, built once:
//   created:   EditorWindowCreated docks a window opened in the frame;
//   OK:        EditorConfirmed commits the result to the value's file (a failed write keeps the
//              window open with the edit), stores it, sets confirmed, closes, and ends the edit;
//   Cancel:    EditorCancelled ends the edit with the handoff as it stands, then closes;
//   destroyed: EditorWindowGone ends the edit as cancelled unless it was confirmed.
// FinishEdit acts once per edit, so the second report changes nothing.
void EditorWindowCreated(EditorHandoff& handoff, int32_t window_id);
void EditorConfirmed(EditorHandoff& handoff, int32_t window_id, EditorBytes result);
void EditorCancelled(EditorHandoff& handoff, int32_t window_id);
void EditorWindowGone(EditorHandoff& handoff);

}  // namespace lumo
