/*
 * Makes Windows host windows for the engine's control kinds and ties them to the framework.
 * RegisterControlHosts registers the binding's notice routine, the resolver from layout control to
 * engine control, and one interface routine per kind. A create routine registers the kind's class,
 * makes the host window, asks the framework for a window object and then lets the kind's engine
 * export make the control, with ForwardEngineEvent as its event routine. The host's window
 * properties hold the window object, page and engine control. HostWindowProc keeps the engine
 * rectangle in step with moves and tears everything down at WM_NCDESTROY, and the property
 * routines reach the engine control through ControlSendMessage.
 */
#include "binding/hosts/control_hosts.h"

#include <array>
#include <cstring>
#include <string_view>
#include <string>
#include <utility>

#include "binding/command_frame.h"
#include "binding/hosts/engine_calls.h"
#include "common/text/wide_text.h"
#include "common/win/handle_owners.h"
#include "engine/abi/control_kinds.h"
#include "engine/abi/controls_exports.h"
#include "platform/framework/framework.h"

namespace lumo::hosts {
namespace {

// A creation export called with its eight fixed arguments and then `extra` zero int32 values.
template <class Entry, size_t... Zero, class... Fixed>
int32_t CallWithZeros(Entry entry, std::index_sequence<Zero...>, Fixed... fixed) {
  // The comma expression throws each index away and yields a zero. With index_sequence<0,1,2> the
  // call becomes entry(fixed..., 0, 0, 0).
  return entry(fixed..., (static_cast<void>(Zero), int32_t{0})...);
}

using framework::EventNotice;
using framework::FrameworkServiceRoutine;
using framework::HostRoutine;
using framework::WindowObject;

// These are the properties on each host window. They hold the window object, the page from the
// framework block, the engine control, a mark present only during WM_NCDESTROY, and LayoutFrom,
// which stops the move handler when set.
constexpr wchar_t kPropUnit[] = L"hUnit";
constexpr wchar_t kPropPage[] = L"PageId_F";
constexpr wchar_t kPropControl[] = L"Tab_Control";
constexpr wchar_t kPropDestroying[] = L"Tab_WM_DESTROY";
constexpr wchar_t kPropLayoutFrom[] = L"LayoutFrom";

// Flags indexed by kind number, 0 to 39: whether the window class is registered and whether the
// missing-engine warning was shown.
struct HostState {
  HINSTANCE instance = nullptr;
  std::array<bool, 40> registered{};
  std::array<bool, 40> warned{};
};

HostState& State() {
  static HostState state;
  return state;
}

// The framework's services reach the hosts through the binding's one start notice.
intptr_t Service(int32_t code, intptr_t first, intptr_t second) {
  return binding::CallHostNotify(code, first, second);
}

int32_t ControlOfHost(HWND window) {
  // The engine control number is kept as the property's handle value; a window without the
  // property reads as 0, no control.
  return static_cast<int32_t>(reinterpret_cast<intptr_t>(GetPropW(window, kPropControl)));
}

HWND WindowOfObject(intptr_t object) {
  // A zero object gives a null window; otherwise the window member of the framework's WindowObject
  // is used.
  return object ? reinterpret_cast<WindowObject*>(object)->window : nullptr;
}

// The binding's commands find a layout control's engine control in its host's "Tab_Control".
int32_t EngineControlOfLayoutControl(int32_t window_id, int32_t control_id) {
  HWND host = framework::ControlHandle(window_id, control_id);
  // A layout control with no host window maps to 0.
  return host ? ControlOfHost(host) : 0;
}

// Step 1 of every create routine: the kind's window class, once per process.
bool EnsureHostClass(int32_t number, std::string_view name) {
  auto& state = State();
  // A kind number outside the flag arrays, such as 40, gets no class.
  if (number < 0 || static_cast<size_t>(number) >= state.registered.size()) return false;
  // Once registered, a kind returns true here even if the entries are unbound later; the engine
  // call in step 6 then finds a null entry, and the host is destroyed.
  if (state.registered[static_cast<size_t>(number)]) return true;
  // The executable's module handle is taken on first need and used for both the class and the
  // windows.
  if (!state.instance) state.instance = GetModuleHandleW(nullptr);
  // Without the engine no control of the kind can be made: its host is refused, so the window
  // goes without the control rather than with an empty host that reads as an empty value.
  if (!Engine().CreateControl_WindowEx) {
    // The warning appears once per kind; the class stays unregistered, so later calls fail here
    // without a message.
    if (!state.warned[static_cast<size_t>(number)]) {
      state.warned[static_cast<size_t>(number)] = true;
      const std::wstring text = TextToWide(kMissingEngineText);
      MessageBoxW(nullptr, text.c_str(), L"警告", MB_OK);
    }
    return false;
  }
  const std::string class_name = HostClassName(name);
  WNDCLASSA window_class{};
  window_class.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  window_class.lpfnWndProc = &HostWindowProc;
  window_class.hInstance = state.instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  window_class.lpszClassName = class_name.c_str();
  // A class that already exists under this name counts as registered.
  if (!RegisterClassA(&window_class) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
  state.registered[static_cast<size_t>(number)] = true;
  return true;
}

// Steps 2 to 5 and 7 around the kind's own engine call (step 6), which `create_engine` makes.
template <typename CreateEngine>
intptr_t CreateHost(const engine::ControlKind& kind, intptr_t block, int32_t size, uint32_t style, HWND parent,
                    int32_t child_id, int32_t x, int32_t y, int32_t width, int32_t height, int32_t window_id,
                    int32_t control_id, CreateEngine&& create_engine) {
  if (!EnsureHostClass(kind.number, kind.name)) return 0;
  const std::string class_name = HostClassName(kind.name);
  // WS_CHILD is added to the framework's style, and child_id goes in the menu parameter, where a
  // child window takes its identifier.
  HWND window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TRANSPARENT, class_name.c_str(), "", style | WS_CHILD, x, y,
                                width, height, parent, reinterpret_cast<HMENU>(static_cast<intptr_t>(child_id)),
                                State().instance, nullptr);
  if (!window) return 0;
  // The window object is stored as hUnit so WM_NCDESTROY can find it again.
  const intptr_t object = Service(framework::kServiceMakeWindowObject, reinterpret_cast<intptr_t>(window), 0);
  SetPropW(window, kPropUnit, reinterpret_cast<HANDLE>(object));
  // The framework's block is read only within the size it gave.
  engine::HostRecord record{reinterpret_cast<EngineAddress>(window), control_id, window_id, kind.event_offset,
                            block, block ? size : 0};
  // Reading the second int32 needs at least 8 bytes: a 4-byte block sets no page, and page 0 sets
  // none either.
  if (block && size >= 8) {
    const int32_t page = reinterpret_cast<const int32_t*>(block)[1];
    if (page != 0) SetPropW(window, kPropPage, reinterpret_cast<HANDLE>(static_cast<intptr_t>(page)));
  }
  // A control the engine did not make is no control: the host goes again and the window lacks it.
  if (create_engine(parent, x, y, width, height, &record) == 0) {
    // Destroying the window runs WM_NCDESTROY, which detaches and deletes the window object made
    // above, since hUnit is already set.
    DestroyWindow(window);
    return 0;
  }
  // The framework receives the window object as the host's handle.
  return object;
}

}  // namespace

std::string HostClassName(std::string_view kind_name) {
  // With a module handle of 4194304 and kind name K, the class is "Lumo.4194304.K", so another
  // module in the process gets its own classes.
  return "Lumo." + std::to_string(reinterpret_cast<intptr_t>(GetModuleHandleW(nullptr))) + "." + std::string(kind_name);
}

// Every kind answers the customize request with 0.
int32_t HostCustomizeStub(intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

// Passes the property index and value pointer to the engine control. It answers 0 when there is no
// host window, engine control or send entry.
int32_t HostPropertyChanged(intptr_t window_object, int32_t index, void* value, int32_t) {
  HWND window = WindowOfObject(window_object);
  const int32_t control = window ? ControlOfHost(window) : 0;
  auto send = Engine().ControlSendMessage;
  if (!control || !send) return 0;
  return static_cast<int32_t>(send(control, engine::kMessageSetProperty, index, reinterpret_cast<EngineAddress>(value), 0, 0));
}

int32_t HostGetPropertyData(intptr_t window_object, int32_t index, void* value) {
  // A zero object answers 1 before any lookup, unlike the routines beside it.
  if (!window_object) return 1;
  HWND window = WindowOfObject(window_object);
  const int32_t control = window ? ControlOfHost(window) : 0;
  auto send = Engine().ControlSendMessage;
  if (!control || !send) return 0;
  return static_cast<int32_t>(send(control, engine::kMessageGetProperty, index, reinterpret_cast<EngineAddress>(value), 0, 0));
}

intptr_t HostGetAllPropertyData(intptr_t window_object) {
  HWND window = WindowOfObject(window_object);
  const int32_t control = window ? ControlOfHost(window) : 0;
  auto send = Engine().ControlSendMessage;
  if (!control || !send) return 0;
  // The engine's block starts with two int32 values, the second being the payload length. With
  // head[1] = 20, 28 bytes are allocated and copied.
  const auto* head = reinterpret_cast<const int32_t*>(send(control, engine::kMessageAllProperties, -1, 0, 0, 0));
  if (!head || head[1] <= 0) return 0;
  const auto length = static_cast<SIZE_T>(head[1]);
  // The block stays with UniqueGlobal until it is released to the caller at the end.
  UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, length + 8));
  if (!memory) return 0;
  auto* words = static_cast<int32_t*>(GlobalLock(memory.get()));
  if (!words) return 0;
  std::memcpy(words, head, length + 8);
  // The header is rewritten: the framework's mark, then the page. The page is 0 unless the parent
  // is a tab control, in which case it is index_in_parent + 1, so the first page reads 1.
  words[0] = framework::kPropertyBlockMark;
  words[1] = 0;
  engine::HostFields parent_fields{};
  if (auto parent = Engine().ControlGetParentControl; parent && ReadHostFields(parent(control), &parent_fields) &&
                                                      parent_fields.kind_code == engine::kKindTabControl) {
    engine::HostFields fields{};
    if (ReadHostFields(control, &fields)) words[1] = fields.index_in_parent + 1;
  }
  // The block is unlocked before release, so the caller gets an unlocked moveable handle.
  GlobalUnlock(memory.get());
  return reinterpret_cast<intptr_t>(memory.release());  // the caller frees the block
}

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const binding::EngineEntries& entries = Engine();
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the engine draws the control
    case WM_WINDOWPOSCHANGED: {
      auto* position = reinterpret_cast<WINDOWPOS*>(lparam);
      const int32_t control = ControlOfHost(window);
      // The branch is skipped only when both SWP_NOSIZE and SWP_NOMOVE are set.
      const bool moved_or_sized = (position->flags & (SWP_NOSIZE | SWP_NOMOVE)) != (SWP_NOSIZE | SWP_NOMOVE);
      // Only nested controls (nesting level 1 or more) without LayoutFrom follow their host. The
      // missing half of the rectangle comes from the engine's current values, so ControlSetRect
      // always gets all four.
      if (moved_or_sized && control && entries.ControlGetNestingLevel && entries.ControlGetNestingLevel(control) >= 1 &&
          !GetPropW(window, kPropLayoutFrom)) {
        if (position->flags & SWP_NOSIZE) {
          position->cx = entries.ControlGetWidth(control);
          position->cy = entries.ControlGetHeight(control);
        }
        if (position->flags & SWP_NOMOVE) {
          position->x = entries.ControlGetLeft(control);
          position->y = entries.ControlGetTop(control);
        }
        entries.ControlSetRect(control, position->x, position->y, position->cx, position->cy);
      }
      break;
    }
    case WM_NCDESTROY: {
      // While the calls below run, the window reads as having no window object and carries the
      // destroying mark.
      const intptr_t object = reinterpret_cast<intptr_t>(GetPropW(window, kPropUnit));
      SetPropW(window, kPropUnit, nullptr);
      SetPropW(window, kPropDestroying, reinterpret_cast<HANDLE>(1));
      const int32_t control = ControlOfHost(window);
      if (object && control) {
        // A control already destroyed with its parent has no fields left: the window object
        // knows the same two numbers.
        engine::HostFields fields{};
        // These ids are the fallback when the engine control's fields can no longer be read.
        int32_t window_id = reinterpret_cast<WindowObject*>(object)->window_id;
        int32_t control_id = reinterpret_cast<WindowObject*>(object)->control_id;
        if (ReadHostFields(control, &fields)) {
          window_id = fields.window_id;
          control_id = fields.control_id;
        }
        // The engine control is destroyed only for nesting level above 0.
        if (entries.ControlGetNestingLevel && entries.ControlGetNestingLevel(control) > 0 && entries.ControlDestroy)
          entries.ControlDestroy(control);
        // The framework learns which window and control lost its engine control before the window
        // object goes.
        Service(framework::kServiceEngineControlGone, window_id, control_id);
      }
      if (object) {
        Service(framework::kServiceDetachWindowObject, object, 0);
        Service(framework::kServiceDeleteWindowObject, object, 0);
      }
      // Every property is removed before default processing ends the window.
      RemovePropW(window, kPropUnit);
      RemovePropW(window, kPropDestroying);
      RemovePropW(window, kPropPage);
      RemovePropW(window, kPropControl);
      break;
    }
    default:
      break;
  }
  // Every message except WM_ERASEBKGND still reaches DefWindowProcW after its handling here.
  return DefWindowProcW(window, message, wparam, lparam);
}

int32_t LUMO_ENGINE_CALL ForwardEngineEvent(int32_t control, int32_t code, int32_t a1, int32_t a2, int32_t a3,
                                            int32_t a4) {
  // Codes from kEventNeverRaised up answer 0 without reaching the framework, as do controls whose
  // fields cannot be read.
  if (code >= engine::kEventNeverRaised) return 0;
  engine::HostFields fields{};
  if (!ReadHostFields(control, &fields)) return 0;
  // The event number comes from the kind's offset and the engine code; a1 to a4 fill four of the
  // five value slots, and the fifth is 0.
  EventNotice notice{fields.window_id, fields.control_id, engine::EventNumberOf(fields.event_offset, code), 4,
                     {a1, a2, a3, a4, 0}, 0, 0};
  Service(framework::kServiceRaiseEvent, reinterpret_cast<intptr_t>(&notice), 0);
  // The framework's handler leaves its answer in the notice, which goes back to the engine.
  return notice.result;
}

// ---- the 34 kinds' create and interface routines ----

#define LUMO_HOST_ROUTINES(name, extra)                                                                      \
  intptr_t CreateHost_##name(intptr_t block, int32_t size, uint32_t style, HWND parent, int32_t child_id,     \
                             int32_t, int32_t x, int32_t y, int32_t width, int32_t height, int32_t window_id, \
                             int32_t control_id, int32_t, int32_t) {                                         \
    static constexpr const engine::ControlKind& kind = *engine::FindControlKindByName(#name);               \
    return CreateHost(kind, block, size, style, parent, child_id, x, y,                                      \
                      width, height, window_id, control_id,                                                  \
                      [](HWND parent_window, int32_t left, int32_t top, int32_t w, int32_t h,                \
                         const engine::HostRecord* record) {                                                 \
                        auto entry = Engine().CreateControl_##name;                                          \
                        return entry ? CallWithZeros(entry, std::make_index_sequence<extra>{}, int32_t{0},     \
                                                     reinterpret_cast<EngineAddress>(parent_window), left, top, w, h, \
                                                     &ForwardEngineEvent, record)                            \
                                     : 0;                                                                    \
                      });                                                                                    \
  }                                                                                                          \
  HostRoutine GetHostInterface_##name(int32_t request) {                                                     \
    switch (request) {                                                                                       \
      case framework::kHostCreate: return reinterpret_cast<HostRoutine>(&CreateHost_##name);                 \
      case framework::kHostCustomize: return reinterpret_cast<HostRoutine>(&HostCustomizeStub);              \
      case framework::kHostPropertyChanged: return reinterpret_cast<HostRoutine>(&HostPropertyChanged);      \
      case framework::kHostAllPropertyData: return reinterpret_cast<HostRoutine>(&HostGetAllPropertyData);   \
      case framework::kHostOneProperty: return reinterpret_cast<HostRoutine>(&HostGetPropertyData);          \
      default: return nullptr;                                                                               \
    }                                                                                                        \
  }
// Each kind gets a create routine and an interface routine. The engine export receives 0, the
// parent, the rectangle, ForwardEngineEvent and the record, then `extra` zeros; the framework's
// unnamed arguments are ignored.
LUMO_CONTROL_KINDS(LUMO_HOST_ROUTINES)
#undef LUMO_HOST_ROUTINES

framework::HostInterfaceRoutine HostInterfaceOf(int32_t kind_number) {
// Kinds are searched in table order by number; a number no kind has gives nullptr.
#define LUMO_INTERFACE_OF(name, extra) \
  if (engine::FindControlKindByName(#name)->number == kind_number) return &GetHostInterface_##name;
  LUMO_CONTROL_KINDS(LUMO_INTERFACE_OF)
#undef LUMO_INTERFACE_OF
  return nullptr;
}

void RegisterControlHosts() {
  // This runs once per process; later calls do nothing.
  static const bool registered = [] {
    framework::RegisterSupportLibrary(&binding::LibraryNotify);
    binding::SetEngineControlResolver(&EngineControlOfLayoutControl);
    // Each entry of kControlKinds is registered with its own interface routine.
    for (const auto& kind : engine::kControlKinds) framework::RegisterHostKind(kind.number, HostInterfaceOf(kind.number));
    return true;
  }();
  (void)registered;
}

}  // namespace lumo::hosts
