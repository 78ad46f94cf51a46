// Event numbering, event delivery, focus events, the property messages and property data.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/abi/controls_exports.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/controls_state.h"
#include "engine/core/engine_blocks.h"

namespace lumo::engine {
namespace {

// One event as the handler saw it: control, code, a1 and a2.
struct Seen {
  int32_t control, code, a1, a2;
};
// What the event handler saw, what it answers and whether it destroys its control.
struct HandlerLog {
  std::vector<Seen> seen;
  int32_t answer = 0;
  bool destroy_in_handler = false;
} handler_log;

// Logs every event and can destroy its own control from inside the call. It returns
// handler_log.answer, so tests can check that ControlSendMessage passes the handler's answer back.
int32_t LUMO_ENGINE_CALL Record(int32_t control, int32_t code, int32_t a1, int32_t a2, int32_t, int32_t) {
  handler_log.seen.push_back({control, code, a1, a2});
  if (handler_log.destroy_in_handler) ControlDestroy(control);
  return handler_log.answer;
}

class ControlEventsTest : public ::testing::Test {
 protected:
  // handler_log is shared by all tests, so it is reset before each one.
  void SetUp() override {
    handler_log.seen.clear();
    handler_log.answer = 0;
    handler_log.destroy_in_handler = false;
  }
  void TearDown() override { ResetControlsState(); }
  // Makes a 60 by 20 control of the named kind at the origin, wired to Record. A host record, when
  // given, supplies property data and ids.
  static int32_t Make(std::string_view kind, const HostRecord* host = nullptr) {
    return CreateEngineControl({FindEngineKindByName(kind), 0, 0, 0, 0, 60, 20, &Record, host});
  }
};

// The same code can mean different events in different kinds: 659 is event 0 for ColorPickEx but
// event 1 for ComboboxEx. For ButtonEx, codes 660 to 699 give events 0 to 39 and 700 gives -1. For
// each valid event, EventCodeOf gives the code back.
TEST(EventNumbering, ByKindOffset) {
  struct Case {
    std::string_view kind;
    int32_t code;
    int32_t event;
  };
  const Case cases[] = {
      {"ButtonEx", 660, 0},       {"ButtonEx", 670, 10},      {"ButtonEx", 671, 11},  {"ButtonEx", 673, 13},
      {"ButtonEx", 699, 39},      {"ButtonEx", 700, -1},      {"ColorPickEx", 659, 0}, {"ComboboxEx", 659, 1},
      {"ComboboxEx", 670, 12},    {"ComboboxEx", 673, 15},    {"DrawPanelEx", 660, 1}, {"DrawPanelEx", 661, 2},
      {"EditboxEx", 659, 0},      {"EditboxEx", 671, 12},     {"IcoListboxEx", 651, 1}, {"IcoListboxEx", 656, 6},
      {"IcoListboxEx", 671, 21},  {"ImagebuttonEx", 669, 9},  {"LabelEx", 666, 6},    {"MinutesboxEx", 670, 10},
      {"PictureBoxEx", 668, 8},   {"ScrollbarEx", 659, 0},    {"SlideButtonEx", 673, 14}, {"ToolbarEx", 650, 0},
      {"TreeListEx", 649, 0},     {"TreeListEx", 659, 10},    {"WebBrowserEx", 652, 6}, {"WindowEx", 660, 11},
      {"ScrollLayoutBoxEx", 654, 0}, {"SuperListboxEx", 647, 0}, {"RichEditEx", 657, 0},
  };
  for (const auto& c : cases) {
    const EngineKind* kind = FindEngineKindByName(c.kind);
    ASSERT_NE(kind, nullptr) << c.kind;
    EXPECT_EQ(EventNumberOf(kind->event_offset, c.code), c.event) << c.kind << " " << c.code;
    if (c.event >= 0) {
      EXPECT_EQ(EventCodeOf(kind->event_offset, c.event), c.code) << c.kind;
    }
  }
}

// Each kind's code is 1000 + (number - 1) * 100, so 2700 is kind number 18. TitlePropertyIndex
// gives -1 for a kind with no title.
TEST(ControlKinds, ThirtyFourKindsWithDistinctCodes) {
  ASSERT_EQ(EngineKinds().size(), 34u);
  for (const auto& kind : EngineKinds()) {
    EXPECT_EQ(FindEngineKindByCode(kind.code), &kind);
    EXPECT_EQ(kind.code, 1000 + (kind.number - 1) * 100) << kind.name;
    EXPECT_EQ(kind.types.substr(0, 2), "ff") << kind.name;
  }
  EXPECT_EQ(FindEngineKindByCode(2700)->name, "ToolbarEx");
  EXPECT_EQ(TitlePropertyIndex(*FindEngineKindByName("ButtonEx")), 12);
  EXPECT_EQ(TitlePropertyIndex(*FindEngineKindByName("EditboxEx")), 30);
  EXPECT_EQ(TitlePropertyIndex(*FindEngineKindByName("DrawPanelEx")), -1);
}

TEST_F(ControlEventsTest, SendMessageReachesCallbackAndAnswers) {
  const int32_t button = Make("ButtonEx");
  handler_log.answer = 1;
  EXPECT_EQ(ControlSendMessage(button, 670, 522, 0, 120 << 16, 0), 1);
  ASSERT_EQ(handler_log.seen.size(), 1u);
  EXPECT_EQ(handler_log.seen[0].code, 670);
  EXPECT_EQ(handler_log.seen[0].a1, 522);
  // A control without a callback answers 0.
  const int32_t quiet = CreateEngineControl({FindEngineKindByName("ButtonEx"), 0, 0, 0, 0, 1, 1, nullptr, nullptr});
  EXPECT_EQ(ControlSendMessage(quiet, 660, 0, 0, 0, 0), 0);
}

// The handler destroys the control during the first send. After that, the nesting level reads 0
// and a second send reaches no handler, so exactly one event is logged.
TEST_F(ControlEventsTest, HandlerMayDestroyItsOwnControl) {
  const int32_t box = Make("ChoiceboxEx");
  handler_log.destroy_in_handler = true;
  EXPECT_EQ(ControlSendMessage(box, kEventClick, 0, 0, 0, 0), 0);
  EXPECT_EQ(ControlGetNestingLevel(box), 0);
  EXPECT_EQ(ControlSendMessage(box, kEventClick, 0, 0, 0, 0), 0);
  EXPECT_EQ(handler_log.seen.size(), 1u);
}

// For a checkbox, a click flips property 8 each time. A radio button is set to 1 and stays at 1 on
// a second click.
TEST_F(ControlEventsTest, ClicksToggleCheckBoxesAndSetRadios) {
  const int32_t check = Make("ChoiceboxEx");
  const int32_t radio = Make("RadiobuttonEx");
  for (int32_t expected : {1, 0, 1}) {
    ControlSendMessage(check, kEventClick, 0, 0, 0, 0);
    EXPECT_EQ(PropertyInt(check, 8), expected);
  }
  ControlSendMessage(radio, kEventClick, 0, 0, 0, 0);
  ControlSendMessage(radio, kEventClick, 0, 0, 0, 0);
  EXPECT_EQ(PropertyInt(radio, 8), 1);
  // Other codes leave the state alone.
  ControlSendMessage(check, kEventLeftDown, 0, 0, 0, 0);
  EXPECT_EQ(PropertyInt(check, 8), 1);
}

// A three-state box cycles ticked, then third state, then clear, then ticked again. Property 8 and
// the third-state property never both hold 1.
TEST_F(ControlEventsTest, ThreeStateCheckBoxesCycleThroughTheThirdState) {
  const int32_t box = Make("ChoiceboxEx");
  ASSERT_TRUE(SetPropertyInt(box, kCheckBoxThreeStateIndex, 1));
  struct State {
    int32_t ticked, third;
  };
  for (const State expected : {State{1, 0}, State{0, 1}, State{0, 0}, State{1, 0}}) {
    ControlSendMessage(box, kEventClick, 0, 0, 0, 0);
    EXPECT_EQ(PropertyInt(box, 8), expected.ticked);
    EXPECT_EQ(PropertyInt(box, kCheckBoxThirdStateIndex), expected.third);
  }
  // The program sets either state; each clears the other.
  ASSERT_TRUE(SetPropertyInt(box, kCheckBoxThirdStateIndex, 1));
  EXPECT_EQ(PropertyInt(box, 8), 0);
  ASSERT_TRUE(SetPropertyInt(box, 8, 1));
  EXPECT_EQ(PropertyInt(box, kCheckBoxThirdStateIndex), 0);
  // A two-state box put into the third state by the program leaves it with the next click.
  const int32_t two_states = Make("ChoiceboxEx");
  ASSERT_TRUE(SetPropertyInt(two_states, kCheckBoxThirdStateIndex, 1));
  // From the third state, the first click clears the box; after that, clicks only toggle property
  // 8.
  for (int32_t expected : {0, 1, 0}) {
    ControlSendMessage(two_states, kEventClick, 0, 0, 0, 0);
    EXPECT_EQ(PropertyInt(two_states, 8), expected);
    EXPECT_EQ(PropertyInt(two_states, kCheckBoxThirdStateIndex), 0);
  }
}

// On gain, a1 is 2 and a2 is the control that lost focus. On loss, a1 is 0 and a2 is the control
// that gains it, or 0 for none. Focusing a again raises nothing, so there are four events.
TEST_F(ControlEventsTest, FocusMovesWithEvents) {
  const int32_t a = Make("EditboxEx");
  const int32_t b = Make("ButtonEx");
  ControlSetFocusControl(a);
  ControlSetFocusControl(a);  // already focused: nothing raised
  ControlSetFocusControl(b);
  ControlSetFocusControl(0);
  const auto& seen = handler_log.seen;
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ((std::vector<int32_t>{seen[0].control, seen[0].a1, seen[0].a2}), (std::vector<int32_t>{a, 2, 0}));
  EXPECT_EQ((std::vector<int32_t>{seen[1].control, seen[1].a1, seen[1].a2}), (std::vector<int32_t>{a, 0, b}));
  EXPECT_EQ((std::vector<int32_t>{seen[2].control, seen[2].a1, seen[2].a2}), (std::vector<int32_t>{b, 2, a}));
  EXPECT_EQ((std::vector<int32_t>{seen[3].control, seen[3].a1, seen[3].a2}), (std::vector<int32_t>{b, 0, 0}));
  for (const auto& one : seen) EXPECT_EQ(one.code, kEventFocus);
  EXPECT_EQ(ControlGetFocusControl(), 0);
}

// Destroying the capturing control clears the capture.
TEST_F(ControlEventsTest, CaptureFollowsLiveControls) {
  const int32_t a = Make("PictureBoxEx");
  ControlSetCaptureControl(a);
  EXPECT_EQ(ControlGetCaptureControl(), a);
  ControlSetCaptureControl(0);
  EXPECT_EQ(ControlGetCaptureControl(), 0);
  ControlSetCaptureControl(a);
  ControlDestroy(a);
  EXPECT_EQ(ControlGetCaptureControl(), 0);
}

// The slot member used follows the letter at that index in the kind's type string: i uses
// int_value, f uses flag, t uses text and b uses bytes. The string has 34 letters, so 33 is the
// last index. A set that stores answers 1.
TEST_F(ControlEventsTest, PropertyMessagesByType) {
  const int32_t edit = Make("EditboxEx");  // ffiiibibbiiibibiiiiiffiiibiiiittbb
  PropertyValueSlot slot{};
  slot.int_value = -7;
  EXPECT_EQ(ControlSendMessage(edit, kMessageSetProperty, 2, reinterpret_cast<EngineAddress>(&slot), 0, 0), 1);
  slot = {};
  ControlSendMessage(edit, kMessageGetProperty, 2, reinterpret_cast<EngineAddress>(&slot), 0, 0);
  EXPECT_EQ(slot.int_value, -7);

  slot.flag = 1;
  ControlSendMessage(edit, kMessageSetProperty, 1, reinterpret_cast<EngineAddress>(&slot), 0, 0);
  slot.flag = 9;
  ControlSendMessage(edit, kMessageGetProperty, 1, reinterpret_cast<EngineAddress>(&slot), 0, 0);
  EXPECT_EQ(slot.flag, 1);

  slot.text = "内容";
  ControlSendMessage(edit, kMessageSetProperty, 30, reinterpret_cast<EngineAddress>(&slot), 0, 0);
  slot.text = nullptr;
  ControlSendMessage(edit, kMessageGetProperty, 30, reinterpret_cast<EngineAddress>(&slot), 0, 0);
  ASSERT_NE(slot.text, nullptr);
  EXPECT_STREQ(slot.text, "内容");

  const uint8_t layout[] = {1, 2, 3};
  slot.bytes = {layout, 3};
  ControlSendMessage(edit, kMessageSetProperty, 33, reinterpret_cast<EngineAddress>(&slot), 0, 0);
  EXPECT_EQ(PropertyBytes(edit, 33), (std::vector<uint8_t>{1, 2, 3}));
  slot.bytes = {nullptr, 3};  // no address clears
  ControlSendMessage(edit, kMessageSetProperty, 33, reinterpret_cast<EngineAddress>(&slot), 0, 0);
  EXPECT_TRUE(PropertyBytes(edit, 33).empty());

  // An index outside the kind's list or no value address: nothing, answer 0.
  EXPECT_EQ(ControlSendMessage(edit, kMessageSetProperty, 34, reinterpret_cast<EngineAddress>(&slot), 0, 0), 0);
  EXPECT_EQ(ControlSendMessage(edit, kMessageGetProperty, 2, 0, 0, 0), 0);
  EXPECT_TRUE(handler_log.seen.empty());  // property messages raise no events
}

// Property 8 of this kind is marked n: a negative value is stored as 0, and a positive one as
// given.
TEST_F(ControlEventsTest, NonNegativePropertyStoresZero) {
  const int32_t tabs = Make("SelectthefolderEx");  // index 8 is n
  EXPECT_TRUE(SetPropertyInt(tabs, 8, -3));
  EXPECT_EQ(PropertyInt(tabs, 8), 0);
  EXPECT_TRUE(SetPropertyInt(tabs, 8, 4));
  EXPECT_EQ(PropertyInt(tabs, 8), 4);
}

// With no property data, each kind takes its own default title, and the control starts visible.
TEST_F(ControlEventsTest, DefaultsWithoutPropertyData) {
  const int32_t button = Make("ButtonEx");
  EXPECT_EQ(ControlTitle(button), "按钮EX");
  EXPECT_EQ(PropertyInt(button, kPropIndexVisible), 1);
  EXPECT_EQ(ControlTitle(Make("DrawPanelEx")), "画板EX");
}

// With a1 of -1, the all-properties message answers an engine block address, and BlockData reads
// its bytes. Two int32 head words, 17 and the page, are put in front to form the property record a
// host hands in.
std::vector<uint8_t> BlockOfAllData(int32_t control, int32_t page) {
  const EngineAddress block = ControlSendMessage(control, kMessageAllProperties, -1, 0, 0, 0);
  auto data = BlockData(reinterpret_cast<const void*>(block));
  std::vector<uint8_t> property_block(8 + data.size());
  const int32_t head[2] = {17, page};
  std::memcpy(property_block.data(), head, 8);
  std::memcpy(property_block.data() + 8, data.data(), data.size());
  return property_block;
}

TEST_F(ControlEventsTest, AllPropertyDataRecreatesTheControl) {
  const int32_t button = Make("ButtonEx");
  SetPropertyText(button, 12, "确定");
  SetPropertyInt(button, 11, 1234);
  const uint8_t skin[] = {0xFF, 0xD8, 0, 7};
  SetPropertyBytes(button, 7, skin, sizeof skin);
  auto block = BlockOfAllData(button, 3);
  EXPECT_EQ(ControlSendMessage(button, kMessageAllProperties, 0, 0, 0, 0), 0);

  // The host record's second and third values come back as control_id 5 and window_id 9. The page
  // comes from the block's head.
  HostRecord host{0, 5, 9, 0, reinterpret_cast<EngineAddress>(block.data()), static_cast<int32_t>(block.size())};
  const int32_t copy = Make("ButtonEx", &host);
  EXPECT_EQ(ControlTitle(copy), "确定");
  EXPECT_EQ(PropertyInt(copy, 11), 1234);
  EXPECT_EQ(PropertyBytes(copy, 7), std::vector<uint8_t>(skin, skin + 4));
  const EngineControl* made = FindControl(copy);
  EXPECT_EQ(made->page, 3);
  EXPECT_EQ(made->window_id, 9);
  EXPECT_EQ(made->control_id, 5);
}

// Every damaged block loads nothing, so the label keeps its default title 标签EX instead of 标题.
TEST_F(ControlEventsTest, DamagedPropertyDataKeepsDefaults) {
  const int32_t source = Make("LabelEx");
  SetPropertyText(source, 12, "标题");
  const auto good = BlockOfAllData(source, 0);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"head only", std::vector<uint8_t>(good.begin(), good.begin() + 8)});
  cases.push_back({"cut inside the text", std::vector<uint8_t>(good.begin(), good.end() - 12)});
  auto wrong_version = good;
  // Byte 8 is the first byte of the version word, right after the two head words.
  wrong_version[8] = 2;
  cases.push_back({"unknown version", wrong_version});
  auto huge_length = good;
  // The text's length word: version, count, then twelve int32 values before it.
  const size_t length_at = 8 + 8 + 12 * 4;
  // Sets the top byte of the little-endian length, which pushes it past 2^31 minus 2^24 bytes, far
  // beyond the block.
  huge_length[length_at + 3] = 0x7F;
  cases.push_back({"text length past the end", huge_length});
  auto negative_count = good;
  // Bytes 12 to 15 hold the count, so byte 15 is its top byte, and 0x80 makes it negative.
  negative_count[15] = 0x80;
  cases.push_back({"negative count", negative_count});
  for (const auto& c : cases) {
    HostRecord host{0, 1, 1, 0, reinterpret_cast<EngineAddress>(c.bytes.data()), static_cast<int32_t>(c.bytes.size())};
    const int32_t made = Make("LabelEx", &host);
    EXPECT_EQ(ControlTitle(made), "标签EX") << c.what;
  }
  // A block of fewer properties than the kind has loads what it holds.
  auto fewer = good;
  // The count becomes 13, which covers indices 0 to 12. The title at index 12 is inside that range
  // and still loads.
  fewer[12] = 13;
  HostRecord host{0, 1, 1, 0, reinterpret_cast<EngineAddress>(fewer.data()), static_cast<int32_t>(fewer.size())};
  EXPECT_EQ(ControlTitle(Make("LabelEx", &host)), "标题");
}

}  // namespace
}  // namespace lumo::engine
