// In-cell input of EditText elements, platform-free: the opener stands in for the typing field.
#include "engine/items/item_element_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/text_convert.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/controls_state.h"
#include "engine/core/engine_blocks.h"
#include "engine/abi/items_exports.h"

namespace lumo::engine {
namespace {

// The arguments of one call to Routine, with its text stripped of trailing NULs.
struct Ended {
  int32_t control, code, level, row, column, slot;
  std::u16string text;
};
// The edits ended and the elements opened, and whether opening an element is allowed.
struct EditLog {
  std::vector<Ended> ended;
  std::vector<ElementAddress> opened;
  // What Opener answers. When it is false, the opening is refused and the cell's field 16 stays 0.
  bool open_answer = true;
} edit_log;

// The element routine that the EditText attribute's last argument registers. It logs each call and
// ignores the two unnamed arguments. The engine hands the text as a block address, which is read
// back through BlockData.
int32_t LUMO_ENGINE_CALL Routine(int32_t control, int32_t code, int32_t level, int32_t row, int32_t column,
                                 int32_t slot, int32_t, int32_t, EngineAddress text) {
  std::u16string t = BytesToUtf16(BlockData(reinterpret_cast<const void*>(text)));
  while (!t.empty() && t.back() == u'\0') t.pop_back();
  edit_log.ended.push_back({control, code, level, row, column, slot, t});
  return 0;
}
// Stands in for the platform typing field. It records the cell that is asked to open, and its
// answer decides whether editing starts.
bool Opener(const ElementAddress& element) {
  edit_log.opened.push_back(element);
  return edit_log.open_answer;
}

// Wraps the text in a counted block owned by the text ring, with no terminator added, so TextOf's
// NUL stripping has nothing to remove here.
EngineAddress Text(std::u16string_view text) {
  std::vector<uint8_t> bytes = Utf16ToBytes(text);
  return GiveToRing(RingKind::kText, NewCountedBlock(bytes.data(), bytes.size()));
}
std::u16string TextOf(EngineAddress block) {
  std::u16string t = BytesToUtf16(BlockData(reinterpret_cast<const void*>(block)));
  while (!t.empty() && t.back() == u'\0') t.pop_back();
  return t;
}

// Builds a fresh list for each test. TearDown unsets the opener and resets the controls state, so
// no control or opener leaks into the next test.
class ElementEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered before the list is built, so that any start of editing during setup already
    // reaches the log.
    SetElementEditOpener(&Opener);
    edit_log.ended.clear();
    edit_log.opened.clear();
    edit_log.open_answer = true;
    // A parameter list: two columns, three rows, an edit field in every cell of column 1.
    list_ = CreateEngineControl({FindEngineKindByName("SuperListboxEx"), 0, 0, 0, 0, 200, 100, nullptr, nullptr});
    InsertColumn_SuperListboxEx(list_, -1, 2, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    InsertItem_SuperListboxEx(list_, -1, 3, 0, 24);
    ControlInsertElem(list_, 2, 1, -1, 1);
    ControlSetElemAttribute_EditText(list_, 2, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     0, 0, 0, 0, 0, 0, reinterpret_cast<EngineAddress>(&Routine));
    // Sets mask bit 4 (the text) of level 2, row 2, column 1, slot 0, the same address as Cell(),
    // to "12".
    ControlSetElemData_EditText(list_, 2, 2, 1, 0, 4, 0, 0, Text(u"12"), 0);
  }
  void TearDown() override {
    SetElementEditOpener(nullptr);
    ResetControlsState();
  }
  // Reads data field 16 of the edited cell, which is 1 while typing is open and 0 otherwise.
  int32_t Editing() const { return static_cast<int32_t>(ControlGetElemData_EditText(list_, 2, 2, 1, 0, 16)); }
  int32_t list_ = 0;
  ElementAddress Cell() const { return {list_, 2, 2, 1, 0}; }
};

TEST_F(ElementEdit, KeptInputUpdatesTheTextAndTellsTheRoutine) {
  // Setting mask 16 alone is the request that calls the opener and, when it agrees, marks the cell
  // as editing.
  ControlSetElemData_EditText(list_, 2, 2, 1, 0, 16, 0, 0, 0, 0);
  ASSERT_EQ(edit_log.opened.size(), 1u);
  EXPECT_EQ(edit_log.opened[0], Cell());
  EXPECT_EQ(Editing(), 1);
  // Kept input writes the new text, clears the editing mark and calls the routine once with
  // kElementEditEnded and the cell's address.
  FinishElementEdit(Cell(), true, u"345");
  EXPECT_EQ(Editing(), 0);
  EXPECT_EQ(TextOf(ControlGetElemData_EditText(list_, 2, 2, 1, 0, 4)), u"345");
  ASSERT_EQ(edit_log.ended.size(), 1u);
  const Ended& e = edit_log.ended[0];
  EXPECT_EQ(std::vector<int32_t>({e.control, e.code, e.level, e.row, e.column, e.slot}),
            std::vector<int32_t>({list_, kElementEditEnded, 2, 2, 1, 0}));
  EXPECT_EQ(e.text, u"345");
}

TEST_F(ElementEdit, CancelAndRefusedStartsKeepTheText) {
  ControlSetElemData_EditText(list_, 2, 2, 1, 0, 16, 0, 0, 0, 0);
  // A cancelled edit clears the mark but leaves the text as "12" and does not call the routine.
  FinishElementEdit(Cell(), false, u"x");
  EXPECT_EQ(Editing(), 0);
  EXPECT_EQ(TextOf(ControlGetElemData_EditText(list_, 2, 2, 1, 0, 4)), u"12");
  EXPECT_TRUE(edit_log.ended.empty());

  edit_log.open_answer = false;  // not shown: no input
  // The opener was still asked, but its refusal leaves the editing field at 0.
  ControlSetElemData_EditText(list_, 2, 2, 1, 0, 16, 0, 0, 0, 0);
  EXPECT_EQ(Editing(), 0);

  // Field 16 starts nothing on a slot that is not an edit field, nor with other fields set.
  edit_log.opened.clear();
  // Adds a slot in column 0 and makes it a Text element, so that asking it for field 16 must be
  // ignored.
  ControlInsertElem(list_, 2, 0, -1, 1);
  ControlSetElemAttribute_Text(list_, 2, -1, 0, 0, 1, 1, 10, 10, 0, 0, 0, 0, 0);
  ControlSetElemData_EditText(list_, 2, 0, 0, 0, 16, 0, 0, 0, 0);
  // Mask 16 combined with bit 4 only sets the text; the opener must not be called.
  ControlSetElemData_EditText(list_, 2, 2, 1, 0, 16 | 4, 0, 0, Text(u"9"), 0);
  EXPECT_TRUE(edit_log.opened.empty());
}

TEST_F(ElementEdit, InputEndingAfterItsRowWentAwayDoesNothing) {
  ControlSetElemData_EditText(list_, 2, 2, 1, 0, 16, 0, 0, 0, 0);
  // Removes the edited row before the input ends, so FinishElementEdit finds no cell and must not
  // call the routine.
  DeleteItem_SuperListboxEx(list_, 2, 1);
  FinishElementEdit(Cell(), true, u"345");
  EXPECT_TRUE(edit_log.ended.empty());
}

TEST_F(ElementEdit, LevelOneLooksMayNameTheirSlotInTheColumnPlace) {
  // (control, level 1, item -1, slot 0 in the column's place, -1, ...): the look of slot 0.
  const int32_t icons = CreateEngineControl({FindEngineKindByName("IcoListboxEx"), 0, 0, 0, 0, 200, 100, nullptr, nullptr});
  // Level 1 with two slots. Only slot 0 gets a look below, so slot 1 stays kElementNone.
  ControlInsertElem(icons, 1, -1, -1, 2);
  // Slot 0 is passed where a column would go. Its values 0, 1, 0, 6, 40, 40, 0 make a 40 x 40
  // swatch centred across, 6 down.
  ControlSetElemAttribute_Colour(icons, 1, -1, 0, -1, 0, 1, 0, 6, 40, 40, 0);
  // The looks are looked up with column -1, which shows that the slot in the column's place did
  // not create a column entry.
  const ElementLooks* looks = FindElementLooks(icons, 1, -1, -1);
  ASSERT_NE(looks, nullptr);
  EXPECT_EQ((*looks)[0].kind, kElementColour);
  EXPECT_EQ((*looks)[0].values, (std::vector<int32_t>{0, 1, 0, 6, 40, 40, 0}));
  EXPECT_EQ((*looks)[1].kind, kElementNone);
}

}  // namespace
}  // namespace lumo::engine
