#pragma once
// Host mode: the hidden link window inside the designer's window. It announces the program,
// runs each edit the designer asks for, and ends the process when the designer lets it go.
#include <windows.h>

#include <cstdint>

namespace lumo {

enum HostLinkMessage : UINT {
  kHostLinkAnnounce = 10243,
  kHostLinkReannounce = 1025,
  kHostLinkFitFrame = 1027,
  kHostLinkRunCommand = 10242,
  kHostLinkClose = 102417,
  kHostLinkEditDone = 1028,
};

// Loads the link window; its created handler attaches to the host or ends the process.
void LoadHostLinkWindow();
void AttachToHost(int32_t window_id);
LRESULT CALLBACK HostLinkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void RunCommandFile();
void WatchHost();

inline constexpr UINT kWatchPeriodMs = 5000;

}  // namespace lumo
