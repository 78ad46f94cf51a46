#pragma once
// Engine-internal helpers around the skin-info records (the exports are in skininfo_exports.h).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/abi/engine_abi.h"
#include "engine/core/engine_hooks.h"
#include "engine/skininfo/packed_skin.h"

namespace lumo::engine {

// The engine's skin-info record as its fields are read after unpacking: counts and lengths, then
// the addresses of the arrays the record owns (pointer-sized in-process; valid until the next
// call that changes or disposes of the record).
struct EngineSkinInfo {
  int32_t version = 0;
  int32_t kind = 0;
  int32_t element_count = 0;
  int32_t picture_count = 0;
  int32_t param_count = 0;
  int32_t name_length = 0;
  int32_t author_length = 0;
  EngineAddress name = 0;             // bytes
  EngineAddress author = 0;           // bytes
  EngineAddress params = 0;           // int32 each
  EngineAddress elements = 0;         // 60-byte records
  EngineAddress picture_lengths = 0;  // int32 each
  EngineAddress pictures = 0;         // EngineAddress each
};

// The record behind a handle, or null for a handle this engine did not issue or has released.
const EngineSkinInfo* FindEngineSkinInfo(int32_t handle);

// The content behind a handle, or null for a handle this engine did not issue or has released.
const SkinContent* FindSkinInfoContent(int32_t handle);
size_t LiveSkinInfoCount();

// Reads skin bytes in every form the engine accepts: the record form (first int32 999999999),
// a packed skin, or anything else as one picture.
SkinDecodeResult DecodeSkinBytes(std::span<const uint8_t> bytes, SkinContent& out);
// The same, the pictures left where they lie: in `bytes`, or in `record_form` for the record form
// (whose pictures lie in no bytes of their own).
SkinDecodeResult DecodeSkinBytes(std::span<const uint8_t> bytes, SkinContentView& out, SkinContent& record_form);

// The packed-skin decoder the record loader calls (EngineCoreHooks::decode_packed_skin): false
// for bytes without the whole magic or with a damaged header.
bool DecodePackedSkinForRecords(std::span<const uint8_t> bytes, SkinRecordSource* skin);

}  // namespace lumo::engine
