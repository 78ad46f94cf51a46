#pragma once
// What the item kinds' Windows side keeps between calls, in one place: the views the element views
// wrap, where each control's elements were drawn, the elements' fonts and cursors, the element
// being typed into, the messages running nested through the views, and the entry chosen in a typing
// field's menu.
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/controls/win/kind_view.h"
#include "engine/items/item_element_edit.h"
#include "engine/items/item_elements.h"
#include "engine/popups/win/popup_text.h"

namespace lumo::engine {

// Where an element was drawn the last time its control painted.
struct Spot {
  ElementAddress element;
  int32_t kind = kElementNone;
  RECT rect{};
};

// The element whose text is being typed, and its typing field.
struct Typing {
  ElementAddress element;
  HWND field = nullptr;
  bool multi_line = false;
};

// Face, size, style, render mode and its two parameters.
using ElementFontKey = std::tuple<std::u16string, int32_t, int32_t, int32_t, int32_t, int32_t>;

struct ItemsWinState {
  // The views of the kinds that show elements, which the element views wrap, by kind code. Wiring,
  // kept by a reset.
  std::map<int32_t, KindView> inner_views;
  std::map<int32_t, std::vector<Spot>> spots;  // by control handle
  std::map<ElementFontKey, PopupFont> element_fonts;
  std::map<std::vector<uint8_t>, HCURSOR> element_cursors;  // by pointer bytes
  Typing typing;
  WNDPROC edit_procedure = nullptr;  // the system EDIT class's procedure the typing fields had
  // The message the inner view runs now (its nested call goes straight to the view).
  HWND busy_window = nullptr;
  UINT busy_message = 0;
  HWND common_window = nullptr;  // the window whose message runs the common handling now
  int32_t chosen_menu_item = 0;  // of the typing field's menu, 0 for none
};

// The one state of the item kinds' Windows side. Made on first use and never destroyed: the
// process's end releases the fonts and cursors it holds.
ItemsWinState& ItemsWinArea();

// Forgets where elements were drawn (the controls are gone by then); the fonts and cursors stay
// made for their descriptions.
void ResetItemsWinState();

}  // namespace lumo::engine
