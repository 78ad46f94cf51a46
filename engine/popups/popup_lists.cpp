/*
 * Keeps menus and drop lists as int32 handles in the shared pop-up handle table and exposes them
 * through the engine's exported entries. Each PopupList owns an ItemList. A menu stores its whole
 * tree flat in that list: each entry names its parent by flat index and carries an item number
 * drawn from next_item. A drop list addresses its entries by plain index. Choosing an entry runs
 * the list's callback; for a combo box's drop list it then copies the title into the combo box's
 * properties and raises the combo box's event. Destroying a list asks the platform hook to close
 * its window before the table drops it.
 */
#include "engine/popups/popup_lists.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "common/text/text_convert.h"
#include "engine/controls/control_kinds.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/handle_table.h"
#include "engine/core/image_handles.h"
#include "engine/core/item_texts.h"
#include "engine/popups/popups_state.h"
#include "engine/abi/popups_exports.h"

namespace lumo::engine {
namespace {

// Combo box properties by index (framework number minus 8).
constexpr int32_t kComboTextBytes = 8;      // 16: the text as engine text
constexpr int32_t kComboDropWidth = 27;     // 35
constexpr int32_t kComboDropHeight = 28;    // 36
constexpr int32_t kComboSelected = 29;      // 37
constexpr int32_t kComboText = 37;          // 45: the text in code page 936
// The combo box's own event number, turned into a full code by EventCodeOf; the combo box made in
// the tests receives it as code 659.
constexpr int32_t kComboChosenEvent = 1;

// Both accessors go through PopupsArea, so every call here works on the one shared pop-up state.
HandleTable<PopupList>& Lists() { return PopupsArea().lists; }

PopupPlatformHooks& Hooks() { return PopupsArea().list_hooks; }

// Gives nullptr both for a handle the table does not know and for a list of another kind, so menu
// calls on a drop-list handle fail like unknown handles.
PopupList* FindKind(int32_t handle, int32_t kind_code) {
  PopupList* list = Lists().Get(handle);
  return list && list->kind_code == kind_code ? list : nullptr;
}

// Maps a menu item number to its flat index by a linear search, answering the first match or -1
// when none matches.
int32_t IndexOfItem(const PopupList& menu, int32_t item) {
  const auto& entries = menu.items.entries();
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].value == item) return static_cast<int32_t>(i);
  return -1;
}

// The combo box's drop list, freed with the control.
struct ComboState {
  int32_t list = 0;
  ~ComboState() {
    if (list) DestroyPopupList(list);
  }
};

// A control counts only while its kind is the combo-box kind and its level is above 0; a zero
// handle or any other control gives nullptr.
EngineControl* LiveCombo(int32_t control) {
  EngineControl* combo = FindControl(control);
  return combo && combo->kind && combo->kind->code == kKindComboBox && combo->level > 0 ? combo : nullptr;
}

ListEntryValues EntryValues(int32_t data, EngineAddress icon, EngineAddress title, int32_t font_colour, int32_t height) {
  ListEntryValues values;
  values.data = data;
  values.icon = icon;
  values.title = TitleFromEngineText(title);
  values.font_colour = font_colour;
  values.height = height;
  return values;
}

// Copies the counted block's bytes, so the list keeps its own copy after the caller frees the
// block; a zero address gives an empty vector.
std::vector<uint8_t> BlockBytes(EngineAddress block) {
  if (!block) return {};
  BlockView view(reinterpret_cast<const void*>(block));
  const auto bytes = view.bytes();
  return {bytes.begin(), bytes.end()};
}

// Shared by the create and SetAttribute entries. Every call replaces all five look values, so a
// SetAttribute call with a zero skin goes back to an empty skin.
void TakeLook(PopupList& list, int32_t icon_width, int32_t icon_height, EngineAddress skin, EngineAddress font,
              int32_t opacity) {
  list.icon_width = icon_width;
  list.icon_height = icon_height;
  list.opacity = opacity;
  list.skin = BlockBytes(skin);
  list.font = BlockBytes(font);
}

// Answers what ItemList::Insert answers, which the tests show to be the first new index. Because
// of that, 0 stands both for a failed call and for an insert at the front.
int32_t InsertListEntries(int32_t list, int32_t index, int32_t count, const ListEntryValues& values) {
  PopupList* target = FindKind(list, kKindDropList);
  if (!target) return 0;
  return target->items.Insert(index, count, values);
}

}  // namespace

// Copies the hooks whole; with a null close, DestroyPopupList makes no platform call.
void SetPopupPlatformHooks(const PopupPlatformHooks& hooks) { Hooks() = hooks; }

int32_t CreatePopupList(int32_t kind_code) {
  auto list = std::make_unique<PopupList>();
  list->kind_code = kind_code;
  return Lists().Add(std::move(list));
}

PopupList* FindPopupList(int32_t handle) { return Lists().Get(handle); }

// An unknown handle returns before the hook, so destroying a list twice closes it once. The hook
// runs while the list is still in the table, so it can still look the list up.
void DestroyPopupList(int32_t handle) {
  if (!Lists().Get(handle)) return;
  if (Hooks().close) Hooks().close(handle);
  Lists().Remove(handle);
}

void SetPopupEventCallback(int32_t handle, EngineEventCallback callback) {
  if (PopupList* list = Lists().Get(handle)) list->callback = callback;
}

// Parent 0 means the top level and is stored as parent index -1; a nonzero parent that is not an
// item of this menu gives 0. Index -1 appends at the end of the flat list, and any other negative
// index counts as 0.
int32_t InsertMenuItem(int32_t menu_handle, int32_t parent, int32_t index, const ListEntryValues& values) {
  PopupList* menu = FindKind(menu_handle, kKindMenu);
  if (!menu) return 0;
  const int32_t parent_index = parent == 0 ? -1 : IndexOfItem(*menu, parent);
  if (parent != 0 && parent_index < 0) return 0;
  // The flat position: before the index-th child of the parent, else at the end.
  int32_t position = -1;
  // Example: top-level entries open at 0 and line at 3, with open's children at 1 and 2. Index 0
  // finds open, so the position is 0; index 5 finds no fifth child and leaves -1, so the item goes
  // to the end.
  if (index != -1) {
    int32_t seen = 0;
    const int32_t wanted = std::max(index, 0);
    const auto& entries = menu->items.entries();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].parent != parent_index) continue;
      if (seen++ == wanted) {
        position = static_cast<int32_t>(i);
        break;
      }
    }
  }
  ListEntryValues item = values;
  item.parent = parent_index;
  // Item numbers start at 1 and grow by one with each insert. The answer is this number, not the
  // flat position.
  item.value = menu->next_item++;
  menu->items.Insert(position, 1, item);
  return item.value;
}

// Walks the entries in flat order, so children come out in storage order. has_children rescans
// every entry for one whose parent is this entry's flat index.
std::vector<MenuItemView> MenuChildren(int32_t menu_handle, int32_t parent) {
  std::vector<MenuItemView> children;
  const PopupList* menu = FindKind(menu_handle, kKindMenu);
  if (!menu) return children;
  const int32_t parent_index = parent == 0 ? -1 : IndexOfItem(*menu, parent);
  if (parent != 0 && parent_index < 0) return children;
  const auto& entries = menu->items.entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const ListEntry& e = entries[i];
    if (e.parent != parent_index) continue;
    MenuItemView view;
    view.item = e.value;
    view.title = e.title;
    view.font_colour = e.font_colour;
    view.icon = e.icon.image();
    view.width = e.width;
    view.height = e.height;
    // InsertItem_MenuEx stores its separator argument in flag, so any nonzero value marks a
    // separator.
    view.separator = e.flag != 0;
    view.has_children = std::any_of(entries.begin(), entries.end(),
                                    [&](const ListEntry& other) { return other.parent == static_cast<int32_t>(i); });
    children.push_back(std::move(view));
  }
  return children;
}

// Item 0 names no item, so it answers an empty title, as does an unknown item. GetItemTitle_MenuEx
// turns an empty title into a zero address.
std::u16string MenuItemTitle(int32_t menu_handle, int32_t item) {
  const PopupList* menu = FindKind(menu_handle, kKindMenu);
  if (!menu || item == 0) return {};
  const int32_t index = IndexOfItem(*menu, item);
  return index < 0 ? std::u16string() : menu->items.Title(index);
}

// The item must belong to this menu. The routine gets the menu handle as source, 650 as code and
// the item number as a1.
void ChooseMenuItem(int32_t menu_handle, int32_t item) {
  PopupList* menu = FindKind(menu_handle, kKindMenu);
  if (!menu || IndexOfItem(*menu, item) < 0) return;
  if (menu->callback) menu->callback(menu_handle, kEventItemChosen, item, 0, 0, 0);
}

// An index that the list's store rejects returns before anything changes. The title and owner are
// read before the callback runs.
void ChooseListEntry(int32_t list_handle, int32_t index) {
  PopupList* list = FindKind(list_handle, kKindDropList);
  if (!list || !list->items.Valid(index)) return;
  list->selected = index;
  const int32_t combo = list->owner_combo;
  const std::u16string title = list->items.Title(index);
  if (EngineEventCallback callback = list->callback) callback(list_handle, kEventItemChosen, index, 0, 0, 0);
  // The combo box is looked up by handle after the callback rather than kept as a pointer, so a
  // control destroyed meanwhile is not touched.
  EngineControl* control = LiveCombo(combo);
  if (!control) return;
  // An empty title clears the engine-text property with zero bytes.
  const std::vector<uint8_t> text_bytes = title.empty() ? std::vector<uint8_t>() : Utf16ToBytes(title);
  SetPropertyBytes(combo, kComboTextBytes, text_bytes.data(), text_bytes.size());
  SetPropertyText(combo, kComboText, Utf16ToText(title));
  SetPropertyInt(combo, kComboSelected, index);
  RequestRedraw(combo);
  // The combo box is looked up again after the property writes and the redraw, so the event is
  // raised only if it is still a live combo box.
  if ((control = LiveCombo(combo)))
    RaiseControlEvent(combo, EventCodeOf(control->event_offset, kComboChosenEvent), index);
}

// With make false the call only reads. It gives 0 when the kind state is missing, and also when
// the stored handle no longer names a drop list, for instance after ResetPopupsState.
int32_t ComboDropList(int32_t control, bool make) {
  if (!LiveCombo(control)) return 0;
  ComboState* state = KindState<ComboState>(control);
  if (!state) return 0;
  if (!state->list && make) {
    state->list = CreatePopupList(kKindDropList);
    if (PopupList* list = Lists().Get(state->list)) list->owner_combo = control;
  }
  return FindKind(state->list, kKindDropList) ? state->list : 0;
}

// Both outputs are zeroed first, so every early return reports 0×0.
void ComboListSize(int32_t control, int32_t* width, int32_t* height) {
  *width = *height = 0;
  EngineControl* combo = LiveCombo(control);
  const PopupList* list = FindKind(ComboDropList(control, false), kKindDropList);
  if (!combo || !list) return;
  const int32_t drop_width = PropertyInt(control, kComboDropWidth);
  // The magnitude is taken in 64 bits, so INT32_MIN becomes 2147483648 and then clamps to
  // INT32_MAX.
  const int64_t wide = drop_width == 0 ? ControlWidth(control) : std::abs(static_cast<int64_t>(drop_width));
  *width = static_cast<int32_t>(std::min<int64_t>(wide, INT32_MAX));
  int64_t total = 2;  // the frame
  // Entries with no positive height count as 24. Example: three entries of 35 give 2 + 105 = 107.
  for (const ListEntry& e : list->items.entries()) total += e.height > 0 ? e.height : kDefaultEntryHeight;
  const int32_t most = PropertyInt(control, kComboDropHeight);
  // A drop height of 0 or less sets no limit. Example: five entries of 35 give 177, which a limit
  // of 80 cuts to 80.
  if (most > 0) total = std::min<int64_t>(total, most);
  *height = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

}  // namespace lumo::engine

using namespace lumo::engine;

// ---- menus ----

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL Create_MenuEx(int32_t icon_width, int32_t icon_height, EngineAddress skin,
                                                       EngineAddress font, EngineAddress second_font,
                                                       int32_t opacity, EngineAddress callback, int32_t further) {
  const int32_t menu = CreatePopupList(kKindMenu);
  if (PopupList* list = FindPopupList(menu)) {
    TakeLook(*list, icon_width, icon_height, skin, font, opacity);
    // A menu takes its routine at creation. Create_DownlistEx has no such parameter, so a free
    // drop list gets one only through SetPopupEventCallback.
    list->callback = reinterpret_cast<EngineEventCallback>(callback);
  }
  return menu;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetAttribute_MenuEx(int32_t menu, int32_t selector, int32_t icon_width,
                                                          int32_t icon_height, EngineAddress skin, EngineAddress font,
                                                          EngineAddress second_font, int32_t opacity,
                                                          EngineAddress callback, int32_t further) {
  PopupList* list = FindPopupList(menu);
  // An unknown handle or a drop-list handle returns without changing anything.
  if (!list || list->kind_code != kKindMenu) return;
  TakeLook(*list, icon_width, icon_height, skin, font, opacity);
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertItem_MenuEx(int32_t menu, int32_t parent, int32_t index,
                                                           int32_t value1, int32_t value2, EngineAddress title,
                                                           int32_t font_colour, int32_t icon, int32_t width,
                                                           int32_t height, int32_t separator, int32_t flag) {
  // The separator goes into flag and the caller's flag into extra[1]; value1 and value2 go into
  // extra[2] and extra[3]. Width and height are stored as given.
  ListEntryValues values;
  values.title = TitleFromEngineText(title);
  values.font_colour = font_colour;
  // The icon is an int32: only an image handle is taken (a live one gains a holder). Callers that
  // pass a colour there pass no image, and the value is never read as an address.
  values.icon = IsImageHandleForm(icon) ? icon : 0;
  values.width = width;
  values.height = height;
  values.flag = separator;
  values.extra[1] = flag;
  values.extra[2] = value1;
  values.extra[3] = value2;
  return InsertMenuItem(menu, parent, index, values);
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetItemTitle_MenuEx(int32_t menu, int32_t item) {
  return EngineTextOfTitle(MenuItemTitle(menu, item));
}

// ---- free drop lists ----

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL Create_DownlistEx(int32_t icon_width, int32_t icon_height,
                                                           EngineAddress skin, EngineAddress font,
                                                           EngineAddress second_font, int32_t look1, int32_t look2,
                                                           int32_t look3, int32_t opacity, int32_t further1,
                                                           int32_t further2) {
  const int32_t handle = CreatePopupList(kKindDropList);
  if (PopupList* list = FindPopupList(handle)) TakeLook(*list, icon_width, icon_height, skin, font, opacity);
  return handle;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetAttribute_DownlistEx(int32_t list, int32_t selector, int32_t icon_width,
                                                              int32_t icon_height, EngineAddress skin,
                                                              EngineAddress font, EngineAddress second_font,
                                                              int32_t look1, int32_t look2, int32_t look3,
                                                              int32_t opacity, int32_t further1, int32_t further2) {
  PopupList* target = FindPopupList(list);
  if (!target || target->kind_code != kKindDropList) return;
  TakeLook(*target, icon_width, icon_height, skin, font, opacity);
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertItem_DownlistEx(int32_t list, int32_t index, int32_t count,
                                                               int32_t data, EngineAddress icon, EngineAddress title,
                                                               int32_t font_colour, int32_t height) {
  // Per the tests, index -1 and any index past the end append, another negative index inserts at
  // the front, and count 0 still inserts one entry.
  return InsertListEntries(list, index, count, EntryValues(data, icon, title, font_colour, height));
}

// ---- the combo box's drop list ----

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertItem_DownlistEx_ComboboxEx(int32_t control, int32_t index,
                                                                          int32_t count, int32_t data, EngineAddress icon,
                                                                          EngineAddress title, int32_t font_colour,
                                                                          int32_t height) {
  // The first insert makes the combo box's drop list. The combo box is redrawn after each
  // successful insert.
  const int32_t list = ComboDropList(control, true);
  if (!list) return 0;
  const int32_t first = InsertListEntries(list, index, count, EntryValues(data, icon, title, font_colour, height));
  RequestRedraw(control);
  return first;
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemCount_DownlistEx_ComboboxEx(int32_t control) {
  // These readers pass make false, so asking about a combo box that has no list answers 0 without
  // creating one.
  const PopupList* list = FindPopupList(ComboDropList(control, false));
  return list ? list->items.Count() : 0;
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemData_DownlistEx_ComboboxEx(int32_t control, int32_t index) {
  const PopupList* list = FindPopupList(ComboDropList(control, false));
  // An index outside the list answers 0, as the tests show for index 3 of three entries.
  return list ? list->items.Data(index) : 0;
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetItemTitle_DownlistEx_ComboboxEx(int32_t control, int32_t index) {
  const PopupList* list = FindPopupList(ComboDropList(control, false));
  // A bad index and an empty title both answer a zero address.
  return list ? EngineTextOfTitle(list->items.Title(index)) : 0;
}
