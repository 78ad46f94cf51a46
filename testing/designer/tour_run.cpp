/*
 * Drives one host-mode edit for the tour: the constructor writes the value into the host's data,
 * starts the program on the host window and connects the channel, leaving started_ false when any
 * step fails. The click, key and read helpers dereference client_, so they need a started run. A
 * click or key helper returns true only when the input went in and a later sync answered, so a
 * check after it sees the input's effect.
 */
#include "testing/designer/tour_run.h"

#include "testing/designer/end_to_end.h"
#include "testing/designer/real_input.h"

namespace lumo::designer {

TourRun::TourRun(int32_t edit_type, const std::vector<uint8_t>& value, const std::string& program)
    : host_(1400, 940) {
  if (!host_.WriteData(value) ||
      !StartHostModeEdit(host_, HostEditRequest(-edit_type, host_.window()), false, program))
    return;
  client_ = framework::AutomationClient::Connect(host_.process_id(), kEndToEndWaitMs);
  started_ = client_.has_value();
}

bool TourRun::Click(const std::string& window, const std::string& control) {
  return ClickControl(*client_, host_.process_id(), window, control) && client_->Sync(kEndToEndWaitMs);
}

bool TourRun::ClickPart(const std::string& window, const std::string& control, int index) {
  return ClickControlPart(*client_, host_.process_id(), window, control, index) && client_->Sync(kEndToEndWaitMs);
}

bool TourRun::ClickAt(const std::string& window, const std::string& control, POINT at, MouseButton button,
                      WORD held) {
  return ClickControlAt(*client_, host_.process_id(), window, control, at, button, held) &&
         client_->Sync(kEndToEndWaitMs);
}

bool TourRun::Keys(std::initializer_list<WORD> keys, WORD held) {
  bool sent = true;
  {
    // Held until the program has taken the keys.
    std::optional<KeyHeld> key;
    if (held != 0) key.emplace(held);
    sent = (!key || key->held()) && PressKeys(keys) && client_->Sync(kEndToEndWaitMs);
  }
  // The held key is let go at the end of the scope above, and this second sync makes the program
  // take that release before the next step.
  return sent && client_->Sync(kEndToEndWaitMs);
}

bool TourRun::Until(const std::function<bool()>& condition) {
  return DesignerHost::PumpUntil(condition, kEndToEndWaitMs);
}

std::optional<std::string> TourRun::Get(const std::string& window, const std::string& control, int property) {
  const auto answer = client_->Request({"get", window, control, std::to_string(property)});
  if (!AnsweredOk(answer) || answer->size() < 2) return std::nullopt;
  return (*answer)[1];
}

bool TourRun::Shows(const std::string& window, const std::string& control) {
  return AnsweredOk(client_->Request({"rect", window, control}));
}

bool TourRun::PartHidden(const std::string& window, const std::string& control, int index) {
  // True only when the channel answers exactly these two fields; any other error or no answer
  // reads as not hidden.
  return client_->Request({"part", window, control, std::to_string(index)}) ==
         std::optional<std::vector<std::string>>{{"error", "no such part"}};
}

std::optional<std::pair<EditDone, std::vector<uint8_t>>> TourRun::Result() {
  if (!Until([&] { return !host_.edits_done().empty(); })) return std::nullopt;
  // The data file is read now, when the report is seen, not when the report came.
  return std::pair{host_.edits_done()[0], host_.ReadData()};
}

}  // namespace lumo::designer
