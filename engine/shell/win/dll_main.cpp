// Entry point of the engine module. Only what is safe under the loader lock happens here: the
// module handle is recorded and the core's and controls' hook tables filled. GDI+ starts on first use.
#include <windows.h>

#include "engine/browser/win/browser_view.h"
#include "engine/charts/win/chart_views.h"
#include "engine/controls/win/control_window.h"
#include "engine/shell/win/engine_shell.h"
#include "engine/shell/win/engine_state.h"
#include "engine/items/win/item_views.h"
#include "engine/popups/win/popups_install.h"

extern "C" const void* const lumo_engine_export_table[];

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      DisableThreadLibraryCalls(instance);
      lumo::engine::SetShellModule(instance);
      lumo::engine::InstallCoreHooks();
      lumo::engine::InstallControlWindows();  // only sets the controls' platform hooks
      lumo::engine::InstallItemViews();       // registers the item kinds' views
      lumo::engine::InstallPopups();          // only sets the pop-ups' platform hooks
      lumo::engine::InstallChartViews();      // registers the charts' and drawing board's views
      lumo::engine::InstallBrowserView();     // registers the browser control's view
      // Keeps every exported routine of the static libraries in the module.
      (void)*static_cast<const void* const volatile*>(lumo_engine_export_table);
      break;
    case DLL_PROCESS_DETACH:
      // At process end (reserved != null) other threads are gone; only a real unload cleans up.
      if (!reserved) lumo::engine::ResetEngineState();
      lumo::engine::RemoveDataFontFiles(reserved != nullptr);
      break;
  }
  return TRUE;
}
