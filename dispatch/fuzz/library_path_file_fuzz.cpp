// The one-line path files at the drive roots ("C:\LumoCore_win32.ini", then D:) are written by
// anyone. The input is split at its first 0xFF byte into the two files' contents; the search must
// not misbehave, and the folder it finds is the run folder or a prefix of a path file's path.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dispatch/library_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\xFF');
  const std::string c_file(input.substr(0, split));
  const std::string d_file(split == std::string_view::npos ? std::string_view() : input.substr(split + 1));
  // The first byte of the input chooses which paths exist: the designer module, the support
  // module, and whether a path file's path names a file.
  const uint8_t choice = size ? data[0] : 0;
  lumo::LibraryFolderProbe probe;
  probe.run_folder = "C:\\Program Files\\Lumo";
  probe.file_exists = [&](const std::string& path) {
    if (path == probe.run_folder + "\\" + lumo::kDesignerModuleName) return (choice & 1) != 0;
    if (path == probe.run_folder + "\\lib\\" + lumo::kSupportModuleName) return (choice & 2) != 0;
    return (choice & 4) != 0;
  };
  probe.read_text = [&](const std::string& path) {
    if (path == "C:\\LumoCore_win32.ini") return c_file;
    if (path == "D:\\LumoCore_win32.ini") return d_file;
    return std::string();
  };
  const std::string folder = lumo::FindLibraryFolder(probe);
  const bool from_c = c_file.rfind(folder, 0) == 0, from_d = d_file.rfind(folder, 0) == 0;
  if (folder != probe.run_folder && !from_c && !from_d) __builtin_trap();
  return 0;
}
