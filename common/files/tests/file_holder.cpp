// Holds a file open from its own process until told to let go, as another program reading or
// writing a user's file would:
//   file_holder <path> <share mode> <ready event> <release event>
// It opens the file for reading with the share mode (FILE_SHARE_* bits, decimal), sets the ready
// event, and waits for the release event. Exit code 1 when the file could not be opened.
#include <windows.h>
#include <shellapi.h>

#include <cwchar>

int main() {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr || count != 5) return 2;
  const DWORD share = static_cast<DWORD>(std::wcstoul(words[2], nullptr, 10));
  HANDLE file = CreateFileW(words[1], GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, words[3]);
  HANDLE release = OpenEventW(SYNCHRONIZE, FALSE, words[4]);
  if (ready == nullptr || release == nullptr) return 3;
  SetEvent(ready);
  WaitForSingleObject(release, INFINITE);
  CloseHandle(file);
  return 0;
}
