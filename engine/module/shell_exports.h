#pragma once
// Exports of the engine module's Win32 shell: images, the internal-function door and the
// test seam for the engine's own message boxes. The X-macro list feeds the DLL's .def file and
// the binding's entry tables.
#include <cstdint>

#include "engine/module/core/engine_abi.h"

#define LUMO_SHELL_EXPORTS(X) \
  X(CallInternalFunction_Ex)  \
  X(LoadImageEx)              \
  X(DestroyImageEx)           \
  X(GetImageAttributeEx)      \
  X(GetImageData)             \
  X(SetEngineMessageBoxHook)

// Images are addresses of engine image records (first int32 5) that the shell issued.
// Modes: 0 decode at own size; 1..99 redraw at width x height by `placement`; 2 blank picture;
// 3 picture of a control; 999999999 `source` is the data address and `width` its length.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL LoadImageEx(EngineAddress source, int32_t mode, int32_t width,
                                                           int32_t height, int32_t a5, int32_t a6, int32_t a7,
                                                           int32_t placement);
LUMO_ENGINE_API void LUMO_ENGINE_CALL DestroyImageEx(EngineAddress image);
// which 0: the GDI+ picture; 1: width; 2: height; anything else, or an image not held: 0.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetImageAttributeEx(EngineAddress image, int32_t which);
// The image's bytes (its source bytes, else PNG) as a block in the byte ring; 0 when none.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetImageData(EngineAddress image);

// The engine's general door: code 3 built-in data, 2008 version handshake, 2026 scale, ...
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL CallInternalFunction_Ex(int32_t code, EngineAddress a1,
                                                                       EngineAddress a2, EngineAddress a3,
                                                                       EngineAddress a4);

// Replaces the engine's message boxes (shown from its timer thread) by a routine; null restores
// the system's box. Tests record the box through it instead of blocking on a window.
using EngineMessageBoxHook = void(LUMO_ENGINE_CALL*)(const wchar_t* text, const wchar_t* caption);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetEngineMessageBoxHook(EngineMessageBoxHook hook);
