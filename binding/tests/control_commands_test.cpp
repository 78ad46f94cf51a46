// Commands on controls: control references resolved through the hosts' seam, texts converted for
// the "A" forms, left-out arguments, reals as bit patterns and the commands with particulars.
// The engine's control entries are stand-ins here that record what they receive.
#include <gtest/gtest.h>

#include <bit>

#include "binding/commands.h"
#include "binding/tests/binding_test_support.h"

namespace lumo {
namespace {

using binding::testing::Address;
using binding::testing::BoundCore;
using binding::testing::Utf16Z;
using Bytes = std::vector<uint8_t>;

// ResolveControl maps only kTree to kTreeEngineControl. kNoEngineControl has the same window id
// and another control id, so it resolves to 0.
constexpr ControlRef kTree{1375802002, 369180747};
constexpr ControlRef kNoEngineControl{1375802002, 5};
constexpr int32_t kTreeEngineControl = 0x10007;

// What the stand-in entries received.
struct Received {
  int calls = 0;
  std::vector<int64_t> values;
  // The values record each argument as an int64_t, so that int32_t numbers and addresses can be
  // compared in one vector.
  Bytes text;  // the text or bytes argument's data, copied at the call
};

// What the stand-in resolver and entries saw, and the engine texts they answer from a small store
// held in the test.
struct StandInEntries {
  // Counts calls to ResolveControl, for the tests that must show the hosts were not asked.
  int resolver_calls = 0;
  Received got;
  // The title and elem-data entries answer the address of this block, or 0 when it is empty.
  Bytes answer_block;
  // Written only by FakeSetElemAttributeEditText.
  std::vector<int64_t> edit_attributes;
} stand_in;

// Installed through SetEngineControlResolver, this resolver counts its calls and answers 0 for any
// pair other than kTree.
int32_t ResolveControl(int32_t window_id, int32_t control_id) {
  ++stand_in.resolver_calls;
  return window_id == kTree.window_id && control_id == kTree.control_id ? kTreeEngineControl : 0;
}

// Copies the data of an engine block through MakeBinResult, so the record keeps the bytes after
// the call. Address 0 gives empty bytes.
Bytes BlockData(EngineAddress block) { return binding::MakeBinResult(block); }

// Records all twelve arguments, but the title only as 1 or 0 for present or absent, because its
// address differs on every call. The title bytes are copied separately. The entry answers 3.
int32_t LUMO_ENGINE_CALL FakeInsertItemTree(int32_t c, int32_t ref, int32_t count, int32_t data, int32_t icon,
                                             EngineAddress title, int32_t colour, int32_t width, int32_t height,
                                             int32_t type, int32_t unfolded, int32_t relation) {
  auto& got = stand_in.got;
  ++got.calls;
  got.values = {c, ref, count, data, icon, title == 0 ? 0 : 1, colour, width, height, type, unfolded, relation};
  got.text = BlockData(title);
  return 3;
}

// Keeps the raw title address, so a test can see the 0 that an empty title becomes.
void LUMO_ENGINE_CALL FakeSetItemTitleTree(int32_t c, int32_t item, EngineAddress title) {
  ++stand_in.got.calls;
  stand_in.got.values = {c, item, title};
}

// Answers 12 only for kTreeEngineControl. A command that answers 0 therefore never reached this
// entry.
int32_t LUMO_ENGINE_CALL FakeGetItemCountTree(int32_t c) {
  ++stand_in.got.calls;
  return c == kTreeEngineControl ? 12 : -1;
}

// Records the control and index, then answers answer_block's address, or 0 when it is empty.
EngineAddress LUMO_ENGINE_CALL FakeGetItemTitleDownlist(int32_t c, int32_t index) {
  ++stand_in.got.calls;
  stand_in.got.values = {c, index};
  return stand_in.answer_block.empty() ? 0 : reinterpret_cast<EngineAddress>(stand_in.answer_block.data());
}

// Records no values, so the values checked after a loop that also calls this entry come from the
// downlist entry.
EngineAddress LUMO_ENGINE_CALL FakeGetButtonTitle(int32_t c, int32_t index) {
  ++stand_in.got.calls;
  return stand_in.answer_block.empty() ? 0 : reinterpret_cast<EngineAddress>(stand_in.answer_block.data());
}

// The real-valued parameters arrive as int32_t, so the record holds the bit patterns the command
// passed.
void LUMO_ENGINE_CALL FakeDrawRect(int32_t c, int32_t x, int32_t y, int32_t w, int32_t h, int32_t fill, int32_t line,
                                   int32_t colour1, int32_t colour2) {
  ++stand_in.got.calls;
  stand_in.got.values = {c, x, y, w, h, fill, line, colour1, colour2};
}

// Serves both the _Text and _EditText readers. It answers a block only when `what` is 4, and 4242
// for any other kind.
EngineAddress LUMO_ENGINE_CALL FakeGetElemData(int32_t c, int32_t level, int32_t item, int32_t column,
                                               int32_t element, int32_t what) {
  ++stand_in.got.calls;
  stand_in.got.values = {c, level, item, column, element, what};
  if (what == 4)
    return stand_in.answer_block.empty() ? 0 : reinterpret_cast<EngineAddress>(stand_in.answer_block.data());
  return 4242;
}

// Records every argument except the text, which is copied. The record has 17 values: a1, then a3
// to a18.
int32_t LUMO_ENGINE_CALL FakeTipBox(int32_t a1, EngineAddress text, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                                    int32_t a7, int32_t a8, int32_t a9, int32_t a10, int32_t a11, int32_t a12,
                                    int32_t a13, int32_t a14, int32_t a15, int32_t a16, int32_t a17, int32_t a18) {
  ++stand_in.got.calls;
  stand_in.got.values = {a1, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18};
  stand_in.got.text = BlockData(text);
  return 1;
}

// Answers window + 1, so 0x5000 coming back as 0x5001 shows the handle reached the engine
// unchanged.
int32_t LUMO_ENGINE_CALL FakeBindControl(EngineAddress window) {
  ++stand_in.got.calls;
  return static_cast<int32_t>(window) + 1;
}

// Binds the linked core with ten entries replaced by the recording ones. It installs
// ResolveControl and clears the record. The destructor removes the resolver; BoundCore then
// unbinds the entries as the fixture is destroyed.
class ControlCommandsTest : public ::testing::Test {
 protected:
  ControlCommandsTest()
      : core_({{"InsertItem_TreeListEx", Address(&FakeInsertItemTree)},
               {"SetItemTitle_TreeListEx", Address(&FakeSetItemTitleTree)},
               {"GetItemCount_TreeListEx", Address(&FakeGetItemCountTree)},
               {"GetItemTitle_DownlistEx_ComboboxEx", Address(&FakeGetItemTitleDownlist)},
               {"GetButtonTitle_ToolbarEx", Address(&FakeGetButtonTitle)},
               {"DrawRect_DrawPanelEx", Address(&FakeDrawRect)},
               {"ControlGetElemData_Text", Address(&FakeGetElemData)},
               {"ControlGetElemData_EditText", Address(&FakeGetElemData)},
               {"PopUpTipBoxEx", Address(&FakeTipBox)},
               {"ControlGetBindControl", Address(&FakeBindControl)}}) {
    binding::SetEngineControlResolver(&ResolveControl);
    stand_in.got = {};
    stand_in.answer_block.clear();
  }
  ~ControlCommandsTest() override { binding::SetEngineControlResolver(nullptr); }

  BoundCore core_;
};

// The A form turns system text into an engine text block, while the other form passes its bytes
// unchanged. In the short call, arguments that are left out arrive as 0: values[6] is the colour
// and values[11] the relation.
TEST_F(ControlCommandsTest, TheAFormTakesTheSystemsTextAndTheOtherFormEngineTextBytes) {
  EXPECT_EQ(InsertItemA_TreeListEx(kTree, -1, 1, 70000, 0, "1.元素属性表", 0xFF000000, 100, 20, 8, 1, 0), 3);
  EXPECT_EQ(stand_in.got.values,
            (std::vector<int64_t>{kTreeEngineControl, -1, 1, 70000, 0, 1, int32_t(0xFF000000), 100, 20, 8, 1, 0}));
  EXPECT_EQ(stand_in.got.text, Utf16Z(u"1.元素属性表"));

  Bytes title = Utf16Z(u"ab");
  EXPECT_EQ(InsertItem_TreeListEx(kTree, 0, 1, 2, 0, title), 3);
  EXPECT_EQ(stand_in.got.text, title) << "engine text bytes pass through unchanged";
  EXPECT_EQ(stand_in.got.values[6], 0) << "left-out arguments read as 0";
  EXPECT_EQ(stand_in.got.values[11], 0);
}

// An empty title arrives as address 0, the third recorded value.
TEST_F(ControlCommandsTest, AnEmptyTitleReachesTheEngineAsNoBlock) {
  SetItemTitle_TreeListEx(kTree, 4, "");
  ASSERT_EQ(stand_in.got.calls, 1);
  EXPECT_EQ(stand_in.got.values, (std::vector<int64_t>{kTreeEngineControl, 4, 0}));
}

// A reference that resolves to 0 calls no entry, and the commands answer 0 or "". ControlRef{} and
// a left-out control are never passed to the resolver.
TEST_F(ControlCommandsTest, AControlWithoutEngineControlCallsNothing) {
  EXPECT_EQ(GetItemCount_TreeListEx(kTree), 12);
  stand_in.got = {};
  EXPECT_EQ(GetItemCount_TreeListEx(kNoEngineControl), 0);
  EXPECT_EQ(InsertItemA_TreeListEx(kNoEngineControl, -1, 1, 0, 0, "x"), 0);
  EXPECT_EQ(GetItemTitleA_DownlistEx_ComboboxEx(kNoEngineControl, 0), "");
  EXPECT_EQ(stand_in.got.calls, 0);

  // A left-out control reads as no control; the hosts are not asked about window 0.
  stand_in.resolver_calls = 0;
  SetItemTitle_TreeListEx(ControlRef{}, 0, "x");
  EXPECT_EQ(GetItemCount_TreeListEx(), 0);
  EXPECT_EQ(stand_in.got.calls, 0);
  EXPECT_EQ(stand_in.resolver_calls, 0);
}

// A BoundControl goes to the engine without asking the resolver. A BoundControl of 0 calls
// nothing, just like an unresolved reference.
TEST_F(ControlCommandsTest, AFoundEngineControlReachesTheEngineWithoutAskingTheHosts) {
  stand_in.resolver_calls = 0;
  EXPECT_EQ(InsertItemA_TreeListEx(BoundControl{kTreeEngineControl}, -1, 1, 5, 0, "x"), 3);
  EXPECT_EQ(stand_in.got.values[0], kTreeEngineControl);
  EXPECT_EQ(GetItemCount_TreeListEx(BoundControl{kTreeEngineControl}), 12);
  EXPECT_EQ(stand_in.resolver_calls, 0);

  // A control found as none calls nothing, as an unresolved one does.
  stand_in.got = {};
  SetItemTitle_TreeListEx(BoundControl{}, 0, "x");
  EXPECT_EQ(GetItemCount_TreeListEx(BoundControl{0}), 0);
  EXPECT_EQ(stand_in.got.calls, 0);
}

// No block gives empty bytes and ""; a terminator-only block gives {0,0} and "". A real title
// comes back in both forms, and the toolbar answers its title as text.
TEST_F(ControlCommandsTest, TitlesComeBackAsBytesOrTextAndEmptyWhenThereIsNone) {
  struct Case {
    Bytes block;  // empty: the engine answers no block
    Bytes bytes;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{}, {}, ""},
      {binding::testing::Block({0, 0}, 0), {0, 0}, ""},
      {binding::testing::Block(Utf16Z(u"不可编辑数据"), 0), Utf16Z(u"不可编辑数据"), "不可编辑数据"},
  };
  for (const Case& c : cases) {
    stand_in.answer_block = c.block;
    EXPECT_EQ(GetItemTitle_DownlistEx_ComboboxEx(kTree, 2), c.bytes);
    EXPECT_EQ(GetItemTitleA_DownlistEx_ComboboxEx(kTree, 2), c.text);
    EXPECT_EQ(GetButtonTitle_ToolbarEx(kTree, 0), c.text);
  }
  EXPECT_EQ(stand_in.got.values, (std::vector<int64_t>{kTreeEngineControl, 2}));
}

// 1.5f arrives as 0x3FC00000 and 0.0f as 0. The integer arguments pass unchanged.
TEST_F(ControlCommandsTest, SingleRealsReachTheEngineAsTheirBitPatterns) {
  DrawRect_DrawPanelEx(kTree, 1.5f, 0.0f, -2.0f, 100.0f, 150, 1, 0x11, 0x22);
  EXPECT_EQ(stand_in.got.values,
            (std::vector<int64_t>{kTreeEngineControl, std::bit_cast<int32_t>(1.5f), 0, std::bit_cast<int32_t>(-2.0f),
                                  std::bit_cast<int32_t>(100.0f), 150, 1, 0x11, 0x22}));
  EXPECT_EQ(stand_in.got.values[1], 0x3FC00000);
}

// Kind 4 gives bytes, or a string for the A and EditText readers, and any other kind gives
// int32_t. The first argument, 7, goes to the engine as it stands. The last recorded call is the
// EditText one.
TEST_F(ControlCommandsTest, ElementDataReadersChooseTheResultKindByTheSixthArgument) {
  stand_in.answer_block = binding::testing::Block(Utf16Z(u"12"), 0);
  auto bytes = ControlGetElemData_Text(7, 1, 3, -1, 0, 4);
  ASSERT_TRUE(std::holds_alternative<Bytes>(bytes));
  EXPECT_EQ(std::get<Bytes>(bytes), Utf16Z(u"12"));
  auto number = ControlGetElemData_Text(7, 1, 3, -1, 0, 3);
  ASSERT_TRUE(std::holds_alternative<int32_t>(number));
  EXPECT_EQ(std::get<int32_t>(number), 4242);
  EXPECT_EQ(std::get<std::string>(ControlGetElemDataA_Text(7, 1, 3, -1, 0, 4)), "12");
  EXPECT_EQ(std::get<int32_t>(ControlGetElemDataA_Text(7, 1, 3, -1, 0, 8)), 4242);
  EXPECT_EQ(std::get<std::string>(ControlGetElemData_EditText(7, 1, 3, -1, 0, 4)), "12");
  EXPECT_EQ(stand_in.got.values, (std::vector<int64_t>{7, 1, 3, -1, 0, 4}));
  stand_in.answer_block.clear();
  EXPECT_TRUE(std::get<Bytes>(ControlGetElemData_Text(7, 1, 3, -1, 0, 4)).empty());
}

// The command passes 0 first and the text second. Fourteen numbers are given after the text, so
// a17 and a18, which are left out, arrive as 0.
TEST_F(ControlCommandsTest, TheTipBoxPassesZeroFirstAndTheTextSecond) {
  EXPECT_EQ(PopUpTipBoxEx("提示", 10, 20, 3000, int32_t(0xFF000000), 255, 6, 7, 8, 9, 10, 11, 12, 13, 14), 1);
  EXPECT_EQ(stand_in.got.text, Utf16Z(u"提示"));
  EXPECT_EQ(stand_in.got.values,
            (std::vector<int64_t>{0, 10, 20, 3000, int32_t(0xFF000000), 255, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 0}));
}

// An intptr_t window handle is passed to the engine. A ControlRef is answered through the
// resolver, and no engine call is made, so calls stays at 1.
TEST_F(ControlCommandsTest, BindControlTellsAWindowHandleFromALayoutControl) {
  EXPECT_EQ(ControlGetBindControl(intptr_t{0x5000}), 0x5001);
  EXPECT_EQ(stand_in.got.calls, 1);
  EXPECT_EQ(ControlGetBindControl(kTree), kTreeEngineControl);
  EXPECT_EQ(ControlGetBindControl(kNoEngineControl), 0);
  EXPECT_EQ(stand_in.got.calls, 1) << "a layout control is answered without an engine call";
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

// Records the arguments that the test sets to distinct values: the first five, v1, the last three
// int32_t values, and the routine address.
void LUMO_ENGINE_CALL FakeSetElemAttributeEditText(
    int32_t c, int32_t level, int32_t item, int32_t column, int32_t slot, int32_t v1, int32_t v2, int32_t v3,
    int32_t v4, int32_t v5, int32_t v6, int32_t v7, int32_t v8, EngineAddress b1, EngineAddress b2, int32_t v9,
    EngineAddress b3, EngineAddress b4, int32_t f1, int32_t v10, int32_t v11, EngineAddress b5, int32_t v12,
    int32_t v13, int32_t v14, int32_t v15, int32_t v16, int32_t v17, EngineAddress b6, int32_t v18, int32_t v19,
    int32_t v20, EngineAddress routine) {
  stand_in.edit_attributes = {c, level, item, column, slot, v1, v18, v19, v20, routine};
}

// Matches the ElemEditTextRoutine shape and answers 0; the test only uses its address.
int32_t LUMO_ENGINE_CALL CellEdited(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                    EngineAddress) {
  return 0;
}

// The routine's address must arrive as the last argument, unchanged when read as intptr_t. The
// short five-argument call must pass 0 in its place.
TEST(ElemEditTextAttribute, TheRoutineAddressArrivesLastAndWhole) {
  BoundCore core({{"ControlSetElemAttribute_EditText", Address(&FakeSetElemAttributeEditText)}});
  ElemEditTextRoutine routine = &CellEdited;
  const Bytes none;
  ControlSetElemAttribute_EditText(9, 2, -1, 1, 0, 5, 0, 0, 0, 0, 0, 0, 0, none, none, 0, none, none, 1, 0, 0, none,
                                   0, 0, 0, 0, 0, 0, none, 7, 8, 9, routine);
  EXPECT_EQ(
      stand_in.edit_attributes,
      (std::vector<int64_t>{9, 2, -1, 1, 0, 5, 7, 8, 9, static_cast<int64_t>(reinterpret_cast<intptr_t>(routine))}));
  // Left out: no routine.
  ControlSetElemAttribute_EditText(9, 2, -1, 1, 0);
  EXPECT_EQ(stand_in.edit_attributes.back(), 0);
}

}  // namespace
}  // namespace lumo
