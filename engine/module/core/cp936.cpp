/*
 * Decodes a code page 936 byte string to UTF-16. Bytes below 0x80 pass through and 0x80 becomes
 * the euro sign. A lead byte 0x81–0xFE with a trail 0x40–0xFE other than 0x7F is looked up in the
 * table. Anything else, and any zero in the table, becomes '?'; a bad trail byte is not consumed.
 */
#include "engine/module/core/cp936.h"

#include <cstdint>

namespace lumo::engine {
namespace {

constexpr uint8_t kFirstLead = 0x81, kLastLead = 0xFE;
constexpr uint8_t kFirstTrail = 0x40, kLastTrail = 0xFE;
constexpr int kTrailCount = kLastTrail - kFirstTrail + 1;

constexpr uint16_t kDoubleByte[] = {
#include "engine/module/core/cp936_table.inc"
};
static_assert(sizeof kDoubleByte / sizeof kDoubleByte[0] == (kLastLead - kFirstLead + 1) * kTrailCount);

}  // namespace

std::u16string DecodeCp936(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<uint8_t>(text[i]);
    if (byte < 0x80) {
      out.push_back(byte);
    } else if (byte == 0x80) {
      out.push_back(u'\u20AC');  // the single-byte euro sign of this code page
    } else if (byte <= kLastLead && i + 1 < text.size()) {
      auto trail = static_cast<uint8_t>(text[i + 1]);
      if (trail >= kFirstTrail && trail <= kLastTrail && trail != 0x7F) {
        // The table holds 191 entries per lead byte: lead 0x82 with trail 0x41 reads entry 1 * 191
        // + 1 = 192.
        uint16_t unit = kDoubleByte[(byte - kFirstLead) * kTrailCount + (trail - kFirstTrail)];
        out.push_back(unit ? char16_t(unit) : u'?');
        ++i;
      } else {
        out.push_back(u'?');
      }
    } else {
      out.push_back(u'?');
    }
  }
  return out;
}

}  // namespace lumo::engine
