// The tree list: indented rows with fold buttons, scrolled; the mouse and the keys select,
// fold and choose items.
#include "engine/items/win/item_kind_views.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/plain_palette.h"
#include "engine/core/engine_blocks.h"
#include "engine/items/win/item_element_views.h"
#include "engine/items/win/item_fills.h"
#include "engine/items/win/item_pointer_events.h"
#include "engine/items/win/item_view_look.h"
#include "engine/items/item_kinds.h"

namespace lumo::engine::item_views {
namespace {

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

void ApplyScrollTo(TreeKindState& tree, const std::vector<TreeRow>& rows, int height) {
  if (tree.scroll_to < 0) return;
  const int r = RowOfItem(rows, tree.scroll_to);
  tree.scroll_to = -1;
  if (r >= 0) tree.scroll = ScrollToShow(tree.scroll, rows[static_cast<size_t>(r)].top, rows[static_cast<size_t>(r)].height, height);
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

// The mouse on the tree: a press and a release on one item select it; the fold button and the
// scroll bar are no item. A double click on an item with children also folds or unfolds it, after its event 6.
bool TreeMouse(int32_t handle, TreeKindState& tree, HWND window, UINT message, WPARAM wparam, LPARAM lparam,
               LRESULT* result) {
  const POINT p = MousePoint(lparam);
  const auto rows = TreeRows(tree.items);
  const int content = RowsHeight(rows);
  RECT client{};
  GetClientRect(window, &client);
  int32_t item = PointerItem(message, lparam, [&](POINT at) {
    const int r = BandAt(at.y + tree.scroll, 0, rows.size(), [&](size_t i) { return rows[i].height; });
    return r < 0 ? -1 : rows[static_cast<size_t>(r)].item;
  });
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
    } else if (message == WM_LBUTTONDBLCLK && tree.items.HasShownChild(item)) {
      fold = item;
    }
  }
  // A release over the item that took the press selects it, together with the click that chooses
  // it: a press that slips off to another row moves neither the highlight nor what the owner shows
  // for the chosen item, so the two never disagree.
  if (message == WM_LBUTTONUP && item >= 0) {
    const ListViewState* view = ViewOf<TreeKindState>(handle);
    if (view && view->left_down && view->pressed == item) SelectTreeItem(handle, item);
  }
  const bool handled =
      HandleItemPointer(handle, window, message, wparam, lparam, item, kItemEvents, &ViewOf<TreeKindState>, result);
  if (fold >= 0 && FindControl(handle)) FoldButton(handle, fold);
  return handled;
}

}  // namespace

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

bool TreeMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  if (RunsCommonHandling(window)) return false;
  TreeKindState* tree = KindState<TreeKindState>(handle);
  if (!tree) return false;
  const int height = ViewHeight(window);
  if (IsItemPointerMessage(message) || message == WM_MOUSELEAVE)
    return TreeMouse(handle, *tree, window, message, wparam, lparam, result);
  switch (message) {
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

// The item's band as drawn: up to its width, clear of the scroll bar.
bool TreePartRect(int32_t handle, HWND window, int32_t index, RECT* rect) {
  TreeKindState* tree = KindState<TreeKindState>(handle);
  if (!tree) return false;
  const auto rows = TreeRows(tree->items);
  const int r = RowOfItem(rows, index);
  if (r < 0) return false;
  const TreeListItem& it = *tree->items.Item(index);
  const RECT client = ClientOf(window);
  const int right_edge = client.right - (RowsHeight(rows) > client.bottom ? kScrollBarWidth : 0);
  const int row_right = it.width > 0 ? std::min(right_edge, it.width) : right_edge;
  return BandInView(handle, tree->scroll, rows[static_cast<size_t>(r)].top, rows[static_cast<size_t>(r)].height, 1,
                    row_right - 1, client.bottom, rect);
}

}  // namespace lumo::engine::item_views
