/*
 * Converts between the raw bytes of a rich edit character or paragraph format record and an
 * editable JSON text. A per-type field table (name, offset, storage kind) drives both directions.
 * RichFormatToText pads the bytes into a zero-filled record, forces the size and mask, and writes
 * one member per field plus a note. TextToRichFormat reads the members back into a zeroed
 * little-endian record and fills in defaults for a zero size or mask. FindRichFormatTextFault
 * turns the place where a text stops being a JSON object into a line and column. CheckRichFormat
 * tests only the byte count.
 */
#include "editors/values/rich_format_record.h"

#include <algorithm>
#include <string>

#include "common/bytes/byte_reader.h"
#include "common/json/json_document.h"

namespace lumo::editors {
namespace {

// How a field is stored: a signed number of 4 or 2 bytes, a byte (0 to 255), the 32-character
// face name, or the 32 tab stops.
enum class FieldKind { kInt32, kInt16, kByte, kFaceName, kTabs };

// One entry of a layout table: the JSON member name, its byte offset in the record and how the
// bytes there are stored.
struct Field {
  std::u16string_view name;
  int32_t offset;
  FieldKind kind;
};

// Offsets run in record order: the face name spans 26 to 89, and bytes 94 and 95 belong to no
// field, so a record built from text keeps them 0. The last byte field at 115 ends the 116-byte
// record.
constexpr Field kCharFormatFields[] = {
    {u"cbSize", 0, FieldKind::kInt32},         {u"dwMask", 4, FieldKind::kInt32},
    {u"dwEffects", 8, FieldKind::kInt32},      {u"yHeight", 12, FieldKind::kInt32},
    {u"yOffset", 16, FieldKind::kInt32},       {u"crTextColor", 20, FieldKind::kInt32},
    {u"bCharSet", 24, FieldKind::kByte},       {u"bPitchAndFamily", 25, FieldKind::kByte},
    {u"szFaceName", 26, FieldKind::kFaceName}, {u"wWeight", 90, FieldKind::kInt16},
    {u"sSpacing", 92, FieldKind::kInt16},      {u"crBackColor", 96, FieldKind::kInt32},
    {u"lcid", 100, FieldKind::kInt32},         {u"dwReserved_Or_dwCookie", 104, FieldKind::kInt32},
    {u"sStyle", 108, FieldKind::kInt16},       {u"wKerning", 110, FieldKind::kInt16},
    {u"bUnderlineType", 112, FieldKind::kByte}, {u"bAnimation", 113, FieldKind::kByte},
    {u"bRevAuthor", 114, FieldKind::kByte},    {u"bUnderlineColor", 115, FieldKind::kByte},
};

// rgxTabs at 28 holds 32 four-byte stops, bytes 28 to 155, so dySpaceBefore starts at 156;
// wBorders at 186 plus 2 ends the 188-byte record.
constexpr Field kParaFormatFields[] = {
    {u"cbSize", 0, FieldKind::kInt32},          {u"dwMask", 4, FieldKind::kInt32},
    {u"wNumbering", 8, FieldKind::kInt16},      {u"wEffects", 10, FieldKind::kInt16},
    {u"dxStartIndent", 12, FieldKind::kInt32},  {u"dxRightIndent", 16, FieldKind::kInt32},
    {u"dxOffset", 20, FieldKind::kInt32},       {u"wAlignment", 24, FieldKind::kInt16},
    {u"cTabCount", 26, FieldKind::kInt16},      {u"rgxTabs", 28, FieldKind::kTabs},
    {u"dySpaceBefore", 156, FieldKind::kInt32}, {u"dySpaceAfter", 160, FieldKind::kInt32},
    {u"dyLineSpacing", 164, FieldKind::kInt32}, {u"sStyle", 168, FieldKind::kInt16},
    {u"bLineSpacingRule", 170, FieldKind::kByte}, {u"bOutlineLevel", 171, FieldKind::kByte},
    {u"wShadingWeight", 172, FieldKind::kInt16}, {u"wShadingStyle", 174, FieldKind::kInt16},
    {u"wNumberingStart", 176, FieldKind::kInt16}, {u"wNumberingStyle", 178, FieldKind::kInt16},
    {u"wNumberingTab", 180, FieldKind::kInt16}, {u"wBorderSpace", 182, FieldKind::kInt16},
    {u"wBorderWidth", 184, FieldKind::kInt16},  {u"wBorders", 186, FieldKind::kInt16},
};

// 64 bytes are 32 UTF-16 units.
constexpr int32_t kFaceNameBytes = 64;
constexpr size_t kFaceNameCharsKept = 31;  // the last of the 32 stays the terminator
constexpr int32_t kTabCount = 32;

// Everything one edit type needs: its field table, record size, the two masks and the name of the
// note member.
struct FormatLayout {
  std::span<const Field> fields;
  int32_t size;
  uint32_t shown_mask;    // what showing a value sets
  uint32_t default_mask;  // what a text's mask of 0 becomes
  std::u16string_view note;
};

constexpr FormatLayout kCharFormat{kCharFormatFields, kCharFormatSize, 0xF800003F, 0xFEFFFFFF,
                                   u"百度CHARFORMAT2查看说明"};
constexpr FormatLayout kParaFormat{kParaFormatFields, kParaFormatSize, 0x8001003F, 0xD0FFFDFF,
                                   u"百度 paraformat2 查看说明"};
constexpr std::u16string_view kNoteValue = u"各属性取值参考文档";

// Edit type 13 or 14 picks its layout; any other type gives nullptr, which each caller turns into
// an empty result.
const FormatLayout* LayoutOf(int32_t edit_type) {
  if (edit_type == kEditTypeCharFormat) return &kCharFormat;
  if (edit_type == kEditTypeParaFormat) return &kParaFormat;
  return nullptr;
}

// Little-endian access to a record whose size the layout fixes; offsets come from the tables.
uint32_t Get(const std::vector<uint8_t>& record, int32_t offset, int32_t width) {
  uint32_t value = 0;
  // Bytes are read highest first and shifted in, so 34 12 at width 2 gives 0x12, then 0x1234.
  // Offset plus width must lie inside the record; the table offsets do.
  for (int32_t i = width - 1; i >= 0; --i) value = (value << 8) | record[static_cast<size_t>(offset + i)];
  return value;
}
void Put(std::vector<uint8_t>& record, int32_t offset, int32_t width, uint32_t value) {
  // Writes the low width bytes, lowest first, and drops higher bits: 300 (0x12C) at width 1 stores
  // 0x2C, which is 44.
  for (int32_t i = 0; i < width; ++i) record[static_cast<size_t>(offset + i)] = static_cast<uint8_t>(value >> (8 * i));
}

// Every kind other than kInt16 and kByte counts as 4 bytes wide.
int32_t WidthOf(FieldKind kind) {
  switch (kind) {
    case FieldKind::kInt16: return 2;
    case FieldKind::kByte: return 1;
    default: return 4;
  }
}

// The number a field shows: signed for 4 and 2 bytes, 0 to 255 for a byte.
int64_t Shown(const std::vector<uint8_t>& record, int32_t offset, FieldKind kind) {
  const uint32_t raw = Get(record, offset, WidthOf(kind));
  switch (kind) {
    // The same raw bits read differently by kind: 0xFFFF shows -1 as a 2-byte field, while 0xFF
    // shows 255 as a byte.
    case FieldKind::kInt16: return static_cast<int16_t>(raw);
    case FieldKind::kByte: return raw;
    default: return static_cast<int32_t>(raw);
  }
}

std::u16string FaceNameOf(const std::vector<uint8_t>& record, int32_t offset) {
  std::u16string face;
  // Stops at the first zero unit or after 32 units, so a name with no terminator shows all 32.
  for (int32_t at = offset; at < offset + kFaceNameBytes; at += 2) {
    const auto unit = static_cast<char16_t>(Get(record, at, 2));
    if (unit == 0) break;
    face += unit;
  }
  return face;
}

std::u16string TabPath(int32_t index) {
  std::u16string path = u"rgxTabs[";
  // The index digits are ASCII, so widening each char gives the member path, e.g. 5 gives
  // rgxTabs[5].
  for (char c : std::to_string(index)) path += static_cast<char16_t>(c);
  return path + u"]";
}

}  // namespace

std::u16string RichFormatToText(std::span<const uint8_t> bytes, int32_t edit_type) {
  const FormatLayout* layout = LayoutOf(edit_type);
  if (!layout) return {};
  // Short input is zero-padded and long input is cut: 20 bytes of a character format fill bytes 0
  // to 19, and the other 96 bytes read 0.
  std::vector<uint8_t> record(static_cast<size_t>(layout->size), 0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), record.size()), record.begin());
  Put(record, 4, 4, layout->shown_mask);
  Put(record, 0, 4, static_cast<uint32_t>(layout->size));

  JsonDocument document;
  document.Load();  // an empty object
  for (const Field& field : layout->fields) {
    switch (field.kind) {
      case FieldKind::kFaceName:
        document.SetTextW(field.name, FaceNameOf(record, field.offset));
        break;
      case FieldKind::kTabs:
        // Each stop is its own member, rgxTabs[i], shown as the signed 4-byte number at offset
        // plus 4 times i.
        for (int32_t i = 0; i < kTabCount; ++i)
          document.SetInt64W(TabPath(i), Shown(record, field.offset + 4 * i, FieldKind::kInt32));
        break;
      default:
        document.SetInt64W(field.name, Shown(record, field.offset, field.kind));
    }
  }
  // The note comes last; reading never looks at it, since its name is in no field table.
  document.SetTextW(layout->note, kNoteValue);
  return document.ToJsonTextW({}, /*pretty=*/true);
}

std::optional<RichFormatTextFault> FindRichFormatTextFault(std::u16string_view text) {
  JsonDocument document;
  int32_t error = 0;
  int32_t stop = 0;
  const bool parsed = document.LoadW(text, 1, &error, &stop);
  if (parsed && document.GetType() == JsonType::Object) return std::nullopt;
  // A text that parses as another value stops at its start; a failed parse where it stopped. The
  // parser answers text after the closing brace at the text's start: the place is that text.
  size_t end = parsed ? 0 : std::min(static_cast<size_t>(std::max(stop, 0)), text.size());
  const size_t first = text.find_first_not_of(u" \t\r\n");
  const size_t close = text.rfind(u'}');
  // Example: "{}x" fails with stop 0 while starting with '{'. The last '}' is at 1 and the first
  // non-space after it is at 2, so end is 2 and the fault is column 3. Trailing blanks alone give
  // npos, which is cut to the text's length.
  if (!parsed && end == 0 && first != std::u16string_view::npos && text[first] == u'{' &&
      close != std::u16string_view::npos) {
    end = std::min(text.find_first_not_of(u" \t\r\n", close + 1), text.size());
  }
  RichFormatTextFault fault;
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == u'\n') {
      ++fault.line;
      fault.column = 1;
    } else if (text[i] != u'\r') {
      ++fault.column;
    }
  }
  return fault;
}

std::string RichFormatTextFaultMessage(const RichFormatTextFault& fault) {
  return "格式文本不是有效的 JSON 对象，无法读取：第 " + std::to_string(fault.line) + " 行第 " +
         std::to_string(fault.column) + " 列。请改正后再试。";
}

std::vector<uint8_t> TextToRichFormat(std::u16string_view text, int32_t edit_type) {
  const FormatLayout* layout = LayoutOf(edit_type);
  if (!layout) return {};
  JsonDocument document;
  (void)document.LoadW(text);  // a text that is no JSON leaves a document whose members read 0

  // Starting from zeros means that absent members and the bytes of no field are 0.
  std::vector<uint8_t> record(static_cast<size_t>(layout->size), 0);
  for (const Field& field : layout->fields) {
    switch (field.kind) {
      case FieldKind::kFaceName: {
        const std::u16string face = document.GetTextW(field.name);
        // At most 31 units are written, so the 32nd always stays 0 as the terminator; a
        // 40-character name keeps its first 31.
        const size_t kept = std::min(face.size(), kFaceNameCharsKept);
        for (size_t i = 0; i < kept; ++i) Put(record, field.offset + 2 * static_cast<int32_t>(i), 2, face[i]);
        break;
      }
      case FieldKind::kTabs:
        for (int32_t i = 0; i < kTabCount; ++i)
          Put(record, field.offset + 4 * i, 4, static_cast<uint32_t>(document.GetInt64W(TabPath(i))));
        break;
      default:
        // Cut to the field's low bits.
        Put(record, field.offset, WidthOf(field.kind), static_cast<uint32_t>(document.GetInt64W(field.name)));
    }
  }
  // The defaults apply only after every field is read, so an omitted or zero "dwMask" becomes
  // default_mask, 0xFEFFFFFF for a character format.
  if (Get(record, 4, 4) == 0) Put(record, 4, 4, layout->default_mask);
  // An omitted or zero "cbSize" likewise becomes the record's size.
  if (Get(record, 0, 4) == 0) Put(record, 0, 4, static_cast<uint32_t>(layout->size));

  // The block is cbSize bytes long when that holds the record and stays reasonable; the field
  // keeps the number written either way.
  const auto size = static_cast<int32_t>(Get(record, 0, 4));
  // For a character format, cbSize 200 gives a 200-byte block ending in 84 zero bytes. cbSize 100
  // or 70000 gives 116 bytes, while the field still holds 100 or 70000. A value above the int32
  // range turns negative and also gives the record's size.
  const int32_t block = size >= layout->size && size <= kLargestFormatBlock ? size : layout->size;
  record.resize(static_cast<size_t>(block), 0);
  return record;
}

ReadFailure CheckRichFormat(std::span<const uint8_t> bytes, int32_t edit_type) {
  // Any other edit type gets a default ReadFailure, with no size check.
  if (edit_type != kEditTypeCharFormat && edit_type != kEditTypeParaFormat) return {};
  return FixedSizeFailure(bytes, static_cast<size_t>(edit_type == kEditTypeCharFormat ? kCharFormatSize : kParaFormatSize));
}

}  // namespace lumo::editors
