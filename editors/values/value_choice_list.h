// A value editor's mode drop-down filled with its fixed choices: the items, which one shows a
// value, and the value of the item chosen.
#pragma once

#include <cstdint>
#include <span>

#include "binding/command_frame.h"
#include "editors/values/value_choices.h"

namespace lumo::editors {

// Style 263033, then the items appended with their numbers as item data; the first is chosen.
void FillChoiceList(ControlRef list, std::span<const ValueChoice> choices);
// Chooses the first item that carries the value (else the first item) and shows its title.
void ShowChoice(ControlRef list, std::span<const ValueChoice> choices, int32_t value);
// The item data of the chosen item; 0 when none is chosen.
int32_t ChosenValue(ControlRef list);

}  // namespace lumo::editors
