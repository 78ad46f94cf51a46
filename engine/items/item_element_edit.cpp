/*
 * Starts and ends in-cell typing on EditText elements. StartElementEdit marks field 16 and asks
 * the registered opener to show a typing field. FinishElementEdit clears that mark, stores a kept
 * text and hands it to the look's routine. The opener is kept in the shared items state, so
 * without a SetElementEditOpener call the mark is set but no field opens.
 */
#include "engine/items/item_element_edit.h"

#include <vector>

#include "common/text/text_convert.h"
#include "engine/controls/control_tree.h"
#include "engine/core/engine_blocks.h"
#include "engine/items/items_state.h"

namespace lumo::engine {
void SetElementEditOpener(ElementEditOpener opener) { ItemsArea().element_edit_opener = opener; }

void StartElementEdit(const ElementAddress& element) {
  ElementData* data = FindElementData(element);
  const ElementLook* look = FindElementLook(element);
  if (!data || !look || look->kind != kElementEditText) return;
  // The mark goes on before the opener runs, so the element already reads as editing while the
  // opener works.
  data->values[kEditingField] = 1;
  const ElementEditOpener opener = ItemsArea().element_edit_opener;
  // A missing opener leaves the element marked as editing; only an opener that answers false
  // undoes the mark.
  if (!opener || opener(element)) return;
  // The data is looked up again rather than reused, since the opener ran in between; if the data
  // is gone there is nothing to clear.
  if ((data = FindElementData(element))) data->values[kEditingField] = 0;
}

void FinishElementEdit(const ElementAddress& element, bool keep, std::u16string_view text) {
  ElementData* data = FindElementData(element);
  if (!data) return;  // the control or its row went away meanwhile
  data->values[kEditingField] = 0;
  RequestRedraw(element.control);
  if (!keep) return;
  // The text is stored even when the look has no routine to tell.
  data->text = Utf16ToBytes(text);
  const ElementLook* look = FindElementLook(element);
  if (!look || !look->routine) return;
  uint8_t* block = NewCountedBlock(data->text.data(), data->text.size());
  // When the counted block cannot be made, the routine still runs, with 0 for the text.
  const EngineAddress given = block ? GiveToRing(RingKind::kText, block) : 0;
  const auto routine = reinterpret_cast<ElementEditRoutine>(look->routine);
  routine(element.control, kElementEditEnded, element.level, element.row, element.column, element.slot, 0, 0, given);
}

}  // namespace lumo::engine
