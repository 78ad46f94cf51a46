// A control's mouse pointer (property 13) and the engine's mouse capture, as the colour picker's
// eyedropper uses them: pressed on a picture box, moved over the screen, released (wine64).
#include <chrono>
#include <cstring>
#include <functional>
#include <utility>
#include <string_view>
#include <vector>

#include "engine/abi/control_properties.h"
#include "engine/abi/items_exports.h"
#include "engine/abi/popups_exports.h"
#include "engine/controls/colour_board.h"
#include "engine/items/win/item_views.h"
#include "engine/popups/win/popups_install.h"
#include "engine/skininfo/packed_skin.h"
#include "testing/engine_test_window.h"

namespace lumo::engine {
namespace {

std::vector<uint8_t> CursorSet(const std::vector<uint8_t>& entry) {
  const int32_t head[5] = {2, 1, 1400, 20, static_cast<int32_t>(entry.size())};
  std::vector<uint8_t> bytes(sizeof head);
  std::memcpy(bytes.data(), head, sizeof head);
  bytes.insert(bytes.end(), entry.begin(), entry.end());
  return bytes;
}

// A version-2 set of `kind` whose entries are the standard cursors `ids`, in slot order.
std::vector<uint8_t> StandardSet(int32_t kind, const std::vector<int32_t>& ids) {
  const int32_t count = static_cast<int32_t>(ids.size());
  std::vector<int32_t> words{2, count, kind};
  for (int32_t i = 0; i < count; ++i) words.push_back(12 + 8 * count + 4 * i);
  words.insert(words.end(), ids.size(), 4);
  words.insert(words.end(), ids.begin(), ids.end());
  std::vector<uint8_t> bytes(words.size() * 4);
  std::memcpy(bytes.data(), words.data(), bytes.size());
  return bytes;
}

std::vector<uint8_t> StandardPointer(int32_t id) {
  std::vector<uint8_t> entry(4);
  std::memcpy(entry.data(), &id, 4);
  return CursorSet(entry);
}

// A 32 x 32 monochrome cursor file (a filled square) with its hot spot at (6, 25).
std::vector<uint8_t> CursorFilePointer() {
  std::vector<uint8_t> image(40 + 8 + 128 + 128, 0);
  const int32_t header[4] = {40, 32, 64, 0x00010001};  // size, width, height (both masks), planes 1 and 1 bit
  std::memcpy(image.data(), header, sizeof header);
  std::memset(image.data() + 44, 0xFF, 4);             // palette: black, white
  std::memset(image.data() + 48, 0xFF, 64);             // the lower half of the colour mask white
  const uint16_t directory[3] = {0, 2, 1};
  std::vector<uint8_t> file(sizeof directory);
  std::memcpy(file.data(), directory, sizeof directory);
  const uint8_t size_bytes[4] = {32, 32, 0, 0};
  file.insert(file.end(), size_bytes, size_bytes + 4);
  const uint16_t hot_spot[2] = {6, 25};
  const uint32_t place[2] = {static_cast<uint32_t>(image.size()), 22};
  file.insert(file.end(), reinterpret_cast<const uint8_t*>(hot_spot), reinterpret_cast<const uint8_t*>(hot_spot) + 4);
  file.insert(file.end(), reinterpret_cast<const uint8_t*>(place), reinterpret_cast<const uint8_t*>(place) + 8);
  file.insert(file.end(), image.begin(), image.end());
  return CursorSet(file);
}

struct Seen {
  int32_t control, code, a1, a2;
};
// The events seen, the eyedropper pointer, and the pointers read over and beside a pop-up.
struct PointerWatch {
  std::vector<Seen> seen;
  std::vector<uint8_t> eyedropper;  // the pointer the handler shows while the button is held
  HCURSOR over_popup = nullptr;
  HCURSOR beside_popup = nullptr;
} pointer_watch;

// The colour picker's eyedropper handlers: capture and pointer on the press, both ended on the
// release; every pointer event is recorded.
int32_t LUMO_ENGINE_CALL Eyedropper(int32_t control, int32_t code, int32_t a1, int32_t a2, int32_t, int32_t) {
  pointer_watch.seen.push_back({control, code, a1, a2});
  if (code == kEventLeftDown) {
    ControlSetCaptureControl(control);
    SetPropertyBytes(control, kPropIndexCursor, pointer_watch.eyedropper.data(), pointer_watch.eyedropper.size());
  } else if (code == kEventLeftUp) {
    ControlSetCaptureControl(0);
    SetPropertyBytes(control, kPropIndexCursor, nullptr, 0);
  }
  return 0;
}

class ControlPointerTest : public EngineWindowTest {
 protected:
  static void SetUpTestSuite() {
    OpenTopWindow(reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    InstallItemViews();
    InstallPopups();
  }
  void SetUp() override {
    EngineWindowTest::SetUp();
    pointer_watch.seen.clear();
    pointer_watch.eyedropper = StandardPointer(32515);
  }

  void SetPointer(int32_t control, const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(SetPropertyBytes(control, kPropIndexCursor, bytes.data(), bytes.size()));
  }
  // The cursor shown after the window was asked for its pointer over its client area.
  HCURSOR PointerOver(int32_t control) {
    SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));
    SendMessageW(hosts_[control], WM_SETCURSOR, reinterpret_cast<WPARAM>(hosts_[control]),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  }
  // The cursor shown with the real pointer at (x, y) of the control: the window under it (the
  // control's own or its typing child) is asked for its pointer as Windows asks it.
  HCURSOR PointerAt(int32_t control, int x, int y) {
    POINT at{x, y};
    ClientToScreen(hosts_[control], &at);
    SetCursorPos(at.x, at.y);
    HWND under = WindowFromPoint(at);
    EXPECT_TRUE(under == hosts_[control] || GetParent(under) == hosts_[control]) << x << "," << y;
    SetCursor(nullptr);
    SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  }
  size_t Count(int32_t control, int32_t code) {
    size_t count = 0;
    for (const Seen& seen : pointer_watch.seen) count += seen.control == control && seen.code == code;
    return count;
  }
};

TEST_F(ControlPointerTest, StandardAndFilePointersShowOverTheControl) {
  const HCURSOR arrow = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  const int32_t box = MakeHosted("PictureBoxEx", {.width = 32, .height = 32});
  EXPECT_EQ(PointerOver(box), arrow) << "no pointer: the window's own";
  SetPointer(box, StandardPointer(32515));
  EXPECT_EQ(PointerOver(box), LoadCursorW(nullptr, MAKEINTRESOURCEW(32515)));
  SetPointer(box, CursorFilePointer());
  const HCURSOR made = PointerOver(box);
  ASSERT_NE(made, arrow);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(made, &info));
  if (info.hbmMask) DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 6u);
  EXPECT_EQ(info.yHotspot, 25u);
  SetPointer(box, StandardPointer(0));
  EXPECT_EQ(PointerOver(box), arrow) << "id 0 is the default";
  SetPointer(box, std::vector<uint8_t>(7, 0x5A));
  EXPECT_EQ(PointerOver(box), arrow) << "damaged bytes are the default";
}

// The eyedropper's icon: a picture box shows its picture (property 16) at the picture's own size
// from its top left, over its look; bytes that are no picture show nothing.
TEST_F(ControlPointerTest, APictureBoxShowsItsPictureAtItsOwnSize) {
  constexpr int32_t kPropIndexPicture = 8;
  const int32_t box = MakeHosted("PictureBoxEx", {.width = 32, .height = 32});
  const uint32_t look = Colour(box, 1, 1), look_further = Colour(box, 20, 20);
  const std::vector<uint8_t> picture = SolidBmp(0x123456);
  ASSERT_TRUE(SetPropertyBytes(box, kPropIndexPicture, picture.data(), picture.size()));
  EXPECT_EQ(Colour(box, 0, 0), 0x123456u);
  EXPECT_EQ(Colour(box, 1, 1), 0x123456u);
  EXPECT_EQ(Colour(box, 20, 20), look_further) << "beyond the picture: the look";
  const std::vector<uint8_t> damaged(7, 0x5A);
  ASSERT_TRUE(SetPropertyBytes(box, kPropIndexPicture, damaged.data(), damaged.size()));
  EXPECT_EQ(Colour(box, 1, 1), look);
}

HCURSOR Standard(int32_t id) { return LoadCursorW(nullptr, MAKEINTRESOURCEW(id)); }

// The window kind's 23 slots, with the places the test points at told apart by their cursors; the
// window draws its plain look, whose title band is 18 pixels high.
TEST_F(ControlPointerTest, AWindowShowsItsEdgesTitleBarAndClientAreaPointers) {
  std::vector<int32_t> ids(23, 32514);  // IDC_WAIT where no place is pointed at
  ids[0] = 32512;   // client area
  ids[1] = 32649;   // client area, pressed
  ids[2] = 32640;   // client area, dragged
  ids[6] = 32646;   // title bar
  ids[7] = 32515;   // title bar, pressed
  const int32_t edges[8] = {32642, 32645, 32643, 32644, 32650, 32651, 32648, 32513};
  for (int i = 0; i < 8; ++i) ids[15 + static_cast<size_t>(i)] = edges[i];
  const int32_t window = MakeHosted("WindowEx", {.width = 300, .height = 200});
  SetPointer(window, StandardSet(1000, ids));
  struct Case {
    int x, y, id;
  };
  const Case cases[] = {
      {150, 120, 32512}, {150, 12, 32646},  // client area, title bar
      {1, 1, 32642},     {150, 1, 32645},  {298, 1, 32643},  {298, 100, 32644},  // top left, top, top right, right
      {298, 198, 32650}, {150, 198, 32651}, {1, 198, 32648}, {1, 100, 32513},  // bottom right, bottom, bottom left, left
  };
  for (const Case& c : cases) EXPECT_EQ(PointerAt(window, c.x, c.y), Standard(c.id)) << c.x << "," << c.y;
  // Pressed on the client area and on the title bar.
  for (const Case& c : {Case{150, 120, 32649}, Case{150, 12, 32515}}) {
    PointerAt(window, c.x, c.y);
    SendMessageW(hosts_[window], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, c.y));
    EXPECT_EQ(GetCursor(), Standard(c.id)) << c.y;
    SendMessageW(hosts_[window], WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(c.x, c.y));
    EXPECT_EQ(GetCursor(), Standard(c.id)) << c.y << ", kept while the button is held still";
    SendMessageW(hosts_[window], WM_LBUTTONUP, 0, MAKELPARAM(c.x, c.y));
  }
  // Dragged over the client area.
  PointerAt(window, 150, 120);
  SendMessageW(hosts_[window], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 120));
  PointerAt(window, 160, 130);
  SendMessageW(hosts_[window], WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(160, 130));
  EXPECT_EQ(GetCursor(), Standard(32640));
  SendMessageW(hosts_[window], WM_LBUTTONUP, 0, MAKELPARAM(160, 130));
  EXPECT_EQ(GetCursor(), Standard(32512)) << "released: shown at once";
}

// A window skin (kind 1000) of one solid element whose parameters place the shape area 12 pixels
// in from the outline (40 at the top), a 40-pixel title bar, a 20-pixel icon at (10, 10) and
// control buttons 24 pixels high, 10 from the right edge and 8 from the top.
std::vector<uint8_t> WindowSkin() {
  SkinContent skin;
  skin.version = 18;
  skin.kind = 1000;
  skin.params = {12, 40, 12, 12, 12, 40, 12, 12, 0, 0, 0, 0, 5, 40, 20, 10, 10, 24, 10, 8, 0, 0, 0, 0, 0, 0};
  const int32_t grey = static_cast<int32_t>(0xFFD0D0D0);
  skin.elements.push_back({-2, 0, 1, 0, grey, grey, 0, grey, 0, 0, 0, 0, 0, 0, 0});
  for (int i = 0; i < 3; ++i) skin.elements.push_back({-1});
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(EncodePackedSkin(skin, bytes));
  return bytes;
}

// The window's title bar parts and shape area: a skinned window with an icon, a long title and
// two control buttons (their older data layout: int32 1, the count, then the buttons).
TEST_F(ControlPointerTest, AWindowShowsItsTitleBarPartsAndShapeAreaPointers) {
  std::vector<int32_t> ids(23, 32514);
  ids[0] = 32512;   // client area
  ids[3] = 32515;   // shape area
  ids[6] = 32646;   // title bar
  ids[9] = 32649;   // icon
  ids[10] = 32651;  // icon pressed
  ids[11] = 32513;  // title
  ids[13] = 32648;  // control buttons
  ids[16] = 32645;  // top edge
  const int32_t window = MakeHosted("WindowEx", {.width = 300, .height = 200});
  const std::vector<uint8_t> skin = WindowSkin(), icon = SolidBmp(0x3366CC);
  // Two buttons without skins: int32 skin length 0, type, extra number, then visible, disabled, selected.
  std::vector<uint8_t> buttons = {1, 0, 0, 0, 2, 0, 0, 0};
  for (int i = 0; i < 2; ++i) buttons.insert(buttons.end(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0});
  ASSERT_TRUE(SetPropertyBytes(window, kPropIndexSkin, skin.data(), skin.size()));
  ASSERT_TRUE(SetPropertyBytes(window, props::WindowEx::kPicture - props::kFirstOwnNumber, icon.data(), icon.size()));
  ASSERT_TRUE(SetPropertyBytes(window, props::WindowEx::kControlButtons - props::kFirstOwnNumber, buttons.data(),
                               buttons.size()));
  ASSERT_TRUE(SetPropertyText(window, props::WindowEx::kTitle - props::kFirstOwnNumber, "一个相当长的窗口标题"));
  SetPointer(window, StandardSet(1000, ids));
  struct Case {
    int x, y, id;
  };
  const Case cases[] = {
      {150, 120, 32512},                                   // client area
      {8, 120, 32515},   {150, 190, 32515}, {291, 60, 32515},  // shape area: left, bottom, right
      {20, 20, 32649},   {60, 20, 32513},  {260, 20, 32648},   // icon, title, control buttons
      {200, 36, 32646},  {236, 20, 32646},                     // the title bar beside them
      {260, 1, 32645},                                         // the top edge over a button
  };
  for (const Case& c : cases) EXPECT_EQ(PointerAt(window, c.x, c.y), Standard(c.id)) << c.x << "," << c.y;
  PointerAt(window, 20, 20);
  SendMessageW(hosts_[window], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  EXPECT_EQ(GetCursor(), Standard(32651)) << "the icon pressed";
  SendMessageW(hosts_[window], WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
}

// The super list's header column edges (columns 80 and 60 wide) and the table's column and row
// edges (columns 70 wide, rows 22 high).
TEST_F(ControlPointerTest, ListsShowTheirColumnAndRowEdgePointers) {
  const int32_t list = MakeHosted("SuperListboxEx", {.width = 200, .height = 100});
  InsertColumn_SuperListboxEx(list, -1, 1, 0, 0, 0, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  InsertColumn_SuperListboxEx(list, -1, 1, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  InsertItem_SuperListboxEx(list, -1, 3, 0, 22);
  SetPointer(list, StandardSet(3000, {32649, 32644}));
  const int32_t table = MakeHosted("AdvancedFormEx", {.top = 120, .width = 200, .height = 100});
  InsertColumn_AdvancedFormEx(table, -1, 2, 70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  InsertItem_AdvancedFormEx(table, -1, 2, 0, 22, 0, 0, 0, 0, 0);
  SetPointer(table, StandardSet(3800, {32649, 32644, 32645}));
  struct Case {
    int32_t control;
    int x, y, id;
  };
  const Case cases[] = {
      {list, 79, 12, 32644},  {list, 139, 4, 32644}, {list, 100, 12, 32649}, {list, 79, 50, 32649},  // rows: none
      {table, 70, 10, 32644}, {table, 140, 60, 32644}, {table, 30, 22, 32645}, {table, 100, 44, 32645},
      {table, 30, 10, 32649}, {table, 100, 33, 32649},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PointerAt(c.control, c.x, c.y), Standard(c.id)) << c.control << ": " << c.x << "," << c.y;
}

// ---- menus and drop lists: driven by timers while their modal loop runs ----

// Closes a pop-up that the test left open (after a long wait), so a failure cannot hang the test.
void CALLBACK ClosePopup(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (HWND popup = FindWindowW(L"LumoCorePopup", nullptr)) PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
}

// Reads the pointer the last move left, then moves beside the pop-up and reads again, then closes it.
void CALLBACK ReadBesidePopup(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  pointer_watch.beside_popup = GetCursor();
  if (HWND popup = FindWindowW(L"LumoCorePopup", nullptr)) PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
}

// A move to (x, y) of the pop-up, by a posted message and by the real pointer alike: a move the
// system makes up from the real pointer (when the capture changes, say) then tells the same.
void MovePointer(HWND popup, int x, int y) {
  POINT screen{x, y};
  ClientToScreen(popup, &screen);
  SetCursorPos(screen.x, screen.y);
  PostMessageW(popup, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}

void CALLBACK ReadOverPopup(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  pointer_watch.over_popup = GetCursor();
  if (HWND popup = FindWindowW(L"LumoCorePopup", nullptr)) MovePointer(popup, -30, -30);
  SetTimer(nullptr, 0, 50, ReadBesidePopup);
}

// Moves the mouse onto the open pop-up; the reading timer fires after the loop has taken the move.
void CALLBACK MoveOntoPopup(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  HWND popup = FindWindowW(L"LumoCorePopup", nullptr);
  if (!popup) return;
  SetCursor(nullptr);
  MovePointer(popup, 10, 10);
  SetTimer(nullptr, 0, 50, ReadOverPopup);
}

// Opens a pop-up with `open` and answers the pointers shown over it and beside it.
template <class Open>
std::pair<HCURSOR, HCURSOR> PointersOfPopup(Open open) {
  pointer_watch.over_popup = pointer_watch.beside_popup = nullptr;
  SetTimer(nullptr, 0, 50, MoveOntoPopup);
  const UINT_PTR watchdog = SetTimer(nullptr, 0, 30000, ClosePopup);
  open();
  KillTimer(nullptr, watchdog);
  return {pointer_watch.over_popup, pointer_watch.beside_popup};
}

// A menu opened for an edit box shows the edit box's menu entry, a combo box's drop list its drop
// list entry; a menu opened for a kind whose set has no menu entry, and the places beside a
// pop-up, show the arrow.
TEST_F(ControlPointerTest, MenusAndDropListsShowTheEntryOfTheirControl) {
  const HCURSOR arrow = Standard(32512);
  // Outer area, text area, drop button, menu, drop list.
  const std::vector<int32_t> ids{32646, 32513, 32649, 32651, 32515};
  const int32_t edit = MakeHosted("EditboxEx", {.width = 160, .height = 30});
  const int32_t combo = MakeHosted("ComboboxEx", {.top = 50, .width = 160, .height = 30});
  const int32_t button = MakeHosted("ButtonEx", {.top = 90});
  for (const int32_t control : {edit, combo, button}) SetPointer(control, StandardSet(0, ids));
  const int32_t menu = Create_MenuEx(16, 16, 0, 0, 0, 255, 0, 0);
  ASSERT_NE(InsertItem_MenuEx(menu, 0, -1, 0, 0, 0, 0, 0, 150, 22, 0, 0), 0);
  ASSERT_NE(InsertItem_DownlistEx_ComboboxEx(combo, -1, 3, 0, 0, 0, 0, 24), -1);
  const int32_t list = Create_DownlistEx(16, 16, 0, 0, 0, 0, 0, 0, 255, 0, 0);
  ASSERT_NE(InsertItem_DownlistEx(list, -1, 3, 0, 0, 0, 0, 24), -1);
  const auto list_for = [list](int32_t control) {
    return [list, control] { PopUp_DownlistEx(list, 100, 100, 150, 100, 0, 0, 0, 0, control); };
  };
  struct Case {
    const char* what;
    std::function<void()> open;
    HCURSOR over;
  };
  const auto menu_for = [menu, this](int32_t control) {
    return [menu, window = hosts_[control]] {
      PopUp_MenuEx(menu, 0, 100, 100, static_cast<int32_t>(reinterpret_cast<intptr_t>(window)), 0, 0, 0, 0);
    };
  };
  const Case cases[] = {
      {"a menu for the edit box", menu_for(edit), Standard(32651)},
      {"a menu for the combo box", menu_for(combo), Standard(32651)},
      {"a menu for a button", menu_for(button), arrow},
      {"a menu for no control", [menu] { PopUp_MenuEx(menu, 0, 100, 100, 0, 0, 0, 0, 0); }, arrow},
      {"the combo box's list", [combo] { PopUp_DownlistEx_ComboboxEx(combo); }, Standard(32515)},
      {"a free list for the combo box", list_for(combo), Standard(32515)},
      {"a free list for the edit box", list_for(edit), arrow},
  };
  for (const Case& c : cases) {
    const auto [over, beside] = PointersOfPopup(c.open);
    EXPECT_EQ(over, c.over) << c.what;
    EXPECT_EQ(beside, arrow) << c.what;
  }
}

TEST_F(ControlPointerTest, EditKindsShowTheirTextAreaAndDropButtonPointers) {
  // Outer area IDC_SIZEALL, text area IDC_IBEAM, drop button IDC_HAND, menu and drop list unused.
  const std::vector<int32_t> ids{32646, 32513, 32649, 32514, 32514};
  int top = 10;
  for (const char* kind : {"EditboxEx", "RichEditEx", "ComboboxEx"}) {
    const int32_t field = MakeHosted(kind, {.top = top, .width = 160, .height = 40});
    top += 50;
    SetPointer(field, StandardSet(0, ids));
    EXPECT_EQ(PointerAt(field, 40, 20), Standard(32513)) << kind << ": text area";
    EXPECT_EQ(PointerAt(field, 0, 0), Standard(32646)) << kind << ": outer area";
    if (std::string_view(kind) == "ComboboxEx") {
      EXPECT_EQ(PointerAt(field, 150, 20), Standard(32649)) << "drop button";
    }
  }
  // A set with one entry: the text area has no pointer of its own and keeps the typing child's.
  const int32_t edit = MakeHosted("EditboxEx", {.top = top, .width = 160, .height = 40});
  SetPointer(edit, StandardPointer(32646));
  EXPECT_EQ(PointerAt(edit, 0, 0), Standard(32646));
  EXPECT_NE(PointerAt(edit, 40, 20), Standard(32646));
}

TEST_F(ControlPointerTest, TheEyedropperHoldsTheMouseUntilItsRelease) {
  const int32_t box = MakeHosted("PictureBoxEx", {.width = 32, .height = 32, .callback = &Eyedropper});
  HWND host = hosts_[box];
  SendMessageW(host, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(GetCapture(), host);
  EXPECT_EQ(ControlGetCaptureControl(), box);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, MAKEINTRESOURCEW(32515))) << "shown at once, under the capture";
  SendMessageW(host, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-100, 300));
  ASSERT_EQ(Count(box, kEventMouseMove), 1u);
  EXPECT_EQ(pointer_watch.seen.back().a1, -100);
  EXPECT_EQ(pointer_watch.seen.back().a2, 300);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, MAKEINTRESOURCEW(32515))) << "kept over other windows";
  SendMessageW(host, WM_LBUTTONUP, 0, MAKELPARAM(-100, 300));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(ControlGetCaptureControl(), 0);
  EXPECT_EQ(Count(box, kEventClick), 0u) << "released outside: no click";
}

TEST_F(ControlPointerTest, AProgramsCaptureOutlastsAButtonRelease) {
  const int32_t box = MakeHosted("PictureBoxEx", {.width = 32, .height = 32});
  ControlSetCaptureControl(box);
  EXPECT_EQ(GetCapture(), hosts_[box]);
  SendMessageW(hosts_[box], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(hosts_[box], WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(GetCapture(), hosts_[box]);
  ControlSetCaptureControl(0);
  EXPECT_EQ(GetCapture(), nullptr);
  // A button held on another control keeps that control's capture when the program ends its own.
  const int32_t other = MakeHosted("ButtonEx", {.left = 60});
  ControlSetCaptureControl(box);
  SendMessageW(hosts_[other], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(GetCapture(), hosts_[other]);
  EXPECT_EQ(ControlGetCaptureControl(), 0) << "the system took the capture away";
  ControlSetCaptureControl(0);
  EXPECT_EQ(GetCapture(), hosts_[other]);
  SendMessageW(hosts_[other], WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(GetCapture(), nullptr);
}

// The real pointer moved over a colour board while the eyedropper inside it holds the capture:
// the moves reach the eyedropper, and the board picks nothing.
TEST_F(ControlPointerTest, MovesOverTheColourBoardReachTheEyedropper) {
  const int32_t board =
      MakeHosted("ColorPickEx", {.left = 10, .top = 10, .width = 300, .height = 240, .event_offset = 1,
                                 .callback = &Eyedropper});
  const int32_t box = MakeHosted("PictureBoxEx", {.left = 20, .top = 205, .width = 32, .height = 32,
                                                  .callback = &Eyedropper, .parent = board});
  SetWindowPos(hosts_[box], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  POINT corner{0, 0};
  ClientToScreen(hosts_[box], &corner);
  SetCursorPos(corner.x + 5, corner.y + 5);
  SendMessageW(hosts_[box], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ASSERT_EQ(GetCapture(), hosts_[box]);
  // Over the board's plane, 150 pixels up and 100 right of the eyedropper.
  SetCursorPos(corner.x + 100, corner.y - 150);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool reached = false;
  while (!reached && std::chrono::steady_clock::now() < deadline) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    for (const Seen& seen : pointer_watch.seen)
      reached |= seen.control == box && seen.code == kEventMouseMove && seen.a2 < 0;
    if (!reached) MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
  ASSERT_TRUE(reached) << "the move reached the eyedropper";
  EXPECT_EQ(Count(board, kEventMouseMove), 0u);
  EXPECT_EQ(Count(board, kEventFirstOwn), 0u);
  SendMessageW(hosts_[box], WM_LBUTTONUP, 0, MAKELPARAM(100, -150));
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
}  // namespace lumo::engine
