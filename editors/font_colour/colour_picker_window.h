// The colour picker ("Lumo取色器"): a modal window that lets the user choose one ARGB colour from
// the colour board, the screen (eyedropper), the favourites file and four built-in cards.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace lumo::editors {

// Opens the picker modally over `owner` and answers the board's colour when the user pressed
// "确定", otherwise `initial`.
int32_t OpenColourPicker(int32_t initial, int32_t on_top, int32_t close_on_focus_loss, HWND owner = nullptr);

// The favourites file: the library folder's "myclour.ini".
std::string ColourFavouritesFile();

// The 0x00BBGGRR colour of the screen pixel under the mouse pointer.
int32_t ScreenPixelColour();

}  // namespace lumo::editors
