#pragma once
// Host mode: the hidden link window inside the designer's window. It announces the program,
// runs each edit the designer asks for, and ends the process when the designer lets it go.
#include <windows.h>

#include <cstdint>

#include "dispatch/host_link_messages.h"

namespace lumo {

// Loads the link window; its created handler attaches to the host or ends the process.
void LoadHostLinkWindow();
void AttachToHost(int32_t window_id);
LRESULT CALLBACK HostLinkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void RunCommandFile();
void WatchHost();

inline constexpr UINT kWatchPeriodMs = 5000;

}  // namespace lumo
