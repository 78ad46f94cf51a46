// Cell elements in the item views: each paint lays the elements out (item_element_layout.h),
// draws them and keeps their rectangles; clicks are tested against the last paint, and an EditText
// takes input in a typing child placed over its rectangle.
#include "engine/items/win/item_element_views.h"
#include "engine/items/win/item_fills.h"

#include "engine/abi/input_testing_exports.h"

#include <objidl.h>
#include <windows.h>
#include <windowsx.h>

#include <gdiplus.h>

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "common/text/text_convert.h"
#include "engine/controls/calendar_grid.h"
#include "engine/controls/pointer_bytes.h"
#include "engine/controls/win/calendar_cells.h"
#include "engine/controls/win/coloured_caret.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/plain_palette.h"
#include "engine/controls/win/skin_look.h"
#include "engine/items/calendar_elements.h"
#include "engine/items/item_element_edit.h"
#include "engine/items/item_element_layout.h"
#include "engine/items/item_kinds.h"
#include "engine/items/win/element_field_menu.h"
#include "engine/items/win/items_win_state.h"
#include "engine/popups/win/popup_text.h"
#include "engine/abi/shell_exports.h"

namespace lumo::engine {
namespace {

constexpr int kDefaultIcon = 16;

COLORREF Rgb(int32_t argb) {
  const auto c = static_cast<uint32_t>(argb);
  return RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}
// An element's text colour: its own, else the item's, else the plain ink; muted when disabled.
COLORREF TextInk(const PlacedElement& e, int32_t item) {
  if (ElementDisabled(*e.data)) return plain::kMuted;
  const int32_t own = TextColourOf(e.kind, *e.data);
  return own ? Rgb(own) : item ? Rgb(item) : plain::kInk;
}

RECT ToRect(const ElementRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// An element's text field as UTF-16, without the terminator engine texts carry.
std::u16string TextOf(const ElementData& data) {
  std::u16string text = BytesToUtf16(data.text);
  while (!text.empty() && text.back() == u'\0') text.pop_back();
  return text;
}

// The font of an element's font bytes, made once per description: 宋体 when the bytes name no
// face, 9 points when they give no size, the engine's font when they give neither.
const PopupFont& FontFor(std::span<const uint8_t> bytes) {
  std::map<ElementFontKey, PopupFont>& fonts = ItemsWinArea().element_fonts;
  const ElementFont font = FontOf(bytes);
  LabelFont described;
  if (!font.face.empty() || font.size > 0) {
    described.face = font.face.empty() ? u"宋体" : font.face.substr(0, LF_FACESIZE - 1);
    described.size = font.size > 0 ? font.size : 9;
    described.style = font.style;
    described.render_mode = font.render_mode;
    described.render_param1 = font.render_param1;
    described.render_param2 = font.render_param2;
  }
  const auto key = std::make_tuple(described.face, described.size, described.style, described.render_mode,
                                   described.render_param1, described.render_param2);
  auto found = fonts.find(key);
  if (found == fonts.end()) found = fonts.emplace(key, PopupFontOf(described)).first;
  return found->second;
}

// One line in the element's font with its render mode, as labels and pop-ups draw their texts.
void DrawTextIn(HDC dc, const std::u16string& text, RECT rect, int32_t align, COLORREF colour, const PopupFont& font) {
  if (text.empty() || rect.right <= rect.left) return;
  const UINT horizontal = align == kAlignCentre ? DT_CENTER : align == kAlignRight ? DT_RIGHT : DT_LEFT;
  DrawPopupText(dc, rect, std::wstring_view(reinterpret_cast<const wchar_t*>(text.data()), text.size()), font, colour,
                horizontal | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// Several lines, wrapped at words, the block centred down while it fits (else from the top).
void DrawLinesIn(HDC dc, const std::u16string& text, RECT rect, int32_t align, COLORREF colour,
                 const PopupFont& font) {
  if (text.empty() || rect.right <= rect.left) return;
  const std::wstring_view wide(reinterpret_cast<const wchar_t*>(text.data()), text.size());
  const UINT horizontal = align == kAlignCentre ? DT_CENTER : align == kAlignRight ? DT_RIGHT : DT_LEFT;
  const int room = rect.bottom - rect.top;
  const int height = MeasurePopupText(font, wide, DT_WORDBREAK | DT_NOPREFIX, rect.right - rect.left).cy;
  if (height < room) rect.top += (room - height) / 2;
  DrawPopupText(dc, rect, wide, font, colour, horizontal | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void DrawImage(HDC dc, EngineAddress image, const RECT& at) {
  auto* picture = image ? reinterpret_cast<Gdiplus::GpImage*>(GetImageAttributeEx(image, 0)) : nullptr;
  Gdiplus::GpGraphics* raw = nullptr;
  if (!picture || Gdiplus::DllExports::GdipCreateFromHDC(dc, &raw) != Gdiplus::Ok) return;
  gdi::GdipGraphics graphics(raw);
  Gdiplus::DllExports::GdipSetInterpolationMode(graphics.get(), Gdiplus::InterpolationModeHighQualityBicubic);
  Gdiplus::DllExports::GdipDrawImageRectI(graphics.get(), picture, at.left, at.top, at.right - at.left,
                                          at.bottom - at.top);
}

// The mouse state of one element: under the mouse, and pressed (the left button went down and
// is still down while it is under the mouse).
struct ElementState {
  bool hot = false;
  bool pressed = false;
};

ElementState StateOf(const ElementAddress& element) {
  const EngineControl* control = FindControl(element.control);
  if (!control) return {};
  const ListViewState* view = nullptr;
  switch (control->kind->code) {
    case kKindTreeList: view = KindState<TreeKindState>(element.control); break;
    case kKindSuperList: view = KindState<SuperListState>(element.control); break;
    case kKindTable: view = KindState<TableState>(element.control); break;
    case kKindToolbar:
    case kKindIconList:
    case kKindListBox: view = KindState<ListKindState>(element.control); break;
    default: break;
  }
  if (!view) return {};
  const bool hot = view->hover_slot == element.slot && view->hover_level == element.level &&
                   (element.level == 0 || view->hover_row == element.row) &&
                   (element.level != 2 || view->hover_column == element.column);
  return {hot, hot && view->left_down};
}

// Paints the skin's part for a state (slots normal, under the mouse, pressed, disabled; the
// normal one where the state's draws nothing). False when the skin bytes draw nothing.
bool PaintSkin(HDC dc, std::span<const uint8_t> skin, int state, const RECT& r) {
  if (skin.empty()) return false;
  const std::shared_ptr<const SkinLook> look = DecodeSkinLook(skin);
  if (!look || !look->Draws(0)) return false;
  SkinCanvas canvas(dc);
  const size_t slot = look->Draws(static_cast<size_t>(state)) ? static_cast<size_t>(state) : 0;
  const bool painted = canvas.Paint(*look, slot, r);
  canvas.Close();
  return painted;
}

int SkinState(const ElementData& data, const ElementState& state) {
  if (ElementDisabled(data)) return 3;
  return state.pressed ? 2 : state.hot ? 1 : 0;
}

void DrawSwatch(HDC dc, const PlacedElement& e) {
  const RECT r = ToRect(e.rect);
  Fill(dc, r, Rgb(SwatchColourOf(*e.data)));
  Frame(dc, r, plain::kBorder);
}

void DrawEditText(HDC dc, const PlacedElement& e, const ElementLook& look, const ElementState& state,
                  int32_t item_colour, const std::u16string* fallback) {
  const RECT r = ToRect(e.rect);
  if (!PaintSkin(dc, look.skin, SkinState(*e.data, state), r)) {
    Fill(dc, r, ElementDisabled(*e.data) ? plain::kFace : plain::kWhite);
    Frame(dc, r, plain::kBorder);
  }
  // While the typing field is open over it, the field shows the text.
  if (ElementNumber(e.data, kEditingField) != 0) return;
  std::u16string text = TextOf(*e.data);
  if (text.empty() && fallback) text = *fallback;
  const ElementTyping typing = TypingOf(look);
  if (typing.hidden) text.assign(text.size(), typing.password);
  const RECT inside{r.left + 4, r.top, r.right - 4, r.bottom};
  if (typing.multi_line) {
    DrawLinesIn(dc, text, inside, e.geometry.align, TextInk(e, item_colour), FontFor(look.font));
  } else {
    DrawTextIn(dc, text, inside, e.geometry.align, TextInk(e, item_colour), FontFor(look.font));
  }
}

// A button without a skin of its own takes the plain look, or, on a control that carries its own
// skin, that skin's tones (`host`), so its light or dark texts keep reading over it.
void DrawComboButton(HDC dc, const PlacedElement& e, const ElementLook& look, const ElementState& state,
                     int32_t item_colour, const ItemFills& host) {
  RECT r = ToRect(e.rect);
  const bool skinned = PaintSkin(dc, look.skin, SkinState(*e.data, state), r);
  if (!skinned) {
    const int32_t face = FaceColourOf(e.kind, *e.data);
    const COLORREF plain_face = host.own_skin ? (state.pressed ? host.selected : state.hot ? host.hover : host.back)
                                : state.pressed ? plain::kPressed
                                : state.hot     ? plain::kHover
                                                : plain::kFace;
    const COLORREF line = host.own_skin ? host.line : plain::kButtonLine;
    Fill(dc, r, face ? Rgb(face) : plain_face);
    Frame(dc, r, line);
    // A small arrow at the right edge.
    const int cx = r.right - 8, cy = (r.top + r.bottom) / 2;
    const POINT arrow[3] = {{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx, cy + 2}};
    gdi::SelectGuard pen(dc, GetStockObject(DC_PEN));
    gdi::SelectGuard brush(dc, GetStockObject(DC_BRUSH));
    SetDCPenColor(dc, line);
    SetDCBrushColor(dc, line);
    Polygon(dc, arrow, 3);
  }
  if (state.pressed) OffsetRect(&r, 0, 1);
  // The icon at the left, at its size from the attribute, then the text (field 16).
  int x = r.left + 4;
  if (e.data->icon.image()) {
    const int w = e.geometry.icon_width > 0 ? e.geometry.icon_width : kDefaultIcon;
    const int h = e.geometry.icon_height > 0 ? e.geometry.icon_height : kDefaultIcon;
    const int top = r.top + (r.bottom - r.top - h) / 2;
    DrawImage(dc, e.data->icon.image(), {x, top, x + w, top + h});
    x += w + 4;
  }
  DrawTextIn(dc, TextOf(*e.data), {x, r.top, r.right - (skinned ? 4 : 14), r.bottom}, e.geometry.align,
             TextInk(e, item_colour), FontFor(look.font));
}

// ---- where the elements were drawn ----------------------------------------------------------

std::map<int32_t, std::vector<Spot>>& Spots() { return ItemsWinArea().spots; }

const Spot* SpotOf(const ElementAddress& element) {
  auto it = Spots().find(element.control);
  if (it == Spots().end()) return nullptr;
  for (const auto& s : it->second)
    if (s.element == element) return &s;
  return nullptr;
}

// The topmost element at a point of the control (the last drawn wins); null when none.
const Spot* SpotAt(int32_t control, POINT p) {
  auto it = Spots().find(control);
  if (it == Spots().end()) return nullptr;
  for (auto s = it->second.rbegin(); s != it->second.rend(); ++s)
    if (PtInRect(&s->rect, p)) return &*s;
  return nullptr;
}

// ---- typing field ---------------------------------------------------------------------------

Typing& CurrentTyping() { return ItemsWinArea().typing; }

void EndTyping(bool keep) {
  if (!CurrentTyping().field) return;
  const Typing typing = CurrentTyping();
  CurrentTyping() = {};
  const int length = GetWindowTextLengthW(typing.field);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(typing.field, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  // The keyboard stays with the control while its field goes.
  if (GetFocus() == typing.field) SetFocus(GetParent(typing.field));
  DestroyWindow(typing.field);
  FinishElementEdit(typing.element, keep, std::u16string(text.begin(), text.end()));
}

LRESULT CALLBACK FieldProcedure(HWND field, UINT message, WPARAM wparam, LPARAM lparam) {
  const bool current = field == CurrentTyping().field;
  const WNDPROC edit_procedure = ItemsWinArea().edit_procedure;
  switch (message) {
    case WM_GETDLGCODE: return CallWindowProcW(edit_procedure, field, message, wparam, lparam) | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
      if (current && wparam == VK_RETURN && CurrentTyping().multi_line && GetKeyState(VK_CONTROL) < 0) {
        SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"\r\n"));  // a new line
        return 0;
      }
      if (current && (wparam == VK_RETURN || wparam == VK_ESCAPE)) {
        EndTyping(wparam == VK_RETURN);
        return 0;
      }
      break;
    case WM_CONTEXTMENU:
      // The element's own menu in place of the edit box's; from the keyboard, under the field.
      if (current) {
        if (const ElementLook* look = FindElementLook(CurrentTyping().element)) {
          POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
          if (lparam == -1) {
            RECT place{};
            GetWindowRect(field, &place);
            at = {place.left, place.bottom};
          }
          ShowFieldMenu(field, *look, at);
          return 0;
        }
      }
      break;
    case WM_CHAR:
      // No beep for the keys that end input, and Ctrl+Enter's line feed is already a new line.
      if (wparam == L'\r' || wparam == L'\n' || wparam == 27) return 0;
      break;
    case WM_KILLFOCUS:
      if (current) {
        const LRESULT result = CallWindowProcW(edit_procedure, field, message, wparam, lparam);
        EndTyping(true);
        return result;
      }
      break;
    case WM_DESTROY:
      // Destroyed with its control: the input ends without a kept text.
      if (current) {
        const ElementAddress element = CurrentTyping().element;
        CurrentTyping() = {};
        FinishElementEdit(element, false, {});
      }
      break;
    default: break;
  }
  return CallWindowProcW(edit_procedure, field, message, wparam, lparam);
}

// The height of one line of a font in a window.
int LineHeight(HWND window, HFONT font) {
  gdi::WindowDc dc(window);
  if (!dc.get()) return 0;
  gdi::SelectGuard select(dc.get(), font);
  TEXTMETRICW metrics{};
  return GetTextMetricsW(dc.get(), &metrics) ? metrics.tmHeight : 0;
}

bool OpenTyping(const ElementAddress& element) {
  EndTyping(true);  // a field open elsewhere ends as when it loses the focus
  const EngineControl* control = FindControl(element.control);
  const ElementData* data = FindElementData(element);
  const ElementLook* look = FindElementLook(element);
  if (!control || !data || !look || !control->own_window) return false;
  const auto window = reinterpret_cast<HWND>(control->own_window);
  const Spot* spot = SpotOf(element);
  if (!spot) {  // not drawn yet: draw now
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    spot = SpotOf(element);
  }
  if (!spot || spot->kind != kElementEditText) return false;
  const int32_t align = GeometryOf(*look).align;
  const ElementTyping typing = TypingOf(*look);
  const DWORD lines = typing.multi_line ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL;
  const DWORD input = typing.hidden                        ? ES_PASSWORD
                      : typing.input == kInputDigits ? ES_NUMBER
                      : typing.input == kInputUpper  ? ES_UPPERCASE
                      : typing.input == kInputLower  ? ES_LOWERCASE
                                                     : 0;
  const DWORD style = WS_CHILD | WS_VISIBLE | lines | input |
                      (align == kAlignCentre ? ES_CENTER : align == kAlignRight ? ES_RIGHT : ES_LEFT);
  const RECT r = spot->rect;
  HWND field = CreateWindowExW(0, L"EDIT", L"", style, r.left + 1, r.top + 1, r.right - r.left - 2,
                               r.bottom - r.top - 2, window, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!field) return false;
  // A system edit box: it takes the font without its render mode.
  const HFONT font =
      FontFor(look->typing_font.empty() ? std::span<const uint8_t>(look->font) : look->typing_font).get();
  SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (!typing.multi_line) {
    // One line high, centred down the cell where the cell showed its text: a system edit box
    // draws its line at its own top.
    const int room = r.bottom - r.top - 2, line = LineHeight(field, font);
    if (line > 0 && line < room)
      MoveWindow(field, r.left + 1, r.top + 1 + (room - line) / 2, r.right - r.left - 2, line, FALSE);
  }
  const std::u16string text = TextOf(*data);
  SetWindowTextW(field, reinterpret_cast<const wchar_t*>(text.c_str()));
  const auto former = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FieldProcedure)));
  WNDPROC& edit_procedure = ItemsWinArea().edit_procedure;
  if (!edit_procedure) edit_procedure = former;
  if (typing.max_length > 0) SendMessageW(field, EM_SETLIMITTEXT, typing.max_length, 0);
  if (typing.hidden) SendMessageW(field, EM_SETPASSWORDCHAR, typing.password, 0);
  if (typing.caret != 0) SetCaretColour(field, Rgb(typing.caret));
  CurrentTyping() = {element, field, typing.multi_line};
  SendMessageW(field, EM_SETSEL, 0, -1);
  SetFocus(field);
  return true;
}

// ---- the wrapped views ----------------------------------------------------------------------

std::map<int32_t, KindView>& InnerViews() { return ItemsWinArea().inner_views; }

void PaintWithElements(const EngineControl& control, HDC dc, int width, int height) {
  for (auto it = Spots().begin(); it != Spots().end();)  // forget controls that are gone
    it = FindControl(it->first) ? std::next(it) : Spots().erase(it);
  Spots()[control.handle].clear();
  const KindView& inner = InnerViews()[control.kind->code];
  const int32_t handle = control.handle;
  if (inner.paint) inner.paint(control, dc, width, height);
  if (!FindControl(handle)) return;
  // A calendar's day cells show the elements of their items over the day.
  if (control.kind->code == kKindCalendar)
    for (int32_t cell = 0; cell < kCalendarCells; ++cell)
      DrawElements(dc, handle, 1, cell, -1, CalendarCellRect(control, width, height, cell));
  DrawElements(dc, handle, 0, -1, -1, {0, 0, width, height});
}

// The cursor of an element's pointer bytes (entry 0 of a cursor set), made once per value; null
// for none.
HCURSOR ElementCursor(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return nullptr;
  std::map<std::vector<uint8_t>, HCURSOR>& made = ItemsWinArea().element_cursors;
  if (auto it = made.find(bytes); it != made.end()) return it->second;
  const ControlPointer pointer = ReadControlPointer(bytes, 0);
  HCURSOR cursor = nullptr;
  if (pointer.source == ControlPointer::Source::kStandard) {
    cursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(pointer.id));
  } else if (pointer.source == ControlPointer::Source::kCursorFile) {
    std::vector<uint8_t> resource = CursorResourceOfFile(pointer.file);
    if (!resource.empty())
      cursor = reinterpret_cast<HCURSOR>(CreateIconFromResourceEx(
          resource.data(), static_cast<DWORD>(resource.size()), FALSE, 0x00030000, 0, 0, LR_DEFAULTCOLOR));
  }
  return made.emplace(bytes, cursor).first->second;
}

// The inner view runs the common handling through the window procedure again; that nested call
// goes straight to it.

bool MessageWithElements(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  const EngineControl* control = FindControl(handle);
  if (!control) return false;
  const int32_t kind = control->kind->code;
  const KindView inner = InnerViews()[kind];
  auto run_inner = [&] {
    ItemsWinState& state = ItemsWinArea();
    const HWND outer_window = state.busy_window;
    const UINT outer_message = state.busy_message;
    state.busy_window = window;
    state.busy_message = message;
    const bool handled = inner.message && inner.message(handle, window, message, wparam, lparam, result);
    state.busy_window = outer_window;
    state.busy_message = outer_message;
    return handled;
  };
  if (window == ItemsWinArea().busy_window && message == ItemsWinArea().busy_message) return run_inner();

  if (message == WM_MOUSEWHEEL && CurrentTyping().field && CurrentTyping().element.control == handle) EndTyping(true);
  // Over an element with a pointer of its own, that pointer shows in place of the control's.
  if (message == WM_SETCURSOR && reinterpret_cast<HWND>(wparam) == window && LOWORD(lparam) == HTCLIENT) {
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(window, &p);
    const Spot* over = SpotAt(handle, p);
    const ElementLook* look = over ? FindElementLook(over->element) : nullptr;
    if (HCURSOR cursor = look ? ElementCursor(look->pointer) : nullptr) {
      SetCursor(cursor);
      *result = TRUE;
      return true;
    }
  }
  // The typing field asks its parent, the control's window, for its colours.
  if (message == WM_CTLCOLOREDIT && CurrentTyping().field && reinterpret_cast<HWND>(lparam) == CurrentTyping().field) {
    const ElementLook* look = FindElementLook(CurrentTyping().element);
    if (const int32_t colour = look ? TypingOf(*look).colour : 0; colour != 0) {
      const auto dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, Rgb(colour));
      SetBkColor(dc, plain::kWhite);
      SetDCBrushColor(dc, plain::kWhite);
      *result = reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
      return true;
    }
  }
  if (message != WM_LBUTTONUP) return run_inner();
  const Spot* hit = SpotAt(handle, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
  const ElementData* hit_data = hit ? FindElementData(hit->element) : nullptr;
  const bool on_edit_text = hit && hit->kind == kElementEditText && hit_data && !ElementDisabled(*hit_data);
  const ElementAddress element = hit ? hit->element : ElementAddress{};
  const bool handled = run_inner();
  if (on_edit_text && FindControl(handle)) StartElementEdit(element);
  return handled;
}

}  // namespace

bool ElementAtPoint(int32_t control, POINT p, ElementAddress* element) {
  const Spot* spot = SpotAt(control, p);
  if (spot) *element = spot->element;
  return spot != nullptr;
}

int DrawElements(HDC dc, int32_t control, int32_t level, int32_t row, int32_t column, const RECT& cell,
                  int32_t own_colour, const std::u16string* fallback) {
  const ElementLooks* looks = FindElementLooks(control, level, row, column);
  const ElementRow* data = FindElementRow(control, level, row, column);
  if (!looks || !data) return cell.left;
  const auto placed = LayOutElements(*looks, *data, {cell.left, cell.top, cell.right, cell.bottom});
  std::vector<Spot>& spots = Spots()[control];
  const EngineControl* host_control = FindControl(control);
  const ItemFills host = host_control ? ItemFillsOf(*host_control) : ItemFills{};
  int right = cell.left;
  for (const auto& e : placed) {
    right = std::max<int>(right, e.rect.right);
    const RECT r = ToRect(e.rect);
    const ElementLook& look = (*looks)[static_cast<size_t>(e.slot)];
    const ElementAddress element{control, level, row, column, e.slot};
    switch (e.kind) {
      case kElementText:
        DrawTextIn(dc, TextOf(*e.data), r, e.geometry.align, TextInk(e, own_colour), FontFor(look.font));
        break;
      case kElementEditText: DrawEditText(dc, e, look, StateOf(element), own_colour, fallback); break;
      case kElementComboButton: DrawComboButton(dc, e, look, StateOf(element), own_colour, host); break;
      case kElementColour: DrawSwatch(dc, e); break;
      default: break;
    }
    spots.push_back({element, e.kind, r});
  }
  return right;
}

void InstallElementViews() {
  static const bool installed = [] {
    SetElementEditOpener(&OpenTyping);
    for (int32_t kind :
         {kKindToolbar, kKindTreeList, kKindIconList, kKindListBox, kKindSuperList, kKindTable, kKindCalendar}) {
      const KindView* view = FindKindView(kind);
      InnerViews()[kind] = view ? *view : KindView{};
      // The kind keeps the rest of its view (its pointer places).
      KindView with_elements = InnerViews()[kind];
      with_elements.paint = &PaintWithElements;
      with_elements.message = &MessageWithElements;
      RegisterKindView(kind, with_elements);
    }
    return true;
  }();
  (void)installed;
}

}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_BOX_TESTING_API int32_t LUMO_ENGINE_CALL TypeIntoCellForTesting(EngineAddress window, int32_t row,
                                                                     int32_t column, const char16_t* text,
                                                                     int32_t check_only) {
  HWND handle = reinterpret_cast<HWND>(window);
  const auto control = static_cast<int32_t>(reinterpret_cast<intptr_t>(GetPropW(handle, L"Tab_Control")));
  if (!IsWindow(handle) || !FindControl(control)) return 0;
  const ElementLooks* looks = FindElementLooks(control, 2, row, column);
  if (!looks) return -1;
  for (size_t slot = 0; slot < looks->size(); ++slot) {
    const ElementAddress element{control, 2, row, column, static_cast<int32_t>(slot)};
    if ((*looks)[slot].kind != kElementEditText || !FindElementData(element)) continue;
    if (check_only) return 1;
    const std::u16string typed = text ? text : u"";
    // As a click on the element starts input: the typing field opens over it; the text is typed
    // and Enter ends the input. A cell out of sight takes the text without a field.
    StartElementEdit(element);
    if (CurrentTyping().field && CurrentTyping().element == element) {
      SetWindowTextW(CurrentTyping().field, reinterpret_cast<const wchar_t*>(typed.c_str()));
      SendMessageW(CurrentTyping().field, WM_KEYDOWN, VK_RETURN, 0);
    } else {
      FinishElementEdit(element, true, typed);
    }
    return 1;
  }
  return -1;
}
