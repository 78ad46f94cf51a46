// The test program's side of the automation channel: finds the framework's automation window of
// a process and sends it requests (see automation_server.h for the requests).
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/bytes/byte_reader.h"
#include "platform/framework/standin/win_handles.h"

namespace lumo::framework {

// How long a request waits for its answer: a busy machine can make a press that redraws a window
// take many seconds. Callers that ask again until their minute is up get at least one more try.
inline constexpr DWORD kAutomationWaitMs = 30000;

class AutomationClient {
 public:
  // Waits up to timeout_ms for the process's automation window; nothing when it never appears.
  [[nodiscard]] static std::optional<AutomationClient> Connect(DWORD process_id, DWORD timeout_ms = kAutomationWaitMs);

  // Sends the request and answers the reply fields; nothing when the process did not answer.
  [[nodiscard]] std::optional<std::vector<std::string>> Request(const std::vector<std::string>& fields,
                                                                      DWORD timeout_ms = kAutomationWaitMs);

  // Waits until the program has run every request sent before and what they raised, and its
  // message queue is empty: a property read after it sees what an earlier press did.
  [[nodiscard]] bool Sync(DWORD timeout_ms = kAutomationWaitMs);
  // Whether the program's automation window is still there (false once the program has ended).
  [[nodiscard]] bool Connected() const { return IsWindow(server_) != FALSE; }
  [[nodiscard]] bool Press(std::string_view control, int32_t event = 0, int32_t window_id = 0);
  [[nodiscard]] std::optional<std::string> GetProperty(int32_t window_id, std::string_view control, int32_t number);
  // `typed`, when given, first becomes the text of the box's edit field.
  [[nodiscard]] bool AnswerMessageBox(std::string_view button, std::optional<std::string_view> typed = std::nullopt);

  // Where the reply window puts the answer it receives (kept apart so the client may move); a
  // damaged answer is kept with its failure, so the request ends at once instead of waiting on.
  using Answer = std::optional<ReadResult<std::vector<std::string>>>;

 private:
  AutomationClient(HWND server, UniqueWindow reply_window, std::unique_ptr<Answer> answer)
      : server_(server), answer_(std::move(answer)), reply_window_(std::move(reply_window)) {}
  HWND server_;
  std::unique_ptr<Answer> answer_;
  UniqueWindow reply_window_;  // goes before the answer it writes to

};

}  // namespace lumo::framework
