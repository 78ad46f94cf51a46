#include "editors/values/extended_attribute_record.h"

#include "itemdata/engine_record.h"

namespace lumo::editors {
namespace {

enum Member : int32_t { kMode = 0, kAddress = 1, kBaseUrl = 2, kParameters = 3, kMemberCount = 4 };

}  // namespace

ExtendedAttributes ReadExtendedAttributes(std::span<const uint8_t> bytes) {
  const itemdata::EngineRecord record = itemdata::RecordFromBytes(bytes);
  return {.mode = record.GetInt(kMode),
          .address = record.GetText(kAddress),
          .base_url = record.GetText(kBaseUrl),
          .parameters = record.GetText(kParameters)};
}

std::vector<uint8_t> PackExtendedAttributes(const ExtendedAttributes& attributes) {
  const itemdata::EngineRecord record;
  if (record.Append(kMemberCount) < 0) return {};
  record.SetInt(kMode, attributes.mode);
  record.SetText(kAddress, attributes.address);
  record.SetText(kBaseUrl, attributes.base_url);
  record.SetText(kParameters, attributes.parameters);
  return record.Pack();
}

}  // namespace lumo::editors
