/*
 * Helpers that build and read engine byte blocks for the tests: a block is an 8-byte header,
 * holder word then data length as int32, followed by the data. ForeignBlock lays out such a block
 * in its own storage, NewBlock and Utf16 make engine inputs, and PackBytes and LoadBytes run
 * Pack_StructEx and Load_StructEx through plain byte vectors.
 */
#include "engine/core/tests/record_test_support.h"

#include <cstring>

#include "engine/abi/block_exports.h"
#include "engine/core/engine_blocks.h"
#include "engine/abi/record_exports.h"

namespace lumo::engine::testing {

// The holder word is 1 rather than a negative engine count; CreateBinEx copies such a block on -1
// and DeleteBinEx leaves it alone.
ForeignBlock::ForeignBlock(const std::vector<uint8_t>& bytes) : storage(8 + bytes.size()) {
  int32_t header[2] = {1, static_cast<int32_t>(bytes.size())};
  std::memcpy(storage.data(), header, 8);
  if (!bytes.empty()) std::memcpy(storage.data() + 8, bytes.data(), bytes.size());
}

std::vector<uint8_t> BlockBytes(EngineAddress block) {
  auto data = BlockData(reinterpret_cast<const void*>(block));
  return {data.begin(), data.end()};
}

EngineAddress NewBlock(const std::vector<uint8_t>& bytes) {
  // An empty vector gives length 0, which yields block 0.
  return CreateBinEx(reinterpret_cast<EngineAddress>(bytes.data()), static_cast<int32_t>(bytes.size()));
}

std::vector<uint8_t> Utf16(std::u16string_view text) {
  std::vector<uint8_t> out;
  for (char16_t unit : text) {
    out.push_back(static_cast<uint8_t>(unit));
    out.push_back(static_cast<uint8_t>(unit >> 8));
  }
  out.push_back(0);
  out.push_back(0);
  return out;
}

int32_t HolderWord(EngineAddress block) {
  int32_t word;
  std::memcpy(&word, reinterpret_cast<const void*>(block), 4);
  return word;
}

std::vector<uint8_t> PackBytes(int32_t record) { return BlockBytes(Pack_StructEx(record)); }

int32_t LoadBytes(int32_t record, const std::vector<uint8_t>& bytes) {
  // Empty input becomes block 0, and DeleteBinEx(0) does nothing; otherwise deleting lets go of
  // the block made here once the load is done.
  EngineAddress block = bytes.empty() ? 0 : NewBlock(bytes);
  int32_t answer = Load_StructEx(record, block);
  DeleteBinEx(block);
  return answer;
}

}  // namespace lumo::engine::testing
