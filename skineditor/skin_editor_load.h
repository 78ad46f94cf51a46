#pragma once
// The model side of loading a skin into a skin editor window, without the window.
#include <cstdint>
#include <span>

#include "skin/skin_catalogue.h"
#include "skin/skin_info.h"

namespace lumo::skineditor {

// The bytes become the skin and `catalogue` the layout of its kind; the skin is given zero
// elements and parameters up to the catalogue's counts (a surplus stays, without icon or row).
// False when the bytes were a damaged skin (the skin then holds what lay inside them).
bool PrepareSkinForEditor(skin::SkinInfo& skin, std::span<const uint8_t> bytes, skin::SkinCatalogue& catalogue);

}  // namespace lumo::skineditor
