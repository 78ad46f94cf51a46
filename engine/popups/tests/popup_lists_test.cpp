// Menus, free drop lists and the combo box's drop list without windows: handles, items and
// sub-items, titles, the index rules, and what choosing an entry reports.
#include "engine/popups/popup_lists.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "common/text/text_convert.h"
#include "binding/engine_entries.h"
#include "engine/controls/controls_state.h"
#include "engine/core/engine_blocks.h"
#include "engine/abi/popups_exports.h"
#include "engine/popups/tests/held_text.h"

namespace lumo::engine {
namespace {

// Every export has exactly the type the binding calls it with.
#define LUMO_CHECK_ENTRY_TYPE(name)                                                                        \
  static_assert(std::is_same_v<decltype(&::name), decltype(binding::sig::BindingDeclaredEntries{}.name)>, \
                #name " differs from the binding's entry type");
// Expands a static_assert for each export that LUMO_POPUPS_EXPORTS lists, so a signature that
// drifts from the binding's fails to compile.
LUMO_POPUPS_EXPORTS(LUMO_CHECK_ENTRY_TYPE)
#undef LUMO_CHECK_ENTRY_TYPE

struct Event {
  int32_t source, code, a1;
  bool operator==(const Event&) const = default;
};
// The events the pop-up lists raised.
struct EventLog {
  std::vector<Event> events;
} event_log;

// Matches EngineEventCallback and keeps only the source, the code and a1.
int32_t LUMO_ENGINE_CALL Record(int32_t source, int32_t code, int32_t a1, int32_t, int32_t, int32_t) {
  event_log.events.push_back({source, code, a1});
  return 0;
}

class PopupListsTest : public ::testing::Test {
 protected:
  void SetUp() override { event_log.events.clear(); }
  void TearDown() override { ResetControlsState(); }

  // The Text is released when the helper returns, so the tests also show that titles are converted
  // on insert rather than kept by address.
  static int32_t AddMenuItem(int32_t menu, int32_t parent, std::u16string_view title, int32_t index = -1,
                             int32_t height = 22, int32_t separator = 0) {
    Text text(title);
    return InsertItem_MenuEx(menu, parent, index, 0, 0, text.address(), 0xFFDEB887, 0xFF808080, 150, height,
                             separator, 0);
  }
  // The combo box is 120 wide, which is the width ComboListSize reports when the drop width is 0.
  static int32_t MakeCombo() {
    return CreateEngineControl({FindEngineKindByName("ComboboxEx"), 0, 0, 0, 0, 120, 24, &Record, nullptr});
  }
};

TEST_F(PopupListsTest, MenuItemsGetNumbersTitlesAndSubItems) {
  const int32_t menu = Create_MenuEx(16, 16, 0, 0, 0, 255, 0, 123);
  ASSERT_NE(menu, 0);
  const int32_t open = AddMenuItem(menu, 0, u"&O.打开\tCtrl+O");
  const int32_t sub1 = AddMenuItem(menu, open, u"测试子菜单1");
  const int32_t sub2 = AddMenuItem(menu, open, u"测试子菜单2");
  const int32_t line = AddMenuItem(menu, 0, u"测试菜单分割线", -1, 3, 1);
  // Index 0 finds open as the first top-level child, so this item goes before it. The top level
  // then reads first, open, line.
  const int32_t first = AddMenuItem(menu, 0, u"最前", 0);
  for (int32_t item : {open, sub1, sub2, line, first}) EXPECT_NE(item, 0);

  EXPECT_EQ(TitleOf(GetItemTitle_MenuEx(menu, sub2)), u"测试子菜单2");
  EXPECT_EQ(TitleOf(GetItemTitle_MenuEx(menu, open)), u"&O.打开\tCtrl+O");

  auto top = MenuChildren(menu, 0);
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0].item, first);
  EXPECT_EQ(top[1].item, open);
  EXPECT_TRUE(top[1].has_children);
  EXPECT_TRUE(top[2].separator);
  EXPECT_EQ(top[2].height, 3);
  auto subs = MenuChildren(menu, open);
  ASSERT_EQ(subs.size(), 2u);
  EXPECT_EQ(subs[0].item, sub1);
  EXPECT_EQ(subs[1].item, sub2);
}

// 999 is not an item of the menu, a drop-list handle is refused by menu calls, and a destroyed
// menu's handle is no longer accepted.
TEST_F(PopupListsTest, UnknownMenusItemsAndParentsAnswerNothing) {
  const int32_t menu = Create_MenuEx(16, 16, 0, 0, 0, 255, 0, 0);
  const int32_t list = Create_DownlistEx(16, 16, 0, 0, 0, 1, 0, 2, 255, 0, 0);
  EXPECT_EQ(AddMenuItem(menu, 999, u"无父项"), 0);
  EXPECT_EQ(AddMenuItem(list, 0, u"不是菜单"), 0);
  EXPECT_EQ(AddMenuItem(0, 0, u"x"), 0);
  EXPECT_EQ(GetItemTitle_MenuEx(menu, 0), 0);
  EXPECT_EQ(GetItemTitle_MenuEx(menu, 5), 0);
  EXPECT_EQ(GetItemTitle_MenuEx(0x7FFFFFFF, 1), 0);
  DestroyPopupList(menu);
  EXPECT_EQ(AddMenuItem(menu, 0, u"x"), 0);
}

TEST_F(PopupListsTest, AChosenMenuItemReachesTheRoutineAs650WithTheItem) {
  const int32_t menu = Create_MenuEx(16, 16, 0, 0, 0, 255, 0, 0);
  SetPopupEventCallback(menu, &Record);
  AddMenuItem(menu, 0, u"复制");
  const int32_t paste = AddMenuItem(menu, 0, u"粘贴");
  ChooseMenuItem(menu, paste);
  // An item that is not in the menu raises nothing, so the log holds exactly one event.
  ChooseMenuItem(menu, 4242);  // not an item of the menu
  EXPECT_EQ(event_log.events, (std::vector<Event>{{menu, 650, paste}}));
  // Without a routine nothing is called and nothing breaks.
  const int32_t silent = Create_MenuEx(16, 16, 0, 0, 0, 255, 0, 0);
  ChooseMenuItem(silent, AddMenuItem(silent, 0, u"a"));
}

// Trace: A at -1 gives [A] and answers 0. Two Bs at 99 are appended from index 1, giving [A,B,B].
// C at -5 with count 0 still inserts one entry at the front, giving [C,A,B,B]. So Data(3) is the
// second B's 2.
TEST_F(PopupListsTest, DropListEntriesFollowTheCommonIndexRule) {
  const int32_t list = Create_DownlistEx(16, 16, 0, 0, 0, 1, 0, 2, 255, 0, 0);
  Text a(u"A"), b(u"B"), c(u"C");
  EXPECT_EQ(InsertItem_DownlistEx(list, -1, 1, 1, 0, a.address(), 0, 40), 0);
  EXPECT_EQ(InsertItem_DownlistEx(list, 99, 2, 2, 0, b.address(), 0, 40), 1);  // past the end
  EXPECT_EQ(InsertItem_DownlistEx(list, -5, 0, 3, 0, c.address(), 0, 40), 0);  // other negative, count 0
  const PopupList* store = FindPopupList(list);
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(store->items.Count(), 4);
  EXPECT_EQ(store->items.Title(0), u"C");
  EXPECT_EQ(store->items.Data(3), 2);
  EXPECT_EQ(InsertItem_DownlistEx(0, -1, 1, 0, 0, a.address(), 0, 40), 0);
  EXPECT_EQ(InsertItem_DownlistEx(Create_MenuEx(16, 16, 0, 0, 0, 255, 0, 0), -1, 1, 0, 0, a.address(), 0, 40), 0);
}

// Entry data 10, 20 and 30 are read back by index, and index 3, past the end, reads 0. Choosing
// entry 1 raises code 659 with a1 1 and fills properties 37, 8 and 29 (framework numbers 45, 16
// and 37).
TEST_F(PopupListsTest, ComboBoxListHoldsEntriesAndAChoiceSetsTheTextAndRaisesEventOne) {
  const int32_t combo = MakeCombo();
  EXPECT_EQ(GetItemCount_DownlistEx_ComboboxEx(combo), 0);
  Text first(u"1.弹性布局器"), second(u"2.网页源码"), tiny(u"");
  EXPECT_EQ(InsertItem_DownlistEx_ComboboxEx(combo, -1, 1, 10, 0, first.address(), 0, 35), 0);
  EXPECT_EQ(InsertItem_DownlistEx_ComboboxEx(combo, -1, 1, 20, 0, second.address(), 0, 35), 1);
  EXPECT_EQ(InsertItem_DownlistEx_ComboboxEx(combo, -1, 1, 30, 0, tiny.address(), 0, 35), 2);
  EXPECT_EQ(GetItemCount_DownlistEx_ComboboxEx(combo), 3);
  EXPECT_EQ(GetItemData_DownlistEx_ComboboxEx(combo, 1), 20);
  EXPECT_EQ(GetItemData_DownlistEx_ComboboxEx(combo, 3), 0);
  EXPECT_EQ(TitleOf(GetItemTitle_DownlistEx_ComboboxEx(combo, 1)), u"2.网页源码");
  EXPECT_EQ(GetItemTitle_DownlistEx_ComboboxEx(combo, 2), 0);  // an empty title is none
  EXPECT_EQ(GetItemTitle_DownlistEx_ComboboxEx(combo, -1), 0);

  ChooseListEntry(ComboDropList(combo, false), 1);
  EXPECT_EQ(event_log.events, (std::vector<Event>{{combo, 659, 1}}));
  EXPECT_EQ(PropertyText(combo, 37), "2.网页源码");
  EXPECT_EQ(BytesToUtf16(PropertyBytes(combo, 8)), u"2.网页源码");
  EXPECT_EQ(PropertyInt(combo, 29), 1);
  ChooseListEntry(ComboDropList(combo, false), 7);  // no such entry
  EXPECT_EQ(event_log.events.size(), 1u);
}

// The loop covers handle 0, a button, and a handle no control has. After ControlDestroy, the combo
// box's drop list is gone from the table and the count reads 0.
TEST_F(PopupListsTest, ComboOperationsOnOtherControlsDoNothing) {
  const int32_t button = CreateEngineControl({FindEngineKindByName("ButtonEx"), 0, 0, 0, 0, 60, 20, &Record, nullptr});
  Text title(u"项目");
  for (int32_t control : {0, button, 0x21ABCDEF}) {
    EXPECT_EQ(InsertItem_DownlistEx_ComboboxEx(control, -1, 1, 1, 0, title.address(), 0, 35), 0);
    EXPECT_EQ(GetItemCount_DownlistEx_ComboboxEx(control), 0);
    EXPECT_EQ(GetItemTitle_DownlistEx_ComboboxEx(control, 0), 0);
  }
  const int32_t combo = MakeCombo();
  InsertItem_DownlistEx_ComboboxEx(combo, -1, 1, 1, 0, title.address(), 0, 35);
  const int32_t list = ComboDropList(combo, false);
  ASSERT_NE(list, 0);
  ControlDestroy(combo);
  EXPECT_EQ(FindPopupList(list), nullptr);  // the drop list goes with its combo box
  EXPECT_EQ(GetItemCount_DownlistEx_ComboboxEx(combo), 0);
}

TEST_F(PopupListsTest, ComboListSizeByDropWidthAndMostHeight) {
  struct Case {
    int32_t drop_width, most_height, entries;
    int32_t width, height;
  };
  // Cases: three entries of 35 plus a 2-pixel frame give 107. -150 counts as 150. Five entries
  // (177) are cut to 80. Two entries (72) stay under 500. INT32_MIN clamps to INT32_MAX, and with
  // no entries only the frame's 2 is left.
  const Case cases[] = {
      {0, 0, 3, 120, 3 * 35 + 2},     // the combo box's width; as high as the entries need
      {200, 0, 3, 200, 107},          // its own drop width
      {-150, 0, 1, 150, 37},          // a negative width counts by its magnitude
      {0, 80, 5, 120, 80},            // at most the most height
      {0, 500, 2, 120, 72},           // a most height the entries do not reach
      {INT32_MIN, 0, 0, INT32_MAX, 2},
  };
  for (const auto& c : cases) {
    const int32_t combo = MakeCombo();
    // 27 and 28 are the drop-width and drop-height property indexes, framework numbers 35 and 36.
    SetPropertyInt(combo, 27, c.drop_width);
    SetPropertyInt(combo, 28, c.most_height);
    Text title(u"测试项目");
    for (int i = 0; i < c.entries; ++i) InsertItem_DownlistEx_ComboboxEx(combo, -1, 1, i, 0, title.address(), 0, 35);
    // This makes sure a list exists even in the case with no entries; without one, ComboListSize
    // would report 0×0 instead of the frame height.
    ComboDropList(combo, true);
    int32_t width = 0, height = 0;
    ComboListSize(combo, &width, &height);
    EXPECT_EQ(width, c.width) << c.drop_width;
    EXPECT_EQ(height, c.height) << c.drop_width << " " << c.most_height;
  }
}

}  // namespace
}  // namespace lumo::engine
