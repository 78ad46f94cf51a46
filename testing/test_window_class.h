#pragma once
// Window classes that test programs register for windows of their own (Windows only): a plain
// class served by a procedure, and a message-only window of such a class (a reply window for
// WM_COPYDATA, a window whose message runs a loop).
#include <windows.h>

namespace lumo::testing {

// Registers the class `name` of this program, its windows served by `procedure`, and answers the
// name for CreateWindowExW. A second registration of a name changes nothing.
inline const wchar_t* RegisterTestWindowClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = name;
  RegisterClassW(&window_class);
  return name;
}

// A message-only window of the class `name` (registered first), served by `procedure`; the caller
// destroys it. Null when it could not be made.
inline HWND CreateMessageOnlyWindow(const wchar_t* name, WNDPROC procedure) {
  return CreateWindowExW(0, RegisterTestWindowClass(name, procedure), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

}  // namespace lumo::testing
