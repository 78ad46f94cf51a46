/*
 * Keeps a list, in the shared pop-up state, of the modal boxes now shown, with at most one entry
 * per window handle. It also exports testing calls that find a box by its window. One writes out
 * the box's texts and button titles. The other presses a button, chosen by index or by title,
 * through the box's own press callback.
 */
#include "engine/popups/win/open_boxes.h"

#include <algorithm>

#include "engine/abi/box_testing_exports.h"
#include "engine/popups/win/popups_win_state.h"

namespace lumo::engine {
namespace {

std::vector<OpenBox>& OpenBoxes() { return PopupsWinArea().open_boxes; }

}  // namespace

// Removing any earlier entry first keeps one entry per window, so entering a box again for the
// same window replaces its old entry.
void EnterOpenBox(OpenBox box) {
  LeaveOpenBox(box.window);
  OpenBoxes().push_back(std::move(box));
}

void LeaveOpenBox(HWND window) {
  std::erase_if(OpenBoxes(), [window](const OpenBox& box) { return box.window == window; });
}

// The pointer stays valid only until the next EnterOpenBox or LeaveOpenBox, since both can move or
// remove elements of the vector.
const OpenBox* FindOpenBox(HWND window) {
  auto& boxes = OpenBoxes();
  auto it = std::find_if(boxes.begin(), boxes.end(), [window](const OpenBox& box) { return box.window == window; });
  return it == boxes.end() ? nullptr : &*it;
}

}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_BOX_TESTING_API int32_t LUMO_ENGINE_CALL DescribeBoxForTesting(EngineAddress window, char16_t* out,
                                                                    int32_t capacity) {
  const OpenBox* box = FindOpenBox(reinterpret_cast<HWND>(window));
  if (!box) return 0;
  // Each part ends in a zero unit, so title "T", text "x" and a button "OK" give "T\0x\0OK\0",
  // which is 7 units. The full length is returned even when `capacity` cuts the copy short, so a
  // caller can pass null first to learn the size it needs.
  std::u16string description = box->title + u'\0' + box->text + u'\0';
  for (const auto& button : box->buttons) description += button + u'\0';
  if (out && capacity > 0)
    std::copy_n(description.begin(), std::min<size_t>(description.size(), static_cast<size_t>(capacity)), out);
  return static_cast<int32_t>(description.size());
}

LUMO_BOX_TESTING_API int32_t LUMO_ENGINE_CALL AnswerBoxForTesting(EngineAddress window, int32_t index,
                                                                  const char16_t* title, const char16_t* typed) {
  const OpenBox* box = FindOpenBox(reinterpret_cast<HWND>(window));
  if (!box) return 0;
  if (title) {
    const auto& buttons = box->buttons;
    // A title, when given, overrides `index`. An unknown title yields buttons.size(), one past the
    // last button, and the box's press callback then judges that index.
    auto it = std::find(buttons.begin(), buttons.end(), std::u16string(title));
    index = it == buttons.end() ? static_cast<int32_t>(buttons.size()) : static_cast<int32_t>(it - buttons.begin());
  }
  std::u16string typed_text = typed ? std::u16string(typed) : std::u16string();
  return static_cast<int32_t>(box->press(index, typed ? &typed_text : nullptr));
}
