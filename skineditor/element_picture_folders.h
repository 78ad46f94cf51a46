#pragma once
// Where the skin editors' element lists (clipboard, material files) may read a picture that an
// older list names by path: the temporary folder and the library folder, through the program's
// file reader.
#include "skin/element_list.h"

namespace lumo::skineditor {

skin::PictureFolders ElementPictureFolders();

}  // namespace lumo::skineditor
