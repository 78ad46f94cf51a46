#pragma once
// The engine's record (StructEx) exports. Records are int32 handles; blocks are addresses.
// The X-macro list feeds the DLL's .def file and the binding's entry table.
#include <cstdint>

#include "engine/abi/engine_abi.h"

#define LUMO_RECORD_EXPORTS(X)  \
  X(Create_StructEx)            \
  X(Destroy_StructEx)           \
  X(InsertMember_StructEx)      \
  X(DeleteMember_StructEx)      \
  X(GetMemberCount_StructEx)    \
  X(GetMemberType_StructEx)     \
  X(SetMemberBool_StructEx)     \
  X(SetMemberInt_StructEx)      \
  X(SetMemberLongInt_StructEx)  \
  X(SetMemberFloat_StructEx)    \
  X(SetMemberDouble_StructEx)   \
  X(SetMemberText_StructEx)     \
  X(SetMemberBin_StructEx)      \
  X(GetMemberBool_StructEx)     \
  X(GetMemberInt_StructEx)      \
  X(GetMemberLongInt_StructEx)  \
  X(GetMemberFloat_StructEx)    \
  X(GetMemberDouble_StructEx)   \
  X(GetMemberText_StructEx)     \
  X(GetMemberBin_StructEx)      \
  X(GetMemberStruct_StructEx)   \
  X(Pack_StructEx)              \
  X(Load_StructEx)

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL Create_StructEx();
LUMO_ENGINE_API void LUMO_ENGINE_CALL Destroy_StructEx(int32_t record);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertMember_StructEx(int32_t record, int32_t index, int32_t count);
LUMO_ENGINE_API void LUMO_ENGINE_CALL DeleteMember_StructEx(int32_t record, int32_t index, int32_t count);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetMemberCount_StructEx(int32_t record);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetMemberType_StructEx(int32_t record, int32_t index);

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetMemberBool_StructEx(int32_t record, int32_t index, int32_t flag);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetMemberInt_StructEx(int32_t record, int32_t index, int32_t value);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetMemberLongInt_StructEx(int32_t record, int32_t index, int64_t value);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetMemberFloat_StructEx(int32_t record, int32_t index, float value);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetMemberDouble_StructEx(int32_t record, int32_t index, double value);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetMemberText_StructEx(int32_t record, int32_t index, EngineAddress text);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetMemberBin_StructEx(int32_t record, int32_t index, EngineAddress bytes);

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetMemberBool_StructEx(int32_t record, int32_t index);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetMemberInt_StructEx(int32_t record, int32_t index);
LUMO_ENGINE_API int64_t LUMO_ENGINE_CALL GetMemberLongInt_StructEx(int32_t record, int32_t index);
LUMO_ENGINE_API float LUMO_ENGINE_CALL GetMemberFloat_StructEx(int32_t record, int32_t index);
LUMO_ENGINE_API double LUMO_ENGINE_CALL GetMemberDouble_StructEx(int32_t record, int32_t index);
// Blocks in the text ring (GetMemberText) or the byte ring (GetMemberBin): copy before the next call.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetMemberText_StructEx(int32_t record, int32_t index);
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetMemberBin_StructEx(int32_t record, int32_t index);
// A handle on the member itself, owned by its parent (never destroyed by the caller).
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetMemberStruct_StructEx(int32_t record, int32_t index);

// The packed bytes (PackedStruct) in the byte ring; 0 for a record 0.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL Pack_StructEx(int32_t record);
// 1 when the block's bytes were loaded; 0 (and an empty record) otherwise.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL Load_StructEx(int32_t record, EngineAddress block);
