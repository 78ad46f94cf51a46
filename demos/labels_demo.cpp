// Labels drawn by the engine in each render mode of their font (0 to 10), turned and aligned, on
// a patterned ground that shows their transparency, and a colour board with an eyedropper
// picture box on it. Picks on the board show in the status label. Usage: labels_demo.exe
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/abi/label_drawing.h"
#include "engine/controls/colour_board.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/label_style.h"
#include "engine/controls/win/control_window.h"
#include "engine/shell/win/engine_shell.h"

using namespace lumo::engine;

namespace {

// The main window and the status label that shows the board's picks.
struct LabelsDemoState {
  HWND window = nullptr;
  int32_t status = 0;
} demo;

std::vector<uint8_t> FontBlob(std::u16string_view face, int32_t size, int32_t style, int32_t mode, int32_t param1,
                              int32_t param2) {
  std::vector<uint8_t> blob(kFontBlobSize, 0);
  for (size_t i = 0; i < face.size() && i < 31; ++i) {
    blob[2 * i] = static_cast<uint8_t>(face[i] & 0xFF);
    blob[2 * i + 1] = static_cast<uint8_t>(face[i] >> 8);
  }
  const int32_t numbers[5] = {size, style, mode, param1, param2};
  std::memcpy(blob.data() + 64, numbers, sizeof numbers);
  return blob;
}

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window, message, wparam, lparam);
}

// The ground behind the controls: stripes, so a transparent label shows what lies behind it.
LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_ERASEBKGND) {
    RECT all{};
    GetClientRect(window, &all);
    HDC dc = reinterpret_cast<HDC>(wparam);
    SetDCBrushColor(dc, RGB(236, 240, 246));
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetDCPenColor(dc, RGB(214, 222, 234));
    SelectObject(dc, GetStockObject(DC_PEN));
    for (int x = -all.bottom; x < all.right; x += 16) {
      MoveToEx(dc, x, 0, nullptr);
      LineTo(dc, x + all.bottom, all.bottom);
    }
    return 1;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wparam, lparam);
}

int32_t LUMO_ENGINE_CALL BoardEvents(int32_t, int32_t code, int32_t a1, int32_t, int32_t, int32_t) {
  if (code == kEventFirstOwn) {
    const std::string text = "Argb:" + std::to_string(a1);
    SetPropertyText(demo.status, kLabelTextIndex, text);
  }
  return 0;
}

// A control in a host window of its own, inside the parent control's host window when it has a
// parent (positions are then the parent's).
int32_t Make(const char* kind, int left, int top, int width, int height, EngineEventCallback callback = nullptr,
             int32_t parent = 0, int32_t event_offset = 0) {
  const EngineControl* holder = FindControl(parent);
  HWND parent_window = holder ? reinterpret_cast<HWND>(holder->own_window) : demo.window;
  HWND host = CreateWindowExW(0, L"LabelsDemoHost", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, left, top, width,
                              height, parent_window, nullptr, GetModuleHandleW(nullptr), nullptr);
  HostRecord record{reinterpret_cast<EngineAddress>(host), 1, 1, event_offset, 0, 0};
  ControlCreation creation;
  creation.kind = FindEngineKindByName(kind);
  creation.parent = parent;
  creation.window = reinterpret_cast<EngineAddress>(parent_window);
  creation.left = left;
  creation.top = top;
  creation.width = width;
  creation.height = height;
  creation.callback = callback;
  creation.host = &record;
  return CreateEngineControl(creation);
}

int32_t Label(int left, int top, int width, int height, const char* text, const std::vector<uint8_t>& font,
              int32_t parent = 0) {
  const int32_t label = Make("LabelEx", left, top, width, height, nullptr, parent);
  SetPropertyText(label, kLabelTextIndex, text);
  SetPropertyBytes(label, kLabelFontIndex, font.data(), font.size());
  SetPropertyInt(label, kLabelAlignmentIndex, lumo::engine::label::kAlignCentre);
  SetPropertyInt(label, kLabelTextColourIndex, static_cast<int32_t>(0xFF20304Au));
  return label;
}

}  // namespace

int main() {
  InstallCoreHooks();  // the built-in skins, from this program's resources
  InstallControlWindows();
  WNDCLASSW host_class{};
  host_class.lpfnWndProc = HostProc;
  host_class.hInstance = GetModuleHandleW(nullptr);
  host_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  host_class.lpszClassName = L"LabelsDemoHost";
  RegisterClassW(&host_class);
  WNDCLASSW main_class = host_class;
  main_class.lpfnWndProc = MainProc;
  main_class.lpszClassName = L"LabelsDemoWindow";
  RegisterClassW(&main_class);
  demo.window = CreateWindowExW(0, L"LabelsDemoWindow", L"Labels", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE,
                                20, 20, 1000, 700, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);

  static const char* const kModeNames[] = {"0 系统默认", "1 符号位图和hinting", "2 符号位图", "3 抗锯齿和hinting",
                                           "4 抗锯齿", "5 ClearType和hinting", "6 发光字", "7 描边", "8 阴影",
                                           "9 渐变", "10 镂空"};
  for (int32_t mode = 0; mode < lumo::engine::label::kRenderModeCount; ++mode) {
    const int column = mode % 2, row = mode / 2;
    Label(20 + column * 300, 20 + row * 56, 280, 48, kModeNames[mode], FontBlob(u"微软雅黑", 18, 0, mode, 0, 0));
  }
  // Modes with their own parameters, a bold italic underlined one and one with a background.
  Label(620, 20, 340, 48, "7 描边 红 3", FontBlob(u"宋体", 20, 1, 7, 3, static_cast<int32_t>(0xFFE04040u)));
  Label(620, 76, 340, 48, "6 发光 绿 8", FontBlob(u"宋体", 20, 1, 6, 8, static_cast<int32_t>(0xFF40C060u)));
  const int32_t styled = Label(620, 132, 340, 48, "加粗 倾斜 下划线", FontBlob(u"宋体", 16, 1 | 2 | 4, 3, 0, 0));
  SetPropertyInt(styled, kLabelBackgroundIndex, static_cast<int32_t>(0xFFFFF4C0u));
  const int32_t right = Label(620, 188, 340, 48, "右对齐 Right", FontBlob(u"宋体", 14, 0, 3, 0, 0));
  SetPropertyInt(right, kLabelAlignmentIndex, lumo::engine::label::kAlignRight);
  SetPropertyInt(right, kLabelBackgroundIndex, static_cast<int32_t>(0x60FFFFFFu));
  const int32_t turned = Label(620, 244, 60, 200, "旋转90度", FontBlob(u"微软雅黑", 16, 0, 4, 0, 0));
  SetPropertyInt(turned, kLabelRotationIndex, 90);
  const int32_t slanted = Label(700, 264, 200, 160, "旋转 -30 度", FontBlob(u"微软雅黑", 18, 0, 8, 0, 0));
  SetPropertyInt(slanted, kLabelRotationIndex, -30);

  // The colour board with the status label and an eyedropper on it.
  const int32_t board = Make("ColorPickEx", 20, 364, 420, 260, &BoardEvents, 0, 1);
  SetPropertyInt(board, kBoardColourIndex, static_cast<int32_t>(0xFF868E96u));
  demo.status = Label(56, 214, 200, 32, "Argb:-7958890", FontBlob(u"宋体", 10, 0, 0, 0, 0), board);
  SetPropertyInt(demo.status, kLabelAlignmentIndex, lumo::engine::label::kAlignLeft);
  Make("PictureBoxEx", 12, 214, 32, 32, nullptr, board);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
