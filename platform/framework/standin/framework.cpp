// Contents:
//   the stand-in's state; "control creation"; "properties"
//   "the form window"; "support libraries and services"; "start and loops"; "windows"
#include "platform/framework/framework.h"

#include <map>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "common/text/wide_text.h"
#include "platform/framework/standin/automation_server.h"
#include "platform/framework/standin/dialog_keys.h"
#include "platform/framework/standin/focus_memory.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/win_handles.h"

namespace lumo::framework {
namespace {

// The class registered once by RegisterFormClass and used by OpenWindow for every form window,
// child or top-level.
constexpr wchar_t kFormClassName[] = L"LumoFrameworkForm";

// All the module's state in one place: the registry, the libraries told at start, host routines by
// kind number, the start guard and the shared font.
struct FrameworkState {
  FormRegistry registry;
  std::vector<LibraryNotifyRoutine> libraries;
  std::map<int32_t, HostInterfaceRoutine> host_kinds;
  bool started = false;
  gdi::Font font;
};

// A function-local static, built on first call, so it exists before any other code of this file
// uses it.
FrameworkState& State() {
  static FrameworkState state;
  return state;
}

// The executable's module handle, used both for class registration and for creating windows.
HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

HFONT UiFont() {
  auto& state = State();
  // Made on first use and kept for every native control. A height of -12 asks for a character
  // height of 12 logical units rather than a cell height.
  if (!state.font) {
    // SimSun is the program's face; systems without it substitute a CJK face.
    state.font.reset(CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"SimSun"));
  }
  return state.font.get();
}

// Shows the text in an error box and ends the process with exit code 3; it never returns to the
// caller.
[[noreturn]] void FatalError(const std::string& text) {
  ShowMessageBox(nullptr, text, "错误", MB_OK | MB_ICONERROR);
  ExitProcess(3);
}

// Only non-native kinds registered through RegisterHostKind have an interface. A null here means
// the control is made as a native window or a placeholder.
HostInterfaceRoutine HostInterfaceOf(const ControlKindInfo* kind) {
  if (kind == nullptr || kind->native) return nullptr;
  auto& kinds = State().host_kinds;
  auto it = kinds.find(kind->number);
  return it == kinds.end() ? nullptr : it->second;
}

// Asks the kind's interface routine for one entry point and casts it to the expected signature;
// null when the kind has no host.
template <typename Routine>
Routine HostRoutineOf(const ControlKindInfo* kind, HostRequest request) {
  HostInterfaceRoutine interface_routine = HostInterfaceOf(kind);
  return interface_routine ? reinterpret_cast<Routine>(interface_routine(request)) : nullptr;
}

// A linear search by native handle, used to map a WM_COMMAND control handle back to its entry.
std::shared_ptr<ControlEntry> FindControlOfHandle(const WindowEntry& window, HWND handle) {
  for (const auto& control : window.Controls()) {
    if (control->native_window == handle) return control;
  }
  return nullptr;
}

// The window number comes from GWLP_USERDATA, set by OpenWindow. The handle check means messages
// sent during CreateWindowExW, before the handle is stored, find no entry.
std::shared_ptr<WindowEntry> WindowOfHandle(HWND handle) {
  const auto id = static_cast<int32_t>(GetWindowLongPtrW(handle, GWLP_USERDATA));
  auto window = State().registry.FindWindowEntry(id);
  return window && window->native_window == handle ? window : nullptr;
}

// The rectangle of a window relative to its parent's client area (the screen for top-level).
RECT RectInParent(HWND handle) {
  RECT rect{};
  GetWindowRect(handle, &rect);
  // Only windows with WS_CHILD are mapped, and the count of 2 converts both corners of the RECT.
  // An owned top-level window keeps screen coordinates.
  if (HWND parent = GetAncestor(handle, GA_PARENT); parent && (GetWindowLongW(handle, GWL_STYLE) & WS_CHILD)) {
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  }
  return rect;
}

// Changes one of left, top, width or height and keeps the other three as read now. Example: width
// 200 on a control at (10,20) sized 80x24 calls SetWindowPos(10,20,200,24) with SWP_NOMOVE. Other
// numbers return false.
bool SetGeometry(HWND handle, int32_t number, int32_t value) {
  RECT rect = RectInParent(handle);
  int32_t x = rect.left, y = rect.top, width = rect.right - rect.left, height = rect.bottom - rect.top;
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  switch (number) {
    case kPropLeft: x = value; flags |= SWP_NOSIZE; break;
    case kPropTop: y = value; flags |= SWP_NOSIZE; break;
    case kPropWidth: width = value; flags |= SWP_NOMOVE; break;
    case kPropHeight: height = value; flags |= SWP_NOMOVE; break;
    default: return false;
  }
  return SetWindowPos(handle, nullptr, x, y, width, height, flags) != 0;
}

// Gives 0 for numbers other than the four geometry properties.
int32_t GetGeometry(HWND handle, int32_t number) {
  RECT rect = RectInParent(handle);
  switch (number) {
    case kPropLeft: return rect.left;
    case kPropTop: return rect.top;
    case kPropWidth: return rect.right - rect.left;
    case kPropHeight: return rect.bottom - rect.top;
    default: return 0;
  }
}

// The value a property reads as before it is set; kNone gives an empty variant.
PropertyValue DefaultOf(PropertyType type) {
  switch (type) {
    case PropertyType::kInt:
    case PropertyType::kNonNegativeInt: return int32_t{0};
    case PropertyType::kFlag: return false;
    case PropertyType::kText: return std::string();
    case PropertyType::kBytes:
    case PropertyType::kCursor: return Bytes();
    case PropertyType::kNone: break;
  }
  return std::monostate{};
}

// GetWindowTextW needs room for the terminator, hence length + 1. The buffer is then cut to the
// count actually copied, which is 0 on failure.
std::string WindowText(HWND handle) {
  const int length = GetWindowTextLengthW(handle);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(handle, text.data(), length + 1);
  text.resize(static_cast<size_t>(got < 0 ? 0 : got));
  return WideToText(text);
}

// ---- control creation -------------------------------------------------------------------

struct ControlShape {
  // Creation data for one control, filled from a layout entry in OpenWindow or from a template in
  // CloneControl; creation reads kind's number and host.
  const ControlKindInfo* kind = nullptr;
  int32_t id = 0;
  std::string name;
  int32_t parent = 0;
  // The page number goes into the head of a hosted control's property block.
  int32_t page = 0;
  int32_t x = 0, y = 0, width = 0, height = 0;
  bool visible = true;
  bool disabled = false;
};

// A parent number that is unknown or has no window yet falls back to the form itself, so the
// control is still made, only not inside its container.
HWND ParentHandleFor(const WindowEntry& window, int32_t parent_id) {
  if (parent_id != 0) {
    if (auto parent = window.FindControl(parent_id); parent && parent->native_window) {
      return static_cast<HWND>(parent->native_window);
    }
  }
  return static_cast<HWND>(window.native_window);
}

// Makes a property block of `data` (the binding's whole property data or nothing) with the
// page number in its head.
UniqueGlobal MakePageBlock(int32_t page) {
  // Eight zeroed bytes: a mark word and the page, two 32-bit values. The memory is moveable, so it
  // must be locked to write.
  UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 8));
  // On allocation failure the empty holder is returned, and CreateHostedControl then passes no
  // block.
  if (!block) return block;
  GlobalLockGuard lock(block.get());
  if (auto* words = static_cast<int32_t*>(lock.data())) {
    words[0] = kPropertyBlockMark;
    words[1] = page;
  }
  return block;
}

// False when the kind has no creation routine or the routine returns 0. On success, both the
// control's engine object and its native window are set.
bool CreateHostedControl(WindowEntry& window, ControlEntry& control, const ControlShape& shape, HGLOBAL block) {
  auto create = HostRoutineOf<HostCreateRoutine>(shape.kind, kHostCreate);
  if (create == nullptr) return false;
  UniqueGlobal page_block;
  // A given block (a clone's whole property data) is used as it is. Only a fresh control on a
  // nonzero page gets a page-only block; one on page 0 gets none.
  if (block == nullptr && shape.page != 0) {
    page_block = MakePageBlock(shape.page);
    block = page_block.get();
  }
  GlobalLockGuard lock(block);
  // With no block, the size passed is 0.
  const auto size = block ? static_cast<int32_t>(GlobalSize(block)) : 0;
  const uint32_t style = WS_CHILD | (shape.visible ? WS_VISIBLE : 0) | (shape.disabled ? WS_DISABLED : 0);
  const intptr_t object = create(reinterpret_cast<intptr_t>(lock.data()), size, style,
                                 ParentHandleFor(window, shape.parent), shape.id, 0, shape.x, shape.y, shape.width,
                                 shape.height, window.id, shape.id, 0, 0);
  if (object == 0) return false;
  // Treated as a WindowObject; the numbers written here are what kServiceDeleteWindowObject uses
  // to find this control and clear its window_object.
  auto* window_object = reinterpret_cast<WindowObject*>(object);
  window_object->window_id = window.id;
  window_object->control_id = shape.id;
  control.window_object = object;
  control.native_window = window_object->window;
  return true;
}

// Makes a system window for the native kinds, and a bordered STATIC placeholder for any other
// kind. The form's WM_COMMAND handling turns their notifications into event 0.
bool CreateNativeControl(WindowEntry& window, ControlEntry& control, const ControlShape& shape) {
  const wchar_t* window_class = L"STATIC";
  DWORD style = WS_CHILD | (shape.visible ? WS_VISIBLE : 0) | (shape.disabled ? WS_DISABLED : 0);
  DWORD extended = 0;
  switch (shape.kind->number) {
    case kNativeButtonKind:
      window_class = L"BUTTON";
      style |= BS_PUSHBUTTON | WS_TABSTOP;
      break;
    case kNativeLabelKind:
      style |= SS_LEFT | SS_NOTIFY;
      break;
    case kNativeEditKind:
      window_class = L"EDIT";
      style |= ES_AUTOHSCROLL | WS_TABSTOP;
      extended = WS_EX_CLIENTEDGE;
      break;
    default:
      // A Lumo kind without a registered host: an outlined placeholder that keeps its own
      // properties in the framework, so layouts can be built and tested before the binding.
      style |= SS_CENTER | SS_CENTERIMAGE | WS_BORDER;
      break;
  }
  // The child id is the control number cut to 16 bits, so 65537 gets id 1. Events are routed by
  // handle, not id, so such numbers do not mix.
  HWND handle = CreateWindowExW(extended, window_class, L"", style, shape.x, shape.y, shape.width, shape.height,
                                ParentHandleFor(window, shape.parent),
                                reinterpret_cast<HMENU>(static_cast<intptr_t>(shape.id & 0xFFFF)), Instance(),
                                nullptr);
  if (handle == nullptr) return false;
  // Every native control gets the shared UI font; FALSE skips an immediate redraw.
  SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(UiFont()), FALSE);
  control.native_window = handle;
  return true;
}

std::shared_ptr<ControlEntry> CreateControl(WindowEntry& window, const ControlShape& shape, HGLOBAL block) {
  ControlEntry entry;
  entry.id = shape.id;
  entry.name = shape.name;
  entry.kind = shape.kind;
  entry.parent = shape.parent;
  entry.page = shape.page;
  entry.visible = shape.visible;
  entry.disabled = shape.disabled;
  // Registered before creation: the binding may call the services for it while creating.
  auto control = window.AddControl(std::move(entry));
  // A zero or taken number, or a taken name, fails here before any window is made.
  if (!control) return nullptr;
  const bool made = HostInterfaceOf(shape.kind) ? CreateHostedControl(window, *control, shape, block)
                                               : CreateNativeControl(window, *control, shape);
  // The entry added above is taken out again, so no entry is left without its window.
  if (!made) {
    window.RemoveControl(shape.id);
    return nullptr;
  }
  return control;
}

// ---- properties ------------------------------------------------------------------------

bool SetOwnProperty(ControlEntry& control, int32_t number, PropertyType type, const PropertyValue& value) {
  // A hosted control gets the value pushed into its engine object. Any other control stores it,
  // after applying text and read-only to its native window.
  const ControlKindInfo& kind = *control.kind;
  if (HostInterfaceOf(&kind)) {
    auto changed = HostRoutineOf<HostPropertyChangedRoutine>(&kind, kHostPropertyChanged);
    // Nothing is pushed once the engine object is deleted (window_object 0) or reported gone by
    // kServiceEngineControlGone.
    if (changed == nullptr || control.window_object == 0 || control.engine_gone) return false;
    HostPropertySlot slot{};
    switch (type) {
      case PropertyType::kInt:
      case PropertyType::kNonNegativeInt: slot.int_value = std::get<int32_t>(value); break;
      case PropertyType::kFlag: slot.flag = std::get<bool>(value) ? 1 : 0; break;
      // The slot points into value's own string, which lives for the whole call to changed.
      case PropertyType::kText: slot.text = std::get<std::string>(value).c_str(); break;
      case PropertyType::kBytes: {
        const auto& bytes = std::get<Bytes>(value);
        // Empty bytes go as a null pointer with length 0.
        slot.bytes = {bytes.empty() ? nullptr : bytes.data(), static_cast<int32_t>(bytes.size())};
        break;
      }
      default: return false;
    }
    // Property numbers are mapped to the engine's own index. The routine returns nothing here, so
    // a pushed value reports true.
    changed(control.window_object, OwnPropertyIndex(number), &slot, 0);
    return true;
  }
  HWND handle = static_cast<HWND>(control.native_window);
  // The kind's text property also becomes the window text. It is stored too, though a native
  // kind's text is later read back from the window.
  if (number == kind.text_property) SetWindowTextW(handle, TextToWide(std::get<std::string>(value)).c_str());
  if (kind.number == kNativeEditKind && number == kNativeEditReadOnlyProperty)
    SendMessageW(handle, EM_SETREADONLY, std::get<bool>(value), 0);
  control.stored[number] = value;
  return true;
}

// Reads from the engine for hosted kinds, from the window text for a native kind's text, and
// otherwise from stored. It falls back to the type's default when the value is unset or the engine
// is unreachable.
PropertyValue GetOwnProperty(const ControlEntry& control, int32_t number, PropertyType type) {
  const ControlKindInfo& kind = *control.kind;
  if (HostInterfaceOf(&kind)) {
    auto one = HostRoutineOf<HostOnePropertyRoutine>(&kind, kHostOneProperty);
    if (one == nullptr || control.window_object == 0 || control.engine_gone) return DefaultOf(type);
    HostPropertySlot slot{};
    one(control.window_object, OwnPropertyIndex(number), &slot);
    // Texts and bytes point into the engine's rings: copy them now.
    switch (type) {
      case PropertyType::kInt:
      case PropertyType::kNonNegativeInt: return slot.int_value;
      case PropertyType::kFlag: return slot.flag != 0;
      case PropertyType::kText: return slot.text ? std::string(slot.text) : std::string();
      case PropertyType::kBytes:
        // A null pointer or a non-positive length gives empty bytes.
        if (slot.bytes.data == nullptr || slot.bytes.length <= 0) return Bytes();
        return Bytes(slot.bytes.data, slot.bytes.data + slot.bytes.length);
      default: return std::monostate{};
    }
  }
  if (control.kind->native && number == kind.text_property) {
    return WindowText(static_cast<HWND>(control.native_window));
  }
  auto it = control.stored.find(number);
  return it == control.stored.end() ? DefaultOf(type) : it->second;
}

// Brings the value to the property's type, handles the properties every control shares, and passes
// the rest to SetOwnProperty. It returns false when the value cannot be converted or the geometry
// cannot be applied.
bool SetControlProperty(ControlEntry& control, int32_t number, const PropertyValue& value) {
  const PropertyType type = PropertyTypeOf(*control.kind, number);
  // A value of the property's own form goes on as it is: a skin of megabytes is not copied here.
  std::optional<PropertyValue> converted;
  // converted is assigned inside the condition. Conversion is tried only when the value is not
  // already in the type's form, and its failure fails the whole call.
  if (!HasPropertyForm(value, type) && !(converted = CoerceProperty(value, type))) return false;
  const PropertyValue* coerced = converted ? &*converted : &value;
  HWND handle = static_cast<HWND>(control.native_window);
  switch (number) {
    case kPropLeft:
    case kPropTop:
    case kPropWidth:
    // Geometry needs the native window; without one the set fails rather than being stored.
    case kPropHeight: return handle && SetGeometry(handle, number, std::get<int32_t>(*coerced));
    case kPropTag: control.tag = std::get<std::string>(*coerced); return true;
    case kPropVisible:
      control.visible = std::get<bool>(*coerced);
      // The entry's flag changes even with no window; SW_SHOWNA shows without activating.
      if (handle) ShowWindow(handle, control.visible ? SW_SHOWNA : SW_HIDE);
      return true;
    case kPropDisabled:
      control.disabled = std::get<bool>(*coerced);
      if (handle) EnableWindow(handle, !control.disabled);
      return true;
    case kPropCursor: control.cursor = std::get<Bytes>(*coerced); return true;
    default: return SetOwnProperty(control, number, type, *coerced);
  }
}

// A number the kind does not know reads as an empty variant; geometry without a window reads 0.
PropertyValue GetControlProperty(const ControlEntry& control, int32_t number) {
  const PropertyType type = PropertyTypeOf(*control.kind, number);
  if (type == PropertyType::kNone) return std::monostate{};
  HWND handle = static_cast<HWND>(control.native_window);
  switch (number) {
    case kPropLeft:
    case kPropTop:
    case kPropWidth:
    case kPropHeight: return handle ? GetGeometry(handle, number) : 0;
    case kPropTag: return control.tag;
    case kPropVisible: return control.visible;
    case kPropDisabled: return control.disabled;
    case kPropCursor: return control.cursor;
    default: return GetOwnProperty(control, number, type);
  }
}

// Window values are always converted. The cursor is accepted and ignored, and unknown numbers
// fail. A child form's geometry is relative to its parent.
bool SetWindowProperty(WindowEntry& window, int32_t number, const PropertyValue& value) {
  auto coerced = CoerceProperty(value, WindowPropertyTypeOf(number));
  if (!coerced) return false;
  HWND handle = static_cast<HWND>(window.native_window);
  switch (number) {
    case kPropLeft:
    case kPropTop:
    case kPropWidth:
    case kPropHeight: return SetGeometry(handle, number, std::get<int32_t>(*coerced));
    case kPropTag: window.tag = std::get<std::string>(*coerced); return true;
    // Unlike a control's, the shown state is not kept in the entry; reading it checks the window
    // style.
    case kPropVisible: ShowWindow(handle, std::get<bool>(*coerced) ? SW_SHOW : SW_HIDE); return true;
    case kPropDisabled: EnableWindow(handle, !std::get<bool>(*coerced)); return true;
    case kPropCursor: return true;
    case kWindowPropTitle:
      return SetWindowTextW(handle, TextToWide(std::get<std::string>(*coerced)).c_str()) != 0;
    case kWindowPropAlwaysOnTop:
      return SetWindowPos(handle, std::get<bool>(*coerced) ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                          SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE) != 0;
    default: return false;
  }
}

PropertyValue GetWindowProperty(const WindowEntry& window, int32_t number) {
  HWND handle = static_cast<HWND>(window.native_window);
  switch (number) {
    case kPropLeft:
    case kPropTop:
    case kPropWidth:
    case kPropHeight: return GetGeometry(handle, number);
    case kPropTag: return window.tag;
    case kPropVisible: return (GetWindowLongW(handle, GWL_STYLE) & WS_VISIBLE) != 0;
    case kPropDisabled: return IsWindowEnabled(handle) == 0;
    case kPropCursor: return Bytes();
    case kWindowPropTitle: return WindowText(handle);
    case kWindowPropAlwaysOnTop: return (GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    default: return std::monostate{};
  }
}

// ---- the form window -------------------------------------------------------------------

void RaiseNativeEvent(HWND form, HWND control_handle, int32_t event) {
  // Maps a system control's notification to event 0 of its control. Windows or controls not in the
  // registry are ignored, and the handler's result is dropped.
  auto window = WindowOfHandle(form);
  if (!window) return;
  auto control = FindControlOfHandle(*window, control_handle);
  if (!control) return;
  State().registry.Raise(EventArgs{window->id, control->id, event, {}});
}

// Posted to a form after it loses activation, so on_deactivated runs once the change is complete.
constexpr UINT kDeactivatedMessage = WM_APP + 2;

// Destroys a form's window. A shown top-level window leaves the screen with its destruction
// instead of being hidden first: hiding unmaps it, and Wine's X11 driver then waits up to two
// seconds for a window manager to withdraw it, which a display without one never does. The
// windows it covered paint that place again.
bool DestroyFormHandle(HWND handle) {
  const LONG style = GetWindowLongW(handle, GWL_STYLE);
  // A child or hidden window has nothing to unmap and is destroyed directly.
  if ((style & WS_CHILD) || !(style & WS_VISIBLE)) return DestroyWindow(handle) != FALSE;
  RECT place{};
  GetWindowRect(handle, &place);
  // WS_VISIBLE is cleared in the style alone; the rectangle saved above is repainted after the
  // destruction.
  SetWindowLongW(handle, GWL_STYLE, style & ~WS_VISIBLE);
  const bool destroyed = DestroyWindow(handle) != FALSE;
  RedrawWindow(nullptr, &place, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  return destroyed;
}

// The procedure of every form window. It turns control notifications into events and runs the
// entry's callbacks for close, activation, deactivation and destruction. On activation it gives
// the focus back to the remembered control.
LRESULT CALLBACK FormProc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND: {
      const auto code = HIWORD(wparam);
      // Only button and label clicks and edit text changes count; commands with lparam 0 are
      // ignored.
      if (lparam != 0 && (code == BN_CLICKED || code == EN_CHANGE || code == STN_CLICKED)) {
        RaiseNativeEvent(handle, reinterpret_cast<HWND>(lparam), 0);
      }
      return 0;
    }
    case WM_CLOSE: {
      auto window = WindowOfHandle(handle);
      // on_close_request returning false keeps the window; a window with no entry is still
      // destroyed.
      if (window && window->on_close_request && !window->on_close_request()) return 0;
      // The modal owner is enabled before the destruction, not after it.
      if (window) EnableModalOwner(*window);
      DestroyFormHandle(handle);
      return 0;
    }
    case WM_ACTIVATE: {
      if (LOWORD(wparam) == WA_INACTIVE) {
        if (auto window = WindowOfHandle(handle)) RememberFocusOnDeactivation(*window);
        // Told once the activation has moved on: a handler that destroys the window must not run
        // inside the activation change.
        PostMessageW(handle, kDeactivatedMessage, 0, 0);
        // Falls through to DefWindowProcW, so deactivation proceeds as usual.
        break;
      }
      auto window = WindowOfHandle(handle);
      if (window && window->on_activated) {
        // A copy: the handler may destroy the window.
        auto on_activated = window->on_activated;
        on_activated();
        // If the handler destroyed the window, nothing more may touch it, not even DefWindowProcW.
        if (!IsWindow(handle)) return 0;
      }
      // Returning 0 once the remembered control holds the focus keeps DefWindowProcW from giving
      // the focus to the frame.
      if (window && RestoreFocusOnActivation(*window)) return 0;
      break;
    }
    case kDeactivatedMessage: {
      auto window = WindowOfHandle(handle);
      // Skipped when the window has been activated again before the posted message arrives.
      if (window && window->on_deactivated && GetActiveWindow() != handle) {
        // Copied: the handler may destroy the window and its entry with it.
        auto on_deactivated = window->on_deactivated;
        on_deactivated();
      }
      return 0;
    }
    case WM_DESTROY: {
      if (auto window = WindowOfHandle(handle)) {
        // Copied before RemoveWindow drops the entry. The callback runs with the window already
        // out of the registry, so IsWindowLoaded reports false inside it.
        auto on_destroyed = window->on_destroyed;
        State().registry.RemoveWindow(window->id);
        if (on_destroyed) on_destroyed();
      }
      break;
    }
    default: break;
  }
  return DefWindowProcW(handle, message, wparam, lparam);
}

bool RegisterFormClass() {
  // Runs once per process; ERROR_CLASS_ALREADY_EXISTS also counts as success.
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.style = CS_DBLCLKS;
    window_class.lpfnWndProc = FormProc;
    window_class.hInstance = Instance();
    window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // A system colour index plus one is the class brush convention for that colour.
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = kFormClassName;
    return RegisterClassExW(&window_class) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  }();
  return registered;
}

// A child form takes none of the frame flags. A top-level one is a popup given caption, system
// menu, minimise and resize boxes as the layout asks; a minimise box brings the system menu with
// it.
DWORD SystemStyle(uint32_t style, bool child) {
  if (child) return WS_CHILD | WS_CLIPCHILDREN;
  DWORD result = WS_POPUP | WS_CLIPCHILDREN;
  if (style & kWindowCaption) result |= WS_CAPTION;
  if (style & kWindowCloseBox) result |= WS_SYSMENU;
  if (style & kWindowMinimizeBox) result |= WS_MINIMIZEBOX | WS_SYSMENU;
  if (style & kWindowResizable) result |= WS_THICKFRAME | WS_MAXIMIZEBOX;
  return result;
}

// True only while this same entry is registered and alive. A window closed and reopened under the
// same number has a different entry and counts as gone.
bool WindowAlive(int32_t id, const std::shared_ptr<WindowEntry>& entry) {
  return entry->alive && State().registry.FindWindowEntry(id) == entry;
}

}  // namespace

// ---- support libraries and services ----------------------------------------------------

void RegisterSupportLibrary(LibraryNotifyRoutine notify) {
  // Null routines are ignored. Start tells each library once, in registration order, so a library
  // registered after Start is not told.
  if (notify) State().libraries.push_back(notify);
}

// Only non-native kinds found in the kind table can be hosted; a second registration for a number
// replaces the first.
bool RegisterHostKind(int32_t kind_number, HostInterfaceRoutine routine) {
  const ControlKindInfo* kind = FindControlKind(kind_number);
  if (kind == nullptr || kind->native || routine == nullptr) return false;
  State().host_kinds[kind_number] = routine;
  return true;
}

// The single entry point given to support libraries. It dispatches on the service number and
// returns 0 for numbers it does not know.
intptr_t FrameworkService(int32_t service, intptr_t first, intptr_t second) {
  auto& registry = State().registry;
  switch (service) {
    case kServiceMakeWindowObject: {
      // Allocated with new and freed only by kServiceDeleteWindowObject; its numbers are filled by
      // CreateHostedControl.
      auto* object = new WindowObject{reinterpret_cast<HWND>(first), 0, 0};
      return reinterpret_cast<intptr_t>(object);
    }
    case kServiceDeleteWindowObject: {
      auto* object = reinterpret_cast<WindowObject*>(first);
      if (object == nullptr) return 0;
      // The control's link is cleared only if it still points to this object, so deleting an older
      // object leaves a newer one in place.
      if (auto control = registry.FindControl(object->window_id, object->control_id);
          control && control->window_object == first) {
        control->window_object = 0;
      }
      delete object;
      return 0;
    }
    case kServiceDetachWindowObject:
      // Keeps the object but clears its window handle.
      if (auto* object = reinterpret_cast<WindowObject*>(first)) object->window = nullptr;
      return 0;
    case kServiceEngineControlGone:
      if (auto control = registry.FindControl(static_cast<int32_t>(first), static_cast<int32_t>(second))) {
        control->engine_gone = true;
      }
      return 0;
    case kServiceWindowObjectOfControl: {
      auto control = registry.FindControl(static_cast<int32_t>(first), static_cast<int32_t>(second));
      if (!control || control->window_object == 0) {
        // A missing control, or one without an engine object, ends the process; no error value
        // reaches the caller.
        FatalError("窗口或组件不存在或尚未载入: " + std::to_string(first) + ", " + std::to_string(second));
      }
      return control->window_object;
    }
    case kServiceRaiseEvent: {
      auto* notice = reinterpret_cast<EventNotice*>(first);
      if (notice == nullptr) return 0;
      // The four argument words are copied into the event. A result is written back only when the
      // handler returned one; has_result is otherwise left as it was.
      EventArgs args{notice->window_id, notice->control_id, notice->event,
                     {notice->arguments[0], notice->arguments[1], notice->arguments[2], notice->arguments[3]}};
      if (auto result = registry.Raise(args)) {
        notice->has_result = 1;
        notice->result = *result;
      }
      return 0;
    }
    case kServiceAllocate:
      // A size of 0 or less gives 0. FatalError does not return, so a failed allocation never
      // falls into kServiceFree.
      if (first <= 0) return 0;
      if (void* memory = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, static_cast<SIZE_T>(first))) {
        return reinterpret_cast<intptr_t>(memory);
      }
      FatalError("内存不足");
    case kServiceFree:
      if (first != 0) HeapFree(GetProcessHeap(), 0, reinterpret_cast<void*>(first));
      return 0;
    default:
      return 0;
  }
}

// ---- start and loops ---------------------------------------------------------------------

void Start() {
  auto& state = State();
  // Runs once; later calls return at once.
  if (state.started) return;
  state.started = true;
  TakeDialogKeys();
  // The test channel first: a test finds it even while the libraries' start notices (the engine's
  // load) run or wait.
  StartAutomationIfEnabled();
  // Each library gets the start notice together with the service entry point.
  for (LibraryNotifyRoutine notify : state.libraries) notify(kLibraryNoticeStart, FrameworkService);
}

// Starts the framework, runs the program's start callback, then runs the main loop until WM_QUIT
// and returns its code.
int RunFramework(const std::function<void()>& program_start) {
  Start();
  if (program_start) program_start();
  return RunMessageLoop();
}

int RunMessageLoop() {
  MSG message{};
  while (true) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // 0 means WM_QUIT, whose wParam is the exit code; a negative value means GetMessageW failed.
    if (got == 0) return static_cast<int>(message.wParam);
    if (got < 0) return -1;
    // Keys acted on by the dialog key taker are neither translated nor dispatched.
    if (TakeKeyMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void QuitMessageLoop(int exit_code) { PostQuitMessage(exit_code); }

// ---- windows -------------------------------------------------------------------------------

FormRegistry& Registry() { return State().registry; }

// Creates the form window for a layout and registers it under the layout's number. It then makes
// the controls in layout order, binds their events and shows the window when asked. It returns the
// number, or 0 when the number is taken, creation fails or on_created closed the window.
int32_t OpenWindow(const WindowLayout& layout, const HandlerMap& handlers, OpenOptions options) {
  auto& registry = State().registry;
  if (!RegisterFormClass()) return 0;
  auto window = registry.AddWindow(layout.id, &layout);
  if (!window) return 0;
  window->on_close_request = std::move(options.on_close_request);
  window->on_destroyed = std::move(options.on_destroyed);
  window->on_activated = std::move(options.on_activated);
  window->on_deactivated = std::move(options.on_deactivated);
  window->on_escape = std::move(options.on_escape);
  window->on_enter = std::move(options.on_enter);

  const bool child = options.parent != nullptr;
  // A child form never gets a taskbar button. A top-level one that asks for it gets the full
  // overlapped frame and WS_EX_APPWINDOW.
  const bool taskbar_button = !child && options.taskbar_button;
  const DWORD style = SystemStyle(layout.style, child) | (taskbar_button ? WS_OVERLAPPEDWINDOW : 0);
  // Topmost from the layout applies only to a plain top-level window.
  DWORD extended = (!child && !taskbar_button && (layout.style & kWindowTopmost)) ? WS_EX_TOPMOST : 0;
  if (taskbar_button) extended |= WS_EX_APPWINDOW;
  RECT rect{0, 0, layout.width, layout.height};
  // A caller's outer rectangle is the whole window. Otherwise the layout size is the client area,
  // grown by AdjustWindowRectEx to include the frame.
  if (!child && options.outer_rect) {
    rect = *options.outer_rect;
  } else {
    AdjustWindowRectEx(&rect, style, FALSE, extended);
  }
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  int x = 0, y = 0;
  if (!child && options.outer_rect) {
    x = rect.left;
    y = rect.top;
  } else if (!child && layout.position) {
    x = layout.position->x;
    y = layout.position->y;
  } else if (!child) {
    // Centred over the owner, or on the screen, and kept on the screen's work area.
    const RECT work = GetWorkArea();
    RECT area = work;
    if (options.owner) GetWindowRect(options.owner, &area);
    // Example: a 400-wide window over an owner at left 100 and 600 wide gets x = 100 + (600 - 400)
    // / 2 = 200. It is then clamped to the work area, left edge last, so that edge wins when the
    // window is wider than the area.
    x = area.left + (area.right - area.left - width) / 2;
    y = area.top + (area.bottom - area.top - height) / 2;
    if (x > work.right - width) x = work.right - width;
    if (y > work.bottom - height) y = work.bottom - height;
    if (x < work.left) x = work.left;
    if (y < work.top) y = work.top;
  }
  // A child form's parent is options.parent; a top-level form is owned by options.owner, which may
  // be null.
  HWND handle = CreateWindowExW(extended, kFormClassName, TextToWide(layout.title).c_str(), style, x, y, width,
                                height, child ? options.parent : options.owner, nullptr, Instance(), nullptr);
  if (handle == nullptr) {
    // The entry was registered before creation, so it is removed again.
    registry.RemoveWindow(layout.id);
    return 0;
  }
  window->native_window = handle;
  // Set after native_window, so WindowOfHandle's handle check passes from here on.
  SetWindowLongPtrW(handle, GWLP_USERDATA, layout.id);

  for (const ControlLayout& control_layout : layout.controls) {
    ControlShape shape;
    shape.kind = FindControlKind(control_layout.kind);
    // A control of unknown kind is skipped without marking controls_missing; only a failed
    // creation marks it.
    if (shape.kind == nullptr) continue;
    shape.id = control_layout.id;
    shape.name = std::string(control_layout.name);
    shape.parent = control_layout.parent;
    shape.page = control_layout.page;
    shape.x = control_layout.x;
    shape.y = control_layout.y;
    shape.width = control_layout.width;
    shape.height = control_layout.height;
    shape.visible = control_layout.visible;
    shape.disabled = control_layout.disabled;
    auto control = CreateControl(*window, shape, nullptr);
    if (!control) {
      window->controls_missing = true;
      continue;
    }
    // The layout text is set first, so an explicit layout property with the same number overrides
    // it.
    if (shape.kind->text_property != 0 && !control_layout.text.empty()) {
      SetControlProperty(*control, shape.kind->text_property, std::string(control_layout.text));
    }
    for (const LayoutProperty& property : control_layout.properties) {
      SetControlProperty(*control, property.number, PropertyFromLayout(property));
    }
    // Missing handlers are reported to the debugger and noted in the registry, but the window
    // still opens.
    for (const std::string& missing : BindLayoutEvents(*control, control_layout, handlers)) {
      OutputDebugStringW(TextToWide("no handler " + missing + " for " + control->name).c_str());
      registry.NoteUnboundEvent(std::to_string(layout.id) + " " + control->name + " " + missing);
    }
  }

  if (options.on_created) {
    options.on_created(layout.id);
    // on_created may close the window; the entry identity check catches that even if the number
    // was reused.
    if (!WindowAlive(layout.id, window)) return 0;
  }
  if (options.visible) {
    ShowWindow(handle, SW_SHOW);
    UpdateWindow(handle);
    // Focus is given only to a dialog (on_escape set), and only when it is shown here.
    FocusFirstDialogControl(*window);
  }
  return layout.id;
}

namespace {

// A window opened without an owner has closed: the window the user worked in before takes the
// activation and its focused control the keys again (the system would leave them nowhere).
void GiveActivationBack(HWND opener) {
  // The opener must still exist and be visible and enabled to take the activation back.
  if (!opener || !IsWindow(opener) || !IsWindowVisible(opener) || !IsWindowEnabled(opener)) return;
  if (GetActiveWindow() != opener) {
    SetActiveWindow(opener);
    // If activating it gave some control the focus, that focus is kept; otherwise the remembered
    // control is restored.
    if (GetFocus() != nullptr) return;
  }
  if (auto window = WindowOfHandle(opener)) RestoreFocusOnActivation(*window);
}

}  // namespace

// Opens the layout and runs a nested loop until that window is gone, with the owner disabled
// meanwhile. It returns false only when the window could not be opened.
bool RunModal(const WindowLayout& layout, const HandlerMap& handlers, OpenOptions options) {
  HWND owner = options.owner;
  // An owner that is already disabled, by an outer modal run for instance, is left disabled on
  // exit, so each run restores only what it changed.
  const bool owner_was_enabled = owner && IsWindowEnabled(owner);
  // Without an owner, the window active before the run is remembered so it can take the activation
  // back.
  HWND opener = owner ? nullptr : GetActiveWindow();
  const int32_t id = OpenWindow(layout, handlers, std::move(options));
  if (id == 0) return false;
  auto window = State().registry.FindWindowEntry(id);
  if (owner_was_enabled) {
    EnableWindow(owner, FALSE);
    if (window) window->modal_owner = owner;
  }
  MSG message{};
  while (window && WindowAlive(id, window)) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      // Leave the quit for the outer loop.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (got < 0) break;
    if (TakeKeyMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Done whether the window closed itself or the loop ended on quit or error.
  if (owner_was_enabled) {
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
  }
  // The window is still alive only when the loop ended on WM_QUIT or an error; it is destroyed
  // here.
  if (window && WindowAlive(id, window)) {
    EnableModalOwner(*window);
    DestroyFormHandle(static_cast<HWND>(window->native_window));
  }
  GiveActivationBack(opener);
  return true;
}

// Goes through WM_CLOSE, so on_close_request can refuse. It returns true even then, as long as the
// window is registered.
bool CloseWindow(int32_t window_id) {
  auto window = State().registry.FindWindowEntry(window_id);
  if (!window) return false;
  SendMessageW(static_cast<HWND>(window->native_window), WM_CLOSE, 0, 0);
  return true;
}

// Destroys the window without asking on_close_request.
bool DestroyFormWindow(int32_t window_id) {
  auto window = State().registry.FindWindowEntry(window_id);
  if (!window) return false;
  EnableModalOwner(*window);
  return DestroyFormHandle(static_cast<HWND>(window->native_window));
}

bool IsWindowLoaded(int32_t window_id) { return State().registry.FindWindowEntry(window_id) != nullptr; }

// True when at least one layout control failed to be created in OpenWindow.
bool LacksLayoutControls(int32_t window_id) {
  auto window = State().registry.FindWindowEntry(window_id);
  return window && window->controls_missing;
}

HWND WindowHandle(int32_t window_id) {
  auto window = State().registry.FindWindowEntry(window_id);
  return window ? static_cast<HWND>(window->native_window) : nullptr;
}

HWND ControlHandle(int32_t window_id, int32_t control_id) {
  auto control = State().registry.FindControl(window_id, control_id);
  return control ? static_cast<HWND>(control->native_window) : nullptr;
}

int32_t FindControlId(int32_t window_id, std::string_view name) {
  auto window = State().registry.FindWindowEntry(window_id);
  if (!window) return 0;
  auto control = window->FindControl(name);
  return control ? control->id : 0;
}

bool SetProperty(int32_t window_id, int32_t control_id, int32_t number, const PropertyValue& value) {
  auto window = State().registry.FindWindowEntry(window_id);
  if (!window) return false;
  // Control number 0 addresses the window itself. AddControl refuses 0 as a control number, so the
  // two never clash.
  if (control_id == 0) return SetWindowProperty(*window, number, value);
  auto control = window->FindControl(control_id);
  return control && SetControlProperty(*control, number, value);
}

PropertyValue GetProperty(int32_t window_id, int32_t control_id, int32_t number) {
  auto window = State().registry.FindWindowEntry(window_id);
  if (!window) return std::monostate{};
  if (control_id == 0) return GetWindowProperty(*window, number);
  auto control = window->FindControl(control_id);
  return control ? GetControlProperty(*control, number) : PropertyValue{};
}

// Copies a control into the same window and parent, at the template's place and size. The copy
// gets a new number and the name plus "#" and that number: template "row" with highest number 40
// gives 41 and "row#41". It returns 0 on failure.
int32_t CloneControl(int32_t window_id, int32_t template_id, std::string_view tag) {
  auto window = State().registry.FindWindowEntry(window_id);
  if (!window) return 0;
  auto source = window->FindControl(template_id);
  if (!source || !source->native_window) return 0;
  ControlShape shape;
  shape.kind = source->kind;
  shape.id = window->NewControlId();
  shape.name = source->name + "#" + std::to_string(shape.id);
  shape.parent = source->parent;
  shape.page = source->page;
  HWND source_handle = static_cast<HWND>(source->native_window);
  shape.x = GetGeometry(source_handle, kPropLeft);
  shape.y = GetGeometry(source_handle, kPropTop);
  shape.width = GetGeometry(source_handle, kPropWidth);
  shape.height = GetGeometry(source_handle, kPropHeight);
  shape.visible = source->visible;
  shape.disabled = source->disabled;

  // A hosted control is recreated from its whole property data, with the page in the head.
  UniqueGlobal block;
  if (HostInterfaceOf(source->kind)) {
    auto all = HostRoutineOf<HostAllPropertyDataRoutine>(source->kind, kHostAllPropertyData);
    if (all && source->window_object && !source->engine_gone) {
      // The engine's whole property data is taken into the holder and passed to creation as the
      // block.
      block.reset(reinterpret_cast<HGLOBAL>(all(source->window_object)));
    }
  }
  auto control = CreateControl(*window, shape, block.get());
  if (!control) return 0;
  // Non-hosted kinds copy every own property value; hosted kinds got theirs from the block.
  if (!HostInterfaceOf(source->kind)) {
    for (int32_t number = kFirstOwnProperty; number < source->kind->property_count; ++number) {
      SetControlProperty(*control, number, GetControlProperty(*source, number));
    }
  }
  control->cursor = source->cursor;
  control->tag = std::string(tag);
  // The copy shares the template's handler objects, since bindings hold shared pointers to const
  // handlers.
  control->bindings = source->bindings;
  return control->id;
}

bool DestroyControl(int32_t window_id, int32_t control_id) {
  auto window = State().registry.FindWindowEntry(window_id);
  if (!window) return false;
  auto removed = window->RemoveControl(control_id);
  // Fails when the window has no control with that number.
  if (removed.empty()) return false;
  // The outermost window takes its children with it.
  if (HWND handle = static_cast<HWND>(removed.front()->native_window)) DestroyWindow(handle);
  return true;
}

bool BindEvent(int32_t window_id, int32_t control_id, int32_t event, EventHandler handler) {
  auto control = State().registry.FindControl(window_id, control_id);
  if (!control) return false;
  // An empty handler removes the binding for that event instead of storing it.
  if (handler) {
    control->bindings[event] = std::make_shared<const EventHandler>(std::move(handler));
  } else {
    control->bindings.erase(event);
  }
  return true;
}

std::optional<int32_t> RaiseControlEvent(int32_t window_id, int32_t control_id, int32_t event,
                                         std::array<int32_t, 4> args) {
  return State().registry.Raise(EventArgs{window_id, control_id, event, args});
}

int32_t CurrentEventControl() { return State().registry.CurrentEventControl(); }
int32_t CurrentEventWindow() { return State().registry.CurrentEventWindow(); }

}  // namespace lumo::framework
