// Subclass chains on real windows (wine64): order, taking out in any order, a subclass of someone
// else's above the chain, messages sent from inside a procedure, a window that goes while one of
// its messages is in hand, and a window of another thread.
#include "common/win/window_subclass.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace lumo::win {
namespace {

constexpr UINT kProbe = WM_APP + 1;
constexpr UINT kInner = WM_APP + 2;

std::vector<std::string>& Seen() {
  static std::vector<std::string> seen;
  return seen;
}

LRESULT CALLBACK OwnProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kProbe || message == kInner) {
    Seen().push_back(message == kProbe ? "own" : "own inner");
    return 7;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// Records its id (the data, when given, is added to the result) and passes the message on.
LRESULT CALLBACK Recording(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR data) {
  if (message == kProbe) Seen().push_back("link " + std::to_string(id));
  if (message == WM_NCDESTROY) Seen().push_back("end " + std::to_string(id));
  return CallNextSubclass(window, message, wparam, lparam) + static_cast<LRESULT>(data);
}

// Takes itself out while handling the probe.
LRESULT CALLBACK Leaving(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR) {
  if (message == kProbe) {
    Seen().push_back("leaving");
    EXPECT_TRUE(RemoveSubclass(window, &Leaving, id));
  }
  return CallNextSubclass(window, message, wparam, lparam);
}

// Sends another message to its window from inside the probe.
LRESULT CALLBACK Sending(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
  if (message == kProbe) {
    Seen().push_back("sending");
    SendMessageW(window, kInner, 0, 0);
  }
  return CallNextSubclass(window, message, wparam, lparam);
}

// Destroys its window from inside the probe; what it passes on after is answered 0.
LRESULT CALLBACK Destroying(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
  if (message != kProbe) return CallNextSubclass(window, message, wparam, lparam);
  DestroyWindow(window);
  EXPECT_EQ(CallNextSubclass(window, message, wparam, lparam), 0);
  Seen().push_back("destroyed");
  return 1;
}

WNDPROC g_under_outside = nullptr;
LRESULT CALLBACK OutsideProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kProbe) Seen().push_back("outside");
  return CallWindowProcW(g_under_outside, window, message, wparam, lparam);
}

class WindowSubclassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Seen().clear();
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = OwnProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"SubclassTestWindow";
    RegisterClassW(&window_class);
    window_ = CreateWindowExW(0, L"SubclassTestWindow", L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    if (IsWindow(window_)) DestroyWindow(window_);
  }
  WNDPROC Proc() const { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window_, GWLP_WNDPROC)); }
  LRESULT Probe() {
    Seen().clear();
    return SendMessageW(window_, kProbe, 0, 0);
  }
  using Trace = std::vector<std::string>;
  HWND window_ = nullptr;
};

TEST_F(WindowSubclassTest, TheLatestRunsFirstAndTakingOutInAnyOrderGivesTheOwnProcedureBack) {
  ASSERT_TRUE(AddSubclass(window_, &Recording, 1, 0));
  ASSERT_TRUE(AddSubclass(window_, &Recording, 2, 10));
  EXPECT_EQ(Probe(), 17);
  EXPECT_EQ(Seen(), (Trace{"link 2", "link 1", "own"}));
  ASSERT_TRUE(AddSubclass(window_, &Recording, 1, 100));  // there already: new data, same place
  EXPECT_EQ(Probe(), 117);
  EXPECT_EQ(Seen(), (Trace{"link 2", "link 1", "own"}));

  EXPECT_TRUE(RemoveSubclass(window_, &Recording, 1));
  EXPECT_FALSE(RemoveSubclass(window_, &Recording, 1));
  EXPECT_EQ(Probe(), 17);
  EXPECT_EQ(Seen(), (Trace{"link 2", "own"}));
  EXPECT_TRUE(RemoveSubclass(window_, &Recording, 2));
  EXPECT_EQ(Proc(), &OwnProc);
  EXPECT_EQ(Probe(), 7);
  EXPECT_EQ(Seen(), (Trace{"own"}));
}

TEST_F(WindowSubclassTest, AnEmptyChainUnderAnotherSubclassPassesMessagesThrough) {
  ASSERT_TRUE(AddSubclass(window_, &Recording, 1, 0));
  g_under_outside = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OutsideProc)));
  EXPECT_TRUE(RemoveSubclass(window_, &Recording, 1));
  EXPECT_EQ(Proc(), &OutsideProc);
  EXPECT_EQ(Probe(), 7);
  EXPECT_EQ(Seen(), (Trace{"outside", "own"}));
  ASSERT_TRUE(AddSubclass(window_, &Recording, 2, 0));  // joins the chain that stayed
  EXPECT_EQ(Probe(), 7);
  EXPECT_EQ(Seen(), (Trace{"outside", "link 2", "own"}));
}

TEST_F(WindowSubclassTest, ProceduresMayLeaveAndSendWhileAMessageIsInHand) {
  ASSERT_TRUE(AddSubclass(window_, &Recording, 1, 0));
  ASSERT_TRUE(AddSubclass(window_, &Sending, 2, 0));
  ASSERT_TRUE(AddSubclass(window_, &Leaving, 3, 0));
  EXPECT_EQ(Probe(), 7);
  // The inner message runs the whole chain as it is then (without the one that left); the outer
  // one goes on where it was.
  EXPECT_EQ(Seen(), (Trace{"leaving", "sending", "own inner", "link 1", "own"}));
  EXPECT_EQ(Probe(), 7);
  EXPECT_EQ(Seen(), (Trace{"sending", "own inner", "link 1", "own"}));
}

TEST_F(WindowSubclassTest, TheChainEndsWithTheWindowEvenWhenItGoesWhileAMessageIsInHand) {
  ASSERT_TRUE(AddSubclass(window_, &Recording, 1, 0));
  ASSERT_TRUE(AddSubclass(window_, &Destroying, 2, 0));
  ASSERT_TRUE(AddSubclass(window_, &Recording, 3, 0));
  EXPECT_EQ(Probe(), 1);
  // Every procedure still in the chain saw the window's last message.
  EXPECT_EQ(Seen(), (Trace{"link 3", "end 3", "end 1", "destroyed"}));
  EXPECT_FALSE(IsWindow(window_));
  EXPECT_FALSE(AddSubclass(window_, &Recording, 1, 0));
  EXPECT_FALSE(RemoveSubclass(window_, &Recording, 1));
}

TEST(WindowSubclass, AWindowOfAnotherThreadIsRefused) {
  HWND window = nullptr;
  HANDLE made = CreateEventW(nullptr, TRUE, FALSE, nullptr), done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread other([&] {
    window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleW(nullptr),
                             nullptr);
    SetEvent(made);
    WaitForSingleObject(done, INFINITE);
    DestroyWindow(window);
  });
  WaitForSingleObject(made, INFINITE);
  ASSERT_NE(window, nullptr);
  const LONG_PTR own = GetWindowLongPtrW(window, GWLP_WNDPROC);
  EXPECT_FALSE(AddSubclass(window, &Recording, 1, 0));
  EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), own);
  EXPECT_FALSE(RemoveSubclass(window, &Recording, 1));
  SetEvent(done);
  other.join();
  CloseHandle(made);
  CloseHandle(done);
}

TEST(WindowSubclass, ASystemTextFieldMadeAnsiStillTypesThroughTheChain) {
  HWND field = CreateWindowExA(0, "EDIT", "", WS_POPUP, 0, 0, 200, 30, nullptr, nullptr, GetModuleHandleW(nullptr),
                               nullptr);
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(AddSubclass(field, &Recording, 1, 0));
  for (wchar_t c : std::wstring(L"文本a")) SendMessageW(field, WM_CHAR, c, 1);
  wchar_t text[16]{};
  GetWindowTextW(field, text, 16);
  EXPECT_STREQ(text, L"文本a");
  DestroyWindow(field);
}

}  // namespace
}  // namespace lumo::win
