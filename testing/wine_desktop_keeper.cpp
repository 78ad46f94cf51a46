// Holds a Wine slot's desktop for a whole test run with one hidden window, until the slot's
// wineserver ends it. Wine closes a desktop that no window holds: a test or program that started
// while it was closing (between two test programs, or between two cases of one) lost the windows
// it had made there, and every test entry paid for the desktop's start again. It writes "holding"
// to its output once its window is there.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  HWND holder = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  if (!holder) return 1;
  // Says so once it holds the desktop: tools/wine-ctest.sh starts no program in the slot before.
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "holding\n", 8, &written, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
