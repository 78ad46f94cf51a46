#pragma once
// The engine's skin-info operations. A skin info is an engine record named by an int32 handle;
// its thirteen fields are read through RexcGetSkinInfoField (addresses are pointer-sized).
#include <cstdint>

#include "engine/abi/engine_abi.h"

// Fields of a skin info, in the order RexcGetSkinInfoField numbers them.
enum EngineSkinInfoField : int32_t {
  kSkinInfoVersion = 0,
  kSkinInfoKind = 1,
  kSkinInfoElementCount = 2,
  kSkinInfoPictureCount = 3,
  kSkinInfoParamCount = 4,
  kSkinInfoNameLength = 5,
  kSkinInfoAuthorLength = 6,
  kSkinInfoNameAddress = 7,
  kSkinInfoAuthorAddress = 8,
  kSkinInfoParamsAddress = 9,         // int32 each
  kSkinInfoElementsAddress = 10,      // 60-byte records
  kSkinInfoPictureLengthsAddress = 11,  // int32 each
  kSkinInfoPicturesAddress = 12,      // one EngineAddress per picture
};

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL RexcCreateSkinInfo();
// `block` is a BinEx: {int32 holder, int32 length, bytes}.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL RexcUnSkinToSkinInfo(int32_t handle, EngineAddress block);
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL RexcSetSkinData(int32_t handle, int32_t index, int32_t sub_index,
                                                               EngineAddress value);
// Returns a BinEx {0, length, packed skin} held by the engine's byte ring, or 0.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL RexcPackSkinInfo(int32_t handle);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL RexcDisposeSkinInfo(int32_t handle);
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL RexcGetSkinInfoField(int32_t handle, int32_t field);

#define LUMO_SKININFO_EXPORTS(X) \
  X(RexcCreateSkinInfo)          \
  X(RexcUnSkinToSkinInfo)        \
  X(RexcSetSkinData)             \
  X(RexcPackSkinInfo)            \
  X(RexcDisposeSkinInfo)         \
  X(RexcGetSkinInfoField)
