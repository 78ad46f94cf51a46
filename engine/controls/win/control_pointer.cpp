/*
 * Turns a control's pointer property into Windows cursors and shows the one for the place under
 * the mouse. PointerSlotUnderMouse measures the control's window into PointerPlaces and asks
 * PointerSlotAt which entry serves the mouse position. ShowControlPointer and PointerChanged then
 * get that entry's cursor through CursorOf, which caches it in the shared ControlsWinArea map by
 * control handle and entry. A cached cursor is reused while the property bytes stay equal and is
 * remade once they differ; ForgetControlPointer drops every entry of a control.
 */
#include "engine/controls/win/control_pointer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/controls/control_kinds.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/pointer_bytes.h"
#include "engine/controls/pointer_places.h"
#include "engine/controls/win/controls_win_state.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/plain_palette.h"
#include "engine/controls/win/skin_kinds.h"
#include "engine/controls/win/window_places.h"

namespace lumo::engine {
namespace {

// By control handle and entry.
using PointerKey = std::pair<int32_t, int32_t>;
std::map<PointerKey, MadePointer>& Made() { return ControlsWinArea().pointers; }

// Destroys only cursors made here from file bytes; a standard cursor loaded from the system is
// shared, so it is only dropped.
void Release(MadePointer& made) {
  if (made.owned && made.cursor) DestroyCursor(made.cursor);
  made.cursor = nullptr;
  made.owned = false;
}

MadePointer Make(std::vector<uint8_t> value, int32_t slot) {
  MadePointer made;
  made.value = std::move(value);
  // A negative entry is read as entry 0.
  const ControlPointer pointer = ReadControlPointer(made.value, static_cast<size_t>(std::max(slot, 0)));
  if (pointer.source == ControlPointer::Source::kStandard) {
    made.cursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(pointer.id));
  } else if (pointer.source == ControlPointer::Source::kCursorFile) {
    std::vector<uint8_t> resource = CursorResourceOfFile(pointer.file);
    if (!resource.empty()) {
      made.cursor = reinterpret_cast<HCURSOR>(CreateIconFromResourceEx(
          resource.data(), static_cast<DWORD>(resource.size()), FALSE, 0x00030000, 0, 0, LR_DEFAULTCOLOR));
      // If creation fails the entry is still cached with a null cursor, so CursorOf returns null
      // without retrying until the property bytes change.
      made.owned = made.cursor != nullptr;
    }
  }
  return made;
}

HCURSOR CursorOf(int32_t handle, int32_t slot) {
  std::vector<uint8_t> value = PropertyBytes(handle, kPropIndexCursor);
  const PointerKey key{handle, slot};
  auto it = Made().find(key);
  // The bytes are compared in full on every call; equal bytes reuse the cached cursor, even a null
  // one.
  if (it != Made().end() && it->second.value == value) return it->second.cursor;
  if (it != Made().end()) {
    Release(it->second);
    Made().erase(it);
  }
  // An empty property leaves no entry behind, so the window's class cursor shows.
  if (value.empty()) return nullptr;
  return Made().emplace(key, Make(std::move(value), slot)).first->second.cursor;
}

PlaceBox BoxOf(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

PointerPlaces PlacesOf(const EngineControl& control, const SkinLook* look, HWND window, HWND edit) {
  RECT client{};
  GetClientRect(window, &client);
  PointerPlaces places;
  places.width = client.right;
  places.height = client.bottom;
  places.title_bar = look ? TitleBarHeight(*look, places.height) : std::min(places.height, plain::kTitleBand);
  if (edit && IsWindowVisible(edit)) {
    RECT area{};
    GetWindowRect(edit, &area);
    // The RECT is mapped as two POINTs, from screen coordinates to the window's client
    // coordinates.
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
    places.text_area = BoxOf(area);
  }
  if (control.kind->code == kKindComboBox) {
    // Without a skin the drop button is a band at the right edge, at most as wide as the client
    // height.
    const int32_t button = std::min(places.height, plain::kDropButton);
    places.drop_button = look ? BoxOf(DropButtonArea(*look, places.width, places.height))
                              : PlaceBox{places.width - button, 0, places.width, places.height};
  }
  if (control.kind->code == kKindWindow) AddWindowPlaces(control, look, &places);
  if (const KindView* view = FindKindView(control.kind->code); view && view->pointer_places)
    view->pointer_places(control, &places);
  return places;
}

}  // namespace

int32_t PointerSlotUnderMouse(const EngineControl& control, const SkinLook* look, HWND window, HWND edit,
                              PointerPress press) {
  POINT at{};
  // When the position can't be read or mapped to the window, entry 0 is used.
  if (!GetCursorPos(&at) || !ScreenToClient(window, &at)) return 0;
  return PointerSlotAt(control.kind->code, PlacesOf(control, look, window, edit), at.x, at.y, press);
}

bool ShowControlPointer(int32_t handle, int32_t slot) {
  HCURSOR cursor = CursorOf(handle, slot);
  if (!cursor) return false;
  SetCursor(cursor);
  return true;
}

void PointerChanged(int32_t handle, HWND window, int32_t slot) {
  POINT at{};
  const HWND under = GetCursorPos(&at) ? WindowFromPoint(at) : nullptr;
  // Only direct children count, so the typing child is treated as part of the window.
  const bool over = under && (under == window || GetParent(under) == window);
  if (!over && GetCapture() != window) return;
  if (!ShowControlPointer(handle, slot)) SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));
}

void ForgetControlPointer(int32_t handle) {
  // Keys order by handle, then by entry, so the lowest entry value finds this handle's first key;
  // erase returns the next one.
  auto it = Made().lower_bound({handle, INT32_MIN});
  while (it != Made().end() && it->first.first == handle) {
    Release(it->second);
    it = Made().erase(it);
  }
}

}  // namespace lumo::engine
