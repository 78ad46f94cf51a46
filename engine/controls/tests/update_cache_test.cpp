// ControlUpdateCache and a window above the control that waits to paint (wine64): the control
// waits for a window of its own thread and is drawn once when that one has painted; a window of
// another thread (a host program's window) is not waited for.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "engine/controls/win/controls_win_state.h"
#include "testing/engine_test_window.h"

namespace lumo::engine {
namespace {

bool WaitsToPaint(HWND window) { return GetUpdateRect(window, nullptr, FALSE) != FALSE; }

class UpdateCacheTest : public EngineWindowTest {
 protected:
  static int Renders(HWND host) { return ControlsWinArea().windows.at(host)->renders; }
  // Paints the window and everything in it now.
  static void PaintAll(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }
};

TEST_F(UpdateCacheTest, AControlUnderAWindowWaitingToPaintIsDrawnOnceWhenThatWindowHasPainted) {
  const int32_t button = MakeHosted("ButtonEx", {});
  HWND host = hosts_[button];
  PaintAll(top_);
  ControlUpdateCache();
  ASSERT_FALSE(WaitsToPaint(host));
  const int before = Renders(host);

  // The top window waits to paint the place a closed window uncovered; the control is due too.
  RedrawWindow(top_, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
  InvalidateRect(host, nullptr, FALSE);
  for (int call = 0; call < 3; ++call) {
    ControlUpdateCache();
    EXPECT_EQ(Renders(host), before) << "call " << call << " drew the control under a window still to paint";
    EXPECT_TRUE(WaitsToPaint(host)) << "the control paints after the window above it";
  }
  PaintAll(top_);
  EXPECT_FALSE(WaitsToPaint(host));
  EXPECT_EQ(Renders(host), before + 1);
  ControlUpdateCache();
  EXPECT_EQ(Renders(host), before + 1);

  // A picture asked for meanwhile is drawn when asked, once.
  RedrawWindow(top_, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
  InvalidateRect(host, nullptr, FALSE);
  ControlUpdateCache();
  EXPECT_NE(ControlGetHBITMAP(button), 0);
  EXPECT_NE(ControlGetHBITMAP(button), 0);
  EXPECT_EQ(Renders(host), before + 2);
  PaintAll(top_);
}

// Waits for the event, answering the messages other threads send meanwhile.
void WaitAnsweringSent(HANDLE event) {
  MSG message;
  while (MsgWaitForMultipleObjects(1, &event, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

// A window on a thread of its own inside `parent` that answers sent messages but never paints, as
// a busy host program's window: it waits to paint for as long as it lives.
class ForeignWindow {
 public:
  ForeignWindow(const wchar_t* window_class, HWND parent) : class_(window_class), parent_(parent) {
    thread_ = std::thread([this] { Run(); });
    WaitAnsweringSent(ready_);
  }
  ~ForeignWindow() {
    SetEvent(stop_);
    WaitAnsweringSent(done_);
    thread_.join();
    for (HANDLE event : {ready_, stop_, done_}) CloseHandle(event);
  }
  HWND window() const { return window_; }

 private:
  void Run() {
    window_ = CreateWindowExW(WS_EX_NOPARENTNOTIFY, class_, L"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, parent_,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    SetEvent(ready_);
    WaitAnsweringSent(stop_);
    DestroyWindow(window_);
    SetEvent(done_);
  }

  const wchar_t* class_;
  HWND parent_;
  HANDLE ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE done_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HWND window_ = nullptr;
  std::thread thread_;
};

TEST_F(UpdateCacheTest, AWindowOfAnotherThreadAboveTheControlIsNotWaitedFor) {
  ForeignWindow foreign(kWindowClass, top_);
  ASSERT_NE(foreign.window(), nullptr);
  // The frame of this thread inside the other thread's window, and the control's host inside it.
  HWND frame = CreateWindowExW(WS_EX_NOPARENTNOTIFY, kWindowClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200,
                               foreign.window(), nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(frame, nullptr);
  HWND host = CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WS_VISIBLE, 10, 10, 120, 40, frame, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  HostRecord record{reinterpret_cast<EngineAddress>(host), 1, 1, 0, 0, 0};
  ControlCreation creation;
  creation.kind = FindEngineKindByName("ButtonEx");
  creation.window = reinterpret_cast<EngineAddress>(frame);
  creation.left = 10;
  creation.top = 10;
  creation.width = 120;
  creation.height = 40;
  creation.host = &record;
  ASSERT_NE(CreateEngineControl(creation), 0);
  PaintAll(frame);
  ControlUpdateCache();
  const int before = Renders(host);

  RedrawWindow(foreign.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
  ASSERT_TRUE(WaitsToPaint(foreign.window()));
  InvalidateRect(host, nullptr, FALSE);
  ControlUpdateCache();
  EXPECT_FALSE(WaitsToPaint(host)) << "the control waited for the other thread's window";
  ControlUpdateCache();
  EXPECT_EQ(Renders(host), before + 1);

  ResetControlsState();
  DestroyWindow(frame);
}

}  // namespace
}  // namespace lumo::engine
