#pragma once
// The pickers a parameter panel opens from its rows, owned by the hosting window. Pickers whose
// editor has not been built show the pending notice and leave the row as it was.
#include <windows.h>

#include <functional>

#include "editors/params/param_edit_panel.h"

namespace lumo::editors {

// `owner` answers the hosting window at the time a picker opens.
RowPickers MakeRowPickers(std::function<HWND()> owner);

// The skin rows' editor ("皮肤", "控制钮皮肤"): the nested skin editor lives beside the editors, so
// the program plugs it in at start-up. It opens without an owner window and answers its input when
// cancelled. Plugged in before the first window with a panel is made; pickers made without it show
// the pending notice on those rows.
using SkinRowEditor = std::function<Bytes(std::span<const uint8_t>)>;
void PlugSkinRowEditor(SkinRowEditor editor);

// The cursor set rows' editor ("鼠标指针"): the nested item-list window, which shows a parameter
// panel itself, so the program plugs it in as it does the skin rows' editor. It opens owned by
// `owner`. Pickers made without it show the pending notice on those rows.
using CursorSetRowEditor = std::function<Bytes(std::span<const uint8_t> value, HWND owner)>;
void PlugCursorSetRowEditor(CursorSetRowEditor editor);

}  // namespace lumo::editors
