#pragma once
// The engine's record store: every record, member and attribute is a node; a record owns its
// member and attribute nodes. Top-level records and the member nodes that a caller asked a handle
// for are reached through one handle table; destroying a node withdraws its handle.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace lumo::engine {

enum StructMemberType : int32_t {
  kEmptyMember = 0,
  kIntMember = 3,
  kLongIntMember = 4,
  kFloatMember = 5,
  kDoubleMember = 6,
  kBoolMember = 7,
  kTextMember = 10,
  kBinMember = 11,
  kStructMember = 12,
};

// Deepest level of nesting a record may have (the top-level record is level 0). Loading deeper
// input fails, and a node at this level cannot be given members.
constexpr int32_t kMaxRecordDepth = 64;
// Most members or attributes one record may hold.
constexpr size_t kMaxRecordMembers = size_t{1} << 24;

constexpr int32_t kPackedStructMark = 999999999;

struct RecordNode;
// Member and attribute nodes come from the record store's own pool: a large record has many
// small nodes that are made and destroyed together.
struct RecordNodeDeleter {
  void operator()(RecordNode* node) const;
};
using RecordNodePtr = std::unique_ptr<RecordNode, RecordNodeDeleter>;
RecordNodePtr NewRecordNode();

struct RecordNode {
  int32_t kind = kEmptyMember;
  int32_t depth = 0;
  int32_t handle = 0;         // 0 until a caller asks for one
  uint64_t bits = 0;          // numbers: 4-byte kinds in the low half, 8-byte kinds whole, flag in the low byte
  uint8_t* block = nullptr;   // kinds 10 and 11: counted block or none
  uint8_t* name = nullptr;    // counted engine text or none
  uint8_t* last_pack = nullptr;
  uint64_t packed_size = 0;   // scratch of the packer
  std::vector<RecordNodePtr> attributes;
  std::vector<RecordNodePtr> members;
};

RecordNode* FindRecordNode(int32_t handle);
// Lets go of the node's block and destroys its members and attributes; kind, name and handle stay.
void ClearRecordNode(RecordNode& node);
// Turns the node into an empty record (its name stays).
void MakeEmptyRecord(RecordNode& node);
// Appends a new empty member (or attribute) one level below `parent`; null past the depth or
// member limits.
RecordNode* AppendMember(RecordNode& parent);
RecordNode* AppendAttribute(RecordNode& parent);

// Packs a record node into a new counted block (the caller holds it); null when it cannot be
// represented (more than 2 GiB) or memory runs out.
uint8_t* PackRecordNode(RecordNode& node);
// Replaces the node's content by what the bytes hold; false (and the node an empty record) for
// input it does not accept.
bool LoadRecordNode(RecordNode& node, std::span<const uint8_t> bytes);

}  // namespace lumo::engine
