/*
 * Moves skin data between this program and the engine in both directions. ReadSkinThroughEngine
 * and PackSkinThroughEngine work on a temporary skin-info handle from the loader's direct calls:
 * they read its fields with SkinInfoField or set numbered slots, and dispose of it before
 * returning. PackElementRecords and ReadElementRecords use the binding's record entries, the
 * StructEx calls generated from LUMO_RECORD_EXPORTS, on an OwnedRecord that frees its handle on
 * every return path. Each public function binds the engine first, either through
 * binding::EnsureEngineBound or inside Create_StructEx.
 */
#include "skin/skin_engine_calls.h"

#include <cstring>

#include "common/bytes/byte_reader.h"
#include "common/text/text_convert.h"
#include "binding/command_frame.h"
#include "binding/engine_entries.h"
#include "binding/loader/engine_loader.h"

namespace lumo::skin {
namespace {

// The skin-info operations go through the program's direct engine calls (the loader binds the
// engine on first use). Their fields are read through the same table those calls bound.
EngineAddress SkinInfoField(int32_t handle, int32_t field) {
  // Looked up by name on each call; a missing entry yields 0, which Count turns into an empty
  // array.
  auto entry = reinterpret_cast<decltype(&::RexcGetSkinInfoField)>(loader::ProgramEntry("RexcGetSkinInfoField"));
  return entry ? entry(handle, field) : 0;
}

// The element list records go through the binding's entry table, which the binding binds at the
// engine start, or on this first use when the skin model is reached before the start notice.
const binding::EngineEntries& Engine() {
  binding::EnsureEngineBound();
  return binding::BoundEntries();
}

// Each record call of this file goes through the bound entry of its name; an entry the engine
// lacks answers 0.
template <auto Entry, class... A>
auto CallEntry(A... args) {
  // The member pointer picks the bound entry. Result() is value-initialised, so a missing entry
  // answers 0 for integer results.
  auto entry = Engine().*Entry;
  using Result = decltype(entry(args...));
  if (!entry) return Result();
  return entry(args...);
}
#define LUMO_SKIN_ENGINE_CALL(name)                           \
  template <class... A>                                       \
  auto name(A... args) {                                      \
    return CallEntry<&binding::EngineEntries::name>(args...); \
  }
// Expands to one forwarding function per record export, so calls such as Create_StructEx below go
// through CallEntry.
LUMO_RECORD_EXPORTS(LUMO_SKIN_ENGINE_CALL)
#undef LUMO_SKIN_ENGINE_CALL

EngineAddress Address(const void* p) { return reinterpret_cast<EngineAddress>(p); }

// Copies out of engine memory into an owned vector. A null address with a nonzero count still
// gives `count` value-initialised elements, e.g. address 0 and count 3 give three zeros, so the
// caller's sizes stay consistent.
template <typename T>
std::vector<T> CopyArray(EngineAddress address, size_t count) {
  if (address == 0 || count == 0) return std::vector<T>(count);
  const T* first = reinterpret_cast<const T*>(address);
  return std::vector<T>(first, first + count);
}

// A zero or negative field value counts as 0.
size_t Count(int32_t handle, int32_t field) {
  EngineAddress value = SkinInfoField(handle, field);
  return value > 0 ? static_cast<size_t>(value) : 0;
}

// A block's bytes where they lie.
std::span<const uint8_t> BlockBytes(EngineAddress block) {
  // The length is the int32 at offset 4, read with memcpy so alignment does not matter, and the
  // bytes start at offset 8; a length of 0 or less gives an empty span.
  if (block == 0) return {};
  int32_t length = 0;
  std::memcpy(&length, reinterpret_cast<const uint8_t*>(block) + 4, sizeof length);
  return {reinterpret_cast<const uint8_t*>(block + 8), length > 0 ? size_t(length) : 0};
}

ByteBlock BlockCopy(EngineAddress block) {
  const std::span<const uint8_t> bytes = BlockBytes(block);
  return {bytes.begin(), bytes.end()};
}

// The handle is created when the object is built, and the destructor frees it on every return path
// of the functions below.
struct OwnedRecord {
  int32_t handle = Create_StructEx();
  ~OwnedRecord() { Destroy_StructEx(handle); }
};

// The first int32 of the packed record form; ReadElementRecords checks it before loading.
constexpr int32_t kPackedRecordMark = 999999999;
constexpr int32_t kTextMemberType = 10;

}  // namespace

EngineSkinCopy ReadSkinThroughEngine(std::span<const uint8_t> bytes) {
  EngineSkinCopy skin;
  binding::EnsureEngineBound();  // the engine start first: the program side then finds its module
  int32_t handle = loader::EngineRexcCreateSkinInfo();
  // When the handle cannot be created, whole is false and every other field keeps its default.
  if (handle == 0) {
    skin.whole = false;
    return skin;
  }
  // The program's own byte block form {1, length, bytes}.
  binding::BytesArg block(bytes);
  // whole is true only when the unpack answers 1; the fields are read either way.
  skin.whole = loader::EngineRexcUnSkinToSkinInfo(handle, binding::PassBytes(block)) == 1;
  skin.version = static_cast<int32_t>(SkinInfoField(handle, kSkinInfoVersion));
  skin.kind = static_cast<int32_t>(SkinInfoField(handle, kSkinInfoKind));
  skin.name = CopyArray<uint8_t>(SkinInfoField(handle, kSkinInfoNameAddress), Count(handle, kSkinInfoNameLength));
  skin.author =
      CopyArray<uint8_t>(SkinInfoField(handle, kSkinInfoAuthorAddress), Count(handle, kSkinInfoAuthorLength));
  skin.params =
      CopyArray<int32_t>(SkinInfoField(handle, kSkinInfoParamsAddress), Count(handle, kSkinInfoParamCount));
  skin.elements = CopyArray<ElementRecord>(SkinInfoField(handle, kSkinInfoElementsAddress),
                                           Count(handle, kSkinInfoElementCount));
  size_t pictures = Count(handle, kSkinInfoPictureCount);
  auto lengths = CopyArray<int32_t>(SkinInfoField(handle, kSkinInfoPictureLengthsAddress), pictures);
  auto addresses = CopyArray<EngineAddress>(SkinInfoField(handle, kSkinInfoPicturesAddress), pictures);
  skin.pictures.resize(pictures);
  // A picture with a null address or a length of 0 or less stays null, so picture indexes stay
  // aligned with the engine's list.
  for (size_t i = 0; i < pictures; ++i)
    if (addresses[i] != 0 && lengths[i] > 0)
      skin.pictures[i] = MakeSharedPicture({reinterpret_cast<const uint8_t*>(addresses[i]), size_t(lengths[i])});
  // Disposal comes after every copy, since the copies no longer depend on engine memory.
  loader::EngineRexcDisposeSkinInfo(handle);
  return skin;
}

std::span<const uint8_t> PackSkinThroughEngine(const EngineSkinCopy& skin) {
  binding::EnsureEngineBound();
  int32_t handle = loader::EngineRexcCreateSkinInfo();
  if (handle == 0) return {};
  // Each call passes a slot number, an index and a value; counts are set before their per-index
  // addresses, and slot 12 takes the whole parameter array at index -1.
  loader::EngineRexcSetSkinData(handle, 0, 0, skin.version);
  loader::EngineRexcSetSkinData(handle, 1, 0, skin.kind);
  loader::EngineRexcSetSkinData(handle, 2, 0, static_cast<EngineAddress>(skin.name.size()));
  loader::EngineRexcSetSkinData(handle, 3, 0, Address(skin.name.data()));
  loader::EngineRexcSetSkinData(handle, 4, 0, static_cast<EngineAddress>(skin.author.size()));
  loader::EngineRexcSetSkinData(handle, 5, 0, Address(skin.author.data()));
  loader::EngineRexcSetSkinData(handle, 6, 0, static_cast<EngineAddress>(skin.pictures.size()));
  for (size_t i = 0; i < skin.pictures.size(); ++i) {
    std::span<const uint8_t> picture = PictureBytes(skin.pictures[i]);
    loader::EngineRexcSetSkinData(handle, 7, static_cast<int32_t>(i), static_cast<EngineAddress>(picture.size()));
    loader::EngineRexcSetSkinData(handle, 8, static_cast<int32_t>(i), Address(picture.data()));
  }
  loader::EngineRexcSetSkinData(handle, 9, 0, static_cast<EngineAddress>(skin.elements.size()));
  for (size_t j = 0; j < skin.elements.size(); ++j)
    loader::EngineRexcSetSkinData(handle, 10, static_cast<int32_t>(j), Address(skin.elements[j].data()));
  loader::EngineRexcSetSkinData(handle, 11, 0, static_cast<EngineAddress>(skin.params.size()));
  loader::EngineRexcSetSkinData(handle, 12, -1, Address(skin.params.data()));

  const std::span<const uint8_t> bytes = BlockBytes(loader::EngineRexcPackSkinInfo(handle));
  loader::EngineRexcDisposeSkinInfo(handle);
  return bytes;
}

// Builds one member per record, each with 16 members: member 0 holds the picture bytes and members
// 1 up to kElementFields hold the fields. A record beyond the picture list gets an empty picture,
// and the packed block is copied so the caller owns it.
ByteBlock PackElementRecords(const std::vector<ByteBlock>& pictures, const std::vector<ElementRecord>& records) {
  OwnedRecord root;
  if (root.handle == 0) return {};
  const int32_t count = static_cast<int32_t>(records.size());
  // With no records, nothing is inserted and an empty root is packed.
  if (count > 0) InsertMember_StructEx(root.handle, -1, count);
  for (int32_t i = 0; i < count; ++i) {
    int32_t element = GetMemberStruct_StructEx(root.handle, i);
    InsertMember_StructEx(element, -1, 16);
    const ByteBlock empty;
    // `empty` lives for the whole loop body, so the reference stays valid while `block` uses it.
    const ByteBlock& picture = static_cast<size_t>(i) < pictures.size() ? pictures[static_cast<size_t>(i)] : empty;
    binding::BytesArg block(picture);
    SetMemberBin_StructEx(element, 0, binding::PassBytes(block));
    for (int32_t f = 0; f < static_cast<int32_t>(kElementFields); ++f)
      SetMemberInt_StructEx(element, f + 1, records[static_cast<size_t>(i)][static_cast<size_t>(f)]);
  }
  return BlockCopy(Pack_StructEx(root.handle));
}

// `out` is cleared first, and every false return happens before it is resized, so a failure leaves
// it empty. A positive max_count truncates the result: 10 stored records with max_count 4 give 4.
bool ReadElementRecords(std::span<const uint8_t> bytes, int32_t max_count, std::vector<StoredElement>& out) {
  out.clear();
  // Only the packed record form: the loader's other inputs (fonts, skins) are no element lists.
  ByteReader head(bytes);
  if (head.ReadInt32() != kPackedRecordMark || !head.ok()) return false;
  OwnedRecord root;
  binding::BytesArg block(bytes);
  if (root.handle == 0 || !Load_StructEx(root.handle, binding::PassBytes(block))) return false;
  int32_t count = GetMemberCount_StructEx(root.handle);
  if (count < 1) return false;
  if (max_count > 0 && max_count < count) count = max_count;
  out.resize(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    StoredElement& element = out[static_cast<size_t>(i)];
    int32_t member = GetMemberStruct_StructEx(root.handle, i);
    for (int32_t f = 0; f < static_cast<int32_t>(kElementFields); ++f)
      element.fields[static_cast<size_t>(f)] = GetMemberInt_StructEx(member, f + 1);
    // Pictures are read only for elements whose field 0 is 0. A text member (type 10) is stored as
    // a path converted from UTF-16; any other member type is copied as picture bytes.
    if (element.fields[0] != 0) continue;
    if (GetMemberType_StructEx(member, 0) == kTextMemberType) {
      element.picture_is_path = true;
      element.path = Utf16ToAnsi(BlockCopy(GetMemberText_StructEx(member, 0)));
    } else {
      element.picture = BlockCopy(GetMemberBin_StructEx(member, 0));
    }
  }
  return true;
}

}  // namespace lumo::skin
