/*
 * Keeps the found library folder and the file-system probe in the dispatch state, so one search
 * serves the process. LibraryFolder searches once, with the probe that SetLibraryFolderProbe gave
 * or the system probe made on first need, then returns the cached copy. HasDesignerModule and
 * RunFolder use the same probe.
 */
#include "dispatch/library_folder.h"

#include <cstring>
#include <optional>

#include "dispatch/dispatch_state.h"

namespace lumo {
namespace {

std::optional<std::string>& Cache() { return CurrentDispatchState().library_folder.cache; }

std::optional<LibraryFolderProbe>& Probe() { return CurrentDispatchState().library_folder.probe; }

}  // namespace

#ifdef _WIN32
LibraryFolderProbe SystemLibraryFolderProbe();  // library_folder_win.cpp
#else
// Off Windows there are no drive roots; the folder is only found through a probe a test sets.
static LibraryFolderProbe SystemLibraryFolderProbe() {
  return {"", [](const std::string&) { return false; }, [](const std::string&) { return std::string(); }};
}
#endif

std::string FindLibraryFolder(const LibraryFolderProbe& probe) {
  const std::string& run = probe.run_folder;
  if (probe.file_exists(run + "\\" + kDesignerModuleName)) return run;
  if (probe.file_exists(run + "\\lib\\" + kSupportModuleName)) return run;
  for (const char* path_file : {"C:\\LumoCore_win32.ini", "D:\\LumoCore_win32.ini"}) {
    std::string text = probe.read_text(path_file);
    // Only the bytes before the first zero byte count; with no zero byte, find gives npos and the
    // whole text stays.
    text = text.substr(0, text.find('\0'));
    if (!text.empty() && probe.file_exists(text)) {
      // The whole suffix length is cut, whatever those bytes are.
      const size_t cut = std::strlen(kEngineModuleSuffix);
      // Example: "D:\L\LumoCore_Win32.lib" (23 bytes) minus the 19-byte suffix gives "D:\L"; a
      // path of 19 bytes or fewer gives an empty folder, not the run folder.
      return text.size() > cut ? text.substr(0, text.size() - cut) : std::string();
    }
  }
  return run;
}

std::string LibraryFolder() {
  auto& cache = Cache();
  if (!cache) {
    if (!Probe()) Probe() = SystemLibraryFolderProbe();
    cache = FindLibraryFolder(*Probe());
  }
  return *cache;
}

bool HasDesignerModule() {
  if (!Probe()) Probe() = SystemLibraryFolderProbe();
  return Probe()->file_exists(LibraryFolder() + "\\" + kDesignerModuleName);
}

std::string RunFolder() {
  if (!Probe()) Probe() = SystemLibraryFolderProbe();
  return Probe()->run_folder;
}

void SetLibraryFolderProbe(LibraryFolderProbe probe) {
  Probe() = std::move(probe);
  // Clearing the cache makes the next LibraryFolder call search again with the new probe.
  Cache().reset();
}

}  // namespace lumo
