// Opens the sample window. With a number of seconds as argument it closes itself after that
// time (for screenshots); "确定" shows a message box with the edited name, "取消" closes.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "demos/forms/sample_window.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"

using namespace lumo::framework;
using Ids = lumo::forms::SampleWindowIds;

namespace {
void CALLBACK CloseAfterTime(HWND, UINT, UINT_PTR, DWORD) { DestroyFormWindow(Ids::kWindow); }
}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 0;
  return RunFramework([seconds] {
    HandlerMap handlers{
        {"OnOkPressed",
         [](const EventArgs&) -> std::optional<int32_t> {
           auto name = GetProperty(Ids::kWindow, Ids::kNameEdit, kNativeTextProperty);
           ShowMessageBox(WindowHandle(Ids::kWindow), "皮肤名称: " + DescribeProperty(name), "框架示例");
           return std::nullopt;
         }},
        {"OnCancelPressed",
         [](const EventArgs&) -> std::optional<int32_t> {
           DestroyFormWindow(Ids::kWindow);
           return std::nullopt;
         }},
    };
    OpenOptions options;
    options.on_destroyed = [] { QuitMessageLoop(0); };
    OpenWindow(lumo::forms::kSampleWindowLayout, handlers, options);
    if (seconds > 0) {
      SetTimer(nullptr, 0, static_cast<UINT>(seconds) * 1000, CloseAfterTime);
    }
  });
}
