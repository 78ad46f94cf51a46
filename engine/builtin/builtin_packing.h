#pragma once
// Skins and records of the built-in data, packed with the engine's own skin and record writers.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/record_store.h"
#include "engine/skininfo/packed_skin.h"

namespace lumo::builtin {

struct Skin {
  int kind = 0, version = 18, size = 0;
  std::u16string name, author;
  std::vector<int32_t> params;
  std::vector<engine::ElementFields> elements;
  std::vector<std::vector<uint8_t>> pictures;
};

// Packs with the engine's own skin writer, in the skin's version; empty when it cannot.
std::vector<uint8_t> PackSkin(const Skin& skin);

// A member of a packed record (PackedStruct): an int32, an empty member, or a nested record,
// with an optional name (engine text: UTF-16LE with its terminator).
struct PackedNode {
  int32_t kind = engine::kEmptyMember;  // or kIntMember, kStructMember
  int32_t value = 0;
  std::vector<PackedNode> members;
  std::u16string name;
  static PackedNode Empty() { return PackedNode{}; }
  static PackedNode Int(int32_t v) { return PackedNode{engine::kIntMember, v, {}, {}}; }
  static PackedNode Record(std::vector<PackedNode> m, std::u16string name = {}) {
    return PackedNode{engine::kStructMember, 0, std::move(m), std::move(name)};
  }
};

std::vector<PackedNode> IntMembers(const std::vector<int32_t>& values);
// Packs a record of these members with the engine's own record writer; empty when it cannot.
std::vector<uint8_t> PackRecord(const std::vector<PackedNode>& members);

}  // namespace lumo::builtin
