// Menus and drop lists on the screen: flat pop-up windows drawn by the engine. Showing one runs
// a modal loop on the calling thread (as the system's own pop-up menus do): the pop-up holds the
// mouse capture, takes the keyboard, and closes on a choice, a click outside, Escape or a lost
// capture. The chosen entry is reported after the windows are gone, so the routine may open a
// box or another pop-up.
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "engine/controls/control_kinds.h"
#include "engine/controls/win/kind_view.h"
#include "engine/popups/popup_lists.h"
#include "engine/abi/input_testing_exports.h"
#include "engine/abi/popups_exports.h"
#include "engine/popups/win/popups_win.h"

namespace lumo::engine {
namespace {

constexpr wchar_t kPopupClass[] = L"LumoCorePopup";
constexpr int32_t kDefaultMenuHeight = 22;
constexpr int32_t kDefaultListWidth = 150;
constexpr int kTextLeft = 28, kTextRight = 24, kIconSpace = 4;

struct Palette {
  COLORREF face, border, hot, hot_ink, ink, separator;
};
// Menus are dark (the titles the system gives them are light); drop lists match the light
// combo box they drop from.
constexpr Palette kMenuPalette{RGB(43, 45, 50), RGB(78, 82, 90), RGB(62, 98, 150), RGB(255, 255, 255),
                               RGB(220, 222, 226), RGB(84, 88, 96)};
constexpr Palette kListPalette{RGB(255, 255, 255), RGB(150, 165, 185), RGB(52, 120, 210), RGB(255, 255, 255),
                               RGB(30, 30, 30), RGB(210, 215, 225)};

struct Row {
  int32_t id = 0;  // menus: the item; drop lists: the entry's index
  std::wstring title, shortcut;
  COLORREF ink = 0, second_ink = 0;
  int top = 0, height = 0;
  bool separator = false;
  bool has_children = false;
};

struct Level {
  HWND window = nullptr;
  std::vector<Row> rows;
  int hot = -1;
  int scroll = 0;          // drop lists: pixels scrolled
  int content_height = 0;  // all rows
};

struct Session {
  int32_t handle = 0;
  bool menu = false;
  Palette palette{};
  std::vector<Level> levels;
  bool done = false;
  bool chosen = false;
  int32_t choice = 0;
};

Session*& Current() {
  static Session* current = nullptr;
  return current;
}

std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

int TextWidth(const std::wstring& text) {
  if (text.empty()) return 0;
  gdi::WindowDc screen(nullptr);
  gdi::SelectGuard font(screen.get(), ControlFont());
  RECT measure{0, 0, 0, 0};
  DrawTextW(screen.get(), text.c_str(), static_cast<int>(text.size()), &measure, DT_SINGLELINE | DT_CALCRECT);
  return measure.right;
}

// The rows of a menu level and the width it needs.
std::vector<Row> MenuRows(int32_t menu, int32_t parent, int* width) {
  std::vector<Row> rows;
  *width = 80;
  int top = 2;
  for (const MenuItemView& item : MenuChildren(menu, parent)) {
    Row row;
    row.id = item.item;
    std::wstring title = Wide(item.title);
    if (size_t tab = title.find(L'\t'); tab != std::wstring::npos) {
      row.shortcut = title.substr(tab + 1);
      title.resize(tab);
    }
    row.title = std::move(title);
    row.separator = item.separator;
    row.has_children = item.has_children;
    row.ink = GdiColour(item.font_colour, kMenuPalette.ink);
    row.height = item.height > 0 ? item.height : (item.separator ? kSeparatorHeight : kDefaultMenuHeight);
    row.top = top;
    top += row.height;
    if (!row.separator) {
      const int need = kTextLeft + TextWidth(row.title) + (row.shortcut.empty() ? 0 : 24 + TextWidth(row.shortcut)) +
                       kTextRight;
      *width = std::max({*width, need, static_cast<int>(item.width)});
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<Row> ListRows(const PopupList& list) {
  std::vector<Row> rows;
  int top = 1;
  for (int32_t i = 0; i < list.items.Count(); ++i) {
    const ListEntry* entry = list.items.At(i);
    Row row;
    row.id = i;
    row.title = Wide(entry->title);
    row.ink = GdiColour(entry->font_colour, kListPalette.ink);
    row.height = entry->height > 0 ? entry->height : kDefaultEntryHeight;
    row.top = top;
    top += row.height;
    rows.push_back(std::move(row));
  }
  return rows;
}

Level* LevelOf(Session& session, HWND window) {
  for (auto& level : session.levels)
    if (level.window == window) return &level;
  return nullptr;
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  Session* session = Current();
  Level* level = session ? LevelOf(*session, window) : nullptr;
  if (level) {
    RECT all;
    GetClientRect(window, &all);
    const Palette& p = session->palette;
    gdi::Brush face(CreateSolidBrush(p.face));
    FillRect(dc, &all, face.get());
    gdi::SelectGuard font(dc, ControlFont());
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = 0; i < level->rows.size(); ++i) {
      const Row& row = level->rows[i];
      RECT box{1, row.top - level->scroll, all.right - 1, row.top - level->scroll + row.height};
      if (box.bottom < 0 || box.top > all.bottom) continue;
      if (row.separator) {
        RECT line{box.left + 6, box.top + row.height / 2, box.right - 6, box.top + row.height / 2 + 1};
        gdi::Brush brush(CreateSolidBrush(p.separator));
        FillRect(dc, &line, brush.get());
        continue;
      }
      const bool hot = static_cast<int>(i) == level->hot;
      if (hot) {
        gdi::Brush brush(CreateSolidBrush(p.hot));
        FillRect(dc, &box, brush.get());
      }
      SetTextColor(dc, hot ? p.hot_ink : row.ink);
      RECT text{box.left + (session->menu ? kTextLeft : 6), box.top, box.right - (session->menu ? kTextRight : 6),
                box.bottom};
      DrawTextW(dc, row.title.c_str(), static_cast<int>(row.title.size()), &text,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
      if (!row.shortcut.empty())
        DrawTextW(dc, row.shortcut.c_str(), static_cast<int>(row.shortcut.size()), &text,
                  DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
      if (row.has_children) {
        RECT arrow{box.right - kTextRight, box.top, box.right - 6, box.bottom};
        DrawTextW(dc, L"\x25B6", 1, &arrow, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
      }
    }
    gdi::Brush border(CreateSolidBrush(p.border));
    FrameRect(dc, &all, border.get());
  }
  EndPaint(window, &paint);
}

LRESULT CALLBACK PopupProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_CAPTURECHANGED:
      // Another window took the mouse: the pop-up closes.
      if (Session* session = Current(); session && !session->levels.empty() && session->levels[0].window == window)
        session->done = true;
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

HWND OpenLevelWindow(Session& session, Level& level, POINT at, int width, int height, bool flip_left_of = false,
                     int flip_x = 0) {
  const RECT area = WorkAreaAt(at);
  height = std::min<int>(height, area.bottom - area.top);
  width = std::min<int>(width, area.right - area.left);
  if (at.x + width > area.right) at.x = flip_left_of ? flip_x - width : area.right - width;
  if (at.y + height > area.bottom) at.y = std::max<LONG>(area.top, area.bottom - height);
  at.x = std::max<LONG>(at.x, area.left);
  HWND window = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kPopupClass, L"", WS_POPUP,
                                at.x, at.y, width, height, nullptr, nullptr, PopupsModule(), nullptr);
  level.window = window;
  if (window) ShowWindow(window, SW_SHOWNOACTIVATE);
  return window;
}

int RowHeightSum(const std::vector<Row>& rows) {
  int sum = 0;
  for (const Row& row : rows) sum += row.height;
  return sum;
}

void CloseLevelsFrom(Session& session, size_t first) {
  while (session.levels.size() > first) {
    if (session.levels.back().window) DestroyWindow(session.levels.back().window);
    session.levels.pop_back();
  }
}

// Opens the sub-menu of the hot row of level `index` (a menu row that has children).
void OpenSubMenu(Session& session, size_t index) {
  Level& level = session.levels[index];
  if (level.hot < 0 || !level.rows[static_cast<size_t>(level.hot)].has_children) return;
  CloseLevelsFrom(session, index + 1);
  const Row& row = session.levels[index].rows[static_cast<size_t>(level.hot)];
  int width = 0;
  Level child;
  child.rows = MenuRows(session.handle, row.id, &width);
  if (child.rows.empty()) return;
  child.content_height = RowHeightSum(child.rows) + 4;
  RECT parent_rect;
  GetWindowRect(level.window, &parent_rect);
  POINT at{parent_rect.right - 2, parent_rect.top + row.top - 2};
  session.levels.push_back(std::move(child));
  OpenLevelWindow(session, session.levels.back(), at, width, session.levels.back().content_height, true,
                  parent_rect.left + 2);
}

void SetHot(Session& session, size_t index, int hot) {
  Level& level = session.levels[index];
  if (level.hot == hot) return;
  level.hot = hot;
  if (hot >= 0 && !session.menu) {
    // Keep the hot entry of a scrolled list in view.
    RECT client;
    GetClientRect(level.window, &client);
    const Row& row = level.rows[static_cast<size_t>(hot)];
    if (row.top - level.scroll < 1) level.scroll = row.top - 1;
    if (row.top + row.height - level.scroll > client.bottom - 1) level.scroll = row.top + row.height - client.bottom + 1;
  }
  InvalidateRect(level.window, nullptr, FALSE);
}

void Choose(Session& session, const Row& row) {
  if (row.separator) return;
  session.chosen = true;
  session.choice = row.id;
  session.done = true;
}

// The row of the level under a screen point, -1 when none (or the point is outside).
int RowAt(const Level& level, POINT screen) {
  RECT rect;
  GetWindowRect(level.window, &rect);
  if (!PtInRect(&rect, screen)) return -2;
  const int y = screen.y - rect.top + level.scroll;
  for (size_t i = 0; i < level.rows.size(); ++i)
    if (y >= level.rows[i].top && y < level.rows[i].top + level.rows[i].height) return static_cast<int>(i);
  return -1;
}

void OnMouse(Session& session, UINT message, POINT screen) {
  for (size_t index = session.levels.size(); index-- > 0;) {
    const int row = RowAt(session.levels[index], screen);
    if (row == -2) continue;
    if (message == WM_MOUSEMOVE) {
      // Moving within the hot row keeps its open sub-menu; any other row closes deeper levels.
      const bool keep_child = row >= 0 && row == session.levels[index].hot && session.levels.size() > index + 1;
      if (!keep_child) {
        CloseLevelsFrom(session, index + 1);
        const bool usable = row >= 0 && !session.levels[index].rows[static_cast<size_t>(row)].separator;
        SetHot(session, index, usable ? row : -1);
        if (session.menu && usable) OpenSubMenu(session, index);
      }
    } else if (message == WM_LBUTTONUP && row >= 0) {
      const Row& hit = session.levels[index].rows[static_cast<size_t>(row)];
      if (hit.has_children) OpenSubMenu(session, index);
      else Choose(session, hit);
    }
    return;
  }
  // Outside every level: a press closes the pop-up.
  if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) session.done = true;
}

int NextRow(const Level& level, int from, int step) {
  const int count = static_cast<int>(level.rows.size());
  if (count == 0) return -1;
  int row = from;
  for (int tries = 0; tries < count; ++tries) {
    row = row < 0 ? (step > 0 ? 0 : count - 1) : (row + step + count) % count;
    if (!level.rows[static_cast<size_t>(row)].separator) return row;
  }
  return -1;
}

void OnKey(Session& session, WPARAM key) {
  const size_t index = session.levels.size() - 1;
  Level& level = session.levels[index];
  switch (key) {
    case VK_UP:
    case VK_DOWN:
      SetHot(session, index, NextRow(level, level.hot, key == VK_DOWN ? 1 : -1));
      break;
    case VK_HOME:
      SetHot(session, index, NextRow(level, -1, 1));
      break;
    case VK_END:
      SetHot(session, index, NextRow(level, -1, -1));
      break;
    case VK_RIGHT:
      if (session.menu) OpenSubMenu(session, index);
      if (session.levels.size() > index + 1) SetHot(session, index + 1, NextRow(session.levels[index + 1], -1, 1));
      break;
    case VK_LEFT:
      if (index > 0) CloseLevelsFrom(session, index);
      break;
    case VK_ESCAPE:
      if (index > 0) CloseLevelsFrom(session, index);
      else session.done = true;
      break;
    case VK_RETURN:
    case VK_SPACE:
      if (level.hot >= 0) {
        const Row& row = level.rows[static_cast<size_t>(level.hot)];
        if (row.has_children) {
          OpenSubMenu(session, index);
          if (session.levels.size() > index + 1) SetHot(session, index + 1, NextRow(session.levels[index + 1], -1, 1));
        } else {
          Choose(session, row);
        }
      }
      break;
    case VK_TAB:
    case VK_MENU:
      session.done = true;
      break;
    default:
      break;
  }
}

void OnWheel(Session& session, int delta) {
  if (session.menu || session.levels.empty()) return;
  Level& level = session.levels[0];
  RECT client;
  GetClientRect(level.window, &client);
  const int most = std::max(0, level.content_height - static_cast<int>(client.bottom));
  level.scroll = std::clamp(level.scroll - delta / WHEEL_DELTA * 3 * kDefaultEntryHeight, 0, most);
  InvalidateRect(level.window, nullptr, FALSE);
}

// Runs the session until it is done; answers whether an entry was chosen.
bool RunSession(Session& session) {
  Session* outer = Current();
  Current() = &session;
  SetCapture(session.levels[0].window);
  MSG message;
  while (!session.done) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (got < 0) break;
    switch (message.message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        OnKey(session, message.wParam);
        continue;
      case WM_KEYUP:
      case WM_SYSKEYUP:
      case WM_CHAR:
      case WM_SYSCHAR:
        continue;
      case WM_MOUSEWHEEL:
        OnWheel(session, GET_WHEEL_DELTA_WPARAM(message.wParam));
        continue;
      case WM_MOUSEMOVE:
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
      case WM_MBUTTONDOWN:
      case WM_LBUTTONDBLCLK: {
        POINT screen{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        if (message.hwnd) ClientToScreen(message.hwnd, &screen);
        OnMouse(session, message.message == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : message.message, screen);
        continue;
      }
      default:
        break;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  Current() = outer;
  if (!session.levels.empty() && GetCapture() == session.levels[0].window) ReleaseCapture();
  CloseLevelsFrom(session, 0);
  return session.chosen;
}

bool Showing() { return Current() != nullptr; }

void ShowMenu(int32_t menu, POINT at) {
  if (Showing() || !FindPopupList(menu) || !RegisterPopupClass(kPopupClass, PopupProc, CS_DROPSHADOW)) return;
  Session session;
  session.handle = menu;
  session.menu = true;
  session.palette = kMenuPalette;
  int width = 0;
  Level top;
  top.rows = MenuRows(menu, 0, &width);
  if (top.rows.empty()) return;
  top.content_height = RowHeightSum(top.rows) + 4;
  session.levels.push_back(std::move(top));
  if (!OpenLevelWindow(session, session.levels[0], at, width, session.levels[0].content_height)) return;
  if (RunSession(session)) ChooseMenuItem(menu, session.choice);
}

void ShowList(int32_t list_handle, POINT at, int width, int height) {
  const PopupList* list = FindPopupList(list_handle);
  if (Showing() || !list || list->kind_code != kKindDropList ||
      !RegisterPopupClass(kPopupClass, PopupProc, CS_DROPSHADOW))
    return;
  Session session;
  session.handle = list_handle;
  session.palette = kListPalette;
  Level level;
  level.rows = ListRows(*list);
  if (level.rows.empty()) return;
  level.content_height = RowHeightSum(level.rows) + 2;
  if (list->items.Valid(list->selected)) level.hot = list->selected;
  session.levels.push_back(std::move(level));
  if (width <= 0) width = kDefaultListWidth;
  if (height <= 0) height = session.levels[0].content_height;
  if (!OpenLevelWindow(session, session.levels[0], at, width, height)) return;
  if (session.levels[0].hot >= 0) {
    const int hot = session.levels[0].hot;
    session.levels[0].hot = -1;
    SetHot(session, 0, hot);
  }
  if (RunSession(session)) ChooseListEntry(list_handle, session.choice);
}

// Closing a list that is shown (its combo box closes it, or it is destroyed).
void CloseShown(int32_t handle) {
  if (Session* session = Current(); session && session->handle == handle) {
    session->done = true;
    session->chosen = false;
    if (!session->levels.empty()) PostMessageW(session->levels[0].window, WM_NULL, 0, 0);
  }
}

// Chooses an entry of the deepest open level as a click would (see ChoosePopupItemForTesting).
int32_t ChooseShownEntry(HWND window, int32_t index, const char16_t* title) {
  Session* session = Current();
  if (!session || !LevelOf(*session, window)) return 0;
  const size_t depth = session->levels.size() - 1;
  const std::vector<Row>& rows = session->levels[depth].rows;
  int found = -1;
  for (size_t i = 0; i < rows.size() && found < 0; ++i) {
    const bool match = title ? rows[i].title == Wide(title) : static_cast<int32_t>(i) == index;
    if (match) found = static_cast<int>(i);
  }
  if (found < 0 || rows[static_cast<size_t>(found)].separator) return -1;
  SetHot(*session, depth, found);
  if (rows[static_cast<size_t>(found)].has_children) {
    OpenSubMenu(*session, depth);
  } else {
    Choose(*session, rows[static_cast<size_t>(found)]);
  }
  // The session's loop waits for a message before it looks again.
  PostMessageW(session->levels[0].window, WM_NULL, 0, 0);
  return 1;
}

void ShowComboList(int32_t control) {
  const int32_t list = ComboDropList(control, true);
  EngineControl* combo = FindControl(control);
  if (!list || !combo || !combo->own_window) return;
  int32_t width = 0, height = 0;
  ComboListSize(control, &width, &height);
  RECT rect;
  GetWindowRect(reinterpret_cast<HWND>(combo->own_window), &rect);
  if (width <= 0) width = rect.right - rect.left;
  ShowList(list, {rect.left, rect.bottom}, width, height);
}

// The combo box's arrow opens its list; everything else goes to the common handling.
bool ComboMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  if (message != WM_LBUTTONDOWN) return false;
  EngineControl* combo = FindControl(handle);
  if (!combo || combo->properties.size() <= kPropIndexDisabled || combo->properties[kPropIndexDisabled].number != 0)
    return false;
  RECT client;
  GetClientRect(window, &client);
  const int arrow = std::min<int>(client.bottom, 20);
  if (GET_X_LPARAM(lparam) < client.right - arrow) return false;
  SetFocusControl(handle);
  ShowComboList(handle);
  *result = 0;
  return true;
}

}  // namespace

void InstallPopupWindows() {
  PopupPlatformHooks hooks;
  hooks.close = CloseShown;
  SetPopupPlatformHooks(hooks);
  // The combo box keeps its plain look; its view gains the drop list's messages.
  const KindView* found = FindKindView(kKindComboBox);
  KindView combo = found ? *found : KindView{};
  combo.message = ComboMessage;
  RegisterKindView(kKindComboBox, combo);
}

void ClosePopupWindows() {
  if (Session* session = Current()) {
    session->done = true;
    CloseLevelsFrom(*session, 0);
  }
  UnregisterClassW(kPopupClass, PopupsModule());
}

}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_ENGINE_API void LUMO_ENGINE_CALL PopUp_MenuEx(int32_t menu, int32_t flags, int32_t x, int32_t y, int32_t owner,
                                                   int32_t flag, int32_t further1, int32_t further2,
                                                   int32_t further3) {
  ShowMenu(menu, {x, y});
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL PopUp_DownlistEx(int32_t list, int32_t x, int32_t y, int32_t width,
                                                       int32_t height, EngineAddress owner, int32_t flag,
                                                       int32_t further1, int32_t further2, int32_t owner_control) {
  ShowList(list, {x, y}, width, height);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL PopUp_DownlistEx_ComboboxEx(int32_t control) { ShowComboList(control); }

LUMO_ENGINE_API void LUMO_ENGINE_CALL Close_DownlistEx_ComboboxEx(int32_t control) {
  if (const int32_t list = ComboDropList(control, false)) CloseShown(list);
}

LUMO_BOX_TESTING_API int32_t LUMO_ENGINE_CALL ChoosePopupItemForTesting(EngineAddress window, int32_t index,
                                                                        const char16_t* title) {
  return ChooseShownEntry(reinterpret_cast<HWND>(window), index, title);
}
