/*
 * Copies bytes into a new uninitialised engine block and gives it to the byte ring, or returns 0
 * when no block can be made.
 */
#include <cstring>

#include "engine/core/engine_blocks.h"
#include "engine/skininfo/skin_info_record.h"

namespace lumo::engine {

EngineAddress HandOutResultBlock(const std::vector<uint8_t>& bytes) {
  uint8_t* block = NewUninitialisedBlock(bytes.size());
  if (!block) return 0;
  if (!bytes.empty()) std::memcpy(BlockDataForWriting(block), bytes.data(), bytes.size());
  return GiveToRing(RingKind::kByte, block);
}

}  // namespace lumo::engine
