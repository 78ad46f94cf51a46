// Menus and drop lists on the screen: flat pop-up windows drawn by the engine. Showing one runs
// a modal loop on the calling thread (as the system's own pop-up menus do): the pop-up holds the
// mouse capture, takes the keyboard, and closes on a choice, a click outside, Escape or a lost
// capture. The chosen entry is reported after the windows are gone, so the routine may open a
// box or another pop-up.
//
// Contents:
//   rows, levels and the session of an open pop-up; measuring menu and list rows
//   painting (PaintMenu, PaintList, PopupProc); opening and closing levels
//   mouse, keys and wheel (OnMouse, OnKey, OnWheel); the modal loop (RunSession); the exports
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "common/win/key_filter.h"
#include "engine/controls/control_kinds.h"
#include "engine/controls/win/kind_view.h"
#include "engine/core/engine_blocks.h"
#include "engine/popups/popup_lists.h"
#include "engine/abi/input_testing_exports.h"
#include "engine/abi/popups_exports.h"
#include "engine/popups/win/popup_looks.h"
#include "engine/popups/win/popup_pointer.h"
#include "engine/popups/win/popup_text.h"
#include "engine/popups/win/popups_win.h"
#include "engine/popups/win/popups_win_state.h"

namespace lumo::engine {
namespace {

constexpr wchar_t kPopupClass[] = L"LumoCorePopup";
constexpr int32_t kDefaultMenuHeight = 22;
constexpr int32_t kDefaultListWidth = 150;
constexpr int kListTextIndent = 6;

// Where a pop-up's parts lie in its skin: the first element slot and the first extra parameter
// of its run. A menu's and a drop list's own skins start at slot 0; a combo box's skin carries
// its drop list further on.
struct SkinRun {
  size_t element = 0;
  size_t param = 0;
};
constexpr SkinRun kMenuRun{0, 6};
constexpr SkinRun kListRun{0, 8};
constexpr SkinRun kComboListRun{24, 19};

// Menu slots (from the run's start): background, icon column, separator, -, item, hot item, -,
// sub-menu arrow. Drop list slots: background, -, -, -, entries (normal, hot, selected, selected
// hot), the same for even rows, then the vertical scroll bar (background, groove, thumb, up and
// down buttons, four states each).
enum MenuSlot : size_t { kMenuBack = 0, kMenuIcons = 1, kMenuSeparator = 2, kMenuItem = 4, kMenuHot = 5, kMenuArrow = 7 };
enum ListSlot : size_t { kListBack = 0, kListEntry = 4, kListEvenEntry = 8, kBarBack = 12, kBarGroove = 16,
                         kBarThumb = 20, kBarUp = 24, kBarDown = 28 };

struct Row {
  int32_t id = 0;  // menus: the item; drop lists: the entry's index
  std::wstring title, shortcut;
  int32_t colour = 0;  // ArgbColour of the title; alpha 0: the skin's ink
  // The entry's or menu item's icon as a one-picture skin (decoded pictures are shared by their bytes).
  std::shared_ptr<const SkinLook> icon;
  int top = 0, height = 0;
  bool separator = false;
  bool has_children = false;
};

struct Level {
  HWND window = nullptr;
  std::vector<Row> rows;
  int hot = -1;
  int scroll = 0;          // drop lists: pixels scrolled
  int content_height = 0;  // all rows with the margins
};

}  // namespace

struct PopupSession {
  int32_t handle = 0;
  bool menu = false;
  std::shared_ptr<const SkinLook> look;
  SkinRun run;
  PopupFont font;
  int32_t selected = -1;  // drop lists: the entry chosen last
  SIZE icon{16, 16};      // the icons' size (the list's or menu's own)
  std::vector<Level> levels;
  PopupPointer pointer;  // shown over the pop-up's levels
  bool done = false;
  bool chosen = false;
  int32_t choice = 0;

  size_t Slot(size_t slot) const { return run.element + slot; }
  int Param(size_t index, int fallback = 0) const { return look->Param(run.param + index, fallback); }
  RECT Margins() const { return {Param(0), Param(1), Param(2), Param(3)}; }
};

namespace {

PopupSession*& Current() { return PopupsWinArea().session; }

std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

int TextWidth(const PopupFont& font, const std::wstring& text) {
  return MeasurePopupText(font, text, DT_SINGLELINE).cx;
}

// Menu metrics from the skin: where titles start and the sub-menu arrow's size.
int MenuTitleLeft(const PopupSession& s) { return std::max(s.Param(6, 28), 0); }
SIZE MenuArrow(const PopupSession& s) { return {std::clamp(s.Param(7, 16), 1, 64), std::clamp(s.Param(8, 16), 1, 64)}; }

// A held image as a one-picture skin to paint; null for none.
std::shared_ptr<const SkinLook> IconLook(int32_t image) {
  if (image == 0) return nullptr;
  BlockView picture(reinterpret_cast<const void*>(static_cast<EngineAddress>(image)));
  return DecodeSkinLook(picture.bytes());
}

// The rows of a menu level and the width it needs.
std::vector<Row> MenuRows(const PopupSession& session, int32_t parent, int* width) {
  std::vector<Row> rows;
  const RECT margins = session.Margins();
  *width = 80;
  int top = margins.top;
  for (const MenuItemView& item : MenuChildren(session.handle, parent)) {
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
    row.colour = item.font_colour;
    row.icon = IconLook(item.icon);
    row.height = item.height > 0 ? item.height : (item.separator ? kSeparatorHeight : kDefaultMenuHeight);
    row.top = top;
    top += row.height;
    if (!row.separator) {
      const int need = MenuTitleLeft(session) + TextWidth(session.font, row.title) +
                       (row.shortcut.empty() ? 0 : 24 + TextWidth(session.font, row.shortcut)) +
                       MenuArrow(session).cx + 8 + margins.right;
      *width = std::max({*width, need, static_cast<int>(item.width)});
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<Row> ListRows(const PopupSession& session, const PopupList& list) {
  std::vector<Row> rows;
  int top = session.Margins().top;
  for (int32_t i = 0; i < list.items.Count(); ++i) {
    const ListEntry* entry = list.items.At(i);
    Row row;
    row.id = i;
    row.title = Wide(entry->title);
    row.colour = entry->font_colour;
    row.icon = IconLook(entry->icon.image());
    row.height = entry->height > 0 ? entry->height : kDefaultEntryHeight;
    row.top = top;
    top += row.height;
    rows.push_back(std::move(row));
  }
  return rows;
}

Level* LevelOf(PopupSession& session, HWND window) {
  for (auto& level : session.levels)
    if (level.window == window) return &level;
  return nullptr;
}

// Where a drop list's parts lie in its window: the entries' area and, when the entries do not
// fit, the scroll bar beside it with its groove and thumb.
struct ListGeometry {
  RECT entries{};
  bool bar = false;
  RECT bar_area{}, up{}, down{}, groove{}, thumb{};
};

ListGeometry MeasureList(const PopupSession& s, const Level& level, const RECT& all) {
  ListGeometry g;
  const RECT m = s.Margins();
  g.entries = {m.left, m.top, std::max<LONG>(m.left, all.right - m.right), std::max<LONG>(m.top, all.bottom - m.bottom)};
  const int visible = g.entries.bottom - g.entries.top;
  const int content = level.content_height - m.top - m.bottom;
  g.bar = content > visible && visible > 0;
  if (!g.bar) return g;
  const int width = std::clamp<int>(s.Param(4, 10), 1, std::max<int>(1, g.entries.right - g.entries.left));
  g.entries.right -= width;
  g.bar_area = {g.entries.right, g.entries.top, g.entries.right + width, g.entries.bottom};
  RECT inner{g.bar_area.left + s.Param(5), g.bar_area.top + s.Param(6), g.bar_area.right - s.Param(7),
             g.bar_area.bottom - s.Param(8)};
  if (inner.right < inner.left) inner.right = inner.left;
  if (inner.bottom < inner.top) inner.bottom = inner.top;
  const int buttons = s.look->Draws(s.Slot(kBarUp)) ? std::clamp<int>(s.Param(10, 14), 0, (inner.bottom - inner.top) / 3) : 0;
  g.up = {inner.left, inner.top, inner.right, inner.top + buttons};
  g.down = {inner.left, inner.bottom - buttons, inner.right, inner.bottom};
  g.groove = {inner.left, g.up.bottom, inner.right, g.down.top};
  const int track = g.groove.bottom - g.groove.top;
  const int length = std::clamp(std::max(s.Param(9, 24), track * visible / std::max(content, 1)), 0, track);
  const int most = std::max(content - visible, 1);
  const int offset = (track - length) * std::clamp(level.scroll, 0, most) / most;
  g.thumb = {inner.left, g.groove.top + offset, inner.right, g.groove.top + offset + length};
  return g;
}

// The colour of a row's title: its own, else dark or light over the part it sits on; a highlighted
// menu item's title always takes the ink of the skin's highlighted part.
COLORREF RowInk(const PopupSession& s, const Row& row, size_t under, bool hot = false) {
  return GdiColour(hot && s.menu ? 0 : row.colour, InkOverTone(SkinElementTone(*s.look, under)));
}

void PaintMenu(HDC dc, const PopupSession& s, const Level& level, const RECT& all) {
  const SkinLook& look = *s.look;
  const RECT m = s.Margins();
  const int title_left = MenuTitleLeft(s);
  const SIZE arrow = MenuArrow(s);
  std::vector<bool> arrow_drawn(level.rows.size(), false);
  SkinCanvas canvas(dc);
  canvas.Paint(look, s.Slot(kMenuBack), all);
  canvas.Paint(look, s.Slot(kMenuIcons), {m.left, m.top, std::max<LONG>(m.left, title_left - 2), all.bottom - m.bottom});
  for (size_t i = 0; i < level.rows.size(); ++i) {
    const Row& row = level.rows[i];
    const RECT box{m.left, row.top, all.right - m.right, row.top + row.height};
    if (row.separator) {
      canvas.Paint(look, s.Slot(kMenuSeparator), {title_left, box.top, box.right - 4, box.bottom});
      continue;
    }
    canvas.Paint(look, s.Slot(static_cast<int>(i) == level.hot ? kMenuHot : kMenuItem), box);
    if (row.icon) {  // centred in the icon column, at the menu's icon size
      const int left = m.left + std::max<int>(0, (title_left - 2 - m.left - s.icon.cx) / 2);
      const int top = box.top + (row.height - s.icon.cy) / 2;
      canvas.Paint(*row.icon, 0, {left, top, left + s.icon.cx, top + s.icon.cy});
    }
    if (row.has_children) {
      const int top = box.top + (row.height - arrow.cy) / 2;
      arrow_drawn[i] = canvas.Paint(look, s.Slot(kMenuArrow),
                                    {box.right - 4 - arrow.cx, top, box.right - 4, top + arrow.cy});
    }
  }
  canvas.Close();
  for (size_t i = 0; i < level.rows.size(); ++i) {
    const Row& row = level.rows[i];
    if (row.separator) continue;
    const bool hot = static_cast<int>(i) == level.hot;
    const size_t under = look.Draws(s.Slot(hot ? kMenuHot : kMenuItem)) ? s.Slot(hot ? kMenuHot : kMenuItem)
                                                                         : s.Slot(kMenuBack);
    const COLORREF ink = RowInk(s, row, under, hot);
    RECT text{title_left, row.top, all.right - m.right - arrow.cx - 8, row.top + row.height};
    DrawPopupText(dc, text, row.title, s.font, ink, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    if (!row.shortcut.empty())
      DrawPopupText(dc, text, row.shortcut, s.font, ink, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (row.has_children && !arrow_drawn[i]) {
      RECT glyph{text.right, row.top, all.right - m.right - 4, row.top + row.height};
      DrawPopupText(dc, glyph, L"\x25B6", s.font, ink, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
  }
}

void PaintList(HDC dc, const PopupSession& s, const Level& level, const RECT& all) {
  const SkinLook& look = *s.look;
  const ListGeometry g = MeasureList(s, level, all);
  // Even rows (the second, fourth ...) take their own run when the skin has one.
  const bool even_run = look.Draws(s.Slot(kListEvenEntry)) || look.Draws(s.Slot(kListEvenEntry + 1));
  auto slot_of = [&](size_t i) {
    const size_t first = (i % 2 == 1 && even_run) ? kListEvenEntry : kListEntry;
    return s.Slot(first + (static_cast<int32_t>(i) == s.selected ? 2 : 0) + (static_cast<int>(i) == level.hot ? 1 : 0));
  };
  SkinCanvas canvas(dc);
  canvas.Paint(look, s.Slot(kListBack), all);
  for (size_t i = 0; i < level.rows.size(); ++i) {
    const Row& row = level.rows[i];
    RECT box{g.entries.left, row.top - level.scroll, g.entries.right, row.top - level.scroll + row.height};
    box.top = std::max(box.top, g.entries.top);
    box.bottom = std::min(box.bottom, g.entries.bottom);
    if (box.bottom > box.top) canvas.Paint(look, slot_of(i), box);
  }
  if (g.bar) {
    canvas.Paint(look, s.Slot(kBarBack), g.bar_area);
    canvas.Paint(look, s.Slot(kBarGroove), g.groove);
    canvas.Paint(look, s.Slot(kBarUp), g.up);
    canvas.Paint(look, s.Slot(kBarDown), g.down);
    canvas.Paint(look, s.Slot(kBarThumb), g.thumb);
  }
  canvas.Close();
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, g.entries.left, g.entries.top, g.entries.right, g.entries.bottom);
  for (size_t i = 0; i < level.rows.size(); ++i) {
    const Row& row = level.rows[i];
    RECT text{g.entries.left + kListTextIndent, row.top - level.scroll, g.entries.right - kListTextIndent,
              row.top - level.scroll + row.height};
    if (text.bottom < g.entries.top || text.top > g.entries.bottom) continue;
    if (row.icon) {
      const int top = text.top + (row.height - s.icon.cy) / 2;
      SkinCanvas canvas(dc);
      canvas.Paint(*row.icon, 0, {text.left, top, text.left + s.icon.cx, top + s.icon.cy});
      text.left += s.icon.cx + kListTextIndent;
    }
    const size_t under = look.Draws(slot_of(i)) ? slot_of(i) : s.Slot(kListBack);
    DrawPopupText(dc, text, row.title, s.font, RowInk(s, row, under),
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  }
  RestoreDC(dc, saved);
}

void PaintLevel(HDC dc, HWND window) {
  PopupSession* session = Current();
  Level* level = session ? LevelOf(*session, window) : nullptr;
  if (!level) return;
  RECT all;
  GetClientRect(window, &all);
  if (session->menu) PaintMenu(dc, *session, *level, all);
  else PaintList(dc, *session, *level, all);
}

// Painted off-screen, then copied, so a redraw does not flicker.
void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT all;
  GetClientRect(window, &all);
  gdi::MemoryDc memory(CreateCompatibleDC(dc));
  gdi::Bitmap picture(CreateCompatibleBitmap(dc, std::max<LONG>(all.right, 1), std::max<LONG>(all.bottom, 1)));
  if (memory && picture) {
    gdi::SelectGuard selected(memory.get(), picture.get());
    PaintLevel(memory.get(), window);
    BitBlt(dc, 0, 0, all.right, all.bottom, memory.get(), 0, 0, SRCCOPY);
  } else {
    PaintLevel(dc, window);
  }
  EndPaint(window, &paint);
}

LRESULT CALLBACK PopupProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_PRINTCLIENT:
      PaintLevel(reinterpret_cast<HDC>(wparam), window);
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_CAPTURECHANGED:
      // Another window took the mouse: the pop-up closes.
      if (PopupSession* session = Current(); session && !session->levels.empty() && session->levels[0].window == window)
        session->done = true;
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

HWND OpenLevelWindow(PopupSession& session, Level& level, POINT at, int width, int height, bool flip_left_of = false,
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

void CloseLevelsFrom(PopupSession& session, size_t first) {
  while (session.levels.size() > first) {
    if (session.levels.back().window) DestroyWindow(session.levels.back().window);
    session.levels.pop_back();
  }
}

// Opens the sub-menu of the hot row of level `index` (a menu row that has children).
void OpenSubMenu(PopupSession& session, size_t index) {
  Level& level = session.levels[index];
  if (level.hot < 0 || !level.rows[static_cast<size_t>(level.hot)].has_children) return;
  CloseLevelsFrom(session, index + 1);
  const Row& row = session.levels[index].rows[static_cast<size_t>(level.hot)];
  int width = 0;
  Level child;
  child.rows = MenuRows(session, row.id, &width);
  if (child.rows.empty()) return;
  const RECT margins = session.Margins();
  child.content_height = RowHeightSum(child.rows) + margins.top + margins.bottom;
  RECT parent_rect;
  GetWindowRect(level.window, &parent_rect);
  POINT at{parent_rect.right - 2, parent_rect.top + row.top - margins.top};
  session.levels.push_back(std::move(child));
  OpenLevelWindow(session, session.levels.back(), at, width, session.levels.back().content_height, true,
                  parent_rect.left + 2);
}

void SetHot(PopupSession& session, size_t index, int hot) {
  Level& level = session.levels[index];
  if (level.hot == hot) return;
  level.hot = hot;
  if (hot >= 0 && !session.menu) {
    // Keep the hot entry of a scrolled list in view.
    RECT client;
    GetClientRect(level.window, &client);
    const RECT margins = session.Margins();
    const int top = margins.top, bottom = client.bottom - margins.bottom;
    const Row& row = level.rows[static_cast<size_t>(hot)];
    if (row.top - level.scroll < top) level.scroll = row.top - top;
    if (row.top + row.height - level.scroll > bottom) level.scroll = row.top + row.height - bottom;
  }
  InvalidateRect(level.window, nullptr, FALSE);
}

void Choose(PopupSession& session, const Row& row) {
  if (row.separator) return;
  session.chosen = true;
  session.choice = row.id;
  session.done = true;
}

// The row of the level under a screen point: -1 when none (a margin, a drop list's scroll bar),
// -2 when the point is outside the level.
int RowAt(const PopupSession& session, const Level& level, POINT screen) {
  RECT rect;
  GetWindowRect(level.window, &rect);
  if (!PtInRect(&rect, screen)) return -2;
  if (!session.menu) {
    const RECT all{0, 0, rect.right - rect.left, rect.bottom - rect.top};
    const RECT entries = MeasureList(session, level, all).entries;
    const POINT at{screen.x - rect.left, screen.y - rect.top};
    if (!PtInRect(&entries, at)) return -1;
  }
  const int y = screen.y - rect.top + level.scroll;
  for (size_t i = 0; i < level.rows.size(); ++i)
    if (y >= level.rows[i].top && y < level.rows[i].top + level.rows[i].height) return static_cast<int>(i);
  return -1;
}

// Scrolls a drop list by `pixels` (up when negative), within its entries.
void ScrollListBy(PopupSession& session, int pixels) {
  if (session.levels.empty()) return;
  Level& level = session.levels[0];
  RECT client;
  GetClientRect(level.window, &client);
  const int most = std::max(0, level.content_height - static_cast<int>(client.bottom));
  if (most == 0) return;
  level.scroll = std::clamp(level.scroll + pixels, 0, most);
  InvalidateRect(level.window, nullptr, FALSE);
}

// A press on a drop list's scroll bar pages toward the press: up above the thumb, down below it.
void PageAt(PopupSession& session, POINT screen) {
  Level& level = session.levels[0];
  RECT rect;
  GetWindowRect(level.window, &rect);
  const RECT all{0, 0, rect.right - rect.left, rect.bottom - rect.top};
  const ListGeometry g = MeasureList(session, level, all);
  const POINT at{screen.x - rect.left, screen.y - rect.top};
  if (!g.bar || !PtInRect(&g.bar_area, at)) return;
  const int page = std::max<int>(g.entries.bottom - g.entries.top, 1);
  if (at.y < g.thumb.top) ScrollListBy(session, -page);
  else if (at.y >= g.thumb.bottom) ScrollListBy(session, page);
}

void OnMouse(PopupSession& session, UINT message, POINT screen) {
  for (size_t index = session.levels.size(); index-- > 0;) {
    const int row = RowAt(session, session.levels[index], screen);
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
    } else if (message == WM_LBUTTONDOWN && row == -1 && !session.menu) {
      PageAt(session, screen);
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

void OnKey(PopupSession& session, WPARAM key) {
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

void OnWheel(PopupSession& session, int delta) {
  if (!session.menu) ScrollListBy(session, -delta / WHEEL_DELTA * 3 * kDefaultEntryHeight);
}

bool OverAnyLevel(const PopupSession& session, POINT screen) {
  for (const Level& level : session.levels) {
    RECT rect;
    if (GetWindowRect(level.window, &rect) && PtInRect(&rect, screen)) return true;
  }
  return false;
}

// Runs the session until it is done; answers whether an entry was chosen.
bool RunSession(PopupSession& session) {
  PopupSession* outer = Current();
  Current() = &session;
  SetCapture(session.levels[0].window);
  // Only a pointer that moves hovers: the system also reports a move where the pointer stands still
  // (a pop-up appearing under it, a window coming or going), and a pop-up opened under a still
  // pointer would then open the sub-menu of the row beneath it unasked, which Esc would close
  // instead of the menu.
  POINT pointer{};
  GetCursorPos(&pointer);
  MSG message;
  while (!session.done) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (got < 0) break;
    if (FilterKeyMessage(message)) continue;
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
        // The pop-up holds the capture, so no WM_SETCURSOR comes: the pointer is set here.
        if (message.message == WM_MOUSEMOVE) {
          ShowPopupPointer(session.pointer, OverAnyLevel(session, screen));
          const bool still = screen.x == pointer.x && screen.y == pointer.y;
          pointer = screen;
          if (still) continue;
        }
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

void ShowMenu(int32_t menu, POINT at, HWND owner) {
  if (Showing() || !FindPopupList(menu) || !RegisterPopupClass(kPopupClass, PopupProc, CS_DROPSHADOW)) return;
  const PopupList* list = FindPopupList(menu);
  PopupSession session;
  session.handle = menu;
  session.menu = true;
  session.pointer = PopupPointerForWindow(owner, true);
  session.look = PopupSkinLook(kKindMenu, list->skin);
  session.run = kMenuRun;
  session.font = PopupFontFromBlob(list->font);
  session.icon = {std::clamp(list->icon_width, 1, 256), std::clamp(list->icon_height, 1, 256)};
  int width = 0;
  Level top;
  top.rows = MenuRows(session, 0, &width);
  if (top.rows.empty()) return;
  const RECT margins = session.Margins();
  top.content_height = RowHeightSum(top.rows) + margins.top + margins.bottom;
  session.levels.push_back(std::move(top));
  if (!OpenLevelWindow(session, session.levels[0], at, width, session.levels[0].content_height)) return;
  if (RunSession(session)) ChooseMenuItem(menu, session.choice);
}

// Shows a drop list in `look` (its parts from `run`); a null look takes the list's own skin.
void ShowList(int32_t list_handle, POINT at, int width, int height, const PopupPointer& pointer,
              std::shared_ptr<const SkinLook> look = nullptr, SkinRun run = kListRun) {
  const PopupList* list = FindPopupList(list_handle);
  if (Showing() || !list || list->kind_code != kKindDropList ||
      !RegisterPopupClass(kPopupClass, PopupProc, CS_DROPSHADOW))
    return;
  PopupSession session;
  session.handle = list_handle;
  session.pointer = pointer;
  session.run = look ? run : kListRun;
  session.look = look ? std::move(look) : PopupSkinLook(kKindDropList, list->skin);
  session.font = PopupFontFromBlob(list->font);
  session.icon = {std::clamp(list->icon_width, 1, 256), std::clamp(list->icon_height, 1, 256)};
  Level level;
  level.rows = ListRows(session, *list);
  if (level.rows.empty()) return;
  const RECT margins = session.Margins();
  level.content_height = RowHeightSum(level.rows) + margins.top + margins.bottom;
  if (list->items.Valid(list->selected)) {
    level.hot = list->selected;
    session.selected = list->selected;
  }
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
  if (PopupSession* session = Current(); session && session->handle == handle) {
    session->done = true;
    session->chosen = false;
    if (!session->levels.empty()) PostMessageW(session->levels[0].window, WM_NULL, 0, 0);
  }
}

// Chooses an entry of the deepest open level as a click would (see ChoosePopupItemForTesting).
int32_t ChooseShownEntry(HWND window, int32_t index, const char16_t* title) {
  PopupSession* session = Current();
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
  // The list takes the combo box's skin, which carries a drop list's parts from its slot 24; a
  // combo box drawn without skin gives its list the drop list's default look.
  std::shared_ptr<const SkinLook> look = ControlSkinLook(*combo);
  const bool has_list = look && look->Draws(kComboListRun.element + kListBack);
  ShowList(list, {rect.left, rect.bottom}, width, height, PopupPointerFor(control, false), has_list ? look : nullptr,
           kComboListRun);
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
  if (PopupSession* session = Current()) {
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
  ShowMenu(menu, {x, y}, reinterpret_cast<HWND>(static_cast<intptr_t>(owner)));
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL PopUp_DownlistEx(int32_t list, int32_t x, int32_t y, int32_t width,
                                                       int32_t height, EngineAddress owner, int32_t flag,
                                                       int32_t further1, int32_t further2, int32_t owner_control) {
  // The control it was opened for serves its pointer: the owner control, else the owner window's.
  const PopupPointer pointer = owner_control ? PopupPointerFor(owner_control, false)
                                             : PopupPointerForWindow(reinterpret_cast<HWND>(owner), false);
  ShowList(list, {x, y}, width, height, pointer);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL PopUp_DownlistEx_ComboboxEx(int32_t control) { ShowComboList(control); }

LUMO_ENGINE_API void LUMO_ENGINE_CALL Close_DownlistEx_ComboboxEx(int32_t control) {
  if (const int32_t list = ComboDropList(control, false)) CloseShown(list);
}

LUMO_BOX_TESTING_API int32_t LUMO_ENGINE_CALL ChoosePopupItemForTesting(EngineAddress window, int32_t index,
                                                                        const char16_t* title) {
  return ChooseShownEntry(reinterpret_cast<HWND>(window), index, title);
}
