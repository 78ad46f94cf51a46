#pragma once
// Everything the dispatcher keeps between calls, in one place: the library folder, and on Windows
// the web view library, the edit frame, the edit session, the host link, the editor launchers and
// the start-up values. Each area's code reaches its part through its own accessor; tests start
// afresh with ResetDispatchState().
#include <optional>
#include <string>

#include "dispatch/library_folder.h"

#ifdef _WIN32
#include <windows.h>

#include <array>
#include <memory>

#include "dispatch/edit_request.h"
#include "dispatch/edit_session.h"
#include "dispatch/editor_launchers.h"
#include "dispatch/start_up.h"
#include "dispatch/webview/web_view_host.h"
#include "dispatch/webview/web_view_library.h"
#endif

namespace lumo {

// Found once per process (library_folder.cpp).
struct LibraryFolderState {
  std::optional<std::string> cache;
  std::optional<LibraryFolderProbe> probe;
};

#ifdef _WIN32
// The loaded web view library, its resolved functions, the thunk its bound function calls and the
// boxes it shows (web_view_library.cpp). The boxes take their defaults at first use.
struct WebViewLibraryState {
  HMODULE module = nullptr;
  std::string path;
  std::unique_ptr<CallThunk> bound_thunk;
  WkeFunctions functions;
  std::optional<WebViewUi> ui;
};

// The edit frame's window and web view (edit_frame.cpp).
struct FrameState {
  bool created = false;
  HWND window = nullptr;
  int32_t host_width = 0;
  int32_t host_height = 0;
  int32_t docked_editor = 0;
  WebViewHost web_view;
  std::string service_base{kDefaultServiceBaseAddress};
  bool destruction_ends_process = true;
  bool stand_alone = false;
};

// The running edit, where its result goes in host mode, and the engine's built-in data
// (edit_session.cpp).
struct SessionState {
  EditSession session;
  bool edit_in_progress = false;
  HostLinkValues host_link;
  EngineDataSource data_source;
  EngineCheck engine_check;
};

// The hidden link window inside the designer's window (host_link.cpp).
struct LinkState {
  HWND window = nullptr;
  WNDPROC previous = nullptr;
  EditBytes data;  // the data of the running edit, alive until the next command file
};

// The editor windows plugged in and what each was handed (editor_launchers.cpp).
struct LauncherState {
  static constexpr size_t kKindCount = static_cast<size_t>(EditorKind::kCount);
  std::array<EditorHandoff, kKindCount> handoffs;
  std::array<EditorWindowPlug, kKindCount> plugs;
  LegacyUpgrader upgrader;
  DataSelectorState selector;
  DataSelectorPlug selector_plug;
};
#endif

struct DispatchState {
  LibraryFolderState library_folder;
#ifdef _WIN32
  WebViewLibraryState web_view;
  FrameState frame;
  SessionState session;
  LinkState link;
  LauncherState launchers;
  StartUpValues start_up;
#endif
};

DispatchState& CurrentDispatchState();
// Back to what a fresh process finds (tests): the library folder, the session, the launchers and
// the start-up values. The web view library, the edit frame and the host link, which hold live
// Windows state, stay as they are.
void ResetDispatchState();

}  // namespace lumo
