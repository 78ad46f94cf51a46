// The engine's modal boxes: message, input, time and colour boxes. Each is a dialog window
// (class "#32770", made from a template in memory) without a system frame: the engine draws its
// frame and title bar, text, buttons, input field, time field and colour swatches from the box's
// skin (box_look.h) through the controls' skin painter: the time field is an input field that
// holds the time as text with a drop button beside it that opens the engine's calendar under it
// (time_box_calendar.h), the swatches are small buttons of the skin's button part. Its own
// message loop runs it on the calling thread with the owner disabled, so events and timers of
// other windows keep arriving. The box is centred on the owner's monitor and dragged by its title
// bar. Buttons are numbered from kFirstButton in the order shown. While shown, a box is listed
// among the open boxes (open_boxes.h), through which a test presses its buttons.
//
// Contents:
//   the box and its look; open boxes; layout of the texts, field and buttons; painting
//   answers (TakeAnswer, Refuses); "the box's messages": one handler each and BoxProc
//   RunBox: the modal loop; the exports (message, input, time and colour boxes)
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "common/win/key_filter.h"
#include "engine/controls/win/coloured_caret.h"
#include "engine/controls/win/kind_view.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/item_texts.h"
#include "engine/popups/box_buttons.h"
#include "engine/popups/win/open_boxes.h"
#include "engine/abi/popups_exports.h"
#include "engine/popups/win/box_look.h"
#include "engine/popups/win/popup_looks.h"
#include "engine/popups/win/popup_text.h"
#include "engine/popups/win/popups_win.h"
#include "engine/popups/time_text.h"
#include "engine/popups/win/time_box_calendar.h"

namespace lumo::engine {
namespace {

constexpr int kFirstButton = 1000;
constexpr int kTextId = 0xFFFF;  // the id a system message box gives its text
constexpr int kEditId = 200;
constexpr int kCalendarButtonId = 201;  // the time box's drop button
constexpr int kSwatch = 22, kSwatchColumns = 8, kEditInset = 4;
// A swatch's button leaves a gap of 1 to the next; its colour lies 3 inside the button, the
// preview's 3 inside the edit box skin's frame.
constexpr int kSwatchGap = 1, kColourInset = 3;
// How the message is laid out (wrapped at the box's width) and a button's title.
constexpr UINT kTextFormat = DT_LEFT | DT_NOPREFIX | DT_WORDBREAK;
constexpr UINT kButtonFormat = DT_SINGLELINE | DT_NOPREFIX;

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
  BoxLook look;
  // The pictures given: a small one in the title bar, the message's beside the text.
  std::shared_ptr<const SkinLook> title_icon, picture;
  RECT picture_place{};
  RECT edit_frame{};    // the input field's skinned frame, empty when there is none
  gdi::Brush edit_fill;  // the input field's background
};

std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }
std::u16string Narrow16(const std::wstring& text) { return std::u16string(text.begin(), text.end()); }

COLORREF Opaque(uint32_t argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

HWND ParentWindow(int32_t owner) {
  HWND window = reinterpret_cast<HWND>(static_cast<intptr_t>(owner));
  return window && IsWindow(window) ? window : nullptr;
}

HWND AddChild(HWND box, const wchar_t* window_class, const std::wstring& text, DWORD style, int id, int x, int y,
              int width, int height, HFONT font = ControlFont()) {
  HWND child = CreateWindowExW(0, window_class, text.c_str(), WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                               box, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), PopupsModule(), nullptr);
  if (child) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

// An input field: a borderless system EDIT inside the edit box skin's frame.
HWND AddEditField(HWND window, Box& box, const std::wstring& text, DWORD style, int x, int y, int width, int height) {
  box.edit_frame = {x, y, x + width, y + height};
  HWND field = AddChild(window, L"EDIT", text, WS_TABSTOP | ES_AUTOHSCROLL | style, kEditId, x + kEditInset,
                        y + (height - 16) / 2, std::max(width - 2 * kEditInset, 1), 16, box.look.edit_font.get());
  if (const int32_t caret = box.look.Colour(kBoxEditCaretColour); field && caret != 0)
    SetCaretColour(field, Opaque(static_cast<uint32_t>(caret)));
  return field;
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
  const BoxLook& look = box.look;
  const RECT frame = look.FrameMargins();
  const int left = frame.left + look.Param(kBoxContentLeft, 16), top = frame.top + look.Param(kBoxContentTop, 14);
  const int right = frame.right + look.Param(kBoxContentRight, 16);
  const int gap = look.Param(kBoxTextGap, 10);
  const int button_height = look.Param(kBoxButtonHeight, 28), button_gap = look.Param(kBoxButtonGap, 8);
  const int edit_height = look.Param(kBoxEditHeight, 26);
  const int wrap = 420;
  const SIZE text = MeasurePopupText(look.text_font, box.text, kTextFormat, wrap);
  int content_width = std::max<int>(look.Param(kBoxMinWidth, 312) - left - right, text.cx);
  int buttons_width = 0;
  std::vector<int> widths;
  for (const auto& title : box.buttons) {
    widths.push_back(std::max<int>(look.Param(kBoxButtonMinWidth, 76),
                                   MeasurePopupText(look.button_font, title, kButtonFormat).cx + 24));
    buttons_width += widths.back() + (widths.size() > 1 ? button_gap : 0);
  }
  content_width = std::max(content_width, buttons_width);
  int y = top;
  if (box.picture) {
    // The message's picture at the left of the text, at the skin's icon size.
    const int size = look.Param(kBoxIconSize, 32);
    box.picture_place = {left, y, left + size, y + size};
    const int text_left = left + size + gap;
    content_width = std::max<int>(content_width, size + gap + text.cx);
    if (!box.text.empty())
      AddChild(window, L"STATIC", box.text, SS_OWNERDRAW, kTextId, text_left, y + std::max<int>(0, (size - text.cy) / 2),
               content_width - size - gap, text.cy);
    y += std::max<int>(size, text.cy) + gap;
  } else if (!box.text.empty()) {
    AddChild(window, L"STATIC", box.text, SS_OWNERDRAW, kTextId, left, y, content_width, text.cy);
    y += text.cy + gap;
  }
  switch (box.kind) {
    case BoxKind::kInput: {
      HWND edit = AddEditField(window, box, box.initial_text, box.password ? ES_PASSWORD : 0, left, y, content_width,
                               edit_height);
      if (edit && box.password) SendMessageW(edit, EM_SETPASSWORDCHAR, box.password, 0);
      if (edit) SendMessageW(edit, EM_SETSEL, 0, -1);
      y += edit_height + gap;
      break;
    }
    case BoxKind::kTime: {
      TimeFields shown = box.time;
      if (shown.year == 0) {
        SYSTEMTIME now{};
        GetLocalTime(&now);
        shown = {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
      }
      // The field, and the drop button of its calendar at its right end, as high as the field.
      const int drop = edit_height, field_width = std::max(content_width - drop - kSwatchGap - 3, 1);
      HWND edit = AddEditField(window, box, Wide(FormatTimeText(shown)), 0, left, y, field_width, edit_height);
      if (edit) SendMessageW(edit, EM_SETSEL, 0, -1);
      AddChild(window, L"BUTTON", L"\x25BC", BS_OWNERDRAW, kCalendarButtonId, left + content_width - drop, y, drop,
               edit_height, box.look.button_font.get());
      y += edit_height + gap;
      break;
    }
    case BoxKind::kColour: {
      const int count = static_cast<int>(Palette(box).size());
      const int rows = (count + kSwatchColumns - 1) / kSwatchColumns;
      box.swatches = {left, y, left + kSwatchColumns * kSwatch, y + rows * kSwatch};
      box.preview = {box.swatches.right + gap, y, box.swatches.right + gap + 48, y + 48};
      AddEditField(window, box, HexColour(box.colour), ES_UPPERCASE, box.preview.left, box.preview.bottom + 6, 96,
                   edit_height);
      content_width = std::max<int>(content_width, box.preview.left - left + 96);
      y += std::max<int>(rows * kSwatch, 48 + 6 + edit_height) + gap;
      break;
    }
    case BoxKind::kMessage:
      break;
  }
  // The buttons, right-aligned, the first one the default.
  int x = left + content_width - buttons_width;
  for (size_t i = 0; i < box.buttons.size(); ++i) {
    AddChild(window, L"BUTTON", box.buttons[i], BS_OWNERDRAW | WS_TABSTOP | (i == 0 ? WS_GROUP : 0),
             kFirstButton + static_cast<int>(i), x, y, widths[i], button_height);
    x += widths[i] + button_gap;
  }
  y += button_height + look.Param(kBoxButtonBottom, 14) + frame.bottom;

  // The window is the box: no system frame. Centred on the owner's monitor.
  const int width = left + content_width + right;
  const int height = std::max<int>(y, look.Param(kBoxMinHeight, 0));
  const RECT area = WorkAreaOf(box.owner);
  const int screen_left = area.left + std::max<int>(0, (area.right - area.left - width) / 2);
  const int screen_top = area.top + std::max<int>(0, (area.bottom - area.top - height) / 2);
  SetWindowPos(window, nullptr, screen_left, screen_top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowTextW(window, box.title.c_str());
  SendMessageW(window, DM_SETDEFID, kFirstButton, 0);
  if (box.edit_frame.right > box.edit_frame.left)
    box.edit_fill.reset(CreateSolidBrush(GdiColour(static_cast<int32_t>(SkinElementTone(*look.edit, 0)), RGB(255, 255, 255))));
}

// The frame's part that lies under a child window, painted into the child's DC, so the child's
// own drawing sits on the box's skin.
void PaintFrameUnder(HDC dc, HWND child, const Box& box) {
  HWND window = GetParent(child);
  RECT all, place;
  GetClientRect(window, &all);
  GetWindowRect(child, &place);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  SkinCanvas canvas(dc);
  canvas.Paint(*box.look.frame, 0, {-place.left, -place.top, all.right - place.left, all.bottom - place.top});
}

// The colour the frame's title bar mostly shows: a drawn frame's bar colour, else its tone.
uint32_t TitleBarTone(const SkinLook& frame) {
  if (frame.Draws(0)) {
    const int32_t material = frame.elements[0].fields[0];
    if (material == 12 || material == 13 || material == 22 || material == 23)
      return static_cast<uint32_t>(frame.elements[0].fields[4]);
  }
  return SkinElementTone(frame, 0);
}

void PaintBox(HDC dc, HWND window, const Box& box) {
  RECT all;
  GetClientRect(window, &all);
  const BoxLook& look = box.look;
  {
    SkinCanvas canvas(dc);
    canvas.Paint(*look.frame, 0, all);
    if (box.picture) canvas.Paint(*box.picture, 0, box.picture_place);
    if (box.title_icon) {
      const int bar = look.TitleBar();
      canvas.Paint(*box.title_icon, 0, {10, (bar - 16) / 2, 26, (bar - 16) / 2 + 16});
    }
    if (box.edit_frame.right > box.edit_frame.left) {
      HWND edit = GetDlgItem(window, kEditId);
      const bool focused = edit && GetFocus() == edit;
      canvas.Paint(*look.edit, focused && look.edit->Draws(4) ? 4 : 0, box.edit_frame);
    }
  }
  const RECT title{box.title_icon ? 32 : 10, 0, all.right - 10, look.TitleBar()};
  DrawPopupText(dc, title, box.title, look.title_font,
                GdiColour(look.Colour(kBoxTitleColour), InkOverTone(TitleBarTone(*look.frame))),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void DrawButton(const DRAWITEMSTRUCT& item, const Box& box) {
  const SkinLook& skin = *box.look.button;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  const size_t wanted = disabled ? 3 : pressed ? 2 : 0;
  const size_t slot = skin.Draws(wanted) ? wanted : 0;
  PaintFrameUnder(item.hDC, item.hwndItem, box);
  {
    SkinCanvas canvas(item.hDC);
    canvas.Paint(skin, slot, item.rcItem);
  }
  wchar_t title[256] = {};
  GetWindowTextW(item.hwndItem, title, 256);
  RECT text = item.rcItem;
  if (pressed) OffsetRect(&text, 0, 1);
  DrawPopupText(item.hDC, text, title, box.look.button_font,
                GdiColour(box.look.Colour(kBoxButtonColour), InkOverTone(SkinElementTone(skin, slot))),
                kButtonFormat | DT_CENTER | DT_VCENTER);
  if (item.itemState & ODS_FOCUS) {
    RECT focus = item.rcItem;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(item.hDC, &focus);
  }
}

void DrawBoxText(const DRAWITEMSTRUCT& item, const Box& box) {
  PaintFrameUnder(item.hDC, item.hwndItem, box);
  DrawPopupText(item.hDC, item.rcItem, box.text, box.look.text_font,
                GdiColour(box.look.Colour(kBoxTextColour), InkOverTone(SkinElementTone(*box.look.frame, 0))),
                kTextFormat);
}

// The swatches as buttons of the box's button skin, the chosen colour's pressed (else hot, else
// marked by a focus frame when the skin draws neither), and the preview in the edit box skin's
// frame; each holds its colour inside.
void PaintSwatches(HDC dc, const Box& box) {
  const SkinLook& button = *box.look.button;
  const size_t chosen_slot = button.Draws(2) ? 2 : button.Draws(1) ? 1 : 0;
  const auto palette = Palette(box);
  auto inside = [](RECT r) {
    InflateRect(&r, -kColourInset, -kColourInset);
    return r;
  };
  std::vector<RECT> cells;
  for (size_t i = 0; i < palette.size(); ++i) {
    const int column = static_cast<int>(i) % kSwatchColumns, row = static_cast<int>(i) / kSwatchColumns;
    cells.push_back({box.swatches.left + column * kSwatch, box.swatches.top + row * kSwatch,
                     box.swatches.left + (column + 1) * kSwatch - kSwatchGap,
                     box.swatches.top + (row + 1) * kSwatch - kSwatchGap});
  }
  {
    SkinCanvas canvas(dc);
    for (size_t i = 0; i < cells.size(); ++i) canvas.Paint(button, palette[i] == box.colour ? chosen_slot : 0, cells[i]);
    canvas.Paint(*box.look.edit, 0, box.preview);
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    const RECT colour = inside(cells[i]);
    gdi::Brush brush(CreateSolidBrush(Opaque(palette[i])));
    FillRect(dc, &colour, brush.get());
    if (palette[i] == box.colour && chosen_slot == 0) DrawFocusRect(dc, &cells[i]);
  }
  const RECT preview = inside(box.preview);
  gdi::Brush brush(CreateSolidBrush(Opaque(box.colour)));
  FillRect(dc, &preview, brush.get());
}

// The whole box painted off-screen, then copied.
void Paint(HWND window, const Box& box) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT all;
  GetClientRect(window, &all);
  gdi::MemoryDc memory(CreateCompatibleDC(dc));
  gdi::Bitmap picture(CreateCompatibleBitmap(dc, std::max<LONG>(all.right, 1), std::max<LONG>(all.bottom, 1)));
  HDC target = memory && picture ? memory.get() : dc;
  {
    gdi::SelectGuard selected(memory.get(), picture.get());
    PaintBox(target, window, box);
    if (box.kind == BoxKind::kColour) PaintSwatches(target, box);
    if (target != dc) BitBlt(dc, 0, 0, all.right, all.bottom, target, 0, 0, SRCCOPY);
  }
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

// The input field's text.
std::wstring FieldText(HWND window) {
  HWND edit = GetDlgItem(window, kEditId);
  const int length = edit ? GetWindowTextLengthW(edit) : 0;
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  if (edit) GetWindowTextW(edit, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return text;
}

// A time box keeps a button other than "取消" from closing it while its field holds no date.
bool Refuses(HWND window, const Box& box, int index) {
  TimeFields unused{};
  if (box.kind != BoxKind::kTime || IsCancelButton(Narrow16(box.buttons[static_cast<size_t>(index)])) ||
      ParseTimeText(Narrow16(FieldText(window)), &unused))
    return false;
  MessageBeep(MB_ICONWARNING);
  HWND edit = GetDlgItem(window, kEditId);
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, 0, -1);
  return true;
}

// Up and Down in a time box's field move the number at the caret (a field without a date beeps).
bool StepTimeField(const Box& box, const MSG& message) {
  if (box.kind != BoxKind::kTime || message.message != WM_KEYDOWN ||
      (message.wParam != VK_UP && message.wParam != VK_DOWN) || GetDlgCtrlID(message.hwnd) != kEditId)
    return false;
  DWORD start = 0, caret = 0;
  SendMessageW(message.hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&caret));
  const auto stepped =
      StepTimeText(Narrow16(FieldText(GetParent(message.hwnd))), caret, message.wParam == VK_UP ? 1 : -1);
  if (!stepped) {
    MessageBeep(MB_ICONWARNING);
    return true;
  }
  SetWindowTextW(message.hwnd, Wide(stepped->text).c_str());
  SendMessageW(message.hwnd, EM_SETSEL, stepped->caret, stepped->caret);
  return true;
}

// What the box answers when a button is pressed.
void TakeAnswer(HWND window, Box& box, int index) {
  box.pressed = index;
  switch (box.kind) {
    case BoxKind::kInput:
      box.answer_text = FieldText(window);
      break;
    case BoxKind::kTime: {
      TimeFields chosen{};
      if (ParseTimeText(Narrow16(FieldText(window)), &chosen)) box.answer_text = Wide(FormatTimeText(chosen));
      break;
    }
    case BoxKind::kColour:
      ReadHexColour(GetDlgItem(window, kEditId), &box.colour);
      break;
    case BoxKind::kMessage:
      break;
  }
}

// ---- the box's messages: one short handler each; TRUE handled (with its result in
// DWLP_MSGRESULT where it has one), FALSE the dialog manager's default. A message that comes
// before WM_INITDIALOG finds no box and gets the default, but for WM_CLOSE and WM_DESTROY.

INT_PTR OnInitDialog(HWND window, Box* box) {
  SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(box));
  Layout(window, *box);
  ListOpenBox(window, *box);
  HWND first = GetDlgItem(window, box->kind == BoxKind::kMessage ? kFirstButton : kEditId);
  if (!first) first = GetDlgItem(window, kFirstButton);
  if (first) SetFocus(first);
  return FALSE;  // the focus is set
}

INT_PTR OnEraseBackground(HWND window, const Box* box) {
  if (!box) return FALSE;
  SetWindowLongPtrW(window, DWLP_MSGRESULT, 1);  // the paint covers everything
  return TRUE;
}

INT_PTR OnEditColours(const Box* box, HDC dc) {
  if (!box || !box->edit_fill) return FALSE;
  SetBkColor(dc, GdiColour(static_cast<int32_t>(SkinElementTone(*box->look.edit, 0)), RGB(255, 255, 255)));
  SetTextColor(dc, GdiColour(box->look.Colour(kBoxEditColour), RGB(31, 35, 40)));
  return reinterpret_cast<INT_PTR>(box->edit_fill.get());
}

// The title bar moves the box.
INT_PTR OnHitTest(HWND window, const Box* box, LPARAM lparam) {
  if (!box) return FALSE;
  POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  ScreenToClient(window, &at);
  if (at.y < 0 || at.y >= box->look.TitleBar()) return FALSE;
  SetWindowLongPtrW(window, DWLP_MSGRESULT, HTCAPTION);
  return TRUE;
}

INT_PTR OnDrawItem(const Box* box, const DRAWITEMSTRUCT* item) {
  if (!box || !item) return FALSE;
  if (item->CtlType == ODT_BUTTON) DrawButton(*item, *box);
  else if (item->CtlType == ODT_STATIC) DrawBoxText(*item, *box);
  return TRUE;
}

INT_PTR OnPaint(HWND window, Box* box) {
  if (!box) return FALSE;
  Paint(window, *box);
  return TRUE;
}

INT_PTR OnPrintClient(HWND window, Box* box, HDC dc) {
  if (!box) return FALSE;
  PaintBox(dc, window, *box);
  if (box->kind == BoxKind::kColour) PaintSwatches(dc, *box);
  return TRUE;
}

// A press on a swatch of the colour box takes its colour.
INT_PTR OnSwatchPress(HWND window, Box* box, LPARAM lparam) {
  if (!box || box->kind != BoxKind::kColour) return FALSE;
  const POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  if (!PtInRect(&box->swatches, at)) return FALSE;
  const size_t index = static_cast<size_t>((at.y - box->swatches.top) / kSwatch * kSwatchColumns +
                                           (at.x - box->swatches.left) / kSwatch);
  const auto palette = Palette(*box);
  if (index >= palette.size()) return FALSE;
  box->colour = palette[index];
  SetDlgItemTextW(window, kEditId, HexColour(box->colour).c_str());
  InvalidateRect(window, nullptr, TRUE);
  return TRUE;
}

// The colour box's field changed: a colour it reads shows in the preview and the swatches.
INT_PTR OnColourTyped(HWND window, Box& box) {
  if (ReadHexColour(GetDlgItem(window, kEditId), &box.colour)) {
    RECT repaint = box.preview;
    UnionRect(&repaint, &repaint, &box.swatches);
    InvalidateRect(window, &repaint, TRUE);
  }
  return TRUE;
}

INT_PTR OnButton(HWND window, Box& box, int index) {
  if (Refuses(window, box, index)) return TRUE;
  TakeAnswer(window, box, index);
  box.ended = true;
  return TRUE;
}

// Escape, the close box or WM_CLOSE: the box ends with no button pressed.
INT_PTR OnClose(Box* box) {
  if (box) {
    box->pressed = kBoxClosed;
    box->ended = true;
  }
  return TRUE;
}

INT_PTR OnCommand(HWND window, Box* box, int id, int code) {
  if (!box) return FALSE;
  if (box->kind == BoxKind::kColour && id == kEditId && code == EN_CHANGE) return OnColourTyped(window, *box);
  if (id == kEditId && (code == EN_SETFOCUS || code == EN_KILLFOCUS)) {
    InvalidateRect(window, &box->edit_frame, FALSE);  // the field's focused frame
    return TRUE;
  }
  if (id == kCalendarButtonId && code == BN_CLICKED) {
    ToggleTimeBoxCalendar(window, GetDlgItem(window, kEditId), box->look);
    return TRUE;
  }
  if (id >= kFirstButton && id < kFirstButton + static_cast<int>(box->buttons.size()))
    return OnButton(window, *box, id - kFirstButton);
  if (id == IDCANCEL) return OnClose(box);
  return FALSE;
}

INT_PTR OnDestroy(HWND window) {
  LeaveOpenBox(window);
  return FALSE;
}

INT_PTR CALLBACK BoxProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Box* box = reinterpret_cast<Box*>(GetWindowLongPtrW(window, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog(window, reinterpret_cast<Box*>(lparam));
    case WM_ERASEBKGND: return OnEraseBackground(window, box);
    case WM_CTLCOLOREDIT: return OnEditColours(box, reinterpret_cast<HDC>(wparam));
    case WM_NCHITTEST: return OnHitTest(window, box, lparam);
    case WM_DRAWITEM: return OnDrawItem(box, reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
    case WM_PAINT: return OnPaint(window, box);
    case WM_PRINTCLIENT: return OnPrintClient(window, box, reinterpret_cast<HDC>(wparam));
    case WM_LBUTTONDOWN: return OnSwatchPress(window, box, lparam);
    case WM_COMMAND: return OnCommand(window, box, LOWORD(wparam), HIWORD(wparam));
    case WM_CLOSE: return OnClose(box);
    case WM_DESTROY: return OnDestroy(window);
    default: return FALSE;
  }
}

// Esc and Enter on the box itself (its calendar takes its own), whatever its field makes of them:
// Esc ends it as its close box does, Enter presses the focused button, else the first one.
bool TakeBoxKey(HWND window, Box& box, const MSG& message) {
  if (message.message != WM_KEYDOWN || (message.wParam != VK_ESCAPE && message.wParam != VK_RETURN)) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  if (message.hwnd != window && GetParent(message.hwnd) != window) return false;
  if (message.wParam == VK_ESCAPE) {
    OnClose(&box);
    return true;
  }
  const int focused = GetDlgCtrlID(message.hwnd) - kFirstButton;
  const int index = message.hwnd != window && focused >= 0 && focused < static_cast<int>(box.buttons.size()) ? focused : 0;
  if (box.buttons.empty()) return false;
  OnButton(window, box, index);
  return true;
}

// Runs the box modally in its own message loop, the owner disabled meanwhile; answers the
// pressed button's index, kBoxClosed when none. A quit message closes the box and is posted
// again for the thread's own loop.
int32_t RunBox(Box& box) {
  // An empty dialog template: the box makes its children itself. DWORD-aligned for the system.
  struct alignas(4) Template {
    DLGTEMPLATE head;
    WORD menu = 0, window_class = 0, title = 0;
  } dialog{};
  dialog.head.style = WS_POPUP | WS_CLIPCHILDREN | DS_SETFOREGROUND;
  dialog.head.cx = 200;
  dialog.head.cy = 100;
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
    if (FilterKeyMessage(message) || StepTimeField(box, message) || TakeBoxKey(window, box, message)) continue;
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

// A picture given as an engine image or a block of picture bytes; null for none or bytes that
// draw nothing.
std::shared_ptr<const SkinLook> PictureOf(EngineAddress picture) {
  if (!picture) return nullptr;
  BlockView view(reinterpret_cast<const void*>(picture));
  return DecodeSkinLook(view.bytes());
}

Box MakeBox(BoxKind kind, EngineAddress title, EngineAddress text, EngineAddress buttons, int32_t owner,
            EngineAddress skin) {
  Box box;
  box.kind = kind;
  if (skin) {
    BlockView view(reinterpret_cast<const void*>(skin));
    box.look = LoadBoxLook(view.bytes());
  } else {
    box.look = LoadBoxLook({});
  }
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
  Box box = MakeBox(BoxKind::kMessage, title, text, buttons, owner, skin);
  box.title_icon = PictureOf(title_icon);
  box.picture = PictureOf(picture);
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
  Box box = MakeBox(BoxKind::kInput, title, prompt, buttons, owner, skin);
  box.title_icon = PictureOf(title_icon);
  box.picture = PictureOf(picture);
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
  Box box = MakeBox(BoxKind::kTime, title, 0, buttons, owner, skin);
  box.title_icon = PictureOf(picture);  // these boxes have no text: their picture sits in the title bar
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
  Box box = MakeBox(BoxKind::kColour, title, 0, buttons, owner, skin);
  box.title_icon = PictureOf(picture);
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
