#pragma once
// The text a system edit box is given to show a control's content: the content with what the
// system's text layout cannot take replaced (engine/controls/edit_text_display.h), the characters
// directions those the system's own character types give.
#include <string>
#include <string_view>

namespace lumo::engine {

std::wstring ShowableEditText(std::u16string_view content);

}  // namespace lumo::engine
