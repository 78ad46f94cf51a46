// The real file system for the library folder search (Windows).
#include <windows.h>

#include <string>

#include "common/files/special_folders.h"
#include "common/text/wide_text.h"
#include "common/win/handle_owners.h"
#include "dispatch/library_folder.h"

namespace lumo {
LibraryFolderProbe SystemLibraryFolderProbe() {
  LibraryFolderProbe probe;
  std::wstring run = RunningProgramFolder();
  if (!run.empty()) run.pop_back();  // the run folder has no trailing backslash
  probe.run_folder = WideToText(run);
  probe.file_exists = [](const std::string& path) {
    DWORD attributes = GetFileAttributesW(TextToWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  };
  probe.read_text = [](const std::string& path) {
    std::string text;
    UniqueFile file = OwnFile(CreateFileW(TextToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return text;
    char buffer[4096];
    DWORD read = 0;
    // A path file holds one path; more than 64 KB is not one.
    while (text.size() < 65536 && ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0)
      text.append(buffer, read);
    return text;
  };
  return probe;
}

}  // namespace lumo
