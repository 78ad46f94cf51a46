#pragma once
// Exports of the engine module's Win32 shell: images, the internal-function door and the
// test seam for the engine's own message boxes. The X-macro list feeds the DLL's .def file and
// the binding's entry tables.
#include <cstdint>

#include "engine/abi/engine_abi.h"

#define LUMO_SHELL_EXPORTS(X) \
  X(CallInternalFunction_Ex)  \
  X(LoadImageEx)              \
  X(DestroyImageEx)           \
  X(GetImageAttributeEx)      \
  X(GetImageData)             \
  X(SetEngineMessageBoxHook)

// Images are int32 handles from the engine's image table (positive, fitting 32 bits on every
// build); a stale or unknown handle makes an image operation do nothing and answer 0. The
// source of LoadImageEx is an image handle (one more holder; in mode 1 a new image, the source
// redrawn at width x height by `placement`) or the address of a block.
// Modes: 0 decode at own size; 1..99 redraw at width x height by `placement`; 2 blank picture;
// 3 picture of a control (the source's first int32 is the control); 4 a width x height picture
// drawn from a packed record of drawing commands (below); 100..199 the source holds a file path
// (engine text or code page 936), whose bytes then take the mode less 100; 999999999 `source` is
// the data address and `width` its length.
//
// Drawing commands of mode 4: each member of the record is a record whose int32 member 0 is the
// command and whose next members are its arguments (int32 unless said otherwise). Colours are
// AARRGGBB; an unknown command, or a member that is not a record, draws nothing.
enum LoadImageDrawCommand : int32_t {
  kDrawFillRectangle = 1,  // x, y, width, height, colour
  kDrawRectangle = 2,      // x, y, width, height, colour, pen width (an outline)
  kDrawLine = 3,           // x1, y1, x2, y2, colour, pen width
  kDrawFillEllipse = 4,    // x, y, width, height, colour
  kDrawPicture = 5,        // x, y, width, height, picture bytes (bytes member), placement
};
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL LoadImageEx(EngineAddress source, int32_t mode, int32_t width,
                                                     int32_t height, int32_t a5, int32_t a6, int32_t a7,
                                                     int32_t placement);
LUMO_ENGINE_API void LUMO_ENGINE_CALL DestroyImageEx(int32_t image);
// which 0: the GDI+ picture; 1: width; 2: height; 3: places the image in the engine's ring of
// images (one more holder, let go of after 1024 more images enter) and answers the image;
// anything else, or an image not held: 0.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetImageAttributeEx(int32_t image, int32_t which);
// The image's bytes (its source bytes, else PNG) as a block in the byte ring; 0 when none.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetImageData(int32_t image);

// The engine's general door. Codes: 0 its own address; 1 the design flag; 2 paints the logo into
// window a1's pending paint area (24 x 24, top-left; design mode only); 3 built-in data a1;
// 2008 version handshake; 2019 keeps the web-view library paths a1, a2 (engine texts); 2020
// design mode a1 (a3 the second flag); 2021 keeps a1, a4 = 9 switches on the alternative message
// handling; 2023/2024 DPI scaling (only where the process's manifest asks for it); 2025 a control's
// scale a2 in percent; 2026 a control's scale in percent; 3001 registers a font (a1 a file path,
// else a2 the font bytes). Services for other hosts, a1 a control or a window carrying one:
// 66693 asks it for a redraw (1); 666666 the control window a1 carries; 666667 the window the
// control draws into; 666690 its innermost visible child under the point (a2, a3); 666691 its
// top-level ancestor; 666692 the number of its direct children.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL CallInternalFunction_Ex(int32_t code, EngineAddress a1,
                                                                       EngineAddress a2, EngineAddress a3,
                                                                       EngineAddress a4);

// Replaces the engine's message boxes (shown from its timer thread) by a routine; null restores
// the system's box. Tests record the box through it instead of blocking on a window.
using EngineMessageBoxHook = void(LUMO_ENGINE_CALL*)(const wchar_t* text, const wchar_t* caption);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetEngineMessageBoxHook(EngineMessageBoxHook hook);
