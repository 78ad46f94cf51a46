#pragma once
// Opaque colours blended straight into a device context with GdiAlphaBlend: what GDI+ ends up
// doing for a 32-bit DC, without GDI+ first computing brush pixels for a whole bounding box.
#include <windows.h>

#include <cstdint>

namespace lumo::engine {

// Blends the colour (0xAARRGGBB, alpha 255) over the pixels of `area`; nothing for an empty area.
void BlendOpaque(HDC dc, const RECT& area, uint32_t argb);

}  // namespace lumo::engine
