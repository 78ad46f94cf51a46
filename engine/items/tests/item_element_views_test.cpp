// Cell elements in real windows: swatches drawn at their place, clicks on elements raising the
// element events, and EditText input through its typing field (Enter keeps, Escape cancels,
// focus loss keeps).
//
// Contents:
//   the routine log, skins, fonts and picture bounds the tests share; the ElementViews fixture
//   typing fields: Enter, Escape, focus loss, hidden, multi-line and digits-only fields, pointer, caret
//   clicks on elements and items; element drawing (swatches, texts, fonts, buttons, layout modes)
//   Screenshots; calendar day cells; table cells; the element field menu (ChooseInMenu)
#include <objidl.h>
#include <windows.h>

#include <gdiplus.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "common/text/text_convert.h"
#include "engine/abi/input_testing_exports.h"
#include "engine/core/engine_blocks.h"
#include "engine/items/item_kinds.h"
#include "engine/items/item_element_edit.h"
#include "engine/abi/control_properties.h"
#include "engine/controls/calendar_grid.h"
#include "engine/items/tests/item_data_builder.h"
#include "engine/popups/tests/popup_capture.h"
#include "engine/items/win/item_views.h"
#include "engine/skininfo/packed_skin.h"
#include "engine/abi/items_exports.h"
#include "testing/engine_test_window.h"

namespace lumo::engine {
namespace {

struct Raised {
  int32_t code, a1, a2, a3;
};
struct Ended {
  int32_t code, row;
  std::u16string text;
};
// What the field's menu showed while it was open, and whether the item asked for was there.
struct ShownMenu {
  Capture picture;
  int32_t chosen = 0;
};

// What the routines saw: the events raised, the cell edits ended, and the field's menu with the
// item the test asks it to choose.
struct RoutineLog {
  std::vector<Raised> events;
  std::vector<Ended> ended;
  ShownMenu shown;
  const char16_t* choose = nullptr;
} routine_log;

int32_t LUMO_ENGINE_CALL Record(int32_t, int32_t code, int32_t a1, int32_t a2, int32_t a3, int32_t) {
  routine_log.events.push_back({code, a1, a2, a3});
  return 0;
}

std::u16string Trimmed(std::u16string text) {
  while (!text.empty() && text.back() == u'\0') text.pop_back();
  return text;
}
int32_t LUMO_ENGINE_CALL CellEdited(int32_t, int32_t code, int32_t, int32_t row, int32_t, int32_t, int32_t, int32_t,
                                    EngineAddress text) {
  routine_log.ended.push_back({code, row, Trimmed(BytesToUtf16(BlockData(reinterpret_cast<const void*>(text))))});
  return 0;
}

EngineAddress Text(std::u16string_view text) {
  std::vector<uint8_t> bytes = Utf16ToBytes(text);
  return GiveToRing(RingKind::kText, NewCountedBlock(bytes.data(), bytes.size()));
}

constexpr int32_t kSwatch = static_cast<int32_t>(0xFF3366CC);

// A packed skin of solid rectangles, one element per colour.
std::vector<uint8_t> SolidSkin(int32_t kind, const std::vector<uint32_t>& colours) {
  SkinContent skin;
  skin.version = 18;
  skin.kind = kind;
  skin.params = {0, 0, 0, 0};
  for (uint32_t colour : colours) {
    const auto c = static_cast<int32_t>(colour);
    skin.elements.push_back({-2, 0, 1, 0, c, c, 0, c, 0, 0, 0, 0, 0, 0, 0});
  }
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(EncodePackedSkin(skin, bytes));
  return bytes;
}

// A byte array the engine takes: holder word 1, length, bytes.
std::vector<uint8_t> ByteArray(const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> array(8 + bytes.size(), 0);
  array[0] = 1;
  const auto size = static_cast<uint32_t>(bytes.size());
  for (int i = 0; i < 4; ++i) array[4 + i] = static_cast<uint8_t>(size >> (8 * i));
  std::copy(bytes.begin(), bytes.end(), array.begin() + 8);
  return array;
}
EngineAddress Address(const std::vector<uint8_t>& array) { return reinterpret_cast<EngineAddress>(array.data()); }

// A font blob: the face, then the size in points, no style bits, the render mode and its two
// parameters.
std::vector<uint8_t> FontBlob(std::u16string_view face, int32_t size, int32_t mode = 0, int32_t param1 = 0,
                              uint32_t param2 = 0) {
  std::vector<uint8_t> blob(84, 0);
  const std::vector<uint8_t> units = Utf16ToBytes(face);
  std::copy(units.begin(), units.end(), blob.begin());
  const uint32_t values[] = {static_cast<uint32_t>(size), 0, static_cast<uint32_t>(mode),
                             static_cast<uint32_t>(param1), param2};
  for (size_t v = 0; v < std::size(values); ++v)
    for (int i = 0; i < 4; ++i) blob[64 + 4 * v + i] = static_cast<uint8_t>(values[v] >> (8 * i));
  return blob;
}

// The smallest rectangle around every pixel that passes `test`; empty when there is none.
template <class Picture, class Test>
RECT BoundsWhere(const Picture& picture, Test test) {
  RECT bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  const int height = picture.width ? static_cast<int>(picture.pixels.size()) / picture.width : 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (test(picture.at(x, y))) {
        bounds.left = std::min<LONG>(bounds.left, x);
        bounds.top = std::min<LONG>(bounds.top, y);
        bounds.right = std::max<LONG>(bounds.right, x + 1);
        bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
      }
  return bounds.right > bounds.left ? bounds : RECT{};
}
template <class Picture>
RECT BoundsOf(const Picture& picture, uint32_t rgb) {
  return BoundsWhere(picture, [rgb](uint32_t pixel) { return (pixel & 0xFFFFFF) == rgb; });
}

// Texts are drawn smoothed, as labels draw theirs: a red text's pixels are red blended with
// what lies under it (grey or white here), so red stands well above green and blue.
bool Reddish(uint32_t pixel) {
  const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  return r - std::max(g, b) >= 0x60;
}

// An edit field's typing look: `show` the show mode (1: hidden behind `password`), `lines` several
// lines, `input` the input type, `pointer` its mouse pointer (a cursor set).
struct FieldLook {
  int32_t show = 0;
  EngineAddress password = 0;
  int32_t lines = 0, input = 0;
  EngineAddress pointer = 0;
  int32_t caret = 0;  // caret colour
  // Its menu: item width and height, font colour, disabled font colour, language.
  int32_t menu_width = 0, menu_height = 0, menu_colour = 0, menu_disabled = 0, menu_language = 0;
};

class ElementViews : public EngineWindowTest {
 protected:
  static void SetUpTestSuite() {
    EngineWindowTest::SetUpTestSuite();
    InstallItemViews();
  }
  void SetUp() override {
    EngineWindowTest::SetUp();
    routine_log.events.clear();
    routine_log.ended.clear();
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
    for (const auto& e : routine_log.events)
      if (e.code >= first && e.code <= last) own.push_back(e);
    return own;
  }
  // A parameter list: columns 60 wide, rows 24 high under a 24-pixel header, an edit field in
  // every cell of column 1 telling CellEdited; row 2 holds "12".
  // The typing field may take at most `max_length` characters, in `typing_colour` (0: no limit,
  // its own colour).
  int32_t ParameterList(int32_t max_length = 0, int32_t typing_colour = 0, FieldLook typing = {}) {
    const int32_t list = Make("SuperListboxEx", 200, 120);
    InsertColumn_SuperListboxEx(list, -1, 2, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    InsertItem_SuperListboxEx(list, -1, 3, 0, 24);
    ControlInsertElem(list, 2, 1, -1, 1);
    ControlSetElemAttribute_EditText(list, 2, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, typing.show, /*skin, font*/ 0, 0,
                                     /*align*/ 0, typing.password, typing.pointer, typing.lines, typing.input,
                                     max_length, /*font*/ 0,
                                     typing_colour, typing.caret, 0, 0, typing.menu_width, typing.menu_height, 0,
                                     typing.menu_colour, typing.menu_disabled, typing.menu_language,
                                     reinterpret_cast<EngineAddress>(&CellEdited));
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
  EXPECT_EQ(place.left, 61);  // over column 1 of row 2, one line high and centred down the row
  EXPECT_NEAR((place.top + place.bottom) / 2.0, 24 + 2 * 24 + 12, 1.0);
  EXPECT_LT(place.bottom - place.top, 20);
  EXPECT_EQ(Editing(list), 1);
  Type(field, L"345");  // replaces the selected "12"
  SendMessageW(field, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_FALSE(IsWindow(field));
  EXPECT_EQ(Editing(list), 0);
  EXPECT_EQ(CellText(list), u"345");
  ASSERT_EQ(routine_log.ended.size(), 1u);
  EXPECT_EQ(routine_log.ended[0].code, kElementEditEnded);
  EXPECT_EQ(routine_log.ended[0].row, 2);
  EXPECT_EQ(routine_log.ended[0].text, u"345");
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
  EXPECT_TRUE(routine_log.ended.empty());

  field = StartTyping(list);
  ASSERT_TRUE(IsTypingField(field));
  Type(field, L"7");
  SetFocus(top_);
  EXPECT_FALSE(IsWindow(field));
  EXPECT_EQ(CellText(list), u"7");
  ASSERT_EQ(routine_log.ended.size(), 1u);
  EXPECT_EQ(routine_log.ended[0].text, u"7");
}

TEST_F(ElementViews, AHiddenFieldShowsAndTakesItsPasswordCharacter) {
  const int32_t list = ParameterList(0, 0, {.show = 1, .password = Text(u"#")});
  // The cell draws "##" in place of "12": no digit's ink, but ink of the same width class.
  HWND field = StartTyping(list);
  ASSERT_TRUE(IsTypingField(field));
  EXPECT_TRUE(GetWindowLongW(field, GWL_STYLE) & ES_PASSWORD);
  EXPECT_EQ(SendMessageW(field, EM_GETPASSWORDCHAR, 0, 0), L'#');
  Type(field, L"ab");
  SendMessageW(field, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(CellText(list), u"ab") << "the text itself is kept";
  ASSERT_EQ(routine_log.ended.size(), 1u);
  EXPECT_EQ(routine_log.ended[0].text, u"ab");

  // The cell as drawn: "ab" hidden looks exactly as a shown "##" does.
  const Picture hidden = Paint(list);
  const int32_t plain = ParameterList();
  ControlSetElemData_EditText(plain, 2, 2, 1, 0, 4, 0, 0, Text(u"##"), 0);
  const Picture shown = Paint(plain);
  ASSERT_FALSE(hidden.pixels.empty());
  ASSERT_EQ(hidden.pixels.size(), shown.pixels.size());
  int differing = 0, ink = 0;
  for (int y = 73; y < 95; ++y)
    for (int x = 63; x < 119; ++x) {
      differing += hidden.at(x, y) != shown.at(x, y);
      ink += (hidden.at(x, y) & 0xFF) < 0x80;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(ink, 0) << "the password characters are drawn";
}

TEST_F(ElementViews, AMultiLineFieldTakesCtrlEnterAsANewLineAndEnterEndsIt) {
  const int32_t list = ParameterList(0, 0, {.lines = 1});
  HWND field = StartTyping(list);
  ASSERT_TRUE(IsTypingField(field));
  EXPECT_TRUE(GetWindowLongW(field, GWL_STYLE) & ES_MULTILINE);
  Type(field, L"ab");
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  SendMessageW(field, WM_KEYDOWN, VK_RETURN, 0);
  SendMessageW(field, WM_CHAR, L'\n', 0);  // what Ctrl+Enter types
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  EXPECT_TRUE(IsWindow(field)) << "Ctrl+Enter keeps the input going";
  Type(field, L"cd");
  SendMessageW(field, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_FALSE(IsWindow(field));
  EXPECT_EQ(CellText(list), u"ab\r\ncd");
}

TEST_F(ElementViews, ADigitsOnlyFieldRefusesLetters) {
  const int32_t list = ParameterList(0, 0, {.input = 1});
  HWND field = StartTyping(list);
  ASSERT_TRUE(IsTypingField(field));
  EXPECT_TRUE(GetWindowLongW(field, GWL_STYLE) & ES_NUMBER);
  Type(field, L"4x2");
  SendMessageW(field, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(CellText(list), u"42");
}

TEST_F(ElementViews, AnEditFieldShowsItsOwnPointer) {
  // A cursor set of version 1 with one entry: the standard hand (32649).
  const std::vector<uint8_t> hand =
      ByteArray({1, 0, 0, 0, 1, 0, 0, 0, 16, 0, 0, 0, 4, 0, 0, 0, 0x89, 0x7F, 0, 0});
  ParameterList(0, 0, {.pointer = Address(hand)});
  auto pointer_at = [this](POINT p) {
    ClientToScreen(window_, &p);
    SetCursorPos(p.x, p.y);
    SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));
    SendMessageW(window_, WM_SETCURSOR, reinterpret_cast<WPARAM>(window_), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  };
  EXPECT_EQ(pointer_at({90, 84}), LoadCursorW(nullptr, MAKEINTRESOURCEW(32649))) << "over the field of row 2";
  EXPECT_NE(pointer_at({30, 84}), LoadCursorW(nullptr, MAKEINTRESOURCEW(32649))) << "over column 0";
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
  routine_log.events.clear();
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
  EXPECT_TRUE(routine_log.ended.empty());
  EXPECT_EQ(CellText(list), u"12");  // a check types nothing
  EXPECT_EQ(TypeIntoCellForTesting(window, 2, 1, u"34", 0), 1);
  ASSERT_EQ(routine_log.ended.size(), 1u);
  EXPECT_EQ(routine_log.ended[0].code, kElementEditEnded);
  EXPECT_EQ(routine_log.ended[0].row, 2);
  EXPECT_EQ(routine_log.ended[0].text, u"34");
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
  // A button 100 wide at the right edge of every row, as high as the row.
  ControlSetElemAttribute_ComboButton(tree, 1, -1, -1, 1, 0, 2 | 8 | 256, 0, 0, 100, 0, 0, 0, 0, 16, 16, 2);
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
  // swatch centred across, with a one-pixel frame; a click on it raises event 2 before event 5
  // (item pressed).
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
  routine_log.events.clear();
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
  ControlSetElemAttribute_Colour(tree, 0, -1, -1, 0, 0, 0, 150, 60, 20, 20, 0);
  ControlSetElemAttribute_Text(tree, 0, -1, -1, 1, 0, 0, 10, 10, 100, 30, 0, 0, 0);
  ControlSetElemData_Colour(tree, 0, -1, -1, 0, 4, 0, 0, kSwatch, 0);
  ControlSetElemData_Text(tree, 0, -1, -1, 1, 4 | 8, 0, 0, Text(u"WWWW"), static_cast<int32_t>(0xFFFF0000));
  const Picture picture = Paint(tree);
  ASSERT_FALSE(picture.pixels.empty());
  EXPECT_EQ(picture.at(160, 70) & 0xFFFFFF, 0x3366CCu);
  int red_inside = 0, red_outside = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (Reddish(picture.at(x, y))) ++(x >= 10 && x < 110 && y >= 10 && y < 40 ? red_inside : red_outside);
  EXPECT_GT(red_inside, 0);
  EXPECT_EQ(red_outside, 0);
  Release(WM_LBUTTONDOWN, WM_LBUTTONUP, {160, 70});
  const auto own = Own(651, 651);  // event 2 of the control itself: no item
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(std::vector<int32_t>({own[0].a1, own[0].a3}), std::vector<int32_t>({-1, 0}));
}

TEST_F(ElementViews, ElementsSitWhereTheirLayoutModePutsThemAtEveryLevel) {
  // A swatch in each place (its one-pixel frame lies outside the bounds found).
  struct Case {
    const char* name;
    std::string_view kind;
    int32_t level, item, column, mode, left, top, width, height;
    RECT inner;
  } cases[] = {
      // The control itself, 200 x 100: at the bottom right, 5 pixels in.
      {"control", "TreeListEx", 0, -1, -1, 2 | 16, -5, -5, 20, 20, {176, 76, 194, 94}},
      // A tree row (x 1 to 199, 30 high): at the right, 10 in, centred down.
      {"tree item", "TreeListEx", 1, 0, -1, 2 | 8, -10, 0, 16, 16, {174, 8, 188, 22}},
      // A list row (x 6 to 199, 24 high): centred both ways.
      {"list item", "ListboxEx", 1, 0, -1, 1 | 8, 0, 0, 10, 10, {98, 8, 106, 16}},
      // A toolbar button 80 wide (x 2 to 82, y 2 to 27): centred both ways.
      {"toolbar button", "ToolbarEx", 1, 0, -1, 1 | 8, 0, 0, 12, 12, {37, 9, 47, 19}},
      // Column 1 of row 0 of a super list (x 60 to 119, y 24 to 47): the cell less 2 all round.
      {"super list cell", "SuperListboxEx", 2, 0, 1, 64 | 256, 2, 2, -4, -4, {63, 27, 116, 44}},
      // The head of column 1 (x 60 to 119, y 0 to 23): the same.
      {"super list column head", "SuperListboxEx", 1, 1, -1, 64 | 256, 2, 2, -4, -4, {63, 3, 116, 20}},
  };
  for (const auto& c : cases) {
    const int32_t handle = Make(c.kind, 200, c.kind == "ToolbarEx" ? 30 : 100);
    if (c.kind == "TreeListEx") InsertItem_TreeListEx(handle, -1, 1, 0, 0, 0, 0, 0, 30, 0, 0, 0);
    if (c.kind == "ListboxEx") InsertItem_ListboxEx(handle, -1, 1, 0, 0, 0, 0, 0);
    if (c.kind == "ToolbarEx") InsertButton_ToolbarEx(handle, -1, 0, 0, 0, 0, 80, 0, 0, 0, 0);
    if (c.kind == "SuperListboxEx") {
      InsertColumn_SuperListboxEx(handle, -1, 2, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
      InsertItem_SuperListboxEx(handle, -1, 1, 0, 24);
    }
    ASSERT_EQ(ControlInsertElem(handle, c.level, c.level == 2 ? c.column : -1, -1, 1), 0) << c.name;
    ControlSetElemAttribute_Colour(handle, c.level, -1, c.column, 0, 8, c.mode, c.left, c.top, c.width, c.height, 0);
    ControlSetElemData_Colour(handle, c.level, c.item, c.column, 0, 0, 1, 0, -1, kSwatch);
    const RECT bounds = BoundsOf(Paint(handle), 0x3366CC);
    EXPECT_EQ(std::vector<LONG>({bounds.left, bounds.top, bounds.right, bounds.bottom}),
              std::vector<LONG>({c.inner.left, c.inner.top, c.inner.right, c.inner.bottom}))
        << c.name;
  }
}

TEST_F(ElementViews, AColumnHeadsElementShowsInPlaceOfItsTitleAndTakesClicks) {
  const int32_t list = ParameterList();
  ControlInsertElem(list, 1, -1, -1, 1);
  ControlSetElemAttribute_Colour(list, 1, -1, -1, 0, 8, 2 | 8, -4, 0, 16, 16, 0);
  ControlSetElemData_Colour(list, 1, 1, -1, 0, 0, 1, 0, -1, kSwatch);
  const RECT bounds = BoundsOf(Paint(list), 0x3366CC);
  EXPECT_EQ(std::vector<LONG>({bounds.left, bounds.top, bounds.right, bounds.bottom}),
            std::vector<LONG>({100, 4, 114, 18}));
  Release(WM_LBUTTONDOWN, WM_LBUTTONUP, {107, 11});
  const auto own = Own(649, 649);  // event 2: column 1's element, no row
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(std::vector<int32_t>({own[0].a1, own[0].a2, own[0].a3}), std::vector<int32_t>({1, -1, 0}));
}

TEST_F(ElementViews, TextsTakeTheirFontColourAndAlignment) {
  // The control's own text, 200 x 60 at the top left, in the colour of its data.
  const int32_t tree = Make("TreeListEx", 220, 80);
  ControlInsertElem(tree, 0, -1, -1, 1);
  ControlSetElemData_Text(tree, 0, -1, -1, 0, 4 | 8, 0, 0, Text(u"WW"), static_cast<int32_t>(0xFFFF0000));
  auto red_bounds = [&](int32_t align, const std::vector<uint8_t>& font) {
    const std::vector<uint8_t> array = ByteArray(font);
    ControlSetElemAttribute_Text(tree, 0, -1, -1, 0, 0, 0, 0, 0, 200, 60, 0, font.empty() ? 0 : Address(array), align);
    return BoundsWhere(Paint(tree), Reddish);
  };
  const RECT left = red_bounds(0, {}), right = red_bounds(2, {}), centre = red_bounds(1, {});
  ASSERT_LT(left.left, left.right);
  EXPECT_LT(left.left, 10);
  EXPECT_GT(right.right, 190);
  EXPECT_LE(right.right, 200);
  EXPECT_NEAR((centre.left + centre.right) / 2, 100, 3);
  const RECT big = red_bounds(0, FontBlob(u"宋体", 28));
  EXPECT_GT(big.bottom - big.top, 2 * (left.bottom - left.top) - 4);  // 28 points against the 9-point default
  EXPECT_LE(big.bottom, 60);
}

// Each kind of element with a text draws it in its font's render mode: in mode 7 (an outline 3
// pixels wide in kOutline) the outline's colour shows, in mode 0 it does not.
TEST_F(ElementViews, EveryElementDrawsItsTextInItsFontsRenderMode) {
  constexpr uint32_t kOutline = 0xFF00E0F0;
  auto outline_pixels = [&](int32_t kind, int32_t mode) {
    const int32_t tree = Make("TreeListEx", 240, 80);
    ControlInsertElem(tree, 0, -1, -1, 1);
    const std::vector<uint8_t> font = ByteArray(FontBlob(u"SimSun", 20, mode, 3, kOutline));
    const EngineAddress text = Text(u"文字WW");
    // Each at 10, 10, 220 x 50 in the control, in that font.
    switch (kind) {
      case kElementText:
        ControlSetElemAttribute_Text(tree, 0, -1, -1, 0, 0, 0, 10, 10, 220, 50, 0, Address(font), 0);
        ControlSetElemData_Text(tree, 0, -1, -1, 0, 4, 0, 0, text, 0);
        break;
      case kElementEditText:
        ControlSetElemAttribute_EditText(tree, 0, -1, -1, 0, 0, 0, 10, 10, 220, 50, 0, 0, 0, Address(font), 0, 0, 0,
                                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        ControlSetElemData_EditText(tree, 0, -1, -1, 0, 4, 0, 0, text, 0);
        break;
      default:
        ControlSetElemAttribute_ComboButton(tree, 0, -1, -1, 0, 0, 0, 10, 10, 220, 50, 0, 0, Address(font), 0, 0, 0);
        ControlSetElemData_ComboButton(tree, 0, -1, -1, 0, 16, 0, 0, 0, 0, text, 0, 0);
        break;
    }
    const Picture picture = Paint(tree);
    EXPECT_FALSE(picture.pixels.empty());
    return std::count_if(picture.pixels.begin(), picture.pixels.end(),
                         [&](uint32_t p) { return (p & 0xFFFFFF) == (kOutline & 0xFFFFFF); });
  };
  const struct {
    const char* name;
    int32_t kind;
  } cases[] = {{"Text", kElementText}, {"EditText", kElementEditText}, {"ComboButton", kElementComboButton}};
  for (const auto& c : cases) {
    EXPECT_GT(outline_pixels(c.kind, 7), 20) << c.name;
    EXPECT_EQ(outline_pixels(c.kind, 0), 0) << c.name;
  }
}

TEST_F(ElementViews, ButtonsDrawTheirSkinForTheMouseAndTheirState) {
  // Slots: normal green, under the mouse blue, pressed yellow, disabled grey.
  const std::vector<uint8_t> skin = ByteArray(SolidSkin(1600, {0xFF20A040, 0xFF2040D0, 0xFFE0C020, 0xFF808080}));
  const int32_t tree = Make("TreeListEx", 300, 100);
  InsertItem_TreeListEx(tree, -1, 1, 0, 0, Text(u"项"), 0, 0, 30, 0, 0, 0);
  ControlInsertElem(tree, 1, -1, -1, 1);
  ControlSetElemAttribute_ComboButton(tree, 1, -1, -1, 0, 0, 2 | 8 | 64 | 256, 0, 0, -180, 0, 0, Address(skin), 0, 24,
                                      24, 2);
  ControlSetElemData_ComboButton(tree, 1, 0, -1, 0, 16, 1, 0, 0, 0, Text(u"值"), 0, 0);
  const POINT on{250, 15};
  auto colour_at = [&](POINT p) { return Paint(tree).at(p.x, p.y) & 0xFFFFFF; };
  EXPECT_EQ(colour_at(on), 0x20A040u);
  EXPECT_NE(colour_at({150, 15}), 0x20A040u);  // left of 180: the title's room
  SendMessageW(window_, WM_MOUSEMOVE, 0, MAKELPARAM(on.x, on.y));
  EXPECT_EQ(colour_at(on), 0x2040D0u);
  SendMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(on.x, on.y));
  EXPECT_EQ(colour_at(on), 0xE0C020u);
  SendMessageW(window_, WM_LBUTTONUP, 0, MAKELPARAM(on.x, on.y));
  EXPECT_EQ(colour_at(on), 0x2040D0u);
  ControlSetElemData_ComboButton(tree, 1, 0, -1, 0, 2, 0, 1, 0, 0, 0, 0, 0);
  EXPECT_EQ(colour_at(on), 0x808080u);
}

TEST_F(ElementViews, TheTypingFieldTakesItsLengthAndColourFromTheAttribute) {
  const int32_t list = ParameterList(3, static_cast<int32_t>(0xFF10A020));
  HWND field = StartTyping(list);
  ASSERT_TRUE(IsTypingField(field));
  EXPECT_EQ(SendMessageW(field, EM_GETLIMITTEXT, 0, 0), 3);
  // The field asks the control's window for its colours.
  HDC dc = CreateCompatibleDC(nullptr);
  SendMessageW(window_, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(field));
  EXPECT_EQ(GetTextColor(dc), RGB(0x10, 0xA0, 0x20));
  DeleteDC(dc);
  Type(field, L"45678");
  SendMessageW(field, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(CellText(list), u"456");
}

// The caret as the system draws it on the typing field, read back from the field's window: the
// attribute's caret colour over the field's background (its alpha unused); without one the
// system's caret, the background inverted.
TEST_F(ElementViews, TheTypingFieldsCaretShowsItsColour) {
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  struct Case {
    int32_t typing_colour, caret;
    COLORREF shown;
  } cases[] = {
      {0, 0, ~window & 0xFFFFFF},
      {0, static_cast<int32_t>(0xFFE02020), RGB(0xE0, 0x20, 0x20)},
      {static_cast<int32_t>(0xFF10A020), 0x002060C0, RGB(0x20, 0x60, 0xC0)},
  };
  for (const Case& c : cases) {
    const int32_t list = ParameterList(0, c.typing_colour, {.caret = c.caret});
    HWND field = StartTyping(list);
    ASSERT_TRUE(IsTypingField(field));
    SetWindowTextW(field, L"");  // nothing beside the caret
    UpdateWindow(field);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &info));
    ASSERT_EQ(info.hwndCaret, field);
    ASSERT_GT(info.rcCaret.bottom, info.rcCaret.top);
    HDC dc = GetDC(field);
    const COLORREF shown = GetPixel(dc, info.rcCaret.left, (info.rcCaret.top + info.rcCaret.bottom) / 2);
    const COLORREF beside = GetPixel(dc, info.rcCaret.right + 2, (info.rcCaret.top + info.rcCaret.bottom) / 2);
    ReleaseDC(field, dc);
    EXPECT_EQ(shown, c.shown) << std::hex << c.caret;
    EXPECT_EQ(beside, c.typing_colour ? RGB(255, 255, 255) : window) << std::hex << c.caret;
    SendMessageW(field, WM_KEYDOWN, VK_ESCAPE, 0);
    ResetControlsState();  // the next case's list takes the same place
    DestroyWindow(window_);
    hosts_.erase(list);
  }
}

TEST_F(ElementViews, ADisabledEditFieldTakesNoInputFromAClick) {
  const int32_t list = ParameterList();
  ControlSetElemData_EditText(list, 2, 2, 1, 0, 2, 0, 1, 0, 0);
  Release(WM_LBUTTONDOWN, WM_LBUTTONUP, {90, 84});
  EXPECT_EQ(Own(649, 649).size(), 1u);  // the element event still comes
  EXPECT_FALSE(IsTypingField(GetFocus()));
  EXPECT_EQ(Editing(list), 0);
}

// Not a check: with LUMO_SCREENSHOT_DIR naming a folder, saves pictures of each kind of element
// at each level: cell_elements_super_list.png, cell_elements_tree.png, cell_elements_cards.png,
// and of element texts in fonts with render modes: cell_elements_render_modes.png.
TEST_F(ElementViews, Screenshots) {
  wchar_t folder[MAX_PATH] = {};
  if (GetEnvironmentVariableW(L"LUMO_SCREENSHOT_DIR", folder, MAX_PATH) == 0) GTEST_SKIP() << "no LUMO_SCREENSHOT_DIR";
  auto save = [&](int32_t handle, const wchar_t* name) {
    const Picture picture = Paint(handle);
    ASSERT_FALSE(picture.pixels.empty());
    std::vector<uint32_t> opaque(picture.pixels);
    for (uint32_t& p : opaque) p |= 0xFF000000u;
    Gdiplus::GpBitmap* bitmap = nullptr;
    const int height = static_cast<int>(opaque.size()) / picture.width;
    ASSERT_EQ(Gdiplus::DllExports::GdipCreateBitmapFromScan0(picture.width, height, picture.width * 4,
                                                             PixelFormat32bppARGB,
                                                             reinterpret_cast<BYTE*>(opaque.data()), &bitmap),
              Gdiplus::Ok);
    const CLSID png{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    const std::wstring path = std::wstring(folder) + L"\\" + name;
    EXPECT_EQ(Gdiplus::DllExports::GdipSaveImageToFile(bitmap, path.c_str(), &png, nullptr), Gdiplus::Ok);
    Gdiplus::DllExports::GdipDisposeImage(bitmap);
  };
  const std::vector<uint8_t> skin = ByteArray(SolidSkin(1600, {0xFFDDE8F8, 0xFFB8D0F0, 0xFF90B0E0, 0xFFE0E0E0}));
  const std::vector<uint8_t> bold = ByteArray([] {
    std::vector<uint8_t> blob = FontBlob(u"宋体", 11);
    blob[68] = 1;
    return blob;
  }());

  // A super list: texts, edit fields, buttons and swatches in cells; a control swatch at the corner.
  const int32_t list = Make("SuperListboxEx", 420, 150);
  InsertColumn_SuperListboxEx(list, -1, 3, 0, 0, 0, 130, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  InsertItem_SuperListboxEx(list, -1, 4, 0, 28);
  ControlInsertElem(list, 2, 0, -1, 1);
  ControlInsertElem(list, 2, 1, -1, 1);
  ControlInsertElem(list, 2, 2, -1, 2);
  ControlSetElemAttribute_Text(list, 2, -1, 0, 0, 0, 64 | 256, 6, 0, -12, 0, 0, Address(bold), 2);
  ControlSetElemAttribute_EditText(list, 2, -1, 1, 0, 0, 64 | 256, 3, 3, -6, -6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0);
  ControlSetElemAttribute_ComboButton(list, 2, -1, 2, 0, 0, 64 | 256, 3, 3, -36, -6, 0, Address(skin), 0, 16, 16, 0);
  ControlSetElemAttribute_Colour(list, 2, -1, 2, 1, 0, 2 | 8, -6, 0, 20, 20, 0);
  for (int32_t row = 0; row < 4; ++row) {
    ControlSetElemData_Text(list, 2, row, 0, 0, 4 | 8, 0, 0, Text(u"右对齐粗体"), static_cast<int32_t>(0xFFC02020));
    ControlSetElemData_EditText(list, 2, row, 1, 0, 4 | 2, 0, row == 3, Text(row == 3 ? u"禁止" : u"可编辑"), 0);
    ControlSetElemData_ComboButton(list, 2, row, 2, 0, 16 | 32, 1, 0, 0, 0, Text(u"组合按钮"), static_cast<int32_t>(0xFF203060), 0);
    ControlSetElemData_Colour(list, 2, row, 2, 1, 0, 1, 0, -1, static_cast<int32_t>(0xFF2060C0 + row * 0x302000));
  }
  ControlInsertElem(list, 0, -1, -1, 1);
  ControlSetElemAttribute_Colour(list, 0, -1, -1, 0, 0, 2 | 16, -14, -4, 10, 10, 0);
  ControlSetElemData_Colour(list, 0, -1, -1, 0, 0, 1, 0, -1, static_cast<int32_t>(0xFF20A040));
  SendMessageW(window_, WM_MOUSEMOVE, 0, MAKELPARAM(330, 24 + 28 + 14));  // row 1's button under the mouse
  save(list, L"cell_elements_super_list.png");

  // The item editor's tree: a summary button from 180 to the right edge of every row.
  const int32_t tree = Make("TreeListEx", 420, 100);
  InsertItem_TreeListEx(tree, -1, 3, 0, 0, Text(u"0.图片元素"), 0, 0, 30, 0, 0, 0);
  ControlInsertElem(tree, 1, -1, -1, 2);
  ControlSetElemAttribute_Text(tree, 1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  ControlSetElemAttribute_ComboButton(tree, 1, -1, -1, 1, 0, 2 | 8 | 256 | 64, 0, 0, -180, 0, 0, 0, 0, 24, 24, 2);
  for (int32_t item = 0; item < 3; ++item)
    ControlSetElemData_ComboButton(tree, 1, item, -1, 1, 1 | 16, 1, 0, 0, 0, Text(u"图片元素:0,5,5,32,32"), 0, 0);
  save(tree, L"cell_elements_tree.png");

  // The colour cards: a swatch centred across and the name at the bottom of each icon.
  const int32_t cards = Make("IcoListboxEx", 420, 120);
  ControlInsertElem(cards, 1, -1, -1, 2);
  const std::vector<uint8_t> face = ByteArray(FontBlob(u"微软雅黑", 9));
  ControlSetElemAttribute_Colour(cards, 1, -1, 0, -1, 0, 1, 0, 6, 40, 40, 0);
  ControlSetElemAttribute_Text(cards, 1, -1, 1, -1, 0, 16, 0, -3, 80, 35, 0, Address(face), 4);
  const std::u16string names[] = {u"红色", u"绿色", u"蓝色", u"金色"};
  const int32_t colours[] = {static_cast<int32_t>(0xFFD02020), static_cast<int32_t>(0xFF20A040),
                             static_cast<int32_t>(0xFF2040D0), static_cast<int32_t>(0xFFE0C020)};
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t item = InsertItem_IcoListboxEx(cards, -1, 1, colours[i], 0, 0, 0);
    ControlSetElemData_Colour(cards, 1, item, -1, 0, 0, 1, 0, -1, colours[i]);
    ControlSetElemData_Text(cards, 1, item, -1, 1, 0, 1, 0, Text(names[i]), static_cast<int32_t>(0xFF404040));
  }
  save(cards, L"cell_elements_cards.png");

  // The control's own elements in fonts with render modes: texts in glow, outline, shadow,
  // gradient and hollow, then an edit field and a button in outline.
  const int32_t modes = Make("TreeListEx", 420, 250);
  ControlInsertElem(modes, 0, -1, -1, 7);
  std::vector<std::vector<uint8_t>> fonts;
  for (int32_t slot = 0; slot < 7; ++slot) {
    const int32_t mode = slot < 5 ? 6 + slot : 7;
    fonts.push_back(ByteArray(FontBlob(u"宋体", 16, mode, 0, mode == 7 ? 0xFF00C0E0 : mode == 9 ? 0xFF2060C0 : 0)));
    const int32_t top = 5 + slot * 34;
    const std::u16string title = u"渲染模式 " + TextToUtf16(std::to_string(mode));
    if (slot < 5) {
      ControlSetElemAttribute_Text(modes, 0, -1, -1, slot, 0, 0, 10, top, 400, 30, 0, Address(fonts.back()), 0);
      ControlSetElemData_Text(modes, 0, -1, -1, slot, 4 | 8, 0, 0, Text(title), static_cast<int32_t>(0xFFC02020));
    } else if (slot == 5) {
      ControlSetElemAttribute_EditText(modes, 0, -1, -1, slot, 0, 0, 10, top, 400, 30, 0, 0, 0, Address(fonts.back()),
                                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
      ControlSetElemData_EditText(modes, 0, -1, -1, slot, 4, 0, 0, Text(title + u" 编辑框"), 0);
    } else {
      ControlSetElemAttribute_ComboButton(modes, 0, -1, -1, slot, 0, 0, 10, top, 400, 30, 0, Address(skin),
                                          Address(fonts.back()), 0, 0, 0);
      ControlSetElemData_ComboButton(modes, 0, -1, -1, slot, 16, 0, 0, 0, 0, Text(title + u" 组合按钮"), 0, 0);
    }
  }
  save(modes, L"cell_elements_render_modes.png");
}

}  // namespace
}  // namespace lumo::engine

namespace lumo::engine {
namespace {

// A calendar's day cells show the elements of its item data: one item per cell, row by row.
class CalendarCellElements : public ElementViews {
 protected:
  // Item data whose only attribute is an 8 x 8 swatch 2 pixels into each cell; `shown` cells
  // show it in `colour`, the others keep it hidden.
  static std::vector<uint8_t> Swatches(const std::vector<int32_t>& shown, int32_t colour) {
    std::vector<std::vector<testing::Fields>> items(kCalendarCells, {{0, 0, 0, colour}});
    for (int32_t cell : shown) items[static_cast<size_t>(cell)] = {{1, 0, 0, colour}};
    return testing::ItemDataWithElements(3300, {{8, 0, 2, 2, 8, 8, 0}}, items);
  }
  static ::testing::AssertionResult Same(const RECT& a, const RECT& b) {
    if (EqualRect(&a, &b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.left << "," << a.top << "," << a.right << "," << a.bottom
                                         << ") is not (" << b.left << "," << b.top << "," << b.right << ","
                                         << b.bottom << ")";
  }
  static bool SetItemData(int32_t calendar, const std::vector<uint8_t>& bytes) {
    return SetPropertyBytes(calendar, props::CalendarBoxEx::kCalendarData - props::kFirstOwnNumber, bytes.data(),
                            bytes.size());
  }
};

TEST_F(CalendarCellElements, EachDayCellDrawsItsItemsElements) {
  const int32_t calendar = Make("CalendarBoxEx", 230, 210);
  SetPropertyInt(calendar, kCalendarYearIndex, 2026);
  SetPropertyInt(calendar, kCalendarMonthIndex, 12);
  SetPropertyInt(calendar, kCalendarDayIndex, 15);
  // The plain look: title 1-25, week row 25-45, 42 cells over 228 x 164 from (1, 45); a cell
  // is drawn 1 pixel inside its share, and the swatch's colour inside its 1-pixel frame.
  auto swatch_of = [](int32_t cell) {
    const int left = 1 + 228 * (cell % 7) / 7 + 1, top = 45 + 164 * (cell / 7) / 6 + 1;
    return RECT{left + 3, top + 3, left + 9, top + 9};
  };
  ASSERT_TRUE(SetItemData(calendar, Swatches({20}, kSwatch)));
  Picture picture = Paint(calendar);
  ASSERT_FALSE(picture.pixels.empty());
  const RECT expected = swatch_of(20);
  EXPECT_TRUE(Same(BoundsOf(picture, 0x3366CC), expected)) << "only cell 20 shows its swatch";

  // New item data replaces the cells' elements: the first and the last cell now.
  ASSERT_TRUE(SetItemData(calendar, Swatches({0, 41}, static_cast<int32_t>(0xFF20A040))));
  picture = Paint(calendar);
  EXPECT_EQ(BoundsOf(picture, 0x3366CC).right, 0);
  const RECT first = swatch_of(0), last = swatch_of(41);
  RECT both{};
  UnionRect(&both, &first, &last);
  EXPECT_TRUE(Same(BoundsOf(picture, 0x20A040), both));
  // The elements read like those the exports set.
  EXPECT_EQ(ControlGetElemData_Text(calendar, 1, 41, -1, 0, 1), 1);
  EXPECT_EQ(ControlGetElemData_Text(calendar, 1, 42, -1, 0, 1), 0) << "no cell 42";

  // Damaged item data show no elements and the days as before.
  std::vector<uint8_t> damaged = Swatches({20}, kSwatch);
  damaged.resize(damaged.size() / 2);
  ASSERT_TRUE(SetItemData(calendar, damaged));
  picture = Paint(calendar);
  EXPECT_EQ(BoundsOf(picture, 0x3366CC).right, 0);
  EXPECT_EQ(BoundsOf(picture, 0x20A040).right, 0);
}

}  // namespace
}  // namespace lumo::engine

namespace lumo::engine {
namespace {

// Tables keep elements in their cells as super lists do: a swatch drawn in its cell, and an edit
// field with its look (here hidden behind '#') that a click starts.
TEST_F(ElementViews, TableCellsShowAndEditTheirElements) {
  const int32_t table = Make("AdvancedFormEx", 200, 120);
  InsertColumn_AdvancedFormEx(table, -1, 2, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  InsertItem_AdvancedFormEx(table, -1, 3, 0, 24, 0, 0, 0, 0, 0);
  EXPECT_EQ(ControlInsertElem(table, 2, 5, -1, 1), -1) << "no column 5";
  ASSERT_EQ(ControlInsertElem(table, 2, 1, -1, 1), 0);
  ControlSetElemAttribute_EditText(table, 2, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, /*show*/ 1, 0, 0, 0, Text(u"#"), 0, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   reinterpret_cast<EngineAddress>(&CellEdited));
  ControlSetElemData_EditText(table, 2, 2, 1, 0, 4, 0, 0, Text(u"12"), 0);
  ASSERT_EQ(ControlInsertElem(table, 2, 0, -1, 1), 0);
  ControlSetElemData_Colour(table, 2, 0, 0, 0, 0, 1, 0, kSwatch, 0);
  const Picture picture = Paint(table);
  ASSERT_FALSE(picture.pixels.empty());
  const RECT swatch = BoundsOf(picture, 0x3366CC);
  EXPECT_GT(swatch.right, swatch.left);
  EXPECT_TRUE(swatch.left >= 1 && swatch.top >= 1 && swatch.right <= 80 && swatch.bottom <= 24)
      << "inside cell (0, 0): " << swatch.left << "," << swatch.top << "," << swatch.right << "," << swatch.bottom;

  Release(WM_LBUTTONDOWN, WM_LBUTTONUP, {120, 2 * 24 + 12});  // row 2, column 1
  HWND field = GetFocus();
  ASSERT_TRUE(IsTypingField(field));
  EXPECT_TRUE(GetWindowLongW(field, GWL_STYLE) & ES_PASSWORD);
  EXPECT_EQ(SendMessageW(field, EM_GETPASSWORDCHAR, 0, 0), L'#');
  Type(field, L"ab");
  SendMessageW(field, WM_KEYDOWN, VK_RETURN, 0);
  ASSERT_EQ(routine_log.ended.size(), 1u);
  EXPECT_EQ(routine_log.ended[0].row, 2);
  EXPECT_EQ(routine_log.ended[0].text, u"ab");

  // A column put in front moves the elements with their cells; a new row gets empty cells.
  InsertColumn_AdvancedFormEx(table, 0, 1, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  InsertItem_AdvancedFormEx(table, -1, 1, 0, 24, 0, 0, 0, 0, 0);
  EXPECT_EQ(Trimmed(BytesToUtf16(BlockData(reinterpret_cast<const void*>(
                ControlGetElemData_EditText(table, 2, 2, 2, 0, 4))))),
            u"ab");
  EXPECT_EQ(ControlGetElemData_EditText(table, 2, 3, 2, 0, 1), 0) << "the new row's cell holds no data yet";
  EXPECT_EQ(ControlGetElemData_EditText(table, 2, 2, 1, 0, 4), 0) << "the new column holds none";
}

}  // namespace
}  // namespace lumo::engine

namespace lumo::engine {
namespace {

void CALLBACK ChooseInMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND popup = FindWindowW(L"LumoCorePopup", nullptr);
  if (!popup || !IsWindowVisible(popup)) return;  // not open yet: the next tick looks again
  KillTimer(nullptr, timer);
  routine_log.shown.picture = CaptureWindow(popup);
  routine_log.shown.chosen = ChoosePopupItemForTesting(reinterpret_cast<EngineAddress>(popup), -1, routine_log.choose);
  if (routine_log.shown.chosen != 1) PostKeys({VK_ESCAPE});
}

bool Bluish(uint32_t pixel) {
  const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  return b - std::max(r, g) >= 0x60;
}

class FieldMenu : public ElementViews {
 protected:
  // Right-clicks the field, and while its menu is open picks the item titled `title`.
  ShownMenu RightClickAndChoose(HWND field, const char16_t* title) {
    routine_log.shown = {};
    routine_log.choose = title;
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, ChooseInMenu);
    SendMessageW(field, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 5));
    SendMessageW(field, WM_RBUTTONUP, 0, MAKELPARAM(10, 5));
    KillTimer(nullptr, timer);
    return routine_log.shown;
  }
  static std::wstring FieldText(HWND field) {
    wchar_t text[64] = {};
    GetWindowTextW(field, text, 64);
    return text;
  }
};

TEST_F(FieldMenu, ARightClickOpensTheElementsMenuAndItsChoiceActsOnTheField) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();  // nothing to paste
  CloseClipboard();
  constexpr int32_t kRed = static_cast<int32_t>(0xFFD00000), kBlue = static_cast<int32_t>(0xFF0000D0);
  const int32_t list = ParameterList(0, 0,
                                     {.menu_width = 140, .menu_height = 30, .menu_colour = kRed,
                                      .menu_disabled = kBlue, .menu_language = 1});
  HWND field = StartTyping(list);
  ASSERT_TRUE(IsTypingField(field));
  Type(field, L"abc");
  SendMessageW(field, EM_SETSEL, 1, 2);  // "b"

  const ShownMenu shown = RightClickAndChoose(field, u"Delete");
  ASSERT_EQ(shown.chosen, 1) << "an English item \"Delete\"";
  EXPECT_EQ(FieldText(field), L"ac");
  ASSERT_FALSE(shown.picture.pixels.empty());
  EXPECT_GE(shown.picture.width, 140);
  EXPECT_GE(shown.picture.height, 6 * 30);
  EXPECT_LT(shown.picture.height, 6 * 30 + 20);
  // Six rows of 30: only paste (the fourth) has nothing to act on, in the disabled colour.
  auto rows_where = [&](bool (*test)(uint32_t)) {
    std::vector<int> rows;
    for (int y = 0; y < shown.picture.height; ++y)
      for (int x = 0; x < shown.picture.width; ++x)
        if (test(shown.picture.Rgb(x, y))) {
          rows.push_back(y);
          break;
        }
    return rows;
  };
  const std::vector<int> red = rows_where(&Reddish), blue = rows_where(&Bluish);
  ASSERT_FALSE(red.empty());
  ASSERT_FALSE(blue.empty());
  EXPECT_LT(blue.back() - blue.front(), 30) << "one row";
  EXPECT_GT(blue.front(), red.front());
  EXPECT_LT(blue.back(), red.back());

  // Paste is there but does nothing; Chinese titles are not.
  EXPECT_EQ(RightClickAndChoose(field, u"Paste").chosen, 1);
  EXPECT_EQ(FieldText(field), L"ac");
  EXPECT_NE(RightClickAndChoose(field, u"全选").chosen, 1);
  EXPECT_EQ(RightClickAndChoose(field, u"Select All").chosen, 1);
  DWORD start = 0, end = 0;
  SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(DWORD{0}, DWORD{2}));
  EXPECT_TRUE(IsWindow(field)) << "the input goes on";
  SendMessageW(field, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(CellText(list), u"ac");
}

TEST_F(FieldMenu, TheDefaultMenuIsChinese) {
  const int32_t list = ParameterList();
  HWND field = StartTyping(list);
  ASSERT_TRUE(IsTypingField(field));
  EXPECT_EQ(RightClickAndChoose(field, u"全选").chosen, 1);
  DWORD start = 0, end = 0;
  SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(DWORD{0}, DWORD{2})) << "\"12\" all chosen";
  SendMessageW(field, WM_KEYDOWN, VK_ESCAPE, 0);
}

}  // namespace
}  // namespace lumo::engine
