/*
 * Keeps one never-freed pop-up state. A reset deletes every timer, then destroys each list from a
 * copied handle vector, because destroying a list edits the table being walked.
 */
#include "engine/popups/popups_state.h"

#include <vector>

namespace lumo::engine {

PopupsState& PopupsArea() {
  static PopupsState& state = *new PopupsState;
  return state;
}

void ResetPopupsState() {
  DeleteAllEngineTimers();
  std::vector<int32_t> lists;
  PopupsArea().lists.ForEach([&](int32_t handle, const PopupList&) { lists.push_back(handle); });
  for (int32_t handle : lists) DestroyPopupList(handle);
}

}  // namespace lumo::engine
