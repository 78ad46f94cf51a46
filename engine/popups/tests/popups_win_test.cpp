// The pop-ups on Windows (under Wine): boxes answered from another process through the test
// automation channel, timers on the thread that made them, the tip box, and menus and drop lists
// driven by window messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/text/text_convert.h"
#include "common/text/wide_text.h"
#include "engine/controls/win/control_window.h"
#include "engine/abi/controls_exports.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/controls_state.h"
#include "engine/core/engine_blocks.h"
#include "engine/popups/popup_lists.h"
#include "engine/abi/popups_exports.h"
#include "engine/popups/tests/held_text.h"
#include "engine/popups/win/popups_install.h"
#include "engine/popups/win/time_box_calendar.h"
#include "platform/framework/standin/automation_server.h"
#include "platform/framework/standin/tests/automation_tool_request.h"
#include "testing/test_window_class.h"

namespace lumo::engine {
namespace {

// ---- helpers ----

using framework::testing::AutomationToolRequest;
using framework::testing::BoxWatchdog;
using framework::testing::PumpUntil;

void Pump(DWORD ms) {
  PumpUntil([] { return false; }, ms);
}

class PopupsWinTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallControlWindows();
    InstallPopups();
    SetEnvironmentVariableW(L"LUMO_TEST_AUTOMATION", L"1");
    framework::StartAutomationIfEnabled();
  }
  void SetUp() override { watchdog_ = SetTimer(nullptr, 0, framework::testing::kBoxWatchdogMs, BoxWatchdog); }
  void TearDown() override {
    KillTimer(nullptr, watchdog_);
    ResetControlsState();
  }
  UINT_PTR watchdog_ = 0;
};

struct TimerCall {
  int32_t code;
  DWORD thread;
};
struct Chosen {
  int32_t source, code, a1;
  bool operator==(const Chosen&) const = default;
};

// What the hooks, timers and engine routines of these tests saw, and what they are to do next.
struct PopupsSeen {
  std::vector<std::string> listed;  // the automation channel's "boxes buttons" once a box showed
  std::atomic<int32_t> ticks_during_box = 0;
  std::vector<std::function<void(HWND)>> box_steps;  // run one a tick while a box is shown
  size_t next_box_step = 0;
  std::vector<TimerCall> timer_calls;
  std::vector<Chosen> chosen;
  std::vector<std::vector<std::string>> choose_answers;  // the channel's answers to "choose"
  int32_t combo_to_close = 0;
} seen;

// ---- boxes ----

// Lists the open boxes as the automation channel answers "boxes buttons", as soon as a box is
// shown.
LRESULT CALLBACK ListWhenShown(int code, WPARAM wparam, LPARAM lparam) {
  const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
  if (code >= 0 && call->message == WM_WINDOWPOSCHANGED &&
      (reinterpret_cast<const WINDOWPOS*>(call->lParam)->flags & SWP_SHOWWINDOW) && seen.listed.size() < 2)
    seen.listed = framework::ServeAutomationRequest({"boxes", "buttons"});
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

TEST_F(PopupsWinTest, AMessageBoxAnswersTheIndexOfThePressedButton) {
  ASSERT_TRUE(framework::AutomationRunning());
  Text title(u"提示"), text(u"确认删除这个文件吗?"), buttons(u"确定&&取消");
  seen.listed.clear();
  HHOOK lister = SetWindowsHookExW(WH_CALLWNDPROCRET, ListWhenShown, nullptr, GetCurrentThreadId());
  AutomationToolRequest first({"answer", "0"});
  ASSERT_TRUE(first.started());
  EXPECT_EQ(MsgBox_Ex(0, title.address(), 0, text.address(), buttons.address(), 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(first.Finish(), 0u);
  EXPECT_EQ(seen.listed, (std::vector<std::string>{"ok", "提示", "确认删除这个文件吗?", "确定&&取消"}));
  UnhookWindowsHookEx(lister);

  AutomationToolRequest by_title({"answer", "取消"});
  EXPECT_EQ(MsgBox_Ex(0, title.address(), 0, text.address(), buttons.address(), 0, 0, 0, 0, 0, 0), 1);
  EXPECT_EQ(by_title.Finish(), 0u);
}

TEST_F(PopupsWinTest, AMessageBoxClosedWithoutAButtonIsARefusal) {
  Text title(u"提示"), text(u"删除?"), buttons(u"确定");
  AutomationToolRequest closer({"answer", "-1"});
  EXPECT_NE(MsgBox_Ex(0, title.address(), 0, text.address(), buttons.address(), 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(closer.Finish(), 0u);
}

int32_t LUMO_ENGINE_CALL CountTicks(int32_t, int32_t, int32_t, int32_t, int32_t, EngineAddress) {
  ++seen.ticks_during_box;
  return 0;
}

TEST_F(PopupsWinTest, TimersTickWhileABoxIsOpen) {
  Text title(u"提示"), text(u"等待"), buttons(u"确定");
  seen.ticks_during_box = 0;
  const int32_t timer = CreateTimerEx(20, 50, reinterpret_cast<EngineAddress>(&CountTicks), 0, 0, 0, 32);
  // Another thread closes the box once it is open and the timer has ticked five times since (the
  // automation tool would hold the thread in its own replies meanwhile); after a minute it closes
  // it whatever the count, and the count fails the test.
  std::atomic<int32_t> ticks_before_box = -1;
  std::thread closer([&ticks_before_box] {
    const DWORD start = GetTickCount();
    HWND box = nullptr;
    while (GetTickCount() - start < 60000) {
      box = FindWindowW(L"#32770", nullptr);
      if (box && IsWindowVisible(box)) {
        if (ticks_before_box < 0) ticks_before_box = seen.ticks_during_box.load();
        if (seen.ticks_during_box >= ticks_before_box + 5) break;
      }
      Sleep(10);
    }
    PostMessageW(box, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(MsgBox_Ex(0, title.address(), 0, text.address(), buttons.address(), 0, 0, 0, 0, 0, 0), -1);
  closer.join();
  DeleteTimerEx(timer);
  ASSERT_GE(ticks_before_box, 0) << "the box was never seen open";
  EXPECT_GE(seen.ticks_during_box - ticks_before_box, 5);
}

TEST_F(PopupsWinTest, AnInputBoxAnswersTheTypedTextAndEmptyWhenCancelled) {
  Text title(u"新建目录"), prompt(u"请输入目录名称"), buttons(u"确定&&取消"), initial(u"新目录"), star(u"*");
  AutomationToolRequest typed({"answer", "确定", "素材目录"});
  EngineAddress answer = InputBox_Ex(0, title.address(), 0, prompt.address(), buttons.address(), 0, initial.address(),
                                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(TitleOf(answer), u"素材目录");
  EXPECT_EQ(typed.Finish(), 0u);

  AutomationToolRequest cancel({"answer", "取消"});
  EXPECT_EQ(InputBox_Ex(0, title.address(), 0, prompt.address(), buttons.address(), 0, initial.address(), 0,
                        star.address(), 0, 0, 0, 0, 0, 0, 0, 0),
            0);
  EXPECT_EQ(cancel.Finish(), 0u);

  AutomationToolRequest closer({"answer", "-1"});
  EXPECT_EQ(InputBox_Ex(0, title.address(), 0, prompt.address(), buttons.address(), 0, initial.address(), 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0),
            0);
  EXPECT_EQ(closer.Finish(), 0u);
}

TEST_F(PopupsWinTest, TimeAndColourBoxesAnswerTheirValueOrKeepItOnRefusal) {
  Text title(u"选择时间吧"), buttons(u"确定&&取消"), initial(u"2024年3月9日14时5分7秒"), none(u"");
  AutomationToolRequest ok({"answer", "0"});
  EXPECT_EQ(TitleOf(TimePickBox_Ex(0, title.address(), buttons.address(), 0, 300, 300, initial.address(), 0, 0, 0, 1,
                                   0, 0, 0, 0, 0, 0, 0)),
            u"2024年3月9日14时5分7秒");
  EXPECT_EQ(ok.Finish(), 0u);

  const uint8_t list_bytes[] = {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF};
  uint8_t* list = NewCountedBlock(list_bytes, sizeof list_bytes);
  AutomationToolRequest typed({"answer", "确定", "FF123456"});
  EXPECT_EQ(static_cast<uint32_t>(ColorPickExBox_Ex(0, title.address(), buttons.address(), 0, 300, 300,
                                                    static_cast<int32_t>(0xFFFF0000), reinterpret_cast<EngineAddress>(list),
                                                    0, 0, 0, 0, 0, 0, 0, 0)),
            0xFF123456u);
  EXPECT_EQ(typed.Finish(), 0u);
  AutomationToolRequest refuse({"answer", "-1"});
  EXPECT_EQ(static_cast<uint32_t>(ColorPickExBox_Ex(0, title.address(), buttons.address(), 0, 300, 300,
                                                    static_cast<int32_t>(0xFFFF0000), 0, 0, 0, 0, 0, 0, 0, 0, 0)),
            0xFFFF0000u);
  EXPECT_EQ(refuse.Finish(), 0u);
  ReleaseBlock(list);
}

// Steps run one per tick of a thread timer once a box is shown, so that what one step posted
// has been handled before the next.
void CALLBACK RunBoxSteps(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = FindWindowW(L"#32770", nullptr);
  if (!box || !IsWindowVisible(box)) return;  // not shown yet: the next tick
  if (seen.next_box_step < seen.box_steps.size()) seen.box_steps[seen.next_box_step++](box);
  if (seen.next_box_step == seen.box_steps.size()) KillTimer(nullptr, timer);
}

EngineAddress TimeBoxWithSteps(std::vector<std::function<void(HWND)>> steps) {
  Text title(u"选择时间吧"), buttons(u"确定&&取消"), initial(u"2024年3月9日14时5分7秒");
  seen.box_steps = std::move(steps);
  seen.next_box_step = 0;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, RunBoxSteps);
  const EngineAddress answer = TimePickBox_Ex(0, title.address(), buttons.address(), 0, 300, 300, initial.address(),
                                              0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0);
  KillTimer(nullptr, timer);
  return answer;
}

TEST_F(PopupsWinTest, ATimeBoxsFieldIsReadInTheTimeFormRefusedWithoutADateAndStepped) {
  Text title(u"选择时间吧"), buttons(u"确定&&取消"), initial(u"2024年3月9日14时5分7秒");
  const struct {
    const char* typed;
    std::u16string answer;
  } cases[] = {
      {"2025年1月2日3时4分5秒", u"2025年1月2日3时4分5秒"},
      {"2025-01-02 03:04", u"2025年1月2日3时4分"},
      {"2025年12月31日", u"2025年12月31日"},
  };
  for (const auto& c : cases) {
    AutomationToolRequest typed({"answer", "确定", c.typed});
    EXPECT_EQ(TitleOf(TimePickBox_Ex(0, title.address(), buttons.address(), 0, 300, 300, initial.address(), 0, 0, 0,
                                     1, 0, 0, 0, 0, 0, 0, 0)),
              c.answer)
        << c.typed;
    EXPECT_EQ(typed.Finish(), 0u) << c.typed;
  }
  // A field without a date keeps the box open on "确定"; "取消" then closes it.
  bool stayed_open = false;
  EXPECT_EQ(TimeBoxWithSteps({[](HWND) { framework::ServeAutomationRequest({"answer", "确定", "明天下午"}); },
                              [&](HWND) {
                                stayed_open = true;
                                framework::ServeAutomationRequest({"answer", "取消"});
                              }}),
            0);
  EXPECT_TRUE(stayed_open);

  // Up and Down move the number at the caret (after the seconds, where the selection ends).
  auto key = [](WPARAM which) {
    return [which](HWND box) { PostMessageW(FindWindowExW(box, nullptr, L"EDIT", nullptr), WM_KEYDOWN, which, 0); };
  };
  EXPECT_EQ(TitleOf(TimeBoxWithSteps({key(VK_UP), key(VK_UP), key(VK_DOWN), key(VK_UP),
                                      [](HWND) { framework::ServeAutomationRequest({"answer", "确定"}); }})),
            u"2024年3月9日14时5分9秒");
}

// The drop button beside the field opens the engine's calendar under it; a day clicked there goes
// into the field with the time kept and closes the calendar; with the keyboard, the arrows move
// the day and Enter takes it.
TEST_F(PopupsWinTest, ATimeBoxsCalendarPicksADayAndKeepsTheTime) {
  auto open_calendar = [](HWND box) {
    HWND drop = GetDlgItem(box, 201);
    ASSERT_NE(drop, nullptr);
    RECT r{};
    GetClientRect(drop, &r);
    PostMessageW(drop, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right / 2, r.bottom / 2));
    PostMessageW(drop, WM_LBUTTONUP, 0, MAKELPARAM(r.right / 2, r.bottom / 2));
  };
  HWND holder = nullptr;
  auto find_calendar = [&](HWND box) {
    HWND calendar = TimeBoxCalendarOf(box);
    ASSERT_NE(calendar, nullptr) << "the drop button opened the calendar";
    holder = GetWindow(calendar, GW_CHILD);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(GetFocus(), holder) << "the calendar takes the keys";
    const int32_t control = TimeBoxCalendarControl(calendar);
    EXPECT_EQ(PropertyInt(control, kCalendarYearIndex), 2024) << "it shows the field's date";
    EXPECT_EQ(PropertyInt(control, kCalendarDayIndex), 9);
  };
  bool closed = false;
  auto ok = [&](HWND box) {
    closed = TimeBoxCalendarOf(box) == nullptr;
    framework::ServeAutomationRequest({"answer", "确定"});
  };
  auto key = [&](WPARAM which) { return [&holder, which](HWND) { PostMessageW(holder, WM_KEYDOWN, which, 0); }; };
  // The box comes to the front and the calendar back again: the calendar takes the keys again.
  auto back_to_front = [&](HWND box) {
    SetActiveWindow(box);
    SetActiveWindow(TimeBoxCalendarOf(box));
    EXPECT_EQ(GetFocus(), holder) << "the calendar takes the keys again";
  };
  EXPECT_EQ(TitleOf(TimeBoxWithSteps(
                {open_calendar, find_calendar, back_to_front, key(VK_RIGHT), key(VK_DOWN), key(VK_RETURN), ok})),
            u"2024年3月17日14时5分7秒");
  EXPECT_TRUE(closed) << "Enter closed the calendar";

  // A click on the middle of the day grid picks a day of the shown weeks of March 2024.
  auto click = [&](HWND) {
    RECT r{};
    GetClientRect(holder, &r);
    const LPARAM at = MAKELPARAM(r.right / 2, r.bottom * 3 / 4);
    PostMessageW(holder, WM_MOUSEMOVE, 0, at);
    PostMessageW(holder, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(holder, WM_LBUTTONUP, 0, at);
  };
  closed = false;
  const std::u16string picked =
      TitleOf(TimeBoxWithSteps({open_calendar, find_calendar, click, ok}));
  EXPECT_TRUE(closed) << "the click closed the calendar";
  const std::u16string day = picked.substr(0, picked.find(u"日") + 1);
  EXPECT_NE(day, u"2024年3月9日") << "a day of the grid's lower half, not the field's";
  EXPECT_TRUE(day.starts_with(u"2024年3月") || day.starts_with(u"2024年4月")) << Utf16ToText(picked);
  EXPECT_TRUE(picked.ends_with(u"14时5分7秒")) << Utf16ToText(picked);
}

// ---- timers ----

int32_t LUMO_ENGINE_CALL DeleteOnFirstTick(int32_t timer, int32_t code, int32_t, int32_t, int32_t, EngineAddress) {
  seen.timer_calls.push_back({code, GetCurrentThreadId()});
  if (code == 1) DeleteTimerEx(timer);
  return 0;
}

TEST_F(PopupsWinTest, ATimerThatDeletesItselfInItsFirstTickGetsNoFurtherTicks) {
  seen.timer_calls.clear();
  const int32_t timer = CreateTimerEx(30, 30, reinterpret_cast<EngineAddress>(&DeleteOnFirstTick), 0, 0, 0, 32);
  ASSERT_NE(timer, 0);
  ASSERT_TRUE(PumpUntil([] { return seen.timer_calls.size() >= 2; }, 10000));
  Pump(200);
  ASSERT_EQ(seen.timer_calls.size(), 2u);
  EXPECT_EQ(seen.timer_calls[0].code, -1);
  EXPECT_EQ(seen.timer_calls[1].code, 1);
  for (const auto& call : seen.timer_calls) EXPECT_EQ(call.thread, GetCurrentThreadId());
  DeleteTimerEx(timer);  // already deleted: nothing
  DeleteTimerEx(timer);
}

TEST_F(PopupsWinTest, DeletingATimerTwiceStopsItOnceAndTheWaitFlagWaitsForTheDeletion) {
  seen.timer_calls.clear();
  const int32_t timer = CreateTimerEx(20, 20, reinterpret_cast<EngineAddress>(&DeleteOnFirstTick), 0, 0, 0, 32);
  DeleteTimerEx(timer);
  DeleteTimerEx(timer);
  Pump(150);
  EXPECT_TRUE(seen.timer_calls.empty());

  const int32_t waited = CreateTimerEx(20, 20, reinterpret_cast<EngineAddress>(&DeleteOnFirstTick), 0, 0, 1, 32);
  EXPECT_NE(waited, 0);
  EXPECT_EQ(seen.timer_calls.size(), 2u);  // the call returned only after the routine deleted it
  EXPECT_NE(CreateTimerEx(-1, 300, reinterpret_cast<EngineAddress>(&DeleteOnFirstTick), 0, 0, 0, 32), 0);
  Pump(100);
  EXPECT_EQ(seen.timer_calls.size(), 2u);
}

// ---- tip box ----

TEST_F(PopupsWinTest, TheTipBoxShowsOneTipThatClosesItself) {
  CloseTipBoxEx();  // none shown: nothing happens
  EXPECT_EQ(FindWindowW(L"LumoCoreTipBox", nullptr), nullptr);
  Text first(u"第一个提示"), second(u"第二个提示");
  EXPECT_EQ(PopUpTipBoxEx(0, first.address(), 0, 0, 0, 0, 0, 3000, 0, static_cast<int32_t>(0xFEFFFFFF),
                          static_cast<int32_t>(0xFE808080), 0, 0, static_cast<int32_t>(0xFF000000), 0, 255, 0, 0),
            1);
  HWND shown = FindWindowW(L"LumoCoreTipBox", nullptr);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(PopUpTipBoxEx(0, second.address(), 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0), 1);
  EXPECT_FALSE(IsWindow(shown));  // replaced
  ASSERT_NE(FindWindowW(L"LumoCoreTipBox", nullptr), nullptr);
  EXPECT_TRUE(PumpUntil([] { return FindWindowW(L"LumoCoreTipBox", nullptr) == nullptr; }, 3000));
  EXPECT_EQ(PopUpTipBoxEx(0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0), 0);  // no text: no tip
  CloseTipBoxEx();
}

// ---- menus and drop lists ----

int32_t LUMO_ENGINE_CALL RecordChoice(int32_t source, int32_t code, int32_t a1, int32_t, int32_t, int32_t) {
  seen.chosen.push_back({source, code, a1});
  return 0;
}

void PostKeys(std::initializer_list<WPARAM> keys) {
  for (WPARAM key : keys) PostMessageW(nullptr, WM_KEYDOWN, key, 0);
}

int32_t MakeMenu(std::vector<int32_t>* items) {
  const int32_t menu = Create_MenuEx(16, 16, 0, 0, 0, 255, 0, 123);
  SetPopupEventCallback(menu, &RecordChoice);
  auto add = [&](int32_t parent, std::u16string_view title, int32_t height, int32_t separator) {
    Text text(title);
    items->push_back(InsertItem_MenuEx(menu, parent, -1, 0, 0, text.address(), static_cast<int32_t>(0xFFDEB887),
                                       static_cast<int32_t>(0xFF808080), 150, height, separator, 0));
    return items->back();
  };
  const int32_t open = add(0, u"&O.打开\tCtrl+O", 22, 0);  // items[0]
  add(open, u"测试子菜单1", 22, 0);                          // items[1]
  add(open, u"测试子菜单2", 22, 0);                          // items[2]
  add(0, u"测试菜单2", 22, 0);                               // items[3]
  add(0, u"测试菜单分割线", 3, 1);                           // items[4]
  add(0, u"测试菜单5", 22, 0);                               // items[5]
  return menu;
}

TEST_F(PopupsWinTest, AMenuItemChosenWithTheKeyboardReachesTheRoutineAs650) {
  seen.chosen.clear();
  std::vector<int32_t> items;
  const int32_t menu = MakeMenu(&items);
  // Down twice to the second item; the separator is skipped by the third Down.
  PostKeys({VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
  PopUp_MenuEx(menu, 0, 100, 100, 0, 0, 0, 0, 0);
  EXPECT_EQ(seen.chosen, (std::vector<Chosen>{{menu, 650, items[5]}}));
  EXPECT_EQ(TitleOf(GetItemTitle_MenuEx(menu, seen.chosen[0].a1)), u"测试菜单5");

  seen.chosen.clear();
  PostKeys({VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN});  // into the sub-menu, its second item
  PopUp_MenuEx(menu, 0, 100, 100, 0, 0, 0, 0, 0);
  EXPECT_EQ(seen.chosen, (std::vector<Chosen>{{menu, 650, items[2]}}));

  seen.chosen.clear();
  PostKeys({VK_DOWN, VK_ESCAPE});
  PopUp_MenuEx(menu, 0, 100, 100, 0, 0, 0, 0, 0);
  EXPECT_TRUE(seen.chosen.empty());
}

// Closes an open menu that nobody chose from (after a long wait), so that a failing choice
// fails the test instead of hanging it. Escape goes to every shown pop-up of the thread (a hidden
// one that the engine keeps would take it to no effect), and the timer stays set until the test
// kills it once the menu has returned: Escape may close one level at a time.
BOOL CALLBACK EscapeShownPopup(HWND window, LPARAM) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  if (IsWindowVisible(window) && std::wstring_view(name) == L"LumoCorePopup")
    PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
  return TRUE;
}
void CALLBACK MenuWatchdog(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(GetCurrentThreadId(), EscapeShownPopup, 0);
}

// While the menu is open: the separator, a missing entry, then the last entry by its index (the
// top level shows 打开, 测试菜单2, the separator and 测试菜单5).
void CALLBACK ChooseInOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  for (const char* entry : {"2", "没有此项", "3"})
    seen.choose_answers.push_back(framework::ServeAutomationRequest({"choose", entry}));
}

TEST_F(PopupsWinTest, TheAutomationChannelChoosesMenuEntriesByTitleAndIndex) {
  seen.chosen.clear();
  std::vector<int32_t> items;
  const int32_t menu = MakeMenu(&items);
  EXPECT_EQ(framework::ServeAutomationRequest({"choose", "测试菜单2"}),
            (std::vector<std::string>{"error", "no open menu or drop list"}));
  // From another process: the entry with a sub-menu opens it, then the sub-menu's entry.
  AutomationToolRequest open({"choose", "&O.打开"});
  AutomationToolRequest inner({"choose", "测试子菜单2"});
  const UINT_PTR watchdog = SetTimer(nullptr, 0, framework::testing::kBoxWatchdogMs, MenuWatchdog);
  PopUp_MenuEx(menu, 0, 100, 100, 0, 0, 0, 0, 0);
  KillTimer(nullptr, watchdog);
  EXPECT_EQ(open.Finish(), 0u);
  EXPECT_EQ(inner.Finish(), 0u);
  EXPECT_EQ(seen.chosen, (std::vector<Chosen>{{menu, 650, items[2]}}));

  seen.chosen.clear();
  seen.choose_answers.clear();
  SetTimer(nullptr, 0, 50, ChooseInOpenMenu);
  const UINT_PTR second_watchdog = SetTimer(nullptr, 0, framework::testing::kBoxWatchdogMs, MenuWatchdog);
  PopUp_MenuEx(menu, 0, 100, 100, 0, 0, 0, 0, 0);
  KillTimer(nullptr, second_watchdog);
  EXPECT_EQ(seen.choose_answers,
            (std::vector<std::vector<std::string>>{{"error", "no such entry"}, {"error", "no such entry"}, {"ok"}}));
  EXPECT_EQ(seen.chosen, (std::vector<Chosen>{{menu, 650, items[5]}}));
}

void CALLBACK ClickSecondRow(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  HWND popup = FindWindowW(L"LumoCorePopup", nullptr);
  if (!popup) return;
  const LPARAM point = MAKELPARAM(40, 2 + 22 + 10);  // inside the second row
  PostMessageW(popup, WM_MOUSEMOVE, 0, point);
  PostMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMessageW(popup, WM_LBUTTONUP, 0, point);
}

void CALLBACK ClickOutside(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (HWND popup = FindWindowW(L"LumoCorePopup", nullptr))
    PostMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-50, -50));
}

TEST_F(PopupsWinTest, AMenuItemClickedWithTheMouseIsChosenAndAClickOutsideCloses) {
  seen.chosen.clear();
  std::vector<int32_t> items;
  const int32_t menu = MakeMenu(&items);
  SetTimer(nullptr, 0, 50, ClickSecondRow);
  PopUp_MenuEx(menu, 0, 200, 150, 0, 0, 0, 0, 0);
  EXPECT_EQ(seen.chosen, (std::vector<Chosen>{{menu, 650, items[3]}}));

  seen.chosen.clear();
  SetTimer(nullptr, 0, 50, ClickOutside);
  PopUp_MenuEx(menu, 0, 200, 150, 0, 0, 0, 0, 0);
  EXPECT_TRUE(seen.chosen.empty());
  EXPECT_EQ(FindWindowW(L"LumoCorePopup", nullptr), nullptr);
}

// The pop-up windows of the thread that show (the open levels of a menu): how many, and the first.
struct ShownPopups {
  int count = 0;
  HWND first = nullptr;
};
BOOL CALLBACK CountShownPopup(HWND window, LPARAM data) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  auto* shown = reinterpret_cast<ShownPopups*>(data);
  if (IsWindowVisible(window) && std::wstring_view(name) == L"LumoCorePopup" && shown->count++ == 0) shown->first = window;
  return TRUE;
}
ShownPopups ShownPopupLevels() {
  ShownPopups shown;
  EnumThreadWindows(GetCurrentThreadId(), CountShownPopup, reinterpret_cast<LPARAM>(&shown));
  return shown;
}

POINT move_to{};            // where the pointer is reported, in the menu's client area
int levels_at_escape = 0;   // the levels open once that move was taken

// Once the move was taken: one Esc for each level that shows.
void CALLBACK EscapeEveryLevel(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  levels_at_escape = ShownPopupLevels().count;
  for (int i = 0; i < levels_at_escape; ++i) PostKeys({VK_ESCAPE});
}
void CALLBACK ReportPointer(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (HWND popup = ShownPopupLevels().first) PostMessageW(popup, WM_MOUSEMOVE, 0, MAKELPARAM(move_to.x, move_to.y));
  SetTimer(nullptr, 0, 50, EscapeEveryLevel);
}

// A menu opened under a pointer that stands on its first row, the one with a sub-menu: the move
// the system reports where the pointer stands (as it does when a window appears under it) opens
// nothing, and one Esc closes the menu. A pointer that moves onto the row opens its sub-menu, which
// the first Esc closes.
TEST_F(PopupsWinTest, OnlyAPointerThatMovesOpensASubMenu) {
  std::vector<int32_t> items;
  const int32_t menu = MakeMenu(&items);
  const struct {
    POINT move_to;  // the menu shows at (100, 100); its first row lies 2 to 24 down
    int levels;
  } cases[] = {{{40, 12}, 1}, {{60, 12}, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levels);
    ASSERT_TRUE(SetCursorPos(140, 112));
    seen.chosen.clear();
    move_to = c.move_to;
    levels_at_escape = 0;
    SetTimer(nullptr, 0, 50, ReportPointer);
    const UINT_PTR watchdog = SetTimer(nullptr, 0, framework::testing::kBoxWatchdogMs, MenuWatchdog);
    PopUp_MenuEx(menu, 0, 100, 100, 0, 0, 0, 0, 0);
    KillTimer(nullptr, watchdog);
    EXPECT_EQ(levels_at_escape, c.levels);
    EXPECT_TRUE(seen.chosen.empty());
    EXPECT_EQ(ShownPopupLevels().count, 0);
  }
}

void CALLBACK ChooseLastListEntry(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  seen.choose_answers.push_back(framework::ServeAutomationRequest({"choose", "3.其它"}));
}

LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window, message, wparam, lparam);
}

void CALLBACK CloseComboList(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  Close_DownlistEx_ComboboxEx(seen.combo_to_close);
}

TEST_F(PopupsWinTest, TheComboBoxArrowOpensItsListAndAChoiceSetsItsText) {
  const wchar_t* window_class = ::lumo::testing::RegisterTestWindowClass(L"PopupsTestWindow", PlainWindowProc);
  HWND top = CreateWindowExW(0, window_class, L"", WS_POPUP | WS_VISIBLE, 50, 50, 300, 200, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  HWND host = CreateWindowExW(0, window_class, L"", WS_CHILD | WS_VISIBLE, 10, 10, 160, 24, top, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  HostRecord record{reinterpret_cast<EngineAddress>(host), 7, 1, 2, 0, 0};
  ControlCreation creation;
  creation.kind = FindEngineKindByName("ComboboxEx");
  creation.window = reinterpret_cast<EngineAddress>(top);
  creation.width = 160;
  creation.height = 24;
  creation.callback = &RecordChoice;
  creation.host = &record;
  const int32_t combo = CreateEngineControl(creation);
  ASSERT_NE(combo, 0);
  for (std::u16string_view title : {u"1.弹性布局器", u"2.网页源码", u"3.其它"}) {
    Text text(title);
    InsertItem_DownlistEx_ComboboxEx(combo, -1, 1, 0, 0, text.address(), 0, 30);
  }
  seen.chosen.clear();
  // A press on the arrow, then Down twice and Enter inside the list's loop.
  PostMessageW(host, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 12));
  PostKeys({VK_DOWN, VK_DOWN, VK_RETURN});
  ASSERT_TRUE(PumpUntil([] { return !seen.chosen.empty(); }, 5000));
  std::vector<Chosen> events;
  for (const auto& e : seen.chosen)
    if (e.code == 659) events.push_back(e);
  EXPECT_EQ(events, (std::vector<Chosen>{{combo, 659, 1}}));
  EXPECT_EQ(PropertyText(combo, 37), "2.网页源码");

  // Opened by the export, closed by the export from a timer inside the list's loop.
  seen.chosen.clear();
  seen.combo_to_close = combo;
  SetTimer(nullptr, 0, 50, CloseComboList);
  PopUp_DownlistEx_ComboboxEx(combo);
  EXPECT_EQ(FindWindowW(L"LumoCorePopup", nullptr), nullptr);
  for (const auto& e : seen.chosen) EXPECT_NE(e.code, 659);

  // Chosen by its title through the automation channel, from a timer inside the list's loop.
  seen.chosen.clear();
  seen.choose_answers.clear();
  SetTimer(nullptr, 0, 50, ChooseLastListEntry);
  const UINT_PTR watchdog = SetTimer(nullptr, 0, framework::testing::kBoxWatchdogMs, MenuWatchdog);
  PopUp_DownlistEx_ComboboxEx(combo);
  KillTimer(nullptr, watchdog);
  EXPECT_EQ(seen.choose_answers, (std::vector<std::vector<std::string>>{{"ok"}}));
  events.clear();
  for (const auto& e : seen.chosen)
    if (e.code == 659) events.push_back(e);
  EXPECT_EQ(events, (std::vector<Chosen>{{combo, 659, 2}}));
  EXPECT_EQ(PropertyText(combo, 37), "3.其它");
  DestroyWindow(top);
}

}  // namespace
}  // namespace lumo::engine
