/*
 * Lists each binding command once, as rows for macros the including code supplies: a family macro
 * expands one X or XA row per command, and the two aggregates gather the families by where their
 * entry types come from. An aggregate names families defined further down, which works because a
 * macro's body is looked up only when it is expanded, so the whole header must be seen before any
 * use. A row can end at its result with no argument letters (Create_StructEx, ControlUpdateCache,
 * ControlGetFocusControl, CloseTipBoxEx), so every X and XA passed in has to accept an empty
 * argument list. LUMO_BINDING_EXTRA_ENTRIES takes X alone, with no XA.
 */
#pragma once
// The binding's command tables, one X-macro list per family.
//
//   X(Command, Result, arguments...)          the command calls the engine entry of its own name
//   XA(Command, Entry, Result, arguments...)  the command calls another entry (the "A" forms)
//
// Argument letters (engine_entries.h, namespace sig): C a Lumo control of the window layouts, i int32,
// o int32 the program leaves out, f flag, r single real, t the system's text, b a byte array,
// a an address (pointer-sized: blocks, routines, icons that carry an image handle or the address
// of picture bytes). Results: Nothing, Int32, Text, Bytes, Address.
//
// Records, byte blocks, images and the common control operations: their engine entries are
// declared by the engine's own export headers, and the entry types come from there
// (LUMO_ENGINE_DECLARED_COMMANDS). Every other family's entry type is made from its letters
// (LUMO_BINDING_DECLARED_COMMANDS): C, i, o, f, r -> int32; t, b, a -> pointer-sized address;
// Int32 -> int32; Text, Bytes, Address -> pointer-sized address.

// Destroy_StructEx is written by hand (it ignores a byte array argument).
#define LUMO_RECORD_COMMANDS(X, XA)                                         \
  X(Create_StructEx, Int32)                                                 \
  X(Load_StructEx, Int32, i, b)                                             \
  X(Pack_StructEx, Bytes, i)                                                \
  X(InsertMember_StructEx, Int32, i, i, i)                                  \
  X(DeleteMember_StructEx, Nothing, i, i, i)                                \
  X(GetMemberCount_StructEx, Int32, i)                                      \
  X(GetMemberType_StructEx, Int32, i, i)                                    \
  X(SetMemberBool_StructEx, Nothing, i, i, f)                               \
  X(GetMemberBool_StructEx, Int32, i, i)                                    \
  X(SetMemberInt_StructEx, Nothing, i, i, i)                                \
  X(GetMemberInt_StructEx, Int32, i, i)                                     \
  X(SetMemberText_StructEx, Nothing, i, i, b)                               \
  X(GetMemberText_StructEx, Bytes, i, i)                                    \
  XA(SetMemberTextA_StructEx, SetMemberText_StructEx, Nothing, i, i, t)     \
  XA(GetMemberTextA_StructEx, GetMemberText_StructEx, Text, i, i)           \
  X(SetMemberBin_StructEx, Nothing, i, i, b)                                \
  X(GetMemberBin_StructEx, Bytes, i, i)                                     \
  X(GetMemberStruct_StructEx, Int32, i, i)

// LoadImageEx gets the picture bytes as b, so PassBytes lays them out as {1, length, bytes}. When
// that block, header included, is 1 MiB or more and the thread's kept memory is big enough, the
// memory of the last large block passed is reused instead of allocated. GetImageData answers a
// copy made by MakeBinResult, which is empty when the engine gives no block or a length below 1.
// The two BinEx readers take the block as a, an address passed as it is, so nothing is packed for
// them.
#define LUMO_IMAGE_BLOCK_COMMANDS(X, XA)                \
  X(LoadImageEx, Int32, b, i, i, i, i, i, i, i)         \
  X(DestroyImageEx, Nothing, i)                         \
  X(GetImageAttributeEx, Address, i, i)                 \
  X(GetImageData, Bytes, i)                             \
  X(GetBinExDataPointer, Address, a)                    \
  X(GetBinExDatalength, Int32, a)

// In these three families only InsertControl_MinutesboxEx takes a C and goes through the control
// resolver. Records, images and the other common control operations take their handles as plain i,
// so an EngineControl obtained elsewhere is passed unchanged, and a record handle is the int32
// that Create_StructEx answered. LUMO_COMMON_CONTROL_COMMANDS is defined only below this line and
// is resolved when the aggregate is expanded.
#define LUMO_ENGINE_DECLARED_COMMANDS(X, XA) \
  LUMO_RECORD_COMMANDS(X, XA)                \
  LUMO_IMAGE_BLOCK_COMMANDS(X, XA)           \
  LUMO_COMMON_CONTROL_COMMANDS(X, XA)

// Every toolbar command starts with the toolbar as C. It is resolved to its EngineControl just
// before the engine call, unless it is given as a BoundControl, and it reads as 0 while no
// resolver is installed. InsertButton_ToolbarEx takes the icon fourth as an address and the title
// fifth as text; an empty title reaches the engine as no block. GetButtonTitle_ToolbarEx answers
// Text through EngineTextToAnsi: a block of 2 data bytes answers "", while one of 4 is converted
// from UTF-16LE.
#define LUMO_TOOLBAR_COMMANDS(X, XA)                                  \
  X(InsertButton_ToolbarEx, Nothing, C, i, i, a, t, i, i, i, i, f, f) \
  X(DeleteButton_ToolbarEx, Nothing, C, i)                            \
  X(GetButtonCount_ToolbarEx, Int32, C)                               \
  X(GetButtonData_ToolbarEx, Int32, C, i)                             \
  X(SetButtonTitle_ToolbarEx, Nothing, C, i, t)                       \
  X(GetButtonTitle_ToolbarEx, Text, C, i)                             \
  X(SetButtonSize_ToolbarEx, Nothing, C, i, i)                        \
  X(SetButtonSelected_ToolbarEx, Nothing, C, i, f)                    \
  X(GetButtonSelected_ToolbarEx, Int32, C, i)

// The common control operations take an EngineControl as int32. Their entry types come from the
// engine's control exports; ControlGetBindControl is written by hand.
#define LUMO_COMMON_CONTROL_COMMANDS(X, XA)                       \
  X(ControlSendMessage, Int32, i, i, i, i, i, i)                  \
  X(ControlGetLeft, Int32, i)                                     \
  X(ControlGetTop, Int32, i)                                      \
  X(ControlGetWidth, Int32, i)                                    \
  X(ControlGetHeight, Int32, i)                                   \
  X(ControlSetRect, Nothing, i, i, i, i, i)                       \
  X(ControlSetVisual, Nothing, i, f)                              \
  X(ControlUpdateCache, Int32)                                    \
  X(ControlSetFocusControl, Nothing, i)                           \
  X(ControlGetFocusControl, Int32)                                \
  X(ControlSetCaptureControl, Nothing, i)                         \
  X(ControlGetGraphics, Address, i)                               \
  X(ControlGetHBITMAP, Address, i)                                \
  X(ControlLockUpdate, Int32, i)                                  \
  X(ControlUnlockUpdate, Int32, i)                                \
  X(ControlGetParentControl, Int32, i)                            \
  X(ControlSetParentControl, Int32, i, i, f, i, i)                \
  X(ControlEnumerateChild, Address, i, o)                         \
  X(ControlGetNestingLevel, Int32, i)                             \
  X(InsertControl_MinutesboxEx, Int32, C, i, i, i)

// The three element-data readers are written by hand. ControlSetElemAttribute_EditText takes the
// element's look and then, last, the address of the routine told about its edits
// (ElemEditTextRoutine, commands.h; 0: none).
#define LUMO_ELEMENT_COMMANDS(X, XA)                                                                 \
  X(ControlInsertElem, Int32, i, i, i, i, i)                                                         \
  X(ControlSetElemAttribute_Text, Nothing, i, i, i, i, i, i, i, i, i, i, i, i, b, i)                 \
  X(ControlSetElemData_Text, Nothing, i, i, i, i, i, i, i, i, b, i)                                  \
  XA(ControlSetElemDataA_Text, ControlSetElemData_Text, Nothing, i, i, i, i, i, i, i, i, t, i)       \
  X(ControlSetElemAttribute_EditText, Nothing, i, i, i, i, i, i, i, i, i, i, i, i, i, b, b, i, b, b, \
    f, i, i, b, i, i, i, i, i, i, b, i, i, i, a)                                                      \
  X(ControlSetElemData_EditText, Nothing, i, i, i, i, i, i, i, i, b, o)                              \
  XA(ControlSetElemDataA_EditText, ControlSetElemData_EditText, Nothing, i, i, i, i, i, i, i, i, t,  \
     i)                                                                                              \
  X(ControlSetElemAttribute_ComboButton, Nothing, i, i, i, i, o, o, i, i, i, i, i, i, b, b, i, i, i) \
  X(ControlSetElemData_ComboButton, Nothing, i, i, i, i, i, o, i, i, o, b, b, i, i)                  \
  X(ControlSetElemAttribute_Colour, Nothing, i, i, i, i, i, i, i, i, i, i, i, i)                     \
  X(ControlSetElemData_Colour, Nothing, i, i, i, i, i, i, i, i, i, i)

// The menus' event routine (their seventh and ninth arguments) is an address: pointer-sized.
#define LUMO_MENU_COMMANDS(X, XA)                                   \
  X(Create_MenuEx, Int32, i, i, b, b, b, i, a, i)                   \
  X(SetAttribute_MenuEx, Nothing, i, i, i, i, b, b, b, i, a, i)     \
  X(InsertItem_MenuEx, Int32, i, i, i, i, i, t, i, i, i, i, i, f)   \
  X(GetItemTitle_MenuEx, Text, i, i)                                \
  X(PopUp_MenuEx, Nothing, i, i, i, i, i, f, o, o, o)

// InsertColumnA_SuperListboxEx keeps the entry's seventeen arguments, control included. It takes
// the fifth as text where the entry takes bytes, and it leaves out the fourth, the tenth to
// twelfth and the fourteenth to sixteenth, two of which are byte arrays in the entry.
// GetItemTitle_DownlistEx_ComboboxEx answers the engine text as copied bytes; its A form answers
// the same entry's text converted to code page 936. InsertItem_ListboxEx has no A form, so its
// title is passed only as bytes.
#define LUMO_LIST_COMMANDS(X, XA)                                                                  \
  X(InsertColumn_SuperListboxEx, Int32, C, i, i, i, b, i, i, i, i, b, i, i, i, b, i, i, i)         \
  XA(InsertColumnA_SuperListboxEx, InsertColumn_SuperListboxEx, Int32, C, i, i, o, t, i, i, i, i, \
     o, o, o, i, o, o, o, i)                                                                       \
  X(InsertItem_SuperListboxEx, Int32, C, i, i, i, i)                                               \
  X(DeleteItem_SuperListboxEx, Nothing, C, i, i)                                                   \
  X(GetItemCount_SuperListboxEx, Int32, C)                                                         \
  X(SetItemTitle_SuperListboxEx, Nothing, C, i, i, b)                                              \
  XA(SetItemTitleA_SuperListboxEx, SetItemTitle_SuperListboxEx, Nothing, C, i, i, t)               \
  X(SetItemFontColor_SuperListboxEx, Nothing, C, i, i, i)                                          \
  X(InsertItem_IcoListboxEx, Int32, C, i, i, i, a, b, i)                                           \
  XA(InsertItemA_IcoListboxEx, InsertItem_IcoListboxEx, Int32, C, i, i, i, a, t, i)                \
  X(DeleteItem_IcoListboxEx, Nothing, C, i, i)                                                     \
  X(GetItemCount_IcoListboxEx, Int32, C)                                                           \
  X(SetItemData_IcoListboxEx, Nothing, C, i, i)                                                    \
  X(GetItemData_IcoListboxEx, Int32, C, i)                                                         \
  X(SetItemIco_IcoListboxEx, Nothing, C, i, a)                                                     \
  X(SetItemTitle_IcoListboxEx, Nothing, C, i, t)                                                   \
  X(GuaranteeVisible_IcoListboxEx, Nothing, C, i, i)                                               \
  X(PopUp_DownlistEx_ComboboxEx, Nothing, C)                                                       \
  X(Close_DownlistEx_ComboboxEx, Nothing, C)                                                       \
  X(InsertItem_DownlistEx_ComboboxEx, Int32, C, i, i, i, a, b, i, i)                               \
  XA(InsertItemA_DownlistEx_ComboboxEx, InsertItem_DownlistEx_ComboboxEx, Int32, C, i, i, i, a, t, \
     i, i)                                                                                         \
  X(GetItemCount_DownlistEx_ComboboxEx, Int32, C)                                                  \
  X(GetItemData_DownlistEx_ComboboxEx, Int32, C, i)                                                \
  X(GetItemTitle_DownlistEx_ComboboxEx, Bytes, C, i)                                               \
  XA(GetItemTitleA_DownlistEx_ComboboxEx, GetItemTitle_DownlistEx_ComboboxEx, Text, C, i)          \
  X(InsertItem_ListboxEx, Int32, C, i, i, i, a, b, i, i)                                           \
  X(GetItemCount_ListboxEx, Int32, C)

// InsertItemA_TreeListEx differs from InsertItem_TreeListEx only in its sixth argument, which is
// text in place of the entry's byte array; the icon before it stays an address.
// SetItemTitle_TreeListEx takes text directly and has no byte form. GuaranteeVisible_TreeListEx
// leaves its last argument out, so the program gives only the control and one int32.
#define LUMO_TREE_COMMANDS(X, XA)                                                             \
  X(InsertItem_TreeListEx, Int32, C, i, i, i, a, b, i, i, i, i, f, i)                         \
  XA(InsertItemA_TreeListEx, InsertItem_TreeListEx, Int32, C, i, i, i, a, t, i, i, i, i, f, i) \
  X(DeleteItem_TreeListEx, Nothing, C, i, i)                                                  \
  X(GetItemCount_TreeListEx, Int32, C)                                                        \
  X(SetItemData_TreeListEx, Nothing, C, i, i)                                                 \
  X(GetItemData_TreeListEx, Int32, C, i)                                                      \
  X(SetItemTitle_TreeListEx, Nothing, C, i, t)                                                \
  X(GetItemSize_TreeListEx, Int32, C, i)                                                      \
  X(SetItemType_TreeListEx, Nothing, C, i, i)                                                 \
  X(SetItemFold_TreeListEx, Nothing, C, i, f)                                                 \
  X(GetSubItemCount_TreeListEx, Int32, C, i)                                                  \
  X(GetNextSubItemCount_TreeListEx, Int32, C, i)                                              \
  X(GetFatherItem_TreeListEx, Int32, C, i)                                                    \
  X(GetLastItem_TreeListEx, Int32, C, i)                                                      \
  X(GetNextItem_TreeListEx, Int32, C, i)                                                      \
  X(GuaranteeVisible_TreeListEx, Nothing, C, i, o)

// InsertColumn_AdvancedFormEx passes twenty-five arguments with the control first. The program
// supplies ten of them (five int32s, a byte array and three more int32s) and leaves out the last
// fifteen. InsertItem_AdvancedFormEx leaves out its last three. SetItemTitle_AdvancedFormEx leaves
// out its fourth and fifth, the two just before its text.
#define LUMO_TABLE_COMMANDS(X, XA)                                                                 \
  X(InsertColumn_AdvancedFormEx, Int32, C, i, i, i, i, i, b, i, i, i, o, o, o, o, o, o, o, o, o, o, \
    o, o, o, o, o)                                                                                 \
  X(InsertItem_AdvancedFormEx, Int32, C, i, i, i, i, i, i, o, o, o)                                \
  X(GetItemCount_AdvancedFormEx, Int32, C)                                                         \
  X(SetItemTitle_AdvancedFormEx, Nothing, C, i, i, o, o, t)                                        \
  X(MergeCell_AdvancedFormEx, Nothing, C, i, i, i, i)

// The curve, bar and pie charts each have a setter and a getter for their graph count; the candle
// chart has only SetGraphValue_CandleChartEx here. The values are int32 (i), not reals.
// SetGraphAttr_CurveChartEx is the only attribute setter with left-out arguments, namely its last
// three.
#define LUMO_CHART_COMMANDS(X, XA)                                \
  X(SetGraphCount_CurveChartEx, Nothing, C, i)                    \
  X(SetGraphCount_BarChartEx, Nothing, C, i)                      \
  X(SetGraphCount_PieChartEx, Nothing, C, i)                      \
  X(GetGraphCount_CurveChartEx, Int32, C)                         \
  X(GetGraphCount_BarChartEx, Int32, C)                           \
  X(GetGraphCount_PieChartEx, Int32, C)                           \
  X(SetGraphAttr_CurveChartEx, Nothing, C, i, i, i, i, i, o, o, o) \
  X(SetGraphAttr_BarChartEx, Nothing, C, i, i, i, i)              \
  X(SetGraphAttr_PieChartEx, Nothing, C, i, i, i)                 \
  X(SetGraphValue_CurveChartEx, Nothing, C, i, i, i)              \
  X(SetGraphValue_BarChartEx, Nothing, C, i, i, i)                \
  X(SetGraphValue_PieChartEx, Nothing, C, i, i)                   \
  X(SetGraphValue_CandleChartEx, Nothing, C, i, i, i, i, i, i)

// The r arguments reach the engine as the bit pattern of a single real in an int32: 1.0f passes
// 0x3F800000 and 0.5f passes 0x3F000000. A double given to them is therefore narrowed to float
// first. DrawImage_DrawPanelEx takes the image as an address, then eight reals, then a final
// int32. Clear_DrawPanelEx puts an int32 before its four reals. GetGraphicsData_DrawPanelEx has
// four left-out arguments and answers an int32.
#define LUMO_DRAW_PANEL_COMMANDS(X, XA)                                \
  X(DrawImage_DrawPanelEx, Nothing, C, a, r, r, r, r, r, r, r, r, i)   \
  X(DrawRect_DrawPanelEx, Nothing, C, r, r, r, r, i, i, i, i)          \
  X(DrawLine_DrawPanelEx, Nothing, C, r, r, r, r, i, i, i, o)          \
  X(Clear_DrawPanelEx, Nothing, C, i, r, r, r, r, o)                   \
  X(Update_DrawPanelEx, Nothing, C, r, r, r, r, o)                     \
  X(GetGraphicsData_DrawPanelEx, Int32, C, i, o, o, o, o)

// PopUpTipBoxEx is written by hand (its engine entry takes 0 first). InputBox_Ex's twelfth argument
// is the address of the int32 that receives the pressed button: pointer-sized.
#define LUMO_BOX_COMMANDS(X, XA)                                                         \
  X(Create_DownlistEx, Int32, i, i, b, b, b, i, i, i, i, i, i)                           \
  X(SetAttribute_DownlistEx, Nothing, i, i, i, i, b, b, b, i, i, i, i, i, i)             \
  X(InsertItem_DownlistEx, Int32, i, i, i, i, a, t, i, i)                                \
  X(PopUp_DownlistEx, Nothing, i, i, i, i, i, a, f, o, o, o)                             \
  X(MsgBox_Ex, Int32, b, t, b, t, t, i, i, i, b, i, i)                                   \
  X(InputBox_Ex, Text, b, t, b, t, t, i, t, i, t, i, f, a, i, i, b, i, i)                \
  X(TimePickBox_Ex, Text, b, t, t, i, i, i, t, t, t, f, i, i, i, i, i, b, i, i)          \
  X(ColorPickExBox_Ex, Int32, b, t, t, i, i, i, i, b, i, i, i, i, i, b, i, i)            \
  X(CloseTipBoxEx, Nothing)

// The browser commands take the browser as C. The timer commands take plain int32s and are not
// resolved through any control. BindFunction_WebBrowserEx and CreateTimerEx carry their a
// arguments pointer-sized, so those keep their full width on a 64-bit build. RunJS_WebBrowserEx
// and GetSource_WebBrowserEx answer bytes copied from the engine's block. The two address readers
// answer text converted from that block, copied before the next engine call can reuse it.
#define LUMO_BROWSER_TIMER_COMMANDS(X, XA)                  \
  X(Load_WebBrowserEx, Nothing, C, t, t, i)                 \
  X(RunJS_WebBrowserEx, Bytes, C, b, i, i)                  \
  X(BindFunction_WebBrowserEx, Nothing, C, b, a, o, o)      \
  X(GetSource_WebBrowserEx, Bytes, C)                       \
  X(RunCmd_WebBrowserEx, Int32, C, i, i, i, i, i)           \
  X(CreateTimerEx, Int32, i, i, a, a, f, f, i)              \
  X(DeleteTimerEx, Nothing, i)                              \
  X(GetDownloadAddress_WebBrowserEx, Text, C, i, i) \
  X(GetPageAddress_WebBrowserEx, Text, C)

// These families get their entry types from the row's letters, so changing a letter here changes
// the entry's type. GetButtonTitle_ToolbarEx (Text, C, i) gets an entry that takes two int32s and
// answers a pointer-sized address. DrawRect_DrawPanelEx (C, four r, four i) gets one that takes
// nine int32s. InsertButton_ToolbarEx's a and t become the two address parameters among its
// eleven. The extra entries below have no command of their own, so only X expands them.
#define LUMO_BINDING_DECLARED_COMMANDS(X, XA) \
  LUMO_TOOLBAR_COMMANDS(X, XA)                \
  LUMO_ELEMENT_COMMANDS(X, XA)                \
  LUMO_MENU_COMMANDS(X, XA)                   \
  LUMO_LIST_COMMANDS(X, XA)                   \
  LUMO_TREE_COMMANDS(X, XA)                   \
  LUMO_TABLE_COMMANDS(X, XA)                  \
  LUMO_CHART_COMMANDS(X, XA)                  \
  LUMO_DRAW_PANEL_COMMANDS(X, XA)             \
  LUMO_BOX_COMMANDS(X, XA)                    \
  LUMO_BROWSER_TIMER_COMMANDS(X, XA)

// Entries the binding calls that no command of the lists names as its own.
#define LUMO_BINDING_EXTRA_ENTRIES(X)                     \
  X(ControlGetElemData_Text, Address, i, i, i, i, i, i)   \
  X(ControlGetElemData_EditText, Address, i, i, i, i, i, i) \
  X(PopUpTipBoxEx, Int32, i, t, i, i, i, i, i, i, i, i, i, i, i, i, i, i, i, i)
