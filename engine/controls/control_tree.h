#pragma once
// The engine's controls: one tree of EngineControl objects per process, named by int32 handles,
// with nesting levels, focus, capture, update locks, typed properties by index, the property
// messages and event delivery to each control's callback. Platform-free; the Windows side
// (control_window.cpp) fills ControlPlatformHooks to draw and to feed input in.
//
// How controls meet windows (settled with a spike under wine64 and Xvfb):
// - Every engine control created for a host window draws into that host window and takes its
//   input there: the engine subclasses the host window (keeping the binding's window procedure
//   for what it does not handle), so mouse, keyboard and focus messages of the host become
//   engine codes for that control. The host window's WS_EX_TRANSPARENT does not take its mouse
//   input away (it only changes the painting order of siblings), so no hit testing on the
//   parent window is needed. The parent window is never subclassed, never made layered and
//   never given "Tab_Control": a form is not moved or hidden when a control of level 1 is.
// - Nesting: the framework creates a control that sits inside a container (group box, tab
//   page, ...) with the container's host window as parent window. When the window handed to a
//   creation export carries a live control of a kind that holds controls, the new control
//   becomes that control's child at its level + 1 (its index among the parent's children and
//   the page number come from the property block); otherwise it is a control of level 1.
// - Rectangles: the host window is the control's own window, so ControlSetRect moves and sizes
//   the host window of any control that has one (level 1 or nested), in its parent window's
//   coordinates; the host's WM_WINDOWPOSCHANGED echo finds the rectangle unchanged and stops.
// - ControlSetParentControl moves the control's own window into the new parent's window; the
//   host keeps "Tab_Control", since the binding's commands find the control through it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/abi/control_messages.h"
#include "engine/abi/engine_abi.h"
#include "engine/controls/control_kinds.h"

namespace lumo::engine {

// The value a property message reads or writes, laid out by the property's type.
struct PropertyBytesSlot {
  const uint8_t* data;
  int32_t length;
};
union PropertyValueSlot {
  int32_t int_value;  // i, n
  uint8_t flag;       // f
  const char* text;   // t: code page 936, zero-terminated
  PropertyBytesSlot bytes;
};

struct ControlProperty {
  int32_t number = 0;
  std::string text;            // code page 936
  std::vector<uint8_t> bytes;
};

struct EngineControl {
  int32_t handle = 0;
  int32_t window_id = 0;
  int32_t control_id = 0;
  EngineAddress host_window = 0;  // the host child window ("Tab_Control" names this control)
  EngineAddress own_window = 0;   // the window the control draws into and takes input from
  int32_t event_offset = 0;
  int32_t parent = 0;
  const EngineKind* kind = nullptr;
  int32_t level = 1;
  int32_t page = 0;  // page number on a tab control parent, 0 = none
  EngineEventCallback callback = nullptr;
  int32_t left = 0, top = 0, width = 0, height = 0;  // scaled
  // The size last given from outside the layout (unscaled): a flexible layout starts from it.
  int32_t design_width = 0, design_height = 0;
  float scale = 1.0f;
  bool visible = true;
  int32_t lock_count = 0;
  bool redraw_marked = false;
  std::vector<ControlProperty> properties;  // one per own property index
  void* platform = nullptr;                 // the Windows side's state of the control
  // The kind's own state (item store, chart series, drawing board ...), owned by the control and
  // freed with it. Each kind keeps one type here; KindState<T>() reads it back.
  std::shared_ptr<void> kind_state;
};

// The kind state of a live control as T, made on first use; null for a dead handle. Callers check
// the control's kind before asking, so one kind always names one type.
template <class T>
T* KindState(int32_t handle);

// The Windows side's part, each hook optional.
struct ControlPlatformHooks {
  // The live control that a window carries in "Tab_Control", 0 when none.
  int32_t (*control_of_window)(EngineAddress window) = nullptr;
  void (*attach)(EngineControl& control) = nullptr;   // after creation: subclass, draw
  void (*detach)(EngineControl& control) = nullptr;   // before the control is freed
  void (*place)(EngineControl& control) = nullptr;    // rectangle or visibility changed
  void (*reparent)(EngineControl& control) = nullptr; // parent changed
  void (*redraw)(EngineControl& control) = nullptr;
  void (*property_set)(EngineControl& control, int32_t index) = nullptr;
  // ControlSetCaptureControl named a holder (0: none) in place of the former one.
  void (*capture_changed)(int32_t former, int32_t handle) = nullptr;
  // The unscaled client size of the window a control of level 1 sits in; false when unknown.
  bool (*parent_client_size)(const EngineControl& control, int32_t* width, int32_t* height) = nullptr;
};
void SetControlPlatformHooks(const ControlPlatformHooks& hooks);

// Creation parameters of one control.
struct ControlCreation {
  const EngineKind* kind = nullptr;
  int32_t parent = 0;
  EngineAddress window = 0;
  int32_t left = 0, top = 0, width = 0, height = 0;
  EngineEventCallback callback = nullptr;
  const HostRecord* host = nullptr;
};

// ---- the control tree ----
int32_t CreateEngineControl(const ControlCreation& creation);
EngineControl* FindControl(int32_t handle);
void DestroyEngineControl(int32_t handle);
int32_t SetParentControl(int32_t handle, int32_t new_parent, bool first, int32_t left, int32_t top);
// Handles of the control's descendants in tree order (direct children only when direct_only);
// for handle 0 every control (the top-level ones when direct_only).
std::vector<int32_t> EnumerateChildren(int32_t handle, bool direct_only);
int32_t NestingLevel(int32_t handle);
// The position of the control among its parent's direct children, -1 for a top-level one.
int32_t IndexInParent(int32_t handle);
size_t LiveControlCount();

// ---- geometry, focus, capture, locks ----
void SetControlRect(int32_t handle, int32_t left, int32_t top, int32_t width, int32_t height);
int32_t ControlLeft(int32_t handle);
int32_t ControlTop(int32_t handle);
int32_t ControlWidth(int32_t handle);
int32_t ControlHeight(int32_t handle);
// The client size of the window a control of level 1 sits in (the platform hook); false when
// there is no such window or no hook.
bool ControlParentClientSize(const EngineControl& control, int32_t* width, int32_t* height);
void SetControlVisible(int32_t handle, bool visible);
void SetFocusControl(int32_t handle);
int32_t FocusControl();
void SetCaptureControl(int32_t handle);
int32_t CaptureControl();
int32_t LockUpdate(int32_t handle);
int32_t UnlockUpdate(int32_t handle);
// Asks for a redraw, or marks one while the control's updates are locked.
void RequestRedraw(int32_t handle);

// ---- properties and events ----
// Sets / reads a property by index; false for an unknown index or control.
bool SetPropertyInt(int32_t handle, int32_t index, int32_t value);
int32_t PropertyInt(int32_t handle, int32_t index);
bool SetPropertyText(int32_t handle, int32_t index, std::string_view text);
std::string PropertyText(int32_t handle, int32_t index);
bool SetPropertyBytes(int32_t handle, int32_t index, const uint8_t* data, size_t length);
std::vector<uint8_t> PropertyBytes(int32_t handle, int32_t index);
// The edit box and the combo box hold their content twice: as an engine text (UTF-16LE with its
// terminator, property index 8) and as a code page 936 text (their first text property). Setting
// either form sets the other. ContentTextIndex is that text property's index, -1 for other kinds.
inline constexpr int32_t kContentBytesIndex = 8;
int32_t ContentTextIndex(const EngineKind& kind);
// The content as UTF-16 (up to its terminator); empty for other kinds.
std::u16string ControlContent(int32_t handle);
// Sets the content (both forms); false for other kinds or a dead handle.
bool SetControlContent(int32_t handle, std::u16string_view content);

// The control's title (its first text property), or the kind's name when it has none.
std::string ControlTitle(int32_t handle);

// The whole property data in the kind's layout (version word, count, values by type), and the
// reader of that layout; the reader answers false and keeps the defaults for damaged data.
std::vector<uint8_t> SavePropertyData(const EngineControl& control);
bool LoadPropertyData(EngineControl& control, const uint8_t* data, size_t size);

// Hands a code to the control's kind routine and then to its callback, as the engine raises
// events; the property message codes are answered by the control itself (10243 answers the
// address of a byte-ring block, so the answer is pointer-sized).
EngineAddress SendControlMessage(int32_t handle, int32_t code, EngineAddress a1, EngineAddress a2, EngineAddress a3,
                           EngineAddress a4);
// Raises an event to the control's callback only (no kind routine); 0 for a dead control.
int32_t RaiseControlEvent(int32_t handle, int32_t code, int32_t a1 = 0, int32_t a2 = 0, int32_t a3 = 0,
                          int32_t a4 = 0);

template <class T>
T* KindState(int32_t handle) {
  EngineControl* control = FindControl(handle);
  if (!control) return nullptr;
  if (!control->kind_state) control->kind_state = std::make_shared<T>();
  return static_cast<T*>(control->kind_state.get());
}

}  // namespace lumo::engine
