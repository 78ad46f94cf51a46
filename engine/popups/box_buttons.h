#pragma once
// The buttons of the engine's modal boxes. A box takes its button titles as one text in which
// "&&" separates them, in the order shown; the answer of a box is the 0-based index of the
// pressed button.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumo::engine {

// The titles in order. Empty parts are dropped; with none left the box has one button "确定".
std::vector<std::u16string> SplitButtonTitles(std::u16string_view joined);

// The answer of a box closed without a button (a refusal).
inline constexpr int32_t kBoxClosed = -1;

// True when pressing the button means the box was cancelled: the title "取消". A text box
// answers its text for every other button.
bool IsCancelButton(std::u16string_view title);

}  // namespace lumo::engine
