// The one box that says a value was not read whole (or a paste was damaged), answered as a user
// would, for the end-to-end tests of damaged values.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/standin/automation_client.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"

namespace lumo::designer {

// Waits for the one box, titled "提示", that says `text`, and presses its button: false when it
// did not come or was not answered. Another title or text, or more than one box, fails the test.
inline bool AnswerDamagedBox(framework::AutomationClient& client, const std::string& text) {
  std::string button;
  const bool shown = DesignerHost::PumpUntil(
      [&] {
        auto boxes = client.Request({"boxes", "buttons"});
        if (!AnsweredOk(boxes) || boxes->size() < 4) return false;
        EXPECT_EQ((*boxes)[1], "提示");
        EXPECT_EQ((*boxes)[2], text);
        EXPECT_EQ(boxes->size(), 4u) << "one box";
        button = (*boxes)[3];
        return true;
      },
      kEndToEndWaitMs);
  return shown && AskUntilOk(client, {"answer", button}) && client.Sync(kEndToEndWaitMs);
}

}  // namespace lumo::designer
