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
// cancelled.
using SkinRowEditor = std::function<Bytes(std::span<const uint8_t>)>;
// The cursor set rows' editor ("鼠标指针"): the nested item-list window, which shows a parameter
// panel itself, so the program plugs it in as it does the skin rows' editor. It opens owned by
// `owner`.
using CursorSetRowEditor = std::function<Bytes(std::span<const uint8_t> value, HWND owner)>;

// The row editors, owned by whoever plugs them in (the program's editor registry, or a test) and
// plugged in before the first window with a panel is made; until then, and for an empty one,
// pickers show the pending notice on those rows.
struct RowEditors {
  SkinRowEditor skin;
  CursorSetRowEditor cursor_set;
};
void PlugRowEditors(const RowEditors* editors);

}  // namespace lumo::editors
