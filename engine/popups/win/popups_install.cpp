/*
 * Shared Windows helpers for the pop-ups: the module that owns their window classes, once-only
 * class registration, ARGB to GDI colours, and monitor work areas. InstallPopups and StopPopups
 * run each part's setup and teardown, timers first in both.
 */
#include "engine/popups/win/popups_install.h"

#include "engine/popups/win/popups_win.h"

namespace lumo::engine {

HINSTANCE PopupsModule() {
  // Found once from this function's own address, so it is the module this code is linked into; the
  // reference count stays unchanged.
  static const HINSTANCE module = [] {
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&PopupsModule), &self);
    return self;
  }();
  return module;
}

bool RegisterPopupClass(const wchar_t* name, WNDPROC procedure, UINT style) {
  WNDCLASSEXW existing{sizeof existing};
  // A class already registered in this module counts as success.
  if (GetClassInfoExW(PopupsModule(), name, &existing)) return true;
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.style = style;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = PopupsModule();
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = name;
  return RegisterClassExW(&window_class) != 0;
}

COLORREF GdiColour(int32_t argb, COLORREF fallback) {
  const auto value = static_cast<uint32_t>(argb);
  // Zero alpha means no colour: 0x00336699 gives `fallback`, while 0xFF336699 gives RGB(0x33,
  // 0x66, 0x99).
  if ((value >> 24) == 0) return fallback;
  return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

namespace {
RECT WorkArea(HMONITOR monitor) {
  MONITORINFO info{sizeof info};
  if (monitor && GetMonitorInfoW(monitor, &info)) return info.rcWork;
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}
}  // namespace

RECT WorkAreaOf(HWND window) {
  // A null or destroyed window uses the primary monitor.
  return WorkArea(window && IsWindow(window) ? MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY)
                                             : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY));
}

RECT WorkAreaAt(POINT point) { return WorkArea(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST)); }

void InstallPopups() {
  InstallTimerWindows();
  InstallPopupWindows();
}

void StopPopups() {
  StopTimerWindows();
  ClosePopupWindows();
  CloseTipBox();
}

}  // namespace lumo::engine
