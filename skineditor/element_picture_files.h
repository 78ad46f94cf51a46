#pragma once
// How the skin editors' element lists (clipboard, material files) read a picture that an older
// list names by path: through the program's file reader, wherever the file lies.
#include "skin/element_list.h"

namespace lumo::skineditor {

skin::PictureFiles ElementPictureFiles();

}  // namespace lumo::skineditor
