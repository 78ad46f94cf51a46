// Shows one control of each Lumo kind, hosted and drawn by the engine. The status label reports
// the button presses, check box toggles and edits. Usage: controls_demo.exe [close-after-ms]
#include <windows.h>

#include <cstdlib>
#include <string>

#include "binding/hosts/control_hosts.h"
#include "testing/linked_engine/linked_engine.h"
#include "demos/forms/controls_demo_window.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/framework.h"
#if LUMO_DEMO_BUILTIN_DATA
#include "engine/shell/win/engine_shell.h"
#endif

using namespace lumo;
using Ids = forms::ControlsDemoWindowIds;

namespace {

int32_t g_window = 0;
int g_presses = 0;

void ShowStatus(const std::string& text) {
  framework::SetProperty(g_window, Ids::kLabelEx, props::LabelEx::kText, text);
}

std::optional<int32_t> OnButtonPressed(const framework::EventArgs&) {
  ShowStatus("按钮被按下 " + std::to_string(++g_presses) + " 次");
  return std::nullopt;
}

std::optional<int32_t> OnCheckToggled(const framework::EventArgs&) {
  const auto ticked = framework::GetProperty(g_window, Ids::kChoiceboxEx, props::ChoiceboxEx::kTicked);
  ShowStatus(std::get<bool>(ticked) ? "选择框: 已选中" : "选择框: 未选中");
  return std::nullopt;
}

std::optional<int32_t> OnEditChanged(const framework::EventArgs&) {
  const auto text = framework::GetProperty(g_window, Ids::kEditboxEx, props::EditboxEx::kContentCp936);
  ShowStatus("编辑框: " + std::get<std::string>(text));
  return std::nullopt;
}

void CALLBACK CloseDemo(HWND, UINT, UINT_PTR, DWORD) { framework::DestroyFormWindow(g_window); }

}  // namespace

int main(int argc, char** argv) {
#if LUMO_DEMO_BUILTIN_DATA
  engine::InstallCoreHooks();  // the built-in skins, from this program's resources
#endif
  lumo::testing::InstallLinkedEngineStart();  // the engine linked into this program
  hosts::RegisterControlHosts();
  const int close_after = argc > 1 ? std::atoi(argv[1]) : 0;
  return framework::RunFramework([close_after] {
    framework::HandlerMap handlers{{"OnButtonPressed", &OnButtonPressed},
                                   {"OnCheckToggled", &OnCheckToggled},
                                   {"OnEditChanged", &OnEditChanged}};
    framework::OpenOptions options;
    options.on_destroyed = [] { framework::QuitMessageLoop(0); };
    g_window = framework::OpenWindow(forms::kControlsDemoWindowLayout, handlers, options);
    if (g_window == 0) framework::QuitMessageLoop(1);
    if (close_after > 0) {
      SetTimer(nullptr, 0, static_cast<UINT>(close_after), &CloseDemo);
    }
  });
}
