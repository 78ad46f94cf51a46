// The tab control: a row of page heads over the page area, drawn from the skin's slots (4 the
// head row's ground, 0 the page area, 8 to 11 a head by state, 12 to 15 the shown page's head),
// or plainly without a skin, each with its page's icon and title. Pressing a head shows its page;
// the heads raise item events.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "engine/abi/page_events.h"
#include "engine/controls/tab_pages.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/own_views.h"
#include "engine/controls/win/plain_palette.h"
#include "engine/controls/win/skin_look.h"

namespace lumo::engine {
namespace {

struct TabViewState {
  int32_t hot = -1;      // head under the mouse
  int32_t pressed = -1;  // head the left button went down on
  int32_t right_pressed = -1;
};

// Where the parts lie: the head row's height (the shown head's) and the other heads' height.
struct TabGeometry {
  std::vector<TabPage> pages;
  std::vector<TabHeadSpan> heads;
  int32_t row = 26;
  int32_t head = 26;
};

TabGeometry GeometryOf(const EngineControl& control, const SkinLook* look) {
  TabGeometry geometry;
  geometry.pages = TabPagesOf(control);
  // Skin parameters: 0 the margin before and between heads, 3 a head's height, 4 the shown head's.
  const int32_t margin = look ? std::max(look->Param(0), 0) : 2;
  geometry.heads = LayOutTabHeads(geometry.pages, margin);
  if (look) {
    geometry.head = look->Param(3) > 0 ? look->Param(3) : 26;
    geometry.row = std::max(geometry.head, look->Param(4));
  }
  geometry.row = std::min(geometry.row, std::max(control.height, 0));
  geometry.head = std::min(geometry.head, geometry.row);
  return geometry;
}

int32_t HeadUnder(const TabGeometry& geometry, int x, int y) {
  return y >= 0 && y < geometry.row ? TabHeadAt(geometry.heads, x) : -1;
}

// Where head `index` is drawn in a control `width` wide: the shown page's head takes the whole
// row's height, the others stand on its bottom.
RECT HeadRect(const TabGeometry& geometry, int32_t index, int32_t shown, int width) {
  const TabHeadSpan& span = geometry.heads[static_cast<size_t>(index)];
  const int top = index == shown ? 0 : geometry.row - geometry.head;
  return RECT{span.left, top, std::min(span.right, width), geometry.row};
}

COLORREF Colour(uint32_t argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

void Title(HDC dc, const TabPage& page, RECT area, COLORREF colour) {
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  const std::wstring title(page.title.begin(), page.title.end());
  DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &area,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

size_t Pick(const SkinLook& look, size_t first, int state) {
  const size_t slot = first + static_cast<size_t>(state);
  return look.Draws(slot) ? slot : first;
}

void PaintTabs(const EngineControl& control, HDC dc, int width, int height) {
  const auto look = ControlSkinLook(control);
  const TabGeometry geometry = GeometryOf(control, look.get());
  const bool disabled = control.properties[kPropIndexDisabled].number != 0;
  const int32_t shown = control.properties[kTabCurrentPageIndex].number;
  const TabViewState* state = KindState<TabViewState>(control.handle);
  auto state_of = [&](int32_t index) {
    if (disabled) return 3;
    if (state && state->pressed == index) return 2;
    return state && state->hot == index ? 1 : 0;
  };
  auto head_rect = [&](int32_t index) { return HeadRect(geometry, index, shown, width); };
  const int32_t count = static_cast<int32_t>(geometry.pages.size());
  if (look) {
    SkinCanvas canvas(dc);
    canvas.Paint(*look, disabled && look->Draws(7) ? 7 : 4, {0, 0, width, geometry.row});
    canvas.Paint(*look, disabled && look->Draws(3) ? 3 : 0, {0, geometry.row, width, height});
    for (int32_t i = 0; i < count; ++i)
      if (i != shown) canvas.Paint(*look, Pick(*look, 8, state_of(i)), head_rect(i));
    if (shown >= 0 && shown < count) canvas.Paint(*look, Pick(*look, 12, state_of(shown)), head_rect(shown));
  } else {
    using namespace plain;
    Fill(dc, {0, 0, width, geometry.row}, kFace);
    Fill(dc, {0, geometry.row, width, height}, kWhite);
    Frame(dc, {0, geometry.row - 1, width, height}, kBorder);
    for (int32_t i = 0; i < count; ++i) {
      RECT r = head_rect(i);
      Fill(dc, r, i == shown ? kWhite : state_of(i) == 1 ? kHover : kButtonFace);
      Frame(dc, {r.left, r.top, r.right, r.bottom + (i == shown ? 0 : 1)}, kBorder);
      if (i == shown) Fill(dc, {r.left + 1, r.top, r.right - 1, r.top + 2}, kAccent);
      if (i == shown) Fill(dc, {r.left + 1, r.bottom - 1, r.right - 1, r.bottom + 1}, kWhite);
    }
  }
  // A page's icon (picture bytes) sits at the left of its head, 16 x 16, before the title.
  std::vector<RECT> title_areas;
  {
    SkinCanvas canvas(dc);
    for (int32_t i = 0; i < count; ++i) {
      RECT area = head_rect(i);
      const auto& icon = geometry.pages[static_cast<size_t>(i)].icon;
      if (const auto picture = icon.empty() ? nullptr : DecodeSkinLook(icon); picture && area.right - area.left > 24) {
        const int top = (area.top + area.bottom - 16) / 2;
        canvas.Paint(*picture, 0, {area.left + 4, top, area.left + 20, top + 16});
        area.left += 20;
      }
      title_areas.push_back(area);
    }
  }
  for (int32_t i = 0; i < count; ++i) {
    const COLORREF ink = disabled ? plain::kDisabledInk : Colour(geometry.pages[static_cast<size_t>(i)].title_colour);
    Title(dc, geometry.pages[static_cast<size_t>(i)], title_areas[static_cast<size_t>(i)], ink);
  }
}

int32_t Raise(int32_t handle, int32_t event, int32_t a1, int32_t a2 = 0) {
  const EngineControl* control = FindControl(handle);
  return control ? RaiseControlEvent(handle, EventCodeOf(control->kind->event_offset, event), a1, a2) : 0;
}

// The user chose a page: event 10 may keep the shown one; event 11 follows the change.
void ChoosePage(int32_t handle, int32_t page) {
  const EngineControl* control = FindControl(handle);
  if (!control) return;
  const int32_t former = control->properties[kTabCurrentPageIndex].number;
  if (page == former) return;
  if (Raise(handle, kTabEventPageChanging, page, former) != 0 || !FindControl(handle)) return;
  SetPropertyInt(handle, kTabCurrentPageIndex, page);
  Raise(handle, kTabEventPageChanged, page, former);
}

// The page a key asks for from `current` of `count`: Left and Right step and stop at the ends,
// Ctrl+Tab and Ctrl+Shift+Tab step round; -1 for any other key.
int32_t PageForKey(WPARAM key, int32_t current, int32_t count) {
  if (count <= 0) return -1;
  const bool control = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
  if (key == VK_LEFT) return std::max(current - 1, 0);
  if (key == VK_RIGHT) return std::min(current + 1, count - 1);
  if (key == VK_TAB && control) return ((current + (shift ? -1 : 1)) % count + count) % count;
  return -1;
}

bool TabMessage(int32_t handle, HWND, UINT message, WPARAM wparam, LPARAM lparam, LRESULT*) {
  EngineControl* control = FindControl(handle);
  TabViewState* state = KindState<TabViewState>(handle);
  if (!control || !state) return false;
  const bool enabled = control->properties[kPropIndexDisabled].number == 0;
  const int x = static_cast<short>(LOWORD(lparam)), y = static_cast<short>(HIWORD(lparam));
  auto under = [&] {
    const auto look = ControlSkinLook(*control);
    return HeadUnder(GeometryOf(*control, look.get()), x, y);
  };
  switch (message) {
    case WM_KEYDOWN: {
      if (!enabled) return false;
      const int32_t count = static_cast<int32_t>(TabPagesOf(*control).size());
      const int32_t shown = std::clamp(control->properties[kTabCurrentPageIndex].number, 0, std::max(count - 1, 0));
      const int32_t page = PageForKey(wparam, shown, count);
      if (page >= 0) ChoosePage(handle, page);
      return false;  // the key event follows as for every control
    }
    case WM_MOUSEMOVE: {
      const int32_t head = under();
      if (head != state->hot) {
        state->hot = head;
        RequestRedraw(handle);
        Raise(handle, kItemEventHotChanged, head);
      }
      return false;
    }
    case WM_MOUSELEAVE:
      if (state->hot != -1) {
        state->hot = -1;
        RequestRedraw(handle);
        Raise(handle, kItemEventHotChanged, -1);
      }
      return false;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
      if (!enabled) return false;
      const int32_t head = under();
      if (head < 0) return false;
      if (message == WM_RBUTTONDOWN) {
        state->right_pressed = head;
        Raise(handle, kItemEventRightPress, head);
        return false;
      }
      state->pressed = head;
      Raise(handle, kItemEventPress, head);
      ChoosePage(handle, head);
      return false;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      if (!enabled) return false;
      const int32_t head = under();
      const bool left = message == WM_LBUTTONUP;
      const int32_t pressed = left ? state->pressed : state->right_pressed;
      (left ? state->pressed : state->right_pressed) = -1;
      RequestRedraw(handle);
      if (head >= 0 && head == pressed) Raise(handle, left ? kItemEventClick : kItemEventRightClick, head);
      return false;
    }
    default:
      return false;
  }
}

// The page head `index` as drawn now.
bool TabPartRect(int32_t handle, HWND window, int32_t index, RECT* rect) {
  const EngineControl* control = FindControl(handle);
  if (!control) return false;
  const auto look = ControlSkinLook(*control);
  const TabGeometry geometry = GeometryOf(*control, look.get());
  if (index < 0 || static_cast<size_t>(index) >= geometry.heads.size()) return false;
  RECT client{};
  GetClientRect(window, &client);
  *rect = HeadRect(geometry, index, control->properties[kTabCurrentPageIndex].number, client.right);
  return rect->right > rect->left && rect->bottom > rect->top;
}

}  // namespace

void InstallTabView() {
  RegisterKindView(kKindTabControl, {.paint = &PaintTabs, .message = &TabMessage, .part_rect = &TabPartRect});
}

}  // namespace lumo::engine
