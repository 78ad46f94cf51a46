#pragma once
// The engine's pop-up exports: menus (kind 800), free drop lists (900) and the combo box's own
// drop list, the modal boxes, the tip box and the timers. LUMO_POPUPS_EXPORTS lists every name
// for the module's .def file. The argument types are those the binding passes (int32 for its
// int32 letters, pointer-sized for blocks, texts and addresses).
#include <cstdint>

#include "engine/abi/engine_abi.h"

#define LUMO_POPUPS_EXPORTS(X)             \
  X(Create_MenuEx)                         \
  X(SetAttribute_MenuEx)                   \
  X(InsertItem_MenuEx)                     \
  X(GetItemTitle_MenuEx)                   \
  X(PopUp_MenuEx)                          \
  X(Create_DownlistEx)                     \
  X(SetAttribute_DownlistEx)               \
  X(InsertItem_DownlistEx)                 \
  X(PopUp_DownlistEx)                      \
  X(InsertItem_DownlistEx_ComboboxEx)      \
  X(GetItemCount_DownlistEx_ComboboxEx)    \
  X(GetItemData_DownlistEx_ComboboxEx)     \
  X(GetItemTitle_DownlistEx_ComboboxEx)    \
  X(PopUp_DownlistEx_ComboboxEx)           \
  X(Close_DownlistEx_ComboboxEx)           \
  X(MsgBox_Ex)                             \
  X(InputBox_Ex)                           \
  X(TimePickBox_Ex)                        \
  X(ColorPickExBox_Ex)                     \
  X(PopUpTipBoxEx)                         \
  X(CloseTipBoxEx)                         \
  X(CreateTimerEx)                         \
  X(DeleteTimerEx)

// ---- menus ----
// `callback` is the address of the menu's event routine (0: none), pointer-sized.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL Create_MenuEx(int32_t icon_width, int32_t icon_height, EngineAddress skin,
                                                       EngineAddress font, EngineAddress second_font,
                                                       int32_t opacity, EngineAddress callback, int32_t further);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetAttribute_MenuEx(int32_t menu, int32_t selector, int32_t icon_width,
                                                          int32_t icon_height, EngineAddress skin, EngineAddress font,
                                                          EngineAddress second_font, int32_t opacity,
                                                          EngineAddress callback, int32_t further);
// Answers the new item's number (never 0); parent 0 is the top level, index -1 the end.
// `font_colour` is the title's colour (an ArgbColour; alpha 0: dark or light over the skin's part);
// a highlighted title takes the ink of the skin's highlighted part. `icon` is an engine image
// handle: a live one is held by the item and drawn in the icon column at the menu's icon size;
// any other value (callers that pass a colour there) draws no icon and is never read as an address.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertItem_MenuEx(int32_t menu, int32_t parent, int32_t index,
                                                           int32_t value1, int32_t value2, EngineAddress title,
                                                           int32_t font_colour, int32_t icon, int32_t width,
                                                           int32_t height, int32_t separator, int32_t flag);
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetItemTitle_MenuEx(int32_t menu, int32_t item);
// Shows the menu at the screen point; `owner` is a window handle (int32, sign-extended).
LUMO_ENGINE_API void LUMO_ENGINE_CALL PopUp_MenuEx(int32_t menu, int32_t flags, int32_t x, int32_t y, int32_t owner,
                                                   int32_t flag, int32_t further1, int32_t further2,
                                                   int32_t further3);

// ---- free drop lists ----
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL Create_DownlistEx(int32_t icon_width, int32_t icon_height,
                                                           EngineAddress skin, EngineAddress font,
                                                           EngineAddress second_font, int32_t look1, int32_t look2,
                                                           int32_t look3, int32_t opacity, int32_t further1,
                                                           int32_t further2);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetAttribute_DownlistEx(int32_t list, int32_t selector, int32_t icon_width,
                                                              int32_t icon_height, EngineAddress skin,
                                                              EngineAddress font, EngineAddress second_font,
                                                              int32_t look1, int32_t look2, int32_t look3,
                                                              int32_t opacity, int32_t further1, int32_t further2);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertItem_DownlistEx(int32_t list, int32_t index, int32_t count,
                                                               int32_t data, EngineAddress icon, EngineAddress title,
                                                               int32_t font_colour, int32_t height);
LUMO_ENGINE_API void LUMO_ENGINE_CALL PopUp_DownlistEx(int32_t list, int32_t x, int32_t y, int32_t width,
                                                       int32_t height, EngineAddress owner, int32_t flag,
                                                       int32_t further1, int32_t further2, int32_t owner_control);

// ---- the combo box's drop list ----
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertItem_DownlistEx_ComboboxEx(int32_t control, int32_t index,
                                                                          int32_t count, int32_t data, EngineAddress icon,
                                                                          EngineAddress title, int32_t font_colour,
                                                                          int32_t height);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemCount_DownlistEx_ComboboxEx(int32_t control);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemData_DownlistEx_ComboboxEx(int32_t control, int32_t index);
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetItemTitle_DownlistEx_ComboboxEx(int32_t control, int32_t index);
LUMO_ENGINE_API void LUMO_ENGINE_CALL PopUp_DownlistEx_ComboboxEx(int32_t control);
LUMO_ENGINE_API void LUMO_ENGINE_CALL Close_DownlistEx_ComboboxEx(int32_t control);

// ---- modal boxes ----
// Answers the 0-based index of the pressed button; -1 when the box was closed without one.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL MsgBox_Ex(EngineAddress title_icon, EngineAddress title,
                                                   EngineAddress picture, EngineAddress text, EngineAddress buttons,
                                                   int32_t value1, int32_t owner, int32_t value2, EngineAddress skin,
                                                   int32_t further1, int32_t further2);
// Answers the typed text (text ring); 0 (empty) when cancelled.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL InputBox_Ex(EngineAddress title_icon, EngineAddress title,
                                                           EngineAddress picture, EngineAddress prompt,
                                                           EngineAddress buttons, int32_t value1,
                                                           EngineAddress initial_text, int32_t value2,
                                                           EngineAddress password_char, int32_t value3,
                                                           int32_t flag, EngineAddress pressed_button_address,
                                                           int32_t owner, int32_t value4, EngineAddress skin,
                                                           int32_t further1, int32_t further2);
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL TimePickBox_Ex(EngineAddress picture, EngineAddress title,
                                                              EngineAddress buttons, int32_t value1, int32_t width,
                                                              int32_t height, EngineAddress initial_time,
                                                              EngineAddress earliest, EngineAddress latest,
                                                              int32_t flag, int32_t value2, int32_t value3,
                                                              int32_t value4, int32_t owner, int32_t value5,
                                                              EngineAddress skin, int32_t further1, int32_t further2);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ColorPickExBox_Ex(EngineAddress picture, EngineAddress title,
                                                           EngineAddress buttons, int32_t value1, int32_t width,
                                                           int32_t height, int32_t initial_colour,
                                                           EngineAddress colours, int32_t value2, int32_t value3,
                                                           int32_t value4, int32_t owner, int32_t value5,
                                                           EngineAddress skin, int32_t further1, int32_t further2);

// ---- tip box ----
// first: 0 (the binding always passes 0). look[0..4] position values (0, 0: near the mouse,
// else x, y on the screen), look[5] display time in ms, look[7] fill colour, look[8] border
// colour, look[10] the handle of a font record (an engine record loaded from a FontBlob; 0: the
// engine's font), look[11] text colour (ArgbColour), look[13] opacity.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL PopUpTipBoxEx(int32_t first, EngineAddress text, int32_t look0,
                                                       int32_t look1, int32_t look2, int32_t look3, int32_t look4,
                                                       int32_t look5, int32_t look6, int32_t look7, int32_t look8,
                                                       int32_t look9, int32_t look10, int32_t look11,
                                                       int32_t look12, int32_t look13, int32_t look14,
                                                       int32_t look15);
LUMO_ENGINE_API void LUMO_ENGINE_CALL CloseTipBoxEx();

// ---- timers ----
// The timer routine: (timer, code -1 first then 1 per tick, tick number, nesting depth, fired
// flag, callback value); its answer is ignored.
using EngineTimerCallback = int32_t(LUMO_ENGINE_CALL*)(int32_t timer, int32_t code, int32_t tick, int32_t depth,
                                                        int32_t fired, EngineAddress value);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL CreateTimerEx(int32_t due_ms, int32_t period_ms, EngineAddress callback,
                                                       EngineAddress value, int32_t flag, int32_t wait,
                                                       int32_t queue_flags);
LUMO_ENGINE_API void LUMO_ENGINE_CALL DeleteTimerEx(int32_t timer);
