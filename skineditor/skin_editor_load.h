#pragma once
// The model side of loading a skin into a skin editor window, without the window.
#include <cstdint>
#include <span>

#include "skin/skin_catalogue.h"
#include "skin/skin_info.h"

namespace lumo::skineditor {

// The bytes become the skin and `catalogue` the layout of its kind; the skin is given zero
// elements and parameters up to the catalogue's counts (a surplus stays, without icon or row).
// How the bytes were read: a damaged skin leaves what lay inside them, bytes that are no skin one
// picture element holding them.
skin::SkinBytesForm PrepareSkinForEditor(skin::SkinInfo& skin, std::span<const uint8_t> bytes, skin::SkinCatalogue& catalogue);
// The same for a skin already read: `catalogue` becomes the layout of its kind, and the skin is
// given zero elements and parameters up to the catalogue's counts.
void PrepareSkinForEditor(skin::SkinInfo& skin, skin::SkinCatalogue& catalogue);

}  // namespace lumo::skineditor
