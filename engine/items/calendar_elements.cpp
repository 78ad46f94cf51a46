/*
 * Keeps the cell elements of each calendar control, read from the item-data property and cached
 * with a copy of the bytes they came from. A lookup first drops the entries of controls that no
 * longer exist. It then reads the elements again only when the property bytes differ from the
 * cached copy.
 */
#include "engine/items/calendar_elements.h"

#include <map>

#include "engine/abi/control_properties.h"
#include "engine/controls/calendar_grid.h"
#include "engine/controls/control_tree.h"
#include "engine/items/item_data_elements.h"
#include "engine/items/items_state.h"

namespace lumo::engine {
namespace {

// Position of the calendar-data property in the control's properties vector: its number less the
// first own number.
constexpr size_t kItemDataIndex = props::CalendarBoxEx::kCalendarData - props::kFirstOwnNumber;

std::map<int32_t, CalendarElements>& Calendars() { return ItemsArea().calendars; }

}  // namespace

CalendarElements* CalendarElementsOf(int32_t control) {
  const EngineControl* found = FindControl(control);
  auto& calendars = Calendars();
  // Pruning happens on every call, before the kind check, so even lookups of other controls trim
  // the map.
  for (auto it = calendars.begin(); it != calendars.end();)  // forget calendars that are gone
    it = FindControl(it->first) ? std::next(it) : calendars.erase(it);
  // The answer is null for unknown controls, other kinds, and properties too short to hold the
  // item data.
  if (!found || found->kind->code != kKindCalendar || found->properties.size() <= kItemDataIndex) return nullptr;
  const std::vector<uint8_t>& item_data = found->properties[kItemDataIndex].bytes;
  auto [it, made] = calendars.try_emplace(control);
  CalendarElements& elements = it->second;
  // Looks and cells are read again only for a new entry or when the bytes differ from the cached
  // copy.
  if (made || elements.source != item_data) {
    ItemDataElements read = ReadItemDataElements(item_data);
    elements.source = item_data;
    elements.item_looks = std::move(read.looks);
    elements.cells = std::move(read.items);
    // The cells are forced to kCalendarCells rows: missing items become empty rows and extra items
    // are dropped.
    elements.cells.resize(kCalendarCells);
  }
  return &elements;
}

}  // namespace lumo::engine
