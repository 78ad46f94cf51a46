// The control tree: nesting levels, tree order, parents, enumeration, destruction, geometry.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/abi/controls_exports.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/controls_state.h"
#include "engine/core/engine_blocks.h"

namespace lumo::engine {
namespace {

// Each test starts from an empty control set, because TearDown wipes the shared controls state.
// Handles and counts such as LiveControlCount therefore come only from the test itself.
class ControlTreeTest : public ::testing::Test {
 protected:
  // This runs after every test, including failed ones, so a control left behind never shows up in
  // the next test's enumeration or live count.
  void TearDown() override { ResetControlsState(); }

  // Builds a creation record from the kind found by name and the given parent and position. The
  // window address is 0, the size is a fixed 50 by 20, and the last two fields are null. With no
  // window and no host record, the parent argument alone decides where the control sits.
  static int32_t Make(std::string_view kind, int32_t parent = 0, int32_t x = 0, int32_t y = 0) {
    return CreateEngineControl({FindEngineKindByName(kind), parent, 0, x, y, 50, 20, nullptr, nullptr});
  }
  // ControlEnumerateChild answers the address of a data block, or 0 when there is nothing to list.
  // That 0 becomes an empty vector. A non-zero block is read as packed 4-byte handles, so a
  // 12-byte block gives three handles.
  static std::vector<int32_t> Enumerated(int32_t control, int32_t direct_only) {
    const EngineAddress block = ControlEnumerateChild(control, direct_only);
    if (block == 0) return {};
    auto data = BlockData(reinterpret_cast<const void*>(block));
    // Integer division drops a trailing partial handle, so memcpy never reads past the block's
    // data.
    std::vector<int32_t> handles(data.size() / 4);
    std::memcpy(handles.data(), data.data(), handles.size() * 4);
    return handles;
  }
};

// Top-level controls are at level 1 and each nesting adds one. A top-level control's parent is 0,
// and asking for the parent of handle 0 also answers 0.
TEST_F(ControlTreeTest, NestingLevelsAndTreeOrder) {
  const int32_t window = Make("WindowEx");
  const int32_t group = Make("MinutesboxEx", window);
  const int32_t inner = Make("ButtonEx", group);
  const int32_t label = Make("LabelEx", window);
  const int32_t other = Make("ButtonEx");
  EXPECT_EQ(ControlGetNestingLevel(window), 1);
  EXPECT_EQ(ControlGetNestingLevel(group), 2);
  EXPECT_EQ(ControlGetNestingLevel(inner), 3);
  EXPECT_EQ(ControlGetNestingLevel(label), 2);
  EXPECT_EQ(ControlGetParentControl(inner), group);
  EXPECT_EQ(ControlGetParentControl(window), 0);
  EXPECT_EQ(ControlGetParentControl(0), 0);

  // With direct_only 0 the listing is depth-first in tree order: inner, group's child, comes
  // before label, window's second child.
  EXPECT_EQ(Enumerated(window, 0), (std::vector<int32_t>{group, inner, label}));
  EXPECT_EQ(Enumerated(window, 1), (std::vector<int32_t>{group, label}));
  // Handle 0 stands for the root, so its direct children are the top-level controls in creation
  // order.
  EXPECT_EQ(Enumerated(0, 1), (std::vector<int32_t>{window, other}));
  EXPECT_EQ(Enumerated(0, 0), (std::vector<int32_t>{window, group, inner, label, other}));
  // A control with no children gives the null block itself, not an empty one.
  EXPECT_EQ(ControlEnumerateChild(inner, 0), 0);
  // label is window's second direct child, after group, so its index is 1. A top-level control has
  // no index in a parent and answers -1.
  EXPECT_EQ(IndexInParent(label), 1);
  EXPECT_EQ(IndexInParent(window), -1);
}

TEST_F(ControlTreeTest, HostFieldsMessageAnswersTheHostRecordAsKept) {
  const int32_t tabs = Make("SelectthefolderEx");
  const int32_t first = Make("LabelEx", tabs);
  // Judging by the fields read back below, the record's second value comes back as the control id
  // and its third as the window id.
  const HostRecord record{0, 31, 7, 0, 0, 0};
  const ControlCreation creation{FindEngineKindByName("EditboxEx"), tabs, 0, 0, 0, 50, 20, nullptr, &record};
  const int32_t edit = CreateEngineControl(creation);
  HostFields fields{};
  // The message writes into the HostFields at the address in its first argument and answers 1 when
  // it does.
  ASSERT_EQ(ControlSendMessage(edit, kMessageHostFields, reinterpret_cast<EngineAddress>(&fields), 0, 0, 0), 1);
  EXPECT_EQ(fields.window_id, 7);
  EXPECT_EQ(fields.control_id, 31);
  EXPECT_EQ(fields.event_offset, 0) << "the offset the host record gave";
  EXPECT_EQ(fields.kind_code, kKindEditBox);
  // edit was created with the tab control as parent but is on none of its pages, so it has no
  // index.
  EXPECT_EQ(fields.index_in_parent, -1) << "on the tab control but on none of its pages";
  ASSERT_EQ(ControlSendMessage(tabs, kMessageHostFields, reinterpret_cast<EngineAddress>(&fields), 0, 0, 0), 1);
  EXPECT_EQ(fields.kind_code, kKindTabControl);
  EXPECT_EQ(fields.index_in_parent, -1);
  // No address, or a dead control: nothing written, 0.
  EXPECT_EQ(ControlSendMessage(first, kMessageHostFields, 0, 0, 0, 0), 0);
  ControlDestroy(edit);
  // fields is cleared first so that a kind_code of 0 afterwards proves the dead handle wrote
  // nothing.
  fields = {};
  EXPECT_EQ(ControlSendMessage(edit, kMessageHostFields, reinterpret_cast<EngineAddress>(&fields), 0, 0, 0), 0);
  EXPECT_EQ(fields.kind_code, 0);
}

TEST_F(ControlTreeTest, DestroyTakesDescendantsAndLeavesDeadHandlesHarmless) {
  const int32_t window = Make("WindowEx");
  const int32_t group = Make("MinutesboxEx", window);
  const int32_t inner = Make("ButtonEx", group);
  // Focus is put on a grandchild so the test can see that destroying an ancestor also clears
  // focus.
  ControlSetFocusControl(inner);
  ControlDestroy(group);
  // Level 0 is the answer for a handle that is no longer live, so it shows that both the group and
  // its child are gone.
  EXPECT_EQ(ControlGetNestingLevel(group), 0);
  EXPECT_EQ(ControlGetNestingLevel(inner), 0);
  EXPECT_EQ(ControlGetFocusControl(), 0);
  EXPECT_EQ(Enumerated(window, 0), std::vector<int32_t>{});
  // Every operation on a destroyed control does nothing.
  ControlSetRect(inner, 1, 2, 3, 4);
  ControlDestroy(inner);
  EXPECT_EQ(ControlGetLeft(inner), 0);
  EXPECT_EQ(ControlSetParentControl(inner, window, 0, 0, 0), 0);
  EXPECT_EQ(ControlSendMessage(inner, kEventClick, 0, 0, 0, 0), 0);
  // Only window is left, which shows that destroying group removed inner with it and that the
  // calls on dead handles made nothing new.
  EXPECT_EQ(LiveControlCount(), 1u);
}

TEST_F(ControlTreeTest, SetParentMovesSubtreeAndKeepsOrRefuses) {
  const int32_t window = Make("WindowEx");
  const int32_t group = Make("MinutesboxEx", window, 10, 10);
  const int32_t first = Make("LabelEx", group);
  const int32_t button = Make("ButtonEx", 0, 30, 40);
  const int32_t child = Make("LabelEx", button);

  // The present parent, the control itself, 0 and one of its own descendants are refused.
  EXPECT_EQ(ControlSetParentControl(first, group, 1, 0, 0), 0);
  EXPECT_EQ(ControlSetParentControl(group, group, 1, 0, 0), 0);
  EXPECT_EQ(ControlSetParentControl(group, 0, 1, 0, 0), 0);
  // window is an ancestor of first, so this move would make a cycle and is refused. The unchanged
  // level of window below confirms it.
  EXPECT_EQ(ControlSetParentControl(window, first, 1, 0, 0), 0);
  EXPECT_EQ(ControlGetNestingLevel(window), 1);

  // -999999999 keeps the position; the subtree follows with its levels.
  EXPECT_EQ(ControlSetParentControl(button, group, 0, -999999999, -999999999), 1);
  EXPECT_EQ(ControlGetLeft(button), 30);
  EXPECT_EQ(ControlGetTop(button), 40);
  EXPECT_EQ(ControlGetNestingLevel(button), 3);
  EXPECT_EQ(ControlGetNestingLevel(child), 4);
  // With the third argument 0, button is appended after first, and its own child follows it in
  // tree order.
  EXPECT_EQ(Enumerated(group, 0), (std::vector<int32_t>{first, button, child}));

  // As first child; -999999 is an ordinary position.
  EXPECT_EQ(ControlSetParentControl(button, window, 1, -999999, 5), 1);
  EXPECT_EQ(ControlGetLeft(button), -999999);
  EXPECT_EQ(ControlGetTop(button), 5);
  EXPECT_EQ(Enumerated(window, 1), (std::vector<int32_t>{button, group}));
  EXPECT_EQ(ControlGetNestingLevel(child), 3);
}

TEST_F(ControlTreeTest, InsertIntoGroupBoxNeedsAGroupBox) {
  const int32_t group = Make("MinutesboxEx");
  const int32_t label = Make("LabelEx");
  const int32_t button = Make("ButtonEx");
  // The first argument must be a MinutesboxEx control. A label is refused with 0 and button keeps
  // its parent.
  EXPECT_EQ(InsertControl_MinutesboxEx(label, button, 1, 1), 0);
  // On a group box the button is reparented and placed at the given 7, 8.
  EXPECT_EQ(InsertControl_MinutesboxEx(group, button, 7, 8), 1);
  EXPECT_EQ(ControlGetParentControl(button), group);
  EXPECT_EQ(ControlGetLeft(button), 7);
}

TEST_F(ControlTreeTest, RectClampsNegativeSizesAndHonoursScale) {
  const int32_t button = Make("ButtonEx");
  // A negative width of -1 is clamped to 0, while the negative left of -5 is kept as given.
  ControlSetRect(button, -5, 6, -1, 30);
  EXPECT_EQ(ControlGetLeft(button), -5);
  EXPECT_EQ(ControlGetWidth(button), 0);
  EXPECT_EQ(ControlGetHeight(button), 30);
  // With scale 1.5 the stored width field holds the scaled value, while ControlGetWidth still
  // answers the 21 that was set.
  FindControl(button)->scale = 1.5f;
  ControlSetRect(button, 10, 11, 21, 3);
  EXPECT_EQ(FindControl(button)->width, 32);  // 31.5 rounded
  EXPECT_EQ(ControlGetWidth(button), 21);
  EXPECT_EQ(ControlGetTop(button), 11);
}

TEST_F(ControlTreeTest, LockCountsNestAndNeverGoNegative) {
  int redraws = 0;
  // The hook lambda captures nothing, so it reaches this test's local counter through a static
  // pointer.
  static int* counter = nullptr;
  counter = &redraws;
  ControlPlatformHooks hooks;
  hooks.redraw = [](EngineControl&) { ++*counter; };
  SetControlPlatformHooks(hooks);
  const int32_t tree = Make("TreeListEx");
  // The count is reset after creation, so only redraws caused by the lock and unlock calls are
  // counted.
  redraws = 0;
  // Each lock answers the new depth, and each unlock answers the depth that is left.
  EXPECT_EQ(ControlLockUpdate(tree), 1);
  EXPECT_EQ(ControlLockUpdate(tree), 2);
  SetPropertyInt(tree, 8, 3);  // a change while locked only marks the control
  EXPECT_EQ(redraws, 0);
  EXPECT_EQ(ControlUnlockUpdate(tree), 1);
  EXPECT_EQ(redraws, 0);
  // Only the unlock that brings the depth to 0 redraws, and only because a change was marked while
  // the control was locked.
  EXPECT_EQ(ControlUnlockUpdate(tree), 0);
  EXPECT_EQ(redraws, 1);
  // An extra unlock stays at 0 and does not redraw again.
  EXPECT_EQ(ControlUnlockUpdate(tree), 0);
  EXPECT_EQ(redraws, 1);
  // The hooks are cleared so no later code calls the lambda through a pointer to this finished
  // test's local variable.
  SetControlPlatformHooks({});
}

TEST_F(ControlTreeTest, WindowCarrierMakesNewControlAChild) {
  static int32_t carrier = 0;
  ControlPlatformHooks hooks;
  // The hook reports the carrier handle for window address 0x100 and 0 for any other window.
  hooks.control_of_window = [](EngineAddress window) { return window == 0x100 ? carrier : 0; };
  SetControlPlatformHooks(hooks);
  carrier = Make("MinutesboxEx");
  const auto* kind = FindEngineKindByName("ButtonEx");
  // The parent argument is 0, but window 0x100 belongs to a group box, so the new control becomes
  // that group box's child at level 2. Window 0x200 maps to no control and stays top-level.
  const int32_t inside = CreateEngineControl({kind, 0, 0x100, 0, 0, 5, 5, nullptr, nullptr});
  const int32_t outside = CreateEngineControl({kind, 0, 0x200, 0, 0, 5, 5, nullptr, nullptr});
  EXPECT_EQ(ControlGetNestingLevel(inside), 2);
  EXPECT_EQ(ControlGetParentControl(inside), carrier);
  EXPECT_EQ(ControlGetNestingLevel(outside), 1);
  // A kind that holds no controls never becomes a parent through its window.
  carrier = Make("ButtonEx");
  // Now the carrier is a button. The control made on window 0x100 stays at level 1.
  EXPECT_EQ(ControlGetNestingLevel(CreateEngineControl({kind, 0, 0x100, 0, 0, 5, 5, nullptr, nullptr})), 1);
  SetControlPlatformHooks({});
}

}  // namespace
}  // namespace lumo::engine

namespace lumo::engine {
namespace {

// The edit and combo boxes keep their content as an engine text (index 8) and as a code page 936
// text (their first text property); either one set gives the other.
TEST_F(ControlTreeTest, EditAndComboContentKeepBothFormsEqual) {
  for (const char* kind : {"EditboxEx", "ComboboxEx"}) {
    SCOPED_TRACE(kind);
    const int32_t box = Make(kind);
    // The text property index comes from the kind. It must lie above the bytes index for the pair
    // to be two distinct properties.
    const int32_t text_index = ContentTextIndex(*FindControl(box)->kind);
    ASSERT_GT(text_index, kContentBytesIndex);

    const std::vector<uint8_t> engine_text{'a', 0, 0x2D, 0x4E, 0, 0, 'z', 0};  // "a中", terminator, then more
    ASSERT_TRUE(SetPropertyBytes(box, kContentBytesIndex, engine_text.data(), engine_text.size()));
    // Conversion stops at the first two-byte zero terminator, so the trailing 'z' never reaches
    // the code page text.
    EXPECT_EQ(PropertyText(box, text_index), "a\xD6\xD0");
    EXPECT_EQ(PropertyBytes(box, kContentBytesIndex), engine_text);  // kept exactly as given
    EXPECT_EQ(ControlContent(box), u"a中");

    ASSERT_TRUE(SetPropertyText(box, text_index, "\xD6\xD0x"));
    // Setting the text rebuilds the bytes from it, followed by a two-byte zero terminator.
    EXPECT_EQ(PropertyBytes(box, kContentBytesIndex), (std::vector<uint8_t>{0x2D, 0x4E, 'x', 0, 0, 0}));

    ASSERT_TRUE(SetControlContent(box, u""));
    EXPECT_EQ(PropertyText(box, text_index), "");
    // Empty content leaves just the terminator in the bytes and an empty text.
    EXPECT_EQ(PropertyBytes(box, kContentBytesIndex), (std::vector<uint8_t>{0, 0}));
  }
  const int32_t button = Make("ButtonEx");
  // A button has no content property, so setting content fails and reading it gives an empty
  // string.
  EXPECT_FALSE(SetControlContent(button, u"x"));
  EXPECT_EQ(ControlContent(button), u"");
}

}  // namespace
}  // namespace lumo::engine
