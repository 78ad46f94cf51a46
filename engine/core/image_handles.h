#pragma once
// Image handles. Images come from a handle table like every other engine object, with their own
// tag in the top byte. Some arguments carry either an image or the address of a block of picture
// bytes (an item's icon, a block argument); a value of the image handles' form (the tag in the top
// byte of a positive int32) is taken as an image and never read as an address, so a stale image
// handle finds nothing instead of touching memory.
#include <cstdint>

#include "engine/abi/engine_abi.h"

namespace lumo::engine {

constexpr uint8_t kImageHandleTag = 0x49;

constexpr bool IsImageHandleForm(EngineAddress value) {
  return value > 0 && value <= INT32_MAX && (static_cast<uint32_t>(value) >> 24) == kImageHandleTag;
}

}  // namespace lumo::engine
