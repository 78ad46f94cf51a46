#pragma once
// The engine's open modal boxes, kept while each is shown, so that a test program can list them
// and press their buttons (through the exports in box_testing_exports.h).
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lumo::engine {

enum class BoxPress : int32_t { kPressed = 1, kNoSuchButton = -1, kNoInputField = -2 };

struct OpenBox {
  HWND window = nullptr;
  std::u16string title, text;
  std::vector<std::u16string> buttons;  // in the order shown
  // Types `typed` (when given) into the box's input field, then presses button `index`, or
  // closes the box without a button for -1. The box acts on it after the caller returns. A box
  // without an input field refuses typed text before it looks at the index.
  std::function<BoxPress(int32_t index, const std::u16string* typed)> press;
};

void EnterOpenBox(OpenBox box);
void LeaveOpenBox(HWND window);
// The open box shown in `window`; null when there is none.
const OpenBox* FindOpenBox(HWND window);

}  // namespace lumo::engine
