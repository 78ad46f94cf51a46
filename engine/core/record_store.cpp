// Record nodes, their handles, and the member operations and getters of the record exports.
#include <algorithm>
#include <cstring>
#include <new>

#include "engine/core/core_state.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/handle_table.h"
#include "engine/abi/record_exports.h"
#include "engine/core/record_store.h"
#include "engine/core/text_numbers.h"

namespace lumo::engine {
namespace {

constexpr uint8_t kRecordHandleTag = 0x52;  // not the controls' tag: a record handle never finds a control

// A pool of objects of one size: they are carved from chunks of growing size and recycled
// through a free list, so building or loading a large record costs few allocations and its nodes
// sit close together. The chunks stay while they hold at most kKeptBytes: a large value is mostly
// packed or loaded again soon, and fresh chunks would cost a page fault per page every time. When
// no object is alive any more and the chunks hold more, those past the limit go back to the system.
template <size_t kSize, size_t kAlign>
class FixedPool {
 public:
  void* Take() {
    if (!free_) Grow();
    FreeSlot* slot = free_;
    free_ = slot->next;
    ++live_;
    return slot;
  }
  void Give(void* memory) {
    auto* slot = static_cast<FreeSlot*>(memory);
    slot->next = free_;
    free_ = slot;
    if (--live_ == 0 && bytes_ > kKeptBytes) Shrink();
  }

 private:
  union FreeSlot {
    FreeSlot* next;
    alignas(kAlign) unsigned char storage[kSize];
  };
  static constexpr size_t kFirstChunk = 64;
  static constexpr size_t kLargestChunk = 16384;
  static constexpr size_t kKeptBytes = size_t{64} << 20;

  void Grow() {
    const size_t size = chunks_.empty() ? kFirstChunk : std::min(chunk_sizes_.back() * 2, kLargestChunk);
    chunks_.push_back(std::unique_ptr<FreeSlot[]>(new FreeSlot[size]));
    chunk_sizes_.push_back(size);
    bytes_ += size * sizeof(FreeSlot);
    Thread(chunks_.back().get(), size);
  }
  void Thread(FreeSlot* slots, size_t size) {
    for (size_t i = size; i-- > 0;) {
      slots[i].next = free_;
      free_ = &slots[i];
    }
  }
  void Shrink() {
    size_t kept = 0;
    bytes_ = 0;
    while (kept < chunks_.size() && (kept == 0 || bytes_ + chunk_sizes_[kept] * sizeof(FreeSlot) <= kKeptBytes))
      bytes_ += chunk_sizes_[kept++] * sizeof(FreeSlot);
    chunks_.resize(kept);
    chunk_sizes_.resize(kept);
    free_ = nullptr;
    // Threaded last chunk first, so objects are handed out from the first chunk on, in order.
    for (size_t i = kept; i-- > 0;) Thread(chunks_[i].get(), chunk_sizes_[i]);
  }

  FreeSlot* free_ = nullptr;
  size_t live_ = 0;
  size_t bytes_ = 0;  // held by the chunks
  std::vector<std::unique_ptr<FreeSlot[]>> chunks_;
  std::vector<size_t> chunk_sizes_;
};

}  // namespace

// A handle names either a top-level record (which the entry owns) or a member node (owned by its
// parent; the entry only points at it).
struct RecordEntry {
  RecordNode* node = nullptr;
  RecordNodePtr owned;

  // Every member handle has an entry: they come from a pool as well.
  static void* operator new(size_t size);
  static void operator delete(void* memory);
};

// The memory of the record handles' entries and of the record nodes.
struct RecordPools {
  FixedPool<sizeof(RecordEntry), alignof(RecordEntry)> entries;
  FixedPool<sizeof(RecordNode), alignof(RecordNode)> nodes;
};

namespace {

RecordPools& Pools() {
  RecordPools*& pools = CoreArea().record_pools;
  if (!pools) pools = new RecordPools;
  return *pools;
}

}  // namespace

void* RecordEntry::operator new(size_t) { return Pools().entries.Take(); }
void RecordEntry::operator delete(void* memory) { Pools().entries.Give(memory); }

namespace {

HandleTable<RecordEntry>& Handles() {
  HandleTable<RecordEntry>*& table = CoreArea().records;
  if (!table) table = new HandleTable<RecordEntry>(kRecordHandleTag);
  return *table;
}

// Its blocks and members go with the node (RecordNodeDeleter).
void DestroyNode(RecordNodePtr node) {
  if (node->handle) Handles().Remove(node->handle);
}

void DestroyNodes(std::vector<RecordNodePtr>& nodes, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) DestroyNode(std::move(nodes[i]));
  nodes.erase(nodes.begin() + static_cast<ptrdiff_t>(from), nodes.begin() + static_cast<ptrdiff_t>(to));
}

RecordNode* NewChild(RecordNode& parent, std::vector<RecordNodePtr>& list) {
  if (parent.depth >= kMaxRecordDepth || list.size() >= kMaxRecordMembers) return nullptr;
  RecordNodePtr child = NewRecordNode();
  child->depth = parent.depth + 1;
  list.push_back(std::move(child));
  return list.back().get();
}

// The member at `index` of a record; null for a record 0, a node that is not a record, or a bad index.
RecordNode* MemberAt(int32_t record, int32_t index) {
  RecordNode* node = FindRecordNode(record);
  if (!node || node->kind != kStructMember || index < 0 || static_cast<size_t>(index) >= node->members.size())
    return nullptr;
  return node->members[static_cast<size_t>(index)].get();
}

// Gives a member its new kind and value. A new block is taken before the old one is let go, so
// re-setting a member with its own block is safe.
void SetNumber(int32_t record, int32_t index, int32_t kind, uint64_t bits) {
  RecordNode* member = MemberAt(record, index);
  if (!member) return;
  ClearRecordNode(*member);
  member->kind = kind;
  member->bits = bits;
}

void SetBlock(int32_t record, int32_t index, int32_t kind, EngineAddress block, int32_t min_length) {
  RecordNode* member = MemberAt(record, index);
  if (!member) return;
  uint8_t* kept = KeepBlock(reinterpret_cast<const void*>(block), min_length);
  ClearRecordNode(*member);
  member->kind = kind;
  member->bits = 0;
  member->block = kept;
}

int32_t Low32(const RecordNode& node) { return static_cast<int32_t>(static_cast<uint32_t>(node.bits)); }
float FloatOf(const RecordNode& node) {
  float value;
  uint32_t bits = static_cast<uint32_t>(node.bits);
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
double DoubleOf(const RecordNode& node) {
  double value;
  std::memcpy(&value, &node.bits, sizeof value);
  return value;
}
bool FlagOf(const RecordNode& node) { return (node.bits & 0xFF) != 0; }

// A text member's characters; empty for a block of 2 bytes or less.
std::span<const uint8_t> TextOf(const RecordNode& node) {
  auto data = BlockData(node.block);
  return data.size() <= 2 ? std::span<const uint8_t>() : data;
}

template <typename T>
T LoadLittle(std::span<const uint8_t> data) {
  T value;
  std::memcpy(&value, data.data(), sizeof value);
  return value;
}

// Bytes members read as numbers by their length (1 unsigned, 2 signed 16-bit, 4, 8).
int64_t BytesAsInteger(std::span<const uint8_t> data, bool wide) {
  switch (data.size()) {
    case 1: return data[0];
    case 2: return LoadLittle<int16_t>(data);
    case 4: return LoadLittle<int32_t>(data);
    case 8: return wide ? LoadLittle<int64_t>(data) : LoadLittle<int32_t>(data);
    default: return 0;
  }
}

double BytesAsReal(std::span<const uint8_t> data) {
  switch (data.size()) {
    case 1: return data[0];
    case 2: return LoadLittle<int16_t>(data);
    case 4: return LoadLittle<float>(data);
    case 8: return LoadLittle<double>(data);
    default: return 0;
  }
}

enum class IntegerGetter { kInt, kBool, kLongInt };

int64_t GetInteger(int32_t record, int32_t index, IntegerGetter getter) {
  const RecordNode* member = MemberAt(record, index);
  if (!member) return 0;
  const bool wide = getter == IntegerGetter::kLongInt;
  switch (member->kind) {
    case kIntMember: return Low32(*member);
    case kLongIntMember: return wide ? static_cast<int64_t>(member->bits) : Low32(*member);
    case kFloatMember: return wide ? TruncateToInt64(FloatOf(*member)) : TruncateToInt32(FloatOf(*member));
    case kDoubleMember: return wide ? TruncateToInt64(DoubleOf(*member)) : TruncateToInt32(DoubleOf(*member));
    case kBoolMember: return FlagOf(*member) ? 1 : 0;
    case kTextMember: {
      auto text = TextOf(*member);
      if (text.empty()) return 0;
      if (getter == IntegerGetter::kBool) return text[0];
      return wide ? LeadingInt64(text) : LeadingInt32(text);
    }
    case kBinMember: {
      auto data = BlockData(member->block);
      if (getter == IntegerGetter::kBool) return data.empty() ? 0 : data[0];
      return BytesAsInteger(data, wide);
    }
    default: return 0;
  }
}

double GetReal(int32_t record, int32_t index) {
  const RecordNode* member = MemberAt(record, index);
  if (!member) return 0;
  switch (member->kind) {
    case kIntMember: return Low32(*member);
    case kLongIntMember: return static_cast<double>(static_cast<int64_t>(member->bits));
    case kFloatMember: return FloatOf(*member);
    case kDoubleMember: return DoubleOf(*member);
    case kBoolMember: return FlagOf(*member) ? 1 : 0;
    case kTextMember: return LeadingDouble(TextOf(*member));
    case kBinMember: return BytesAsReal(BlockData(member->block));
    default: return 0;
  }
}

EngineAddress NewNumberBlock(const void* value, size_t size) {
  return GiveToRing(RingKind::kByte, NewCountedBlock(value, size));
}

}  // namespace

void RecordNodeDeleter::operator()(RecordNode* node) const {
  // However a node goes (a record destroyed, or a record loaded only to be read), it lets go of
  // its blocks and its members.
  ClearRecordNode(*node);
  ReleaseBlock(node->name);
  ReleaseBlock(node->last_pack);
  node->~RecordNode();
  Pools().nodes.Give(node);
}

RecordNodePtr NewRecordNode() { return RecordNodePtr(new (Pools().nodes.Take()) RecordNode()); }

RecordNode* FindRecordNode(int32_t handle) {
  RecordEntry* entry = Handles().Get(handle);
  return entry ? entry->node : nullptr;
}

void ClearRecordNode(RecordNode& node) {
  ReleaseBlock(node.block);
  node.block = nullptr;
  DestroyNodes(node.members, 0, node.members.size());
  DestroyNodes(node.attributes, 0, node.attributes.size());
}

void MakeEmptyRecord(RecordNode& node) {
  ClearRecordNode(node);
  node.kind = kStructMember;
  node.bits = 0;
}

RecordNode* AppendMember(RecordNode& parent) { return NewChild(parent, parent.members); }
RecordNode* AppendAttribute(RecordNode& parent) { return NewChild(parent, parent.attributes); }

}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL Create_StructEx() {
  auto entry = std::make_unique<RecordEntry>();
  entry->owned = NewRecordNode();
  entry->owned->kind = kStructMember;
  entry->node = entry->owned.get();
  RecordNode* node = entry->node;
  int32_t handle = Handles().Add(std::move(entry));
  node->handle = handle;
  return handle;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL Destroy_StructEx(int32_t record) {
  RecordEntry* entry = Handles().Get(record);
  if (!entry || !entry->owned) return;  // a member handle belongs to its parent
  DestroyNode(std::move(entry->owned));
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL InsertMember_StructEx(int32_t record, int32_t index, int32_t count) {
  RecordNode* node = FindRecordNode(record);
  if (!node || node->depth >= kMaxRecordDepth) return -1;
  if (node->kind != kStructMember) MakeEmptyRecord(*node);
  const size_t size = node->members.size();
  size_t at = index == -1 || (index > 0 && static_cast<size_t>(index) > size) ? size
              : index < 0 ? 0
                          : static_cast<size_t>(index);
  const size_t added = count < 1 ? 1 : static_cast<size_t>(count);
  if (added > kMaxRecordMembers - size) return -1;
  // Open a gap of `added` at `at` (nothing moves when appending) and fill it with new members.
  auto& members = node->members;
  members.resize(size + added);
  std::move_backward(members.begin() + static_cast<ptrdiff_t>(at), members.begin() + static_cast<ptrdiff_t>(size),
                     members.end());
  for (size_t i = at; i < at + added; ++i) {
    members[i] = NewRecordNode();
    members[i]->depth = node->depth + 1;
  }
  return static_cast<int32_t>(at);
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL DeleteMember_StructEx(int32_t record, int32_t index, int32_t count) {
  RecordNode* node = FindRecordNode(record);
  if (!node || node->kind != kStructMember || node->members.empty()) return;
  const size_t size = node->members.size();
  if (index == -1) {
    DestroyNodes(node->members, 0, size);
    return;
  }
  if (index < -1 || static_cast<size_t>(index) >= size) return;
  const size_t from = static_cast<size_t>(index);
  const size_t wanted = count < 1 ? 1 : static_cast<size_t>(count);
  DestroyNodes(node->members, from, from + std::min(wanted, size - from));
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetMemberCount_StructEx(int32_t record) {
  RecordNode* node = FindRecordNode(record);
  return node && node->kind == kStructMember ? static_cast<int32_t>(node->members.size()) : 0;
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetMemberType_StructEx(int32_t record, int32_t index) {
  RecordNode* member = MemberAt(record, index);
  return member ? member->kind : 0;
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetMemberBool_StructEx(int32_t record, int32_t index, int32_t flag) {
  SetNumber(record, index, kBoolMember, flag != 0 ? 1 : 0);
}
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetMemberInt_StructEx(int32_t record, int32_t index, int32_t value) {
  SetNumber(record, index, kIntMember, static_cast<uint32_t>(value));
}
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetMemberLongInt_StructEx(int32_t record, int32_t index, int64_t value) {
  SetNumber(record, index, kLongIntMember, static_cast<uint64_t>(value));
}
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetMemberFloat_StructEx(int32_t record, int32_t index, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  SetNumber(record, index, kFloatMember, bits);
}
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetMemberDouble_StructEx(int32_t record, int32_t index, double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  SetNumber(record, index, kDoubleMember, bits);
}
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetMemberText_StructEx(int32_t record, int32_t index, EngineAddress text) {
  SetBlock(record, index, kTextMember, text, 4);  // 3 bytes or less: an empty text
}
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetMemberBin_StructEx(int32_t record, int32_t index, EngineAddress bytes) {
  SetBlock(record, index, kBinMember, bytes, 1);
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetMemberBool_StructEx(int32_t record, int32_t index) {
  return static_cast<int32_t>(GetInteger(record, index, IntegerGetter::kBool));
}
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetMemberInt_StructEx(int32_t record, int32_t index) {
  return static_cast<int32_t>(GetInteger(record, index, IntegerGetter::kInt));
}
LUMO_ENGINE_API int64_t LUMO_ENGINE_CALL GetMemberLongInt_StructEx(int32_t record, int32_t index) {
  return GetInteger(record, index, IntegerGetter::kLongInt);
}
LUMO_ENGINE_API float LUMO_ENGINE_CALL GetMemberFloat_StructEx(int32_t record, int32_t index) {
  return static_cast<float>(GetReal(record, index));
}
LUMO_ENGINE_API double LUMO_ENGINE_CALL GetMemberDouble_StructEx(int32_t record, int32_t index) {
  return GetReal(record, index);
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetMemberText_StructEx(int32_t record, int32_t index) {
  RecordNode* member = MemberAt(record, index);
  if (!member || (member->kind != kTextMember && member->kind != kBinMember) || !member->block) return 0;
  HoldBlock(member->block);
  return GiveToRing(RingKind::kText, member->block);
}

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetMemberBin_StructEx(int32_t record, int32_t index) {
  RecordNode* member = MemberAt(record, index);
  if (!member) return 0;
  switch (member->kind) {
    case kTextMember:
    case kBinMember:
      if (!member->block) return 0;
      HoldBlock(member->block);
      return GiveToRing(RingKind::kByte, member->block);
    case kIntMember:
    case kFloatMember: {
      uint32_t bits = static_cast<uint32_t>(member->bits);
      return NewNumberBlock(&bits, 4);
    }
    case kLongIntMember:
    case kDoubleMember:
      return NewNumberBlock(&member->bits, 8);
    case kBoolMember: {
      uint8_t flag = static_cast<uint8_t>(member->bits);
      return NewNumberBlock(&flag, 1);
    }
    default:
      return 0;
  }
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetMemberStruct_StructEx(int32_t record, int32_t index) {
  RecordNode* member = MemberAt(record, index);
  if (!member) return 0;
  if (!member->handle) {
    auto entry = std::make_unique<RecordEntry>();
    entry->node = member;
    member->handle = Handles().Add(std::move(entry));
  }
  return member->handle;
}
