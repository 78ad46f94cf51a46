// LumoAttributeEditor_lumo.exe: the window framework starts, the web view library is loaded from
// the library folder, then the start routine reads the command line. Only host mode comes back
// here, to run the framework's message loop until the process ends.
#include <windows.h>

#include "dispatch/edit_session.h"
#include "dispatch/library_folder.h"
#include "dispatch/start_up.h"
#include "dispatch/webview/web_view_library.h"
#include "platform/framework/framework.h"

#ifdef LUMO_HAVE_ENGINE_LOADER
#include "engine/loader/engine_loader.h"
#endif

namespace {

void LoadEngineAndWebView() {
#ifdef LUMO_HAVE_ENGINE_LOADER
  lumo::SetEngineDataSource([](int32_t id) { return lumo::loader::FetchEngineData(id); });
#endif
  lumo::LoadWebViewLibrary(lumo::LibraryFolder());
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return lumo::framework::RunFramework([] {
    LoadEngineAndWebView();
    lumo::StartUp();
  });
}
