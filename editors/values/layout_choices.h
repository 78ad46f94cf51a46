// The layout editor's drop-downs: the fixed choices of the fields that have them, how each
// field is shown and how its text is read back.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "editors/values/value_choices.h"

namespace lumo::editors {

// The items of a field's drop-down; empty for a field whose value is typed.
std::span<const ValueChoice> LayoutFieldChoices(int32_t field);

// The title of the first choice that carries the value; the value in decimal when none does.
std::string ComboValueTitle(int32_t value, std::span<const ValueChoice> choices);

// The text a drop-down shows for a field's value, and the value its text stands for: fields 16
// to 20 and 35 read the number before the first "." ("3.从下往上" is 3, a bare "3" is 0); the
// others read the leading integer ("1.弹性布局器" is 1).
std::string LayoutFieldText(int32_t field, int32_t value);
int32_t LayoutFieldValue(int32_t field, std::string_view text);

}  // namespace lumo::editors
