#pragma once
// Small helpers for the block and record tests: hex bytes, the system's own byte arrays (foreign
// blocks) and reading engine blocks.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/abi/engine_abi.h"
#include "testing/golden_bytes.h"

namespace lumo::engine::testing {

using ::lumo::golden::Hex;
using ::lumo::golden::ToHex;

// A block laid out as the system lays out its byte arrays: {int32 1, int32 length, bytes}.
struct ForeignBlock {
  explicit ForeignBlock(const std::vector<uint8_t>& bytes);
  EngineAddress address() const { return reinterpret_cast<EngineAddress>(storage.data()); }
  std::vector<uint8_t> storage;
};

// The data bytes of an engine block (empty for 0).
std::vector<uint8_t> BlockBytes(EngineAddress block);
// A counted block holding these bytes, held by the caller.
EngineAddress NewBlock(const std::vector<uint8_t>& bytes);
// UTF-16LE bytes of a text with its terminator.
std::vector<uint8_t> Utf16(std::u16string_view text);
int32_t HolderWord(EngineAddress block);

// Packs a record and answers the bytes.
std::vector<uint8_t> PackBytes(int32_t record);
// Loads bytes into a record through a counted block.
int32_t LoadBytes(int32_t record, const std::vector<uint8_t>& bytes);

}  // namespace lumo::engine::testing
