// Pictures of the control gallery for a reviewer: shows one kind after another and saves the
// screen around the window as PNG files into the folder given as the first argument.
// Run under Xvfb: wine64 gallery_screenshots.exe Z:\path\to\build\screenshots
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "binding/commands.h"
#include "binding/hosts/control_hosts.h"
#include "common/gdi/gdi_owners.h"
#include "engine/abi/box_testing_exports.h"
#include "forms/control_gallery_window.h"
#include "platform/framework/framework.h"
#include "skinpreview/control_gallery_window.h"
#include "skinpreview/frame_skins.h"
#include "skinpreview/tests/filled_skin.h"
#include "testing/engine_module_beside.h"

namespace lumo::skinpreview {
namespace {

// Where the pictures go, and the pop-up being shot and whether it is done.
struct GalleryShots {
  // Set from the first argument in wmain; SaveScreen puts every file name after it with a
  // backslash, so it should name an existing folder without a trailing separator.
  std::wstring folder;
  // Set by ShootPopup before its timer starts, and used by PopupTick as the file name of the
  // pop-up picture.
  const wchar_t* popup_name = nullptr;
  // Cleared by ShootPopup. PopupTick sets it once it has found a pop-up, which stops both later
  // ticks and ShootPopup's wait.
  bool popup_done = false;
} gallery_shots;

// Dispatches only what is already queued and never waits. The thread timer's WM_TIMER, and so
// PopupTick, runs from this dispatch.
void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Saves the screen rectangle as `<folder>\gallery-<name>.png`.
void SaveScreen(const RECT& area, const wchar_t* name) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  HDC screen = GetDC(nullptr);
  gdi::MemoryDc memory(CreateCompatibleDC(screen));
  gdi::Bitmap bitmap(CreateCompatibleBitmap(screen, width, height));
  {
    gdi::SelectGuard select(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  }
  ReleaseDC(nullptr, screen);
  Gdiplus::GpBitmap* image = nullptr;
  // On failure no file is written and nothing is reported.
  if (Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP(bitmap.get(), nullptr, &image) != Gdiplus::Ok) return;
  gdi::GdipBitmap owner(image);
  const CLSID png{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
  const std::wstring path = gallery_shots.folder + L"\\gallery-" + name + L".png";
  Gdiplus::DllExports::GdipSaveImageToFile(image, path.c_str(), &png, nullptr);
}

// The gallery window's rectangle, widened by the given left and bottom margins and by 10 px at the
// top and right, then clipped to the primary screen. For example, a window at left 5 with margin
// 10 gives max(0, -5) = 0.
RECT AroundGallery(int margin_left, int margin_bottom) {
  RECT r{};
  GetWindowRect(framework::WindowHandle(SkinPreviewWindowId()), &r);
  r.left = std::max<LONG>(0, r.left - margin_left);
  r.top = std::max<LONG>(0, r.top - 10);
  r.right = std::min<LONG>(GetSystemMetrics(SM_CXSCREEN), r.right + 10);
  r.bottom = std::min<LONG>(GetSystemMetrics(SM_CYSCREEN), r.bottom + margin_bottom);
  return r;
}

void Shoot(int32_t kind, std::span<const uint8_t> skin, const wchar_t* name) {
  ShowSkinPreview(3, kind, skin);
  // Five rounds of pumping with a 100 ms pause, about half a second in all, before the screen is
  // read.
  for (int i = 0; i < 5; ++i) {
    Pump();
    Sleep(100);  // a picture for people, not a test: let the window settle
  }
  SaveScreen(AroundGallery(10, 10), name);
  // Only whether the variable is set matters; its value is never read.
  if (const char* debug = std::getenv("LUMO_GALLERY_DEBUG")) {
    (void)debug;
    const int32_t w = SkinPreviewWindowId();
    for (const char* control : {"选择夹EX1", "按钮EX3", "列表框EX1", "分组框EX1", "纯色按钮1"}) {
      HWND h = framework::ControlHandle(w, framework::FindControlId(w, control));
      RECT r{};
      GetWindowRect(h, &r);
      // The control's bound engine handle, so that the engine's position and size are printed
      // beside the window rectangle for comparison.
      const int32_t e = ControlGetBindControl(ControlRef{w, framework::FindControlId(w, control)});
      std::fprintf(stderr, "%ls %d: hwnd %p vis %d rect %ld,%ld,%ld,%ld engine %d,%d,%d,%d parent %p\n", name,
                   framework::FindControlId(w, control), (void*)h, IsWindowVisible(h), r.left, r.top, r.right,
                   r.bottom, ControlGetLeft(e), ControlGetTop(e), ControlGetWidth(e), ControlGetHeight(e),
                   (void*)GetParent(h));
    }
  }
}

// Shoots the first engine box or pop-up that shows up during a demo button's action, then closes it.
void CALLBACK PopupTick(HWND, UINT, UINT_PTR, DWORD) {
  if (gallery_shots.popup_done) return;
  HWND gallery = framework::WindowHandle(SkinPreviewWindowId());
  HWND found = nullptr;
  // The callback cannot capture, so it looks up the gallery handle again and writes its match
  // through the LPARAM.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) -> BOOL {
        HWND gallery_window = framework::WindowHandle(SkinPreviewWindowId());
        // Skips the gallery, hidden windows and child windows; only top-level windows of this
        // thread qualify.
        if (window != gallery_window && IsWindowVisible(window) && GetAncestor(window, GA_ROOT) == window) {
          RECT r{};
          GetWindowRect(window, &r);
          // Windows 20 px wide or narrower are skipped. Returning FALSE stops at the first match.
          if (r.right - r.left > 20) {
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
          }
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  // Nothing yet; the timer calls again 300 ms later.
  if (!found) return;
  gallery_shots.popup_done = true;
  RECT r{};
  GetWindowRect(found, &r);
  RECT g{};
  GetWindowRect(gallery, &g);
  // Both windows in one picture. For example, gallery 100,100–500,400 and pop-up 450,350–700,500
  // give 100,100–700,500, then 90,90–710,510 after inflating, before clipping.
  UnionRect(&r, &r, &g);
  InflateRect(&r, 10, 10);
  r.left = std::max<LONG>(0, r.left);
  r.top = std::max<LONG>(0, r.top);
  r.right = std::min<LONG>(GetSystemMetrics(SM_CXSCREEN), r.right);
  r.bottom = std::min<LONG>(GetSystemMetrics(SM_CYSCREEN), r.bottom);
  SaveScreen(r, gallery_shots.popup_name);
  // Looked up by name in the engine module. When it is missing or does not answer 1, Escape is
  // pressed and WM_CLOSE is posted instead.
  auto answer = reinterpret_cast<decltype(&AnswerBoxForTesting)>(
      reinterpret_cast<void*>(GetProcAddress(testing::EngineModuleBesideProgram(), "AnswerBoxForTesting")));
  if (!answer || answer(reinterpret_cast<EngineAddress>(found), -1, nullptr, nullptr) != 1) {
    keybd_event(VK_ESCAPE, 0, 0, 0);
    keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
    PostMessageW(found, WM_CLOSE, 0, 0);
  }
}

void ShootPopup(int32_t kind, std::span<const uint8_t> skin, int32_t button, const wchar_t* name) {
  ShowSkinPreview(3, kind, skin);
  Pump();
  RECT g{};
  GetWindowRect(framework::WindowHandle(SkinPreviewWindowId()), &g);
  SetCursorPos(g.left + 60, g.top + 60);
  gallery_shots.popup_name = name;
  gallery_shots.popup_done = false;
  // With no window, the returned id is the only handle for KillTimer. The timer is set before the
  // event is raised so that it can fire while the action is still running.
  const UINT_PTR timer = SetTimer(nullptr, 0, 300, &PopupTick);
  framework::RaiseControlEvent(SkinPreviewWindowId(), button, 0);
  // Waits at most 30 × 100 ms, about 3 s, and ends early once a pop-up has been shot.
  for (int i = 0; i < 30 && !gallery_shots.popup_done; ++i) {
    Pump();
    Sleep(100);
  }
  KillTimer(nullptr, timer);
  // Dispatches the close messages that PopupTick posted.
  Pump();
}

}  // namespace
}  // namespace lumo::skinpreview

int wmain(int argc, wchar_t** argv) {
  using namespace lumo;
  using namespace lumo::skinpreview;
  // Without a folder the program exits with 2 before anything starts.
  if (argc < 2) return 2;
  gallery_shots.folder = argv[1];
  const OwnedControlGallery gallery = MakeControlGallery();
  PlugControlGallery(gallery.get());
  testing::InstallEngineModuleBesideProgram();
  hosts::RegisterControlHosts();
  framework::RunFramework([] { framework::QuitMessageLoop(0); });
  using Ids = forms::ControlGalleryIds;
  // Skins of one colour. The kinds match the shots that use them: 1400 for the two frames and 1000
  // for the message-box window.
  const std::vector<uint8_t> red = FilledSkin(1400, 0xFFFF0000);
  const std::vector<uint8_t> white = FilledSkin(1400, 0xFFFFFFFF);
  const std::vector<uint8_t> green_window = FilledSkin(1000, 0xFF3CB371);
  // An empty span shows the kind without a given skin.
  Shoot(1600, {}, L"button-1600");
  Shoot(2800, {}, L"list-2800");
  Shoot(3800, {}, L"table-3800");
  Shoot(4300, {}, L"candles-4300");
  Shoot(700, {}, L"dialog-700");
  Shoot(1400, red, L"dark-frame-1400-red");
  Shoot(1400, white, L"light-frame-1400-white");
  Shoot(3200, {}, L"no-sample-3200");
  ShootPopup(700, {}, Ids::kMessageBoxButton, L"message-box-default-skin");
  ShootPopup(700, green_window, Ids::kMessageBoxButton, L"message-box-previewed-skin");
  ShootPopup(800, {}, Ids::kMenuButton, L"menu-default-skin");
  ShootPopup(900, {}, Ids::kDropListButton, L"drop-list-default-skin");
  CloseSkinPreview();
  return 0;
}
