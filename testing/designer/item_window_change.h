// The one change that the item-list windows' runs make on a sample, through the automation channel
// from another process (or the program's own thread), and the typing into a row of the parameter
// panel it needs: the row's edit, or its drop-down, is a clone of a template named
// "<template>#<number>" whose tag is "<row>|1". A click in the item tree rebuilds the panel after
// the request is answered, so a caller waits until the tree shows the item selected before it
// looks for the row.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/standin/automation_client.h"
#include "testing/designer/samples/item_window_samples.h"

namespace lumo::designer {

// The table's sample of an item edit type; the type must be one the table has.
const ItemWindowSample& ItemWindowSampleOf(int32_t edit_type);

// Whether the item tree shows `item` selected now.
bool ItemTreeSelects(framework::AutomationClient& client, int item);

// A row's edit or drop-down: its window and control numbers, its text property, and the number of
// its keyboard event.
struct RowField {
  std::string window;
  std::string control;
  int text_property = 0;
  int key_event = 0;
};

// The row's edit or drop-down as the panel shows it now (no messages are pumped); nothing while it
// is not there.
std::optional<RowField> FindRowField(framework::AutomationClient& client, int row);

// A row's picker button ("编辑<kind>", a clone tagged "<row>|2"): its window and control numbers.
struct RowButton {
  std::string window;
  std::string control;
};

// The row's picker button as the panel shows it now (no messages are pumped); nothing while it is
// not there.
std::optional<RowButton> FindRowButton(framework::AutomationClient& client, int row);

// Sets the field's text as the user's typing does ("set", which raises an edit's change event).
bool TypeIntoRow(framework::AutomationClient& client, const RowField& field, std::string_view text);

// The change: the sample's chosen item clicked in the tree (once the tree shows it), its typed text
// in its typed row, "新增" on the item toolbar. Each step is retried until taken, up to timeout_ms,
// pumping this thread's messages meanwhile.
bool MakeSampleChange(framework::AutomationClient& client, const ItemWindowSample& s, DWORD timeout_ms);

}  // namespace lumo::designer
