/*
 * Runs the framework end to end against the fake binding. Each test opens the sample window or a
 * small layout of its own and drives it through properties, window messages and engine events
 * raised through the binding's service routine. It then checks the handler calls, the fake host
 * state and where windows are placed. SetUp starts the framework once per program and builds the
 * handler map; TearDown destroys every registered window, so a test may leave windows open.
 * Handlers record three parallel lists: each call's arguments, the control CurrentEventControl
 * names during the call, and a name for the call.
 */
#include "platform/framework/framework.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "demos/forms/sample_window.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/tests/fake_binding.h"

namespace lumo::framework {
namespace {

using testing::FakeBinding;
using testing::PumpUntil;
using Ids = forms::SampleWindowIds;

class FrameworkTest : public ::testing::Test {
 protected:
  // The framework start happens once per program, inside StartWithFakeBinding; only the handler
  // map is rebuilt for each test.
  void SetUp() override {
    testing::StartWithFakeBinding();
    handlers_ = {
        {"OnOkPressed", Record("ok")},
        {"OnCancelPressed", Record("cancel")},
        {"OnSkinButton",
         [this](const EventArgs& args) -> std::optional<int32_t> {
           events_.push_back(args);
           sources_.push_back(CurrentEventControl());
           // Answers 100 plus the event's first argument, so a raise with 5 gives 105.
           return 100 + args.args[0];
         }},
    };
  }
  void TearDown() override {
    // Closes whatever a test left open, so the next test can load the same window numbers again.
    for (const auto& window : Registry().Windows()) DestroyFormWindow(window->id);
  }
  EventHandler Record(std::string what) {
    // Returns nullopt, so events bound to these handlers report no result.
    return [this, what](const EventArgs& args) -> std::optional<int32_t> {
      events_.push_back(args);
      sources_.push_back(CurrentEventControl());
      names_.push_back(what);
      return std::nullopt;
    };
  }
  int32_t OpenSample(OpenOptions options = {}) {
    // Returns the window's number when it opens, and 0 when that number is already loaded.
    return OpenWindow(forms::kSampleWindowLayout, handlers_, std::move(options));
  }

  HandlerMap handlers_;
  std::vector<EventArgs> events_;
  std::vector<int32_t> sources_;
  std::vector<std::string> names_;
};

TEST_F(FrameworkTest, StartNoticeReachesTheBindingBeforeTheProgramStarts) {
  const auto& log = FakeBinding::Get().log;
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "notice 1");
  EXPECT_EQ(log[1], "start code");
  EXPECT_NE(FakeBinding::Get().service, nullptr);
}

TEST_F(FrameworkTest, BuildsTheSampleWindowFromItsLayout) {
  ASSERT_EQ(OpenSample(), Ids::kWindow);
  EXPECT_EQ(OpenSample(), 0);  // one window per number
  EXPECT_EQ(FindControlId(Ids::kWindow, "确定"), Ids::kOkButton);
  EXPECT_EQ(FindControlId(Ids::kWindow, "皮肤按钮EX1"), Ids::kSkinButton);
  // Window properties are read and set with control 0.
  EXPECT_EQ(GetProperty(Ids::kWindow, 0, kWindowPropTitle), PropertyValue(std::string("框架示例窗口")));
  EXPECT_EQ(GetProperty(Ids::kWindow, Ids::kOkButton, kNativeTextProperty), PropertyValue(std::string("确定")));
  EXPECT_EQ(GetProperty(Ids::kWindow, Ids::kNameEdit, kNativeTextProperty), PropertyValue(std::string("默认皮肤")));
  EXPECT_EQ(GetProperty(Ids::kWindow, Ids::kOkButton, kPropLeft), PropertyValue(int32_t{150}));
  EXPECT_EQ(GetProperty(Ids::kWindow, Ids::kOkButton, kPropWidth), PropertyValue(int32_t{90}));

  // The hosted button got its text and layout properties at index number - 8.
  auto* host = FakeBinding::Get().HostOf(Ids::kWindow, Ids::kSkinButton);
  ASSERT_NE(host, nullptr);
  // Host indexes 12, 0 and 6 are the layout's numbers 20, 8 and 14; index 12 is the text slot in
  // FakeTypeOf.
  EXPECT_EQ(host->texts[12], "预览皮肤");
  EXPECT_EQ(host->ints[0], 1);
  EXPECT_EQ(host->ints[6], 7);
  EXPECT_EQ(host->page, 0);
  EXPECT_EQ(host->block_size, 0);  // no block for a control directly on the window
  EXPECT_EQ(host->parent, WindowHandle(Ids::kWindow));
  EXPECT_EQ(ControlHandle(Ids::kWindow, Ids::kSkinButton), host->window);
  // The binding finds the window object of a control, with the host window as first field.
  const intptr_t object = FakeBinding::Get().service(kServiceWindowObjectOfControl, Ids::kWindow, Ids::kSkinButton);
  EXPECT_EQ(reinterpret_cast<WindowObject*>(object)->window, host->window);
}

// A control whose host makes nothing is left out: the window opens without it and says so, so
// that nothing takes the missing control's value for an empty one.
TEST_F(FrameworkTest, WindowTellsWhenAHostRefusedAControlOfItsLayout) {
  // The answer is false both for a window not loaded and for a complete one, so this first check
  // only shows the call is harmless before loading.
  EXPECT_FALSE(LacksLayoutControls(Ids::kWindow)) << "not loaded";
  ASSERT_EQ(OpenSample(), Ids::kWindow);
  EXPECT_FALSE(LacksLayoutControls(Ids::kWindow));
  DestroyFormWindow(Ids::kWindow);

  // Every host creation fails while this is set. It is cleared before any assertion can return
  // early and leave it set for later tests.
  FakeBinding::Get().refuse_create = true;
  const int32_t opened = OpenSample();
  FakeBinding::Get().refuse_create = false;
  ASSERT_EQ(opened, Ids::kWindow);
  EXPECT_TRUE(LacksLayoutControls(Ids::kWindow));
  // The refused hosted button has no handle, while the native controls of the same layout are
  // still made.
  EXPECT_EQ(ControlHandle(Ids::kWindow, Ids::kSkinButton), nullptr);
  EXPECT_NE(ControlHandle(Ids::kWindow, Ids::kOkButton), nullptr) << "the system controls are there";
}

TEST_F(FrameworkTest, PropertiesAreSetAndReadByNumber) {
  ASSERT_EQ(OpenSample(), Ids::kWindow);
  // For the skin button, numbers 8, 10, 15 and 20 reach host indexes 0, 2, 7 and 12, which
  // FakeTypeOf types as flag, int, bytes and text.
  struct Case {
    int32_t control;
    int32_t number;
    PropertyValue value;
  } cases[] = {
      {Ids::kSkinButton, kPropLeft, int32_t{33}},     {Ids::kSkinButton, kPropTop, int32_t{44}},
      {Ids::kSkinButton, kPropWidth, int32_t{111}},   {Ids::kSkinButton, kPropHeight, int32_t{22}},
      {Ids::kSkinButton, kPropTag, std::string("3|4")}, {Ids::kSkinButton, kPropVisible, false},
      {Ids::kSkinButton, kPropDisabled, true},        {Ids::kSkinButton, kPropCursor, Bytes{1, 2, 3}},
      {Ids::kSkinButton, 8, false},                   {Ids::kSkinButton, 10, int32_t{-5}},
      {Ids::kSkinButton, 15, Bytes{0xFF, 0xD8, 0x00, 0x01}}, {Ids::kSkinButton, 20, std::string("新文字")},
      {Ids::kSkinButton, 15, Bytes{}},
      {Ids::kOkButton, 8, std::string("好的")},         {Ids::kNameEdit, 9, true},
      {Ids::kOkButton, kPropLeft, int32_t{7}},        {Ids::kOkButton, kPropVisible, false},
      {0, kPropTag, std::string("窗口标记")},            {0, kWindowPropTitle, std::string("新标题")},
      {0, kWindowPropAlwaysOnTop, true},              {0, kWindowPropAlwaysOnTop, false},
      {0, kPropWidth, int32_t{500}},                  {0, kPropDisabled, true},
      {0, kPropDisabled, false},
  };
  // Each case sets a value and reads the same one back, so the PropertyValue alternative must
  // round-trip exactly, even for an empty byte list.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.control) + " / " + std::to_string(c.number));
    EXPECT_TRUE(SetProperty(Ids::kWindow, c.control, c.number, c.value));
    EXPECT_EQ(GetProperty(Ids::kWindow, c.control, c.number), c.value);
  }
  // Positions keep the other coordinate: moving left kept the top, sizing kept the place.
  EXPECT_EQ(GetProperty(Ids::kWindow, Ids::kOkButton, kPropTop), PropertyValue(int32_t{150}));
  EXPECT_EQ(GetProperty(Ids::kWindow, Ids::kSkinButton, kPropLeft), PropertyValue(int32_t{33}));
  // An int32 given for a flag is taken as a flag.
  EXPECT_TRUE(SetProperty(Ids::kWindow, Ids::kSkinButton, 8, int32_t{2}));
  // Any non-zero int, 2 here, reads back as true.
  EXPECT_EQ(GetProperty(Ids::kWindow, Ids::kSkinButton, 8), PropertyValue(true));

  // Values that do not fit and numbers that do not exist change nothing.
  EXPECT_FALSE(SetProperty(Ids::kWindow, Ids::kSkinButton, 20, int32_t{1}));
  EXPECT_EQ(GetProperty(Ids::kWindow, Ids::kSkinButton, 20), PropertyValue(std::string("新文字")));
  // 23 lies past the numbers the skin button has.
  EXPECT_FALSE(SetProperty(Ids::kWindow, Ids::kSkinButton, 23, int32_t{1}));
  // Number 9 is accepted by the edit above but not by the OK button.
  EXPECT_FALSE(SetProperty(Ids::kWindow, Ids::kOkButton, 9, true));
  EXPECT_FALSE(SetProperty(Ids::kWindow, 424242, 0, int32_t{1}));
  EXPECT_FALSE(SetProperty(777, Ids::kOkButton, 0, int32_t{1}));
  // Unknown numbers read as monostate, on a control and on the window alike.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(GetProperty(Ids::kWindow, Ids::kSkinButton, 23)));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(GetProperty(Ids::kWindow, 0, 9)));
}

TEST_F(FrameworkTest, ControlEventsReachTheirHandlers) {
  ASSERT_EQ(OpenSample(), Ids::kWindow);
  // The click is handled before SendMessageW returns, which is why the lists can be checked at
  // once.
  SendMessageW(ControlHandle(Ids::kWindow, Ids::kOkButton), BM_CLICK, 0, 0);
  ASSERT_EQ(names_, std::vector<std::string>{"ok"});
  EXPECT_EQ(events_[0].control_id, Ids::kOkButton);
  EXPECT_EQ(events_[0].event, 0);
  EXPECT_EQ(sources_[0], Ids::kOkButton);
  // Outside any event, the current event control is 0.
  EXPECT_EQ(CurrentEventControl(), 0);

  // An engine event with a handler's answer, and one nobody handles.
  EventNotice answered = FakeBinding::Get().Raise(Ids::kWindow, Ids::kSkinButton, 0, 5);
  // 5 reaches OnSkinButton as args[0], so the answer is 100 + 5 = 105.
  EXPECT_EQ(answered.has_result, 1);
  EXPECT_EQ(answered.result, 105);
  // With no handler, the notice keeps both has_result and result at 0.
  EventNotice unhandled = FakeBinding::Get().Raise(Ids::kWindow, Ids::kSkinButton, 39);
  EXPECT_EQ(unhandled.has_result, 0);
  EXPECT_EQ(unhandled.result, 0);
}

TEST_F(FrameworkTest, ClonedControlsCarryTheTemplatesPropertiesAndBindings) {
  ASSERT_EQ(OpenSample(), Ids::kWindow);
  // Number 10 is host index 2, so ints[2] on the copy shows that 77 reached it through the
  // template's property block.
  ASSERT_TRUE(SetProperty(Ids::kWindow, Ids::kSkinButton, 10, int32_t{77}));
  // The third argument becomes the copy's tag, as read back below.
  const int32_t copy = CloneControl(Ids::kWindow, Ids::kSkinButton, "2|1");
  ASSERT_NE(copy, 0);
  EXPECT_NE(copy, Ids::kSkinButton);
  auto* host = FakeBinding::Get().HostOf(Ids::kWindow, copy);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->ints[2], 77);  // recreated from the template's whole property data
  // A block of at least the 8-byte head shows that the copy was created from property data, not
  // without a block.
  EXPECT_GE(host->block_size, 8);
  EXPECT_EQ(GetProperty(Ids::kWindow, copy, kPropTag), PropertyValue(std::string("2|1")));
  EXPECT_EQ(GetProperty(Ids::kWindow, copy, kPropTop), PropertyValue(int32_t{90}));
  EventNotice notice = FakeBinding::Get().Raise(Ids::kWindow, copy, 0, 1);
  // Raised with 1, the shared OnSkinButton handler answers 101, and CurrentEventControl names the
  // copy, not the template.
  EXPECT_EQ(notice.result, 101);
  EXPECT_EQ(sources_.back(), copy);

  // A native control is copied with its text; the copy's click runs the template's handler.
  const int32_t ok_copy = CloneControl(Ids::kWindow, Ids::kOkButton, "");
  ASSERT_NE(ok_copy, 0);
  EXPECT_EQ(GetProperty(Ids::kWindow, ok_copy, kNativeTextProperty), PropertyValue(std::string("确定")));
  SendMessageW(ControlHandle(Ids::kWindow, ok_copy), BM_CLICK, 0, 0);
  EXPECT_EQ(names_.back(), "ok");
  EXPECT_EQ(sources_.back(), ok_copy);
  // An unknown template number gives 0.
  EXPECT_EQ(CloneControl(Ids::kWindow, 12345, ""), 0);
}

TEST_F(FrameworkTest, HandlerThatDestroysItsOwnWindowReturnsSafely) {
  int destroyed = 0;
  handlers_["OnOkPressed"] = [&](const EventArgs& args) -> std::optional<int32_t> {
    // The window is destroyed inside its own click handler. The checks after the click show that
    // the framework's return path runs without the window.
    EXPECT_TRUE(DestroyFormWindow(args.window_id));
    EXPECT_FALSE(IsWindowLoaded(args.window_id));
    // The window is gone; reading its controls answers nothing.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(GetProperty(args.window_id, args.control_id, 0)));
    return 1;
  };
  OpenOptions options;
  options.on_destroyed = [&] { ++destroyed; };
  ASSERT_EQ(OpenSample(std::move(options)), Ids::kWindow);
  // The log is cleared so that it holds only what the destruction produces.
  FakeBinding::Get().log.clear();
  SendMessageW(ControlHandle(Ids::kWindow, Ids::kOkButton), BM_CLICK, 0, 0);
  EXPECT_FALSE(IsWindowLoaded(Ids::kWindow));
  // on_destroyed ran exactly once for the destroyed window.
  EXPECT_EQ(destroyed, 1);
  // The hosted control went through the binding's teardown once.
  EXPECT_EQ(FakeBinding::Get().log,
            std::vector<std::string>{"gone " + std::to_string(Ids::kWindow) + " " + std::to_string(Ids::kSkinButton)});
  EXPECT_EQ(FakeBinding::Get().HostOf(Ids::kWindow, Ids::kSkinButton), nullptr);
}

TEST_F(FrameworkTest, HandlerThatDestroysItsOwnControlReturnsSafely) {
  handlers_["OnSkinButton"] = [](const EventArgs& args) -> std::optional<int32_t> {
    EXPECT_TRUE(DestroyControl(args.window_id, args.control_id));
    return 9;
  };
  ASSERT_EQ(OpenSample(), Ids::kWindow);
  // The handler's 9 is still returned after it destroyed its own control.
  EXPECT_EQ(FakeBinding::Get().Raise(Ids::kWindow, Ids::kSkinButton, 0).result, 9);
  EXPECT_EQ(ControlHandle(Ids::kWindow, Ids::kSkinButton), nullptr);
  EXPECT_EQ(FindControlId(Ids::kWindow, "皮肤按钮EX1"), 0);
  // The control is gone, so a second raise leaves has_result at 0.
  EXPECT_EQ(FakeBinding::Get().Raise(Ids::kWindow, Ids::kSkinButton, 0).has_result, 0);
}

TEST_F(FrameworkTest, ControlsOnATabPageAreNestedAndCarryTheirPage) {
  static constexpr std::array<ControlLayout, 4> kControls{{
      {.kind = "SelectthefolderEx", .name = "选择夹", .id = 1, .x = 10, .y = 10, .width = 300, .height = 200},
      {.kind = "ButtonEx", .name = "第三页按钮", .id = 2, .parent = 1, .page = 3, .x = 5, .y = 5, .width = 80,
       .height = 24},
      {.kind = "LabelEx", .name = "未注册标签", .id = 3, .x = 10, .y = 220, .width = 100, .height = 20,
       .text = "占位"},
      {.kind = "MinutesboxEx", .name = "分组框", .id = 4, .x = 120, .y = 220, .width = 100, .height = 40},
  }};
  static constexpr WindowLayout kLayout{.id = 42, .name = "PageTest", .title = "页", .width = 320, .height = 270,
                                        .controls = kControls};
  ASSERT_EQ(OpenWindow(kLayout, {}), 42);
  auto* tab = FakeBinding::Get().HostOf(42, 1);
  auto* button = FakeBinding::Get().HostOf(42, 2);
  ASSERT_TRUE(tab && button);
  // With parent 1 and page 3, the button is created inside the tab's host window. Its 8-byte block
  // carries the page in its second word and holds no property pairs.
  EXPECT_EQ(button->parent, tab->window);
  EXPECT_EQ(button->page, 3);
  EXPECT_EQ(button->block_size, 8);
  // A kind the binding has not registered is a placeholder keeping its own properties.
  EXPECT_EQ(FakeBinding::Get().HostOf(42, 3), nullptr);
  EXPECT_EQ(GetProperty(42, 3, 20), PropertyValue(std::string("占位")));
  // A negative value is stored and read back as given. Numbers never set read as 0 or as empty
  // bytes.
  EXPECT_TRUE(SetProperty(42, 3, 17, int32_t{-16777216}));
  EXPECT_EQ(GetProperty(42, 3, 17), PropertyValue(int32_t{-16777216}));
  EXPECT_EQ(GetProperty(42, 3, 16), PropertyValue(int32_t{0}));
  EXPECT_EQ(GetProperty(42, 3, 18), PropertyValue(Bytes{}));
  // Destroying the tab control takes its page's button with it.
  FakeBinding::Get().log.clear();
  // The log gets two "gone" entries: the tab and the button on its page.
  EXPECT_TRUE(DestroyControl(42, 1));
  EXPECT_EQ(FindControlId(42, "第三页按钮"), 0);
  EXPECT_EQ(FakeBinding::Get().log.size(), 2u);
}

TEST_F(FrameworkTest, ModalWindowRunsItsOwnLoopUntilClosed) {
  static constexpr WindowLayout kOwnerLayout{.id = 50, .name = "Owner", .title = "主窗口", .width = 200, .height = 100};
  ASSERT_EQ(OpenWindow(kOwnerLayout, {}), 50);
  HWND owner = WindowHandle(50);
  int close_requests = 0;
  bool owner_disabled_inside = false;
  OpenOptions options;
  // With an owner given, the owner is disabled while the modal loop runs and enabled again once it
  // ends.
  options.owner = owner;
  options.on_created = [&](int32_t id) {
    // Close it from inside its own loop: the first request is refused, the second accepted.
    PostMessageW(WindowHandle(id), WM_CLOSE, 0, 0);
    PostMessageW(WindowHandle(id), WM_CLOSE, 0, 0);
  };
  options.on_close_request = [&] {
    owner_disabled_inside = !IsWindowEnabled(owner);
    // Returns true from the second request on, which lets the close go ahead.
    return ++close_requests >= 2;
  };
  // RunModal returns only when the window's own loop ends, here with true after the accepted
  // close.
  EXPECT_TRUE(RunModal(forms::kSampleWindowLayout, handlers_, std::move(options)));
  EXPECT_EQ(close_requests, 2);
  EXPECT_TRUE(owner_disabled_inside);
  EXPECT_TRUE(IsWindowEnabled(owner));
  // After the modal run, the sample window's number is free again.
  EXPECT_FALSE(IsWindowLoaded(Ids::kWindow));
}

// A layout's position places the window's frame; without one the window is centred on the screen.
TEST_F(FrameworkTest, WindowOpensAtItsLayoutsPositionElseCentred) {
  static constexpr WindowLayout kPlaced{.id = 60, .name = "Placed", .title = "位置", .width = 200, .height = 100,
                                        .position = WindowPosition{50, 70}};
  static constexpr WindowLayout kCentred{.id = 61, .name = "Centred", .title = "居中", .width = 200, .height = 100};
  ASSERT_EQ(OpenWindow(kPlaced, {}), 60);
  ASSERT_EQ(OpenWindow(kCentred, {}), 61);
  RECT placed{}, centred{};
  ASSERT_TRUE(GetWindowRect(WindowHandle(60), &placed));
  ASSERT_TRUE(GetWindowRect(WindowHandle(61), &centred));
  EXPECT_EQ(placed.left, 50);
  EXPECT_EQ(placed.top, 70);
  // Centring uses integer halves: a 1024-wide screen and a 216-wide frame would give a left edge
  // of (1024 - 216) / 2 = 404.
  EXPECT_EQ(centred.left, (GetSystemMetrics(SM_CXSCREEN) - (centred.right - centred.left)) / 2);
  EXPECT_EQ(centred.top, (GetSystemMetrics(SM_CYSCREEN) - (centred.bottom - centred.top)) / 2);
}

TEST_F(FrameworkTest, WindowOpensAtAGivenOuterRectangleWithATaskbarButtonWhenAsked) {
  static constexpr WindowLayout kTopmost{.id = 62, .name = "Topmost", .title = "独立", .width = 200, .height = 100,
                                         .style = kWindowStandard | kWindowTopmost,
                                         .position = WindowPosition{5, 5}};
  static constexpr WindowLayout kPlain{.id = 63, .name = "Plain", .title = "普通", .width = 200, .height = 100,
                                       .style = kWindowStandard | kWindowTopmost};
  OpenOptions alone;
  alone.visible = false;
  // The rectangle is left, top, right, bottom in screen coordinates, so this frame is 400 by 300
  // at (40, 30).
  alone.outer_rect = RECT{40, 30, 440, 330};
  // With taskbar_button set, the window gets the full overlapped frame and WS_EX_APPWINDOW and
  // loses the layout's topmost flag, as checked below.
  alone.taskbar_button = true;
  ASSERT_EQ(OpenWindow(kTopmost, {}, std::move(alone)), 62);
  OpenOptions placed;
  placed.visible = false;
  placed.outer_rect = RECT{10, 20, 310, 220};
  ASSERT_EQ(OpenWindow(kPlain, {}, std::move(placed)), 63);

  RECT rect{};
  ASSERT_TRUE(GetWindowRect(WindowHandle(62), &rect));
  EXPECT_EQ(rect.left, 40);
  EXPECT_EQ(rect.top, 30);
  EXPECT_EQ(rect.right, 440);
  EXPECT_EQ(rect.bottom, 330);
  const LONG style = GetWindowLongW(WindowHandle(62), GWL_STYLE);
  const LONG extended = GetWindowLongW(WindowHandle(62), GWL_EXSTYLE);
  EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
  EXPECT_TRUE(extended & WS_EX_APPWINDOW);
  EXPECT_FALSE(extended & WS_EX_TOPMOST) << "a stand-alone window is never topmost";

  // Without the taskbar button the rectangle still places the window, and the layout's style holds.
  ASSERT_TRUE(GetWindowRect(WindowHandle(63), &rect));
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 20);
  EXPECT_EQ(rect.right, 310);
  EXPECT_EQ(rect.bottom, 220);
  // Without the taskbar button, the layout's topmost style stays and the frame has no sizing
  // border.
  EXPECT_TRUE(GetWindowLongW(WindowHandle(63), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_FALSE(GetWindowLongW(WindowHandle(63), GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_FALSE(GetWindowLongW(WindowHandle(63), GWL_STYLE) & WS_THICKFRAME);
}

TEST_F(FrameworkTest, DeactivationIsReportedAndTheHandlerMayDestroyTheWindow) {
  static constexpr WindowLayout kOtherLayout{.id = 51, .name = "Other", .title = "其他", .width = 200, .height = 100};
  ASSERT_EQ(OpenWindow(kOtherLayout, {}), 51);
  int deactivated = 0;
  OpenOptions options;
  options.on_deactivated = [&] {
    ++deactivated;
    // The handler destroys the very window that is being deactivated, from inside the
    // deactivation.
    DestroyFormWindow(Ids::kWindow);
  };
  ASSERT_EQ(OpenSample(std::move(options)), Ids::kWindow);
  SetActiveWindow(WindowHandle(Ids::kWindow));
  // Activating the sample window and then window 51 makes the sample lose activation.
  SetActiveWindow(WindowHandle(51));
  // The check waits through the message loop rather than testing at once.
  EXPECT_TRUE(PumpUntil([] { return !IsWindowLoaded(Ids::kWindow); }));
  EXPECT_EQ(deactivated, 1);
}

// A window sent behind another and brought back gives the focus back to the control that had
// it, when that control can still take it; otherwise the window itself takes it, as before.
TEST_F(FrameworkTest, ActivationGivesTheFocusBackToTheControlThatHadIt) {
  static constexpr WindowLayout kOtherLayout{.id = 51, .name = "Other", .title = "其他", .width = 200, .height = 100};
  struct Case {
    const char* what;
    bool focus_edit;  // the edit has the focus when the window goes behind
    bool hide_edit;   // the edit is hidden meanwhile
    bool edit_expected;
  } cases[] = {
      {"focused control", true, false, true},
      {"focused control hidden meanwhile", true, true, false},
      {"no control focused", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(OpenSample(), Ids::kWindow);
    ASSERT_EQ(OpenWindow(kOtherLayout, {}), 51);
    HWND window = WindowHandle(Ids::kWindow), edit = ControlHandle(Ids::kWindow, Ids::kNameEdit);
    SetActiveWindow(window);
    // Either the edit or the window itself holds the focus before the window goes behind.
    SetFocus(c.focus_edit ? edit : window);
    ASSERT_EQ(GetFocus(), c.focus_edit ? edit : window);
    SetActiveWindow(WindowHandle(51));
    ASSERT_EQ(GetActiveWindow(), WindowHandle(51));
    if (c.hide_edit) {
      // Hidden while the window is inactive, the edit can no longer take the focus when the window
      // comes back.
      ASSERT_TRUE(SetProperty(Ids::kWindow, Ids::kNameEdit, kPropVisible, false));
    }
    SetActiveWindow(window);
    EXPECT_EQ(GetFocus(), c.edit_expected ? edit : window);
    // Both windows are closed each round, so the next case can open them again under the same
    // numbers.
    DestroyFormWindow(51);
    DestroyFormWindow(Ids::kWindow);
  }
}

TEST_F(FrameworkTest, HeapServicesAllocateZeroedBlocks) {
  auto service = FakeBinding::Get().service;
  // 16 bytes are asked for, and the next line compares them with a zero-filled array of the same
  // size.
  const intptr_t block = service(kServiceAllocate, 16, 0);
  ASSERT_NE(block, 0);
  EXPECT_EQ(std::memcmp(reinterpret_cast<void*>(block), std::array<uint8_t, 16>{}.data(), 16), 0);
  service(kServiceFree, block, 0);
  // A request for zero bytes returns 0.
  EXPECT_EQ(service(kServiceAllocate, 0, 0), 0);
  EXPECT_EQ(service(kServiceControlValue, 9000, 0), 0);
}

}  // namespace
}  // namespace lumo::framework
