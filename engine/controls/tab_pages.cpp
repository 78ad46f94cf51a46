/*
 * Reads a tab control's page list from either of two encodings, lays the page heads out in a row,
 * and finds the head under an x position. ReadTabPages uses the item form when the data opens with
 * kPackedStructMark and the older length-prefixed form otherwise. TabPagesOf reads the control's
 * own pages property, or builtin data 1301 from the core hooks when that property is empty.
 * OnShownPage tells whether a child control sits on its parent tab control's current page.
 */
#include "engine/controls/tab_pages.h"

#include <algorithm>

#include "common/bytes/byte_reader.h"
#include "common/text/text_convert.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/engine_hooks.h"
#include "engine/core/record_store.h"

namespace lumo::engine {
namespace {

constexpr int32_t kBuiltinTabData = 1301;
constexpr int32_t kDefaultHeadSize = 80;

// A bytes field of the older form: int32 L, then L bytes; L of 0 or less is an empty field.
std::span<const uint8_t> ReadField(ByteReader& reader) {
  const int32_t length = reader.ReadInt32();
  if (length <= 0) return {};
  // A length past the remaining bytes fails the reader, so the ok() check after the page's fields
  // drops that page and stops the loop.
  if (static_cast<size_t>(length) > reader.remaining()) {
    reader.Fail(ReadError::kCountTooLarge);
    return {};
  }
  return reader.ReadSpan(static_cast<size_t>(length));
}

std::vector<TabPage> ReadOlderForm(std::span<const uint8_t> data) {
  std::vector<TabPage> pages;
  ByteReader reader(data);
  const int32_t holds = reader.ReadInt32();
  const int32_t count = reader.ReadInt32();
  if (!reader.ok() || holds == 0 || count <= 0) return pages;
  for (int32_t i = 0; i < count; ++i) {
    TabPage page;
    (void)ReadField(reader);  // the page's own data: nothing the control draws
    const auto icon = ReadField(reader);
    const auto title = ReadField(reader);
    page.number = reader.ReadInt32();
    page.head_size = reader.ReadInt32();
    page.title_colour = reader.ReadUint32();
    if (!reader.ok()) break;  // a page cut short is left out
    page.icon.assign(icon.begin(), icon.end());
    page.title = BytesToUtf16(title);
    pages.push_back(std::move(page));
  }
  return pages;
}

int32_t IntOf(const RecordNode& record, size_t member, int32_t fallback) {
  // The bits are cast through uint32_t so that only their low 32 bits are kept.
  if (member >= record.members.size() || record.members[member]->kind != kIntMember) return fallback;
  return static_cast<int32_t>(static_cast<uint32_t>(record.members[member]->bits));
}

std::span<const uint8_t> BytesOf(const RecordNode& record, size_t member) {
  if (member >= record.members.size()) return {};
  const RecordNode& node = *record.members[member];
  if (node.kind != kTextMember && node.kind != kBinMember) return {};
  return BlockData(node.block);
}

std::vector<TabPage> ReadItemForm(std::span<const uint8_t> data) {
  std::vector<TabPage> pages;
  RecordNodePtr root = NewRecordNode();
  // Member 1 of the root holds the page list; entries in it that are not records are skipped.
  if (!root || !LoadRecordNode(*root, data) || root->members.size() < 2) return pages;
  const RecordNode& list = *root->members[1];
  if (list.kind != kStructMember) return pages;
  for (const RecordNodePtr& entry : list.members) {
    if (entry->kind != kStructMember) continue;
    TabPage page;
    page.number = IntOf(*entry, 0, 0);
    const auto icon = BytesOf(*entry, 1);
    page.icon.assign(icon.begin(), icon.end());
    page.title = BytesToUtf16(BytesOf(*entry, 2));
    // Missing or mistyped members take defaults: number 0, opaque black title colour, head size
    // 80.
    page.title_colour = static_cast<uint32_t>(IntOf(*entry, 3, static_cast<int32_t>(0xFF000000u)));
    page.head_size = IntOf(*entry, 4, kDefaultHeadSize);
    pages.push_back(std::move(page));
  }
  return pages;
}

}  // namespace

std::vector<TabPage> ReadTabPages(std::span<const uint8_t> data) {
  ByteReader mark(data);
  // Data shorter than four bytes fails mark.ok() and goes to the older form, which then yields no
  // pages.
  return mark.ReadInt32() == kPackedStructMark && mark.ok() ? ReadItemForm(data) : ReadOlderForm(data);
}

std::vector<TabHeadSpan> LayOutTabHeads(std::span<const TabPage> pages, int32_t margin) {
  std::vector<TabHeadSpan> heads;
  heads.reserve(pages.size());
  // The margin is clamped to 0 to 1000, each head to at most 10000, and a size of 0 or less takes
  // 80. Running positions are 64-bit, so edges stop at INT32_MAX instead of wrapping. Margin 2
  // with sizes 80 and 50 gives heads [2,82) and [84,134).
  margin = std::clamp(margin, 0, 1000);
  int64_t left = margin;
  for (const TabPage& page : pages) {
    const int32_t size = page.head_size > 0 ? std::min(page.head_size, 10000) : kDefaultHeadSize;
    const int64_t right = left + size;
    heads.push_back({static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX)),
                     static_cast<int32_t>(std::min<int64_t>(right, INT32_MAX))});
    left = right + margin;
  }
  return heads;
}

int32_t TabHeadAt(std::span<const TabHeadSpan> heads, int32_t x) {
  for (size_t i = 0; i < heads.size(); ++i)
    if (x >= heads[i].left && x < heads[i].right) return static_cast<int32_t>(i);
  return -1;
}

std::vector<TabPage> TabPagesOf(const EngineControl& tabs) {
  if (tabs.properties.size() > kTabPagesIndex && !tabs.properties[kTabPagesIndex].bytes.empty())
    return ReadTabPages(tabs.properties[kTabPagesIndex].bytes);
  std::span<const uint8_t> builtin;
  const auto find = GetEngineCoreHooks().find_builtin_data;
  if (find && find(kBuiltinTabData, &builtin)) return ReadTabPages(builtin);
  return {};
}

bool OnShownPage(const EngineControl& control) {
  // Page 0 or less shows the control on every page. Pages are numbered from 1 against the parent's
  // current page numbered from 0, so page 1 shows when the current page is 0. A parent that is not
  // a tab control counts as shown.
  if (control.page <= 0) return true;
  const EngineControl* parent = FindControl(control.parent);
  if (!parent || parent->kind->code != kKindTabControl) return true;
  return control.page - 1 == parent->properties[kTabCurrentPageIndex].number;
}

}  // namespace lumo::engine
