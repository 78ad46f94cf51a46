#pragma once
// Finding the Lumo library folder: the run folder when it holds the designer's plug-in file or the
// engine's support module in "lib"; else the folder of the engine module named in the one-line
// path file at the root of C: (then D:); else the run folder. Found once per process.
#include <functional>
#include <string>

namespace lumo {

// What the search needs of the file system; the Windows program passes the real one, tests a fake.
struct LibraryFolderProbe {
  std::string run_folder;                                        // without trailing backslash
  std::function<bool(const std::string& path)> file_exists;
  std::function<std::string(const std::string& path)> read_text;  // "" when missing
};

// The search itself, without the cache.
std::string FindLibraryFolder(const LibraryFolderProbe& probe);

// The process-wide cached folder. The first call searches with the probe that
// SetLibraryFolderProbe gave (on Windows the real file system by default); later calls only copy.
std::string LibraryFolder();
bool HasDesignerModule();
// The program's own folder (without trailing backslash), whatever the library folder is: code the
// program loads, such as the web view library, comes only from here.
std::string RunFolder();
void SetLibraryFolderProbe(LibraryFolderProbe probe);  // also clears the cache (tests)

// The file names the search looks for.
inline constexpr char kDesignerModuleName[] = "lumo_designer_win32.dll";
inline constexpr char kSupportModuleName[] = "LumoCore.lib";
inline constexpr char kEngineModuleSuffix[] = "\\LumoCore_Win32.lib";

}  // namespace lumo
