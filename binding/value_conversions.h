#pragma once
// The six commands that do work of their own: text conversions between the system's texts and
// engine texts held as bytes, colour conversions between Windows and Lumo colour orders, and the
// argument records that pack a list of values into an engine record and unpack it into variables.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "binding/command_frame.h"

namespace lumo {

// Text (code page 936) to an engine text held as bytes: UTF-16LE with a 2-byte terminator. "" gives
// 00 00; no text at all (null) gives empty bytes.
std::vector<uint8_t> AnsiToUnicodeEx(const char* text);
std::vector<uint8_t> AnsiToUnicodeEx(const std::string& text);
// An engine text held as bytes to text: "" for 2 bytes or less; up to the first zero character,
// or the end when there is none.
std::string UnicodeToAnsiEx(std::span<const uint8_t> text);

// 0x00BBGGRR and an alpha (its low byte) to 0xAARRGGBB; the highest byte of `rgb` is ignored.
int32_t RgbToArgbEx(int32_t rgb, int32_t alpha);
// 0xAARRGGBB to 0x00BBGGRR; with `alpha_only` not 0 the alpha byte, 0 to 255.
int32_t ArgbToRgbEx(int32_t argb, int32_t alpha_only = 0);

// One value of an argument record, by its kind. A default value is a left-out argument (its member
// stays empty); a control reference is not stored either.
struct ArgValue {
  enum class Kind { kNone, kFlag, kDate, kText, kBytes, kByte, kInt16, kInt32, kInt64, kFloat, kDouble, kRoutine };
  ArgValue() = default;
  ArgValue(bool v) : kind(Kind::kFlag), integer(v ? 1 : 0) {}
  ArgValue(uint8_t v) : kind(Kind::kByte), integer(v) {}
  ArgValue(int16_t v) : kind(Kind::kInt16), integer(v) {}
  ArgValue(int32_t v) : kind(Kind::kInt32), integer(v) {}
  ArgValue(int64_t v) : kind(Kind::kInt64), integer(v) {}
  ArgValue(float v) : kind(Kind::kFloat), real(v) {}
  ArgValue(double v) : kind(Kind::kDouble), real(v) {}
  ArgValue(const char* v) : kind(Kind::kText), text(v ? v : "") {}
  ArgValue(const std::string& v) : kind(Kind::kText), text(v) {}
  ArgValue(std::span<const uint8_t> v) : kind(Kind::kBytes), bytes(v.begin(), v.end()) {}
  ArgValue(const std::vector<uint8_t>& v) : kind(Kind::kBytes), bytes(v) {}
  ArgValue(ControlRef) {}
  static ArgValue Date(double v) {
    ArgValue value(v);
    value.kind = Kind::kDate;
    return value;
  }
  // A routine of the program, stored as a 64-bit member holding its address.
  static ArgValue Routine(intptr_t address) {
    ArgValue value(static_cast<int64_t>(address));
    value.kind = Kind::kRoutine;
    return value;
  }

  Kind kind = Kind::kNone;
  int64_t integer = 0;
  double real = 0;
  std::string text;
  std::vector<uint8_t> bytes;
};

// A variable of the caller that an unpacked member is written into, by the variable's kind.
struct ArgRef {
  using Kind = ArgValue::Kind;
  ArgRef(bool& v) : kind(Kind::kFlag), target(&v) {}
  ArgRef(uint8_t& v) : kind(Kind::kByte), target(&v) {}
  ArgRef(int16_t& v) : kind(Kind::kInt16), target(&v) {}
  ArgRef(int32_t& v) : kind(Kind::kInt32), target(&v) {}
  ArgRef(int64_t& v) : kind(Kind::kInt64), target(&v) {}
  ArgRef(float& v) : kind(Kind::kFloat), target(&v) {}
  ArgRef(double& v) : kind(Kind::kDouble), target(&v) {}
  ArgRef(std::string& v) : kind(Kind::kText), target(&v) {}
  ArgRef(std::vector<uint8_t>& v) : kind(Kind::kBytes), target(&v) {}
  static ArgRef Date(double& v) {
    ArgRef ref(v);
    ref.kind = Kind::kDate;
    return ref;
  }

  Kind kind;
  void* target;
};

// The packed bytes (flag 0) or the handle of the record, which the caller then owns (flag not 0).
struct PackedArgs {
  std::vector<uint8_t> bytes;
  int32_t record = 0;
};

// A record with one member per value, in order (one empty member when there are no values).
PackedArgs PackArgs_StructEx(int32_t keep_record, std::span<const ArgValue> values);
PackedArgs PackArgs_StructEx(int32_t keep_record, std::initializer_list<ArgValue> values);
// Writes member j into variable j by the variable's kind. A record handle stays alive; packed
// bytes are loaded into a temporary record (bytes that do not load give zeros and empty values).
void UnpackArgs_StructEx(int32_t record, std::span<const ArgRef> variables);
void UnpackArgs_StructEx(int32_t record, std::initializer_list<ArgRef> variables);
void UnpackArgs_StructEx(std::span<const uint8_t> packed, std::span<const ArgRef> variables);
void UnpackArgs_StructEx(std::span<const uint8_t> packed, std::initializer_list<ArgRef> variables);

}  // namespace lumo
