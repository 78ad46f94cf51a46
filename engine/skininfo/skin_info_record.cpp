// The engine's skin-info records behind the Rexc* exports.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/engine_blocks.h"
#include "engine/core/handle_table.h"
#include "engine/skininfo/packed_skin.h"
#include "engine/skininfo/skin_info_record.h"
#include "engine/skininfo/skininfo_state.h"
#include "engine/abi/skininfo_exports.h"

namespace lumo::engine {

// Owns one skin and the flat views of it handed across the exports; every change to content must
// be followed by RefreshViews, or fields keeps addresses of arrays that may have moved.
struct SkinInfoRecord {
  SkinContent content;
  // What RexcGetSkinInfoField hands out, rebuilt after every change.
  EngineSkinInfo fields;
  // One length and one address per picture, kept here so that fields can point at contiguous int32
  // and address arrays.
  std::vector<int32_t> picture_lengths;
  std::vector<EngineAddress> picture_addresses;

  // Rebuilds both per-picture arrays and every field from content; an empty array gives address 0
  // rather than the data pointer of an empty vector.
  void RefreshViews() {
    picture_lengths.resize(content.pictures.size());
    picture_addresses.resize(content.pictures.size());
    for (size_t i = 0; i < content.pictures.size(); ++i) {
      picture_lengths[i] = static_cast<int32_t>(content.pictures[i].size());
      picture_addresses[i] = content.pictures[i].empty()
                                 ? 0
                                 : reinterpret_cast<EngineAddress>(content.pictures[i].data());
    }
    auto address = [](const auto& list) -> EngineAddress {
      return list.empty() ? 0 : reinterpret_cast<EngineAddress>(list.data());
    };
    fields.version = content.version;
    fields.kind = content.kind;
    fields.element_count = static_cast<int32_t>(content.elements.size());
    fields.picture_count = static_cast<int32_t>(content.pictures.size());
    fields.param_count = static_cast<int32_t>(content.params.size());
    fields.name_length = static_cast<int32_t>(content.name.size());
    fields.author_length = static_cast<int32_t>(content.author.size());
    fields.name = address(content.name);
    fields.author = address(content.author);
    fields.params = address(content.params);
    fields.elements = address(content.elements);
    fields.picture_lengths = address(picture_lengths);
    fields.pictures = address(picture_addresses);
  }
};

namespace {


constexpr uint8_t kSkinInfoTag = 0x53;

// The table pointer lives in the shared state, so every export and helper finds the same records.
HandleTable<SkinInfoRecord>& SkinInfos() {
  HandleTable<SkinInfoRecord>*& table = SkinInfoArea().records;
  if (!table) table = new HandleTable<SkinInfoRecord>(kSkinInfoTag);
  return *table;
}

// A length or count handed in by a caller: used only when it is a sane int32.
bool ValidCount(EngineAddress value) { return value >= 0 && value <= INT32_MAX; }

// Copies as many elements as target already holds, so the matching count or length must be set
// first; a source of 0 or an empty target copies nothing.
template <typename T>
void CopyIn(std::vector<T>& target, EngineAddress source) {
  if (source != 0 && !target.empty())
    std::memcpy(target.data(), reinterpret_cast<const void*>(source), target.size() * sizeof(T));
}

// A picture of that many zero bytes, in the memory of a large picture let go lately when it fits.
void SetPictureLength(std::vector<uint8_t>& picture, int32_t length) {
  // Taking before giving leaves the old picture untouched if the new allocation throws; a negative
  // length gives an empty picture.
  SparePictures& spare = SkinInfoArea().spare_pictures;
  std::vector<uint8_t> made = spare.Take(length > 0 ? static_cast<size_t>(length) : 0);
  spare.Give(std::move(picture));
  picture = std::move(made);
}

// The skin in `bytes` as the record's content, its large pictures in memory let go lately.
SkinDecodeResult ReadIntoRecord(std::span<const uint8_t> bytes, SkinContent& content) {
  // Reading as a view copies each picture only once, straight into pool memory; record_form must
  // outlive these copies, because for the record form the view's pictures point into it.
  SkinContentView read;
  SkinContent record_form;
  const SkinDecodeResult result = DecodeSkinBytes(bytes, read, record_form);
  content.version = read.version;
  content.kind = read.kind;
  content.name = std::move(read.name);
  content.author = std::move(read.author);
  content.params = std::move(read.params);
  content.elements = std::move(read.elements);
  content.pictures.resize(read.pictures.size());
  for (size_t i = 0; i < read.pictures.size(); ++i) {
    content.pictures[i] = SkinInfoArea().spare_pictures.Take(read.pictures[i].size());
    std::ranges::copy(read.pictures[i], content.pictures[i].begin());
  }
  return result;
}

// Keeps the memory of a record's large pictures for the next record's.
void LetPicturesGo(SkinContent& skin) {
  // Give keeps only buffers within the pool's size limits; any buffer it leaves behind is freed by
  // the clear.
  for (std::vector<uint8_t>& picture : skin.pictures) SkinInfoArea().spare_pictures.Give(std::move(picture));
  skin.pictures.clear();
}

// Index picks the part of the skin: 2, 4, 6, 9 and 11 set a count or length and zero that part, 7
// sets picture lengths, and 3, 5, 8, 10 and 12 copy contents in; sub_index -1 means the whole
// array and any other value one entry, while an entry out of range or an unknown index is ignored.
void SetData(SkinInfoRecord& record, int32_t index, int32_t sub_index, EngineAddress value) {
  SkinContent& skin = record.content;
  auto in_range = [&](size_t count) { return sub_index >= 0 && static_cast<size_t>(sub_index) < count; };
  switch (index) {
    case 0: skin.version = static_cast<int32_t>(value); break;
    case 1: skin.kind = static_cast<int32_t>(value); break;
    case 2: if (ValidCount(value)) skin.name.assign(static_cast<size_t>(value), 0); break;
    case 3: CopyIn(skin.name, value); break;
    case 4: if (ValidCount(value)) skin.author.assign(static_cast<size_t>(value), 0); break;
    case 5: CopyIn(skin.author, value); break;
    case 6:
      if (ValidCount(value)) {
        // Every old picture is emptied and its memory offered to the pool, so lengths and contents
        // must be set again after the count.
        LetPicturesGo(skin);
        skin.pictures.resize(static_cast<size_t>(value));
      }
      break;
    case 7:
      if (sub_index == -1) {
        if (value == 0) break;
        // The array must hold one int32 per current picture, since pictures.size() entries are
        // read from it.
        auto lengths = reinterpret_cast<const int32_t*>(value);
        for (size_t i = 0; i < skin.pictures.size(); ++i) SetPictureLength(skin.pictures[i], lengths[i]);
      } else if (in_range(skin.pictures.size())) {
        SetPictureLength(skin.pictures[static_cast<size_t>(sub_index)], static_cast<int32_t>(value));
      }
      break;
    case 8:
      if (sub_index == -1) {
        if (value == 0) break;
        auto addresses = reinterpret_cast<const EngineAddress*>(value);
        // Each address fills its picture up to the length already set; an address of 0 leaves that
        // picture zeroed.
        for (size_t i = 0; i < skin.pictures.size(); ++i) CopyIn(skin.pictures[i], addresses[i]);
      } else if (in_range(skin.pictures.size())) {
        CopyIn(skin.pictures[static_cast<size_t>(sub_index)], value);
      }
      break;
    case 9:
      if (ValidCount(value)) skin.elements.assign(static_cast<size_t>(value), ElementFields{});
      break;
    case 10:
      if (sub_index == -1) {
        // Copies elements.size() whole ElementFields records, the count having been set through
        // index 9.
        CopyIn(skin.elements, value);
      } else if (in_range(skin.elements.size()) && value != 0) {
        std::memcpy(skin.elements[static_cast<size_t>(sub_index)].data(), reinterpret_cast<const void*>(value),
                    kElementRecordSize);
      }
      break;
    case 11:
      if (ValidCount(value)) skin.params.assign(static_cast<size_t>(value), 0);
      break;
    case 12:
      if (sub_index == -1) {
        CopyIn(skin.params, value);
      } else if (in_range(skin.params.size())) {
        skin.params[static_cast<size_t>(sub_index)] = static_cast<int32_t>(value);
      }
      break;
    default: break;
  }
}

}  // namespace

const EngineSkinInfo* FindEngineSkinInfo(int32_t handle) {
  SkinInfoRecord* record = SkinInfos().Get(handle);
  return record ? &record->fields : nullptr;
}

const SkinContent* FindSkinInfoContent(int32_t handle) {
  SkinInfoRecord* record = SkinInfos().Get(handle);
  return record ? &record->content : nullptr;
}

size_t LiveSkinInfoCount() { return SkinInfos().size(); }

}  // namespace lumo::engine

using namespace lumo::engine;

// Returns the new handle, or 0 when the record cannot be allocated.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL RexcCreateSkinInfo() {
  try {
    return SkinInfos().Add(std::make_unique<SkinInfoRecord>());
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

// Returns 1 for a packed skin or for bytes taken as one picture, and 0 for a damaged skin, an
// unknown handle, a null block or a failed allocation; the old pictures go to the pool first so
// that the new ones can reuse their memory.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL RexcUnSkinToSkinInfo(int32_t handle, EngineAddress block) {
  SkinInfoRecord* record = SkinInfos().Get(handle);
  if (!record || block == 0) return 0;
  BlockView view(reinterpret_cast<const void*>(block));
  try {
    LetPicturesGo(record->content);
    record->content = SkinContent{};
    SkinDecodeResult result = ReadIntoRecord(view.bytes(), record->content);
    record->RefreshViews();
    return result == SkinDecodeResult::kDamaged ? 0 : 1;
  } catch (const std::bad_alloc&) {
    // On failure the record is left empty, and its views are refreshed so that no field points
    // into freed arrays.
    record->content = SkinContent{};
    record->RefreshViews();
    return 0;
  }
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL RexcSetSkinData(int32_t handle, int32_t index, int32_t sub_index,
                                                               EngineAddress value) {
  // Always returns value as it was given; the views are refreshed even after an allocation
  // failure, because the part done before it may already have moved arrays.
  SkinInfoRecord* record = SkinInfos().Get(handle);
  if (!record) return value;
  try {
    SetData(*record, index, sub_index, value);
  } catch (const std::bad_alloc&) {
    // A count too large to hold leaves the record as it was.
  }
  record->RefreshViews();
  return value;
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL RexcPackSkinInfo(int32_t handle) {
  SkinInfoRecord* record = SkinInfos().Get(handle);
  if (!record) return 0;
  // The record takes the written version too, so reading its version afterwards gives 18.
  record->content.version = kPackedSkinVersion;
  record->RefreshViews();
  // Written straight into the block handed out: a skin of large pictures is not built apart first.
  const size_t size = PackedSkinSize(record->content);
  // A size of 0 means the skin cannot be packed, and the export then returns 0, as it does when no
  // block can be made.
  uint8_t* block = size == 0 ? nullptr : NewUninitialisedBlock(size);
  if (!block) return 0;
  try {
    WritePackedSkin(record->content, {BlockDataForWriting(block), size});
  } catch (const std::bad_alloc&) {
    // The block has not reached the ring yet, so it must be released here.
    ReleaseBlock(block);
    return 0;
  }
  return GiveToRing(RingKind::kByte, block);
}

// Returns 1 when the handle named a record and 0 otherwise; the record's large picture memory is
// kept for later records.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL RexcDisposeSkinInfo(int32_t handle) {
  std::unique_ptr<SkinInfoRecord> record = SkinInfos().Remove(handle);
  if (!record) return 0;
  LetPicturesGo(record->content);
  return 1;
}

// Returns counts and addresses as last refreshed, or 0 for an unknown handle or field; addresses
// stay valid only until the record next changes or is disposed of.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL RexcGetSkinInfoField(int32_t handle, int32_t field) {
  SkinInfoRecord* record = SkinInfos().Get(handle);
  if (!record) return 0;
  const EngineSkinInfo& info = record->fields;
  switch (field) {
    case kSkinInfoVersion: return info.version;
    case kSkinInfoKind: return info.kind;
    case kSkinInfoElementCount: return info.element_count;
    case kSkinInfoPictureCount: return info.picture_count;
    case kSkinInfoParamCount: return info.param_count;
    case kSkinInfoNameLength: return info.name_length;
    case kSkinInfoAuthorLength: return info.author_length;
    case kSkinInfoNameAddress: return info.name;
    case kSkinInfoAuthorAddress: return info.author;
    case kSkinInfoParamsAddress: return info.params;
    case kSkinInfoElementsAddress: return info.elements;
    case kSkinInfoPictureLengthsAddress: return info.picture_lengths;
    case kSkinInfoPicturesAddress: return info.pictures;
    default: return 0;
  }
}
