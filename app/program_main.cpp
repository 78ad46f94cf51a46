// LumoAttributeEditor_lumo.exe: the binding's start notice and the control hosts are registered,
// then the window framework starts (its start notice loads the engine, binds the commands and
// the hosts to it), the web view library is loaded from the program's folder, and the start
// routine is handed the command line's words. Only host mode comes back here, to run the
// framework's message loop until the process ends.
#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/editor_registry.h"
#include "dispatch/edit_session.h"
#include "dispatch/editor_launchers.h"
#include "dispatch/library_folder.h"
#include "dispatch/start_up.h"
#include "dispatch/webview/web_view_library.h"
#include "binding/binding_start.h"
#include "binding/commands.h"
#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "binding/loader/engine_loader.h"
#include "engine/abi/internal_function_codes.h"
#include "platform/framework/framework.h"

namespace {

// The engine's browser control loads the web view library by full path only: it gets the one the
// program loaded (internal function 2019). The engine text goes to its text ring.
void TellEngineWebViewLibrary() {
  const std::string& path = lumo::WebViewLibraryPath();
  const auto& entries = lumo::binding::BoundEntries();
  if (path.empty() || !entries.CreateBinEx) return;
  constexpr int32_t kCodePage936Text = -4;
  const EngineAddress text = entries.CreateBinEx(reinterpret_cast<EngineAddress>(path.c_str()), kCodePage936Text);
  if (text) lumo::loader::BindingCallInternalFunction(lumo::engine::kInternalWebViewPaths, text, 0, 0, 0);
}

// The page's prompt asks through the engine's input box; confirmed only by its first button.
bool AskWithEngineInputBox(HWND owner, const std::string& prompt, const std::string& title, std::string* text) {
  int32_t pressed = -1;
  std::string answer = lumo::InputBox_Ex(std::vector<uint8_t>{}, title, std::vector<uint8_t>{}, prompt, "确定&&取消", 0,
                                         *text, 0, "", 0, false, &pressed,
                                         static_cast<int32_t>(reinterpret_cast<intptr_t>(owner)));
  if (pressed != 0) return false;
  *text = std::move(answer);
  return true;
}

void LoadEngineAndWebView() {
  lumo::SetEngineDataSource([](int32_t id) { return lumo::loader::FetchEngineData(id); });
  lumo::SetEngineCheck([] { return lumo::binding::BoundEntries().CreateControl_WindowEx != nullptr; });
  lumo::WebViewDialogs().inputBox = &AskWithEngineInputBox;
  // From the program's own folder only: a path file that moves the library folder elsewhere must
  // not choose code that runs in the program.
  lumo::LoadWebViewLibrary(lumo::RunFolder());
  TellEngineWebViewLibrary();
}

// The C runtime splits the command line (the system's rules) into wide words before wWinMain.
std::vector<std::wstring> CommandLineArguments() {
  std::vector<std::wstring> arguments;
  for (int i = 1; __wargv && i < __argc; ++i) arguments.emplace_back(__wargv[i]);
  return arguments;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Every Lumo control of a layout is made by the engine that the binding loads, so that the
  // binding's commands reach it.
  lumo::binding::InstallBindingEngineStart();
  lumo::hosts::RegisterControlHosts();
  const auto registry = std::make_unique<lumo::EditorRegistry>();
  return lumo::framework::RunFramework([] {
    LoadEngineAndWebView();
    lumo::StartUp(CommandLineArguments());
  });
}
