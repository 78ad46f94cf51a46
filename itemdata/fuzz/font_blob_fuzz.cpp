// Font values are outside input, read by two readers of the 84-byte form: the font editor's
// description and the engine's record loader. Both stay inside the bytes; a value read whole packs
// back to exactly its bytes, and anything else leaves the description as it was.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "binding/engine_entries.h"
#include "itemdata/engine_record.h"
#include "itemdata/font_description.h"
#include "testing/linked_engine/linked_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::itemdata;
  static const bool bound = (::lumo::testing::BindLinkedEngine(), true);
  (void)bound;
  const std::span<const uint8_t> bytes(data, size);
  FontDescription font;
  const FontRecord before = font.GetFontDescription();
  font.LoadFontBlob(bytes);
  const bool whole = lumo::itemdata::CheckFontBlob(bytes).reason == lumo::ReadError::kNone;
  if (whole && size == kFontBlobSize) {
    const auto packed = font.PackFontBlob();
    if (!std::equal(packed.begin(), packed.end(), data)) std::abort();
  } else if (!(font.GetFontDescription() == before)) {
    std::abort();
  }
  if (font.FaceName().size() > kFontNameField / 2) std::abort();

  // The engine's reader takes 84 bytes that start with anything but the record mark as a font.
  std::vector<uint8_t> blob(kFontBlobSize, 0);
  std::copy_n(data, std::min(size, kFontBlobSize), blob.begin());
  EngineRecord record;
  if (record.Load(blob) && record.MemberCount() > 0 && RecordFromBytes(record.Pack()).Pack() != record.Pack())
    std::abort();
  return 0;
}
