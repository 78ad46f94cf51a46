/*
 * Builds two rectangle records, raises the custom layout event with them, and reads back the place
 * the callback wrote into the second. NewRectangleRecord makes a record of kCustomLayoutMembers
 * int members, and ReadRectangleRecord accepts it only while it still has that many members, all
 * ints. AskCustomPlacement reads the result only after the event returns and only if the control
 * still exists. It destroys both records on every path, including when one of them could not be
 * made.
 */
#include "engine/controls/custom_layout.h"

#include <algorithm>

#include "engine/abi/custom_layout.h"
#include "engine/abi/record_exports.h"
#include "engine/controls/control_tree.h"
#include "engine/core/record_store.h"

namespace lumo::engine {
namespace {

// A record of the four rectangle members; 0 when the record table refuses one.
int32_t NewRectangleRecord(const LayoutRect& rect) {
  const int32_t record = Create_StructEx();
  if (record == 0) return 0;
  // The members are inserted first so that the index constants used below address existing int
  // slots.
  InsertMember_StructEx(record, 0, kCustomLayoutMembers);
  SetMemberInt_StructEx(record, kCustomLayoutLeft, rect.left);
  SetMemberInt_StructEx(record, kCustomLayoutTop, rect.top);
  SetMemberInt_StructEx(record, kCustomLayoutWidth, rect.width);
  SetMemberInt_StructEx(record, kCustomLayoutHeight, rect.height);
  return record;
}

bool ReadRectangleRecord(int32_t record, LayoutRect* rect) {
  if (GetMemberCount_StructEx(record) < kCustomLayoutMembers) return false;
  // The callback may have reshaped the result record: a short record or a non-int member gives no
  // answer, and a negative width or height read back becomes 0.
  for (int32_t member = 0; member < kCustomLayoutMembers; ++member)
    if (GetMemberType_StructEx(record, member) != kIntMember) return false;
  *rect = {GetMemberInt_StructEx(record, kCustomLayoutLeft), GetMemberInt_StructEx(record, kCustomLayoutTop),
           std::max(GetMemberInt_StructEx(record, kCustomLayoutWidth), 0),
           std::max(GetMemberInt_StructEx(record, kCustomLayoutHeight), 0)};
  return true;
}

}  // namespace

bool AskCustomPlacement(int32_t handle, int32_t parent, const LayoutRecord& record, const LayoutRect& now,
                        LayoutRect* placed) {
  const int32_t configured = NewRectangleRecord({record.left, record.top, record.width, record.height});
  const int32_t result = NewRectangleRecord(now);
  bool answered = false;
  if (configured != 0 && result != 0) {
    RaiseControlEvent(handle, kEventCustomLayout, parent, configured, result, 0);
    // The callback may have destroyed the control, so FindControl is checked before the record is
    // read; a dead control gives false.
    answered = FindControl(handle) != nullptr && ReadRectangleRecord(result, placed);
  }
  // Handles the callback already destroyed are no longer issued: destroying them does nothing.
  Destroy_StructEx(configured);
  Destroy_StructEx(result);
  return answered;
}

}  // namespace lumo::engine
