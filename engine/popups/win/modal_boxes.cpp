// The engine's modal boxes: message, input, time and colour boxes. Each is a dialog window
// (class "#32770", made from a template in memory) whose text, buttons and colour swatches the
// engine draws itself; its own message loop runs it on the calling thread with the owner
// disabled, so events and timers of other windows keep arriving. The box is centred on the owner's
// monitor. Buttons are numbered from kFirstButton in the order shown. While shown, a box is
// listed among the open boxes (open_boxes.h), through which a test presses its buttons.
#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "engine/controls/win/kind_view.h"
#include "engine/core/engine_blocks.h"
#include "engine/items/item_texts.h"
#include "engine/popups/box_buttons.h"
#include "engine/popups/win/open_boxes.h"
#include "engine/abi/popups_exports.h"
#include "engine/popups/win/popups_win.h"
#include "engine/popups/time_text.h"

namespace lumo::engine {
namespace {

constexpr int kFirstButton = 1000;
constexpr int kTextId = 0xFFFF;  // the id a system message box gives its text
constexpr int kEditId = 200;
constexpr int kTimeId = 201;
constexpr int kMargin = 16, kGap = 10, kButtonHeight = 28, kSwatch = 22, kSwatchColumns = 8;
constexpr COLORREF kFace = RGB(248, 249, 251);
constexpr COLORREF kInk = RGB(30, 30, 30);
constexpr COLORREF kAccent = RGB(52, 120, 210);
constexpr COLORREF kBorder = RGB(150, 165, 185);

enum class BoxKind { kMessage, kInput, kTime, kColour };

struct Box {
  BoxKind kind = BoxKind::kMessage;
  std::wstring title, text, initial_text;
  std::vector<std::wstring> buttons;
  HWND owner = nullptr;
  wchar_t password = 0;
  TimeFields time{};
  uint32_t colour = 0xFF000000;
  std::vector<uint32_t> colours;
  // Layout of the colour swatches (client coordinates) and the answer.
  RECT swatches{};
  RECT preview{};
  int32_t pressed = kBoxClosed;
  bool ended = false;
  std::wstring answer_text;
  gdi::Brush face;
};

std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }
std::u16string Narrow16(const std::wstring& text) { return std::u16string(text.begin(), text.end()); }

COLORREF Opaque(uint32_t argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

HWND ParentWindow(int32_t owner) {
  HWND window = reinterpret_cast<HWND>(static_cast<intptr_t>(owner));
  return window && IsWindow(window) ? window : nullptr;
}

SIZE TextSize(const std::wstring& text, int wrap_width) {
  gdi::WindowDc screen(nullptr);
  gdi::SelectGuard font(screen.get(), ControlFont());
  RECT measure{0, 0, wrap_width, 0};
  DrawTextW(screen.get(), text.c_str(), static_cast<int>(text.size()), &measure,
            DT_LEFT | DT_NOPREFIX | DT_WORDBREAK | DT_CALCRECT);
  return {measure.right, measure.bottom};
}

HWND AddChild(HWND box, const wchar_t* window_class, const std::wstring& text, DWORD style, int id, int x, int y,
              int width, int height, DWORD ex_style = 0) {
  HWND child = CreateWindowExW(ex_style, window_class, text.c_str(), WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                               box, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), PopupsModule(), nullptr);
  if (child) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
  return child;
}

// The palette of the colour box: the caller's colours first, then a fixed set.
std::vector<uint32_t> Palette(const Box& box) {
  std::vector<uint32_t> palette = box.colours;
  static constexpr uint32_t kFixed[] = {0xFF000000, 0xFF404040, 0xFF808080, 0xFFC0C0C0, 0xFFFFFFFF, 0xFFFF0000,
                                        0xFFFF8000, 0xFFFFFF00, 0xFF80FF00, 0xFF00FF00, 0xFF00FF80, 0xFF00FFFF,
                                        0xFF0080FF, 0xFF0000FF, 0xFF8000FF, 0xFFFF00FF};
  palette.insert(palette.end(), std::begin(kFixed), std::end(kFixed));
  return palette;
}

std::wstring HexColour(uint32_t colour) {
  wchar_t text[16];
  wsprintfW(text, L"%08X", colour);
  return text;
}

void Layout(HWND window, Box& box) {
  const int wrap = 420;
  const SIZE text = TextSize(box.text, wrap);
  int content_width = std::max<int>(280, text.cx);
  int buttons_width = 0;
  std::vector<int> widths;
  for (const auto& title : box.buttons) {
    widths.push_back(std::max<int>(76, TextSize(title, 1000).cx + 24));
    buttons_width += widths.back() + (widths.size() > 1 ? 8 : 0);
  }
  content_width = std::max(content_width, buttons_width);
  int y = kMargin;
  if (!box.text.empty()) {
    AddChild(window, L"STATIC", box.text, SS_OWNERDRAW, kTextId, kMargin, y, content_width, text.cy);
    y += text.cy + kGap;
  }
  switch (box.kind) {
    case BoxKind::kInput: {
      HWND edit = AddChild(window, L"EDIT", box.initial_text, WS_TABSTOP | ES_AUTOHSCROLL | (box.password ? ES_PASSWORD : 0),
                           kEditId, kMargin, y, content_width, 24, WS_EX_CLIENTEDGE);
      if (edit && box.password) SendMessageW(edit, EM_SETPASSWORDCHAR, box.password, 0);
      if (edit) SendMessageW(edit, EM_SETSEL, 0, -1);
      y += 24 + kGap;
      break;
    }
    case BoxKind::kTime: {
      HWND picker = AddChild(window, DATETIMEPICK_CLASSW, L"", WS_TABSTOP, kTimeId, kMargin, y, content_width, 26);
      if (picker) {
        SendMessageW(picker, DTM_SETFORMATW, 0,
                     reinterpret_cast<LPARAM>(L"yyyy'年'M'月'd'日' HH'时'mm'分'ss'秒'"));
        SYSTEMTIME at{};
        at.wYear = static_cast<WORD>(box.time.year);
        at.wMonth = static_cast<WORD>(box.time.month);
        at.wDay = static_cast<WORD>(box.time.day);
        at.wHour = static_cast<WORD>(box.time.hour);
        at.wMinute = static_cast<WORD>(box.time.minute);
        at.wSecond = static_cast<WORD>(box.time.second);
        if (box.time.year == 0) GetLocalTime(&at);
        SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&at));
      }
      y += 26 + kGap;
      break;
    }
    case BoxKind::kColour: {
      const int count = static_cast<int>(Palette(box).size());
      const int rows = (count + kSwatchColumns - 1) / kSwatchColumns;
      box.swatches = {kMargin, y, kMargin + kSwatchColumns * kSwatch, y + rows * kSwatch};
      box.preview = {box.swatches.right + kGap, y, box.swatches.right + kGap + 48, y + 48};
      AddChild(window, L"EDIT", HexColour(box.colour), WS_TABSTOP | ES_UPPERCASE, kEditId, box.preview.left,
               box.preview.bottom + 6, 90, 24, WS_EX_CLIENTEDGE);
      content_width = std::max<int>(content_width, box.preview.left - kMargin + 90);
      y += std::max<int>(rows * kSwatch, 48 + 6 + 24) + kGap;
      break;
    }
    case BoxKind::kMessage:
      break;
  }
  // The buttons, right-aligned, the first one the default.
  int x = kMargin + content_width - buttons_width;
  for (size_t i = 0; i < box.buttons.size(); ++i) {
    AddChild(window, L"BUTTON", box.buttons[i], BS_OWNERDRAW | WS_TABSTOP | (i == 0 ? WS_GROUP : 0),
             kFirstButton + static_cast<int>(i), x, y, widths[i], kButtonHeight);
    x += widths[i] + 8;
  }
  y += kButtonHeight + kMargin;

  // Window size from the client size, centred on the owner's monitor.
  RECT frame{0, 0, content_width + 2 * kMargin, y};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  const RECT area = WorkAreaOf(box.owner);
  const int left = area.left + std::max<int>(0, (area.right - area.left - width) / 2);
  const int top = area.top + std::max<int>(0, (area.bottom - area.top - height) / 2);
  SetWindowPos(window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowTextW(window, box.title.c_str());
  SendMessageW(window, DM_SETDEFID, kFirstButton, 0);
}

void DrawButton(const DRAWITEMSTRUCT& item, bool first) {
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const COLORREF fill = first ? (pressed ? RGB(38, 96, 176) : kAccent) : (pressed ? RGB(205, 220, 240) : RGB(232, 238, 246));
  gdi::Brush brush(CreateSolidBrush(fill));
  FillRect(item.hDC, &item.rcItem, brush.get());
  gdi::Brush border(CreateSolidBrush(first ? RGB(38, 96, 176) : kBorder));
  FrameRect(item.hDC, &item.rcItem, border.get());
  wchar_t title[256] = {};
  GetWindowTextW(item.hwndItem, title, 256);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, first ? RGB(255, 255, 255) : kInk);
  RECT text = item.rcItem;
  DrawTextW(item.hDC, title, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (item.itemState & ODS_FOCUS) {
    RECT focus = item.rcItem;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(item.hDC, &focus);
  }
}

void DrawBoxText(const DRAWITEMSTRUCT& item, const Box& box) {
  FillRect(item.hDC, &item.rcItem, box.face.get());
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, kInk);
  gdi::SelectGuard font(item.hDC, ControlFont());
  RECT text = item.rcItem;
  DrawTextW(item.hDC, box.text.c_str(), static_cast<int>(box.text.size()), &text, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
}

void PaintSwatches(HWND window, const Box& box) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  const auto palette = Palette(box);
  for (size_t i = 0; i < palette.size(); ++i) {
    const int column = static_cast<int>(i) % kSwatchColumns, row = static_cast<int>(i) / kSwatchColumns;
    RECT cell{box.swatches.left + column * kSwatch + 2, box.swatches.top + row * kSwatch + 2,
              box.swatches.left + (column + 1) * kSwatch - 2, box.swatches.top + (row + 1) * kSwatch - 2};
    gdi::Brush brush(CreateSolidBrush(Opaque(palette[i])));
    FillRect(dc, &cell, brush.get());
    gdi::Brush border(CreateSolidBrush(palette[i] == box.colour ? kAccent : kBorder));
    FrameRect(dc, &cell, border.get());
  }
  gdi::Brush brush(CreateSolidBrush(Opaque(box.colour)));
  FillRect(dc, &box.preview, brush.get());
  gdi::Brush border(CreateSolidBrush(kBorder));
  FrameRect(dc, &box.preview, border.get());
  EndPaint(window, &paint);
}

bool ReadHexColour(HWND edit, uint32_t* colour) {
  wchar_t text[32] = {};
  GetWindowTextW(edit, text, 32);
  std::wstring value(text);
  if (!value.empty() && value[0] == L'#') value.erase(0, 1);
  if (value.empty() || value.size() > 8) return false;
  uint32_t read = 0;
  for (wchar_t c : value) {
    int digit = c >= L'0' && c <= L'9' ? c - L'0' : (c >= L'A' && c <= L'F' ? c - L'A' + 10 : (c >= L'a' && c <= L'f' ? c - L'a' + 10 : -1));
    if (digit < 0) return false;
    read = read * 16 + static_cast<uint32_t>(digit);
  }
  *colour = value.size() <= 6 ? (read | 0xFF000000u) : read;
  return true;
}

// A button pressed from outside (a test): the typed text goes into the input field first, and
// the press arrives as a message, as a click's would.
BoxPress PressFromOutside(HWND window, const Box& box, int32_t index, const std::u16string* typed) {
  if (typed) {
    HWND edit = GetDlgItem(window, kEditId);
    if (!edit) return BoxPress::kNoInputField;
    SetWindowTextW(edit, Wide(*typed).c_str());
  }
  if (index == -1) {
    PostMessageW(window, WM_CLOSE, 0, 0);
    return BoxPress::kPressed;
  }
  if (index < 0 || index >= static_cast<int32_t>(box.buttons.size())) return BoxPress::kNoSuchButton;
  const int id = kFirstButton + index;
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
  return BoxPress::kPressed;
}

void ListOpenBox(HWND window, const Box& box) {
  OpenBox open;
  open.window = window;
  open.title = Narrow16(box.title);
  open.text = Narrow16(box.text);
  for (const auto& button : box.buttons) open.buttons.push_back(Narrow16(button));
  open.press = [window, &box](int32_t index, const std::u16string* typed) {
    return PressFromOutside(window, box, index, typed);
  };
  EnterOpenBox(std::move(open));
}

// What the box answers when a button is pressed.
void TakeAnswer(HWND window, Box& box, int index) {
  box.pressed = index;
  switch (box.kind) {
    case BoxKind::kInput: {
      HWND edit = GetDlgItem(window, kEditId);
      const int length = edit ? GetWindowTextLengthW(edit) : 0;
      std::wstring text(static_cast<size_t>(length) + 1, L'\0');
      if (edit) GetWindowTextW(edit, text.data(), length + 1);
      text.resize(static_cast<size_t>(length));
      box.answer_text = std::move(text);
      break;
    }
    case BoxKind::kTime: {
      SYSTEMTIME at{};
      if (SendMessageW(GetDlgItem(window, kTimeId), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&at)) == GDT_VALID)
        box.answer_text = Wide(FormatTimeText({at.wYear, at.wMonth, at.wDay, at.wHour, at.wMinute, at.wSecond}));
      break;
    }
    case BoxKind::kColour:
      ReadHexColour(GetDlgItem(window, kEditId), &box.colour);
      break;
    case BoxKind::kMessage:
      break;
  }
}

INT_PTR CALLBACK BoxProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Box* box = reinterpret_cast<Box*>(GetWindowLongPtrW(window, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      box = reinterpret_cast<Box*>(lparam);
      SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(box));
      Layout(window, *box);
      ListOpenBox(window, *box);
      HWND first = GetDlgItem(window, box->kind == BoxKind::kMessage ? kFirstButton : kEditId);
      if (!first) first = GetDlgItem(window, box->kind == BoxKind::kTime ? kTimeId : kFirstButton);
      if (first) SetFocus(first);
      return FALSE;  // the focus is set
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      if (!box) break;
      SetBkColor(reinterpret_cast<HDC>(wparam), kFace);
      return reinterpret_cast<INT_PTR>(box->face.get());
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (!box || !item) break;
      if (item->CtlType == ODT_BUTTON) DrawButton(*item, item->CtlID == kFirstButton);
      else if (item->CtlType == ODT_STATIC) DrawBoxText(*item, *box);
      return TRUE;
    }
    case WM_PAINT:
      if (!box || box->kind != BoxKind::kColour) break;
      PaintSwatches(window, *box);
      return TRUE;
    case WM_LBUTTONDOWN: {
      if (!box || box->kind != BoxKind::kColour) break;
      const POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      if (!PtInRect(&box->swatches, at)) break;
      const size_t index = static_cast<size_t>((at.y - box->swatches.top) / kSwatch * kSwatchColumns +
                                               (at.x - box->swatches.left) / kSwatch);
      const auto palette = Palette(*box);
      if (index >= palette.size()) break;
      box->colour = palette[index];
      SetDlgItemTextW(window, kEditId, HexColour(box->colour).c_str());
      InvalidateRect(window, nullptr, TRUE);
      return TRUE;
    }
    case WM_COMMAND: {
      if (!box) break;
      const int id = LOWORD(wparam);
      if (box->kind == BoxKind::kColour && id == kEditId && HIWORD(wparam) == EN_CHANGE) {
        if (ReadHexColour(GetDlgItem(window, kEditId), &box->colour)) {
          RECT repaint = box->preview;
          UnionRect(&repaint, &repaint, &box->swatches);
          InvalidateRect(window, &repaint, TRUE);
        }
        return TRUE;
      }
      if (id >= kFirstButton && id < kFirstButton + static_cast<int>(box->buttons.size())) {
        TakeAnswer(window, *box, id - kFirstButton);
        box->ended = true;
        return TRUE;
      }
      if (id == IDCANCEL) {  // Escape or the close box: no button was pressed
        box->pressed = kBoxClosed;
        box->ended = true;
        return TRUE;
      }
      break;
    }
    case WM_CLOSE:
      if (box) {
        box->pressed = kBoxClosed;
        box->ended = true;
      }
      return TRUE;
    case WM_DESTROY:
      LeaveOpenBox(window);
      break;
    default:
      break;
  }
  return FALSE;
}

// Runs the box modally in its own message loop, the owner disabled meanwhile; answers the
// pressed button's index, kBoxClosed when none. A quit message closes the box and is posted
// again for the thread's own loop.
int32_t RunBox(Box& box) {
  static const bool common_controls = [] {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_DATE_CLASSES};
    return InitCommonControlsEx(&init) != FALSE;
  }();
  (void)common_controls;
  // An empty dialog template: the box makes its children itself. DWORD-aligned for the system.
  struct alignas(4) Template {
    DLGTEMPLATE head;
    WORD menu = 0, window_class = 0, title = 0;
  } dialog{};
  dialog.head.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFOREGROUND;
  dialog.head.cx = 200;
  dialog.head.cy = 100;
  box.face.reset(CreateSolidBrush(kFace));
  HWND window = CreateDialogIndirectParamW(PopupsModule(), &dialog.head, box.owner, BoxProc,
                                           reinterpret_cast<LPARAM>(&box));
  if (!window) return kBoxClosed;
  const bool owner_was_enabled = box.owner && IsWindowEnabled(box.owner);
  if (owner_was_enabled) EnableWindow(box.owner, FALSE);
  ShowWindow(window, SW_SHOW);
  MSG message;
  while (!box.ended && IsWindow(window)) {
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
      continue;
    }
    if (message.message == WM_QUIT) {
      box.pressed = kBoxClosed;
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (!IsDialogMessageW(window, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  // The owner is enabled first, so that it becomes the active window again.
  if (owner_was_enabled) EnableWindow(box.owner, TRUE);
  if (IsWindow(window)) DestroyWindow(window);
  return box.pressed;
}

Box MakeBox(BoxKind kind, EngineAddress title, EngineAddress text, EngineAddress buttons, int32_t owner) {
  Box box;
  box.kind = kind;
  box.title = Wide(TitleFromEngineText(title));
  box.text = Wide(TitleFromEngineText(text));
  for (const auto& button : SplitButtonTitles(TitleFromEngineText(buttons))) box.buttons.push_back(Wide(button));
  box.owner = ParentWindow(owner);
  return box;
}

bool Cancelled(const Box& box) {
  return box.pressed == kBoxClosed || IsCancelButton(Narrow16(box.buttons[static_cast<size_t>(box.pressed)]));
}

}  // namespace
}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL MsgBox_Ex(EngineAddress title_icon, EngineAddress title,
                                                   EngineAddress picture, EngineAddress text, EngineAddress buttons,
                                                   int32_t value1, int32_t owner, int32_t value2, EngineAddress skin,
                                                   int32_t further1, int32_t further2) {
  Box box = MakeBox(BoxKind::kMessage, title, text, buttons, owner);
  return RunBox(box);
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL InputBox_Ex(EngineAddress title_icon, EngineAddress title,
                                                           EngineAddress picture, EngineAddress prompt,
                                                           EngineAddress buttons, int32_t value1,
                                                           EngineAddress initial_text, int32_t value2,
                                                           EngineAddress password_char, int32_t value3,
                                                           int32_t flag, EngineAddress pressed_button_address,
                                                           int32_t owner, int32_t value4, EngineAddress skin,
                                                           int32_t further1, int32_t further2) {
  Box box = MakeBox(BoxKind::kInput, title, prompt, buttons, owner);
  box.initial_text = Wide(TitleFromEngineText(initial_text));
  const std::u16string password = TitleFromEngineText(password_char);
  if (!password.empty()) box.password = static_cast<wchar_t>(password[0]);
  const int32_t pressed = RunBox(box);
  // The pressed button's index goes to the caller's int32 (a pointer-sized address).
  if (pressed_button_address != 0) *reinterpret_cast<int32_t*>(pressed_button_address) = pressed;
  if (Cancelled(box)) return 0;
  return EngineTextOfTitle(Narrow16(box.answer_text));
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL TimePickBox_Ex(EngineAddress picture, EngineAddress title,
                                                              EngineAddress buttons, int32_t value1, int32_t width,
                                                              int32_t height, EngineAddress initial_time,
                                                              EngineAddress earliest, EngineAddress latest,
                                                              int32_t flag, int32_t value2, int32_t value3,
                                                              int32_t value4, int32_t owner, int32_t value5,
                                                              EngineAddress skin, int32_t further1, int32_t further2) {
  Box box = MakeBox(BoxKind::kTime, title, 0, buttons, owner);
  ParseTimeText(TitleFromEngineText(initial_time), &box.time);
  RunBox(box);
  if (Cancelled(box)) return 0;
  return EngineTextOfTitle(Narrow16(box.answer_text));
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ColorPickExBox_Ex(EngineAddress picture, EngineAddress title,
                                                           EngineAddress buttons, int32_t value1, int32_t width,
                                                           int32_t height, int32_t initial_colour,
                                                           EngineAddress colours, int32_t value2, int32_t value3,
                                                           int32_t value4, int32_t owner, int32_t value5,
                                                           EngineAddress skin, int32_t further1, int32_t further2) {
  Box box = MakeBox(BoxKind::kColour, title, 0, buttons, owner);
  box.colour = static_cast<uint32_t>(initial_colour);
  if (colours) {
    // The caller's colours: little-endian int32 values, as many as the block holds (at most 64).
    BlockView view(reinterpret_cast<const void*>(colours));
    const auto bytes = view.bytes();
    for (size_t i = 0; i + 4 <= bytes.size() && box.colours.size() < 64; i += 4)
      box.colours.push_back(uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 | uint32_t(bytes[i + 2]) << 16 |
                            uint32_t(bytes[i + 3]) << 24);
  }
  RunBox(box);
  // A refusal keeps the colour the caller had.
  return Cancelled(box) ? initial_colour : static_cast<int32_t>(box.colour);
}
