#include "dispatch/editor_launchers.h"

#include <algorithm>
#include <array>

#include "dispatch/dispatch_state.h"
#include "dispatch/edit_frame.h"
#include "dispatch/edit_session.h"
#include "dispatch/edit_types.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"

namespace lumo {
namespace {

constexpr size_t kKindCount = LauncherState::kKindCount;

LauncherState& State() { return CurrentDispatchState().launchers; }

// An edit type whose editor is not there: the box, then the end of the edit.
void ReportEditorPending(std::span<const uint8_t> input) {
  framework::ShowMessageBox(FrameLoaded() ? FrameWindow() : nullptr, kEditorPendingText, kEditorPendingTitle, MB_OK);
  EndEditWithoutEditor(input);
}

EditorBytes Launch(EditorKind kind, std::span<const uint8_t> input, bool in_frame, int32_t edit_type, HWND owner,
                   std::span<const uint8_t> given) {
  auto& state = State();
  EditorWindowPlug& plug = state.plugs[static_cast<size_t>(kind)];
  if (!plug.open) {
    // Opened from inside another editor: only the box, owned by that editor, and the input back;
    // the running edit and the process go on.
    if (in_frame) {
      ReportEditorPending(input);
    } else {
      framework::ShowMessageBox(owner, kEditorPendingText, kEditorPendingTitle, MB_OK);
    }
    return EditorBytes(input.begin(), input.end());
  }
  // The skin and item-list editors are never open twice: a nested edit goes to the data selector.
  if ((kind == EditorKind::kSkin || kind == EditorKind::kItemData) && plug.loaded && plug.loaded()) {
    EditorBytes result;
    // Without the editor's window no selector opens: the input is the answer.
    if (!OpenDataSelector(plug.window ? plug.window() : nullptr, edit_type, input, &result)) {
      return EditorBytes(input.begin(), input.end());
    }
    return result;
  }
  EditorHandoff& handoff = state.handoffs[static_cast<size_t>(kind)];
  handoff.confirmed = false;
  handoff.in_frame = in_frame;
  handoff.bytes.assign(input.begin(), input.end());
  handoff.given.assign(given.begin(), given.end());
  handoff.edit_type = edit_type;
  handoff.opened_answer.reset();
  handoff.opened_damaged = false;
  if (kind == EditorKind::kItemData && state.upgrader) state.upgrader(handoff.bytes, edit_type);
  plug.open(handoff, owner);
  if (handoff.confirmed) return handoff.bytes;
  return EditorBytes(input.begin(), input.end());
}

}  // namespace

// Without a host (file, edit and default modes) the edit ends as cancelled, so that edit mode
// still answers "cancel:" to the copy of the program that waits for it on the clipboard; with a
// host the process ends.
void EndEditWithoutEditor(std::span<const uint8_t> input) {
  if (HostLink().host_window == nullptr && EditInProgress()) {
    FinishEdit(0, input);
    return;
  }
  EndProcess();
}

bool EditorKindOf(int32_t edit_type, EditorKind* kind) {
  EditorKind found;
  switch (edit_type) {
    case kEditTypeImage: found = EditorKind::kPicture; break;
    case kEditTypeText: found = EditorKind::kText; break;
    case kEditTypeSkin: found = EditorKind::kSkin; break;
    case kEditTypeFont: found = EditorKind::kFont; break;
    case 11: found = EditorKind::kWebContent; break;
    case 13: case 14: found = EditorKind::kRichFormat; break;
    case 15: found = EditorKind::kAttribute; break;
    case kEditTypeLayout: found = EditorKind::kLayout; break;
    case 5: case 6: case 7: case 8: case 9: case 10: case 12:
    case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 23: case 24: case 26: case 27:
      found = EditorKind::kItemData;
      break;
    default:
      return false;
  }
  if (kind) *kind = found;
  return true;
}

void RegisterEditorWindow(EditorKind kind, EditorWindowPlug plug) {
  State().plugs[static_cast<size_t>(kind)] = std::move(plug);
}

EditorHandoff& HandoffOf(EditorKind kind) { return State().handoffs[static_cast<size_t>(kind)]; }

HWND LoadedEditorWindow(EditorKind kind) {
  const EditorWindowPlug& plug = State().plugs[static_cast<size_t>(kind)];
  if (!plug.loaded || !plug.window || !plug.loaded()) return nullptr;
  return plug.window();
}

void SetLegacyUpgrader(LegacyUpgrader upgrader) { State().upgrader = std::move(upgrader); }

#define LUMO_LAUNCHER(name, kind)                                                                   \
  EditorBytes name(std::span<const uint8_t> input, bool in_frame, int32_t edit_type, HWND owner) { \
    return Launch(EditorKind::kind, input, in_frame, edit_type, owner, input);                      \
  }
LUMO_LAUNCHER(OpenPictureEditor, kPicture)
LUMO_LAUNCHER(OpenTextEditor, kText)
LUMO_LAUNCHER(OpenSkinEditor, kSkin)
LUMO_LAUNCHER(OpenFontEditor, kFont)
LUMO_LAUNCHER(OpenItemDataEditor, kItemData)
LUMO_LAUNCHER(OpenWebContentEditor, kWebContent)
LUMO_LAUNCHER(OpenAttributeEditor, kAttribute)
LUMO_LAUNCHER(OpenLayoutEditor, kLayout)
LUMO_LAUNCHER(OpenRichFormatEditor, kRichFormat)
#undef LUMO_LAUNCHER

void OpenEditorForEditType(int32_t edit_type, std::span<const uint8_t> data, std::span<const uint8_t> given) {
  EditorKind kind;
  if (!EditorKindOf(edit_type, &kind)) {
    ReportEditorPending(data);
    return;
  }
  // The editor runs non-modally in the frame; its result comes later through FinishEdit.
  (void)Launch(kind, data, /*in_frame=*/true, edit_type, nullptr, given);
}

DataSelectorState& DataSelector() { return State().selector; }

void RegisterDataSelector(DataSelectorPlug plug) { State().selector_plug = std::move(plug); }

bool OpenDataSelector(HWND editor_window, int32_t edit_type, std::span<const uint8_t> input, EditorBytes* result) {
  if (editor_window == nullptr || !IsWindow(editor_window)) return false;
  DataSelectorState& selector = State().selector;
  selector.nested_edit = false;
  selector.edit_type = edit_type;
  selector.confirmed = false;
  selector.bytes.assign(input.begin(), input.end());
  if (State().selector_plug) State().selector_plug(editor_window);
  if (result) {
    if (selector.confirmed) {
      *result = selector.bytes;
    } else {
      result->assign(input.begin(), input.end());
    }
  }
  return true;
}

void OpenEditorWindow(const framework::WindowLayout& layout, const framework::HandlerMap& handlers,
                      EditorHandoff& handoff, HWND owner, std::function<void(int32_t window_id)> on_created,
                      std::function<void()> on_destroyed) {
  framework::OpenOptions options;
  options.on_created = [&handoff, on_created = std::move(on_created)](int32_t window_id) {
    EditorWindowCreated(handoff, window_id);
    // A window that could not make one of its controls would show and collect nothing there:
    // it says so once and the edit ends as cancelled, before the user can edit anything.
    if (framework::LacksLayoutControls(window_id)) {
      framework::ShowMessageBox(framework::WindowHandle(window_id), kEditorControlsMissingText, "提示",
                                MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
      return EditorCancelled(handoff, window_id);
    }
    if (on_created) on_created(window_id);
  };
  options.on_destroyed = [&handoff, on_destroyed = std::move(on_destroyed)] {
    EditorWindowGone(handoff);
    if (on_destroyed) on_destroyed();
  };
  if (handoff.in_frame) {
    options.visible = true;
    framework::OpenWindow(layout, handlers, std::move(options));
    return;
  }
  if (owner && IsWindow(owner)) options.owner = owner;
  framework::RunModal(layout, handlers, std::move(options));
}

void EditorWindowCreated(EditorHandoff& handoff, int32_t window_id) {
  if (handoff.in_frame) DockEditorInFrame(window_id);
}

bool ChangedFromOpened(const EditorHandoff& handoff, std::span<const uint8_t> result) {
  if (!handoff.opened_answer) return !result.empty();
  return !std::ranges::equal(result, *handoff.opened_answer);
}

EditorBytes HandedBack(const EditorHandoff& handoff, EditorBytes result) {
  // The window's kept original is what it was given, which may be a reference resolved to no
  // built-in data (8 bytes cut to 4): the edit's own bytes are what the box promised to keep.
  if (handoff.opened_damaged && !ChangedFromOpened(handoff, result)) return handoff.given;
  return result;
}

void EditorConfirmed(EditorHandoff& handoff, int32_t window_id, EditorBytes result) {
  // A window that lacks a control of its layout read nothing from it: its result is no value.
  if (framework::LacksLayoutControls(window_id)) return EditorCancelled(handoff, window_id);
  const bool changed = ChangedFromOpened(handoff, result);
  result = HandedBack(handoff, std::move(result));
  // Nothing closes before the result is where it goes: a failed write leaves the window open.
  if (handoff.in_frame && !CommitConfirmedResult(result, changed)) return;
  handoff.bytes = std::move(result);
  handoff.confirmed = true;
  framework::DestroyFormWindow(window_id);
  if (handoff.in_frame) FinishEdit(1, handoff.bytes);
}

void EditorCancelled(EditorHandoff& handoff, int32_t window_id) {
  if (handoff.in_frame) FinishEdit(handoff.confirmed ? 1 : 0, handoff.bytes);
  framework::DestroyFormWindow(window_id);
}

void EditorWindowGone(EditorHandoff& handoff) {
  if (handoff.in_frame && !handoff.confirmed) FinishEdit(0, handoff.bytes);
}

}  // namespace lumo
