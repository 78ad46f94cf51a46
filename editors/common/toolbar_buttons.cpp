/*
 * Implements the shared toolbar routines over ToolbarButtons, each as one pass by index from 0 to
 * Count. Reading combines the item data of selected buttons, by OR for styles and by first match
 * for a mode. Writing sets the state of every button, so no earlier selection lingers.
 */
#include "editors/common/toolbar_buttons.h"

namespace lumo::editors {
namespace {

// value is written only on a hit; otherwise the caller's value stays untouched.
bool FirstChecked(const ToolbarButtons& toolbar, int32_t& value) {
  for (int32_t i = 0; i < toolbar.Count(); ++i) {
    if (toolbar.Selected(i)) {
      value = toolbar.Data(i);
      return true;
    }
  }
  return false;
}

// Sets every button, selected or not, from the predicate applied to its item data.
void SelectWhere(ToolbarButtons& toolbar, auto&& selected) {
  for (int32_t i = 0; i < toolbar.Count(); ++i) toolbar.SetSelected(i, selected(toolbar.Data(i)));
}

}  // namespace

int32_t FontStyleBits(const ToolbarButtons& toolbar) {
  int32_t bits = 0;
  for (int32_t i = 0; i < toolbar.Count(); ++i) {
    if (toolbar.Selected(i)) bits |= toolbar.Data(i);
  }
  return bits;
}

int32_t FirstCheckedButtonValue(const ToolbarButtons& first, const ToolbarButtons& second) {
  int32_t value = 0;
  // Short-circuit evaluation means the second toolbar is scanned only when the first has no
  // selected button.
  if (FirstChecked(first, value) || FirstChecked(second, value)) return value;
  return 0;
}

void CheckButtonByIndex(ToolbarButtons& toolbar, int32_t index) {
  for (int32_t i = 0; i < toolbar.Count(); ++i) toolbar.SetSelected(i, i == index);
}

void SelectButtonsByBits(ToolbarButtons& toolbar, int32_t bits) {
  SelectWhere(toolbar, [bits](int32_t data) { return (bits & data) != 0; });
}

void SelectButtonByValue(ToolbarButtons& first, ToolbarButtons& second, int32_t value) {
  SelectWhere(first, [value](int32_t data) { return data == value; });
  SelectWhere(second, [value](int32_t data) { return data == value; });
}

}  // namespace lumo::editors
