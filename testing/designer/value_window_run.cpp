/*
 * Runs one value editor's edit with real input: the constructor starts the program on the value
 * and counts the run started only once the channel answers a read of the probe control in window
 * "0". Clicks aim at screen places read from the channel, and failing helpers tell gtest what the
 * program showed. Reads sync first, so they see what earlier input caused; Becomes and TypeAtEnd
 * build on Get and ClickAndType.
 */
#include "testing/designer/value_window_run.h"

#include <gtest/gtest.h>

#include "common/text/wide_text.h"
#include "engine/abi/control_properties.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/real_input.h"

namespace lumo::designer {

ValueWindowRun::ValueWindowRun(int32_t edit_type, const std::vector<uint8_t>& value, const char* probe, int host_width, int host_height,
                               const std::string& program)
    : host_(host_width, host_height) {
  if (!host_.WriteData(value) || !StartHostModeEdit(host_, HostEditRequest(-edit_type, host_.window()), false, program))
    return;
  client_ = framework::AutomationClient::Connect(host_.process_id(), kEndToEndWaitMs);
  started_ = client_ && DesignerHost::PumpUntil(
                            [&] { return AnsweredOk(client_->Request({"get", "0", probe, "2"})); }, kEndToEndWaitMs);
  if (!started_) ADD_FAILURE() << "the editor did not open: " << ProgramWindowsText(host_.process_id());
}

std::string ValueWindowRun::WindowTitled(const std::string& title) {
  std::string found;
  DesignerHost::PumpUntil(
      [&] {
        const auto list = client_->Request({"list"});
        if (!AnsweredOk(list)) return false;
        // A window record is "window", its number, its title, so the scan stops two fields short
        // of the end to read i + 2. Matches keep overwriting found, so with two windows of one
        // title the later one is returned.
        for (size_t i = 1; i + 2 < list->size(); ++i) {
          if ((*list)[i] == "window" && (*list)[i + 2] == title) found = (*list)[i + 1];
        }
        return !found.empty();
      },
      kEndToEndWaitMs);
  return found;
}

bool ValueWindowRun::HasWindowTitled(const std::string& title) {
  const auto list = client_->Request({"list"});
  if (!AnsweredOk(list)) return false;
  for (size_t i = 1; i + 2 < list->size(); ++i) {
    // Unlike WindowTitled, this is one look with no wait, and the first match answers.
    if ((*list)[i] == "window" && (*list)[i + 2] == title) return true;
  }
  return false;
}

// A left click at the point `place` gives, once a window of the program shows there; the place
// is read again until then (a window still being laid out, or covered).
bool ValueWindowRun::ClickWhereShown(const std::function<std::optional<POINT>()>& place) {
  POINT point{};
  HWND shown = nullptr;
  const bool found = DesignerHost::PumpUntil(
      [&] {
        const std::optional<POINT> at = place();
        if (!at) return false;
        point = *at;
        // The place is clicked only when the window on top there belongs to the program's process,
        // so a window still covering it is waited out; the test of shown turns down a point over
        // no window.
        shown = WindowFromPoint(point);
        DWORD owner = 0;
        GetWindowThreadProcessId(shown, &owner);
        return shown && owner == host_.process_id();
      },
      kEndToEndWaitMs);
  if (!found) ADD_FAILURE() << "no window of the program shows where the click goes";
  // The root window comes to the front and a sync runs before the click, so the input queue
  // delivers the click to that window.
  return found && BringToFront(GetAncestor(shown, GA_ROOT)) && client_->Sync(kEndToEndWaitMs) && ClickAt(point);
}

bool ValueWindowRun::Click(const std::string& window, const std::string& control, int from_right) {
  // A negative from_right, the default -1, clicks the middle; otherwise a control spanning x 100
  // to 300 with from_right 20 is clicked at x 280, halfway down.
  if (from_right < 0) return ClickControl(*client_, host_.process_id(), window, control);
  return ClickWhereShown([&]() -> std::optional<POINT> {
    const std::optional<RECT> rect = ControlScreenRect(*client_, window, control);
    if (!rect) return std::nullopt;
    return POINT{rect->right - from_right, (rect->top + rect->bottom) / 2};
  });
}

bool ValueWindowRun::ClickPart(const std::string& window, const std::string& control, int index) {
  const bool clicked = ClickControlPart(*client_, host_.process_id(), window, control, index);
  // On a failed click, the message gathers the channel's boxes, the class, root title and process
  // of the window at the part's middle, and the program's windows.
  if (!clicked) {
    std::string boxes;
    for (const std::string& field : client_->Request({"boxes"}).value_or(std::vector<std::string>{})) boxes += " " + field;
    std::string shown = "nothing";
    if (const std::optional<RECT> part = ControlPartScreenRect(*client_, window, control, index)) {
      HWND at = WindowFromPoint(Middle(*part));
      wchar_t class_name[64] = {}, title[64] = {};
      GetClassNameW(at, class_name, 64);
      GetWindowTextW(GetAncestor(at, GA_ROOT), title, 64);
      DWORD owner = 0;
      GetWindowThreadProcessId(at, &owner);
      shown = WideToText(class_name) + " in \"" + WideToText(title) + "\" of process " + std::to_string(owner);
    }
    ADD_FAILURE() << "part " << index << " of " << control << " was not clicked (at its middle: " << shown
                  << "); the channel's boxes:" << boxes << "; the program shows "
                  << ProgramWindowsText(host_.process_id());
  }
  return clicked;
}

bool ValueWindowRun::ClickAndType(const std::string& window, const std::string& control, const std::vector<WORD>& keys) {
  if (!Click(window, control)) return false;
  // The channel names the control with the focus by its number and its name.
  const bool focused = DesignerHost::PumpUntil(
      [&] {
        const auto focus = client_->Request({"focus"});
        // Fields 2 and 3 are both compared, so `control` may be given either way; an answer
        // shorter than four fields keeps the wait going.
        return focus && focus->size() >= 4 && ((*focus)[2] == control || (*focus)[3] == control);
      },
      kEndToEndWaitMs);
  if (!focused) {
    std::string named;
    for (const std::string& field : client_->Request({"focus"}).value_or(std::vector<std::string>{})) named += field + " ";
    const std::optional<RECT> rect = ControlScreenRect(*client_, window, control);
    wchar_t class_name[64] = {};
    if (rect) GetClassNameW(WindowFromPoint(Middle(*rect)), class_name, 64);
    ADD_FAILURE() << "the click did not give " << control << " the keyboard focus: it is on " << named
                  << "; the window at the control's middle is of class " << WideToText(class_name);
    return false;
  }
  for (WORD key : keys) {
    // One PressKeys call per key; the first that fails ends the typing with false and no sync.
    if (!PressKeys({key})) return false;
  }
  return client_->Sync(kEndToEndWaitMs);
}

bool ValueWindowRun::TypeAtEnd(const std::string& window, const std::string& field, const std::string& digits) {
  // A field reading "12" typed with "34" must come to read "1234"; each digit is sent as its own
  // character code, which is also the virtual-key code of that digit.
  constexpr int kText = props::EditboxEx::kContentCp936;
  const std::optional<std::string> before = Get(window, field, kText);
  std::vector<WORD> keys{VK_END};
  for (char digit : digits) keys.push_back(static_cast<WORD>(digit));
  return before && ClickAndType(window, field, keys) && Becomes(window, field, kText, *before + digits);
}

std::optional<std::string> ValueWindowRun::Get(const std::string& window, const std::string& control, int number) {
  // A failed sync gives no value rather than a read that may come from before earlier input.
  if (!client_->Sync(kEndToEndWaitMs)) return std::nullopt;
  const auto answer = client_->Request({"get", window, control, std::to_string(number)});
  if (!AnsweredOk(answer) || answer->size() < 2) return std::nullopt;
  return (*answer)[1];
}

bool ValueWindowRun::Becomes(const std::string& window, const std::string& control, int number,
                      const std::function<bool(const std::string&)>& wanted) {
  std::optional<std::string> last;
  // last keeps the latest read, so a failure message shows what the property read when the wait
  // ran out.
  const bool came = DesignerHost::PumpUntil([&] { return (last = Get(window, control, number)) && wanted(*last); },
                                            kEndToEndWaitMs);
  if (!came) ADD_FAILURE() << control << " property " << number << " reads " << last.value_or("(nothing)");
  return came;
}

bool ValueWindowRun::Becomes(const std::string& window, const std::string& control, int number, const std::string& expected) {
  return Becomes(window, control, number, [&](const std::string& value) { return value == expected; });
}

std::optional<EditDone> ValueWindowRun::Result() {
  // Only the first report is returned; any later ones stay with the host.
  if (!DesignerHost::PumpUntil([&] { return !host_.edits_done().empty(); }, kEndToEndWaitMs)) return std::nullopt;
  return host_.edits_done()[0];
}

std::vector<uint8_t> EngineTextOf(const std::string& ascii) {
  std::vector<uint8_t> bytes;
  // Each character becomes its byte then a zero byte: "AB" gives 41 00 42 00, and the terminator
  // makes six bytes.
  for (char c : ascii) bytes.insert(bytes.end(), {static_cast<uint8_t>(c), 0});
  bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

}  // namespace lumo::designer
