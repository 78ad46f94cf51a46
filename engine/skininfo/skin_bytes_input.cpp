// The inputs a skin info reads: packed skins, any other bytes as one picture, and the record form
// (a packed StructEx: {version, kind, name, author}, {elements}, {extra parameters}).
#include <algorithm>
#include <cstring>

#include "engine/abi/block_exports.h"
#include "engine/core/engine_blocks.h"
#include "engine/abi/record_exports.h"
#include "engine/core/record_store.h"
#include "engine/skininfo/skin_info_record.h"

namespace lumo::engine {
namespace {

std::vector<uint8_t> BytesOf(EngineAddress block) {
  auto data = BlockData(reinterpret_cast<const void*>(block));
  return {data.begin(), data.end()};
}

struct OwnedRecord {
  int32_t handle = Create_StructEx();
  ~OwnedRecord() { Destroy_StructEx(handle); }
};

// Fills `out` as packing the record form and reading the result would: version 18, and each
// picture element names its own entry of a table with one entry per element.
bool ReadRecordForm(std::span<const uint8_t> bytes, SkinContent& out) {
  OwnedRecord root;
  std::vector<uint8_t> block(kBlockHeaderSize + bytes.size());
  const int32_t header[2] = {1, static_cast<int32_t>(bytes.size())};
  std::memcpy(block.data(), header, sizeof header);
  std::memcpy(block.data() + kBlockHeaderSize, bytes.data(), bytes.size());
  if (!Load_StructEx(root.handle, reinterpret_cast<EngineAddress>(block.data()))) return false;

  out = SkinContent{};
  out.version = 18;
  int32_t head = GetMemberStruct_StructEx(root.handle, 0);
  out.kind = GetMemberInt_StructEx(head, 1);
  out.name = BytesOf(GetMemberText_StructEx(head, 2));
  out.author = BytesOf(GetMemberText_StructEx(head, 3));

  int32_t elements = GetMemberStruct_StructEx(root.handle, 1);
  int32_t count = GetMemberCount_StructEx(elements);
  out.elements.resize(static_cast<size_t>(std::max(count, 0)));
  out.pictures.resize(out.elements.size());
  for (int32_t i = 0; i < count; ++i) {
    int32_t element = GetMemberStruct_StructEx(elements, i);
    ElementFields& fields = out.elements[static_cast<size_t>(i)];
    for (int32_t f = 0; f < static_cast<int32_t>(kElementFieldCount); ++f)
      fields[static_cast<size_t>(f)] = GetMemberInt_StructEx(element, f);
    if (fields[0] >= 0) {
      fields[0] = i;
      if (GetMemberCount_StructEx(element) > 9)
        out.pictures[static_cast<size_t>(i)] = BytesOf(GetMemberBin_StructEx(element, 9));
    }
  }
  int32_t params = GetMemberStruct_StructEx(root.handle, 2);
  int32_t param_count = GetMemberCount_StructEx(params);
  for (int32_t i = 0; i < param_count; ++i) out.params.push_back(GetMemberInt_StructEx(params, i));
  return true;
}

bool HasRecordFormMark(std::span<const uint8_t> bytes) {
  int32_t first = 0;
  if (bytes.size() >= 4) std::memcpy(&first, bytes.data(), sizeof first);
  return first == kPackedStructMark;
}

}  // namespace

// Record-form input that does not load is read like any other bytes: one picture.
SkinDecodeResult DecodeSkinBytes(std::span<const uint8_t> bytes, SkinContent& out) {
  if (HasRecordFormMark(bytes) && ReadRecordForm(bytes, out)) return SkinDecodeResult::kPackedSkin;
  return DecodePackedSkin(bytes, out);
}

SkinDecodeResult DecodeSkinBytes(std::span<const uint8_t> bytes, SkinContentView& out, SkinContent& record_form) {
  if (HasRecordFormMark(bytes) && ReadRecordForm(bytes, record_form)) {
    out = SkinContentView{record_form.version, record_form.kind,     record_form.name,
                          record_form.author,  record_form.params,   record_form.elements,
                          {record_form.pictures.begin(), record_form.pictures.end()}};
    return SkinDecodeResult::kPackedSkin;
  }
  return DecodePackedSkin(bytes, out);
}

bool DecodePackedSkinForRecords(std::span<const uint8_t> bytes, SkinRecordSource* skin) {
  SkinContent content;
  if (!skin || DecodePackedSkin(bytes, content) != SkinDecodeResult::kPackedSkin) return false;
  skin->version = content.version;
  skin->control_kind = content.kind;
  skin->name = std::move(content.name);
  skin->author = std::move(content.author);
  skin->extra_params = std::move(content.params);
  skin->elements = std::move(content.elements);
  skin->pictures = std::move(content.pictures);
  return true;
}

}  // namespace lumo::engine
