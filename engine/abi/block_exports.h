#pragma once
// The engine's byte-block exports. The X-macro list feeds the DLL's .def file and the binding's
// entry table.
#include <cstdint>

#include "engine/abi/engine_abi.h"

#define LUMO_BLOCK_EXPORTS(X) \
  X(CreateBinEx)              \
  X(DeleteBinEx)              \
  X(GetBinExDataPointer)      \
  X(GetBinExDatalength)

// length > 0: a copy of that many bytes (zeros for pointer 0); -1/-2: hold or copy a block (the
// caller / the byte ring holds it); -3/-4: a code page 936 text made engine text (caller / text
// ring); -5/-6: a copy of a UTF-16 text (caller / text ring); -10: an EngineBytePair copied into
// the byte ring; -999999: 344 zero bytes; anything else: 0.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL CreateBinEx(EngineAddress pointer, int32_t length);
LUMO_ENGINE_API void LUMO_ENGINE_CALL DeleteBinEx(EngineAddress block);
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetBinExDataPointer(EngineAddress block);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetBinExDatalength(EngineAddress block);
