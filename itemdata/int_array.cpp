#include "itemdata/int_array.h"

#include "common/bytes/byte_reader.h"
#include "common/bytes/byte_writer.h"

namespace lumo::itemdata {

std::vector<int32_t> ReadIntArray(std::span<const uint8_t> bytes, ReadFailure* failure) {
  ByteReader in(bytes);
  std::vector<int32_t> values(bytes.size() / 4);
  for (auto& v : values) v = in.ReadInt32();
  if (failure) {
    static_cast<void>(in.ExpectEnd());  // the failure is the answer here
    *failure = in.failure();
  }
  return values;
}

std::vector<uint8_t> WriteIntArray(std::span<const int32_t> values) {
  ByteWriter out(values.size() * 4);
  for (int32_t v : values) out.WriteInt32(v);
  return out.Take();
}

}  // namespace lumo::itemdata
