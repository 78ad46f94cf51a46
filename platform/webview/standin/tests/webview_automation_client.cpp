// Drives the stand-in web view library of another process through its automation channel.
//   webview_automation_client <process id> <answer file> <command number> [fields ...]
// Writes "<status>\n<answer>" (UTF-8) to the answer file. Exit code 0 when an answer came back.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "platform/webview/standin/node_test_hooks.h"
#include "testing/test_window_class.h"

namespace {

// The answer the library's channel sent to the reply window.
struct AutomationReply {
  bool arrived = false;
  intptr_t status = 0;
  std::wstring text;
} automation_reply;

LRESULT CALLBACK ReplyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    automation_reply.status = static_cast<intptr_t>(data->dwData);
    automation_reply.text.assign(
        static_cast<const wchar_t*>(data->lpData) ? static_cast<const wchar_t*>(data->lpData) : L"",
        data->lpData ? data->cbData / sizeof(wchar_t) : 0);
    automation_reply.arrived = true;
    return TRUE;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

}  // namespace

int main() {
  using namespace lumo::webview_test;
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (!argv || argc < 4) return 2;
  std::wstring title = std::wstring(kAutomationTitlePrefix) + argv[1];
  HWND target = nullptr;
  // Up to 30 s: a loaded machine running many Wine processes can be slow to show the window.
  for (int i = 0; i < 600 && !target; ++i) {
    target = FindWindowExW(HWND_MESSAGE, nullptr, kAutomationClass, title.c_str());
    if (!target) Sleep(50);
  }
  if (!target) return 3;

  HWND reply = lumo::testing::CreateMessageOnlyWindow(L"LumoWebViewAutomationReply", ReplyProc);
  if (!reply) return 4;

  std::wstring payload;
  for (int i = 4; i < argc; ++i) {
    payload += argv[i];
    payload += L'\0';
  }
  COPYDATASTRUCT data{};
  data.dwData = static_cast<ULONG_PTR>(_wtoi(argv[3]));
  data.cbData = static_cast<DWORD>(payload.size() * sizeof(wchar_t));
  data.lpData = payload.empty() ? nullptr : payload.data();
  DWORD_PTR result = 0;
  SendMessageTimeoutW(target, WM_COPYDATA, reinterpret_cast<WPARAM>(reply), reinterpret_cast<LPARAM>(&data),
                      SMTO_NORMAL, 20000, &result);
  if (!automation_reply.arrived) return 5;

  FILE* file = _wfopen(argv[2], L"wb");
  if (!file) return 6;
  std::string text =
      std::to_string(static_cast<long long>(automation_reply.status)) + "\n" + Utf8(automation_reply.text);
  fwrite(text.data(), 1, text.size(), file);
  fclose(file);
  return 0;
}
