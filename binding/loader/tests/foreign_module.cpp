// A small module that is not the engine, which the loaders' tests plant where a loader looks. It
// exports the engine's first entry name, and on being loaded leaves the file "<its path>.loaded",
// so a test can tell from another process that something loaded it.
#include <windows.h>

#include <cstdint>
#include <string>

extern "C" __declspec(dllexport) intptr_t CallInternalFunction_Ex() { return 0; }

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(instance, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return TRUE;
  const std::wstring marker = std::wstring(path, length) + L".loaded";
  HANDLE file = CreateFileW(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return TRUE;
}
