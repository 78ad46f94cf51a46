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

std::optional<int32_t> OnCheckToggled(const framework::EventArgs& args) {
  const auto ticked = framework::GetProperty(g_window, args.control_id, props::ChoiceboxEx::kTicked);
  const auto third = framework::GetProperty(g_window, args.control_id, props::ChoiceboxEx::kThirdState);
  const bool is_third = std::holds_alternative<int32_t>(third) && std::get<int32_t>(third) != 0;
  ShowStatus(is_third ? "选择框: 三态" : std::get<bool>(ticked) ? "选择框: 已选中" : "选择框: 未选中");
  return std::nullopt;
}

std::optional<int32_t> OnPageChanged(const framework::EventArgs& args) {
  ShowStatus("选择夹: 第 " + std::to_string(args.args[0] + 1) + " 页");
  return std::nullopt;
}

std::optional<int32_t> OnDayChosen(const framework::EventArgs&) {
  auto number = [](int32_t property) {
    const auto value = framework::GetProperty(g_window, Ids::kCalendarBoxEx, property);
    return std::holds_alternative<int32_t>(value) ? std::get<int32_t>(value) : 0;
  };
  ShowStatus("日历框: " + std::to_string(number(props::CalendarBoxEx::kYear)) + "-" +
             std::to_string(number(props::CalendarBoxEx::kMonth)) + "-" + std::to_string(number(props::CalendarBoxEx::kDay)));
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
                                   {"OnEditChanged", &OnEditChanged},
                                   {"OnPageChanged", &OnPageChanged},
                                   {"OnDayChosen", &OnDayChosen}};
    framework::OpenOptions options;
    options.on_destroyed = [] { framework::QuitMessageLoop(0); };
    g_window = framework::OpenWindow(forms::kControlsDemoWindowLayout, handlers, options);
    if (g_window == 0) framework::QuitMessageLoop(1);
    if (close_after > 0) {
      SetTimer(nullptr, 0, static_cast<UINT>(close_after), &CloseDemo);
    }
  });
}
