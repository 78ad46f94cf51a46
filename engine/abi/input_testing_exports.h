#pragma once
// What the engine offers a test automation channel to give its controls and pop-ups input as a
// user would. The channel (the window framework's, in the program) looks these up at run time in
// the module that made the pop-up's window or that runs the control's window procedure, so the
// engine includes nothing of it. Texts are UTF-16.
#include <cstdint>

#include "engine/abi/box_testing_exports.h"
#include "engine/abi/engine_abi.h"

#define LUMO_INPUT_TESTING_EXPORTS(X) \
  X(ChoosePopupItemForTesting)        \
  X(SelectItemForTesting)             \
  X(TypeIntoCellForTesting)           \
  X(ItemTitleForTesting)              \
  X(PartRectForTesting)

// Chooses an entry of the engine menu or drop list shown in `window` (any level of it) as a click
// would: in the deepest open level, the entry titled `title` when it is not null, else the one at
// 0-based `index`. A menu entry with a sub-menu opens it. Answers 1 when done, 0 when the window
// shows no engine pop-up, -1 when there is no such entry (or it is a separator).
LUMO_BOX_TESTING_API int32_t LUMO_ENGINE_CALL ChoosePopupItemForTesting(EngineAddress window, int32_t index,
                                                                        const char16_t* title);

// Clicks item `index` (0-based) of the item control shown in `window` (tree list, list box, icon
// list, tool bar, super list) with the left button: the item is scrolled into view and the
// window gets the press and the release over it. Answers 1 when done, 0 when the window shows no
// item control, -1 when there is no such item or it takes no room. With `check_only` non-zero
// nothing is clicked: the answer says whether it could be.
LUMO_BOX_TESTING_API int32_t LUMO_ENGINE_CALL SelectItemForTesting(EngineAddress window, int32_t index,
                                                                   int32_t check_only);

// Types `text` into the first edit element (EditText) of cell (row, column) of the super list
// shown in `window` and ends the input with Enter, as a user would. Answers 1 when done, 0 when
// the window shows no engine control, -1 when the cell has no edit element. With `check_only`
// non-zero nothing is typed: the answer says whether it could be.
LUMO_BOX_TESTING_API int32_t LUMO_ENGINE_CALL TypeIntoCellForTesting(EngineAddress window, int32_t row,
                                                                     int32_t column, const char16_t* text,
                                                                     int32_t check_only);

// Reads the title of item `index` (0-based) of the toolbar, icon list, list box or tree list
// shown in `window` into `out` with its U+0000 when `capacity` units hold it. Answers the units the
// title needs with its U+0000, 0 when the window shows none of these controls, -1 when there is no
// such item.
LUMO_BOX_TESTING_API int32_t LUMO_ENGINE_CALL ItemTitleForTesting(EngineAddress window, int32_t index,
                                                                  char16_t* out, int32_t capacity);

// The rectangle of part `index` (0-based) of the engine control shown in `window`, in the window's
// client coordinates, as left, top, right and bottom into rect[0] to rect[3]: a toolbar's button,
// a tab control's page head, the row of a list box, tree list or super list, an icon list's icon.
// A list's part is scrolled into view first; only what lies inside the window counts. Answers 1
// when done, 0 when the window shows no engine control that has parts, -1 when there is no such
// part or none of it lies inside the window.
LUMO_BOX_TESTING_API int32_t LUMO_ENGINE_CALL PartRectForTesting(EngineAddress window, int32_t index, int32_t* rect);
