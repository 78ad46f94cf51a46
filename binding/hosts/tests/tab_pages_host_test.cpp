// Tab pages in a framework window with the built engine: page heads pressed with real mouse
// messages and pages chosen by property show their page's controls and hide the others.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "engine/abi/control_properties.h"
#include "engine/abi/page_events.h"
#include "platform/framework/framework.h"
#include "testing/form_window_test.h"

namespace lumo::hosts {
namespace {

using framework::ControlLayout;
using framework::EventArgs;
using framework::LayoutEvent;
using framework::LayoutProperty;
using testing::PumpMessages;
using testing::PumpUntil;

// Three pages "常规", "高级", "关于", each head 60 wide (older page data).
constexpr char kPageData[] =
    "\x01\x00\x00\x00\x03\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x06\x00\x00\x00\x38\x5E\xC4\x89\x00\x00"
    "\x00\x00\x00\x00\x3C\x00\x00\x00\x00\x00\x00\xFF"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x06\x00\x00\x00\xD8\x9A\xA7\x7E\x00\x00"
    "\x00\x00\x00\x00\x3C\x00\x00\x00\x00\x00\x00\xFF"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x06\x00\x00\x00\x73\x51\x8E\x4E\x00\x00"
    "\x00\x00\x00\x00\x3C\x00\x00\x00\x00\x00\x00\xFF";

// kTabs is 1 and the four page controls follow as 2 to 5. The `page` field in kControls counts
// pages from 1, but the current-page property counts from 0, so page 1's button shows when
// CurrentPage() is 0.
enum Ids : int32_t { kWindow = 77001, kTabs = 1, kFirstPageButton, kSecondPageLabel, kSecondPageButton, kThirdPageEdit };

// `sizeof kPageData - 1` leaves out the zero that ends the string literal, so only the page bytes
// themselves reach the property.
constexpr std::array<LayoutProperty, 1> kTabProperties{
    {framework::BytesProperty(props::SelectthefolderEx::kTabs, std::string_view(kPageData, sizeof kPageData - 1))}};
// All four tab events go to the one handler, so handler_log records them in the order they arrive.
constexpr std::array<LayoutEvent, 4> kTabEvents{{{engine::kItemEventClick, "OnTabs"},
                                                 {engine::kItemEventPress, "OnTabs"},
                                                 {engine::kTabEventPageChanging, "OnTabs"},
                                                 {engine::kTabEventPageChanged, "OnTabs"}}};
constexpr std::array<ControlLayout, 5> kControls{{
    {.kind = "SelectthefolderEx", .name = "选择夹", .id = kTabs, .x = 10, .y = 10, .width = 300, .height = 150,
     .properties = kTabProperties, .events = kTabEvents},
    {.kind = "ButtonEx", .name = "一页按钮", .id = kFirstPageButton, .parent = kTabs, .page = 1, .x = 10, .y = 40, .width = 80, .height = 26, .text = "一"},
    {.kind = "LabelEx", .name = "二页标签", .id = kSecondPageLabel, .parent = kTabs, .page = 2, .x = 10, .y = 40, .width = 80, .height = 22, .text = "二"},
    {.kind = "ButtonEx", .name = "二页按钮", .id = kSecondPageButton, .parent = kTabs, .page = 2, .x = 10, .y = 70, .width = 80, .height = 26, .text = "二"},
    {.kind = "EditboxEx", .name = "三页编辑框", .id = kThirdPageEdit, .parent = kTabs, .page = 3, .x = 10, .y = 40, .width = 120, .height = 24},
}};
constexpr framework::WindowLayout kLayout{.id = kWindow, .name = "TabPagesTest", .title = "页", .width = 340,
                                          .height = 200, .style = framework::kWindowStandard, .controls = kControls};

// One event and its first two arguments. The defaulted comparison lets a whole log be checked
// against an expected vector with EXPECT_EQ.
struct Heard {
  int32_t event, a1, a2;
  bool operator==(const Heard&) const = default;
};
// What the handlers heard, and what the page-changing handler answers.
struct HandlerLog {
  std::vector<Heard> heard;
  // OnTabs returns this for the page-changing event. A nonzero answer (1 in the test below) keeps
  // the current page.
  int32_t changing_answer = 0;
} handler_log;

// Every event is logged. Only the page-changing event gets an answer; the others return nullopt.
std::optional<int32_t> OnTabs(const EventArgs& args) {
  handler_log.heard.push_back({args.event, args.args[0], args.args[1]});
  if (args.event == engine::kTabEventPageChanging) return handler_log.changing_answer;
  return std::nullopt;
}

const binding::EngineEntries& E() { return binding::BoundEntries(); }

class TabPagesHostTest : public testing::FormWindowTest {
 protected:
  void SetUp() override {
    // handler_log is a global that outlives each test, so it is reset before every form opens.
    // Otherwise the previous test's events and answer would carry over.
    handler_log.heard.clear();
    handler_log.changing_answer = 0;
    OpenForm(kLayout, {{"OnTabs", &OnTabs}});
  }
  // Reads WS_VISIBLE in the host's own style, not whether its parents show. It therefore reflects
  // what the pages set on each control.
  bool Shown(int32_t control) const { return (GetWindowLongW(Host(control), GWL_STYLE) & WS_VISIBLE) != 0; }
  int32_t CurrentPage() const {
    const auto value = framework::GetProperty(window_, kTabs, props::SelectthefolderEx::kCurrentPage);
    // Returns -1 when the property does not come back as an int32, so a wrong type fails the
    // comparisons instead of throwing.
    return std::holds_alternative<int32_t>(value) ? std::get<int32_t>(value) : -1;
  }
  // Which of the four page controls show, in id order.
  std::vector<bool> ShownControls() const {
    return {Shown(kFirstPageButton), Shown(kSecondPageLabel), Shown(kSecondPageButton), Shown(kThirdPageEdit)};
  }
  // A press and release of the left button on the head of `page` (heads 60 wide from x = 2, 2 apart).
  void ClickHead(int32_t page) const {
    // Pages here count from 0. For page 1, x = 2 + 1 * 62 + 30 = 94, the middle of the second
    // head, and y = 14 lies within the head row.
    const LPARAM at = MAKELPARAM(2 + page * 62 + 30, 14);
    // The messages are posted, not sent, so they only take effect when the test pumps messages.
    PostMessageW(Host(kTabs), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(Host(kTabs), WM_LBUTTONUP, 0, at);
  }
};

TEST_F(TabPagesHostTest, OnlyTheFirstPageShowsAtFirst) {
  EXPECT_EQ(CurrentPage(), 0);
  EXPECT_EQ(ShownControls(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(E().ControlGetParentControl(Engine(kThirdPageEdit)), Engine(kTabs));
}

TEST_F(TabPagesHostTest, ClickingAHeadShowsItsPage) {
  ClickHead(1);
  // Waits for all four events rather than pumping once, since they are handled through the message
  // queue.
  ASSERT_TRUE(PumpUntil([&] { return handler_log.heard.size() >= 4; }));
  EXPECT_EQ(CurrentPage(), 1);
  EXPECT_EQ(ShownControls(), (std::vector<bool>{false, true, true, false}));
  // The first argument of every event is the new page index, 1.
  const std::vector<Heard> expected = {{engine::kItemEventPress, 1, 0},
                                       {engine::kTabEventPageChanging, 1, 0},
                                       {engine::kTabEventPageChanged, 1, 0},
                                       {engine::kItemEventClick, 1, 0}};
  EXPECT_EQ(handler_log.heard, expected);

  // A click below the heads chooses nothing.
  handler_log.heard.clear();
  // Point (100, 100) lies below the head row, inside the page area.
  PostMessageW(Host(kTabs), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
  PostMessageW(Host(kTabs), WM_LBUTTONUP, 0, MAKELPARAM(100, 100));
  PumpMessages();
  EXPECT_EQ(CurrentPage(), 1);
  EXPECT_TRUE(handler_log.heard.empty());
}

TEST_F(TabPagesHostTest, AnswerToThePageChangingEventKeepsThePage) {
  handler_log.changing_answer = 1;
  ClickHead(2);
  // Only three events are expected (press, changing, click), because a refused change raises no
  // page-changed event.
  ASSERT_TRUE(PumpUntil([&] { return handler_log.heard.size() >= 3; }));
  EXPECT_EQ(CurrentPage(), 0);
  EXPECT_EQ(ShownControls(), (std::vector<bool>{true, false, false, false}));
  for (const Heard& heard : handler_log.heard) EXPECT_NE(heard.event, engine::kTabEventPageChanged);
}

TEST_F(TabPagesHostTest, ThePagePropertyShowsItsPageWithoutEvents) {
  struct Step {
    int32_t page;
    std::vector<bool> shown;
  };
  // Each step gives the page to set and the visibility it should produce for the four page
  // controls, in id order.
  const Step steps[] = {{2, {false, false, false, true}},
                        {1, {false, true, true, false}},
                        {7, {false, false, false, false}},  // no such page: none shows
                        {0, {true, false, false, false}}};
  for (const Step& step : steps) {
    ASSERT_TRUE(framework::SetProperty(window_, kTabs, props::SelectthefolderEx::kCurrentPage, step.page));
    PumpMessages();
    EXPECT_EQ(CurrentPage(), step.page);
    EXPECT_EQ(ShownControls(), step.shown) << "page " << step.page;
  }
  // Setting the page through the property raises none of the tab events.
  EXPECT_TRUE(handler_log.heard.empty());
}

TEST_F(TabPagesHostTest, AControlHiddenByTheProgramStaysHiddenOnItsPage) {
  // Hidden by the program before its page is chosen, the button stays hidden when the page is
  // later shown.
  E().ControlSetVisual(Engine(kSecondPageButton), 0);
  ClickHead(1);
  ASSERT_TRUE(PumpUntil([&] { return CurrentPage() == 1; }));
  EXPECT_EQ(ShownControls(), (std::vector<bool>{false, true, false, false}));
  E().ControlSetVisual(Engine(kSecondPageButton), 1);
  // While its page is current, the program's show request takes effect at once.
  EXPECT_TRUE(Shown(kSecondPageButton));
  ASSERT_TRUE(framework::SetProperty(window_, kTabs, props::SelectthefolderEx::kCurrentPage, 0));
  E().ControlSetVisual(Engine(kSecondPageButton), 1);
  // After switching to page 0, a show request from the program is held back because the button's
  // page is not current.
  EXPECT_FALSE(Shown(kSecondPageButton)) << "shown by the program while its page is not";
}

TEST_F(TabPagesHostTest, TheFrameworksVisiblePropertyKeepsToThePages) {
  // The framework's property number for a control's visibility.
  constexpr int32_t kVisible = 5;
  ASSERT_TRUE(framework::SetProperty(window_, kSecondPageButton, kVisible, true));
  PumpMessages();
  EXPECT_FALSE(Shown(kSecondPageButton)) << "its page is not shown";
  ASSERT_TRUE(framework::SetProperty(window_, kTabs, props::SelectthefolderEx::kCurrentPage, 1));
  EXPECT_TRUE(Shown(kSecondPageButton));
  // Hiding the button by property while its page is current is remembered: leaving the page and
  // coming back does not show it again.
  ASSERT_TRUE(framework::SetProperty(window_, kSecondPageButton, kVisible, false));
  ASSERT_TRUE(framework::SetProperty(window_, kTabs, props::SelectthefolderEx::kCurrentPage, 0));
  ASSERT_TRUE(framework::SetProperty(window_, kTabs, props::SelectthefolderEx::kCurrentPage, 1));
  EXPECT_FALSE(Shown(kSecondPageButton)) << "hidden by the program, on its page again";
  EXPECT_TRUE(Shown(kSecondPageLabel));
}

}  // namespace
}  // namespace lumo::hosts
