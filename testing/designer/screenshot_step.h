// Screenshot steps for tools/screenshots.sh: with LUMO_SCREENSHOT_STEPS naming a folder, a test
// stops where a window shows what a designer should look at, writes <name>.ready there (holding
// the rectangle around the program's visible windows) and goes on once the script has written
// <name>.done. The script takes the picture once two captures in a row are alike.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/framework/standin/automation_client.h"

namespace lumo::designer {

// The steps folder; nothing when screenshots are not asked for.
std::optional<std::string> ScreenshotStepsFolder();

// Waits until the program has run what was sent and drawn (its message queue is empty), then
// hands the step to the script and waits until it is done. False when the program did not sync or
// the script did not answer.
[[nodiscard]] bool ShootStep(framework::AutomationClient& client, DWORD process_id, const std::string& name);

}  // namespace lumo::designer
