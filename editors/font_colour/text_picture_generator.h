// The text-to-picture generator ("图片文本生成"): the engine draws a text on a label in a chosen
// font, colours, size, alignment and angle; the label's drawing is the picture.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "editors/font_colour/picture_size_limit.h"

namespace lumo::editors {

// Opens the generator modally over `owner`. "确定" answers 1 and puts the drawn picture in
// `picture`; otherwise 0 and `picture` stays as it was.
int32_t OpenTextPictureGenerator(HWND owner, std::vector<uint8_t>& picture);

}  // namespace lumo::editors
