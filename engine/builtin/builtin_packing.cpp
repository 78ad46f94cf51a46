// Skins and records of the built-in data, packed with the engine's own writers (builtin_packing.h).
#include "engine/builtin/builtin_packing.h"

#include "common/bytes/byte_writer.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/record_store.h"
#include "engine/skininfo/packed_skin.h"

namespace lumo::builtin {
namespace {

// An engine text: UTF-16LE with its terminator.
std::vector<uint8_t> EngineText(const std::u16string& text) {
  // Two bytes per UTF-16 unit plus the terminator, so an empty text is just the two-byte
  // terminator.
  ByteWriter w(text.size() * 2 + 2);
  for (char16_t c : text) w.WriteUint16(c);
  w.WriteUint16(0);
  return w.Take();
}

// Gives `record` the members, as engine record nodes.
bool AddMembers(engine::RecordNode& record, const std::vector<PackedNode>& members) {
  // Recurses into nested records. The first failure stops the walk; members added before it stay
  // on `record`.
  for (const PackedNode& m : members) {
    engine::RecordNode* member = engine::AppendMember(record);
    if (!member) return false;
    member->kind = m.kind;
    // An unnamed member gets no name block at all, not an empty one.
    if (!m.name.empty()) {
      std::vector<uint8_t> name = EngineText(m.name);
      member->name = engine::NewCountedBlock(name.data(), name.size());
    }
    if (m.kind == engine::kStructMember) {
      if (!AddMembers(*member, m.members)) return false;
    } else {
      // The int32 is kept as its raw 32 bits, so -1 is stored as 0xFFFFFFFF.
      member->bits = static_cast<uint32_t>(m.value);
    }
  }
  return true;
}

}  // namespace

// Copies the texts (as engine texts) and sections into engine::SkinContent and encodes them in
// skin.version; the `size` field of Skin is not read here.
std::vector<uint8_t> PackSkin(const Skin& skin) {
  engine::SkinContent content;
  content.kind = skin.kind;
  content.name = EngineText(skin.name);
  content.author = EngineText(skin.author);
  content.params = skin.params;
  content.elements = skin.elements;
  content.pictures = skin.pictures;
  std::vector<uint8_t> bytes;
  engine::EncodePackedSkin(content, bytes, skin.version);
  return bytes;
}

std::vector<PackedNode> IntMembers(const std::vector<int32_t>& values) {
  std::vector<PackedNode> out;
  for (int32_t v : values) out.push_back(PackedNode::Int(v));
  return out;
}

std::vector<uint8_t> PackRecord(const std::vector<PackedNode>& members) {
  engine::RecordNodePtr root = engine::NewRecordNode();
  // The root has to be an empty record before AppendMember can add to it.
  engine::MakeEmptyRecord(*root);
  std::vector<uint8_t> out;
  if (AddMembers(*root, members)) {
    // The packed bytes are copied out of the engine block, which is then released.
    uint8_t* block = engine::PackRecordNode(*root);
    auto data = engine::BlockData(block);
    out.assign(data.begin(), data.end());
    engine::ReleaseBlock(block);
  }
  // The tree is cleared on both paths, including when AddMembers failed and `out` stays empty.
  engine::ClearRecordNode(*root);
  return out;
}

}  // namespace lumo::builtin
