// Keys typed for real into an edit box's typing field are the edit box's key and character events,
// and a key its handler acted on (here: by moving the keyboard focus away) is not typed as well
// (wine64, real input through the system's queue).
#include <array>
#include <string>
#include <vector>

#include "engine/abi/control_messages.h"
#include "testing/engine_test_window.h"
#include "testing/real_input_queue.h"

namespace lumo::engine {
namespace {

using test_input::ServeUntil;

struct KeyLog {
  std::vector<std::array<int32_t, 3>> events;  // code, message, key or character
  int32_t acted_on = 0;                        // the key the handler acts on
  HWND focus_away = nullptr;
} key_log;

int32_t LUMO_ENGINE_CALL RecordKeys(int32_t, int32_t code, int32_t a1, int32_t, int32_t a3, int32_t) {
  if (code == kEventKey || code == kEventChar) key_log.events.push_back({code, a1, a3});
  if (code == kEventKey && a1 == WM_KEYDOWN && a3 == key_log.acted_on) SetFocus(key_log.focus_away);
  return 0;
}

class TypingFieldKeysTest : public EngineWindowTest {
 protected:
  void SetUp() override {
    EngineWindowTest::SetUp();
    key_log = {};
    SetForegroundWindow(top_);
    edit_ = MakeHosted("EditboxEx", {.left = 20, .top = 20, .width = 200, .height = 30, .callback = &RecordKeys});
    field_ = GetWindow(hosts_[edit_], GW_CHILD);
    ASSERT_NE(field_, nullptr);
  }
  bool ClickField(int right = 0) {
    return test_input::ClickMiddleOf(field_, right) && ServeUntil([&] { return GetFocus() == field_; });
  }
  std::u16string Content() const { return ControlContent(edit_); }
  bool Raised(int32_t code, int32_t message, int32_t key) const {
    for (const auto& event : key_log.events)
      if (event == std::array<int32_t, 3>{code, message, key}) return true;
    return false;
  }

  int32_t edit_ = 0;
  HWND field_ = nullptr;
};

TEST_F(TypingFieldKeysTest, KeysTypedIntoTheFieldRaiseTheControlsEvents) {
  ASSERT_TRUE(ClickField());
  ASSERT_TRUE(test_input::PressKeys({'A'}));
  ASSERT_TRUE(ServeUntil([&] { return Content() == u"a" && Raised(kEventKey, WM_KEYUP, 'A'); }))
      << "content of " << Content().size() << " characters, " << key_log.events.size() << " events";
  EXPECT_TRUE(Raised(kEventKey, WM_KEYDOWN, 'A'));
  EXPECT_TRUE(Raised(kEventChar, WM_CHAR, 'a'));
}

TEST_F(TypingFieldKeysTest, AKeyTheHandlerActedOnIsNotTyped) {
  key_log.acted_on = 'B';
  key_log.focus_away = top_;
  ASSERT_TRUE(ClickField());
  ASSERT_TRUE(test_input::PressKeys({'B'}));
  // The key goes up where the focus went: the thread has taken it once its key state shows it up.
  ASSERT_TRUE(ServeUntil([&] {
    return GetFocus() == top_ && Raised(kEventKey, WM_KEYDOWN, 'B') && (GetKeyState('B') & 0x8000) == 0;
  }));
  ASSERT_TRUE(ClickField(40));
  ASSERT_TRUE(test_input::PressKeys({'C'}));
  ASSERT_TRUE(ServeUntil([&] { return Content().find(u'c') != std::u16string::npos; }));
  EXPECT_EQ(Content(), u"c");
  EXPECT_FALSE(Raised(kEventChar, WM_CHAR, 'b'));
}

}  // namespace
}  // namespace lumo::engine
