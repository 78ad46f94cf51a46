/*
 * Reads and writes the packed engine record behind edit type 15. Reading takes the members
 * whatever Load answers, and judges the bytes separately with RecordFailure.
 */
#include "editors/values/extended_attribute_record.h"

#include "itemdata/engine_record.h"

namespace lumo::editors {
namespace {

enum Member : int32_t { kMode = 0, kAddress = 1, kBaseUrl = 2, kParameters = 3, kMemberCount = 4 };


// Loaded bytes fail unless they hold no members, or exactly the int mode and three members of text
// or empty kind. For unloaded bytes the failure names why: under 4 bytes is kTruncated at offset
// size (3 bytes give offset 3), a wrong leading mark is kBadMagic at 0, and anything else is
// kBadValue.
ReadFailure RecordFailure(std::span<const uint8_t> bytes, const itemdata::EngineRecord& record, bool loaded) {
  if (bytes.empty()) return {};
  if (!loaded) {
    if (bytes.size() < 4) return {ReadError::kTruncated, bytes.size()};
    if (itemdata::Int32FromPrefix(bytes) != itemdata::kPackedMark) return {ReadError::kBadMagic, 0};
    return {ReadError::kBadValue, 0};
  }
  const int32_t members = record.MemberCount();
  if (members == 0) return {};
  if (members != kMemberCount || record.Kind(kMode) != itemdata::kKindInt) return {ReadError::kBadValue, 0};
  for (int32_t text : {kAddress, kBaseUrl, kParameters}) {
    const int32_t kind = record.Kind(text);
    if (kind != itemdata::kKindText && kind != itemdata::kKindEmpty) return {ReadError::kBadValue, 0};
  }
  return {};
}

}  // namespace

ReadResult<ExtendedAttributes> ReadExtendedAttributes(std::span<const uint8_t> bytes) {
  const itemdata::EngineRecord record;
  const bool loaded = record.Load(bytes);
  return {.value = {.mode = record.GetInt(kMode),
                    .address = record.GetText(kAddress),
                    .base_url = record.GetText(kBaseUrl),
                    .parameters = record.GetText(kParameters)},
          .failure = RecordFailure(bytes, record, loaded)};
}

std::vector<uint8_t> PackExtendedAttributes(const ExtendedAttributes& attributes) {
  const itemdata::EngineRecord record;
  // A failed append yields no bytes at all rather than a partial record.
  if (record.Append(kMemberCount) < 0) return {};
  record.SetInt(kMode, attributes.mode);
  record.SetText(kAddress, attributes.address);
  record.SetText(kBaseUrl, attributes.base_url);
  record.SetText(kParameters, attributes.parameters);
  return record.Pack();
}

}  // namespace lumo::editors
