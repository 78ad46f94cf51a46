/*
 * Converts titles between UTF-16 strings and engine text blocks: an incoming address is read
 * through a block view, and an outgoing title becomes a new counted block given to the text ring,
 * or 0 when allocation fails.
 */
#include "engine/core/item_texts.h"

#include "common/text/text_convert.h"
#include "engine/core/engine_blocks.h"

namespace lumo::engine {

std::u16string TitleFromBytes(std::span<const uint8_t> bytes) {
  if (bytes.size() <= 3) return {};
  return BytesToUtf16(bytes);
}

std::u16string TitleFromEngineText(EngineAddress text) {
  if (!text) return {};
  BlockView view(reinterpret_cast<const void*>(text));
  return TitleFromBytes(view.bytes());
}

EngineAddress EngineTextOfTitle(const std::u16string& title) {
  if (title.empty()) return 0;
  std::vector<uint8_t> bytes = Utf16ToBytes(title);
  uint8_t* block = NewCountedBlock(bytes.data(), bytes.size());
  return block ? GiveToRing(RingKind::kText, block) : 0;
}

}  // namespace lumo::engine
