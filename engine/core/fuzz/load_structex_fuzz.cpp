// Load_StructEx over any bytes, then Pack_StructEx, then load that pack again: the loader must
// never read outside its input, and a loaded record must pack to the same bytes every time.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/abi/block_exports.h"
#include "engine/core/engine_blocks.h"
#include "engine/abi/record_exports.h"

namespace {

std::vector<uint8_t> Bytes(EngineAddress block) {
  auto data = lumo::engine::BlockData(reinterpret_cast<const void*>(block));
  return {data.begin(), data.end()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 24)) return 0;
  // The input as a block of the system's own form, so the loader sees exactly these bytes.
  std::vector<uint8_t> foreign(8 + size);
  const int32_t header[2] = {1, static_cast<int32_t>(size)};
  std::memcpy(foreign.data(), header, 8);
  if (size) std::memcpy(foreign.data() + 8, data, size);

  int32_t record = Create_StructEx();
  if (Load_StructEx(record, reinterpret_cast<EngineAddress>(foreign.data())) == 1) {
    const std::vector<uint8_t> first = Bytes(Pack_StructEx(record));
    int32_t again = Create_StructEx();
    if (Load_StructEx(again, Pack_StructEx(record)) != 1) std::abort();
    if (Bytes(Pack_StructEx(again)) != first) std::abort();
    // Read every member through the getters as well.
    for (int32_t i = 0; i < GetMemberCount_StructEx(again); ++i) {
      GetMemberInt_StructEx(again, i);
      GetMemberDouble_StructEx(again, i);
      GetMemberLongInt_StructEx(again, i);
      GetMemberText_StructEx(again, i);
      GetMemberBin_StructEx(again, i);
    }
    Destroy_StructEx(again);
  } else if (GetMemberCount_StructEx(record) != 0) {
    std::abort();
  }
  Destroy_StructEx(record);
  return 0;
}
