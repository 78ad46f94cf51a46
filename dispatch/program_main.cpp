// LumoAttributeEditor_lumo.exe: the binding's start notice and the control hosts are registered,
// then the window framework starts (its start notice loads the engine, binds the commands and
// the hosts to it), the web view library is loaded from the library folder, and the start
// routine reads the command line. Only host mode comes back here, to run the framework's message
// loop until the process ends.
#include <windows.h>

#include "dispatch/edit_session.h"
#include "dispatch/editor_launchers.h"
#include "dispatch/library_folder.h"
#include "dispatch/start_up.h"
#include "dispatch/webview/web_view_library.h"
#include "engine/binding/binding_start.h"
#include "engine/hosts/control_hosts.h"
#include "engine/hosts/engine_calls.h"
#include "engine/loader/engine_loader.h"
#include "platform/framework/framework.h"

namespace {

void LoadEngineAndWebView() {
  lumo::SetEngineDataSource([](int32_t id) { return lumo::loader::FetchEngineData(id); });
  lumo::LoadWebViewLibrary(lumo::LibraryFolder());
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Every Lumo control of a layout is made by the engine that the binding loads, so that the
  // binding's commands reach it.
  lumo::binding::InstallBindingEngineStart(&lumo::hosts::UseEngineModule);
  lumo::hosts::RegisterControlHosts();
  lumo::RegisterEditorWindows();
  return lumo::framework::RunFramework([] {
    LoadEngineAndWebView();
    lumo::StartUp();
  });
}
