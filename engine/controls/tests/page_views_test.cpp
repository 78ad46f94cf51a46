// The tab control's heads, the calendar's day grid, the animation button's and slide button's
// frames and the check box's third state, drawn into the controls' pictures and driven by window
// messages (wine64).
#include <algorithm>
#include <vector>

#include "engine/abi/control_properties.h"
#include "engine/abi/page_events.h"
#include "engine/controls/calendar_grid.h"
#include "engine/controls/tab_pages.h"
#include "testing/solid_skins.h"
#include "testing/engine_test_window.h"

namespace lumo::engine {
namespace {

struct Raised {
  int32_t code, a1, a2;
  bool operator==(const Raised&) const = default;
};
// The events the tab control raised, and what its handler answers.
struct EventLog {
  std::vector<Raised> raised;
  int32_t answer_to_658 = 0;  // the answer to the tab control's event 10 (keeps the page when not 0)
} event_log;
int32_t LUMO_ENGINE_CALL Record(int32_t, int32_t code, int32_t a1, int32_t a2, int32_t, int32_t) {
  if (code < kEventClick) event_log.raised.push_back({code, a1, a2});  // the kinds' own events only
  return code == 658 ? event_log.answer_to_658 : 0;
}

// Holds Ctrl (and Shift) in the thread's key state while it lives, as a held key would.
class HeldKeys {
 public:
  explicit HeldKeys(const std::vector<int>& keys) {
    GetKeyboardState(former_);
    BYTE state[256];
    std::copy(std::begin(former_), std::end(former_), state);
    for (int key : keys) state[key] = 0x80;
    SetKeyboardState(state);
  }
  ~HeldKeys() { SetKeyboardState(former_); }

 private:
  BYTE former_[256]{};
};

class PageViewsTest : public EngineWindowTest {
 protected:
  static void SetUpTestSuite() {
    OpenTopWindow(reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    SetCursorPos(1200, 900);  // away from the controls: no hover unless a test asks for it
  }
  void SetUp() override {
    EngineWindowTest::SetUp();
    event_log.raised.clear();
    event_log.answer_to_658 = 0;
  }
  // A real key press to the control that has the focus.
  void Key(int32_t handle, WPARAM key) {
    SetFocus(hosts_[handle]);
    ASSERT_EQ(GetFocus(), hosts_[handle]);
    SendMessageW(GetFocus(), WM_KEYDOWN, key, 1);
    SendMessageW(GetFocus(), WM_KEYUP, key, 0xC0000001);
  }
  // The own events heard, without the pointer's hot-item changes.
  std::vector<Raised> Heard(const char* kind) {
    std::vector<Raised> heard;
    for (const Raised& raised : event_log.raised)
      if (raised.code != Code(kind, kItemEventHotChanged)) heard.push_back(raised);
    event_log.raised.clear();
    return heard;
  }
  int32_t Make(const char* kind, int width, int height) {
    return MakeHosted(kind, {.width = width, .height = height, .callback = &Record});
  }
  void SetSkin(int32_t handle, const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(SetPropertyBytes(handle, kPropIndexSkin, bytes.data(), bytes.size()));
  }
  void Click(int32_t handle, int x, int y) {
    SendMessageW(hosts_[handle], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(hosts_[handle], WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }
  static int32_t Code(const char* kind, int32_t event) {
    return EventCodeOf(FindEngineKindByName(kind)->event_offset, event);
  }
};

TEST_F(PageViewsTest, TabHeadsShowTheCurrentPage) {
  const int32_t tabs = Make("SelectthefolderEx", 240, 80);
  // Slots: 0 page area, 4 head row, 8 a head, 12 the shown page's head; heads 26 high from x = 0.
  std::vector<uint32_t> colours = {kWhite, kWhite, kWhite, kWhite, kYellow, kYellow, kYellow, kYellow,
                                   kRed,   kRed,   kRed,   kRed,   kBlue,   kBlue,   kBlue,   kBlue};
  SetSkin(tabs, SolidSkin(1300, colours));
  const std::vector<uint8_t> pages = {1, 0, 0, 0, 2, 0, 0, 0,                                              //
                                      0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 'A', 0, 0, 0, 0, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0xFF,  //
                                      0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 'B', 0, 0, 0, 0, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0xFF};
  ASSERT_TRUE(SetPropertyBytes(tabs, kTabPagesIndex, pages.data(), pages.size()));
  EXPECT_EQ(Pixel(tabs, 3, 3), kBlue) << "first head, shown";
  EXPECT_EQ(Pixel(tabs, 10, 13), kBlue) << "no icon";
  EXPECT_EQ(Pixel(tabs, 63, 3), kRed) << "second head";
  EXPECT_EQ(Pixel(tabs, 200, 3), kYellow) << "head row beyond the heads";
  EXPECT_EQ(Pixel(tabs, 100, 60), kWhite) << "page area";
  Click(tabs, 90, 10);
  EXPECT_EQ(PropertyInt(tabs, kTabCurrentPageIndex), 1);
  EXPECT_EQ(Pixel(tabs, 3, 3), kRed);
  EXPECT_EQ(Pixel(tabs, 63, 3), kBlue);
  // The second page's icon, a picture file, left of its title.
  std::vector<uint8_t> with_icon(pages.begin(), pages.begin() + 36);
  const std::vector<uint8_t> icon = SolidBmp(0x20A040);
  const int32_t icon_size = static_cast<int32_t>(icon.size());
  with_icon.insert(with_icon.end(), {0, 0, 0, 0});
  with_icon.insert(with_icon.end(), reinterpret_cast<const uint8_t*>(&icon_size),
                   reinterpret_cast<const uint8_t*>(&icon_size) + 4);
  with_icon.insert(with_icon.end(), icon.begin(), icon.end());
  with_icon.insert(with_icon.end(), pages.begin() + 36 + 8, pages.end());
  ASSERT_TRUE(SetPropertyBytes(tabs, kTabPagesIndex, with_icon.data(), with_icon.size()));
  EXPECT_EQ(Pixel(tabs, 60 + 12, 13), kGreen);
  EXPECT_EQ(Pixel(tabs, 3, 3), kRed) << "the page data changed, the page shown did not";
  const std::vector<Raised> expected = {{Code("SelectthefolderEx", kItemEventPress), 1, 0},
                                        {Code("SelectthefolderEx", kTabEventPageChanging), 1, 0},
                                        {Code("SelectthefolderEx", kTabEventPageChanged), 1, 0},
                                        {Code("SelectthefolderEx", kItemEventClick), 1, 0}};
  std::vector<Raised> heard;
  for (const Raised& raised : event_log.raised)
    if (raised.code != Code("SelectthefolderEx", kItemEventHotChanged)) heard.push_back(raised);
  EXPECT_EQ(heard, expected);
}

TEST_F(PageViewsTest, ClickingADayChoosesItAndRaisesItemEvents) {
  // Plain look, 230 x 210: title bar y 1-25, weekdays 25-45, six rows of days from y 45, 7 columns.
  const int32_t calendar = Make("CalendarBoxEx", 230, 210);
  SetPropertyInt(calendar, kCalendarYearIndex, 2026);
  SetPropertyInt(calendar, kCalendarMonthIndex, 12);
  SetPropertyInt(calendar, kCalendarDayIndex, 15);
  ASSERT_NE(Pixel(calendar, 5, 5), 0u);  // drawn: December 2026 shown
  auto date = [&] {
    return std::vector<int32_t>{PropertyInt(calendar, kCalendarYearIndex), PropertyInt(calendar, kCalendarMonthIndex),
                                PropertyInt(calendar, kCalendarDayIndex)};
  };
  auto cell_centre = [](int32_t cell) {
    const int column = cell % 7, row = cell / 7;
    return POINT{1 + 228 * column / 7 + 16, 45 + 164 * row / 6 + 13};
  };
  POINT at = cell_centre(20);  // Saturday 19 December
  Click(calendar, at.x, at.y);
  EXPECT_EQ(date(), (std::vector<int32_t>{2026, 12, 19}));
  std::vector<Raised> days;
  for (const Raised& raised : event_log.raised)
    if (raised.code != Code("CalendarBoxEx", kItemEventHotChanged)) days.push_back(raised);
  EXPECT_EQ(days, (std::vector<Raised>{{Code("CalendarBoxEx", kItemEventPress), 20, 0},
                                       {Code("CalendarBoxEx", kItemEventClick), 20, 0}}));
  // A day of the month before moves the view there.
  at = cell_centre(0);
  Click(calendar, at.x, at.y);
  EXPECT_EQ(date(), (std::vector<int32_t>{2026, 11, 29}));
  // Month forward (the button left of the year-forward one), twice: January 2027, where cell 16 is the 12th.
  Click(calendar, 199, 12);
  Click(calendar, 199, 12);
  at = cell_centre(16);
  Click(calendar, at.x, at.y);
  EXPECT_EQ(date(), (std::vector<int32_t>{2027, 1, 12}));
  // Year back: January 2026 starts on a Thursday, so cell 16 is the 13th.
  Click(calendar, 12, 12);
  Click(calendar, at.x, at.y);
  EXPECT_EQ(date(), (std::vector<int32_t>{2026, 1, 13}));
}

// Three pages of the older form, titled A, B and C.
std::vector<uint8_t> ThreePages() {
  std::vector<uint8_t> pages = {1, 0, 0, 0, 3, 0, 0, 0};
  for (uint8_t title : {'A', 'B', 'C'})
    pages.insert(pages.end(), {0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, title, 0, 0, 0, 0, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0xFF});
  return pages;
}

TEST_F(PageViewsTest, KeysChangeTheTabPageWithThePageEvents) {
  const int32_t tabs = Make("SelectthefolderEx", 240, 80);
  const std::vector<uint8_t> pages = ThreePages();
  ASSERT_TRUE(SetPropertyBytes(tabs, kTabPagesIndex, pages.data(), pages.size()));
  const int32_t changing = Code("SelectthefolderEx", kTabEventPageChanging);
  const int32_t changed = Code("SelectthefolderEx", kTabEventPageChanged);
  struct Step {
    std::vector<int> held;
    WPARAM key;
    int32_t page;  // the page shown after the key
  };
  const Step steps[] = {
      {{}, VK_RIGHT, 1},  {{}, VK_RIGHT, 2}, {{}, VK_RIGHT, 2},  // Right stops at the last page
      {{}, VK_LEFT, 1},   {{VK_CONTROL}, VK_TAB, 2}, {{VK_CONTROL}, VK_TAB, 0},  // Ctrl+Tab goes round
      {{VK_CONTROL, VK_SHIFT}, VK_TAB, 2}, {{}, VK_TAB, 2},  // Tab alone changes nothing
  };
  int32_t shown = 0;
  for (const Step& step : steps) {
    {
      HeldKeys held(step.held);
      Key(tabs, step.key);
    }
    EXPECT_EQ(PropertyInt(tabs, kTabCurrentPageIndex), step.page) << step.key;
    const std::vector<Raised> expected =
        step.page == shown ? std::vector<Raised>{}
                           : std::vector<Raised>{{changing, step.page, shown}, {changed, step.page, shown}};
    EXPECT_EQ(Heard("SelectthefolderEx"), expected) << step.key;
    shown = step.page;
  }
  // A non-zero answer to event 10 keeps the page.
  event_log.answer_to_658 = 1;
  Key(tabs, VK_LEFT);
  EXPECT_EQ(PropertyInt(tabs, kTabCurrentPageIndex), 2);
  EXPECT_EQ(Heard("SelectthefolderEx"), (std::vector<Raised>{{changing, 1, 2}}));
}

TEST_F(PageViewsTest, KeysMoveTheCalendarsDayWithTheDayEvent) {
  const int32_t calendar = Make("CalendarBoxEx", 230, 210);
  SetPropertyInt(calendar, kCalendarYearIndex, 2026);
  SetPropertyInt(calendar, kCalendarMonthIndex, 12);
  SetPropertyInt(calendar, kCalendarDayIndex, 15);  // a Tuesday
  const int32_t click = Code("CalendarBoxEx", kItemEventClick);
  struct Step {
    WPARAM key;
    CalendarDate date;
    int32_t cell;  // the day's cell in the grid of its month (weeks from Sunday)
  };
  // December 2026's grid starts on Sunday 29 November; January 2027's on Sunday 27 December.
  const Step steps[] = {
      {VK_RIGHT, {2026, 12, 16}, 17}, {VK_DOWN, {2026, 12, 23}, 24}, {VK_UP, {2026, 12, 16}, 17},
      {VK_LEFT, {2026, 12, 15}, 16},  {VK_HOME, {2026, 12, 13}, 14}, {VK_END, {2026, 12, 19}, 20},
      {VK_NEXT, {2027, 1, 19}, 23},   {VK_PRIOR, {2026, 12, 19}, 20}, {VK_DOWN, {2026, 12, 26}, 27},
      {VK_DOWN, {2027, 1, 2}, 6},
  };
  for (const Step& step : steps) {
    Key(calendar, step.key);
    const CalendarDate date{PropertyInt(calendar, kCalendarYearIndex), PropertyInt(calendar, kCalendarMonthIndex),
                            PropertyInt(calendar, kCalendarDayIndex)};
    EXPECT_EQ(date, step.date) << step.key;
    EXPECT_EQ(Heard("CalendarBoxEx"), (std::vector<Raised>{{click, step.cell, 0}})) << step.key;
  }
  // Weeks from Monday: Home goes to Monday.
  SetPropertyInt(calendar, props::CalendarBoxEx::kWeekStart - props::kFirstOwnNumber, 1);
  Key(calendar, VK_HOME);
  EXPECT_EQ(PropertyInt(calendar, kCalendarDayIndex), 28) << "Monday 28 December 2026";
  Key(calendar, VK_F5);
  EXPECT_TRUE(Heard("CalendarBoxEx").size() == 1) << "only Home's event: other keys move nothing";
}

// The calendar's heading, week row and day texts with its own texts and fonts, and its weeks
// from the day property 26 names.
TEST_F(PageViewsTest, CalendarTextsFontsAndWeekStart) {
  using P = props::CalendarBoxEx;
  auto own = [](int32_t number) { return number - props::kFirstOwnNumber; };
  const int32_t calendar = Make("CalendarBoxEx", 230, 210);
  SetPropertyInt(calendar, kCalendarYearIndex, 2026);
  SetPropertyInt(calendar, kCalendarMonthIndex, 12);
  SetPropertyInt(calendar, kCalendarDayIndex, 15);
  // Dark pixels in a band of the plain look: title 1-25, week row 25-45, days from 45.
  auto ink = [&](int top, int bottom) {
    const Picture picture = Paint(calendar);
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 30; x < 200; ++x)
        if ((picture.at(x, y) & 0xFF) < 0xA0) ++count;
    return count;
  };
  const int title = ink(1, 25), week = ink(25, 45), days = ink(45, 208);
  ASSERT_GT(title, 0);
  // A heading of the month's name alone ("%N" from the month names) is shorter than "2026年12月".
  ASSERT_TRUE(SetPropertyText(calendar, own(P::kMonthNames), "一|二|三|四|五|六|七|八|九|十|冬|腊"));
  ASSERT_TRUE(SetPropertyText(calendar, own(P::kTitle), "%N"));
  EXPECT_LT(ink(1, 25), title / 2);
  EXPECT_EQ(ink(25, 45), week) << "the week row as before";
  // The engine text wins over the text form: "%Y" alone.
  const std::u16string year_only = u"%Y";
  ASSERT_TRUE(SetPropertyBytes(calendar, own(P::kHeadingText), reinterpret_cast<const uint8_t*>(year_only.data()),
                               year_only.size() * 2));
  const int year_ink = ink(1, 25);
  EXPECT_GT(year_ink, 0);
  EXPECT_LT(year_ink, title);
  // Weekday names: seven long ones draw more ink than the one-character names.
  ASSERT_TRUE(SetPropertyText(calendar, own(P::kWeekdayNames), "SUN|MON|TUE|WED|THU|FRI|SAT"));
  EXPECT_GT(ink(25, 45), week);
  // A bold 14-point day font draws more ink than the engine's font.
  std::vector<uint8_t> font(84, 0);
  const std::u16string face = u"SimSun";
  std::copy_n(reinterpret_cast<const uint8_t*>(face.data()), face.size() * 2, font.begin());
  font[64] = 14;
  font[68] = 1;  // bold
  ASSERT_TRUE(SetPropertyBytes(calendar, own(P::kDayFont), font.data(), font.size()));
  EXPECT_GT(ink(45, 208), days * 3 / 2);
  // Weeks from Monday: the first cell is Monday 30 November.
  SetPropertyInt(calendar, own(P::kWeekStart), 1);
  Click(calendar, 1 + 16, 45 + 13);
  EXPECT_EQ(PropertyInt(calendar, kCalendarMonthIndex), 11);
  EXPECT_EQ(PropertyInt(calendar, kCalendarDayIndex), 30);
}

TEST_F(PageViewsTest, AnimationFramesFollowOneAnotherOnTheTimer) {
  const int32_t button = Make("AnimationbuttonEx", 120, 40);
  // Backgrounds grey (0-3) and white while animating (4-7); frames red, green, blue in slots 8-10.
  std::vector<uint32_t> colours = {kGrey, kGrey, kGrey, kGrey, kWhite, kWhite, kWhite, kWhite, kRed, kGreen, kBlue};
  // Mode 0 (the normal state's frames whatever the state), every 20 ms, over the title; frames 0 to 2.
  std::vector<int32_t> params = {0, 0, 0, 0, 0, 20, 0, 0, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  SetSkin(button, SolidSkin(3700, colours, params));
  std::vector<uint32_t> seen;
  const DWORD start = GetTickCount();
  // Each tick moves one frame on: the picture is read after every message, so that no frame passes
  // unseen however late the ticks come.
  while (seen.size() < 5 && GetTickCount() - start < 30000) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&message);
      const uint32_t pixel = Pixel(button, 2, 2);
      if (seen.empty() || seen.back() != pixel) seen.push_back(pixel);
    }
    if (seen.empty()) seen.push_back(Pixel(button, 2, 2));
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
  ASSERT_GE(seen.size(), 4u) << std::hex << seen.front();
  // Frames come in their order and start again after the last.
  for (size_t i = 1; i < seen.size(); ++i) {
    const uint32_t before = seen[i - 1], now = seen[i];
    EXPECT_TRUE((before == kRed && now == kGreen) || (before == kGreen && now == kBlue) ||
                (before == kBlue && now == kRed))
        << std::hex << before << " -> " << now;
  }
  // Mode 1 and no frames for its state: the button shows its background without animation.
  params[4] = 1;
  params[9] = 0;
  SetSkin(button, SolidSkin(3700, colours, params));
  EXPECT_EQ(Pixel(button, 2, 2), kGrey);
}

TEST_F(PageViewsTest, AnAnimationPlaysOnlyWhileItsPlayFlagIsSetAndItsReadyRoundFirst) {
  const int32_t button = Make("AnimationbuttonEx", 120, 40);
  const int32_t play = props::AnimationbuttonEx::kPlayAnimation - props::kFirstOwnNumber;
  EXPECT_EQ(PropertyInt(button, play), 1) << "a new button plays";
  std::vector<uint32_t> colours = {kGrey, kGrey, kGrey, kGrey, kWhite, kWhite, kWhite, kWhite, kRed, kGreen, kBlue};
  // Mode 1, every 20 ms; the normal state's frames 0 to 2 with the way 0 (not played); ready animation on.
  std::vector<int32_t> params = {0, 0, 0, 0, 1, 20, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  ASSERT_TRUE(SetPropertyInt(button, play, 0));
  SetSkin(button, SolidSkin(3700, colours, params));
  EXPECT_EQ(Pixel(button, 2, 2), kGrey) << "not playing: no frames";
  ASSERT_TRUE(SetPropertyInt(button, play, 1));
  // A paint after every message: on a busy machine two frame ticks can wait in one batch, and a
  // look taken only after the batch would miss the frame between them.
  std::vector<uint32_t> seen{Pixel(button, 2, 2)};
  const DWORD start = GetTickCount();
  while (seen.back() != kGrey && GetTickCount() - start < 30000) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&message);
      const uint32_t pixel = Pixel(button, 2, 2);
      if (seen.back() != pixel) seen.push_back(pixel);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
  EXPECT_EQ(seen, (std::vector<uint32_t>{kRed, kGreen, kBlue, kGrey})) << "one ready round, then the normal look";
  // A looping animation stops when the flag is cleared.
  params[19] = 0;
  params[9] = 2;  // the normal state loops
  SetSkin(button, SolidSkin(3700, colours, params));
  EXPECT_EQ(Pixel(button, 2, 2), kRed);
  ASSERT_TRUE(SetPropertyInt(button, play, 0));
  EXPECT_EQ(Pixel(button, 2, 2), kGrey);
}

TEST_F(PageViewsTest, SlideButtonPlaysItsSwitchFrames) {
  const int32_t slide = Make("SlideButtonEx", 80, 30);
  // 0-3 off, 4-7 on, 8-11 the frames from off to on; no frames from on to off. A frame every 20 ms.
  std::vector<uint32_t> colours = {kGrey, kGrey, kGrey, kGrey, kWhite, kWhite, kWhite, kWhite,
                                   kRed,  kGreen, kBlue, kYellow};
  SetSkin(slide, SolidSkin(3900, colours, {20, 0, 0, 0}));
  std::vector<uint32_t> seen = {Pixel(slide, 40, 15)};
  Click(slide, 40, 15);
  const DWORD start = GetTickCount();
  // Each tick moves one frame on: the picture is read after every message, so that no frame passes
  // unseen however late the ticks come.
  while (seen.back() != kWhite && GetTickCount() - start < 30000) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&message);
      const uint32_t pixel = Pixel(slide, 40, 15);
      if (seen.back() != pixel) seen.push_back(pixel);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
  EXPECT_EQ(seen, (std::vector<uint32_t>{kGrey, kRed, kGreen, kBlue, kYellow, kWhite}));
  // Turning off has no frames: the off look at once.
  Click(slide, 40, 15);
  EXPECT_EQ(Pixel(slide, 40, 15), kGrey);
}

TEST_F(PageViewsTest, ThreeStateCheckBoxDrawsEachState) {
  const int32_t box = Make("ChoiceboxEx", 120, 40);
  // Slots 0-3 unticked, 4-7 ticked, 8-11 the third state; the mark is 16 x 16 at the left.
  SetSkin(box, SolidSkin(2100, {kRed, kRed, kRed, kRed, kGreen, kGreen, kGreen, kGreen, kBlue, kBlue, kBlue, kBlue}));
  ASSERT_TRUE(SetPropertyInt(box, kCheckBoxThreeStateIndex, 1));
  EXPECT_EQ(Pixel(box, 8, 20), kRed);
  for (uint32_t expected : {kGreen, kBlue, kRed, kGreen}) {
    Click(box, 8, 20);
    EXPECT_EQ(Pixel(box, 8, 20), expected);
  }
  ASSERT_TRUE(SetPropertyInt(box, kCheckBoxThirdStateIndex, 1));
  EXPECT_EQ(Pixel(box, 8, 20), kBlue);
}

}  // namespace
}  // namespace lumo::engine
