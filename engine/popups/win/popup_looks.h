#pragma once
// The looks of the pop-ups. A pop-up draws with the skin it was given, else its kind's built-in
// skin, else a plain skin made here of drawn elements, so that every pop-up paints through the
// controls' skin painter (SkinCanvas). Texts and fonts: popup_text.h.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <span>

#include "common/gdi/gdi_owners.h"
#include "engine/abi/control_kinds.h"
#include "engine/controls/win/skin_look.h"

namespace lumo::engine {

// The skin of a pop-up of `kind_code` given `given` (empty or damaged: the built-in or plain one).
// Never null.
std::shared_ptr<const SkinLook> PopupSkinLook(int32_t kind_code, std::span<const uint8_t> given);

// The plain skin of a kind (800, 900, 1000, 1600) for a process without built-in data.
std::shared_ptr<const SkinLook> PlainPopupLook(int32_t kind_code);

// A one-element skin: a rectangle filled with `fill` and framed in `border` (alpha 0: none).
std::shared_ptr<const SkinLook> RectangleLook(uint32_t fill, uint32_t border);

// A dark or light text colour over a part of `tone`.
COLORREF InkOverTone(uint32_t tone);

}  // namespace lumo::engine
