#pragma once
// Another process holding a file open for reading with a given sharing, for as long as the
// holder lives (the file_holder program, copied beside the test by lumo_file_holder_beside).
#include <windows.h>

#include <stdexcept>
#include <string>

namespace lumo::testing {

class FileHolder {
 public:
  // Starts the holder and waits until it has the file open; throws when it cannot open it.
  FileHolder(const std::wstring& path, DWORD share) {
    static unsigned count = 0;
    const std::wstring tag = std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++count);
    const std::wstring ready_name = L"lumo-file-holder-ready-" + tag, release_name = L"lumo-file-holder-release-" + tag;
    ready_ = CreateEventW(nullptr, TRUE, FALSE, ready_name.c_str());
    release_ = CreateEventW(nullptr, TRUE, FALSE, release_name.c_str());
    std::wstring line = L"\"" + BesideProgram(L"file_holder.exe") + L"\" \"" + path + L"\" " + std::to_wstring(share) +
                        L" " + ready_name + L" " + release_name;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
      throw std::runtime_error("the file holder did not start");
    }
    CloseHandle(started.hThread);
    process_ = started.hProcess;
    // Ready, or ended without opening the file.
    HANDLE either[] = {ready_, process_};
    if (WaitForMultipleObjects(2, either, FALSE, INFINITE) != WAIT_OBJECT_0) {
      Release();
      throw std::runtime_error("the file holder could not open the file");
    }
  }
  ~FileHolder() { Release(); }
  FileHolder(const FileHolder&) = delete;
  FileHolder& operator=(const FileHolder&) = delete;

  // Lets go of the file and waits until the holder has ended.
  void Release() {
    if (process_ == nullptr) return;
    SetEvent(release_);
    WaitForSingleObject(process_, INFINITE);
    CloseHandle(process_);
    CloseHandle(ready_);
    CloseHandle(release_);
    process_ = nullptr;
  }

  // The holding process (null once released).
  HANDLE process() const { return process_; }

  // The id of a process that has ended (the holder started without its arguments); 0 when it
  // did not start.
  static DWORD EndedProcessId() {
    std::wstring line = L"\"" + BesideProgram(L"file_holder.exe") + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
      return 0;
    }
    WaitForSingleObject(started.hProcess, INFINITE);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return started.dwProcessId;
  }

  static std::wstring BesideProgram(const wchar_t* name) {
    wchar_t path[MAX_PATH] = {};
    std::wstring folder(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
    return folder.substr(0, folder.find_last_of(L'\\') + 1) + name;
  }

 private:
  HANDLE process_ = nullptr;
  HANDLE ready_ = nullptr;
  HANDLE release_ = nullptr;
};

}  // namespace lumo::testing
