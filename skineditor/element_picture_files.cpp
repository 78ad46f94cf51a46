/*
 * Gives the skin editors' element lists a picture reader that reads any path through the
 * framework's file reader.
 */
#include "skineditor/element_picture_files.h"

#include "platform/framework/services.h"

namespace lumo::skineditor {

skin::PictureFiles ElementPictureFiles() {
  return {.read_file = [](std::string_view path) { return framework::ReadFileBytes(path); }};
}

}  // namespace lumo::skineditor
