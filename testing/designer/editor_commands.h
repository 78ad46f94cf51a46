// The command toolbar ("辅助功能工具条EX7") buttons of the text and picture editors by index, as
// PressCommand takes them, and a text value as the engine keeps it.
#pragma once

#include <cstdint>
#include <vector>

namespace lumo::designer {

inline constexpr int kTextPaste = 3, kTextOk = 7, kTextCancel = 8;
inline constexpr int kPictureSave = 0, kPictureCopy = 2, kPicturePaste = 3, kPictureClear = 4,
                     kPictureIconLibrary = 5, kPictureTextPicture = 6, kPictureOk = 8, kPictureCancel = 9;

// "文本" as the engine keeps a text: UTF-16LE with its terminator.
inline const std::vector<uint8_t> kEngineText{0x87, 0x65, 0x2C, 0x67, 0x00, 0x00};

}  // namespace lumo::designer
