#include "platform/framework/standin/automation_server.h"

#include <windows.h>

#include <deque>
#include <functional>
#include <optional>

#include "common/text/decimal_numbers.h"
#include "common/text/wide_text.h"
#include "platform/framework/standin/automation_input.h"
#include "platform/framework/standin/automation_protocol.h"
#include "platform/framework/framework.h"
#include "platform/framework/standin/win_handles.h"

namespace lumo::framework {
namespace {

constexpr UINT kRaisePending = WM_APP + 1;
constexpr UINT_PTR kIdleTimer = 1;

struct AutomationState {
  UniqueWindow window;
  std::deque<std::function<void()>> pending;  // run after the answer, in order
  std::vector<HWND> waiting_for_idle;         // reply windows of "sync" requests
};

AutomationState& Automation() {
  static AutomationState state;
  return state;
}

std::vector<std::string> Error(std::string why) { return {"error", std::move(why)}; }
std::vector<std::string> ServeOneRequest(const std::vector<std::string>& request);

}  // namespace

// The window and control a request names: a window number or 0, a control name or number.
std::pair<std::shared_ptr<WindowEntry>, std::shared_ptr<ControlEntry>> ResolveAutomationControl(
    const std::string& window_field, const std::string& control_field) {
  auto& registry = Registry();
  auto window_id = ParseDecimalInt32(window_field).value_or(0);
  auto control_id = ParseDecimalInt32(control_field);
  for (const auto& window : registry.Windows()) {
    if (window_id != 0 && window->id != window_id) continue;
    if (control_id && *control_id == 0) return {window, nullptr};
    auto control = window->FindControl(control_field);
    if (!control && control_id) control = window->FindControl(*control_id);
    if (control) return {window, control};
  }
  return {nullptr, nullptr};
}

void RunAfterAutomationAnswer(std::function<void()> task) {
  Automation().pending.push_back(std::move(task));
  PostMessageW(Automation().window.get(), kRaisePending, 0, 0);
}

namespace {

BOOL CALLBACK CollectMessageBox(HWND handle, LPARAM list) {
  wchar_t class_name[16] = {};
  GetClassNameW(handle, class_name, 16);
  if (std::wstring_view(class_name) == L"#32770" && IsWindowVisible(handle)) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(handle);
  }
  return TRUE;
}

std::vector<HWND> OpenMessageBoxes() {
  std::vector<HWND> boxes;
  EnumThreadWindows(GetCurrentThreadId(), CollectMessageBox, reinterpret_cast<LPARAM>(&boxes));
  return boxes;
}

std::string TextOf(HWND handle) {
  if (handle == nullptr) return {};
  wchar_t text[1024] = {};
  GetWindowTextW(handle, text, 1024);
  return WideToText(text);
}

std::wstring ClassOf(HWND handle) {
  wchar_t name[64] = {};
  GetClassNameW(handle, name, 64);
  return name;
}

// What an engine module offers for its own boxes, found by name in the module that made the
// box's window (the engine DLL, or a test program the pop-ups are linked into). Texts are UTF-16.
//   DescribeBoxForTesting(window, out, capacity): title, text and button titles, each ended by
//     U+0000; answers the units needed, 0 when the window shows no engine box.
//   AnswerBoxForTesting(window, index, title, typed): 1 done, 0 no engine box, -1 no such button,
//     -2 no input field.
#if defined(_WIN32) && !defined(_WIN64)
#define LUMO_BOX_CALL __stdcall
#else
#define LUMO_BOX_CALL
#endif
using DescribeBoxRoutine = int32_t(LUMO_BOX_CALL*)(intptr_t window, char16_t* out, int32_t capacity);
using AnswerBoxRoutine = int32_t(LUMO_BOX_CALL*)(intptr_t window, int32_t index, const char16_t* title,
                                                 const char16_t* typed);

void* EngineBoxRoutine(HWND box, const char* name) {
  auto module = reinterpret_cast<HMODULE>(GetWindowLongPtrW(box, GWLP_HINSTANCE));
  return module ? reinterpret_cast<void*>(GetProcAddress(module, name)) : nullptr;
}

// The title, text and button titles of an engine box; nothing for other boxes.
std::optional<std::vector<std::string>> DescribeEngineBox(HWND box) {
  auto describe = reinterpret_cast<DescribeBoxRoutine>(EngineBoxRoutine(box, "DescribeBoxForTesting"));
  if (!describe) return std::nullopt;
  const int32_t size = describe(reinterpret_cast<intptr_t>(box), nullptr, 0);
  if (size <= 0) return std::nullopt;
  std::u16string description(static_cast<size_t>(size), u'\0');
  if (describe(reinterpret_cast<intptr_t>(box), description.data(), size) != size) return std::nullopt;
  std::vector<std::string> fields;
  for (size_t start = 0; start < description.size();) {
    const size_t end = description.find(u'\0', start);
    if (end == std::u16string::npos) break;
    const std::u16string field = description.substr(start, end - start);
    fields.push_back(WideToText(std::wstring(field.begin(), field.end())));
    start = end + 1;
  }
  if (fields.size() < 2) return std::nullopt;
  return fields;
}

// The button titles of a box in the order of its children, joined by "&&".
std::string ButtonTitles(HWND box) {
  std::string titles;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (_wcsicmp(ClassOf(child).c_str(), L"Button") != 0) continue;
    if (!titles.empty()) titles += "&&";
    titles += TextOf(child);
  }
  return titles;
}

// Presses a button of the first open box: by caption, or by number (the 0-based index on a box
// that numbers its buttons, else the control id); -1 closes the box without a button. `typed`,
// when given, first becomes the text of the box's edit field.
std::vector<std::string> AnswerBox(const std::string& button, const std::string* typed) {
  auto boxes = OpenMessageBoxes();
  if (boxes.empty()) return Error("no message box");
  HWND box = boxes.front();
  if (auto answer = reinterpret_cast<AnswerBoxRoutine>(EngineBoxRoutine(box, "AnswerBoxForTesting"))) {
    const std::optional<int32_t> index = ParseDecimalInt32(button);
    const std::wstring title = index ? std::wstring() : TextToWide(button);
    const std::wstring typed_text = typed ? TextToWide(*typed) : std::wstring();
    const std::u16string title16(title.begin(), title.end()), typed16(typed_text.begin(), typed_text.end());
    switch (answer(reinterpret_cast<intptr_t>(box), index.value_or(0), index ? nullptr : title16.c_str(),
                   typed ? typed16.c_str() : nullptr)) {
      case 1: return {"ok"};
      case -1: return Error("no such button");
      case -2: return Error("no input field");
      default: break;  // not an engine box
    }
  }
  if (typed) {
    HWND edit = nullptr;
    for (HWND child = GetWindow(box, GW_CHILD); child && !edit; child = GetWindow(child, GW_HWNDNEXT)) {
      if (_wcsicmp(ClassOf(child).c_str(), L"Edit") == 0) edit = child;
    }
    if (!edit) return Error("no input field");
    SetWindowTextW(edit, TextToWide(*typed).c_str());
  }
  int32_t id = 0;
  if (auto number = ParseDecimalInt32(button)) {
    if (*number == -1) {
      PostMessageW(box, WM_CLOSE, 0, 0);
      return {"ok"};
    }
    if (*number <= 0 || *number > 0xFFFF) return Error("no such button");
    id = *number;
  } else {
    // Find the button by caption.
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (TextOf(child) == button) id = GetDlgCtrlID(child);
    }
  }
  HWND control = GetDlgItem(box, id);
  if (id == 0 || control == nullptr) return Error("no such button");
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
  return {"ok"};
}

void SendAnswer(HWND server, HWND reply_to, const std::vector<std::string>& answer) {
  const std::vector<uint8_t> bytes = EncodeAutomationFields(answer);
  COPYDATASTRUCT reply{kAutomationAnswer, static_cast<DWORD>(bytes.size()), const_cast<uint8_t*>(bytes.data())};
  DWORD_PTR ignored = 0;
  // The client takes the answer while it waits: inside its request, or for a later answer in its
  // message loop. SMTO_BLOCK: while this send waits, no other sent message may run here. One that
  // did (a page's call from another sender opening a modal box) would keep this request's sender
  // waiting until that box closed, and the box may wait for this very sender to answer it. No
  // SMTO_ABORTIFHUNG: a client blocked in its request for a few seconds looks hung to the system,
  // and its answer would be dropped. One that gave up does not hold the program for long.
  SendMessageTimeoutW(reply_to, WM_COPYDATA, reinterpret_cast<WPARAM>(server), reinterpret_cast<LPARAM>(&reply),
                      SMTO_BLOCK, 10000, &ignored);
}

// "sync": runs once every task queued before it has run, and answers when the thread's queue is
// empty. A timer message is only taken from the queue when no sent, posted, input or paint
// message waits, so its arrival tells that the queue has drained, also inside a modal loop.
void AnswerWhenIdle(HWND reply_to) {
  Automation().waiting_for_idle.push_back(reply_to);
  SetTimer(Automation().window.get(), kIdleTimer, USER_TIMER_MINIMUM, nullptr);
}

void AnswerWaitingForIdle(HWND server) {
  KillTimer(server, kIdleTimer);
  std::vector<HWND> waiting;
  waiting.swap(Automation().waiting_for_idle);
  for (HWND reply_to : waiting) {
    if (IsWindow(reply_to)) SendAnswer(server, reply_to, {"ok"});
  }
}

LRESULT CALLBACK AutomationProc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    HWND reply_to = reinterpret_cast<HWND>(wparam);
    if (data == nullptr || data->dwData != kAutomationRequest || !IsWindow(reply_to)) return FALSE;
    const ReadResult<std::vector<std::string>> request =
        DecodeAutomationFields(std::span(static_cast<const uint8_t*>(data->lpData), data->lpData ? data->cbData : 0));
    if (request.ok() && request.value.size() == 1 && request.value[0] == "sync") {
      // Answered later, by a message of its own; held keys stay held for the next request.
      RunAfterAutomationAnswer([reply_to] { AnswerWhenIdle(reply_to); });
      return TRUE;
    }
    const std::vector<std::string> answer =
        request.ok() ? ServeAutomationRequest(request.value)
                     : Error("damaged request: " + std::string(ReadErrorName(request.failure.reason)) +
                             " at offset " + std::to_string(request.failure.offset));
    SendAnswer(handle, reply_to, answer);
    return TRUE;
  }
  if (message == WM_TIMER && wparam == kIdleTimer) {
    AnswerWaitingForIdle(handle);
    return 0;
  }
  if (message == kRaisePending) {
    auto& pending = Automation().pending;
    if (!pending.empty()) {
      std::function<void()> task = std::move(pending.front());
      pending.pop_front();
      task();
    }
    return 0;
  }
  return DefWindowProcW(handle, message, wparam, lparam);
}

}  // namespace

std::vector<std::string> ServeAutomationRequest(const std::vector<std::string>& request) {
  if (request.empty()) return Error("empty request");
  std::vector<std::string> answer = ServeOneRequest(request);
  // Keys held for this request go up once it and what it raises have run.
  if (request[0] != "hold") ReleaseHeldKeysAfterAnswer();
  return answer;
}

namespace {

std::vector<std::string> ServeOneRequest(const std::vector<std::string>& request) {
  const std::string& command = request[0];
  if (auto answer = ServeInputRequest(request)) return *answer;
  if (command == "list") {
    std::vector<std::string> answer{"ok"};
    for (const auto& window : Registry().Windows()) {
      answer.insert(answer.end(), {"window", std::to_string(window->id),
                                   DescribeProperty(GetProperty(window->id, 0, kWindowPropTitle))});
      for (const auto& control : window->Controls()) {
        answer.insert(answer.end(), {"control", std::to_string(window->id), std::to_string(control->id),
                                     std::string(control->kind->name), control->name});
      }
    }
    return answer;
  }
  if (command == "unbound") {
    std::vector<std::string> answer{"ok"};
    const auto& unbound = Registry().UnboundEvents();
    answer.insert(answer.end(), unbound.begin(), unbound.end());
    return answer;
  }
  if (command == "focus") {
    // The control whose window has the system's keyboard focus, or holds the window that has it
    // (an edit field inside the control): the deepest such control.
    for (HWND focus = GetFocus(); focus != nullptr; focus = GetParent(focus)) {
      for (const auto& window : Registry().Windows()) {
        for (const auto& control : window->Controls()) {
          if (ControlHandle(window->id, control->id) == focus) {
            return {"ok", std::to_string(window->id), std::to_string(control->id), control->name};
          }
        }
      }
    }
    return {"ok"};
  }
  if (command == "rect" && request.size() >= 3) {
    // Control 0 names the window itself.
    auto [window, control] = ResolveAutomationControl(request[1], request[2]);
    RECT rect{};
    HWND shown = control ? static_cast<HWND>(control->native_window)
                         : window ? static_cast<HWND>(window->native_window) : nullptr;
    if (!shown || !GetWindowRect(shown, &rect)) return Error("no such control");
    return {"ok", std::to_string(rect.left), std::to_string(rect.top), std::to_string(rect.right),
            std::to_string(rect.bottom)};
  }
  if (command == "handle" && request.size() >= 3) {
    // The control's window handle (control 0: the window's), for a test that clicks only there.
    auto [window, control] = ResolveAutomationControl(request[1], request[2]);
    HWND shown = control ? static_cast<HWND>(control->native_window)
                         : window ? static_cast<HWND>(window->native_window) : nullptr;
    if (!shown) return Error("no such control");
    return {"ok", std::to_string(reinterpret_cast<uintptr_t>(shown))};
  }
  if (command == "press" && request.size() >= 3) {
    auto [window, control] = ResolveAutomationControl(request[1], request[2]);
    if (!control) return Error("no such control");
    EventArgs args{window->id, control->id, 0, {}};
    if (request.size() >= 4) args.event = ParseDecimalInt32(request[3]).value_or(-1);
    if (args.event < 0) return Error("bad event number");
    for (size_t i = 4; i < request.size() && i < 8; ++i) args.args[i - 4] = ParseDecimalInt32(request[i]).value_or(0);
    // Raised after the answer: the handler may open a modal box the caller then answers.
    RunAfterAutomationAnswer([args] { RaiseControlEvent(args.window_id, args.control_id, args.event, args.args); });
    return {"ok", std::to_string(args.window_id), std::to_string(args.control_id)};
  }
  if (command == "get" && request.size() >= 4) {
    auto [window, control] = ResolveAutomationControl(request[1], request[2]);
    auto number = ParseDecimalInt32(request[3]);
    if (!window || !number) return Error("no such window, control or property");
    PropertyValue value = GetProperty(window->id, control ? control->id : 0, *number);
    if (std::holds_alternative<std::monostate>(value)) return Error("no such property");
    return {"ok", DescribeProperty(value)};
  }
  if (command == "boxes") {
    const bool with_buttons = request.size() >= 2 && request[1] == "buttons";
    std::vector<std::string> answer{"ok"};
    for (HWND box : OpenMessageBoxes()) {
      if (auto fields = DescribeEngineBox(box)) {
        answer.push_back((*fields)[0]);
        answer.push_back((*fields)[1]);
        if (with_buttons) {
          std::string titles;
          for (size_t i = 2; i < fields->size(); ++i) titles += (i > 2 ? "&&" : "") + (*fields)[i];
          answer.push_back(titles);
        }
        continue;
      }
      answer.push_back(TextOf(box));
      answer.push_back(TextOf(GetDlgItem(box, 0xFFFF)));
      if (with_buttons) answer.push_back(ButtonTitles(box));
    }
    return answer;
  }
  if (command == "answer" && request.size() >= 2)
    return AnswerBox(request[1], request.size() >= 3 ? &request[2] : nullptr);
  return Error("unknown request");
}

}  // namespace

void StartAutomationIfEnabled() {
  wchar_t value[8] = {};
  if (GetEnvironmentVariableW(L"LUMO_TEST_AUTOMATION", value, 8) != 1 || value[0] != L'1') return;
  if (Automation().window) return;
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = AutomationProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = reinterpret_cast<const wchar_t*>(kAutomationClassName);
    return RegisterClassExW(&window_class) != 0;
  }();
  if (!registered) return;
  const std::string title = std::string(kAutomationTitlePrefix) + std::to_string(GetCurrentProcessId());
  Automation().window.reset(CreateWindowExW(0, reinterpret_cast<const wchar_t*>(kAutomationClassName),
                                            TextToWide(title).c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                            GetModuleHandleW(nullptr), nullptr));
}

bool AutomationRunning() { return Automation().window != nullptr; }

}  // namespace lumo::framework
