/*
 * Reads and writes the cursor-set blob laid out in the header, and names each control kind's
 * cursor slots in entry order. The reader tolerates damage. It records only the first place where
 * the bytes fall short of what they claim, and goes on reading. An entry whose table slots or
 * bytes cannot be read is left empty or partial rather than stopping the read. The writer always
 * emits version 2 with the kind field, computing each offset from the table size and the lengths
 * before it. CursorSlotNames gives the slot list whose index matches an entry's index in the set.
 */
#include "itemdata/cursor_set.h"

#include <algorithm>

#include "common/bytes/byte_reader.h"
#include "common/bytes/byte_writer.h"
#include "engine/abi/control_kinds.h"

namespace lumo::itemdata {

// The result always carries a CursorSet; callers check failure to learn whether it was read whole.
ReadResult<CursorSet> ReadCursorSet(std::span<const uint8_t> bytes) {
  ReadResult<CursorSet> read;
  CursorSet& set = read.value;
  // Keeps the first place where the blob does not hold what it claims; the reading goes on.
  auto damaged = [&read](ReadError reason, size_t at) {
    // Only the first damage is kept; later problems leave it unchanged.
    if (read.ok()) read.failure = {reason, at};
  };
  // No bytes is not damage: the result is kind 0, no entries and no failure.
  if (bytes.empty()) return read;
  // Any blob shorter than 12 bytes is reported as truncated at its own size; for example, 10 bytes
  // give kTruncated at 10 and no entries.
  if (bytes.size() < 12) {
    damaged(ReadError::kTruncated, bytes.size());
    return read;
  }
  ByteReader header(bytes);
  const int32_t version = header.ReadInt32();
  const int32_t count = header.ReadInt32();
  // Version 0 is a bad value at offset 0, and a negative count is reported at offset 4. A count of
  // 0 returns no entries without any failure.
  if (version == 0) damaged(ReadError::kBadValue, 0);
  if (count < 0) damaged(ReadError::kCountTooLarge, 4);
  if (version == 0 || count <= 0) return read;
  // Only version 1 lacks the kind field, so its tables start at offset 8; every other version,
  // including numbers above 2, is read with the kind and its tables start at 12.
  if (version != 1) set.kind = header.ReadInt32();
  const size_t tables = header.offset();
  // Each entry needs at least its 4-byte offset inside the blob.
  const size_t entries = std::min<size_t>(static_cast<size_t>(count), header.remaining() / 4);
  // For example, a count of 100 with only 40 bytes after the header gives 10 entries and a
  // kCountTooLarge failure.
  if (entries < static_cast<size_t>(count)) damaged(ReadError::kCountTooLarge, 4);
  set.entries.resize(entries);
  for (size_t k = 0; k < entries; ++k) {
    ByteReader slot(bytes);
    // Because entries never exceeds remaining/4, each offset slot lies inside the blob.
    if (!slot.Seek(tables + 4 * k)) continue;
    const int32_t offset = slot.ReadInt32();
    // The lengths follow all count offsets, so the claimed count is used here, not the clamped
    // one. For count 3, tables at 12 and k = 1, the slot is 12 + 4 × (3 + 1) = 28.
    const uint64_t length_slot = tables + 4 * (static_cast<uint64_t>(count) + k);  // may lie past a 32-bit size_t
    // When the length slot lies past the end, the entry stays empty and the damage is placed at
    // its offset slot.
    if (length_slot > bytes.size() || !slot.Seek(static_cast<size_t>(length_slot))) {
      damaged(ReadError::kTruncated, tables + 4 * k);
      continue;
    }
    const int32_t length = slot.ReadInt32();
    // A negative length or offset is kBadValue at the length slot; a failed read passes on the
    // reader's own reason.
    if (!slot.ok() || length < 0 || offset < 0) {
      damaged(slot.ok() ? ReadError::kBadValue : slot.failure().reason, static_cast<size_t>(length_slot));
      continue;
    }
    // A zero length is a deliberately empty slot and is not counted as damage.
    if (length == 0) continue;  // an empty slot
    if (!slot.Seek(static_cast<size_t>(offset))) {
      damaged(ReadError::kTruncated, tables + 4 * k);
      continue;
    }
    // A span running past the end records the reader's failure, and the entry keeps whatever
    // ReadSpan yielded.
    auto entry = slot.ReadSpan(static_cast<size_t>(length));
    if (!slot.ok()) damaged(slot.failure().reason, slot.failure().offset);
    set.entries[k].assign(entry.begin(), entry.end());
  }
  return read;
}

// Example: two entries of 4 and 6 bytes give a 28-byte header and tables (12 + 8 × 2), offsets 28
// and 34, lengths 4 and 6, and 38 bytes in all.
std::vector<uint8_t> WriteCursorSet(int32_t kind, const std::vector<std::vector<uint8_t>>& entries) {
  size_t n = entries.size();
  size_t total = 12 + 8 * n;
  for (const auto& e : entries) total += e.size();
  // The exact total is known in advance and passed to the writer.
  ByteWriter out(total);
  out.WriteInt32(2);
  out.WriteInt32(static_cast<int32_t>(n));
  out.WriteInt32(kind);
  // Offsets count from the blob's first byte, so the first entry starts right after both tables.
  uint32_t offset = static_cast<uint32_t>(12 + 8 * n);
  for (const auto& e : entries) {
    out.WriteUint32(offset);
    offset += static_cast<uint32_t>(e.size());
  }
  // All lengths come after all offsets, matching the reader's count-based length slot.
  for (const auto& e : entries) out.WriteInt32(static_cast<int32_t>(e.size()));
  for (const auto& e : entries) out.WriteBytes(e);
  return out.Take();
}

namespace {

// For kinds where a slot's description is simply its name.
std::vector<CursorSlot> SameNames(std::initializer_list<const char16_t*> names) {
  std::vector<CursorSlot> slots;
  for (const char16_t* n : names) slots.push_back({n, n});
  return slots;
}

}  // namespace

// The position in the returned list is the entry index in a CursorSet of that kind.
std::vector<CursorSlot> CursorSlotNames(int32_t kind) {
  switch (kind) {
    case engine::kKindWindow: {
      static const char16_t* const kWindow[23][2] = {
          {u"客户区普通", u"IDC_ARROW"},    {u"客户区按下", u"IDC_HAND"},     {u"客户区按下拖动", u"IDC_HAND"},
          {u"外形区普通", u"IDC_ARROW"},    {u"外形区按下", u"IDC_ARROW"},    {u"外形区按下拖动", u"IDC_ARROW"},
          {u"标题栏普通", u"IDC_ARROW"},    {u"标题栏按下", u"IDC_SIZEALL"},  {u"标题栏按下拖动", u"IDC_SIZEALL"},
          {u"图标普通", u"IDC_HAND"},       {u"图标纽按下", u"IDC_HAND"},     {u"标题普通", u"IDC_HAND"},
          {u"标题纽按下", u"IDC_HAND"},     {u"控制纽普通", u"IDC_HAND"},     {u"控制纽按下", u"IDC_HAND"},
          {u"左上角", u"IDC_SIZENWSE"},     {u"上", u"IDC_SIZENS"},           {u"右上角", u"IDC_SIZENESW"},
          {u"右", u"IDC_SIZEWE"},           {u"右下角", u"IDC_SIZENWSE"},     {u"下", u"IDC_SIZENS"},
          {u"左下角", u"IDC_SIZENESW"},     {u"左", u"IDC_SIZEWE"}};
      std::vector<CursorSlot> slots;
      // Each of the 23 window slots is described as "一般取值   " followed by its standard cursor id
      // name, such as IDC_ARROW.
      for (const auto& s : kWindow) slots.push_back({s[0], std::u16string(u"一般取值   ") + s[1]});
      return slots;
    }
    // Edit boxes and rich edits share the same four slots.
    case engine::kKindEditBox:
    case engine::kKindRichEdit: return SameNames({u"外形区指针", u"编辑区指针", u"保留指针", u"菜单指针"});
    case engine::kKindComboBox: return SameNames({u"外形区指针", u"编辑区指针", u"下拉钮指针", u"菜单指针", u"下拉列表指针"});
    case engine::kKindSuperList: return SameNames({u"普通指针", u"表头拖动指针"});
    case engine::kKindTable: return SameNames({u"普通指针", u"横向调节指针", u"纵向调节指针"});
    // Repeated names are still distinct slots, told apart only by their position.
    case engine::kKindMenu: return SameNames({u"保留指针", u"保留指针", u"保留指针", u"菜单指针"});
    case engine::kKindDropList: return SameNames({u"保留指针", u"保留指针", u"保留指针", u"保留指针", u"下拉列表指针"});
    case engine::kKindBrowser:
      return SameNames({u"普通指针",
                        u"WkeCursorInfoCross",
                        u"WkeCursorInfoHand",
                        u"WkeCursorInfoIBeam",
                        u"WkeCursorInfoWait",
                        u"WkeCursorInfoHelp",
                        u"WkeCursorInfoEastResize",
                        u"WkeCursorInfoNorthResize",
                        u"WkeCursorInfoNorthEastResize",
                        u"WkeCursorInfoNorthWestResize",
                        u"WkeCursorInfoSouthResize",
                        u"WkeCursorInfoSouthEastResize",
                        u"WkeCursorInfoSouthWestResize",
                        u"WkeCursorInfoWestResize",
                        u"WkeCursorInfoNorthSouthResize",
                        u"WkeCursorInfoEastWestResize",
                        u"WkeCursorInfoNorthEastSouthWestResize",
                        u"WkeCursorInfoNorthWestSouthEastResize",
                        u"WkeCursorInfoColumnResize",
                        u"WkeCursorInfoRowResize",
                        u"WkeCursorInfoMiddlePanning",
                        u"WkeCursorInfoEastPanning",
                        u"WkeCursorInfoNorthPanning",
                        u"WkeCursorInfoNorthEastPanning",
                        u"WkeCursorInfoNorthWestPanning",
                        u"WkeCursorInfoSouthPanning",
                        u"WkeCursorInfoSouthEastPanning",
                        u"WkeCursorInfoSouthWestPanning",
                        u"WkeCursorInfoWestPanning",
                        u"WkeCursorInfoMove",
                        u"WkeCursorInfoVerticalText",
                        u"WkeCursorInfoCell",
                        u"WkeCursorInfoContextMenu",
                        u"WkeCursorInfoAlias",
                        u"WkeCursorInfoProgress",
                        u"WkeCursorInfoNoDrop",
                        u"WkeCursorInfoCopy",
                        u"WkeCursorInfoNone",
                        u"WkeCursorInfoNotAllowed",
                        u"WkeCursorInfoZoomIn",
                        u"WkeCursorInfoZoomOut",
                        u"WkeCursorInfoGrab",
                        u"WkeCursorInfoGrabbing",
                        u"WkeCursorInfoCustom"});
    // Any kind not listed gets a single slot.
    default: return SameNames({u"普通指针"});
  }
}

}  // namespace lumo::itemdata
