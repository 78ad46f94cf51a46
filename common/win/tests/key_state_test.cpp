// Key state outside any input: no key reads as down.
#include <gtest/gtest.h>

#include "common/win/key_state.h"

namespace lumo {
namespace {

TEST(KeyState, NoKeyHeldInTests) {
  EXPECT_FALSE(IsCtrlDown());
  EXPECT_FALSE(IsShiftDown());
}

}  // namespace
}  // namespace lumo
