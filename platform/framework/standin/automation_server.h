// Test-only automation channel: with LUMO_TEST_AUTOMATION=1 in the environment the framework
// opens a message-only window that answers WM_COPYDATA requests from a test program in another
// process. Without the variable nothing is opened.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/form_registry.h"

namespace lumo::framework {

void StartAutomationIfEnabled();
bool AutomationRunning();

// Serves one decoded request; the answer's first field is "ok" or "error". Requests:
//   list                                  -> per window: "window", id, title; per control:
//                                            "control", window id, control id, kind, name
//   focus                                 -> window id, control id and name of the control that has
//                                            the keyboard focus (nothing after "ok" when none has)
//   unbound                               -> per layout event an opened window's handler table
//                                            lacks: "<window> <control> <handler>"
//   rect   window|0  control              -> the control's left, top, right, bottom on the screen
//   handle window|0  control              -> the control's window handle (control 0: the window's),
//                                            in decimal
//   press  window|0  control  [event] [a1..a4]   raises the event (after the answer is sent)
//   get    window|0  control|0  property   -> the value as text (bytes in hex)
//   boxes [buttons]                       -> per open message box: title, text (and with
//                                            "buttons" its button titles joined by "&&")
//   answer button [typed text]            presses a button of the open message box: by caption,
//                                            by 0-based index on the engine's boxes, by control
//                                            id on others; -1 closes the box without a button;
//                                            the typed text first fills the box's edit field
//   set    window|0  control  property  int|text|hex  value  [event|-]
//                                         sets a property as a user's input would: an int32, a
//                                            code page 936 text or bytes in hex; then raises the
//                                            given event, by default the kind's change event
//                                            (edit box, slider, scroll bar, colour board, slide
//                                            button: event 0), "-" none (after the answer)
//   choose entry                          chooses an entry of the open engine menu or drop list
//                                            (its deepest level): by title, or by 0-based index
//                                            when the field is a number; an entry with a
//                                            sub-menu opens it
//   select window|0  control  index       clicks item `index` (0-based) of a tree list, list box,
//                                            icon list, tool bar or super list (after the answer)
//   cell   window|0  control  row  column  text
//                                         types the text into the edit element of a super list's
//                                            cell and ends with Enter (after the answer)
//   has    window|0  control  index       "ok" when the item control has item `index`; clicks nothing
//   title  window|0  control  index       -> the title of item `index` of a toolbar, icon list,
//                                            list box or tree list
//   part   window|0  control  index       -> the screen's left, top, right, bottom of part `index`
//                                            (0-based) of an engine control, the part of it inside
//                                            the control: a toolbar's button, a tab control's page
//                                            head, a row of a list box, tree list or super list, an
//                                            icon list's icon (a list's part scrolled into view), a
//                                            window's title-bar control button
//   hold   ctrl|shift ...                 the program's key state (IsCtrlDown, IsShiftDown) reads
//                                            the keys as down until the next request and what it
//                                            raises have run
//   sync                                  "ok" once every request before it and what they raised
//                                            have run and the program's message queue is empty
//                                            (a modal box left open is waiting: it counts as
//                                            done); answered by a later message, not inside the
//                                            request (AutomationClient::Sync waits for it); keys
//                                            held stay held for the next request
// A control is named by its name or its number; window 0 means the first window that has it.
// Each request answers an error for an unknown window, control, property, item or entry.
std::vector<std::string> ServeAutomationRequest(const std::vector<std::string>& request);

// For the requests' files: the window and control two fields name (both null when none), and a
// task run after the answer has been sent (in order), so a handler it calls may open a modal box.
std::pair<std::shared_ptr<WindowEntry>, std::shared_ptr<ControlEntry>> ResolveAutomationControl(
    const std::string& window_field, const std::string& control_field);
void RunAfterAutomationAnswer(std::function<void()> task);

}  // namespace lumo::framework
