/*
 * Keeps each registered number box's text valid while the user types. Every content change goes
 * through OnChanged, which accepts the text, rewrites it in its stored form, or restores the last
 * accepted text, always through PutBack. Each Box remembers its last accepted text in shown and
 * known. setting_ marks PutBack's own property writes so that the change they raise is ignored.
 * SetWindow must run once the window exists and before changes arrive, so the remembered texts
 * start from what the boxes show.
 */
#include "editors/common/number_boxes.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <variant>

#include "binding/commands.h"
#include "common/text/decimal_numbers.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/framework.h"

namespace lumo::editors {
namespace {

constexpr int32_t kText = props::EditboxEx::kContentCp936;
constexpr int32_t kWordMs = 3000;

// The system edit field the engine's edit box types through.
HWND TypingField(int32_t window_id, int32_t control) {
  const HWND box = framework::ControlHandle(window_id, control);
  // Null when the box has no system handle or no child Edit window; PutBack then sets the text
  // without restoring the caret.
  return box ? FindWindowExW(box, nullptr, L"Edit", nullptr) : nullptr;
}

// The word, in a tip under the box.
void SayBeside(HWND box, const std::string& word) {
  RECT rect{};
  if (!box || !GetWindowRect(box, &rect)) return;
  PopUpTipBoxEx(word, static_cast<int32_t>(rect.left), static_cast<int32_t>(rect.bottom + 2), 0, 0, 0, kWordMs);
  ControlUpdateCache();
}

}  // namespace

std::string NumberBoxes::Text(int32_t control) const {
  const framework::PropertyValue value = framework::GetProperty(window_id_, control, kText);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return {};
}

void NumberBoxes::SetWindow(int32_t window_id) {
  window_id_ = window_id;
  for (auto& [control, box] : boxes_) {
    box.shown = Text(control);
    box.known = true;
  }
}

void NumberBoxes::PutBack(int32_t control, const std::string& text) {
  const HWND field = TypingField(window_id_, control);
  DWORD start = 0, caret = 0;
  const int before = field ? GetWindowTextLengthW(field) : 0;
  if (field) SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&caret));
  // setting_ brackets the write because the property change re-enters OnChanged, which must not
  // judge the program's own text.
  setting_ = true;
  framework::SetProperty(window_id_, control, kText, text);
  setting_ = false;
  boxes_[control].shown = text;
  boxes_[control].known = true;
  if (!field) return;
  const int after = GetWindowTextLengthW(field);
  // The caret moves back by as many characters as the rewrite removed. For example, if the box
  // showed "123" and "x" was typed after "12", the text is "12x3" with the caret at 3; putting
  // back "123" gives before 4 and after 3, so the caret lands at 2, where the x was typed. The
  // result is clamped to the range 0 to after.
  const int at = std::clamp(static_cast<int>(caret) - (before - after), 0, after);
  SendMessageW(field, EM_SETSEL, static_cast<WPARAM>(at), at);
}

bool NumberBoxes::OnChanged(int32_t control) {
  // During PutBack's own write this returns false. For a control that is not a number box it
  // returns true, so that box's change stands.
  if (setting_ || !Has(control)) return !setting_;
  Box& box = boxes_[control];
  const std::string typed = Text(control);
  std::optional<std::string> shown = NumberFieldText(typed);
  // A valid negative text is refused when the box takes no minus.
  if (shown && !box.negative && !shown->empty() && shown->front() == '-') shown.reset();
  std::string word;
  // The limit is asked only about a real number. An empty text or a lone minus passes unchecked,
  // and so does every value when no limit is set.
  if (shown && !shown->empty() && *shown != "-" && limit_) word = limit_(control, LeadingInt32(*shown));
  if (shown && word.empty()) {
    if (*shown == typed) {
      box.shown = typed;
      box.known = true;
      return true;
    }
    PutBack(control, *shown);  // "05" shows the 5 it stores
    return true;
  }
  // Refused: the box shows what it showed before the key.
  PutBack(control, box.known ? box.shown : std::string());
  if (!word.empty()) SayBeside(framework::ControlHandle(window_id_, control), word);
  return false;
}

void NumberBoxes::ShowStored(int32_t control, int32_t stored) {
  if (!Has(control)) return;
  const std::string text = std::to_string(stored);
  // The box is rewritten only when its text differs, so an equal text keeps its caret and raises
  // no change.
  if (Text(control) != text) PutBack(control, text);
  boxes_[control].shown = text;
  boxes_[control].known = true;
}

}  // namespace lumo::editors
