#pragma once
// What the program puts on the clipboard, as a peer reads it. A watch takes the clipboard's
// sequence number when it starts (before the action that makes the program write) and reads the
// clipboard only after that number has moved on, once per change. So a check never takes a text
// from before the action, and never holds the clipboard open while the program waits to write it:
// under load, a peer polling the clipboard's text kept Wine's clipboard busy long enough for the
// program's write to give up.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/framework/services.h"
#include "testing/designer/designer_host.h"

namespace lumo::designer {

class ClipboardWatch {
 public:
  ClipboardWatch() : seen_(GetClipboardSequenceNumber()) {}

  // Runs the message loop until a change since the last look leaves a text for which `wanted`
  // holds; the last text read (nothing when the clipboard did not change, or could not be read,
  // before the time was up).
  std::optional<std::string> WaitFor(const std::function<bool(const std::string&)>& wanted, DWORD timeout_ms) {
    std::optional<std::string> text;
    DesignerHost::PumpUntil(
        [&] {
          const DWORD now = GetClipboardSequenceNumber();
          if (now == seen_) return false;
          std::optional<std::string> read = framework::GetClipboardText();
          if (!read) return false;  // held by another program: tried again on the next turn
          seen_ = now;
          text = std::move(read);
          return wanted(*text);
        },
        timeout_ms);
    return text;
  }

  std::optional<std::string> WaitForText(const std::string& expected, DWORD timeout_ms) {
    return WaitFor([&](const std::string& text) { return text == expected; }, timeout_ms);
  }

  // The text that the next change leaves.
  std::optional<std::string> NextText(DWORD timeout_ms) {
    return WaitFor([](const std::string&) { return true; }, timeout_ms);
  }

 private:
  DWORD seen_;
};

}  // namespace lumo::designer
