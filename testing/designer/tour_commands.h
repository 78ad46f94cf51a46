// The real-input tour's command cases: a button of an editor's command toolbar clicked for real,
// with the file the program's file dialogs answer with (from a script) and the clipboard prepared
// before the program starts, then checked by its effect.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/framework/services.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/scripted_dialogs.h"
#include "testing/designer/tour_run.h"

namespace lumo::designer {

// What a command case has around its run: the file the dialogs choose and save to, holding the
// case's bytes at the start; the clipboard, holding the case's text (when it has one) and watched
// from before the program starts.
class CommandSurroundings {
 public:
  CommandSurroundings(const std::vector<uint8_t>& file_bytes, const std::string& clipboard_text)
      : written_((file_bytes.empty() ? framework::DeleteFileAt(file_) || true : framework::WriteFileBytes(file_, file_bytes)) &&
                 (clipboard_text.empty() || framework::SetClipboardText(clipboard_text))) {}
  ~CommandSurroundings() { framework::DeleteFileAt(file_); }
  CommandSurroundings(const CommandSurroundings&) = delete;
  CommandSurroundings& operator=(const CommandSurroundings&) = delete;

  bool ready() const { return written_ && dialogs_.written(); }
  const std::string& file() const { return file_; }
  ClipboardWatch& clipboard() { return clipboard_; }
  size_t dialogs_asked() const { return dialogs_.Requests().size(); }

 private:
  std::string file_ = framework::NewTemporaryFileName("tur");
  bool written_;
  ScriptedDialogs dialogs_{file_ + "\n"};
  ClipboardWatch clipboard_;  // made after the clipboard was prepared
};

struct TourCommandCase {
  const char* name;
  int button;                  // on the command toolbar
  std::vector<uint8_t> file;   // the file the dialogs answer with holds these bytes; none when empty
  std::string clipboard;       // the clipboard's text at the start; none when empty
  std::function<void(TourRun&, CommandSurroundings&)> check;  // after the click; ends the edit
  bool asks_a_file = false;    // the button opens one file dialog
};

// Runs a case: an edit of `value` of `edit_type` in host mode, `open` brings up the editor whose
// command toolbar `bar` of `window` has the button, which is clicked for real, then checked.
inline void RunTourCommandCase(const TourCommandCase& c, int32_t edit_type, const std::vector<uint8_t>& value,
                               const std::function<void(TourRun&)>& open, const std::string& window,
                               const std::string& bar) {
  CommandSurroundings surroundings(c.file, c.clipboard);
  ASSERT_TRUE(surroundings.ready());
  {
    TourRun run(edit_type, value);
    ASSERT_NO_FATAL_FAILURE(open(run));
    ASSERT_TRUE(run.ClickPart(window, bar, c.button));
    c.check(run, surroundings);
  }
  EXPECT_EQ(surroundings.dialogs_asked(), c.asks_a_file ? 1u : 0u);
}

// The name gtest gives a case: its own.
inline std::string TourCaseName(const ::testing::TestParamInfo<TourCommandCase>& info) { return info.param.name; }

}  // namespace lumo::designer
