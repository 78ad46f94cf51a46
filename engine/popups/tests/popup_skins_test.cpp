// Menus and drop lists drawn from the skins and fonts they are given, else from their kind's
// built-in skin: each shown pop-up is drawn into a bitmap (WM_PRINTCLIENT) from a timer inside
// its modal loop, and its pixels are read where a skin element's colour must appear.
#include <windows.h>

#include <gtest/gtest.h>

#include <span>
#include <utility>
#include <string>
#include <vector>

#include "engine/abi/popups_exports.h"
#include "engine/abi/record_exports.h"
#include "engine/abi/shell_exports.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/win/control_window.h"
#include "engine/items/win/item_views.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/engine_hooks.h"
#include "engine/popups/tests/held_text.h"
#include "engine/popups/popup_lists.h"
#include "engine/popups/tests/popup_capture.h"
#include "engine/popups/win/popups_install.h"
#include "engine/shell/win/engine_shell.h"
#include "engine/skininfo/packed_skin.h"
#include "testing/engine_test_window.h"
#include "testing/solid_skins.h"

namespace lumo::engine {
namespace {

constexpr uint32_t kTeal = 0xFF108080, kPurple = 0xFF8020A0;

// Menu: background, icon column, separator, -, item, hot item, -, arrow; margins 2, titles at 28.
std::vector<uint8_t> MenuSkin(uint32_t back, uint32_t item, uint32_t hot) {
  return SolidSkin(800, {back, 0, 0, 0, item, hot, 0, 0}, {0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 6, 6, 28, 16, 16},
                   ZeroColour::kEmptyElement);
}

// Drop list: background, entries (normal, hot, selected, selected hot), even rows empty, then the
// scroll bar's background and thumb; margins 1, a bar 10 wide.
std::vector<uint8_t> ListSkin(uint32_t back, uint32_t entry, uint32_t hot) {
  std::vector<uint32_t> colours(32, 0);
  colours[0] = back;
  colours[4] = entry;
  colours[5] = hot;
  colours[12] = kYellow;
  colours[20] = kPurple;
  return SolidSkin(900, colours, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 10, 0, 0, 0, 0, 24, 14}, ZeroColour::kEmptyElement);
}

// A window skin of one solid element under a 32-pixel title bar, and a button skin of one.
std::vector<uint8_t> WindowSkin(uint32_t colour) {
  return SolidSkin(1000, {colour}, {2, 32, 2, 2, 2, 32, 2, 2, 0, 0, 0, 0, 5, 32}, ZeroColour::kEmptyElement);
}
std::vector<uint8_t> ButtonSkin(uint32_t colour) {
  return SolidSkin(1600, {colour}, {0, 0, 0, 0}, ZeroColour::kEmptyElement);
}

// A dialog skin: its slots carry the window skin (slot 0), the button skin (slot 4) and any
// further parts (1 the title font, 9 the edit box skin) as their value bytes; an empty part
// leaves its slot empty.
// `params` sets extra parameters (0-based index, value).
std::vector<uint8_t> DialogSkin(const std::vector<uint8_t>& window, const std::vector<uint8_t>& button,
                                std::vector<std::pair<size_t, std::vector<uint8_t>>> more = {},
                                const std::vector<std::pair<size_t, int32_t>>& params = {}) {
  SkinContent skin;
  skin.version = 18;
  skin.kind = 700;
  skin.params.assign(46, 0);
  for (const auto& [index, value] : params) skin.params.at(index) = value;
  skin.elements.assign(24, {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  more.emplace_back(0, window);
  more.emplace_back(4, button);
  for (const auto& [slot, bytes] : more) {
    if (bytes.empty()) continue;
    skin.elements[slot][0] = static_cast<int32_t>(skin.pictures.size());
    skin.pictures.push_back(bytes);
  }
  std::vector<uint8_t> packed;
  EXPECT_TRUE(EncodePackedSkin(skin, packed));
  return packed;
}

// The built-in data as the engine's resources would give them: teal menus, drop lists and
// windows, purple buttons.
bool FakeBuiltinData(int32_t id, std::span<const uint8_t>* bytes) {
  static const std::vector<uint8_t> menu = MenuSkin(kTeal, 0, kTeal);
  static const std::vector<uint8_t> list = ListSkin(kTeal, 0, kTeal);
  static const std::vector<uint8_t> window = WindowSkin(kTeal);
  static const std::vector<uint8_t> button = ButtonSkin(kPurple);
  switch (id) {
    case 800: *bytes = menu; return true;
    case 900: *bytes = list; return true;
    case 1000: *bytes = window; return true;
    case 1600: *bytes = button; return true;
    default: return false;
  }
}

// A byte block held for the call (skin and font arguments).
class Block {
 public:
  explicit Block(std::span<const uint8_t> bytes) : block_(NewCountedBlock(bytes.data(), bytes.size())) {}
  ~Block() { ReleaseBlock(block_); }
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  EngineAddress address() const { return reinterpret_cast<EngineAddress>(block_); }

 private:
  uint8_t* block_;
};

std::vector<uint8_t> FontBlob(std::u16string_view face, int32_t size, int32_t style, int32_t render_mode = 0,
                              int32_t param1 = 0, uint32_t param2 = 0) {
  std::vector<uint8_t> blob(84, 0);
  for (size_t i = 0; i < face.size() && i < 31; ++i) {
    blob[2 * i] = static_cast<uint8_t>(face[i]);
    blob[2 * i + 1] = static_cast<uint8_t>(face[i] >> 8);
  }
  const uint32_t values[] = {static_cast<uint32_t>(size), static_cast<uint32_t>(style),
                             static_cast<uint32_t>(render_mode), static_cast<uint32_t>(param1), param2};
  for (size_t v = 0; v < 5; ++v)
    for (size_t b = 0; b < 4; ++b) blob[64 + 4 * v + b] = static_cast<uint8_t>(values[v] >> (8 * b));
  return blob;
}

class PopupSkinsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallControlWindows();
    InstallItemViews();
    InstallPopups();
    InstallCoreHooks();  // the engine's images (icons), then fake built-in data
    EngineCoreHooks hooks = GetEngineCoreHooks();
    hooks.find_builtin_data = &FakeBuiltinData;
    SetEngineCoreHooks(hooks);
  }
  static void TearDownTestSuite() { SetEngineCoreHooks(EngineCoreHooks{}); }
  // The pointer waits in the screen's far corner: left over a pop-up's place by a test before
  // (a real click elsewhere in the same display), it would highlight the row under it.
  void SetUp() override { SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1); }
};

int32_t MakeMenu(std::span<const uint8_t> skin, std::span<const uint8_t> font) {
  Block skin_block(skin), font_block(font);
  const int32_t menu = Create_MenuEx(16, 16, skin.empty() ? 0 : skin_block.address(),
                                     font.empty() ? 0 : font_block.address(), 0, 255, 0, 123);
  for (std::u16string_view title : {u"打开", u"测试菜单2", u"测试菜单3"}) {
    Text text(title);
    InsertItem_MenuEx(menu, 0, -1, 0, 0, text.address(), 0, 0, 150, 22, 0, 0);
  }
  return menu;
}

std::vector<uint8_t> Damaged(std::vector<uint8_t> bytes) {
  bytes.resize(30);  // the header cut short
  return bytes;
}

TEST_F(PopupSkinsTest, AMenuDrawsItsOwnSkinElseItsKindsBuiltinSkin) {
  struct Case {
    const char* name;
    std::vector<uint8_t> skin;
    uint32_t back, item, hot;
  };
  const Case cases[] = {
      {"own skin", MenuSkin(kRed, kBlue, kGreen), kRed, kBlue, kGreen},
      {"no skin", {}, kTeal, kTeal, kTeal},
      {"damaged skin", Damaged(MenuSkin(kRed, kBlue, kGreen)), kTeal, kTeal, kTeal},
  };
  for (const Case& c : cases) {
    const int32_t menu = MakeMenu(c.skin, {});
    // The second row: margin 2 + the first row's 22 pixels; x 4 lies left of the titles.
    const Capture plain = CaptureWhileShown([&] { PopUp_MenuEx(menu, 0, 100, 100, 0, 0, 0, 0, 0); });
    PostKeys({VK_DOWN, VK_DOWN});
    const Capture hot = CaptureWhileShown([&] { PopUp_MenuEx(menu, 0, 100, 100, 0, 0, 0, 0, 0); });
    ASSERT_FALSE(plain.pixels.empty()) << c.name;
    ASSERT_FALSE(hot.pixels.empty()) << c.name;
    EXPECT_EQ(plain.Rgb(1, 1), c.back & 0xFFFFFF) << c.name;
    EXPECT_EQ(plain.Rgb(4, 35), c.item & 0xFFFFFF) << c.name;
    EXPECT_EQ(hot.Rgb(4, 35), c.hot & 0xFFFFFF) << c.name;
  }
}

// How many pixels of the rows' band (y from top to bottom, right of the icon column) show `rgb`.
int CountInBand(const Capture& shown, int top, int bottom, uint32_t rgb) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 28; x < shown.width - 4; ++x) count += shown.Rgb(x, y) == (rgb & 0xFFFFFF) ? 1 : 0;
  return count;
}

// Callers pass a colour in the icon's place: it draws no icon, and a highlighted title takes the
// ink of the skin's highlighted part rather than that colour.
TEST_F(PopupSkinsTest, AMenuItemsHighlightedTitleTakesTheSkinsInk) {
  constexpr uint32_t kTitle = 0xFFDEB887, kColourInIconPlace = 0xFF808080;
  // A large font, so that the strokes have pixels of full cover.
  Block skin_block(MenuSkin(kRed, kBlue, kGreen)), font_block(FontBlob(u"SimSun", 20, 1));
  const int32_t menu = Create_MenuEx(16, 16, skin_block.address(), font_block.address(), 0, 255, 0, 123);
  for (std::u16string_view title : {u"测试菜单1", u"测试菜单2"}) {
    Text text(title);
    InsertItem_MenuEx(menu, 0, -1, 0, 0, text.address(), static_cast<int32_t>(kTitle),
                      static_cast<int32_t>(kColourInIconPlace), 150, 40, 0, 0);
  }
  PostKeys({VK_DOWN});  // the first item highlighted
  const Capture shown = CaptureWhileShown([&] { PopUp_MenuEx(menu, 0, 100, 100, 0, 0, 0, 0, 0); });
  ASSERT_FALSE(shown.pixels.empty());
  // Rows: 2 to 42 the highlighted one, 42 to 82 the other.
  EXPECT_EQ(CountInBand(shown, 2, 42, kTitle), 0);
  EXPECT_EQ(CountInBand(shown, 2, 42, kColourInIconPlace), 0);
  EXPECT_GT(CountInBand(shown, 2, 42, 0xFFFFFFFF) + CountInBand(shown, 2, 42, 0xFF000000), 10) << "the skin's ink";
  EXPECT_GT(CountInBand(shown, 42, 82, kTitle), 10);
  EXPECT_EQ(shown.Rgb(14, 22), kGreen & 0xFFFFFF) << "no icon";
}

TEST_F(PopupSkinsTest, AMenuItemWithALiveImageHandleShowsItsIcon) {
  Block skin_block(MenuSkin(kRed, kBlue, kGreen)), picture(SolidBmp(kYellow));
  const int32_t image = LoadImageEx(picture.address(), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  const int32_t menu = Create_MenuEx(16, 16, skin_block.address(), 0, 0, 255, 0, 123);
  Text with_icon(u"有图标"), stale(u"失效图标");
  InsertItem_MenuEx(menu, 0, -1, 0, 0, with_icon.address(), 0, image, 150, 40, 0, 0);
  DestroyImageEx(image);  // the caller lets go: the item still holds it
  ASSERT_EQ(GetImageAttributeEx(image, 1), 2) << "still held (its height)";
  const int32_t gone = LoadImageEx(picture.address(), 0, 0, 0, 0, 0, 0, 0);
  DestroyImageEx(gone);  // a stale handle: no icon, never read as an address
  InsertItem_MenuEx(menu, 0, -1, 0, 0, stale.address(), 0, gone, 150, 40, 0, 0);
  const Capture shown = CaptureWhileShown([&] { PopUp_MenuEx(menu, 0, 100, 100, 0, 0, 0, 0, 0); });
  ASSERT_FALSE(shown.pixels.empty());
  // 16 x 16, centred in the icon column (2 to 26) of the first 40-pixel row: x 6 to 22, y 14 to 30.
  EXPECT_EQ(shown.Rgb(7, 15), kYellow & 0xFFFFFF);
  EXPECT_EQ(shown.Rgb(21, 29), kYellow & 0xFFFFFF);
  EXPECT_EQ(shown.Rgb(4, 22), kBlue & 0xFFFFFF) << "the row left of the icon";
  EXPECT_EQ(shown.Rgb(14, 62), kBlue & 0xFFFFFF) << "no icon in the second row";
  DestroyPopupList(menu);
  EXPECT_EQ(GetImageAttributeEx(image, 1), 0) << "the menu gave the image back";
}

TEST_F(PopupSkinsTest, AMenuMeasuresItsTitlesInItsOwnFont) {
  const int32_t plain = MakeMenu({}, {});
  const int32_t large = MakeMenu({}, FontBlob(u"SimSun", 40, 1));
  const int32_t no_face = MakeMenu({}, FontBlob(u"", 40, 1));  // no face: the engine's font
  const Capture small = CaptureWhileShown([&] { PopUp_MenuEx(plain, 0, 50, 50, 0, 0, 0, 0, 0); });
  const Capture big = CaptureWhileShown([&] { PopUp_MenuEx(large, 0, 50, 50, 0, 0, 0, 0, 0); });
  const Capture fallback = CaptureWhileShown([&] { PopUp_MenuEx(no_face, 0, 50, 50, 0, 0, 0, 0, 0); });
  ASSERT_GT(small.width, 0);
  EXPECT_GT(big.width, small.width);
  EXPECT_EQ(fallback.width, small.width);
}

int32_t MakeList(std::span<const uint8_t> skin, int entries) {
  Block skin_block(skin);
  const int32_t list =
      Create_DownlistEx(16, 16, skin.empty() ? 0 : skin_block.address(), 0, 0, 1, 0, 2, 255, 0, 0);
  for (int i = 0; i < entries; ++i) {
    Text text(u"测试下拉列表项目");
    InsertItem_DownlistEx(list, -1, 1, 1, 0, text.address(), 0, 30);
  }
  return list;
}

TEST_F(PopupSkinsTest, ADropListDrawsItsOwnSkinElseItsKindsBuiltinSkin) {
  struct Case {
    const char* name;
    std::vector<uint8_t> skin;
    uint32_t back, entry, hot;
  };
  const Case cases[] = {
      {"own skin", ListSkin(kRed, kBlue, kGreen), kRed, kBlue, kGreen},
      {"no skin", {}, kTeal, kTeal, kTeal},
      {"damaged skin", Damaged(ListSkin(kRed, kBlue, kGreen)), kTeal, kTeal, kTeal},
  };
  for (const Case& c : cases) {
    const int32_t list = MakeList(c.skin, 3);
    // The second entry: margin 1 + the first entry's 30 pixels.
    auto show = [&] { PopUp_DownlistEx(list, 100, 100, 180, 200, 0, 1, 0, 0, 0); };
    const Capture plain = CaptureWhileShown(show);
    PostKeys({VK_DOWN, VK_DOWN});
    const Capture hot = CaptureWhileShown(show);
    ASSERT_FALSE(plain.pixels.empty()) << c.name;
    ASSERT_FALSE(hot.pixels.empty()) << c.name;
    EXPECT_EQ(plain.Rgb(0, 0), c.back & 0xFFFFFF) << c.name;
    EXPECT_EQ(plain.Rgb(3, 45), c.entry & 0xFFFFFF) << c.name;
    EXPECT_EQ(hot.Rgb(3, 45), c.hot & 0xFFFFFF) << c.name;
  }
}

TEST_F(PopupSkinsTest, ADropListDrawsItsEntriesIcons) {
  const int32_t list = MakeList(ListSkin(kRed, kBlue, kGreen), 0);
  Block icon(SolidBmp(kYellow));
  Text with_icon(u"有图标"), without(u"无图标");
  InsertItem_DownlistEx(list, -1, 1, 1, static_cast<int32_t>(icon.address()), with_icon.address(), 0, 30);
  InsertItem_DownlistEx(list, -1, 1, 1, 0, without.address(), 0, 30);
  const Capture shown = CaptureWhileShown([&] { PopUp_DownlistEx(list, 100, 100, 180, 200, 0, 1, 0, 0, 0); });
  // 16 x 16 after the text indent of 6, centred in the first 30-pixel entry; none in the second.
  EXPECT_EQ(shown.Rgb(15, 16), kYellow & 0xFFFFFF);
  EXPECT_EQ(shown.Rgb(15, 46), kBlue & 0xFFFFFF);
}

TEST_F(PopupSkinsTest, ADropListThatOverflowsShowsTheSkinsScrollBar) {
  const int32_t list = MakeList(ListSkin(kRed, kBlue, kGreen), 20);  // 600 pixels of entries in 200
  const Capture shown = CaptureWhileShown([&] { PopUp_DownlistEx(list, 100, 100, 180, 200, 0, 1, 0, 0, 0); });
  ASSERT_EQ(shown.width, 180);
  // The bar: 10 wide inside the right margin; its thumb at the top, its background below.
  EXPECT_EQ(shown.Rgb(174, 10), kPurple & 0xFFFFFF);
  EXPECT_EQ(shown.Rgb(174, 150), kYellow & 0xFFFFFF);
  EXPECT_EQ(shown.Rgb(160, 45), kBlue & 0xFFFFFF);  // the entries end left of the bar

  // A press on the bar below the thumb (a thread message carries screen coordinates) pages down:
  // 198 of 402 pixels, which moves the 65-pixel thumb to 66.
  PostMessageW(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100 + 174, 100 + 150));
  const Capture paged = CaptureWhileShown([&] { PopUp_DownlistEx(list, 100, 100, 180, 200, 0, 1, 0, 0, 0); });
  EXPECT_EQ(paged.Rgb(174, 10), kYellow & 0xFFFFFF);
  EXPECT_EQ(paged.Rgb(174, 100), kPurple & 0xFFFFFF);
}

LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window, message, wparam, lparam);
}

// A combo box of its own window at (10, 10) in a top window, 160 x 24.
int32_t MakeCombo(HWND* top) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = PlainWindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = L"PopupSkinsTestWindow";
  RegisterClassW(&window_class);
  *top = CreateWindowExW(0, L"PopupSkinsTestWindow", L"", WS_POPUP | WS_VISIBLE, 50, 50, 300, 200, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
  HWND host = CreateWindowExW(0, L"PopupSkinsTestWindow", L"", WS_CHILD | WS_VISIBLE, 10, 10, 160, 24, *top, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  HostRecord record{reinterpret_cast<EngineAddress>(host), 7, 1, 2, 0, 0};
  ControlCreation creation;
  creation.kind = FindEngineKindByName("ComboboxEx");
  creation.window = reinterpret_cast<EngineAddress>(*top);
  creation.width = 160;
  creation.height = 24;
  creation.host = &record;
  const int32_t combo = CreateEngineControl(creation);
  for (int i = 0; i < 3; ++i) {
    Text text(u"测试项目");
    InsertItem_DownlistEx_ComboboxEx(combo, -1, 1, 0, 0, text.address(), 0, 30);
  }
  return combo;
}

TEST_F(PopupSkinsTest, AComboBoxsListTakesTheListPartOfTheComboBoxsSkin) {
  // A combo box skin: its own frame (slot 0), then from slot 24 the drop list's background and
  // entries; the list's margins and scroll bar from parameter 19.
  std::vector<uint32_t> colours(60, 0);
  colours[0] = kGreen;
  colours[24] = kRed;
  colours[28] = kBlue;
  std::vector<int32_t> params(34, 0);
  params[19] = params[20] = params[21] = params[22] = 1;
  params[23] = 10;
  const std::vector<uint8_t> skin = SolidSkin(2600, colours, params, ZeroColour::kEmptyElement);
  HWND top = nullptr;
  const int32_t combo = MakeCombo(&top);
  ASSERT_NE(combo, 0);
  const Capture builtin = CaptureWhileShown([&] { PopUp_DownlistEx_ComboboxEx(combo); });
  ASSERT_TRUE(SetPropertyBytes(combo, kPropIndexSkin, skin.data(), skin.size()));
  const Capture own = CaptureWhileShown([&] { PopUp_DownlistEx_ComboboxEx(combo); });
  DestroyWindow(top);
  ASSERT_FALSE(builtin.pixels.empty());
  ASSERT_FALSE(own.pixels.empty());
  EXPECT_EQ(builtin.Rgb(0, 0), kTeal & 0xFFFFFF);  // no combo box skin here: the drop list's built-in one
  EXPECT_EQ(own.Rgb(0, 0), kRed & 0xFFFFFF);
  EXPECT_EQ(own.Rgb(3, 45), kBlue & 0xFFFFFF);
}

// What a timer inside a box's modal loop read before it closed the box: the box's frame and first
// button as drawn, and the input field's caret colour.
struct ShownBox {
  Capture frame, button;
  COLORREF caret = CLR_INVALID;
} box_shot;

// Takes the shown box's frame and first button, then closes the box.
void CALLBACK TakeBoxAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = FindWindowW(L"#32770", nullptr);
  if (!box || !IsWindowVisible(box)) return;  // not shown yet: the next tick
  KillTimer(nullptr, timer);
  box_shot.frame = CaptureWindow(box);
  box_shot.button = CaptureWindow(GetDlgItem(box, 1000));
  PostMessageW(box, WM_CLOSE, 0, 0);
}

TEST_F(PopupSkinsTest, ABoxDrawsItsDialogSkinsPartsElseTheBuiltinSkinOfEachPart) {
  struct Case {
    const char* name;
    std::vector<uint8_t> skin;
    uint32_t frame, button;
  };
  const Case cases[] = {
      {"dialog skin", DialogSkin(WindowSkin(kRed), ButtonSkin(kBlue)), kRed, kBlue},
      {"dialog skin without button", DialogSkin(WindowSkin(kGreen), {}), kGreen, kPurple},
      {"window skin: the frame only", WindowSkin(kYellow), kYellow, kPurple},
      {"no skin", {}, kTeal, kPurple},
      {"damaged skin", Damaged(DialogSkin(WindowSkin(kRed), ButtonSkin(kBlue))), kTeal, kPurple},
  };
  Text title(u"告警:"), text(u"这个信息框的皮肤"), buttons(u"确定&&取消");
  for (const Case& c : cases) {
    Block skin(c.skin);
    box_shot.frame = box_shot.button = Capture{};
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, TakeBoxAndClose);
    MsgBox_Ex(0, title.address(), 0, text.address(), buttons.address(), 0, 0, 0, c.skin.empty() ? 0 : skin.address(), 0,
              0);
    KillTimer(nullptr, timer);
    ASSERT_GT(box_shot.frame.width, 10) << c.name;
    ASSERT_GT(box_shot.button.width, 10) << c.name;
    // The title bar's right end and the lower left corner are frame; the button's corner is button.
    EXPECT_EQ(box_shot.frame.Rgb(box_shot.frame.width - 4, 4), c.frame & 0xFFFFFF) << c.name;
    EXPECT_EQ(box_shot.frame.Rgb(4, box_shot.frame.height - 4), c.frame & 0xFFFFFF) << c.name;
    EXPECT_EQ(box_shot.button.Rgb(3, 3), c.button & 0xFFFFFF) << c.name;
  }
}

TEST_F(PopupSkinsTest, ABoxDrawsItsTitleIconAndPicture) {
  Text title(u"告警:"), text(u"这个信息框的皮肤"), buttons(u"确定");
  Block icon(SolidBmp(kGreen)), picture(SolidBmp(kBlue));
  box_shot.frame = Capture{};
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, TakeBoxAndClose);
  MsgBox_Ex(icon.address(), title.address(), picture.address(), text.address(), buttons.address(), 0, 0, 0, 0, 0, 0);
  KillTimer(nullptr, timer);
  ASSERT_GT(box_shot.frame.width, 10);
  // The icon 16 pixels square in the 32-pixel title bar; the picture 32 square where the content
  // starts (the frame's margin 2 and 32, then the content margins 16 and 14).
  EXPECT_EQ(box_shot.frame.Rgb(18, 16), kGreen & 0xFFFFFF);
  EXPECT_EQ(box_shot.frame.Rgb(34, 62), kBlue & 0xFFFFFF);
  EXPECT_EQ(box_shot.frame.Rgb(34, 90), kTeal & 0xFFFFFF);  // below the picture: the frame
}

// The time and colour boxes draw their fields and swatches from the dialog skin's parts: the
// edit box skin (slot 9) frames the time field and the colour preview; the button skin's normal
// and pressed states frame the swatches, the chosen colour's pressed. The content starts at
// (18, 46): the frame's margins 2 and 32, then the content margins 16 and 14.
TEST_F(PopupSkinsTest, TimeAndColourBoxesDrawTheirFieldsAndSwatchesFromTheSkin) {
  const std::vector<uint8_t> skin_bytes =
      DialogSkin(WindowSkin(kRed), SolidSkin(1600, {kBlue, 0, kGreen}, {0, 0, 0, 0}, ZeroColour::kEmptyElement),
                 {{9, SolidSkin(2500, {kYellow}, {}, ZeroColour::kEmptyElement)}});
  Block skin(skin_bytes);
  Text title(u"选择时间吧"), buttons(u"确定&&取消"), initial(u"2024年3月9日14时5分7秒");

  box_shot.frame = Capture{};
  UINT_PTR timer = SetTimer(nullptr, 0, 50, TakeBoxAndClose);
  TimePickBox_Ex(0, title.address(), buttons.address(), 0, 300, 300, initial.address(), 0, 0, 0, 1, 0, 0, 0, 0,
                 skin.address(), 0, 0);
  KillTimer(nullptr, timer);
  ASSERT_GT(box_shot.frame.width, 20);
  EXPECT_EQ(box_shot.frame.Rgb(19, 47), kYellow & 0xFFFFFF);  // the time field's frame

  const uint8_t colours[] = {0x00, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0xFF};  // 0xFFFF0000, 0xFF00FF00
  Block colour_list(colours);
  box_shot.frame = Capture{};
  timer = SetTimer(nullptr, 0, 50, TakeBoxAndClose);
  ColorPickExBox_Ex(0, title.address(), buttons.address(), 0, 300, 300, static_cast<int32_t>(0xFFFF0000),
                    colour_list.address(), 0, 0, 0, 0, 0, skin.address(), 0, 0);
  KillTimer(nullptr, timer);
  ASSERT_GT(box_shot.frame.width, 260);
  // Swatches 22 apart: the first (the chosen colour) pressed, the second not; each colour inside.
  EXPECT_EQ(box_shot.frame.Rgb(19, 47), kGreen & 0xFFFFFF);
  EXPECT_EQ(box_shot.frame.Rgb(28, 56), 0xFF0000u);
  EXPECT_EQ(box_shot.frame.Rgb(41, 47), kBlue & 0xFFFFFF);
  EXPECT_EQ(box_shot.frame.Rgb(50, 56), 0x00FF00u);
  // The preview right of the eight columns and the gap of 10: the edit box frame, the colour inside.
  EXPECT_EQ(box_shot.frame.Rgb(205, 47), kYellow & 0xFFFFFF);
  EXPECT_EQ(box_shot.frame.Rgb(228, 70), 0xFF0000u);
}

// The input field's caret as the system draws it, from a timer inside the box's modal loop: the
// caret shown at that moment (it blinks), its colour read from the field's window.
void CALLBACK TakeCaretAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = FindWindowW(L"#32770", nullptr);
  HWND field = box ? FindWindowExW(box, nullptr, L"EDIT", nullptr) : nullptr;
  if (!field || !IsWindowVisible(box) || GetFocus() != field) return;  // not shown yet: the next tick
  KillTimer(nullptr, timer);
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (GetGUIThreadInfo(GetCurrentThreadId(), &info) && info.hwndCaret == field) {
    HideCaret(field);
    ShowCaret(field);
    HDC dc = GetDC(field);
    box_shot.caret = GetPixel(dc, info.rcCaret.left, (info.rcCaret.top + info.rcCaret.bottom) / 2);
    ReleaseDC(field, dc);
  }
  PostMessageW(box, WM_CLOSE, 0, 0);
}

// The dialog skin's input caret colour (parameter 24) over the field's background from the edit
// box skin; without it the system's caret, the background inverted.
TEST_F(PopupSkinsTest, AnInputBoxsCaretTakesTheDialogSkinsCaretColour) {
  const std::vector<uint8_t> edit_skin = SolidSkin(2500, {kYellow}, {}, ZeroColour::kEmptyElement);
  struct Case {
    int32_t caret;
    COLORREF shown;
  } cases[] = {{static_cast<int32_t>(kBlue), RGB(0x20, 0x40, 0xD0)}, {0, ~RGB(0xE0, 0xC0, 0x20) & 0xFFFFFF}};
  for (const Case& c : cases) {
    Block skin(DialogSkin(WindowSkin(kRed), ButtonSkin(kBlue), {{9, edit_skin}}, {{23, c.caret}}));
    Text title(u"新建目录"), buttons(u"确定&&取消"), initial(u"");
    box_shot.caret = CLR_INVALID;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, TakeCaretAndClose);
    InputBox_Ex(0, title.address(), 0, 0, buttons.address(), 0, initial.address(), 0, 0, 0, 0, 0, 0, 0,
                skin.address(), 0, 0);
    KillTimer(nullptr, timer);
    EXPECT_EQ(box_shot.caret, c.shown) << std::hex << c.caret;
  }
}

// An engine record loaded from a FontBlob, as the tip box takes its font.
int32_t FontRecord(std::u16string_view face, int32_t size, int32_t render_mode = 0, int32_t param1 = 0,
                   uint32_t param2 = 0) {
  const int32_t record = Create_StructEx();
  Block blob(FontBlob(face, size, 0, render_mode, param1, param2));
  EXPECT_NE(Load_StructEx(record, blob.address()), 0);
  return record;
}

Capture ShownTip(std::u16string_view text, uint32_t fill, uint32_t border, int32_t font_record) {
  Text tip_text(text);
  EXPECT_EQ(PopUpTipBoxEx(0, tip_text.address(), 0, 0, 0, 0, 0, 60000, 0, static_cast<int32_t>(fill),
                          static_cast<int32_t>(border), 0, font_record, static_cast<int32_t>(0xFF000000), 0, 255, 0, 0),
            1);
  const Capture shown = CaptureWindow(FindWindowW(L"LumoCoreTipBox", nullptr));
  CloseTipBoxEx();
  return shown;
}

TEST_F(PopupSkinsTest, ATipDrawsItsColoursAndTakesItsFontRecord) {
  const Capture plain = ShownTip(u"提示文本", kRed, kBlue, 0);
  ASSERT_GT(plain.width, 4);
  EXPECT_EQ(plain.Rgb(0, 0), kBlue & 0xFFFFFF);  // the border
  EXPECT_EQ(plain.Rgb(2, 2), kRed & 0xFFFFFF);   // the fill
  const int32_t large = FontRecord(u"SimSun", 40);
  EXPECT_GT(ShownTip(u"提示文本", kRed, kBlue, large).height, plain.height);
  EXPECT_EQ(ShownTip(u"提示文本", kRed, kBlue, 12345).height, plain.height);  // no record: the engine's font
  Destroy_StructEx(large);
}

int CountColour(const Capture& shown, uint32_t rgb) {
  int count = 0;
  for (uint32_t pixel : shown.pixels) count += (pixel & 0xFFFFFF) == (rgb & 0xFFFFFF) ? 1 : 0;
  return count;
}

// Each pop-up's text in a font whose render mode is 7 (an outline 3 pixels wide in kOutline)
// shows the outline's colour; in render mode 0 it shows none.
TEST_F(PopupSkinsTest, EveryPopupDrawsItsTextInItsFontsRenderMode) {
  constexpr uint32_t kOutline = 0xFF00E0F0;
  auto shown_menu = [](const std::vector<uint8_t>& font) {
    const int32_t menu = MakeMenu(MenuSkin(kRed, kBlue, kGreen), font);
    return CaptureWhileShown([&] { PopUp_MenuEx(menu, 0, 100, 100, 0, 0, 0, 0, 0); });
  };
  auto shown_list = [](const std::vector<uint8_t>& font) {
    Block skin(ListSkin(kRed, kBlue, kGreen)), font_block(font);
    const int32_t list = Create_DownlistEx(16, 16, skin.address(), font_block.address(), 0, 1, 0, 2, 255, 0, 0);
    Text text(u"测试下拉列表项目");
    InsertItem_DownlistEx(list, -1, 2, 1, 0, text.address(), 0, 40);
    return CaptureWhileShown([&] { PopUp_DownlistEx(list, 100, 100, 240, 120, 0, 1, 0, 0, 0); });
  };
  auto shown_box = [](const std::vector<uint8_t>& font) {
    Block skin(DialogSkin(WindowSkin(kRed), ButtonSkin(kBlue), {{1, font}}));
    Text title(u"选择颜色吧"), text(u"信息"), buttons(u"确定");
    box_shot.frame = Capture{};
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, TakeBoxAndClose);
    MsgBox_Ex(0, title.address(), 0, text.address(), buttons.address(), 0, 0, 0, skin.address(), 0, 0);
    KillTimer(nullptr, timer);
    return box_shot.frame;  // the title bar: the title in the title font
  };
  auto shown_tip = [](int32_t mode) {
    const int32_t record = FontRecord(u"SimSun", 20, mode, 3, kOutline);
    const Capture shown = ShownTip(u"提示文本", kRed, kBlue, record);
    Destroy_StructEx(record);
    return shown;
  };
  for (int32_t mode : {7, 0}) {
    const std::vector<uint8_t> font = FontBlob(u"SimSun", 20, 0, mode, 3, kOutline);
    const struct {
      const char* name;
      Capture shown;
    } cases[] = {{"menu", shown_menu(font)}, {"drop list", shown_list(font)}, {"box", shown_box(font)},
                 {"tip", shown_tip(mode)}};
    for (const auto& c : cases) {
      ASSERT_FALSE(c.shown.pixels.empty()) << c.name;
      if (mode == 7) EXPECT_GT(CountColour(c.shown, kOutline), 20) << c.name;
      else EXPECT_EQ(CountColour(c.shown, kOutline), 0) << c.name;
    }
  }
}

}  // namespace
}  // namespace lumo::engine
