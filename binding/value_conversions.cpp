/*
 * Converts text and colours, and packs values into engine records and reads them back, all through
 * the bound entry table. Packing creates a record, inserts every member in one call, then writes
 * each value by its kind. It then either hands the record to the caller or packs it to bytes and
 * destroys it. Unpacking reads member j into variable j by the variable's kind; from bytes it
 * first loads a temporary record and destroys it afterwards. Every engine call is guarded by a
 * check that its entry is bound, so a missing entry leaves results empty or zero and variables as
 * they were.
 */
#include "binding/value_conversions.h"

#include "common/text/text_convert.h"
#include "binding/commands.h"
#include "binding/engine_entries.h"

namespace lumo {

using binding::BoundEntries;

std::vector<uint8_t> AnsiToUnicodeEx(const char* text) {
  // A null pointer gives empty bytes, which differs from "", whose result is the 2-byte terminator
  // alone.
  if (!text) return {};
  return AnsiToUnicodeEx(std::string(text));
}

std::vector<uint8_t> AnsiToUnicodeEx(const std::string& text) {
  std::vector<uint8_t> units = AnsiToUtf16(text);
  // A text that does not convert gives empty bytes; an empty text gives the terminator alone.
  if (units.size() < 2) return {};
  return units;
}

std::string UnicodeToAnsiEx(std::span<const uint8_t> text) {
  // Two bytes or fewer hold at most one character without a terminator, or the terminator alone;
  // both read as empty text.
  if (text.size() <= 2) return {};
  return Utf16ToAnsi(text);
}

int32_t RgbToArgbEx(int32_t rgb, int32_t alpha) {
  uint32_t c = static_cast<uint32_t>(rgb);
  // The low byte of rgb is red. For example, 0x00332211 gives red 0x11, green 0x22 and blue 0x33,
  // so with alpha 255 the result is 0xFF112233; bits 24 to 31 of rgb are never read.
  uint32_t red = c & 0xFF, green = (c >> 8) & 0xFF, blue = (c >> 16) & 0xFF;
  // Only the alpha's low byte counts: 256 gives 0x00 and -1 gives 0xFF.
  uint32_t a = static_cast<uint32_t>(alpha) & 0xFF;
  return static_cast<int32_t>((a << 24) | (red << 16) | (green << 8) | blue);
}

int32_t ArgbToRgbEx(int32_t argb, int32_t alpha_only) {
  uint32_t c = static_cast<uint32_t>(argb);
  // The shift is done on the unsigned value, so 0xFF112233 gives 255 and not a negative number.
  if (alpha_only != 0) return static_cast<int32_t>(c >> 24);
  uint32_t red = (c >> 16) & 0xFF, green = (c >> 8) & 0xFF, blue = c & 0xFF;
  // This is the inverse of RgbToArgbEx without the alpha: 0xFF112233 gives 0x00332211.
  return static_cast<int32_t>(red | (green << 8) | (blue << 16));
}

namespace {

using Kind = ArgValue::Kind;

// Byte and 16-bit values are stored as int32 members, a routine address as a 64-bit member, and a
// date as a double. A kNone value writes nothing, so its inserted member stays empty.
void WriteMember(int32_t record, int32_t index, const ArgValue& value) {
  const binding::EngineEntries& e = BoundEntries();
  switch (value.kind) {
    case Kind::kFlag:
      if (e.SetMemberBool_StructEx) e.SetMemberBool_StructEx(record, index, static_cast<int32_t>(value.integer));
      break;
    case Kind::kByte:
    case Kind::kInt16:
    case Kind::kInt32:
      if (e.SetMemberInt_StructEx) e.SetMemberInt_StructEx(record, index, static_cast<int32_t>(value.integer));
      break;
    case Kind::kInt64:
    case Kind::kRoutine:
      if (e.SetMemberLongInt_StructEx) e.SetMemberLongInt_StructEx(record, index, value.integer);
      break;
    case Kind::kFloat:
      if (e.SetMemberFloat_StructEx) e.SetMemberFloat_StructEx(record, index, static_cast<float>(value.real));
      break;
    case Kind::kDate:
    case Kind::kDouble:
      if (e.SetMemberDouble_StructEx) e.SetMemberDouble_StructEx(record, index, value.real);
      break;
    case Kind::kText:
      if (e.SetMemberText_StructEx) e.SetMemberText_StructEx(record, index, binding::PassText(value.text));
      break;
    case Kind::kBytes:
      if (e.SetMemberBin_StructEx) {
        binding::BytesArg bytes(value.bytes);
        e.SetMemberBin_StructEx(record, index, binding::PassBytes(bytes));
      }
      break;
    case Kind::kNone:
      break;
  }
}

// Byte and 16-bit variables take the low bits of the int32 member; for example, 0x12345678 read
// into an int16_t gives 0x5678. kRoutine and kNone write nothing into the target.
void ReadMember(int32_t record, int32_t index, const ArgRef& variable) {
  const binding::EngineEntries& e = BoundEntries();
  switch (variable.kind) {
    case Kind::kFlag:
      if (e.GetMemberBool_StructEx) *static_cast<bool*>(variable.target) = e.GetMemberBool_StructEx(record, index) != 0;
      break;
    case Kind::kByte:
      if (e.GetMemberInt_StructEx)
        *static_cast<uint8_t*>(variable.target) = static_cast<uint8_t>(e.GetMemberInt_StructEx(record, index));
      break;
    case Kind::kInt16:
      if (e.GetMemberInt_StructEx)
        *static_cast<int16_t*>(variable.target) = static_cast<int16_t>(e.GetMemberInt_StructEx(record, index));
      break;
    case Kind::kInt32:
      if (e.GetMemberInt_StructEx) *static_cast<int32_t*>(variable.target) = e.GetMemberInt_StructEx(record, index);
      break;
    case Kind::kInt64:
      if (e.GetMemberLongInt_StructEx)
        *static_cast<int64_t*>(variable.target) = e.GetMemberLongInt_StructEx(record, index);
      break;
    case Kind::kFloat:
      if (e.GetMemberFloat_StructEx) *static_cast<float*>(variable.target) = e.GetMemberFloat_StructEx(record, index);
      break;
    case Kind::kDate:
    case Kind::kDouble:
      if (e.GetMemberDouble_StructEx)
        *static_cast<double*>(variable.target) = e.GetMemberDouble_StructEx(record, index);
      break;
    case Kind::kText:
      if (e.GetMemberText_StructEx)
        binding::ReplaceAnsiText(*static_cast<std::string*>(variable.target), e.GetMemberText_StructEx(record, index));
      break;
    case Kind::kBytes:
      if (e.GetMemberBin_StructEx)
        binding::ReplaceBinResult(*static_cast<std::vector<uint8_t>*>(variable.target),
                                  e.GetMemberBin_StructEx(record, index));
      break;
    case Kind::kNone:
    case Kind::kRoutine:
      break;
  }
}

}  // namespace

PackedArgs PackArgs_StructEx(int32_t keep_record, std::span<const ArgValue> values) {
  const binding::EngineEntries& e = BoundEntries();
  PackedArgs result;
  if (!e.Create_StructEx) return result;
  // A count above the int32 maximum could not be passed to the engine's int32 member count, so the
  // call gives an empty result.
  if (values.size() > 0x7fffffff) return result;
  int32_t record = e.Create_StructEx();
  if (record == 0) return result;
  // All members in one call before any is set; with no values the engine still inserts one.
  if (e.InsertMember_StructEx) e.InsertMember_StructEx(record, -1, static_cast<int32_t>(values.size()));
  for (size_t j = 0; j < values.size(); ++j) WriteMember(record, static_cast<int32_t>(j), values[j]);
  // With keep_record set, the caller owns the record and must destroy it; the bytes are left
  // empty.
  if (keep_record != 0) {
    result.record = record;
    return result;
  }
  // Without keep_record, the record is packed and then destroyed, so result.record stays 0.
  if (e.Pack_StructEx) result.bytes = binding::MakeBinResult(e.Pack_StructEx(record));
  if (e.Destroy_StructEx) e.Destroy_StructEx(record);
  return result;
}

PackedArgs PackArgs_StructEx(int32_t keep_record, std::initializer_list<ArgValue> values) {
  return PackArgs_StructEx(keep_record, std::span<const ArgValue>(values.begin(), values.size()));
}

void UnpackArgs_StructEx(int32_t record, std::span<const ArgRef> variables) {
  // The j <= 0x7fffffff bound keeps each index within the engine's int32 argument.
  for (size_t j = 0; j < variables.size() && j <= 0x7fffffff; ++j) {
    ReadMember(record, static_cast<int32_t>(j), variables[j]);
  }
}

void UnpackArgs_StructEx(int32_t record, std::initializer_list<ArgRef> variables) {
  UnpackArgs_StructEx(record, std::span<const ArgRef>(variables.begin(), variables.size()));
}

void UnpackArgs_StructEx(std::span<const uint8_t> packed, std::span<const ArgRef> variables) {
  const binding::EngineEntries& e = BoundEntries();
  if (!e.Create_StructEx) return;
  int32_t record = e.Create_StructEx();
  // If no record can be created, every variable is left unchanged.
  if (record == 0) return;
  // The load's answer is not tested: a failed load leaves an empty record that reads as zeros.
  if (e.Load_StructEx) {
    binding::BytesArg bytes(packed);
    e.Load_StructEx(record, binding::PassBytes(bytes));
  }
  // This reuses the handle overload; the temporary record is destroyed only after every variable
  // has been read.
  UnpackArgs_StructEx(record, variables);
  if (e.Destroy_StructEx) e.Destroy_StructEx(record);
}

void UnpackArgs_StructEx(std::span<const uint8_t> packed, std::initializer_list<ArgRef> variables) {
  UnpackArgs_StructEx(packed, std::span<const ArgRef>(variables.begin(), variables.size()));
}

}  // namespace lumo
