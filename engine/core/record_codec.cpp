// The packed record form (PackedStruct) and the other inputs the loader accepts.
//
// PackedStruct, little-endian:
//   int32 999999999, int32 12, int32 attribute count A, int32 member count M,
//   then A attribute entries and M member entries, back to back. One entry:
//   int32 kind, int32 attribute count, int32 member count, int32 name length N, N name bytes,
//   then the value: kind 7 one byte; kinds 4 and 6 eight bytes; kinds 10, 11, 12 an int32 length L
//   and L bytes (kind 12: the member's own complete PackedStruct); every other kind four bytes.
#include <climits>
#include <cstring>

#include "common/bytes/byte_reader.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/engine_hooks.h"
#include "engine/core/packed_skin_magic.h"
#include "engine/abi/record_exports.h"
#include "engine/core/record_store.h"

namespace lumo::engine {
namespace {

// A record header is four int32 words (mark, kind, attribute count, member count), and so is an
// entry header before its name.
constexpr size_t kHeaderSize = 16;
constexpr size_t kEntryHeaderSize = 16;
// The smallest entry is a header with an empty name and a one-byte bool value, and LoadPacked uses
// it to bound the counts it accepts.
constexpr size_t kSmallestEntry = kEntryHeaderSize + 1;
// 64 bytes of face name plus five int32 values: 64 + 20 = 84.
constexpr size_t kFontBlobSize = 84;
constexpr size_t kFaceNameBytes = 64;
// Caps the packed size so the block, its header included, stays within INT32_MAX, since every
// length is written as an int32.
constexpr uint64_t kLargestBlock = INT32_MAX - kBlockHeaderSize;

// ---- packing ----

uint64_t MeasureRecord(RecordNode& node);

// Gives the size of one entry exactly as WriteEntry writes it. For example, a bool with a 4-byte
// name measures 16 + 4 + 1 = 21, and a nested record measures its length word plus its whole
// packed form.
uint64_t MeasureEntry(RecordNode& node) {
  uint64_t size = kEntryHeaderSize + static_cast<uint32_t>(BlockLength(node.name));
  switch (node.kind) {
    case kBoolMember: return size + 1;
    case kLongIntMember:
    case kDoubleMember: return size + 8;
    case kTextMember:
    case kBinMember: return size + 4 + static_cast<uint32_t>(BlockLength(node.block));
    // This recursion also stores packed_size on the nested node, and WriteEntry later writes that
    // value as the length word.
    case kStructMember: return size + 4 + MeasureRecord(node);
    default: return size + 4;
  }
}

// Also leaves the size in the node for the writing pass.
uint64_t MeasureRecord(RecordNode& node) {
  // An empty record measures 16 bytes, which is only its header.
  uint64_t size = kHeaderSize;
  for (auto& attribute : node.attributes) size += MeasureEntry(*attribute);
  for (auto& member : node.members) size += MeasureEntry(*member);
  node.packed_size = size;
  return size;
}

// Writes little-endian values through a raw cursor, so the buffer must already hold what
// MeasureRecord counted, and each value written here must match a size counted there.
class PackWriter {
 public:
  explicit PackWriter(uint8_t* out) : at_(out) {}
  void Int32(int32_t value) { Uint32(static_cast<uint32_t>(value)); }
  void Uint32(uint32_t value) {
    // The lowest byte comes first, so 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i) *at_++ = static_cast<uint8_t>(value >> (8 * i));
  }
  void Uint64(uint64_t value) {
    for (int i = 0; i < 8; ++i) *at_++ = static_cast<uint8_t>(value >> (8 * i));
  }
  void Byte(uint8_t value) { *at_++ = value; }
  void Bytes(std::span<const uint8_t> data) {
    // An empty span may carry a null data pointer, so memcpy is not called for it.
    if (data.empty()) return;
    std::memcpy(at_, data.data(), data.size());
    at_ += data.size();
  }

 private:
  uint8_t* at_;
};

void WriteRecord(const RecordNode& node, PackWriter& out);

void WriteEntry(const RecordNode& node, PackWriter& out) {
  // Only a nested record writes its own counts; every other kind writes 0 for both, and ReadEntry
  // skips them anyway.
  const bool record = node.kind == kStructMember;
  out.Int32(node.kind);
  out.Int32(record ? static_cast<int32_t>(node.attributes.size()) : 0);
  out.Int32(record ? static_cast<int32_t>(node.members.size()) : 0);
  out.Int32(BlockLength(node.name));
  out.Bytes(BlockData(node.name));
  switch (node.kind) {
    case kBoolMember: out.Byte(static_cast<uint8_t>(node.bits)); break;
    case kLongIntMember:
    case kDoubleMember: out.Uint64(node.bits); break;
    case kTextMember:
    case kBinMember:
      out.Int32(BlockLength(node.block));
      out.Bytes(BlockData(node.block));
      break;
    case kStructMember:
      // This length is the packed_size left by the measuring pass, so a record must be measured
      // before it is written.
      out.Int32(static_cast<int32_t>(node.packed_size));
      WriteRecord(node, out);
      break;
    // Int, float and any other kind keep their value in the low 32 bits.
    default: out.Uint32(static_cast<uint32_t>(node.bits)); break;
  }
}

void WriteRecord(const RecordNode& node, PackWriter& out) {
  // Attributes are written before members, which is the order LoadPacked reads them back.
  out.Int32(kPackedStructMark);
  out.Int32(kStructMember);
  out.Int32(static_cast<int32_t>(node.attributes.size()));
  out.Int32(static_cast<int32_t>(node.members.size()));
  for (auto& attribute : node.attributes) WriteEntry(*attribute, out);
  for (auto& member : node.members) WriteEntry(*member, out);
}

// ---- loading ----

bool LoadInto(RecordNode& node, std::span<const uint8_t> bytes, bool allow_builtin);

// An empty span gives a null block rather than a zero-length one.
uint8_t* CopyToBlock(std::span<const uint8_t> bytes) {
  return bytes.empty() ? nullptr : NewCountedBlock(bytes.data(), bytes.size());
}

// A text member from UTF-16LE bytes with terminator; 3 bytes or less hold no text, as a setter would.
bool AddText(RecordNode& record, std::span<const uint8_t> utf16le) {
  RecordNode* member = AppendMember(record);
  if (!member) return false;
  member->kind = kTextMember;
  if (utf16le.size() > 3) member->block = CopyToBlock(utf16le);
  return true;
}

bool AddInt(RecordNode& record, int32_t value) {
  RecordNode* member = AppendMember(record);
  if (!member) return false;
  member->kind = kIntMember;
  member->bits = static_cast<uint32_t>(value);
  return true;
}

RecordNode* AddRecord(RecordNode& record) {
  RecordNode* member = AppendMember(record);
  if (member) member->kind = kStructMember;
  return member;
}

// A font becomes six members in order: the face text, then the five int values.
bool LoadFont(RecordNode& node, std::span<const uint8_t> face, const int32_t (&values)[5]) {
  if (!AddText(node, face)) return false;
  for (int32_t value : values) {
    if (!AddInt(node, value)) return false;
  }
  return true;
}

bool LoadDefaultFont(RecordNode& node) {
  static const uint8_t kSimSun[] = {0x8B, 0x5B, 0x53, 0x4F, 0x00, 0x00};  // "宋体"
  // The default font has size 12 and every other value 0.
  return LoadFont(node, kSimSun, {12, 0, 0, 0, 0});
}

// FontBlob: UTF-16LE face name in a 64-byte field, then size, style, render mode and two render
// parameters as int32.
bool LoadFontBlob(RecordNode& node, std::span<const uint8_t> bytes) {
  ByteReader reader(bytes);
  // The face field is always 64 bytes, so the five ints are read from byte 64 on, however long the
  // name is.
  ByteReader face_field = reader.ReadSub(kFaceNameBytes);
  std::vector<uint8_t> face;
  for (uint16_t unit = face_field.ReadUint16(); unit != 0; unit = face_field.ReadUint16()) {
    face.push_back(static_cast<uint8_t>(unit));
    face.push_back(static_cast<uint8_t>(unit >> 8));
  }
  // A two-byte terminator is appended so that AddText receives terminated UTF-16LE.
  face.push_back(0);
  face.push_back(0);
  int32_t values[5];
  for (int32_t& value : values) value = reader.ReadInt32();
  return LoadFont(node, face, values);
}

bool LoadSkin(RecordNode& node, std::span<const uint8_t> bytes) {
  // Decoding is left to a hook, and when no hook is installed or decoding fails, the load fails.
  auto decode = GetEngineCoreHooks().decode_packed_skin;
  SkinRecordSource skin;
  if (!decode || !decode(bytes, &skin)) return false;

  // The skin becomes three nested records in order: a header (version, control kind, name,
  // author), a record of elements, and a record of extra parameters.
  RecordNode* header = AddRecord(node);
  if (!header || !AddInt(*header, skin.version) || !AddInt(*header, skin.control_kind) ||
      !AddText(*header, skin.name) || !AddText(*header, skin.author))
    return false;

  RecordNode* elements = AddRecord(node);
  if (!elements) return false;
  for (const auto& fields : skin.elements) {
    RecordNode* element = AddRecord(*elements);
    if (!element) return false;
    // Each element gets fields 0 to 13, then fields 7 and 14 again as members 14 and 15, which
    // makes 16 members.
    for (int i = 0; i < 14; ++i) {
      if (!AddInt(*element, fields[i])) return false;
    }
    if (!AddInt(*element, fields[7]) || !AddInt(*element, fields[14])) return false;
    // f0 names the element's picture; only a picture the skin really has replaces field 9.
    const int32_t picture = fields[0];
    if (picture >= 0 && static_cast<size_t>(picture) < skin.pictures.size()) {
      // With 3 pictures, f0 = 2 turns member 9 into a bytes member holding a copy of picture 2,
      // while f0 = 3 or -1 leaves it an int.
      RecordNode& member = *element->members[9];
      member.kind = kBinMember;
      member.bits = 0;
      member.block = CopyToBlock(skin.pictures[static_cast<size_t>(picture)]);
    }
  }

  RecordNode* extras = AddRecord(node);
  if (!extras) return false;
  for (int32_t value : skin.extra_params) {
    if (!AddInt(*extras, value)) return false;
  }
  return true;
}

// Reads one entry as WriteEntry wrote it, checking the reader after each length so that a negative
// or overrunning length fails before anything is copied.
bool ReadEntry(ByteReader& in, RecordNode& entry) {
  entry.kind = in.ReadInt32();
  in.ReadInt32();  // the counts follow from the value itself
  in.ReadInt32();
  const int32_t name_length = in.ReadInt32();
  if (!in.ok() || name_length < 0) return false;
  auto name = in.ReadSpan(static_cast<size_t>(name_length));
  if (!in.ok()) return false;
  // An empty name leaves name null.
  entry.name = CopyToBlock(name);
  switch (entry.kind) {
    case kBoolMember: entry.bits = in.ReadUint8(); break;
    case kLongIntMember:
    case kDoubleMember: entry.bits = static_cast<uint64_t>(in.ReadInt64()); break;
    case kTextMember:
    case kBinMember:
    case kStructMember: {
      const int32_t length = in.ReadInt32();
      if (!in.ok() || length < 0) return false;
      auto value = in.ReadSpan(static_cast<size_t>(length));
      if (!in.ok()) return false;
      if (entry.kind != kStructMember) {
        entry.block = CopyToBlock(value);
      } else if (!value.empty()) {
        // The nested value is parsed into the entry itself, and a zero length leaves it an empty
        // record. Depth stays bounded because AppendMember refuses children past kMaxRecordDepth.
        if (!LoadInto(entry, value, true)) return false;
      }
      break;
    }
    // Every other kind reads four bytes into bits.
    default: entry.bits = in.ReadUint32(); break;
  }
  // Fails if any read ran past the end of the input.
  return in.ok();
}

bool LoadPacked(RecordNode& node, std::span<const uint8_t> bytes) {
  ByteReader in(bytes);
  in.ReadInt32();  // the mark, already seen
  const int32_t kind = in.ReadInt32();
  const int32_t attributes = in.ReadInt32();
  const int32_t members = in.ReadInt32();
  if (!in.ok() || kind != kStructMember || attributes < 0 || members < 0) return false;
  // Every entry takes at least 17 bytes: refuse counts the input cannot hold before allocating.
  if (int64_t{attributes} + members > static_cast<int64_t>(in.remaining() / kSmallestEntry)) return false;
  // Counts that the input could hold are still capped at kMaxRecordMembers.
  if (static_cast<size_t>(attributes) > kMaxRecordMembers || static_cast<size_t>(members) > kMaxRecordMembers)
    return false;
  // Both checks come before reserving; for example, 100 bytes left admit at most 100 / 17 = 5
  // entries.
  node.attributes.reserve(static_cast<size_t>(attributes));
  node.members.reserve(static_cast<size_t>(members));
  for (int32_t i = 0; i < attributes; ++i) {
    RecordNode* entry = AppendAttribute(node);
    // On a failed entry the partly filled node is left as it is, and LoadRecordNode empties it.
    if (!entry || !ReadEntry(in, *entry)) return false;
  }
  for (int32_t i = 0; i < members; ++i) {
    RecordNode* entry = AppendMember(node);
    if (!entry || !ReadEntry(in, *entry)) return false;
  }
  return true;
}

bool LoadInto(RecordNode& node, std::span<const uint8_t> bytes, bool allow_builtin) {
  // The node is emptied first, so old members never survive a load.
  MakeEmptyRecord(node);
  if (bytes.size() < 4) return false;
  ByteReader head(bytes);
  int32_t first = head.ReadInt32();
  // An 8-byte input with a nonzero first word refers to a built-in resource; for example, a first
  // word of 0x00010065 asks for resource 0x65.
  if (allow_builtin && bytes.size() == 8 && first != 0) {
    // A reference to a built-in skin: the low 16 bits are the resource id.
    auto find = GetEngineCoreHooks().find_builtin_data;
    std::span<const uint8_t> builtin;
    if (!find || !find(first & 0xFFFF, &builtin)) return false;
    // allow_builtin is false here, so a built-in resource cannot refer to another one.
    return LoadInto(node, builtin, false);
  }
  if (StartsWithPackedSkinMagic(bytes)) return LoadSkin(node, bytes);
  // A first word of 0 loads the default font, whatever bytes follow it.
  if (first == 0) return LoadDefaultFont(node);
  if (first == kPackedStructMark) return LoadPacked(node, bytes);
  // An 84-byte input whose first word is 0 or the mark never reaches this check.
  if (bytes.size() == kFontBlobSize) return LoadFontBlob(node, bytes);
  return false;
}

}  // namespace

uint8_t* PackRecordNode(RecordNode& node) {
  // A node that is not a record takes 16 bytes, the size of an empty header.
  const uint64_t size = node.kind == kStructMember ? MeasureRecord(node) : kHeaderSize;
  if (size > kLargestBlock) return nullptr;
  // One block of exactly the measured size is allocated, and the writer fills all of it.
  uint8_t* block = NewUninitialisedBlock(static_cast<size_t>(size));
  if (!block) return nullptr;
  PackWriter out(BlockDataForWriting(block));
  if (node.kind == kStructMember) {
    WriteRecord(node, out);
  } else {
    // A node that is not a record packs as an empty record.
    for (int32_t word : {kPackedStructMark, int32_t{kStructMember}, 0, 0}) out.Int32(word);
  }
  return block;
}

bool LoadRecordNode(RecordNode& node, std::span<const uint8_t> bytes) {
  if (LoadInto(node, bytes, true)) return true;
  // On failure the node is emptied, so a half-loaded record is never left behind.
  MakeEmptyRecord(node);
  return false;
}

}  // namespace lumo::engine

using namespace lumo::engine;

// The new pack replaces the node's previous one, which is released first, so a failed pack leaves
// last_pack null.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL Pack_StructEx(int32_t record) {
  RecordNode* node = FindRecordNode(record);
  if (!node) return 0;
  uint8_t* block = PackRecordNode(*node);
  ReleaseBlock(node->last_pack);
  node->last_pack = block;
  if (!block) return 0;
  // The block is held once more before it goes to the ring, because last_pack keeps it as well.
  HoldBlock(block);
  return GiveToRing(RingKind::kByte, block);
}

// Returns 0 for an unknown handle, leaving every node untouched; a known node is either reloaded
// (1) or emptied (0).
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL Load_StructEx(int32_t record, EngineAddress block) {
  RecordNode* node = FindRecordNode(record);
  if (!node) return 0;
  BlockView input(reinterpret_cast<const void*>(block));
  return LoadRecordNode(*node, input.bytes()) ? 1 : 0;
}
