#include "itemdata/int_array.h"

#include <utility>

#include "common/bytes/byte_reader.h"
#include "common/bytes/byte_writer.h"

namespace lumo::itemdata {

ReadResult<std::vector<int32_t>> ReadIntArray(std::span<const uint8_t> bytes) {
  ByteReader in(bytes);
  std::vector<int32_t> values(bytes.size() / 4);
  for (auto& v : values) v = in.ReadInt32();
  // Bytes past the last whole value are ignored; 1 to 3 bytes hold no value at all.
  if (values.empty()) static_cast<void>(in.ExpectEnd());  // the failure is the answer here
  return {std::move(values), in.failure()};
}

std::vector<uint8_t> WriteIntArray(std::span<const int32_t> values) {
  ByteWriter out(values.size() * 4);
  for (int32_t v : values) out.WriteInt32(v);
  return out.Take();
}

}  // namespace lumo::itemdata
