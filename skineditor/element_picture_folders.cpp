/*
 * Gives the skin editors' element lists the temporary folder, the library folder and a reader for
 * picture files, which reads any path through the framework's file reader.
 */
#include "skineditor/element_picture_folders.h"

#include "common/files/special_folders.h"
#include "dispatch/library_folder.h"
#include "platform/framework/services.h"

namespace lumo::skineditor {

skin::PictureFolders ElementPictureFolders() {
  return {.temporary = GetTempFolder(),
          .library = LibraryFolder(),
          .read_file = [](std::string_view path) { return framework::ReadFileBytes(path); }};
}

}  // namespace lumo::skineditor
