// Drawing and input of the item kinds: toolbar, tree list, icon list, list box, super list and
// table. Each view draws the kind's state (item_kinds.h) into the control's picture, finds the
// item a mouse message concerns and hands the message on (item_pointer_events.h), which raises
// the common pointer codes and then the item events; keys reach the common handling.
#include "engine/items/win/item_views.h"

#include "engine/abi/input_testing_exports.h"

#include <objidl.h>
#include <windows.h>
#include <windowsx.h>

#include <gdiplus.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "common/text/text_convert.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/plain_palette.h"
#include "engine/core/engine_blocks.h"
#include "engine/items/win/item_element_views.h"
#include "engine/items/win/item_fills.h"
#include "engine/items/win/item_pointer_events.h"
#include "engine/items/item_kinds.h"
#include "engine/abi/shell_exports.h"

namespace lumo::engine {
namespace {

// ---- look -----------------------------------------------------------------------------------

constexpr int kScrollBarWidth = 10;

void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour) {
  gdi::SelectGuard pen(dc, GetStockObject(DC_PEN));
  SetDCPenColor(dc, colour);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// An ArgbColour as a GDI colour; 0 (the default) draws in the normal ink.
COLORREF Ink(int32_t argb, COLORREF fallback = plain::kInk) {
  if (argb == 0) return fallback;
  const auto c = static_cast<uint32_t>(argb);
  return RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

void Text(HDC dc, const std::u16string& text, RECT rect, UINT format, COLORREF colour) {
  if (text.empty()) return;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()), &rect,
            format | DT_NOPREFIX | DT_END_ELLIPSIS);
}

int TextWidth(HDC dc, const std::u16string& text) {
  SIZE size{};
  if (!text.empty())
    GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()), &size);
  return size.cx;
}

// Draws an engine image scaled into the rectangle; nothing for no image.
void DrawIcon(HDC dc, int32_t image, int x, int y, int width, int height) {
  if (!image) return;
  auto* picture = reinterpret_cast<Gdiplus::GpImage*>(GetImageAttributeEx(image, 0));
  if (!picture) return;
  Gdiplus::GpGraphics* raw = nullptr;
  if (Gdiplus::DllExports::GdipCreateFromHDC(dc, &raw) != Gdiplus::Ok) return;
  gdi::GdipGraphics graphics(raw);
  Gdiplus::DllExports::GdipSetInterpolationMode(graphics.get(), Gdiplus::InterpolationModeHighQualityBicubic);
  Gdiplus::DllExports::GdipDrawImageRectI(graphics.get(), picture, x, y, width, height);
}

// A small triangle: pointing right (folded) or down (unfolded).
void FoldMark(HDC dc, int cx, int cy, bool expanded) {
  POINT p[3];
  if (expanded) {
    p[0] = {cx - 4, cy - 2};
    p[1] = {cx + 4, cy - 2};
    p[2] = {cx, cy + 3};
  } else {
    p[0] = {cx - 2, cy - 4};
    p[1] = {cx + 3, cy};
    p[2] = {cx - 2, cy + 4};
  }
  gdi::SelectGuard pen(dc, GetStockObject(DC_PEN));
  gdi::SelectGuard brush(dc, GetStockObject(DC_BRUSH));
  SetDCPenColor(dc, plain::kMuted);
  SetDCBrushColor(dc, plain::kMuted);
  Polygon(dc, p, 3);
}

// A vertical scroll bar drawn along the right edge when the content is taller than the view.
void ScrollBar(HDC dc, int width, int height, int content, int scroll) {
  if (content <= height || height <= 0) return;
  const RECT track{width - kScrollBarWidth, 1, width - 1, height - 1};
  Fill(dc, track, plain::kScrollTrack);
  const int span = height - 2;
  const int thumb = std::max(16, span * height / content);
  const int top = 1 + (span - thumb) * scroll / std::max(1, content - height);
  Fill(dc, {width - kScrollBarWidth + 2, top, width - 3, top + thumb}, plain::kScrollThumb);
}

int ClampScroll(int scroll, int content, int height) { return std::clamp(scroll, 0, std::max(0, content - height)); }

// Brings [top, top + h) into a view of `height` pixels scrolled by `scroll`.
int ScrollToShow(int scroll, int top, int h, int height) {
  if (top < scroll) return top;
  if (top + h > scroll + height) return top + h - height;
  return scroll;
}

int32_t OwnEvent(int32_t handle, int32_t event_number, int32_t a1, int32_t a2 = 0, int32_t a3 = 0, int32_t a4 = 0) {
  const EngineControl* control = FindControl(handle);
  if (!control) return 0;
  return RaiseControlEvent(handle, EventCodeOf(control->event_offset, event_number), a1, a2, a3, a4);
}

int32_t Prop(int32_t handle, int32_t index, int32_t fallback) {
  const int32_t value = PropertyInt(handle, index);
  return value > 0 ? value : fallback;
}

POINT MousePoint(LPARAM lparam) { return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}; }

template <class State>
ListViewState* ViewOf(int32_t handle) {
  return KindState<State>(handle);
}

// ---- toolbar --------------------------------------------------------------------------------

constexpr int kToolbarIcon = 16;

// The buttons' left and right edges; a hidden button (size 0) takes no room.
std::vector<std::pair<int, int>> ToolbarSpans(HDC dc, const ListKindState& bar) {
  std::vector<std::pair<int, int>> spans;
  int x = 2;
  for (const auto& e : bar.items.entries()) {
    int w = e.width;
    if (w == 0) {
      spans.emplace_back(x, x);
      continue;
    }
    if (w < 0) w = 12 + (e.icon.image() ? kToolbarIcon + (e.title.empty() ? 0 : 4) : 0) + TextWidth(dc, e.title);
    spans.emplace_back(x, x + w);
    x += w + 2;
  }
  return spans;
}

int ToolbarHit(HWND window, const ListKindState& bar, POINT p) {
  std::vector<std::pair<int, int>> spans;
  {
    gdi::WindowDc dc(window);
    gdi::SelectGuard font(dc.get(), ControlFont());
    spans = ToolbarSpans(dc.get(), bar);
  }
  for (size_t i = 0; i < spans.size(); ++i)
    if (p.x >= spans[i].first && p.x < spans[i].second) return static_cast<int>(i);
  return -1;
}

void PaintToolbar(const EngineControl& control, HDC dc, int width, int height) {
  ListKindState& bar = *KindState<ListKindState>(control.handle);
  const ItemFills fills = ItemFillsOf(control);
  const bool skinned = fills.own_skin;
  Fill(dc, {0, 0, width, height}, skinned ? fills.back : plain::kItemBarFace);
  Line(dc, 0, height - 1, width, height - 1, skinned ? fills.line : plain::kGrid);
  const auto spans = ToolbarSpans(dc, bar);
  const auto& entries = bar.items.entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const ListEntry& e = entries[i];
    const auto [left, right] = spans[i];
    if (left == right) continue;
    const RECT box{left, 2, right, height - 3};
    const bool pressed = bar.pressed == static_cast<int>(i) && bar.hover == static_cast<int>(i);
    if (pressed || e.selected) {
      Fill(dc, box, skinned ? fills.selected : pressed ? plain::kPressed : plain::kSelected);
      Frame(dc, box, plain::kAccent);
    } else if (bar.hover == static_cast<int>(i)) {
      Fill(dc, box, fills.hover);
      Frame(dc, box, plain::kHoverLine);
    }
    int x = left + 6;
    if (e.icon.image()) {
      DrawIcon(dc, e.icon.image(), x, (height - kToolbarIcon) / 2, kToolbarIcon, kToolbarIcon);
      x += kToolbarIcon + 4;
    }
    Text(dc, e.title, {x, 0, right - 4, height}, DT_LEFT | DT_VCENTER | DT_SINGLELINE, Ink(e.font_colour, fills.ink));
    DrawElements(dc, control.handle, 1, static_cast<int32_t>(i), -1, box, e.font_colour);
  }
}

bool ToolbarMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  if (RunsCommonHandling(window)) return false;
  ListKindState* bar = KindState<ListKindState>(handle);
  if (!bar) return false;
  // A hidden button takes no room: nothing hits it.
  const int hit = IsItemPointerMessage(message) ? ToolbarHit(window, *bar, MousePoint(lparam)) : -1;
  return HandleItemPointer(handle, window, message, wparam, lparam, hit, kItemEvents, &ViewOf<ListKindState>, result);
}

// ---- tree list ------------------------------------------------------------------------------

constexpr int kTreeIndent = 16;
constexpr int kTreeIcon = 16;

struct TreeRow {
  int32_t item;
  int top;
  int height;
};

// The rows shown: items whose ancestors are all unfolded; an item of height 0 takes no room.
std::vector<TreeRow> TreeRows(const TreeListItems& items) {
  std::vector<TreeRow> rows;
  int y = 0;
  for (int32_t i = 0; i < items.GetItemCount();) {
    const TreeListItem* it = items.Item(i);
    if (it->height > 0) {
      rows.push_back({i, y, it->height});
      y += it->height;
    }
    i += it->expanded ? 1 : it->descendant_count + 1;
  }
  return rows;
}

int RowsHeight(const std::vector<TreeRow>& rows) { return rows.empty() ? 0 : rows.back().top + rows.back().height; }

int RowOfItem(const std::vector<TreeRow>& rows, int32_t item) {
  for (size_t r = 0; r < rows.size(); ++r)
    if (rows[r].item == item) return static_cast<int>(r);
  return -1;
}

int ViewHeight(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return client.bottom;
}

void ApplyScrollTo(TreeKindState& tree, const std::vector<TreeRow>& rows, int height) {
  if (tree.scroll_to < 0) return;
  const int r = RowOfItem(rows, tree.scroll_to);
  tree.scroll_to = -1;
  if (r >= 0) tree.scroll = ScrollToShow(tree.scroll, rows[static_cast<size_t>(r)].top, rows[static_cast<size_t>(r)].height, height);
}

void PaintTree(const EngineControl& control, HDC dc, int width, int height) {
  TreeKindState& tree = *KindState<TreeKindState>(control.handle);
  const auto rows = TreeRows(tree.items);
  const int content = RowsHeight(rows);
  ApplyScrollTo(tree, rows, height);
  tree.scroll = ClampScroll(tree.scroll, content, height);
  const int32_t selected = PropertyInt(control.handle, kPropIndexSelection);
  const int right_edge = width - (content > height ? kScrollBarWidth : 0);
  const ItemFills fills = ItemFillsOf(control);
  Fill(dc, {0, 0, width, height}, fills.back);
  for (const auto& row : rows) {
    const int top = row.top - tree.scroll;
    if (top + row.height <= 0) continue;
    if (top >= height) break;
    const TreeListItem& it = *tree.items.Item(row.item);
    const int row_right = it.width > 0 ? std::min(right_edge, it.width) : right_edge;
    const RECT band{1, top, row_right - 1, top + row.height};
    if (row.item == selected) {
      Fill(dc, band, fills.selected);
      Frame(dc, band, plain::kAccent);
    } else if (row.item == tree.hover) {
      Fill(dc, band, fills.hover);
    }
    int x = 4 + it.level * kTreeIndent;
    if (tree.items.HasShownChild(row.item)) FoldMark(dc, x + kTreeIndent / 2, top + row.height / 2, it.expanded);
    x += kTreeIndent;
    if (it.icon.image()) {
      DrawIcon(dc, it.icon.image(), x, top + (row.height - kTreeIcon) / 2, kTreeIcon, kTreeIcon);
      x += kTreeIcon + 4;
    }
    // The item's width bounds its band and elements; its title runs on to the row's right edge.
    Text(dc, it.title, {x, top, right_edge - 4, top + row.height}, DT_LEFT | DT_VCENTER | DT_SINGLELINE, Ink(it.font_colour, fills.ink));
    DrawElements(dc, control.handle, 1, row.item, -1, band, it.font_colour);
  }
  ScrollBar(dc, width, height, content, tree.scroll);
  Frame(dc, {0, 0, width, height}, fills.line);
}

// The item's fold button was hit: event 10; the fold flips when the handler answers 0.
void FoldButton(int32_t handle, int32_t item) {
  const int32_t answer = OwnEvent(handle, kTreeFoldEvent, item);
  TreeKindState* tree = FindControl(handle) ? KindState<TreeKindState>(handle) : nullptr;
  if (!tree || answer != 0) return;
  if (TreeListItem* it = tree->items.Item(item)) it->expanded = !it->expanded;
  RequestRedraw(handle);
}

// Makes the item the selected one and brings it into view.
void SelectTreeItem(int32_t handle, int32_t item) {
  TreeKindState* tree = KindState<TreeKindState>(handle);
  if (!tree || !tree->items.Valid(item)) return;
  SetPropertyInt(handle, kPropIndexSelection, item);
  tree->scroll_to = item;
  RequestRedraw(handle);
}

// A key chose the item: selected, and event 0.
void ChooseTreeItem(int32_t handle, int32_t item) {
  SelectTreeItem(handle, item);
  if (FindControl(handle)) OwnEvent(handle, kItemEvents.left_click, item);
}

// The mouse on the tree: a press on an item selects it; the fold button and the scroll bar are no
// item. A double click on an item with children also folds or unfolds it, after its event 6.
bool TreeMouse(int32_t handle, TreeKindState& tree, HWND window, UINT message, WPARAM wparam, LPARAM lparam,
               LRESULT* result) {
  const POINT p = MousePoint(lparam);
  const auto rows = TreeRows(tree.items);
  const int content = RowsHeight(rows);
  RECT client{};
  GetClientRect(window, &client);
  int32_t item = -1;
  for (const auto& row : rows)
    if (p.y + tree.scroll >= row.top && p.y + tree.scroll < row.top + row.height) item = row.item;
  if (message == WM_MOUSELEAVE) item = -1;
  const bool press = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
  int32_t fold = -1;
  if (press && content > client.bottom && p.x >= client.right - kScrollBarWidth) {
    if (message == WM_LBUTTONDOWN) {  // the scroll bar: a page up or down
      const int height = client.bottom;
      const int span = std::max(1, height - 2);
      const int thumb_top = 1 + (span - std::max(16, span * height / content)) * tree.scroll / std::max(1, content - height);
      tree.scroll = ClampScroll(tree.scroll + (p.y < thumb_top ? -height : height), content, height);
      RequestRedraw(handle);
    }
    item = -1;
  } else if (press && item >= 0) {
    const TreeListItem& it = *tree.items.Item(item);
    const int fold_left = 4 + it.level * kTreeIndent;
    if (tree.items.HasShownChild(item) && p.x >= fold_left && p.x < fold_left + kTreeIndent) {
      fold = item;
      item = -1;
    } else if (message == WM_LBUTTONDOWN) {
      SelectTreeItem(handle, item);
    } else if (tree.items.HasShownChild(item)) {
      fold = item;
    }
  }
  const bool handled =
      HandleItemPointer(handle, window, message, wparam, lparam, item, kItemEvents, &ViewOf<TreeKindState>, result);
  if (fold >= 0 && FindControl(handle)) FoldButton(handle, fold);
  return handled;
}

bool TreeMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  if (RunsCommonHandling(window)) return false;
  TreeKindState* tree = KindState<TreeKindState>(handle);
  if (!tree) return false;
  const int height = ViewHeight(window);
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return TreeMouse(handle, *tree, window, message, wparam, lparam, result);
    case WM_CAPTURECHANGED:
      return HandleItemPointer(handle, window, message, wparam, lparam, -1, kItemEvents, &ViewOf<TreeKindState>, result);
    case WM_MOUSEWHEEL: {
      const auto rows = TreeRows(tree->items);
      const int delta = GET_WHEEL_DELTA_WPARAM(wparam);
      tree->scroll = ClampScroll(tree->scroll - delta * 60 / WHEEL_DELTA, RowsHeight(rows), height);
      RequestRedraw(handle);
      return false;
    }
    case WM_KEYDOWN: {
      const auto rows = TreeRows(tree->items);
      if (rows.empty()) return false;
      const int32_t selected = PropertyInt(handle, kPropIndexSelection);
      const int r = RowOfItem(rows, selected);
      const TreeListItem* it = tree->items.Item(selected);
      int32_t target = -1;
      switch (wparam) {
        case VK_UP: target = rows[static_cast<size_t>(r > 0 ? r - 1 : 0)].item; break;
        case VK_DOWN: target = rows[static_cast<size_t>(r < 0 ? 0 : std::min<int>(r + 1, static_cast<int>(rows.size()) - 1))].item; break;
        case VK_HOME: target = rows.front().item; break;
        case VK_END: target = rows.back().item; break;
        case VK_LEFT:
          if (it && tree->items.HasShownChild(selected) && it->expanded) FoldButton(handle, selected);
          else if (it && it->parent >= 0) target = it->parent;
          break;
        case VK_RIGHT:
          if (it && tree->items.HasShownChild(selected) && !it->expanded) FoldButton(handle, selected);
          else if (it && it->child_count > 0) target = selected + 1;
          break;
        default: break;
      }
      if (target >= 0 && target != selected && FindControl(handle)) ChooseTreeItem(handle, target);
      return false;
    }
    default:
      return false;
  }
}

// ---- icon list ------------------------------------------------------------------------------

struct IconGrid {
  int cell_width, cell_height, icon_width, icon_height, spacing, columns;
  int x_spacing;  // the spacing between columns, widened so the columns fill the width
};

IconGrid GridOf(int32_t handle, int width) {
  IconGrid g{Prop(handle, 9, 84), Prop(handle, 10, 76), Prop(handle, 13, 32), Prop(handle, 14, 32),
             std::max(0, PropertyInt(handle, 11)), 1, 0};
  const int room = width - kScrollBarWidth;
  g.columns = std::max(1, (room - g.spacing) / (g.cell_width + g.spacing));
  g.x_spacing = std::max(g.spacing, (room - g.columns * g.cell_width) / (g.columns + 1));
  return g;
}

RECT CellRect(const IconGrid& g, int index, int scroll) {
  const int col = index % g.columns, row = index / g.columns;
  const int x = g.x_spacing + col * (g.cell_width + g.x_spacing), y = g.spacing + row * (g.cell_height + g.spacing) - scroll;
  return {x, y, x + g.cell_width, y + g.cell_height};
}

int GridHeight(const IconGrid& g, int count) {
  const int rows = (count + g.columns - 1) / g.columns;
  return g.spacing + rows * (g.cell_height + g.spacing);
}

void PaintIconList(const EngineControl& control, HDC dc, int width, int height) {
  ListKindState& list = *KindState<ListKindState>(control.handle);
  const IconGrid g = GridOf(control.handle, width);
  const int content = GridHeight(g, list.items.Count());
  if (list.scroll_to >= 0) {
    const RECT cell = CellRect(g, list.scroll_to, 0);
    list.scroll = ScrollToShow(list.scroll, cell.top - g.spacing, g.cell_height + 2 * g.spacing, height);
    list.scroll_to = -1;
  }
  list.scroll = ClampScroll(list.scroll, content, height);
  const int32_t selected = PropertyInt(control.handle, kPropIndexSelection);
  const ItemFills fills = ItemFillsOf(control);
  Fill(dc, {0, 0, width, height}, fills.back);
  const auto& entries = list.items.entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const RECT cell = CellRect(g, static_cast<int>(i), list.scroll);
    if (cell.bottom <= 0 || cell.top >= height) continue;
    const ListEntry& e = entries[i];
    if (static_cast<int32_t>(i) == selected) {
      Fill(dc, cell, fills.selected);
      Frame(dc, cell, plain::kAccent);
    } else if (static_cast<int32_t>(i) == list.hover) {
      Fill(dc, cell, fills.hover);
      Frame(dc, cell, plain::kHoverLine);
    }
    const int icon_top = cell.top + 6;
    DrawIcon(dc, e.icon.image(), cell.left + (g.cell_width - g.icon_width) / 2, icon_top, g.icon_width, g.icon_height);
    Text(dc, e.title, {cell.left + 2, icon_top + g.icon_height + 2, cell.right - 2, cell.bottom - 2},
         DT_CENTER | DT_TOP | DT_SINGLELINE, Ink(e.font_colour, fills.ink));
    DrawElements(dc, control.handle, 1, static_cast<int32_t>(i), -1, cell, e.font_colour);
  }
  ScrollBar(dc, width, height, content, list.scroll);
  Frame(dc, {0, 0, width, height}, fills.line);
}

int IconHit(int32_t handle, HWND window, const ListKindState& list, POINT p) {
  RECT client{};
  GetClientRect(window, &client);
  const IconGrid g = GridOf(handle, client.right);
  for (int i = 0; i < list.items.Count(); ++i) {
    const RECT cell = CellRect(g, i, list.scroll);
    if (PtInRect(&cell, p)) return i;
  }
  return -1;
}

bool IconListMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  if (RunsCommonHandling(window)) return false;
  ListKindState* list = KindState<ListKindState>(handle);
  if (!list) return false;
  if (message == WM_MOUSEWHEEL) {
    RECT client{};
    GetClientRect(window, &client);
    const IconGrid g = GridOf(handle, client.right);
    list->scroll = ClampScroll(list->scroll - GET_WHEEL_DELTA_WPARAM(wparam) * (g.cell_height + g.spacing) / WHEEL_DELTA,
                               GridHeight(g, list->items.Count()), client.bottom);
    RequestRedraw(handle);
    return false;
  }
  // Keys need nothing here: the common key code is the list's event 21 (message, window, key
  // code, key data), raised once by the common handling.
  const int hit = IsItemPointerMessage(message) ? IconHit(handle, window, *list, MousePoint(lparam)) : -1;
  if (message == WM_LBUTTONDOWN && hit >= 0) {
    SetPropertyInt(handle, kPropIndexSelection, hit);
    RequestRedraw(handle);
  }
  return HandleItemPointer(handle, window, message, wparam, lparam, hit, kIconListItemEvents, &ViewOf<ListKindState>,
                           result);
}

// ---- list box -------------------------------------------------------------------------------

constexpr int kListRow = 24;

int ListRowHeight(const ListEntry& e) { return e.height > 0 ? e.height : kListRow; }

int ListContentHeight(const ListKindState& list) {
  int content = 0;
  for (const auto& e : list.items.entries()) content += ListRowHeight(e);
  return content;
}

// The mouse over the list box, the super list and the table: a press selects the row under it,
// the rows raise the item events and the wheel scrolls by three rows. `hit_of` gives the row at
// a point (-1: none), `content` the height of everything that scrolls.
template <class List, class HitOf>
bool RowListMouse(List& list, int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, HitOf hit_of,
                  int (*content)(const List&), LRESULT* result) {
  if (RunsCommonHandling(window)) return false;
  if (message == WM_MOUSEWHEEL) {
    list.scroll = ClampScroll(list.scroll - GET_WHEEL_DELTA_WPARAM(wparam) * 3 * kListRow / WHEEL_DELTA, content(list),
                              ViewHeight(window));
    RequestRedraw(handle);
    return false;
  }
  const int hit = IsItemPointerMessage(message) ? hit_of(MousePoint(lparam)) : -1;
  if (message == WM_LBUTTONDOWN && hit >= 0) {
    list.selection = hit;
    RequestRedraw(handle);
  }
  return HandleItemPointer(handle, window, message, wparam, lparam, hit, kItemEvents, &ViewOf<List>, result);
}

void PaintListBox(const EngineControl& control, HDC dc, int width, int height) {
  ListKindState& list = *KindState<ListKindState>(control.handle);
  const int content = ListContentHeight(list);
  list.scroll = ClampScroll(list.scroll, content, height);
  Fill(dc, {0, 0, width, height}, plain::kWhite);
  const int right = width - (content > height ? kScrollBarWidth : 0);
  int y = -list.scroll;
  const auto& entries = list.items.entries();
  for (size_t i = 0; i < entries.size() && y < height; ++i) {
    const ListEntry& e = entries[i];
    const int h = ListRowHeight(e);
    if (y + h > 0) {
      const RECT band{1, y, right - 1, y + h};
      if (static_cast<int32_t>(i) == list.selection) Fill(dc, band, plain::kSelected);
      else if (static_cast<int32_t>(i) == list.hover) Fill(dc, band, plain::kHover);
      int x = 6;
      if (e.icon.image()) {
        DrawIcon(dc, e.icon.image(), x, y + (h - 16) / 2, 16, 16);
        x += 20;
      }
      // The item's elements from here on; the title follows them.
      if (const int after = DrawElements(dc, control.handle, 1, static_cast<int32_t>(i), -1, {x, y, right - 1, y + h},
                                         e.font_colour);
          after > x)
        x = after + 4;
      Text(dc, e.title, {x, y, right - 4, y + h}, DT_LEFT | DT_VCENTER | DT_SINGLELINE, Ink(e.font_colour));
    }
    y += h;
  }
  ScrollBar(dc, width, height, content, list.scroll);
  Frame(dc, {0, 0, width, height}, plain::kBorder);
}

bool ListBoxMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  ListKindState* list = KindState<ListKindState>(handle);
  if (!list) return false;
  auto hit_of = [&](POINT p) {
    int y = -list->scroll;
    for (int i = 0; i < list->items.Count(); ++i) {
      const int h = ListRowHeight(*list->items.At(i));
      if (p.y >= y && p.y < y + h) return i;
      y += h;
    }
    return -1;
  };
  return RowListMouse(*list, handle, window, message, wparam, lparam, hit_of, &ListContentHeight, result);
}

// ---- super list -----------------------------------------------------------------------------

constexpr int kHeaderHeight = 24;

int SuperRowHeight(const SuperListRow& row) { return row.height > 0 ? row.height : kListRow; }
int SuperColumnWidth(const SuperListColumn& column) { return column.width > 0 ? column.width : 80; }

// The header and every row.
int SuperListContentHeight(const SuperListState& list) {
  int content = kHeaderHeight;
  for (const auto& r : list.rows) content += SuperRowHeight(r);
  return content;
}

// What a cell shows: its title, else the text of its first shown text or edit element.
std::u16string CellText(const SuperListState& list, const SuperListRow& row, size_t column) {
  const SuperListCell& cell = row.cells[column];
  if (!cell.title.empty()) return cell.title;
  const ElementLooks& looks = list.columns[column].cell_looks;
  for (size_t s = 0; s < looks.size(); ++s) {
    if (looks[s].kind != kElementText && looks[s].kind != kElementEditText) continue;
    const ElementData* d = ReadableSlot(cell.data, static_cast<int32_t>(s));
    if (d && ElementNumber(d, kVisibleField) != 0 && !d->text.empty()) return BytesToUtf16(d->text);
  }
  return {};
}

void PaintSuperList(const EngineControl& control, HDC dc, int width, int height) {
  SuperListState& list = *KindState<SuperListState>(control.handle);
  const int content = SuperListContentHeight(list);
  list.scroll = ClampScroll(list.scroll, content, height);
  const ItemFills fills = ItemFillsOf(control);
  const bool skinned = fills.own_skin;
  const COLORREF grid = skinned ? fills.line : plain::kGrid;
  Fill(dc, {0, 0, width, height}, fills.back);
  const int right = width - (content > height ? kScrollBarWidth : 0);
  // Rows under the header.
  int y = kHeaderHeight - list.scroll;
  for (size_t r = 0; r < list.rows.size() && y < height; ++r) {
    const SuperListRow& row = list.rows[r];
    const int h = SuperRowHeight(row);
    if (y + h > kHeaderHeight) {
      if (static_cast<int32_t>(r) == list.selection) Fill(dc, {1, y, right - 1, y + h}, fills.selected);
      else if (static_cast<int32_t>(r) == list.hover) Fill(dc, {1, y, right - 1, y + h}, fills.hover);
      int x = 0;
      for (size_t c = 0; c < list.columns.size(); ++c) {
        const int w = SuperColumnWidth(list.columns[c]);
        // A cell that shows elements shows them in place of its title (never under the header).
        const RECT cell{x, std::max(y, kHeaderHeight), std::min(x + w, right) - 1, y + h - 1};
        if (DrawElements(dc, control.handle, 2, static_cast<int32_t>(r), static_cast<int32_t>(c), cell,
                         row.cells[c].font_colour, &row.cells[c].title) == cell.left)
          Text(dc, CellText(list, row, c), {x + 6, y, std::min(x + w, right) - 4, y + h},
               DT_LEFT | DT_VCENTER | DT_SINGLELINE, Ink(row.cells[c].font_colour, fills.ink));
        x += w;
        Line(dc, x - 1, y, x - 1, y + h, grid);
      }
      Line(dc, 1, y + h - 1, right - 1, y + h - 1, grid);
    }
    y += h;
  }
  // The header over everything scrolled under it.
  Fill(dc, {0, 0, right, kHeaderHeight}, fills.head);
  int x = 0;
  for (size_t c = 0; c < list.columns.size(); ++c) {
    const SuperListColumn& column = list.columns[c];
    const int w = SuperColumnWidth(column);
    // A column's own (level 1) elements show in place of its title, as a cell's do.
    const RECT head{x, 0, std::min(x + w, right) - 1, kHeaderHeight - 1};
    if (DrawElements(dc, control.handle, 1, static_cast<int32_t>(c), -1, head, column.font_colour) == head.left)
      Text(dc, column.title, {x + 6, 0, std::min(x + w, right) - 4, kHeaderHeight},
           DT_LEFT | DT_VCENTER | DT_SINGLELINE, Ink(column.font_colour, fills.ink));
    x += w;
    Line(dc, x - 1, 3, x - 1, kHeaderHeight - 3, fills.line);
  }
  Line(dc, 0, kHeaderHeight - 1, right, kHeaderHeight - 1, fills.line);
  ScrollBar(dc, width, height, content, list.scroll);
  Frame(dc, {0, 0, width, height}, fills.line);
}

// The header's column edges, where a column's width is dragged.
void SuperListPointerPlaces(const EngineControl& control, PointerPlaces* places) {
  const SuperListState* list = KindState<SuperListState>(control.handle);
  if (!list) return;
  places->header = kHeaderHeight;
  int x = 0;
  for (const auto& column : list->columns) places->column_edges.push_back((x += SuperColumnWidth(column)) - 1);
}

bool SuperListMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  SuperListState* list = KindState<SuperListState>(handle);
  if (!list) return false;
  auto hit_of = [&](POINT p) {
    int y = kHeaderHeight - list->scroll;
    if (p.y < kHeaderHeight) return -1;
    for (size_t r = 0; r < list->rows.size(); ++r) {
      const int h = SuperRowHeight(list->rows[r]);
      if (p.y >= y && p.y < y + h) return static_cast<int>(r);
      y += h;
    }
    return -1;
  };
  return RowListMouse(*list, handle, window, message, wparam, lparam, hit_of, &SuperListContentHeight, result);
}

// ---- table ----------------------------------------------------------------------------------

int TableColumnWidth(const TableColumn& c) { return c.width > 0 ? c.width : 70; }
int TableRowHeight(const TableRow& r) { return r.height > 0 ? r.height : kListRow; }

void PaintTable(const EngineControl& control, HDC dc, int width, int height) {
  TableState& table = *KindState<TableState>(control.handle);
  std::vector<int> xs{0}, ys{0};
  for (const auto& c : table.columns) xs.push_back(xs.back() + TableColumnWidth(c));
  for (const auto& r : table.rows) ys.push_back(ys.back() + TableRowHeight(r));
  table.scroll = ClampScroll(table.scroll, ys.back() + 1, height);
  Fill(dc, {0, 0, width, height}, plain::kWhite);
  const int dy = -table.scroll;
  for (size_t r = 0; r < table.rows.size(); ++r) {
    if (ys[r + 1] + dy <= 0 || ys[r] + dy >= height) continue;
    for (size_t c = 0; c < table.columns.size(); ++c) {
      const CellMerge* m = table.MergeAt(static_cast<int32_t>(r), static_cast<int32_t>(c));
      // A merged block is drawn once, from its first cell, with that cell's text.
      if (m && (m->row != static_cast<int32_t>(r) || m->column != static_cast<int32_t>(c))) {
        // Its first cell may be scrolled off: draw the block from the first visible cell then.
        if (!(m->column == static_cast<int32_t>(c) && ys[static_cast<size_t>(m->row)] + dy < 0 && ys[r] + dy <= 0 &&
              ys[r + 1] + dy > 0))
          continue;
      }
      RECT cell{xs[c], ys[r] + dy, xs[c + 1], ys[r + 1] + dy};
      auto first_row = static_cast<int32_t>(r), first_column = static_cast<int32_t>(c);
      if (m) {
        cell = {xs[static_cast<size_t>(m->column)], ys[static_cast<size_t>(m->row)] + dy,
                xs[static_cast<size_t>(m->last_column) + 1], ys[static_cast<size_t>(m->last_row) + 1] + dy};
        first_row = m->row;
        first_column = m->column;
        Fill(dc, {cell.left + 1, cell.top + 1, cell.right, cell.bottom}, RGB(248, 250, 253));
      }
      // A cell that shows elements (a merged block: those of its first cell) shows them in place
      // of its text, inside its grid lines.
      const std::u16string& text =
          table.rows[static_cast<size_t>(first_row)].cells[static_cast<size_t>(first_column)];
      const RECT inside{cell.left + 1, cell.top + 1, cell.right, cell.bottom};
      if (DrawElements(dc, control.handle, 2, first_row, first_column, inside, 0, &text) == inside.left)
        Text(dc, text, {cell.left + 4, cell.top, cell.right - 4, cell.bottom}, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
             plain::kInk);
      Line(dc, cell.right, cell.top, cell.right, cell.bottom + 1, plain::kGrid);
      Line(dc, cell.left, cell.bottom, cell.right + 1, cell.bottom, plain::kGrid);
    }
  }
  Frame(dc, {0, 0, width, height}, plain::kBorder);
}

// The column and row edges (the grid lines), rows as scrolled.
void TablePointerPlaces(const EngineControl& control, PointerPlaces* places) {
  const TableState* table = KindState<TableState>(control.handle);
  if (!table) return;
  int x = 0, y = -table->scroll;
  for (const auto& c : table->columns) places->column_edges.push_back(x += TableColumnWidth(c));
  for (const auto& r : table->rows) places->row_edges.push_back(y += TableRowHeight(r));
}

int TableContentHeight(const TableState& table) {
  int content = 1;
  for (const auto& r : table.rows) content += TableRowHeight(r);
  return content;
}

bool TableMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  TableState* table = KindState<TableState>(handle);
  if (!table) return false;
  auto hit_of = [&](POINT p) {
    int y = -table->scroll;
    for (size_t r = 0; r < table->rows.size(); ++r) {
      const int h = TableRowHeight(table->rows[r]);
      if (p.y >= y && p.y < y + h) return static_cast<int>(r);
      y += h;
    }
    return -1;
  };
  return RowListMouse(*table, handle, window, message, wparam, lparam, hit_of, &TableContentHeight, result);
}

// ---- icons ----------------------------------------------------------------------------------

int32_t TakeIcon(EngineAddress source) { return LoadImageEx(source, 0, 0, 0, 0, 0, 0, 0); }
void ReleaseIcon(int32_t image) { DestroyImageEx(image); }

}  // namespace

bool ItemClickPoint(int32_t handle, HWND window, int32_t index, POINT* point) {
  const EngineControl* control = FindControl(handle);
  if (!control || index < 0) return false;
  RECT client{};
  GetClientRect(window, &client);
  const int height = client.bottom;
  // The centre of a band [top, top + h) of a scrolled list, scrolled into view first.
  auto in_view = [&](int& scroll, int top, int h, int x) {
    scroll = ScrollToShow(scroll, top, h, height);
    RequestRedraw(handle);
    *point = {x, top - scroll + h / 2};
    return h > 0;
  };
  switch (control->kind->code) {
    case kKindToolbar: {
      ListKindState* bar = KindState<ListKindState>(handle);
      if (!bar->items.Valid(index)) return false;
      gdi::WindowDc dc(window);
      gdi::SelectGuard font(dc.get(), ControlFont());
      const auto span = ToolbarSpans(dc.get(), *bar)[static_cast<size_t>(index)];
      *point = {(span.first + span.second) / 2, height / 2};
      return span.second > span.first;
    }
    case kKindTreeList: {
      TreeKindState* tree = KindState<TreeKindState>(handle);
      const auto rows = TreeRows(tree->items);
      const int r = RowOfItem(rows, index);
      if (r < 0) return false;
      // Right of the title, away from the fold button and the scroll bar.
      const TreeListItem& it = *tree->items.Item(index);
      const int right = client.right - (RowsHeight(rows) > height ? kScrollBarWidth : 0);
      const int x = (it.width > 0 ? std::min(right, it.width) : right) - 4;
      return in_view(tree->scroll, rows[static_cast<size_t>(r)].top, rows[static_cast<size_t>(r)].height, x);
    }
    case kKindIconList: {
      ListKindState* list = KindState<ListKindState>(handle);
      if (!list->items.Valid(index)) return false;
      const RECT cell = CellRect(GridOf(handle, client.right), index, 0);
      return in_view(list->scroll, cell.top, cell.bottom - cell.top, (cell.left + cell.right) / 2);
    }
    case kKindListBox: {
      ListKindState* list = KindState<ListKindState>(handle);
      if (!list->items.Valid(index)) return false;
      int top = 0;
      for (int32_t i = 0; i < index; ++i) top += ListRowHeight(*list->items.At(i));
      return in_view(list->scroll, top, ListRowHeight(*list->items.At(index)), client.right / 2);
    }
    case kKindSuperList: {
      SuperListState* list = KindState<SuperListState>(handle);
      if (static_cast<size_t>(index) >= list->rows.size()) return false;
      int top = 0;
      for (int32_t i = 0; i < index; ++i) top += SuperRowHeight(list->rows[static_cast<size_t>(i)]);
      const bool shown = in_view(list->scroll, top, SuperRowHeight(list->rows[static_cast<size_t>(index)]),
                                 client.right / 2);
      point->y += kHeaderHeight;
      return shown;
    }
    default:
      return false;
  }
}

void InstallItemViews() {
  static const bool installed = [] {
    ItemIconHooks icons;
    icons.take = &TakeIcon;
    icons.release = &ReleaseIcon;
    SetItemIconHooks(icons);
    RegisterKindView(kKindToolbar, {&PaintToolbar, &ToolbarMessage});
    RegisterKindView(kKindTreeList, {&PaintTree, &TreeMessage});
    RegisterKindView(kKindIconList, {&PaintIconList, &IconListMessage});
    RegisterKindView(kKindListBox, {&PaintListBox, &ListBoxMessage});
    RegisterKindView(kKindSuperList,
                     {.paint = &PaintSuperList, .message = &SuperListMessage, .pointer_places = &SuperListPointerPlaces});
    RegisterKindView(kKindTable, {.paint = &PaintTable, .message = &TableMessage, .pointer_places = &TablePointerPlaces});
    InstallElementViews();
    return true;
  }();
  (void)installed;
}

}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_BOX_TESTING_API int32_t LUMO_ENGINE_CALL SelectItemForTesting(EngineAddress window, int32_t index,
                                                                   int32_t check_only) {
  HWND handle = reinterpret_cast<HWND>(window);
  const auto control = static_cast<int32_t>(reinterpret_cast<intptr_t>(GetPropW(handle, L"Tab_Control")));
  const EngineControl* found = IsWindow(handle) ? FindControl(control) : nullptr;
  const int32_t code = found ? found->kind->code : 0;
  if (code != kKindToolbar && code != kKindTreeList && code != kKindIconList && code != kKindListBox &&
      code != kKindSuperList)
    return 0;
  POINT point{};
  if (!ItemClickPoint(control, handle, index, &point)) return -1;
  if (check_only) return 1;
  const LPARAM at = MAKELPARAM(point.x, point.y);
  SendMessageW(handle, WM_MOUSEMOVE, 0, at);
  SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, at);
  if (IsWindow(handle)) SendMessageW(handle, WM_LBUTTONUP, 0, at);
  return 1;
}
