#pragma once
// In-cell input of EditText elements. Setting field 16 alone starts it: the element reads as
// editing (field 16 = 1) and the Windows side opens a typing field over it. Enter or focus loss
// ends it and keeps the typed text, Escape cancels; either way field 16 reads 0 again. A kept
// text becomes the element's text field and goes to the routine its look names.
#include <cstdint>
#include <string_view>

#include "engine/abi/engine_abi.h"
#include "engine/items/item_elements.h"

namespace lumo::engine {

// The routine an EditText look names (the last argument of ControlSetElemAttribute_EditText):
// (control, code, level, row, column, slot, 0, 0, text), the text an engine text; answers 0.
using ElementEditRoutine = int32_t(LUMO_ENGINE_CALL*)(int32_t control, int32_t code, int32_t level, int32_t row,
                                                      int32_t column, int32_t slot, int32_t a7, int32_t a8,
                                                      EngineAddress text);
inline constexpr int32_t kElementEditEnded = 65558;

// One element: control, level, row (item; a super list's column at level 1), column, slot.
struct ElementAddress {
  int32_t control = 0, level = 0, row = -1, column = -1, slot = 0;
  bool operator==(const ElementAddress&) const = default;
};

// The element's data and look; null when the control, row, cell or slot does not exist.
ElementData* FindElementData(const ElementAddress& element);
const ElementLook* FindElementLook(const ElementAddress& element);
// The looks and data row of (control, level, row, column); null when they do not exist.
const ElementLooks* FindElementLooks(int32_t control, int32_t level, int32_t row, int32_t column);
const ElementRow* FindElementRow(int32_t control, int32_t level, int32_t row, int32_t column);

// Opens the typing field over an element; answers false when it cannot (the element is not
// shown). The Windows side registers one; without it the editing state is only recorded.
using ElementEditOpener = bool (*)(const ElementAddress& element);
void SetElementEditOpener(ElementEditOpener opener);

// Field 16 was set alone on an EditText element.
void StartElementEdit(const ElementAddress& element);
// Ends input on the element: `keep` stores `text` (UTF-16, held as an engine text with its
// terminator) in field 4 and tells the look's routine; otherwise only the state is cleared.
void FinishElementEdit(const ElementAddress& element, bool keep, std::u16string_view text);

}  // namespace lumo::engine
