// Cell elements in real windows: swatches drawn at their place, clicks on elements raising the
// element events, and EditText input through its typing field (Enter keeps, Escape cancels,
// focus loss keeps).
#include <string>
#include <vector>

#include "common/text/text_convert.h"
#include "engine/abi/input_testing_exports.h"
#include "engine/core/engine_blocks.h"
#include "engine/items/item_kinds.h"
#include "engine/items/item_element_edit.h"
#include "engine/items/win/item_views.h"
#include "engine/abi/items_exports.h"
#include "testing/engine_test_window.h"

namespace lumo::engine {
namespace {

struct Raised {
  int32_t code, a1, a2, a3;
};
std::vector<Raised> g_events;
int32_t LUMO_ENGINE_CALL Record(int32_t, int32_t code, int32_t a1, int32_t a2, int32_t a3, int32_t) {
  g_events.push_back({code, a1, a2, a3});
  return 0;
}

struct Ended {
  int32_t code, row;
  std::u16string text;
};
std::vector<Ended> g_ended;
std::u16string Trimmed(std::u16string text) {
  while (!text.empty() && text.back() == u'\0') text.pop_back();
  return text;
}
int32_t LUMO_ENGINE_CALL CellEdited(int32_t, int32_t code, int32_t, int32_t row, int32_t, int32_t, int32_t, int32_t,
                                    EngineAddress text) {
  g_ended.push_back({code, row, Trimmed(BytesToUtf16(BlockData(reinterpret_cast<const void*>(text))))});
  return 0;
}

EngineAddress Text(std::u16string_view text) {
  std::vector<uint8_t> bytes = Utf16ToBytes(text);
  return GiveToRing(RingKind::kText, NewCountedBlock(bytes.data(), bytes.size()));
}

constexpr int32_t kSwatch = static_cast<int32_t>(0xFF3366CC);

class ElementViews : public EngineWindowTest {
 protected:
  static void SetUpTestSuite() {
    EngineWindowTest::SetUpTestSuite();
    InstallItemViews();
  }
  void SetUp() override {
    EngineWindowTest::SetUp();
    g_events.clear();
    g_ended.clear();
  }
  int32_t Make(std::string_view kind, int width, int height) {
    const int32_t handle = MakeInWindow(kind, width, height, &Record);
    window_ = hosts_[handle];
    return handle;
  }
  void Release(UINT down, UINT up, POINT p) {
    SendMessageW(window_, down, down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, MAKELPARAM(p.x, p.y));
    SendMessageW(window_, up, 0, MAKELPARAM(p.x, p.y));
  }
  std::vector<Raised> Own(int32_t first, int32_t last) const {
    std::vector<Raised> own;
    for (const auto& e : g_events)
      if (e.code >= first && e.code <= last) own.push_back(e);
    return own;
  }
  // A parameter list: columns 60 wide, rows 24 high under a 24-pixel header, an edit field in
  // every cell of column 1 telling CellEdited; row 2 holds "12".
  int32_t ParameterList() {
    const int32_t list = Make("SuperListboxEx", 200, 120);
    InsertColumn_SuperListboxEx(list, -1, 2, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    InsertItem_SuperListboxEx(list, -1, 3, 0, 24);
    ControlInsertElem(list, 2, 1, -1, 1);
    ControlSetElemAttribute_EditText(list, 2, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     0, 0, 0, 0, 0, 0, reinterpret_cast<EngineAddress>(&CellEdited));
    ControlSetElemData_EditText(list, 2, 2, 1, 0, 4, 0, 0, Text(u"12"), 0);
    UpdateWindow(window_);
    return list;
  }
  static int32_t Editing(int32_t list) { return static_cast<int32_t>(ControlGetElemData_EditText(list, 2, 2, 1, 0, 16)); }
  static std::u16string CellText(int32_t list) {
    return Trimmed(BytesToUtf16(BlockData(reinterpret_cast<const void*>(ControlGetElemData_EditText(list, 2, 2, 1, 0, 4)))));
  }
  // The typing field over the cell, after starting input with field 16 alone.
  HWND StartTyping(int32_t list) {
    ControlSetElemData_EditText(list, 2, 2, 1, 0, 16, 0, 0, 0, 0);
    return GetFocus();
  }
  static void Type(HWND field, std::wstring_view text) {
    for (wchar_t c : text) SendMessageW(field, WM_CHAR, c, 0);
  }
  static bool IsTypingField(HWND field) {
    wchar_t name[16] = {};
    return field && GetClassNameW(field, name, 16) && std::wstring(name) == L"Edit";
  }

  HWND window_ = nullptr;
};

TEST_F(ElementViews, EnterKeepsTheTypedTextAndTellsTheRoutine) {
  const int32_t list = ParameterList();
  HWND field = StartTyping(list);
  ASSERT_TRUE(IsTypingField(field));
  EXPECT_EQ(GetParent(field), window_);
  RECT place{};
  GetWindowRect(field, &place);
  MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
  EXPECT_EQ(place.left, 61);  // over column 1 of row 2
  EXPECT_EQ(place.top, 24 + 2 * 24 + 1);
  EXPECT_EQ(Editing(list), 1);
  Type(field, L"345");  // replaces the selected "12"
  SendMessageW(field, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_FALSE(IsWindow(field));
  EXPECT_EQ(Editing(list), 0);
  EXPECT_EQ(CellText(list), u"345");
  ASSERT_EQ(g_ended.size(), 1u);
  EXPECT_EQ(g_ended[0].code, kElementEditEnded);
  EXPECT_EQ(g_ended[0].row, 2);
  EXPECT_EQ(g_ended[0].text, u"345");
}

TEST_F(ElementViews, EscapeCancelsAndFocusLossKeeps) {
  const int32_t list = ParameterList();
  HWND field = StartTyping(list);
  ASSERT_TRUE(IsTypingField(field));
  Type(field, L"9");
  SendMessageW(field, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(IsWindow(field));
  EXPECT_EQ(Editing(list), 0);
  EXPECT_EQ(CellText(list), u"12");
  EXPECT_TRUE(g_ended.empty());

  field = StartTyping(list);
  ASSERT_TRUE(IsTypingField(field));
  Type(field, L"7");
  SetFocus(top_);
  EXPECT_FALSE(IsWindow(field));
  EXPECT_EQ(CellText(list), u"7");
  ASSERT_EQ(g_ended.size(), 1u);
  EXPECT_EQ(g_ended[0].text, u"7");
}

TEST_F(ElementViews, ClickOnAnEditFieldRaisesEvent2AndStartsInput) {
  const int32_t list = ParameterList();
  Release(WM_LBUTTONDOWN, WM_LBUTTONUP, {90, 84});  // row 2, column 1
  // SuperListboxEx has 13 own events: event 2 is code 649.
  const auto own = Own(649, 649);
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(std::vector<int32_t>({own[0].a1, own[0].a2, own[0].a3}), std::vector<int32_t>({2, 1, 0}));
  HWND field = GetFocus();
  ASSERT_TRUE(IsTypingField(field));
  EXPECT_EQ(Editing(list), 1);
  SendMessageW(field, WM_KEYDOWN, VK_ESCAPE, 0);
  g_events.clear();
  Release(WM_LBUTTONDOWN, WM_LBUTTONUP, {30, 84});  // column 0 holds no element
  EXPECT_TRUE(Own(649, 649).empty());
}

TEST_F(ElementViews, TypingIntoACellForTestingEndsAsEnterDoes) {
  const int32_t list = ParameterList();
  const auto window = reinterpret_cast<EngineAddress>(window_);
  EXPECT_EQ(TypeIntoCellForTesting(window, 2, 0, nullptr, 1), -1);  // column 0 holds no edit field
  EXPECT_EQ(TypeIntoCellForTesting(window, 7, 1, nullptr, 1), -1);  // no row 7
  EXPECT_EQ(TypeIntoCellForTesting(reinterpret_cast<EngineAddress>(GetDesktopWindow()), 2, 1, u"1", 1), 0);
  EXPECT_EQ(TypeIntoCellForTesting(window, 2, 1, u"99", 1), 1);
  EXPECT_TRUE(g_ended.empty());
  EXPECT_EQ(CellText(list), u"12");  // a check types nothing
  EXPECT_EQ(TypeIntoCellForTesting(window, 2, 1, u"34", 0), 1);
  ASSERT_EQ(g_ended.size(), 1u);
  EXPECT_EQ(g_ended[0].code, kElementEditEnded);
  EXPECT_EQ(g_ended[0].row, 2);
  EXPECT_EQ(g_ended[0].text, u"34");
  EXPECT_EQ(CellText(list), u"34");
  EXPECT_EQ(Editing(list), 0);
  EXPECT_FALSE(IsTypingField(GetFocus()));
}

TEST_F(ElementViews, SelectingAnItemForTestingClicksItInView) {
  const int32_t tree = Make("TreeListEx", 200, 90);
  InsertItem_TreeListEx(tree, -1, 20, 0, 0, Text(u"项"), 0, 0, 30, 0, 0, 0);
  UpdateWindow(window_);
  const auto window = reinterpret_cast<EngineAddress>(window_);
  EXPECT_EQ(SelectItemForTesting(window, 20, 1), -1);
  EXPECT_EQ(SelectItemForTesting(window, -1, 1), -1);
  EXPECT_EQ(SelectItemForTesting(window, 15, 1), 1);
  EXPECT_TRUE(Own(649, 659).empty());  // a check clicks nothing
  // Item 15 lies far below the view: it is scrolled in and pressed and released as a user would.
  EXPECT_EQ(SelectItemForTesting(window, 15, 0), 1);
  const auto own = Own(649, 649);  // event 0: the item was clicked
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].a1, 15);
  EXPECT_EQ(PropertyInt(tree, kPropIndexSelection), 15);

  const int32_t button = Make("ButtonEx", 80, 30);
  (void)button;
  EXPECT_EQ(SelectItemForTesting(reinterpret_cast<EngineAddress>(window_), 0, 1), 0);
}

TEST_F(ElementViews, ClicksOnTreeElementsRaiseEvents2And3WithTheSlot) {
  const int32_t tree = Make("TreeListEx", 300, 100);
  InsertItem_TreeListEx(tree, -1, 2, 0, 0, Text(u"项"), 0, 0, 30, 0, 0, 0);
  ControlInsertElem(tree, 1, -1, -1, 2);
  ControlSetElemAttribute_Text(tree, 1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);  // a data holder
  // A button 100 wide from the right edge of every row.
  ControlSetElemAttribute_ComboButton(tree, 1, -1, -1, 1, 0, 330, 0, 0, -100, 0, 0, 0, 0, 16, 16, 2);
  for (int32_t item : {0, 1}) {
    ControlSetElemData_Text(tree, 1, item, -1, 0, 4, 0, 0, Text(u"record"), 0);
    ControlSetElemData_ComboButton(tree, 1, item, -1, 1, 16, 1, 0, 0, 0, Text(u"值:520"), 0, 0);
  }
  UpdateWindow(window_);
  Release(WM_LBUTTONDOWN, WM_LBUTTONUP, {250, 45});  // item 1's button
  Release(WM_RBUTTONDOWN, WM_RBUTTONUP, {250, 15});  // item 0's button
  Release(WM_LBUTTONDOWN, WM_LBUTTONUP, {60, 15});   // the title: no element (the text holds data)
  // TreeListEx events 2 and 3 are codes 651 and 652.
  const auto own = Own(651, 652);
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(std::vector<int32_t>({own[0].code, own[0].a1, own[0].a3}), std::vector<int32_t>({651, 1, 1}));
  EXPECT_EQ(std::vector<int32_t>({own[1].code, own[1].a1, own[1].a3}), std::vector<int32_t>({652, 0, 1}));
}

TEST_F(ElementViews, SwatchesDrawTheirColourAtTheirPlace) {
  // A list box row: the swatch without a look is a square at the row's left, 16 pixels in a
  // 24-pixel row; its colour is field 4, or field 8 when field 4 is -1.
  const int32_t box = Make("ListboxEx", 200, 100);
  InsertItem_ListboxEx(box, -1, 2, 0, 0, Text(u"红"), 0, 0);
  ControlInsertElem(box, 1, -1, -1, 1);
  ControlSetElemData_Colour(box, 1, 0, -1, 0, 0, 1, 0, kSwatch, 0);
  ControlSetElemData_Colour(box, 1, 1, -1, 0, 0, 1, 0, -1, static_cast<int32_t>(0xFF20A040));
  const Picture picture = Paint(box);
  ASSERT_FALSE(picture.pixels.empty());
  EXPECT_EQ(picture.at(18, 12) & 0xFFFFFF, 0x3366CCu);
  EXPECT_EQ(picture.at(18, 24 + 12) & 0xFFFFFF, 0x20A040u);
  EXPECT_NE(picture.at(40, 12) & 0xFFFFFF, 0x3366CCu);  // no further than the square

  // An icon list cell, as the colour cards set it (slot 0 given in the column's place): a 40 x 40
  // swatch with a one-pixel frame; a click on it raises event 2 before event 5 (item pressed).
  const int32_t icons = Make("IcoListboxEx", 300, 200);
  ControlInsertElem(icons, 1, -1, -1, 2);
  ControlSetElemAttribute_Colour(icons, 1, -1, 0, -1, 0, 1, 0, 6, 40, 40, 0);
  InsertItem_IcoListboxEx(icons, -1, 1, kSwatch, 0, 0, 0);
  ControlSetElemData_Colour(icons, 1, 0, -1, 0, 0, 1, 0, -1, kSwatch);
  const Picture cells = Paint(icons);
  int count = 0, sum_x = 0, sum_y = 0;
  for (int y = 0; y < static_cast<int>(cells.pixels.size()) / cells.width; ++y) {
    for (int x = 0; x < cells.width; ++x) {
      if ((cells.at(x, y) & 0xFFFFFF) != 0x3366CCu) continue;
      ++count;
      sum_x += x;
      sum_y += y;
    }
  }
  ASSERT_EQ(count, 38 * 38);
  g_events.clear();
  Release(WM_LBUTTONDOWN, WM_LBUTTONUP, {sum_x / count, sum_y / count});
  const auto own = Own(652, 655);
  ASSERT_EQ(own.size(), 3u);  // 654 (pressed) on the way down, then 652, then 655
  EXPECT_EQ(std::vector<int32_t>({own[1].code, own[1].a1, own[1].a3}), std::vector<int32_t>({652, 0, 0}));
  EXPECT_EQ(own[2].code, 655);
}

TEST_F(ElementViews, ControlElementsDrawOverTheItemsAndTextsTakeTheirColour) {
  const int32_t tree = Make("TreeListEx", 200, 100);
  InsertItem_TreeListEx(tree, -1, 3, 0, 0, Text(u"项"), 0, 0, 30, 0, 0, 0);
  ControlInsertElem(tree, 0, -1, -1, 2);
  ControlSetElemAttribute_Colour(tree, 0, -1, -1, 0, 0, 1, 150, 60, 20, 20, 0);
  ControlSetElemAttribute_Text(tree, 0, -1, -1, 1, 10, 10, 100, 30, 0, static_cast<int32_t>(0xFFFF0000), 0, 0, 0);
  ControlSetElemData_Colour(tree, 0, -1, -1, 0, 4, 0, 0, kSwatch, 0);
  ControlSetElemData_Text(tree, 0, -1, -1, 1, 4, 0, 0, Text(u"WWWW"), 0);
  const Picture picture = Paint(tree);
  ASSERT_FALSE(picture.pixels.empty());
  EXPECT_EQ(picture.at(160, 70) & 0xFFFFFF, 0x3366CCu);
  int red_inside = 0, red_outside = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if ((picture.at(x, y) & 0xFFFFFF) == 0xFF0000u) ++(x >= 10 && x < 110 && y >= 10 && y < 40 ? red_inside : red_outside);
  EXPECT_GT(red_inside, 0);
  EXPECT_EQ(red_outside, 0);
  Release(WM_LBUTTONDOWN, WM_LBUTTONUP, {160, 70});
  const auto own = Own(651, 651);  // event 2 of the control itself: no item
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(std::vector<int32_t>({own[0].a1, own[0].a3}), std::vector<int32_t>({-1, 0}));
}

}  // namespace
}  // namespace lumo::engine
