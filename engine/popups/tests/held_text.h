#pragma once
// Engine texts in the pop-up tests: one the caller holds, and the text an engine text names.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/text/text_convert.h"
#include "engine/core/engine_blocks.h"

namespace lumo::engine {

// An engine text the caller holds (as the binding's CreateBinEx(text, -4) gives it).
class Text {
 public:
  explicit Text(std::u16string_view text) {
    auto bytes = Utf16ToBytes(text);
    block_ = NewCountedBlock(bytes.data(), bytes.size());
  }
  ~Text() { ReleaseBlock(block_); }
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  EngineAddress address() const { return reinterpret_cast<EngineAddress>(block_); }

 private:
  uint8_t* block_;
};

inline std::u16string TitleOf(EngineAddress text) {
  return text ? BytesToUtf16(BlockData(reinterpret_cast<const void*>(text))) : u"<none>";
}

}  // namespace lumo::engine
