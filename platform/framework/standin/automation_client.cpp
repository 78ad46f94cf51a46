#include "platform/framework/standin/automation_client.h"

#include <algorithm>

#include "common/text/wide_text.h"
#include "platform/framework/standin/automation_protocol.h"

namespace lumo::framework {
namespace {

// The answer a reply window received: each client's own, so two threads asking at once through
// clients of their own do not take each other's answers.
LRESULT CALLBACK ReplyProc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    auto* answer = reinterpret_cast<AutomationClient::Answer*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (data == nullptr || data->dwData != kAutomationAnswer || answer == nullptr) return FALSE;
    // The first answer is the request's: one sent after it (a damaged answer's successor) may
    // arrive before the request has looked at it.
    if (answer->has_value()) return TRUE;
    *answer = DecodeAutomationFields(
        std::span(static_cast<const uint8_t*>(data->lpData), data->lpData ? data->cbData : 0));
    return TRUE;
  }
  return DefWindowProcW(handle, message, wparam, lparam);
}

constexpr wchar_t kReplyClassName[] = L"LumoAutomationReply";

}  // namespace

std::optional<AutomationClient> AutomationClient::Connect(DWORD process_id, DWORD timeout_ms) {
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = ReplyProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = kReplyClassName;
    return RegisterClassExW(&window_class) != 0;
  }();
  if (!registered) return std::nullopt;
  const std::wstring title = TextToWide(std::string(kAutomationTitlePrefix) + std::to_string(process_id));
  const DWORD start = GetTickCount();
  HWND server = nullptr;
  while (true) {
    server = FindWindowExW(HWND_MESSAGE, nullptr, reinterpret_cast<const wchar_t*>(kAutomationClassName),
                           title.c_str());
    if (server != nullptr || GetTickCount() - start > timeout_ms) break;
    // Waits without blocking the program: a message it sends to one of this thread's windows (the
    // designer's host window, activation of a window this thread owns) is handled meanwhile, or
    // the program could stop before its channel exists until this wait gives up.
    MsgWaitForMultipleObjectsEx(0, nullptr, 50, QS_SENDMESSAGE, 0);
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  if (server == nullptr) return std::nullopt;
  UniqueWindow reply(CreateWindowExW(0, kReplyClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                     GetModuleHandleW(nullptr), nullptr));
  if (!reply) return std::nullopt;
  auto answer = std::make_unique<Answer>();
  SetWindowLongPtrW(reply.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(answer.get()));
  return AutomationClient(server, std::move(reply), std::move(answer));
}

std::optional<std::vector<std::string>> AutomationClient::Request(const std::vector<std::string>& fields,
                                                                  DWORD timeout_ms) {
  const std::vector<uint8_t> bytes = EncodeAutomationFields(fields);
  COPYDATASTRUCT data{kAutomationRequest, static_cast<DWORD>(bytes.size()), const_cast<uint8_t*>(bytes.data())};
  answer_->reset();
  DWORD_PTR result = 0;
  const DWORD start = GetTickCount();
  // The server answers by sending WM_COPYDATA to the reply window while this call waits ...
  if (!SendMessageTimeoutW(server_, WM_COPYDATA, reinterpret_cast<WPARAM>(reply_window_.get()),
                           reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, timeout_ms, &result) ||
      result == FALSE) {
    return std::nullopt;
  }
  // ... or, for "sync", later: its answer is taken from the thread's sent messages here. A program
  // that ends meanwhile (a press that closed it) answers nothing: the wait ends with its window.
  constexpr DWORD kWindowCheckMs = 100;
  while (!*answer_) {
    const DWORD waited = GetTickCount() - start;
    if (waited >= timeout_ms || !IsWindow(server_)) return std::nullopt;
    MsgWaitForMultipleObjectsEx(0, nullptr, std::min(timeout_ms - waited, kWindowCheckMs), QS_SENDMESSAGE,
                                MWMO_INPUTAVAILABLE);
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  // A damaged answer answers nothing, as a program that does not answer does.
  if (!(*answer_)->ok()) return std::nullopt;
  return std::move((*answer_)->value);
}

bool AutomationClient::Sync(DWORD timeout_ms) {
  auto answer = Request({"sync"}, timeout_ms);
  return answer && !answer->empty() && (*answer)[0] == "ok";
}

bool AutomationClient::Press(std::string_view control, int32_t event, int32_t window_id) {
  auto answer = Request({"press", std::to_string(window_id), std::string(control), std::to_string(event)});
  return answer && !answer->empty() && (*answer)[0] == "ok";
}

std::optional<std::string> AutomationClient::GetProperty(int32_t window_id, std::string_view control,
                                                         int32_t number) {
  auto answer = Request({"get", std::to_string(window_id), std::string(control), std::to_string(number)});
  if (!answer || answer->size() < 2 || (*answer)[0] != "ok") return std::nullopt;
  return (*answer)[1];
}

bool AutomationClient::AnswerMessageBox(std::string_view button, std::optional<std::string_view> typed) {
  std::vector<std::string> request{"answer", std::string(button)};
  if (typed) request.emplace_back(*typed);
  auto answer = Request(request);
  return answer && !answer->empty() && (*answer)[0] == "ok";
}

}  // namespace lumo::framework
