#pragma once
// The combining marks of the Basic Multilingual Plane (Unicode categories Mn, Mc and Me) and the
// block each lies in: a mark of a script's own block sits on a character of that block.
#include <optional>

namespace lumo::engine {

struct CombiningMarkBlock {
  char16_t first;
  char16_t last;
  bool Holds(char16_t unit) const { return unit >= first && unit <= last; }
};

// The block of `unit` when it is a combining mark; none for any other unit.
std::optional<CombiningMarkBlock> BlockOfCombiningMark(char16_t unit);

}  // namespace lumo::engine
