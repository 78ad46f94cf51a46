// The toolbar routines the font controls, the colour picker and the picture generators share:
// style switches read and set as bits of the buttons' item data, and one selected button across
// one or two toolbars.
#pragma once

#include <cstdint>

namespace lumo::editors {

// The buttons of one toolbar: count, item data and selected state by 0-based index.
class ToolbarButtons {
 public:
  virtual ~ToolbarButtons() = default;
  virtual int32_t Count() const = 0;
  virtual int32_t Data(int32_t index) const = 0;
  virtual bool Selected(int32_t index) const = 0;
  virtual void SetSelected(int32_t index, bool selected) = 0;
};

// The OR of the item data of every selected button; 0 when none is selected.
int32_t FontStyleBits(const ToolbarButtons& toolbar);
// The item data of the first selected button of `first`, else of `second`; 0 when neither has one.
int32_t FirstCheckedButtonValue(const ToolbarButtons& first, const ToolbarButtons& second);
// Selects the button at `index` and clears the others; -1 clears them all.
void CheckButtonByIndex(ToolbarButtons& toolbar, int32_t index);
// Each button becomes selected exactly when its item data shares a bit with `bits`.
void SelectButtonsByBits(ToolbarButtons& toolbar, int32_t bits);
// In both toolbars each button becomes selected exactly when its item data equals `value`.
void SelectButtonByValue(ToolbarButtons& first, ToolbarButtons& second, int32_t value);

}  // namespace lumo::editors
