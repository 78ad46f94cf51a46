/*
 * Serves the automation requests that act as a user would: setting a property and raising its
 * change event, choosing an entry in an open pop-up, clicking or checking an item, typing into a
 * cell, reading an item's title or a part's screen rectangle, and holding Ctrl or Shift.
 * ServeInputRequest picks the handler by the first field, and each handler answers "ok" fields or
 * an "error" pair. The engine's routines are looked up by name in the module behind a window and
 * called once with check_only set. The action itself is then queued through
 * RunAfterAutomationAnswer, so a modal box it opens does not hold back the reply. The held keys
 * are one process-wide list that HoldKeys fills and ReleaseHeldKeysAfterAnswer empties.
 */
#include "platform/framework/standin/automation_input.h"

#include <windows.h>

#include <string_view>

#include "common/text/decimal_numbers.h"
#include "common/win/key_state.h"
#include "common/text/wide_text.h"
#include "platform/framework/framework.h"
#include "platform/framework/standin/automation_server.h"

namespace lumo::framework {
namespace {

#if defined(_WIN32) && !defined(_WIN64)
// On 32-bit Windows the routine types below are called as __stdcall. 64-bit Windows has a single
// calling convention, so the macro is empty there.
#define LUMO_INPUT_CALL __stdcall
#else
#define LUMO_INPUT_CALL
#endif
// The engine's routines for its pop-ups and item controls, found by name in the module that
// made the pop-up window or runs the control window's procedure (input_testing_exports.h):
// 1 done, 0 not the engine's, -1 no such entry, item or cell.
using ChooseRoutine = int32_t(LUMO_INPUT_CALL*)(intptr_t window, int32_t index, const char16_t* title);
using SelectRoutine = int32_t(LUMO_INPUT_CALL*)(intptr_t window, int32_t index, int32_t check_only);
using TypeRoutine = int32_t(LUMO_INPUT_CALL*)(intptr_t window, int32_t row, int32_t column, const char16_t* text,
                                              int32_t check_only);
using TitleRoutine = int32_t(LUMO_INPUT_CALL*)(intptr_t window, int32_t index, char16_t* out, int32_t capacity);
using PartRectRoutine = int32_t(LUMO_INPUT_CALL*)(intptr_t window, int32_t index, int32_t* rect);

// Every failed request answers in this form: "error", then the reason.
std::vector<std::string> Error(std::string why) { return {"error", std::move(why)}; }

// On Windows wchar_t is 16 bits wide, so the wide text is copied unit by unit into the char16_t
// form that the engine routines take.
std::u16string Utf16Of(std::string_view text) {
  const std::wstring wide = TextToWide(text);
  return {wide.begin(), wide.end()};
}

// The routine `name` of the module whose code runs the window's procedure.
void* ProcedureModuleRoutine(HWND window, const char* name) {
  // The procedure pointer serves only as an address inside its module: with FROM_ADDRESS the call
  // reads the LPCWSTR argument as an address. UNCHANGED_REFCOUNT means there is no module
  // reference to release afterwards.
  const auto procedure = reinterpret_cast<LPCWSTR>(GetWindowLongPtrW(window, GWLP_WNDPROC));
  HMODULE module = nullptr;
  if (!procedure || !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                            GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                        procedure, &module))
    return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(module, name));
}

// The host window of the control a request's fields name, or null.
HWND ControlWindowOf(const std::string& window_field, const std::string& control_field) {
  // A null control means the two fields named no control of a loaded window, and then no handle is
  // asked for.
  auto [window, control] = ResolveAutomationControl(window_field, control_field);
  return control ? ControlHandle(window->id, control->id) : nullptr;
}

// Spaces are skipped anywhere, and each pair of hex digits makes one byte, high digit first: "0A
// ff" gives {0x0A, 0xFF}. An odd digit count ("abc") or any other character gives nothing, and an
// empty text gives empty bytes.
std::optional<Bytes> ParseHex(std::string_view text) {
  Bytes bytes;
  int high = -1;
  for (char c : text) {
    if (c == ' ') continue;
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return std::nullopt;
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<uint8_t>(high * 16 + digit));
      high = -1;
    }
  }
  if (high >= 0) return std::nullopt;
  return bytes;
}

// The event a user's change of the control's value raises: event 0 of the kinds whose first own
// event reports a changed value.
std::optional<int32_t> ChangeEventOf(const ControlKindInfo& kind) {
  // The kinds are matched only by English name. Any other kind raises no event by default.
  for (std::string_view name : {"EditboxEx", "SliderbarEx", "ScrollbarEx", "ColorPickEx", "SlideButtonEx"})
    if (kind.name == name) return 0;
  return std::nullopt;
}

// set window control property int|text|hex value [event|-]
std::vector<std::string> SetAsUser(const std::vector<std::string>& request) {
  // The fields are: set, window, control, property number, value form, value, and an optional
  // event.
  if (request.size() < 6) return Error("set needs window, control, property, form and value");
  auto [window, control] = ResolveAutomationControl(request[1], request[2]);
  if (!control) return Error("no such control");
  const std::optional<int32_t> number = ParseDecimalInt32(request[3]);
  if (!number) return Error("bad property number");
  PropertyValue value;
  if (request[4] == "int") {
    const std::optional<int32_t> parsed = ParseDecimalInt32(request[5]);
    if (!parsed) return Error("bad int32");
    value = *parsed;
  } else if (request[4] == "text") {
    value = request[5];
  } else if (request[4] == "hex") {
    std::optional<Bytes> parsed = ParseHex(request[5]);
    if (!parsed) return Error("bad hex bytes");
    value = std::move(*parsed);
  } else {
    return Error("value form is int, text or hex");
  }
  // A seventh field overrides the kind's default: "-" raises nothing, and a number of 0 or more
  // raises that event. "-1" or "x" is refused.
  std::optional<int32_t> event = ChangeEventOf(*control->kind);
  if (request.size() >= 7) {
    event = request[6] == "-" ? std::nullopt : ParseDecimalInt32(request[6]);
    if (request[6] != "-" && (!event || *event < 0)) return Error("bad event number");
  }
  // The property is written before any event is queued, so the event's handler reads the new
  // value.
  if (!SetProperty(window->id, control->id, *number, value)) return Error("no such property, or a value of another type");
  if (event) {
    // Only numbers are captured, so the deferred raise looks the control up again when it runs.
    RunAfterAutomationAnswer([window_id = window->id, control_id = control->id, event = *event] {
      RaiseControlEvent(window_id, control_id, event);
    });
  }
  // Answers the resolved numbers, so a caller that named the control learns its window and control
  // numbers.
  return {"ok", std::to_string(window->id), std::to_string(control->id)};
}

// Holds either an index or a title. The answer stays 0 until some window's routine claims the
// pop-up.
struct PopupSearch {
  int32_t index;
  const char16_t* title;
  int32_t answer = 0;
};

// Called for each top-level window of this thread. Hidden windows are skipped, and the routine is
// looked up in the module that made the window (GWLP_HINSTANCE).
BOOL CALLBACK ChooseInPopup(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<PopupSearch*>(data);
  if (!IsWindowVisible(window)) return TRUE;
  auto module = reinterpret_cast<HMODULE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
  // Through void (*)(), the function type that matches every other, as GetProcAddress's answer must be.
  auto choose = module ? reinterpret_cast<ChooseRoutine>(reinterpret_cast<void (*)()>(
                             GetProcAddress(module, "ChoosePopupItemForTesting")))
                       : nullptr;
  if (!choose) return TRUE;
  // Any answer other than 0 (1 chosen, -1 no such entry) ends the enumeration.
  search->answer = choose(reinterpret_cast<intptr_t>(window), search->index, search->title);
  return search->answer == 0;  // stop at the engine's pop-up
}

// choose entry
std::vector<std::string> ChooseEntry(const std::vector<std::string>& request) {
  if (request.size() < 2) return Error("choose needs an entry");
  const std::optional<int32_t> index = ParseDecimalInt32(request[1]);
  const std::u16string title = Utf16Of(request[1]);
  // An entry that parses as decimal is an index with no title: "2" gives index 2. Any other text
  // is matched as a title, with index 0.
  PopupSearch search{index.value_or(0), index ? nullptr : title.c_str()};
  EnumThreadWindows(GetCurrentThreadId(), ChooseInPopup, reinterpret_cast<LPARAM>(&search));
  // Still 0 when no visible window's module has the routine or every one declined.
  if (search.answer == 0) return Error("no open menu or drop list");
  if (search.answer < 0) return Error("no such entry");
  return {"ok"};
}

// select window control index
// select|has window control index: `select` clicks the item, `has` only answers whether it is there.
std::vector<std::string> SelectItem(const std::vector<std::string>& request, bool click) {
  // request[0] is "select" or "has", so the message names the command that was used.
  if (request.size() < 4) return Error(request[0] + " needs window, control and index");
  HWND window = ControlWindowOf(request[1], request[2]);
  if (!window) return Error("no such control");
  const std::optional<int32_t> index = ParseDecimalInt32(request[3]);
  auto select = reinterpret_cast<SelectRoutine>(ProcedureModuleRoutine(window, "SelectItemForTesting"));
  // Checks first, with check_only set. A missing routine or an unparsable index gives -1, so a bad
  // index such as "x" reports "no such item".
  const int32_t can = select && index ? select(reinterpret_cast<intptr_t>(window), *index, 1) : -1;
  if (!select || can == 0) return Error("not an item control");
  if (can < 0) return Error("no such item");
  if (!click) return {"ok"};
  // Clicked after the answer: the item's handler may open a modal box.
  RunAfterAutomationAnswer([window, select, index] {
    // The window may be destroyed between the answer and this run. The index was checked above, so
    // dereferencing it is sound.
    if (IsWindow(window)) select(reinterpret_cast<intptr_t>(window), *index, 0);
  });
  return {"ok"};
}

// cell window control row column text
std::vector<std::string> TypeIntoCell(const std::vector<std::string>& request) {
  if (request.size() < 6) return Error("cell needs window, control, row, column and text");
  HWND window = ControlWindowOf(request[1], request[2]);
  if (!window) return Error("no such control");
  const std::optional<int32_t> row = ParseDecimalInt32(request[3]), column = ParseDecimalInt32(request[4]);
  auto type = reinterpret_cast<TypeRoutine>(ProcedureModuleRoutine(window, "TypeIntoCellForTesting"));
  // The check passes no text, only the row and column, to learn whether the cell exists.
  const int32_t can = type && row && column ? type(reinterpret_cast<intptr_t>(window), *row, *column, nullptr, 1) : -1;
  if (!type || can == 0) return Error("not an engine control");
  if (can < 0) return Error("no such cell");
  // The text is converted now and owned by the closure, so it outlives the request.
  RunAfterAutomationAnswer([window, type, row = *row, column = *column, text = Utf16Of(request[5])] {
    if (IsWindow(window)) type(reinterpret_cast<intptr_t>(window), row, column, text.c_str(), 0);
  });
  return {"ok"};
}

// title window control index
std::vector<std::string> ItemTitle(const std::vector<std::string>& request) {
  if (request.size() < 4) return Error("title needs window, control and index");
  HWND window = ControlWindowOf(request[1], request[2]);
  if (!window) return Error("no such control");
  const std::optional<int32_t> index = ParseDecimalInt32(request[3]);
  auto read = reinterpret_cast<TitleRoutine>(ProcedureModuleRoutine(window, "ItemTitleForTesting"));
  const auto address = reinterpret_cast<intptr_t>(window);
  // Asked with no buffer, the routine answers the length the title needs, its terminating zero
  // included: "ab" gives 3.
  const int32_t size = read && index ? read(address, *index, nullptr, 0) : -1;
  if (!read || size == 0) return Error("not a toolbar, icon list, list box or tree list");
  if (size < 0) return Error("no such item");
  std::u16string title(static_cast<size_t>(size), u'\0');
  // A second count that differs from the first is treated as a missing item.
  if (read(address, *index, title.data(), size) != size) return Error("no such item");
  title.pop_back();  // its U+0000
  return {"ok", WideToText(std::wstring(title.begin(), title.end()))};
}

// part window control index
std::vector<std::string> PartRect(const std::vector<std::string>& request) {
  if (request.size() < 4) return Error("part needs window, control and index");
  HWND window = ControlWindowOf(request[1], request[2]);
  if (!window) return Error("no such control");
  const std::optional<int32_t> index = ParseDecimalInt32(request[3]);
  auto read = reinterpret_cast<PartRectRoutine>(ProcedureModuleRoutine(window, "PartRectForTesting"));
  int32_t rect[4] = {};
  // The routine fills left, top, right and bottom relative to the control window.
  const int32_t answer = read && index ? read(reinterpret_cast<intptr_t>(window), *index, rect) : -1;
  if (!read || answer == 0) return Error("not a control with parts");
  if (answer < 0) return Error("no such part");
  POINT corners[2] = {{rect[0], rect[1]}, {rect[2], rect[3]}};
  // Maps both corners from the control's client area to screen coordinates, so the answer is
  // on-screen positions.
  MapWindowPoints(window, nullptr, corners, 2);
  return {"ok", std::to_string(corners[0].x), std::to_string(corners[0].y), std::to_string(corners[1].x),
          std::to_string(corners[1].y)};
}

// A function-local static: one list shared by HoldKeys and ReleaseHeldKeysAfterAnswer.
std::vector<int>& HeldKeys() {
  static std::vector<int> keys;
  return keys;
}

// hold ctrl|shift ...
std::vector<std::string> HoldKeys(const std::vector<std::string>& request) {
  // Every field is checked before any is kept, so a request with one unknown key holds nothing.
  std::vector<int> keys;
  for (size_t i = 1; i < request.size(); ++i) {
    if (request[i] == "ctrl") {
      keys.push_back(VK_CONTROL);
    } else if (request[i] == "shift") {
      keys.push_back(VK_SHIFT);
    } else {
      return Error("no such key: " + request[i]);
    }
  }
  if (keys.empty()) return Error("hold needs ctrl or shift");
  // The key state the program reads (IsCtrlDown, IsShiftDown) takes them as down.
  HeldKeys().insert(HeldKeys().end(), keys.begin(), keys.end());
  SetKeysHeldByAutomation(HeldKeys());
  return {"ok"};
}

}  // namespace

// request must have at least one field. Nothing is answered for a command that is not one of
// these, so the caller can offer it elsewhere.
std::optional<std::vector<std::string>> ServeInputRequest(const std::vector<std::string>& request) {
  const std::string& command = request[0];
  if (command == "set") return SetAsUser(request);
  if (command == "choose") return ChooseEntry(request);
  if (command == "select") return SelectItem(request, true);
  if (command == "cell") return TypeIntoCell(request);
  if (command == "hold") return HoldKeys(request);
  if (command == "has") return SelectItem(request, false);
  if (command == "title") return ItemTitle(request);
  if (command == "part") return PartRect(request);
  return std::nullopt;
}

// The list is cleared now, but the key state only after the answer is sent. If a hold request
// arrives in between, the check inside keeps its keys down.
void ReleaseHeldKeysAfterAnswer() {
  if (HeldKeys().empty()) return;
  HeldKeys().clear();
  RunAfterAutomationAnswer([] {
    if (HeldKeys().empty()) SetKeysHeldByAutomation({});
  });
}

}  // namespace lumo::framework
