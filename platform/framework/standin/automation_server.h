// Test-only automation channel: with LUMO_TEST_AUTOMATION=1 in the environment the framework
// opens a message-only window that answers WM_COPYDATA requests from a test program in another
// process. Without the variable nothing is opened.
#pragma once

#include <string>
#include <vector>

namespace lumo::framework {

void StartAutomationIfEnabled();
bool AutomationRunning();

// Serves one decoded request; the answer's first field is "ok" or "error". Requests:
//   list                                  -> per window: "window", id, title; per control:
//                                            "control", window id, control id, kind, name
//   press  window|0  control  [event] [a1..a4]   raises the event (after the answer is sent)
//   get    window|0  control|0  property   -> the value as text (bytes in hex)
//   boxes [buttons]                       -> per open message box: title, text (and with
//                                            "buttons" its button titles joined by "&&")
//   answer button [typed text]            presses a button of the open message box: by caption,
//                                            by 0-based index on the engine's boxes, by control
//                                            id on others; -1 closes the box without a button;
//                                            the typed text first fills the box's edit field
// A control is named by its name or its number; window 0 means the first window that has it.
std::vector<std::string> ServeAutomationRequest(const std::vector<std::string>& request);

}  // namespace lumo::framework
