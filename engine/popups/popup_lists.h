#pragma once
// Menus (kind 800) and drop lists (kind 900): int32 handles of pop-up objects that own an item
// store and report the chosen entry. A combo box owns one drop list of its own, made on first
// use and freed with the control. Platform-free; the Windows side (popup_window.cpp) shows them
// and calls ChooseMenuItem / ChooseListEntry when the user picks an entry.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/abi/control_kinds.h"
#include "engine/controls/control_tree.h"
#include "engine/core/item_list.h"

namespace lumo::engine {

// The code with which a chosen entry reaches a menu's or drop list's routine (a1 = the item).
inline constexpr int32_t kEventItemChosen = 650;
inline constexpr int32_t kDefaultEntryHeight = 24;
inline constexpr int32_t kSeparatorHeight = 3;

struct PopupList {
  int32_t kind_code = 0;
  ItemList items;
  int32_t next_item = 1;  // menus: the number the next item gets
  EngineEventCallback callback = nullptr;
  int32_t selected = -1;     // drop lists: the entry chosen last
  int32_t owner_combo = 0;   // the combo box that owns the drop list, 0 for a free one
  int32_t icon_width = 16, icon_height = 16;
  int32_t opacity = 255;
  // The look given at creation or by SetAttribute: skin bytes (empty: the kind's built-in skin)
  // and the entries' font (FontBlob bytes; empty: the engine's font).
  std::vector<uint8_t> skin;
  std::vector<uint8_t> font;
};

// Menu entries keep their item number in `value`, the separator flag in `flag`, the second
// colour in extra[0].
struct MenuItemView {
  int32_t item = 0;
  std::u16string title;
  int32_t font_colour = 0;
  int32_t icon = 0;  // a held engine image, or 0
  int32_t width = 0, height = 0;
  bool separator = false;
  bool has_children = false;
};

int32_t CreatePopupList(int32_t kind_code);
PopupList* FindPopupList(int32_t handle);  // menus and drop lists alike
void DestroyPopupList(int32_t handle);

// Menus: insert under the parent item (0: top level) at the index among its children.
int32_t InsertMenuItem(int32_t menu, int32_t parent, int32_t index, const ListEntryValues& values);
// The children of a menu item (0: the top level), in order.
std::vector<MenuItemView> MenuChildren(int32_t menu, int32_t parent);
std::u16string MenuItemTitle(int32_t menu, int32_t item);

// The user chose an entry: a menu item reaches the menu's routine as 650 with a1 = the item; a
// drop-list entry becomes the list's choice and reaches its routine as 650 with a1 = the index;
// a combo box's entry becomes the combo box's text and raises the combo box's event 1.
void ChooseMenuItem(int32_t menu, int32_t item);
void ChooseListEntry(int32_t list, int32_t index);

// The drop list of a combo box, made when `make` is set; 0 for a control that is not a live
// combo box.
int32_t ComboDropList(int32_t control, bool make);
// The pop-up size of a combo box's list: the drop width (property 35; 0: the combo box's width;
// negative: its magnitude) and the entries' height, at most the drop height (property 36).
void ComboListSize(int32_t control, int32_t* width, int32_t* height);

struct PopupPlatformHooks {
  void (*close)(int32_t list) = nullptr;  // closes the list's pop-up window when it is shown
};
void SetPopupPlatformHooks(const PopupPlatformHooks& hooks);

// Test seam and the 64-bit route for a menu's routine (Create_MenuEx takes it as int32).
void SetPopupEventCallback(int32_t handle, EngineEventCallback callback);

}  // namespace lumo::engine
