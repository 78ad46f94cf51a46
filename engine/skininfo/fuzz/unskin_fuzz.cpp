// Reads any bytes as a skin through the engine's operations, packs the result and reads it again:
// the second read must give what the first held.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/skininfo/skin_info_record.h"
#include "engine/abi/skininfo_exports.h"

using namespace lumo::engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> block(8 + size);
  int32_t header[2] = {1, static_cast<int32_t>(size)};
  std::memcpy(block.data(), header, 8);
  if (size) std::memcpy(block.data() + 8, data, size);

  int32_t first = RexcCreateSkinInfo();
  RexcUnSkinToSkinInfo(first, reinterpret_cast<EngineAddress>(block.data()));
  SkinContent read = *FindSkinInfoContent(first);
  EngineAddress packed = RexcPackSkinInfo(first);
  if (!packed) std::abort();

  int32_t second = RexcCreateSkinInfo();
  if (RexcUnSkinToSkinInfo(second, packed) != 1) std::abort();
  const SkinContent& again = *FindSkinInfoContent(second);
  if (again.kind != read.kind || again.name != read.name || again.author != read.author ||
      again.params != read.params || again.elements != read.elements || again.pictures != read.pictures ||
      again.version != 18)
    std::abort();
  RexcDisposeSkinInfo(first);
  RexcDisposeSkinInfo(second);
  return 0;
}
