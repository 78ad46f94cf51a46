/*
 * Reads and writes a recursive packed record format and gives typed access to a record's members
 * by index. A body is a mark, a kind word, attribute and member counts, then each attribute and
 * member as an entry: kind, two count words, a name and a kind-dependent payload. LoadRecord
 * parses with mutually recursive LoadBody and LoadEntry under a depth limit. PackRecord first
 * measures every body into a list of sizes, then writes, consuming that list in the same order.
 * The getters convert between member kinds, the setters keep a member's name, and small helpers
 * handle engine text and four-byte integers.
 */
#include "itemdata/item_record.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "common/bytes/byte_reader.h"
#include "common/bytes/byte_writer.h"

namespace lumo::itemdata {
namespace {

// Nesting limit for LoadBody; a body nested deeper fails the whole load, which bounds the
// recursion.
constexpr int kMaxDepth = 64;

// Truncates toward zero and saturates; NaN gives 0. Example: 3.9 gives 3, -3.9 gives -3, 1e10
// gives INT32_MAX.
int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  double t = std::trunc(value);
  if (t >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (t <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(t);
}

// The leading decimal integer of an engine text, as wcstol in base 10 reads it (blanks skipped,
// optional sign, saturating).
int32_t LeadingInteger(std::span<const uint8_t> text) {
  // Two bytes or fewer hold at most one unit (e.g. only the terminator), which reads as 0.
  if (text.size() <= 2) return 0;
  size_t units = text.size() / 2, i = 0;
  // Units are byte pairs, low byte first; an odd trailing byte is ignored because units is size /
  // 2.
  auto unit = [&](size_t k) { return static_cast<char16_t>(text[2 * k] | (text[2 * k + 1] << 8)); };
  while (i < units && (unit(i) == u' ' || (unit(i) >= u'\t' && unit(i) <= u'\r'))) ++i;
  bool negative = false;
  if (i < units && (unit(i) == u'+' || unit(i) == u'-')) negative = unit(i++) == u'-';
  int64_t value = 0;
  while (i < units && unit(i) >= u'0' && unit(i) <= u'9') {
    value = value * 10 + (unit(i++) - u'0');
    // Capping at 2^32 keeps the int64 from overflowing on long digit runs while staying above the
    // int32 range. Example: "99999999999" caps and returns INT32_MAX; "-99999999999" returns
    // INT32_MIN.
    if (value > (int64_t{1} << 32)) value = int64_t{1} << 32;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

bool LoadEntry(ByteReader& in, ItemRecord& node, int depth);

bool LoadBody(ByteReader& in, ItemRecord& node, int depth) {
  if (depth > kMaxDepth) return false;
  // A body must open with kPackedMark; the kind word after it is read and dropped.
  if (in.ReadInt32() != kPackedMark) return false;
  in.ReadInt32();  // kind of the packed node: always 12 when written by a packer
  int32_t attributes = in.ReadInt32();
  int32_t members = in.ReadInt32();
  // Negative counts, or a header cut short, reject the body.
  if (!in.ok() || attributes < 0 || members < 0) return false;
  // Every entry takes at least 17 bytes, so the counts are bounded by what is really there.
  size_t attribute_count = in.CheckCount(attributes, 17);
  node.kind = kKindRecord;
  // Attributes are loaded before members, the order WriteBody writes them.
  node.attributes.resize(attribute_count, ItemRecord::Member());
  for (auto& a : node.attributes)
    if (!LoadEntry(in, a, depth)) return false;
  size_t member_count = in.CheckCount(members, 17);
  if (!in.ok()) return false;
  node.members.resize(member_count, ItemRecord::Member());
  for (auto& m : node.members)
    if (!LoadEntry(in, m, depth)) return false;
  return in.ok();
}

bool LoadEntry(ByteReader& in, ItemRecord& node, int depth) {
  // Resetting first keeps no name, block or members from the node's previous value.
  node = ItemRecord::Member();
  node.kind = in.ReadInt32();
  in.ReadInt32();  // attribute and member counts of a nested record are read from its own header
  in.ReadInt32();
  int32_t name_length = in.ReadInt32();
  if (!in.ok() || name_length < 0) return false;
  node.name = in.ReadBytes(static_cast<size_t>(name_length));
  switch (node.kind) {
    case kKindBool:
      // A bool payload is a single byte.
      node.number = in.ReadUint8();
      break;
    case kKindLongInt:
    case kKindDouble:
      node.number = in.ReadInt64();
      break;
    case kKindText:
    case kKindBin: {
      int32_t length = in.ReadInt32();
      if (length < 0) return false;
      node.block = in.ReadBytes(static_cast<size_t>(length));
      break;
    }
    case kKindRecord: {
      int32_t length = in.ReadInt32();
      if (length < 0) return false;
      // The nested body is parsed from its own `length` bytes at depth + 1. Length 0 leaves a
      // record with no attributes or members.
      ByteReader sub = in.ReadSub(static_cast<size_t>(length));
      if (!in.ok()) return false;
      if (length > 0 && !LoadBody(sub, node, depth + 1)) return false;
      break;
    }
    case kKindInt:
      node.number = in.ReadInt32();
      break;
    default:
      // Empty members and unknown codes carry 4 bytes.
      node.number = in.ReadInt32();
      break;
  }
  return in.ok();
}

// Packing measures every record body once, in the order the writer visits them (a body before
// its nested bodies), so a deep value is not walked again for each level's length field.
using BodySizes = std::vector<size_t>;

size_t MeasureBody(const ItemRecord& record, BodySizes& sizes);

size_t EntrySize(const ItemRecord& node, BodySizes& sizes) {
  // 16 bytes of header (kind, two counts, name length) plus the name, then payloads as WriteEntry
  // writes them. Example: an int member with a 3-byte name takes 16 + 3 + 4 = 23 bytes.
  size_t size = 16 + node.name.size();
  switch (node.kind) {
    case kKindBool: return size + 1;
    case kKindLongInt:
    case kKindDouble: return size + 8;
    case kKindText:
    case kKindBin: return size + 4 + node.block.size();
    case kKindRecord: return size + 4 + MeasureBody(node, sizes);
    default: return size + 4;
  }
}

size_t MeasureBody(const ItemRecord& record, BodySizes& sizes) {
  // The slot is claimed before the nested bodies are measured, so sizes end up in the order
  // WriteBody visits bodies. Example: a root holding one nested record gives sizes[0] for the root
  // and sizes[1] for the nested one.
  size_t slot = sizes.size();
  sizes.push_back(0);
  // 16 bytes for the body header: mark, kind and the two counts.
  size_t size = 16;
  for (const auto& a : record.attributes) size += EntrySize(a, sizes);
  for (const auto& m : record.members) size += EntrySize(m, sizes);
  sizes[slot] = size;
  return size;
}

// `next` is the index in `sizes` of the next body to be written.
void WriteBody(ByteWriter& out, const ItemRecord& record, const BodySizes& sizes, size_t& next);

void WriteEntry(ByteWriter& out, const ItemRecord& node, const BodySizes& sizes, size_t& next) {
  out.WriteInt32(node.kind);
  // Non-record entries write zero counts; LoadEntry skips these words either way.
  out.WriteInt32(node.kind == kKindRecord ? static_cast<int32_t>(node.attributes.size()) : 0);
  out.WriteInt32(node.kind == kKindRecord ? static_cast<int32_t>(node.members.size()) : 0);
  out.WriteInt32(static_cast<int32_t>(node.name.size()));
  out.WriteBytes(node.name);
  switch (node.kind) {
    case kKindBool: out.WriteUint8(node.number ? 1 : 0); break;
    case kKindLongInt:
    case kKindDouble: out.WriteInt64(node.number); break;
    case kKindText:
    case kKindBin:
      out.WriteInt32(static_cast<int32_t>(node.block.size()));
      out.WriteBytes(node.block);
      break;
    case kKindRecord:
      // WriteBody advances `next` when it starts, so sizes[next] here is still this nested body's
      // length.
      out.WriteInt32(static_cast<int32_t>(sizes[next]));
      WriteBody(out, node, sizes, next);
      break;
    default: out.WriteInt32(static_cast<int32_t>(node.number)); break;
  }
}

void WriteBody(ByteWriter& out, const ItemRecord& record, const BodySizes& sizes, size_t& next) {
  // Steps past this body's own slot before its entries are written, so the first nested record
  // reads the following size.
  ++next;
  out.WriteInt32(kPackedMark);
  out.WriteInt32(kKindRecord);
  out.WriteInt32(static_cast<int32_t>(record.attributes.size()));
  out.WriteInt32(static_cast<int32_t>(record.members.size()));
  for (const auto& a : record.attributes) WriteEntry(out, a, sizes, next);
  for (const auto& m : record.members) WriteEntry(out, m, sizes, next);
}

}  // namespace

ItemRecord& ItemRecord::Append(size_t count) {
  // Appending to a member that is not a record turns it into an empty record, dropping its name
  // and payload.
  if (kind != kKindRecord) {
    *this = ItemRecord{};  // keeps nothing of the old value, as a record insert does
  }
  // A count of 0 appends one member. The returned reference is to the first new member and is
  // invalidated by a later resize of members.
  if (count == 0) count = 1;
  size_t first = members.size();
  members.resize(first + count, Member());
  return members[first];
}

const ItemRecord* ItemRecord::At(int32_t index) const {
  // Null for a non-record or an index out of range; the setters then do nothing and the getters
  // return their defaults.
  if (kind != kKindRecord || index < 0 || static_cast<size_t>(index) >= members.size()) return nullptr;
  return &members[static_cast<size_t>(index)];
}

ItemRecord* ItemRecord::At(int32_t index) {
  return const_cast<ItemRecord*>(static_cast<const ItemRecord*>(this)->At(index));
}

int32_t ItemRecord::GetInt(int32_t index) const {
  const ItemRecord* m = At(index);
  if (!m) return 0;
  switch (m->kind) {
    case kKindInt:
    case kKindBool: return static_cast<int32_t>(m->number);
    // Only the low 32 bits count. Example: 0x100000005 gives 5.
    case kKindLongInt: return static_cast<int32_t>(static_cast<uint32_t>(m->number));
    case kKindFloat: {
      float f;
      // A float's bits are held in the low 32 bits of number.
      uint32_t bits = static_cast<uint32_t>(m->number);
      std::memcpy(&f, &bits, 4);
      return TruncateToInt32(f);
    }
    case kKindDouble: {
      double d;
      uint64_t bits = static_cast<uint64_t>(m->number);
      std::memcpy(&d, &bits, 8);
      return TruncateToInt32(d);
    }
    case kKindText: return LeadingInteger(m->block);
    case kKindBin:
      switch (m->block.size()) {
        // One byte reads unsigned, two bytes as a signed 16-bit value, four or eight bytes through
        // their first four bytes. Example: {0xFF, 0xFF} gives -1.
        case 1: return m->block[0];
        case 2: return static_cast<int16_t>(m->block[0] | (m->block[1] << 8));
        case 4:
        case 8: return Int32FromPrefix(m->block);
        default: return 0;
      }
    case kKindEmpty:
    case kKindRecord: return 0;
    default: return static_cast<int32_t>(m->number);
  }
}

Bytes ItemRecord::GetText(int32_t index) const {
  const ItemRecord* m = At(index);
  // Bin members answer with their bytes too; other kinds give no bytes.
  if (!m || (m->kind != kKindText && m->kind != kKindBin)) return {};
  return m->block;
}

Bytes ItemRecord::GetBin(int32_t index) const {
  const ItemRecord* m = At(index);
  if (!m) return {};
  ByteWriter out;
  switch (m->kind) {
    case kKindText:
    case kKindBin: return m->block;
    case kKindInt:
    // Int and float give 4 bytes, long int and double 8, bool 1; empty members and records give no
    // bytes.
    case kKindFloat: out.WriteInt32(static_cast<int32_t>(m->number)); break;
    case kKindLongInt:
    case kKindDouble: out.WriteInt64(m->number); break;
    case kKindBool: out.WriteUint8(m->number ? 1 : 0); break;
    default: return {};
  }
  return out.Take();
}

Bytes ItemRecord::GetIcon(int32_t index) const {
  const ItemRecord* m = At(index);
  if (!m || m->kind != kKindBin) return {};
  return m->block;
}

void ItemRecord::SetInt(int32_t index, int32_t value) {
  if (ItemRecord* m = At(index)) {
    // Each setter keeps only the member's name and replaces everything else, nested members
    // included.
    Bytes name = std::move(m->name);
    *m = Member();
    m->name = std::move(name);
    m->kind = kKindInt;
    m->number = value;
  }
}

void ItemRecord::SetBool(int32_t index, int32_t flag) {
  if (ItemRecord* m = At(index)) {
    Bytes name = std::move(m->name);
    *m = Member();
    m->name = std::move(name);
    m->kind = kKindBool;
    m->number = flag ? 1 : 0;
  }
}

void ItemRecord::SetText(int32_t index, std::span<const uint8_t> text) {
  if (ItemRecord* m = At(index)) {
    Bytes name = std::move(m->name);
    *m = Member();
    m->name = std::move(name);
    m->kind = kKindText;
    // Texts of 3 bytes or fewer store an empty block; e.g. a lone two-byte terminator keeps
    // nothing.
    if (text.size() > 3) m->block.assign(text.begin(), text.end());
  }
}

void ItemRecord::SetBin(int32_t index, std::span<const uint8_t> bytes) {
  if (ItemRecord* m = At(index)) {
    Bytes name = std::move(m->name);
    *m = Member();
    m->name = std::move(name);
    m->kind = kKindBin;
    m->block.assign(bytes.begin(), bytes.end());
  }
}

void ItemRecord::SetRecord(int32_t index, const ItemRecord& record) {
  if (ItemRecord* m = At(index)) {
    // Copies the whole given record but keeps this member's own name, and the result is always a
    // record.
    Bytes name = std::move(m->name);
    *m = record;
    m->kind = kKindRecord;
    m->name = std::move(name);
  }
}

bool LoadRecord(std::span<const uint8_t> bytes, ItemRecord& out) {
  // On a failed load `out` stays an empty record; the parsed value is moved in only when every
  // body loads.
  out = ItemRecord{};
  ByteReader in(bytes);
  ItemRecord loaded;
  if (!LoadBody(in, loaded, 0)) return false;
  out = std::move(loaded);
  return true;
}

// Bytes that fail to load give an empty record.
ItemRecord RecordFromBytes(std::span<const uint8_t> bytes) {
  ItemRecord record;
  LoadRecord(bytes, record);
  return record;
}

Bytes PackRecord(const ItemRecord& record) {
  BodySizes sizes;
  // Measuring first gives the writer its exact total size and every nested body's length before
  // any byte is written.
  ByteWriter out(MeasureBody(record, sizes));
  size_t next = 0;
  WriteBody(out, record, sizes, next);
  return out.Take();
}

// Each UTF-16 unit becomes two bytes, low first, followed by a two-byte zero terminator.
Bytes EngineText(std::u16string_view text) {
  Bytes out;
  out.reserve(text.size() * 2 + 2);
  for (char16_t c : text) {
    out.push_back(static_cast<uint8_t>(c & 0xFF));
    out.push_back(static_cast<uint8_t>(c >> 8));
  }
  out.push_back(0);
  out.push_back(0);
  return out;
}

std::u16string EngineTextToUtf16(std::span<const uint8_t> bytes) {
  std::u16string out;
  // Stops at the first zero unit; an odd trailing byte is ignored.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char16_t c = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    if (c == 0) break;
    out.push_back(c);
  }
  return out;
}

Bytes Int32Bytes(int32_t value) {
  ByteWriter out(4);
  out.WriteInt32(value);
  return out.Take();
}

// Reads up to four bytes, low byte first; missing bytes read as zero and extra bytes are ignored.
// Example: {0x05} gives 5.
int32_t Int32FromPrefix(std::span<const uint8_t> bytes) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4 && i < bytes.size(); ++i) value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
  return static_cast<int32_t>(value);
}

}  // namespace lumo::itemdata
