// The toolbar: a row of icon buttons with their titles; a press raises the item events.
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

// Square icon size in pixels, used both to size automatic buttons and to draw them, so layout and
// paint agree.
constexpr int kToolbarIcon = 16;

// The buttons' left and right edges; a hidden button (size 0) takes no room.
std::vector<std::pair<int, int>> ToolbarSpans(HDC dc, const ListKindState& bar) {
  std::vector<std::pair<int, int>> spans;
  // Spans start 2 px in, and each shown button is followed by a 2 px gap. A hidden entry gets an
  // empty span at the current x, so span i always belongs to entry i.
  int x = 2;
  for (const auto& e : bar.items.entries()) {
    int w = e.width;
    if (w == 0) {
      spans.emplace_back(x, x);
      continue;
    }
    // A negative width means sized to content: 12 px of padding, plus the icon and, when there is
    // a title, a 4 px gap, plus the title's text width. Example: an icon and a 40 px title give 12
    // + 16 + 4 + 40 = 72.
    if (w < 0) w = 12 + (e.icon.image() ? kToolbarIcon + (e.title.empty() ? 0 : 4) : 0) + TextWidth(dc, e.title);
    spans.emplace_back(x, x + w);
    x += w + 2;
  }
  return spans;
}

int ToolbarHit(HWND window, const ListKindState& bar, POINT p) {
  std::vector<std::pair<int, int>> spans;
  {
    // Text is measured with the control font selected, as painting does, so hits match what is
    // drawn; the scope releases the DC before the search.
    gdi::WindowDc dc(window);
    gdi::SelectGuard font(dc.get(), ControlFont());
    spans = ToolbarSpans(dc.get(), bar);
  }
  // Spans are half-open, so an empty span never matches and a point in a gap gives -1.
  for (size_t i = 0; i < spans.size(); ++i)
    if (p.x >= spans[i].first && p.x < spans[i].second) return static_cast<int>(i);
  return -1;
}

}  // namespace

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
    // A press is drawn only while the pointer is still over the pressed button; dragged off, the
    // button looks normal again.
    const bool pressed = bar.pressed == static_cast<int>(i) && bar.hover == static_cast<int>(i);
    if (pressed || e.selected) {
      // Under a skin, pressed and selected share the skin's selected fill.
      Fill(dc, box, skinned ? fills.selected : pressed ? plain::kPressed : plain::kSelected);
      Frame(dc, box, plain::kAccent);
    } else if (bar.hover == static_cast<int>(i)) {
      Fill(dc, box, fills.hover);
      Frame(dc, box, plain::kHoverLine);
    }
    // Content starts 6 px inside the span, and the title is clipped 4 px short of the span's right
    // edge.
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
  const int hit = PointerItem(message, lparam, [&](POINT p) { return ToolbarHit(window, *bar, p); });
  // The hit index, or -1, goes to the shared item-pointer handling, which raises the item events.
  return HandleItemPointer(handle, window, message, wparam, lparam, hit, kItemEvents, &ViewOf<ListKindState>, result);
}

bool ToolbarPartRect(int32_t handle, HWND window, int32_t index, RECT* rect) {
  ListKindState* bar = KindState<ListKindState>(handle);
  if (!bar || !bar->items.Valid(index)) return false;
  gdi::WindowDc dc(window);
  gdi::SelectGuard font(dc.get(), ControlFont());
  // The part spans the full client height, not the painted box. A hidden button gives false, but
  // its zero-width rect is still written.
  const auto [left, right] = ToolbarSpans(dc.get(), *bar)[static_cast<size_t>(index)];
  *rect = {left, 0, right, ClientOf(window).bottom};
  return right > left;
}

}  // namespace lumo::engine::item_views
