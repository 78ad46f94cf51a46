// Pictures of the engine's pop-ups: a menu, a drop list, a message box, an input box, a time box with
// its calendar open, a colour box and a tip, each in its default look (the engine's built-in skins, from this
// program's resources) beside the same pop-up in a dark skin made here, whose fonts draw in a
// render mode (a shadow, a glow). Each pop-up is shown as a user would see it, its place on the
// screen is copied, and each pair is written as one PNG into the given folder.
// Usage: popups_demo.exe <folder>
#include <objidl.h>
#include <windows.h>

#include <gdiplus.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "engine/abi/control_kinds.h"
#include "engine/abi/popups_exports.h"
#include "engine/abi/record_exports.h"
#include "engine/abi/shell_exports.h"
#include "engine/controls/win/control_window.h"
#include "engine/core/engine_blocks.h"
#include "engine/items/win/item_views.h"
#include "engine/popups/win/popups_install.h"
#include "engine/shell/win/engine_shell.h"
#include "engine/skininfo/packed_skin.h"

using namespace lumo;
using namespace lumo::engine;
using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

// ---- skins made here ----

constexpr uint32_t kDark = 0xFF2B2D33, kDarker = 0xFF24262B, kLine = 0xFF4A4E57, kOrange = 0xFFE07B39,
                   kPale = 0xFFE8E8E8;

ElementFields Empty() { return {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }
ElementFields Round(int32_t radius, uint32_t top, uint32_t bottom, uint32_t border) {
  return {-3, radius, 0, 1, static_cast<int32_t>(top), static_cast<int32_t>(bottom), 1 << 16,
          static_cast<int32_t>(border), 0, 0, 0, 0, 0, 0, 0};
}
ElementFields Solid(uint32_t fill, uint32_t border) {
  return {-2, 0, 1, 0, static_cast<int32_t>(fill), static_cast<int32_t>(fill), 1 << 16, static_cast<int32_t>(border),
          0, 0, 0, 0, 0, 0, 0};
}
ElementFields Line(uint32_t colour) { return {-5, 0, 0, 0, 0, 0, 1 << 16, static_cast<int32_t>(colour), 0, 0, 0, 0, 0, 0, 0}; }

std::vector<uint8_t> Pack(int32_t kind, std::vector<int32_t> params, std::vector<ElementFields> elements,
                          std::vector<std::vector<uint8_t>> pictures = {}) {
  SkinContent skin;
  skin.version = 18;
  skin.kind = kind;
  skin.params = std::move(params);
  skin.elements = std::move(elements);
  skin.pictures = std::move(pictures);
  std::vector<uint8_t> bytes;
  EncodePackedSkin(skin, bytes);
  return bytes;
}

// Render modes (engine/abi/label_drawing.h): 8 a shadow (parameter 1 its offset), 6 a glow.
constexpr int32_t kShadow = 8, kGlow = 6;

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

std::vector<uint8_t> DarkMenuSkin() {
  return Pack(lumo::engine::kKindMenu, {0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 6, 6, 30, 16, 16},
              {Round(4, kDark, kDark, kLine), Solid(kDarker, kDarker), Line(kLine), Empty(), Empty(),
               Round(3, 0xFFF0914F, kOrange, kOrange), Empty(), Empty()});
}

std::vector<uint8_t> DarkListSkin() {
  std::vector<ElementFields> elements(32, Empty());
  elements[0] = Solid(kDark, kOrange);
  elements[5] = Solid(kOrange, kOrange);
  elements[6] = Solid(0xFF3D5A80, 0xFF3D5A80);
  elements[7] = Solid(0xFF4F74A3, 0xFF4F74A3);
  elements[8] = Solid(0xFF31343B, 0xFF31343B);
  elements[9] = Solid(kOrange, kOrange);
  elements[10] = Solid(0xFF3D5A80, 0xFF3D5A80);
  elements[11] = Solid(0xFF4F74A3, 0xFF4F74A3);
  elements[12] = Solid(kDarker, kDarker);
  elements[20] = Round(4, 0xFF8A919C, 0xFF6B7280, 0xFF6B7280);
  return Pack(lumo::engine::kKindDropList, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 10, 1, 2, 1, 2, 24, 14}, elements);
}

std::vector<uint8_t> DarkDialogSkin() {
  const std::vector<uint8_t> window =
      Pack(lumo::engine::kKindWindow, {2, 34, 2, 2, 2, 34, 2, 2, 0, 0, 0, 0, 5, 34},
           {{-12, 0, 1, 0, static_cast<int32_t>(0xFF3B3F47), static_cast<int32_t>(kDark), 0,
             static_cast<int32_t>(kOrange), 34, 0, 0, 0, 0, 0, 0}});
  const std::vector<uint8_t> button =
      Pack(lumo::engine::kKindButton, {0, 0, 0, 0},
           {Round(5, 0xFFF0914F, kOrange, 0xFFB85F26), Round(5, 0xFFF5A56B, 0xFFF0914F, 0xFFB85F26),
            Round(5, 0xFFB85F26, 0xFFA0521F, 0xFF8A4419), Round(5, 0xFF555555, 0xFF555555, 0xFF444444)});
  std::vector<ElementFields> elements(24, Empty());
  elements[0][0] = 0;  // the window skin
  elements[1][0] = 1;  // the title font
  elements[4][0] = 2;  // the button skin
  elements[8][0] = 3;  // the text font
  elements[9][0] = 4;  // the edit box skin: the input and time fields, the colour preview
  const std::vector<uint8_t> edit = Pack(lumo::engine::kKindEditBox, {}, {Solid(kDarker, kLine)});
  std::vector<int32_t> params(46, 0);
  params[12] = static_cast<int32_t>(0xFFFFFFFF);  // title colour
  params[13] = static_cast<int32_t>(0xFFFFFFFF);  // button colour
  params[15] = static_cast<int32_t>(kPale);       // text colour
  params[21] = static_cast<int32_t>(kPale);       // edit colour
  return Pack(lumo::engine::kKindDialog, params, elements,
              {window, FontBlob(u"SimSun", 11, 1, kShadow, 1, 0xC0000000), button, FontBlob(u"SimSun", 10, 0), edit});
}

// ---- engine values ----

class Block {
 public:
  explicit Block(const std::vector<uint8_t>& bytes) : block_(NewCountedBlock(bytes.data(), bytes.size())) {}
  ~Block() { ReleaseBlock(block_); }
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  EngineAddress address() const { return reinterpret_cast<EngineAddress>(block_); }

 private:
  uint8_t* block_;
};

std::vector<uint8_t> Utf16(std::u16string_view text) {
  std::vector<uint8_t> bytes;
  for (char16_t unit : text) {
    bytes.push_back(static_cast<uint8_t>(unit));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

// ---- pictures of the screen ----

struct Shot {
  gdi::Bitmap bitmap;
  int width = 0, height = 0;
};

// The light ground the shots stand on.
constexpr COLORREF kGround = RGB(236, 238, 242);

// The windows at `parts` as the screen shows them, on the light ground over the rectangle
// `place` that holds them all: the screen's own ground between them is left out.
Shot CopyScreen(const RECT& place, const std::vector<RECT>& parts) {
  Shot shot;
  shot.width = place.right - place.left;
  shot.height = place.bottom - place.top;
  gdi::WindowDc screen(nullptr);
  gdi::MemoryDc memory(CreateCompatibleDC(screen.get()));
  shot.bitmap.reset(CreateCompatibleBitmap(screen.get(), shot.width, shot.height));
  gdi::SelectGuard selected(memory.get(), shot.bitmap.get());
  const RECT all{0, 0, shot.width, shot.height};
  gdi::Brush ground(CreateSolidBrush(kGround));
  FillRect(memory.get(), &all, ground.get());
  for (const RECT& part : parts) {
    BitBlt(memory.get(), part.left - place.left, part.top - place.top, part.right - part.left, part.bottom - part.top,
           screen.get(), part.left, part.top, SRCCOPY);
  }
  return shot;
}

// The two shots side by side on a light ground, written as PNG.
bool SavePair(const Shot& left, const Shot& right, const std::wstring& path) {
  constexpr int kGap = 24;
  const int width = left.width + right.width + 3 * kGap, height = std::max(left.height, right.height) + 2 * kGap;
  gdi::WindowDc screen(nullptr);
  gdi::MemoryDc memory(CreateCompatibleDC(screen.get()));
  gdi::Bitmap both(CreateCompatibleBitmap(screen.get(), width, height));
  {
    gdi::SelectGuard selected(memory.get(), both.get());
    RECT all{0, 0, width, height};
    gdi::Brush ground(CreateSolidBrush(kGround));
    FillRect(memory.get(), &all, ground.get());
    gdi::MemoryDc part(CreateCompatibleDC(screen.get()));
    for (const auto& [shot, x] : {std::pair<const Shot*, int>{&left, kGap}, {&right, 2 * kGap + left.width}}) {
      gdi::SelectGuard from(part.get(), shot->bitmap.get());
      BitBlt(memory.get(), x, kGap, shot->width, shot->height, part.get(), 0, 0, SRCCOPY);
    }
  }
  GpBitmap* picture = nullptr;
  if (GdipCreateBitmapFromHBITMAP(both.get(), nullptr, &picture) != Ok) return false;
  gdi::GdipImage owned(picture);
  const CLSID png = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
  return GdipSaveImageToFile(owned.get(), path.c_str(), &png, nullptr) == Ok;
}

// ---- showing a pop-up and copying it ----

// The window being waited for (by class), the shot taken of it and how it is closed: set by
// ShowAndShoot, read by the timer that shoots it.
struct Wanted {
  const wchar_t* window_class = nullptr;
  bool with_children = false;  // a box: its whole window; a pop-up: its window and the sub-menu
  std::function<void(HWND)> close;
  // Done to the window when it is first seen (the time box opens its calendar), and the class of
  // further pop-ups of it the shot takes in.
  std::function<void(HWND)> prepare;
  const wchar_t* also_class = nullptr;
  Shot shot;
  int ticks_seen = 0;
} wanted;

void CALLBACK ShootAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND window = FindWindowW(wanted.window_class, nullptr);
  if (!window || !IsWindowVisible(window)) return;
  // Three ticks after it is seen: drawn and on the screen.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  if (wanted.ticks_seen == 0 && wanted.prepare) wanted.prepare(window);
  if (++wanted.ticks_seen < 3) return;
  KillTimer(nullptr, timer);
  RECT place;
  GetWindowRect(window, &place);
  std::vector<RECT> parts{place};
  const auto take_in = [&](HWND other) {
    RECT more;
    if (!IsWindowVisible(other) || !GetWindowRect(other, &more)) return;
    UnionRect(&place, &place, &more);
    parts.push_back(more);
  };
  // A menu with an open sub-menu: take both levels.
  for (HWND other = FindWindowExW(nullptr, nullptr, wanted.window_class, nullptr); other;
       other = FindWindowExW(nullptr, other, wanted.window_class, nullptr))
    take_in(other);
  if (HWND other = wanted.also_class ? FindWindowW(wanted.also_class, nullptr) : nullptr) {
    RedrawWindow(other, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    take_in(other);
  }
  wanted.shot = CopyScreen(place, parts);
  wanted.close(window);
}

Shot ShowAndShoot(const wchar_t* window_class, const std::function<void()>& show,
                  const std::function<void(HWND)>& close, const std::function<void(HWND)>& prepare = {},
                  const wchar_t* also_class = nullptr) {
  wanted = Wanted{};
  wanted.window_class = window_class;
  wanted.close = close;
  wanted.prepare = prepare;
  wanted.also_class = also_class;
  const UINT_PTR timer = SetTimer(nullptr, 0, 100, ShootAndClose);
  show();
  KillTimer(nullptr, timer);
  return std::move(wanted.shot);
}

void PressEscape(HWND) { PostMessageW(nullptr, WM_KEYDOWN, VK_ESCAPE, 0); }

// ---- the pop-ups ----

// The engine's logo, shown as the box's title icon and message picture.
std::vector<uint8_t> Logo() {
  std::span<const uint8_t> bytes;
  if (!FindBuiltinData(1002, &bytes)) return {};
  return {bytes.begin(), bytes.end()};
}

// `colour`: the titles' colour (0: the skin's ink). Two items show the engine's logo as their icon.
Shot MenuShot(const std::vector<uint8_t>& skin, const std::vector<uint8_t>& font, uint32_t colour) {
  Block skin_block(skin), font_block(font);
  const int32_t menu = Create_MenuEx(16, 16, skin.empty() ? 0 : skin_block.address(),
                                     font.empty() ? 0 : font_block.address(), 0, 255, 0, 123);
  const std::vector<uint8_t> logo = Logo();
  Block logo_block(logo);
  const int32_t icon = logo.empty() ? 0 : LoadImageEx(logo_block.address(), 0, 0, 0, 0, 0, 0, 0);
  auto add = [&](int32_t parent, std::u16string_view title, int32_t height, int32_t separator, int32_t image = 0) {
    Block text(Utf16(title));
    return InsertItem_MenuEx(menu, parent, -1, 0, 0, text.address(), static_cast<int32_t>(colour), image, 150,
                             height, separator, 0);
  };
  const int32_t open = add(0, u"&O.打开\tCtrl+O", 22, 0);
  for (auto title : {u"测试子菜单1", u"测试子菜单2", u"测试子菜单3"}) add(open, title, 22, 0);
  add(0, u"测试菜单2", 22, 0, icon);
  add(0, u"测试菜单3", 22, 0);
  add(0, u"测试菜单分割线", 3, 1);
  add(0, u"测试菜单5", 22, 0, icon);
  add(0, u"测试菜单6", 22, 0);
  DestroyImageEx(icon);  // the items hold it
  // The first item hot with its sub-menu open, as the mouse would leave it.
  return ShowAndShoot(
      L"LumoCorePopup",
      [&] {
        for (WPARAM key : {VK_DOWN, VK_RIGHT}) PostMessageW(nullptr, WM_KEYDOWN, key, 0);
        PopUp_MenuEx(menu, 0, 200, 200, 0, 0, 0, 0, 0);
      },
      [](HWND) {
        for (int i = 0; i < 2; ++i) PressEscape(nullptr);
      });
}

Shot ListShot(const std::vector<uint8_t>& skin) {
  Block skin_block(skin);
  const int32_t list = Create_DownlistEx(16, 16, skin.empty() ? 0 : skin_block.address(), 0, 0, 1, 0, 2, 255, 0, 0);
  for (int i = 1; i <= 20; ++i) {
    Block text(Utf16(u"测试下拉列表项目" + std::u16string(1, u'0' + static_cast<char16_t>(i % 10))));
    InsertItem_DownlistEx(list, -1, 1, 1, 0, text.address(), 0, 32);
  }
  return ShowAndShoot(
      L"LumoCorePopup",
      [&] {
        for (WPARAM key : {VK_DOWN, VK_DOWN, VK_DOWN}) PostMessageW(nullptr, WM_KEYDOWN, key, 0);
        PopUp_DownlistEx(list, 200, 200, 200, 260, 0, 1, 0, 0, 0);
      },
      PressEscape);
}

Shot MessageBoxShot(const std::vector<uint8_t>& skin) {
  const std::vector<uint8_t> logo = Logo();
  Block logo_block(logo);
  Block skin_block(skin), title(Utf16(u"告警:")), buttons(Utf16(u"确定&&取消")),
      text(Utf16(u"这个信息框的 皮肤使用可 窗口ex的皮肤 但也仅能够换窗体皮肤 此用法试用与 提供的皮肤 配置与默认类似相符 "
                 u"其它情况请提供完整的信息框皮肤"));
  return ShowAndShoot(
      L"#32770",
      [&] {
        const EngineAddress picture = logo.empty() ? 0 : logo_block.address();
        MsgBox_Ex(picture, title.address(), picture, text.address(), buttons.address(), 0, 0, 0,
                  skin.empty() ? 0 : skin_block.address(), 0, 0);
      },
      [](HWND box) { PostMessageW(box, WM_CLOSE, 0, 0); });
}

Shot InputBoxShot(const std::vector<uint8_t>& skin) {
  Block skin_block(skin), title(Utf16(u"新建目录")), prompt(Utf16(u"请输入目录名称")), buttons(Utf16(u"确定&&取消")),
      initial(Utf16(u"初始内容"));
  return ShowAndShoot(
      L"#32770",
      [&] {
        InputBox_Ex(0, title.address(), 0, prompt.address(), buttons.address(), 0, initial.address(), 0, 0, 0, 0, 0,
                    0, 0, skin.empty() ? 0 : skin_block.address(), 0, 0);
      },
      [](HWND box) { PostMessageW(box, WM_CLOSE, 0, 0); });
}

Shot TimeBoxShot(const std::vector<uint8_t>& skin) {
  Block skin_block(skin), title(Utf16(u"选择时间吧")), buttons(Utf16(u"确定&&取消")),
      initial(Utf16(u"2026年12月15日9时30分15秒"));
  return ShowAndShoot(
      L"#32770",
      [&] {
        TimePickBox_Ex(0, title.address(), buttons.address(), 0, 300, 300, initial.address(), 0, 0, 0, 1, 0, 0, 0, 0,
                       skin.empty() ? 0 : skin_block.address(), 0, 0);
      },
      [](HWND box) { PostMessageW(box, WM_CLOSE, 0, 0); },
      // The drop button beside the field, clicked: the calendar opens under the field.
      [](HWND box) {
        HWND drop = FindWindowExW(box, nullptr, L"BUTTON", L"\x25BC");
        PostMessageW(drop, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        PostMessageW(drop, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
      },
      L"LumoTimeBoxCalendar");
}

Shot ColourBoxShot(const std::vector<uint8_t>& skin) {
  // The colours the skin preview passes: red, blue, green (little-endian int32).
  Block skin_block(skin), title(Utf16(u"选择颜色吧")), buttons(Utf16(u"确定&&取消")),
      colours({0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF});
  return ShowAndShoot(
      L"#32770",
      [&] {
        ColorPickExBox_Ex(0, title.address(), buttons.address(), 0, 300, 300, static_cast<int32_t>(0xFFFF0000),
                          colours.address(), 0, 0, 0, 0, 0, skin.empty() ? 0 : skin_block.address(), 0, 0);
      },
      [](HWND box) { PostMessageW(box, WM_CLOSE, 0, 0); });
}

Shot TipShot(uint32_t fill, uint32_t border, uint32_t ink, const std::vector<uint8_t>& font_blob) {
  const int32_t font = Create_StructEx();
  Block blob(font_blob), text(Utf16(u"图片按钮的提示文本"));
  Load_StructEx(font, blob.address());
  PopUpTipBoxEx(0, text.address(), 300, 300, 0, 0, 0, 60000, 0, static_cast<int32_t>(fill),
                static_cast<int32_t>(border), 0, font, static_cast<int32_t>(ink), 0, 255, 0, 0);
  Shot shot;
  // The tip shows at once; give the screen a moment through the message loop.
  const DWORD start = GetTickCount();
  MSG message;
  while (GetTickCount() - start < 500) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(20);
  }
  if (HWND tip = FindWindowW(L"LumoCoreTipBox", nullptr)) {
    RECT place;
    GetWindowRect(tip, &place);
    shot = CopyScreen(place, {place});
  }
  CloseTipBoxEx();
  Destroy_StructEx(font);
  return shot;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
  const std::wstring folder = arguments && *arguments ? arguments : L".";
  engine::InstallCoreHooks();  // the built-in skins, from this program's resources
  GdiplusStartupInput gdiplus_input;
  ULONG_PTR gdiplus_token = 0;
  GdiplusStartup(&gdiplus_token, &gdiplus_input, nullptr);
  InstallControlWindows();
  InstallItemViews();  // the items' icons, which menu items hold too
  InstallPopups();

  const std::vector<uint8_t> none;
  const std::vector<uint8_t> menu_font = FontBlob(u"SimSun", 11, 1, kShadow, 1, 0xC0000000);
  bool written = true;
  // The dark menu in the colours the skin preview gives its demo menu.
  written &= SavePair(MenuShot(none, none, 0), MenuShot(DarkMenuSkin(), menu_font, 0xFFDEB887),
                      folder + L"\\popups-menu.png");
  written &= SavePair(ListShot(none), ListShot(DarkListSkin()), folder + L"\\popups-droplist.png");
  written &= SavePair(MessageBoxShot(none), MessageBoxShot(DarkDialogSkin()), folder + L"\\popups-msgbox.png");
  written &= SavePair(InputBoxShot(none), InputBoxShot(DarkDialogSkin()), folder + L"\\popups-inputbox.png");
  written &= SavePair(TimeBoxShot(none), TimeBoxShot(DarkDialogSkin()), folder + L"\\popups-timebox.png");
  written &= SavePair(ColourBoxShot(none), ColourBoxShot(DarkDialogSkin()), folder + L"\\popups-colourbox.png");
  written &= SavePair(TipShot(0xFEFFFFFF, 0xFE808080, 0xFF000000, FontBlob(u"微软雅黑", 12, 0)),
                      TipShot(kDark, kOrange, kPale, FontBlob(u"SimSun", 14, 0, kGlow, 3, 0xFFE07B39)),
                      folder + L"\\popups-tip.png");
  StopPopups();
  GdiplusShutdown(gdiplus_token);
  return written ? 0 : 1;
}
