#pragma once
// Internals shared by the Windows files of the pop-ups.
#include <windows.h>

#include <cstdint>
#include <string>

namespace lumo::engine {

// The module the pop-ups' window classes belong to (the engine DLL, or the test program).
HINSTANCE PopupsModule();
// Registers a window class of the pop-ups once; false when the system refuses it.
bool RegisterPopupClass(const wchar_t* name, WNDPROC procedure, UINT style = 0);

// An ArgbColour as a GDI colour; a colour without alpha gives `fallback`.
COLORREF GdiColour(int32_t argb, COLORREF fallback);

// The work area of the monitor that holds the window (the primary one when there is none).
RECT WorkAreaOf(HWND window);
RECT WorkAreaAt(POINT point);

// Each file's part of InstallPopups / StopPopups.
void InstallTimerWindows();
void StopTimerWindows();
void InstallPopupWindows();
void ClosePopupWindows();
void CloseTipBox();

}  // namespace lumo::engine
