/*
 * Builds an engine popup menu of the six standard edit commands for a system edit field, testing
 * each command against the field's state before the menu opens. The Chosen callback stores the
 * picked item in the shared ItemsWinArea state; once PopUp_MenuEx and DestroyPopupList have run,
 * ShowFieldMenu matches that item to a command and sends the field the matching edit message.
 */
#include "engine/items/win/element_field_menu.h"

#include <array>
#include <string>

#include "engine/abi/popups_exports.h"
#include "engine/items/win/items_win_state.h"
// The engine's own menu function below, not the Windows macro of that name.
#undef InsertMenuItem
#include "engine/popups/popup_lists.h"

namespace lumo::engine {
namespace {

// This order indexes both title arrays and the per-command arrays in ShowFieldMenu.
enum FieldCommand : int32_t { kUndo, kCut, kCopy, kPaste, kDelete, kSelectAll, kCommandCount };

constexpr std::array<const char16_t*, kCommandCount> kChineseTitles = {u"撤销", u"剪切", u"复制",
                                                                       u"粘贴", u"删除", u"全选"};
constexpr std::array<const char16_t*, kCommandCount> kEnglishTitles = {u"Undo",  u"Cut",    u"Copy",
                                                                       u"Paste", u"Delete", u"Select All"};

// Values are numbered from 1 and give 0 out of range; with 20 values, Value(look, 21) is 0, so the
// titles stay Chinese.
int32_t Value(const ElementLook& look, size_t number) {
  return number >= 1 && number <= look.values.size() ? look.values[number - 1] : 0;
}

bool Available(HWND field, int32_t command) {
  DWORD start = 0, end = 0;
  SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // EM_GETSEL gives equal positions when only a caret is placed.
  const bool selection = end > start;
  const bool read_only = (GetWindowLongW(field, GWL_STYLE) & ES_READONLY) != 0;
  const bool hidden = SendMessageW(field, EM_GETPASSWORDCHAR, 0, 0) != 0;
  switch (command) {
    case kUndo: return !read_only && SendMessageW(field, EM_CANUNDO, 0, 0) != 0;
    case kCut: return selection && !read_only && !hidden;
    case kCopy: return selection && !hidden;  // a hidden text never leaves the field
    case kPaste: return !read_only && IsClipboardFormatAvailable(CF_UNICODETEXT);
    case kDelete: return selection && !read_only;
    case kSelectAll: return GetWindowTextLengthW(field) > 0;
    default: return false;
  }
}

void Carry(HWND field, int32_t command) {
  switch (command) {
    case kUndo: SendMessageW(field, EM_UNDO, 0, 0); break;
    case kCut: SendMessageW(field, WM_CUT, 0, 0); break;
    case kCopy: SendMessageW(field, WM_COPY, 0, 0); break;
    case kPaste: SendMessageW(field, WM_PASTE, 0, 0); break;
    case kDelete: SendMessageW(field, WM_CLEAR, 0, 0); break;
    // Start 0 and end -1 select the whole text.
    case kSelectAll: SendMessageW(field, EM_SETSEL, 0, -1); break;
    default: break;
  }
}

int32_t LUMO_ENGINE_CALL Chosen(int32_t, int32_t code, int32_t item, int32_t, int32_t, int32_t) {
  // Only the chosen event is recorded; other events leave the stored item as it is.
  if (code == kEventItemChosen) ItemsWinArea().chosen_menu_item = item;
  return 0;
}

}  // namespace

void ShowFieldMenu(HWND field, const ElementLook& look, POINT at) {
  const int32_t menu = CreatePopupList(kKindMenu);
  PopupList* list = FindPopupList(menu);
  if (!list) return;
  list->font = look.menu_font;
  SetPopupEventCallback(menu, &Chosen);
  const auto& titles = Value(look, 21) == 1 ? kEnglishTitles : kChineseTitles;
  std::array<int32_t, kCommandCount> items{};
  std::array<bool, kCommandCount> available{};
  for (int32_t command = 0; command < kCommandCount; ++command) {
    available[static_cast<size_t>(command)] = Available(field, command);
    ListEntryValues values;
    values.title = titles[static_cast<size_t>(command)];
    values.font_colour = available[static_cast<size_t>(command)] ? Value(look, 19) : Value(look, 20);
    values.width = Value(look, 17);
    values.height = Value(look, 18);
    items[static_cast<size_t>(command)] = InsertMenuItem(menu, 0, -1, values);
  }
  // Cleared first so a menu closed without a choice leaves 0, which matches no command.
  ItemsWinArea().chosen_menu_item = 0;
  PopUp_MenuEx(menu, 0, at.x, at.y, static_cast<int32_t>(reinterpret_cast<intptr_t>(field)), 0, 0, 0, 0);
  DestroyPopupList(menu);
  const int32_t chosen = ItemsWinArea().chosen_menu_item;
  // A command runs only if it was available when the menu opened and the field is still a window
  // once the menu has closed.
  for (int32_t command = 0; command < kCommandCount; ++command)
    if (chosen != 0 && items[static_cast<size_t>(command)] == chosen && available[static_cast<size_t>(command)] &&
        IsWindow(field))
      Carry(field, command);
}

}  // namespace lumo::engine
