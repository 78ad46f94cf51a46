// Key state outside any input: no key reads as down. A key handler's Ctrl is the one its message
// found: the thread's own key state, or the channel's held keys.
#include <gtest/gtest.h>

#include <windows.h>

#include "common/win/key_state.h"

namespace lumo {
namespace {

TEST(KeyState, NoKeyHeldInTests) {
  EXPECT_FALSE(IsCtrlDown());
  EXPECT_FALSE(IsShiftDown());
  EXPECT_FALSE(WasCtrlDownAtMessage());
}

// The thread's key state says Ctrl went down with the messages it took, whatever the keyboard's
// state now reads: a key handler takes the former.
TEST(KeyState, CtrlAtTheMessageIsTheThreadsOwnKeyState) {
  BYTE keys[256] = {};
  ASSERT_TRUE(GetKeyboardState(keys));
  keys[VK_CONTROL] = 0x80;
  ASSERT_TRUE(SetKeyboardState(keys));
  EXPECT_TRUE(WasCtrlDownAtMessage());
  keys[VK_CONTROL] = 0;
  ASSERT_TRUE(SetKeyboardState(keys));
  EXPECT_FALSE(WasCtrlDownAtMessage());
}

TEST(KeyState, CtrlHeldByTheChannelIsDownAtTheMessage) {
  SetKeysHeldByAutomation({VK_CONTROL});
  EXPECT_TRUE(WasCtrlDownAtMessage());
  EXPECT_TRUE(IsCtrlDown());
  SetKeysHeldByAutomation({});
  EXPECT_FALSE(WasCtrlDownAtMessage());
}

}  // namespace
}  // namespace lumo
