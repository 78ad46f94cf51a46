/*
 * Declares the exported functions that fill and query the item controls and the elements inside
 * their cells, and lists their names in LUMO_ITEMS_EXPORTS. A caller works on a handle from a
 * CreateControl_ export: it inserts items, rows or columns by index and count, then sets their
 * titles, data, icons and colours. It also inserts elements into cells and sets their attributes
 * and data, which it reads back with the ControlGetElemData_ pair. Parameters that can carry an
 * address use LUMO_A, so they keep full width on x86-64; indexes, counts, data and colours stay
 * int32.
 */
#pragma once
// Exports of the item controls: tree lists, toolbars, icon lists, list boxes, super lists,
// tables and the cell elements. LUMO_ITEMS_EXPORTS lists every name for the module's .def file.
// Each export finds the control by handle, checks its kind and does nothing (answers 0) for any
// other handle; every change marks the control for redraw. Texts are engine texts (UTF-16LE
// blocks); icons are pointer-sized: an image handle (the item takes one more holder), the address
// of a block of picture bytes (decoded into the item's own image) or 0 (no icon).
#include <cstdint>

#include "engine/abi/engine_abi.h"

// Names only, for the .def file; nothing checks this list against the declarations below, so each
// new declaration needs its name added here by hand.
#define LUMO_ITEMS_EXPORTS(X)            \
  X(InsertButton_ToolbarEx)              \
  X(DeleteButton_ToolbarEx)              \
  X(GetButtonCount_ToolbarEx)            \
  X(GetButtonData_ToolbarEx)             \
  X(SetButtonTitle_ToolbarEx)            \
  X(GetButtonTitle_ToolbarEx)            \
  X(SetButtonSize_ToolbarEx)             \
  X(SetButtonSelected_ToolbarEx)         \
  X(GetButtonSelected_ToolbarEx)         \
  X(InsertItem_TreeListEx)               \
  X(DeleteItem_TreeListEx)               \
  X(GetItemCount_TreeListEx)             \
  X(SetItemData_TreeListEx)              \
  X(GetItemData_TreeListEx)              \
  X(SetItemTitle_TreeListEx)             \
  X(GetItemSize_TreeListEx)              \
  X(SetItemType_TreeListEx)              \
  X(SetItemFold_TreeListEx)              \
  X(GetSubItemCount_TreeListEx)          \
  X(GetNextSubItemCount_TreeListEx)      \
  X(GetFatherItem_TreeListEx)            \
  X(GetLastItem_TreeListEx)              \
  X(GetNextItem_TreeListEx)              \
  X(GuaranteeVisible_TreeListEx)         \
  X(InsertItem_IcoListboxEx)             \
  X(DeleteItem_IcoListboxEx)             \
  X(GetItemCount_IcoListboxEx)           \
  X(SetItemData_IcoListboxEx)            \
  X(GetItemData_IcoListboxEx)            \
  X(SetItemIco_IcoListboxEx)             \
  X(SetItemTitle_IcoListboxEx)           \
  X(GuaranteeVisible_IcoListboxEx)       \
  X(InsertItem_ListboxEx)                \
  X(GetItemCount_ListboxEx)              \
  X(InsertColumn_SuperListboxEx)         \
  X(InsertItem_SuperListboxEx)           \
  X(DeleteItem_SuperListboxEx)           \
  X(GetItemCount_SuperListboxEx)         \
  X(SetItemTitle_SuperListboxEx)         \
  X(SetItemFontColor_SuperListboxEx)     \
  X(InsertColumn_AdvancedFormEx)         \
  X(InsertItem_AdvancedFormEx)           \
  X(GetItemCount_AdvancedFormEx)         \
  X(SetItemTitle_AdvancedFormEx)         \
  X(MergeCell_AdvancedFormEx)            \
  X(ControlInsertElem)                   \
  X(ControlSetElemAttribute_Text)        \
  X(ControlSetElemAttribute_EditText)    \
  X(ControlSetElemAttribute_ComboButton) \
  X(ControlSetElemAttribute_Colour)      \
  X(ControlSetElemData_Text)             \
  X(ControlSetElemData_EditText)         \
  X(ControlSetElemData_ComboButton)      \
  X(ControlSetElemData_Colour)           \
  X(ControlGetElemData_Text)             \
  X(ControlGetElemData_EditText)

// Shorthands that keep the long parameter lists below readable, undefined at the end of the file
// so they do not reach includers; LUMO_I is for indexes, counts, data values, colours and flags.
#define LUMO_I int32_t
// LUMO_A is pointer-sized (intptr_t): titles, icons, fonts and byte blocks go through it, since an
// int32 parameter would cut an address in half on x86-64.
#define LUMO_A EngineAddress

// ---- ToolbarEx: buttons; size -2 automatic width, 0 hidden (a hidden button raises nothing) ----
LUMO_ENGINE_API void LUMO_ENGINE_CALL InsertButton_ToolbarEx(LUMO_I control, LUMO_I index, LUMO_I data, LUMO_A icon,
                                                             LUMO_A title, LUMO_I font_colour, LUMO_I size,
                                                             LUMO_I type, LUMO_I value, LUMO_I flag, LUMO_I selected);
LUMO_ENGINE_API void LUMO_ENGINE_CALL DeleteButton_ToolbarEx(LUMO_I control, LUMO_I index);
// Like every counting getter here, answers 0 both for an empty toolbar and for a handle of another
// kind, so a 0 alone does not show that the handle is a toolbar.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetButtonCount_ToolbarEx(LUMO_I control);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetButtonData_ToolbarEx(LUMO_I control, LUMO_I index);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetButtonTitle_ToolbarEx(LUMO_I control, LUMO_I index, LUMO_A title);
// Answers the title as the address of an engine text, hence EngineAddress rather than int32; a
// handle of another kind gives 0.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetButtonTitle_ToolbarEx(LUMO_I control, LUMO_I index);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetButtonSize_ToolbarEx(LUMO_I control, LUMO_I index, LUMO_I size);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetButtonSelected_ToolbarEx(LUMO_I control, LUMO_I index, LUMO_I selected);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetButtonSelected_ToolbarEx(LUMO_I control, LUMO_I index);

// ---- TreeListEx ----
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertItem_TreeListEx(LUMO_I control, LUMO_I index, LUMO_I count,
                                                               LUMO_I data, LUMO_A icon, LUMO_A title,
                                                               LUMO_I font_colour, LUMO_I width, LUMO_I height,
                                                               LUMO_I type, LUMO_I expanded, LUMO_I relation);
// Takes the same index and count pair as InsertItem_TreeListEx but answers nothing, so a caller
// that needs the outcome compares GetItemCount_TreeListEx before and after.
LUMO_ENGINE_API void LUMO_ENGINE_CALL DeleteItem_TreeListEx(LUMO_I control, LUMO_I index, LUMO_I count);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemCount_TreeListEx(LUMO_I control);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemData_TreeListEx(LUMO_I control, LUMO_I index, LUMO_I data);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemData_TreeListEx(LUMO_I control, LUMO_I index);
// title is the address of an engine text (a UTF-16LE block) passed as LUMO_A; the toolbar, icon
// list and super list title setters take it the same way.
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemTitle_TreeListEx(LUMO_I control, LUMO_I index, LUMO_A title);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemSize_TreeListEx(LUMO_I control, LUMO_I index);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemType_TreeListEx(LUMO_I control, LUMO_I index, LUMO_I type);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemFold_TreeListEx(LUMO_I control, LUMO_I index, LUMO_I expanded);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetSubItemCount_TreeListEx(LUMO_I control, LUMO_I index);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetNextSubItemCount_TreeListEx(LUMO_I control, LUMO_I index);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetFatherItem_TreeListEx(LUMO_I control, LUMO_I index);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetLastItem_TreeListEx(LUMO_I control, LUMO_I index);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetNextItem_TreeListEx(LUMO_I control, LUMO_I index);
LUMO_ENGINE_API void LUMO_ENGINE_CALL GuaranteeVisible_TreeListEx(LUMO_I control, LUMO_I index, LUMO_I mode);

// ---- IcoListboxEx and ListboxEx ----
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertItem_IcoListboxEx(LUMO_I control, LUMO_I index, LUMO_I count,
                                                                 LUMO_I data, LUMO_A icon, LUMO_A title,
                                                                 LUMO_I font_colour);
LUMO_ENGINE_API void LUMO_ENGINE_CALL DeleteItem_IcoListboxEx(LUMO_I control, LUMO_I index, LUMO_I count);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemCount_IcoListboxEx(LUMO_I control);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemData_IcoListboxEx(LUMO_I control, LUMO_I index, LUMO_I data);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemData_IcoListboxEx(LUMO_I control, LUMO_I index);
// icon takes one of three forms. An image handle gains one more holder in the item, so the caller
// still releases its own hold. The address of picture bytes is decoded into an image the item
// owns. A 0 leaves the item without an icon.
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemIco_IcoListboxEx(LUMO_I control, LUMO_I index, LUMO_A icon);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemTitle_IcoListboxEx(LUMO_I control, LUMO_I index, LUMO_A title);
LUMO_ENGINE_API void LUMO_ENGINE_CALL GuaranteeVisible_IcoListboxEx(LUMO_I control, LUMO_I index, LUMO_I mode);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertItem_ListboxEx(LUMO_I control, LUMO_I index, LUMO_I count, LUMO_I data,
                                                              LUMO_A icon, LUMO_A title, LUMO_I value1,
                                                              LUMO_I value2);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemCount_ListboxEx(LUMO_I control);

// ---- SuperListboxEx: rows and columns; row or column -1 sets every row or column ----
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertColumn_SuperListboxEx(
    LUMO_I control, LUMO_I index, LUMO_I count, LUMO_I value, LUMO_A title, LUMO_I font_colour, LUMO_I width,
    LUMO_I layout1, LUMO_I layout2, LUMO_A bytes1, LUMO_I layout3, LUMO_I layout4, LUMO_I layout5, LUMO_A bytes2,
    LUMO_I layout6, LUMO_I layout7, LUMO_I layout8);
// Rows take data and a height but no text; a row's cells get their titles later through
// SetItemTitle_SuperListboxEx by row and column.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertItem_SuperListboxEx(LUMO_I control, LUMO_I index, LUMO_I count,
                                                                   LUMO_I data, LUMO_I height);
LUMO_ENGINE_API void LUMO_ENGINE_CALL DeleteItem_SuperListboxEx(LUMO_I control, LUMO_I index, LUMO_I count);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemCount_SuperListboxEx(LUMO_I control);
// row and column address one cell; -1 in either place applies the title to every row or every
// column, so (-1, 2) sets column 2 in all rows and (-1, -1) sets every cell.
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemTitle_SuperListboxEx(LUMO_I control, LUMO_I row, LUMO_I column,
                                                                  LUMO_A title);
// colour is a plain int32 value and follows the same -1 rule for row and column as the title
// setter above.
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemFontColor_SuperListboxEx(LUMO_I control, LUMO_I row, LUMO_I column,
                                                                      LUMO_I colour);

// ---- AdvancedFormEx: MergeCell takes two corners (row 1, column 1, row 2, column 2) ----
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertColumn_AdvancedFormEx(
    LUMO_I control, LUMO_I index, LUMO_I count, LUMO_I width, LUMO_I layout1, LUMO_I layout2, LUMO_A picture,
    LUMO_I layout3, LUMO_I layout4, LUMO_I layout5, LUMO_I o1, LUMO_I o2, LUMO_I o3, LUMO_I o4, LUMO_I o5, LUMO_I o6,
    LUMO_I o7, LUMO_I o8, LUMO_I o9, LUMO_I o10, LUMO_I o11, LUMO_I o12, LUMO_I o13, LUMO_I o14, LUMO_I o15);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertItem_AdvancedFormEx(LUMO_I control, LUMO_I index, LUMO_I count,
                                                                   LUMO_I data, LUMO_I height, LUMO_I layout1,
                                                                   LUMO_I layout2, LUMO_I o1, LUMO_I o2, LUMO_I o3);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetItemCount_AdvancedFormEx(LUMO_I control);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetItemTitle_AdvancedFormEx(LUMO_I control, LUMO_I row, LUMO_I column,
                                                                  LUMO_I o1, LUMO_I o2, LUMO_A title);
LUMO_ENGINE_API void LUMO_ENGINE_CALL MergeCell_AdvancedFormEx(LUMO_I control, LUMO_I row1, LUMO_I column1,
                                                               LUMO_I row2, LUMO_I column2);

// ---- cell elements: (control, level 0/1/2, item or row, column, slot, ...) ----
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL ControlInsertElem(LUMO_I control, LUMO_I level, LUMO_I item, LUMO_I index,
                                                           LUMO_I count);
// An element is found by control, level, item, column and slot; item, column and slot are the
// three coordinates that the element events of item_events.h report as a1 to a3. font is
// pointer-sized because it carries an address.
LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetElemAttribute_Text(LUMO_I control, LUMO_I level, LUMO_I item,
                                                                   LUMO_I column, LUMO_I slot, LUMO_I v1, LUMO_I v2,
                                                                   LUMO_I v3, LUMO_I v4, LUMO_I v5, LUMO_I v6,
                                                                   LUMO_I v7, LUMO_A font, LUMO_I v8);
// EditText: v8 show mode, b1 skin, b2 font, v9 alignment, b3 password character, b4 pointer,
// f1 several lines, v10 input type, v11 longest text, b5 typing font, v12 to v15 typing, caret,
// selected text and selection colours; then its typing field's menu (opened by a right click in
// the field): v16 item width, v17 item height, b6 menu font, v18 font colour, v19 disabled font
// colour, v20 language (0 Chinese, 1 English).
LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetElemAttribute_EditText(
    LUMO_I control, LUMO_I level, LUMO_I item, LUMO_I column, LUMO_I slot, LUMO_I v1, LUMO_I v2, LUMO_I v3, LUMO_I v4,
    LUMO_I v5, LUMO_I v6, LUMO_I v7, LUMO_I v8, LUMO_A b1, LUMO_A b2, LUMO_I v9, LUMO_A b3, LUMO_A b4, LUMO_I f1,
    LUMO_I v10, LUMO_I v11, LUMO_A b5, LUMO_I v12, LUMO_I v13, LUMO_I v14, LUMO_I v15, LUMO_I v16, LUMO_I v17,
    LUMO_A b6, LUMO_I v18, LUMO_I v19, LUMO_I v20, LUMO_A edit_ended);
// The combo button's attributes mix int32 values with two pointer-sized ones, b1 and b2, which
// keep full width on 64 bits.
LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetElemAttribute_ComboButton(
    LUMO_I control, LUMO_I level, LUMO_I item, LUMO_I column, LUMO_I slot, LUMO_I v1, LUMO_I v2, LUMO_I v3, LUMO_I v4,
    LUMO_I v5, LUMO_I v6, LUMO_I v7, LUMO_A b1, LUMO_A b2, LUMO_I v8, LUMO_I v9, LUMO_I v10);
// The colour element's attributes are all int32, which makes this the only attribute setter here
// with no pointer-sized argument.
LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetElemAttribute_Colour(LUMO_I control, LUMO_I level, LUMO_I item,
                                                                     LUMO_I column, LUMO_I slot, LUMO_I v1, LUMO_I v2,
                                                                     LUMO_I v3, LUMO_I v4, LUMO_I v5, LUMO_I v6,
                                                                     LUMO_I v7);
// The data setters share a head of control, level, row, column, slot, mask, flag1 and flag2 before
// the element's own values; here text is the address of an engine text and value an int32.
LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetElemData_Text(LUMO_I control, LUMO_I level, LUMO_I row,
                                                              LUMO_I column, LUMO_I slot, LUMO_I mask, LUMO_I flag1,
                                                              LUMO_I flag2, LUMO_A text, LUMO_I value);
// Same argument list as the text element's data setter; TypeIntoCellForTesting types into the
// first EditText element of a super list cell.
LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetElemData_EditText(LUMO_I control, LUMO_I level, LUMO_I row,
                                                                  LUMO_I column, LUMO_I slot, LUMO_I mask,
                                                                  LUMO_I flag1, LUMO_I flag2, LUMO_A text,
                                                                  LUMO_I value);
// The combo button's data puts an icon and a text, both pointer-sized, between int32 values; the
// icon takes the three forms described at the top of the file.
LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetElemData_ComboButton(LUMO_I control, LUMO_I level, LUMO_I row,
                                                                     LUMO_I column, LUMO_I slot, LUMO_I mask,
                                                                     LUMO_I flag1, LUMO_I flag2, LUMO_I value4,
                                                                     LUMO_A icon, LUMO_A text, LUMO_I value32,
                                                                     LUMO_I value64);
// The colour element's data is two int32 values after the common head.
LUMO_ENGINE_API void LUMO_ENGINE_CALL ControlSetElemData_Colour(LUMO_I control, LUMO_I level, LUMO_I row,
                                                                LUMO_I column, LUMO_I slot, LUMO_I mask, LUMO_I flag1,
                                                                LUMO_I flag2, LUMO_I value4, LUMO_I value8);
// Field 4 (or -4) answers the text field's bytes as a block, 0 when empty; other fields their
// int32. The control first gets code 1017 (row, column, slot, field) to bring the data up to date.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL ControlGetElemData_Text(LUMO_I control, LUMO_I level, LUMO_I row,
                                                                       LUMO_I column, LUMO_I slot, LUMO_I field);
// Takes the same arguments as the text element's getter above and also answers EngineAddress, a
// width that can hold either a block address or an int32 field.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL ControlGetElemData_EditText(LUMO_I control, LUMO_I level, LUMO_I row,
                                                                           LUMO_I column, LUMO_I slot,
                                                                           LUMO_I field);

#undef LUMO_I
#undef LUMO_A
