#pragma once
// The layout property of a control (`LayoutRecord`): how its left, top, width and height follow
// its parent (`LayoutPositionMode` bits), the four geometry parameters, whether it is hidden at
// design time, and the parameters of the flexible layout. The engine places controls by it and
// the editors show and edit it, so its byte form and the placement live here once.
//
// Byte form: 41 int32, little-endian, field k at byte 4k, 164 bytes. Fields 6 to 8, 21 to 25,
// 28 to 31 and 36 to 40 are reserved and written 0.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/bytes/byte_reader.h"

namespace lumo {

inline constexpr size_t kLayoutRecordFieldCount = 41;
inline constexpr size_t kLayoutRecordSize = kLayoutRecordFieldCount * 4;
// A shorter record is read in its short form: fields 0 to 5 only.
inline constexpr size_t kLayoutRecordShortSize = 24;

// The bits of `positionMode`; they combine by OR. 0 is absolute: the designed geometry holds.
enum LayoutPositionMode : int32_t {
  kLayoutAbsolute = 0,
  kLayoutLeftCentre = 1,              // left = (parent width - width) / 2 + left
  kLayoutLeftRight = 2,               // left = parent width - width + left
  kLayoutLeftPerTenThousand = 4,      // left counts in 1/10000 of the parent width
  kLayoutTopCentre = 8,               // top = (parent height - height) / 2 + top
  kLayoutTopBottom = 16,              // top = parent height - height + top
  kLayoutTopPerTenThousand = 32,      // top counts in 1/10000 of the parent height
  kLayoutWidthParent = 64,            // width = parent width + width
  kLayoutWidthPerTenThousand = 128,   // width counts in 1/10000 of the parent width
  kLayoutHeightParent = 256,          // height = parent height + height
  kLayoutHeightPerTenThousand = 512,  // height counts in 1/10000 of the parent height
  kLayoutCustom = 1024,               // the control lays itself out
  kLayoutWidthSmallerSide = 2048,                // width = min(parent width, height) + width
  kLayoutWidthSmallerSidePerTenThousand = 4096,  // width counts in 1/10000 of that side
  kLayoutHeightSmallerSide = 8192,               // height = min(parent width, height) + height
  kLayoutHeightSmallerSidePerTenThousand = 16384,
};

// Every bit in the order of its table, with the system's own name ("布局模式_左边_居中").
struct LayoutPositionBit {
  int32_t value;
  std::string_view name;
};
std::span<const LayoutPositionBit> LayoutPositionBits();

struct LayoutRecord {
  int32_t positionMode = 0;
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t designHidden = 0;
  std::array<int32_t, 3> reserved6{};
  int32_t childLayoutMode = 0;
  int32_t marginLeft = 0;
  int32_t marginTop = 0;
  int32_t marginRight = 0;
  int32_t marginBottom = 0;
  int32_t horizontalSpacing = 0;
  int32_t verticalSpacing = 0;
  int32_t mainAxisDirection = 0;
  int32_t mainAxisAlign = 0;
  int32_t crossAxisAlign = 0;
  int32_t crossAxisItemAlign = 0;
  int32_t wrap = 0;
  std::array<int32_t, 5> reserved21{};
  int32_t basisWidth = 0;
  int32_t basisHeight = 0;
  std::array<int32_t, 4> reserved28{};
  int32_t shrinkFactor = 0;
  int32_t growFactor = 0;
  int32_t alignSelf = 0;
  int32_t forceLineBreak = 0;
  std::array<int32_t, 5> reserved36{};

  // The 41 fields in byte order, and back.
  std::array<int32_t, kLayoutRecordFieldCount> Fields() const;
  void SetFields(const std::array<int32_t, kLayoutRecordFieldCount>& fields);
  bool operator==(const LayoutRecord&) const = default;
};

// The 41 fields as little-endian int32 in field order: always 164 bytes.
std::vector<uint8_t> PackLayoutRecord(const LayoutRecord& record);

// Reads bytes into an existing record: fewer than 4 bytes read nothing; otherwise fields 0 to 5
// come from bytes 0 to 23 (bytes missing there read as 0); fields 6 to 40 are read only from a
// whole record (164 bytes or more) and stay as they were otherwise.
void UnpackLayoutRecord(std::span<const uint8_t> bytes, LayoutRecord& record);
// Whether UnpackLayoutRecord reads the bytes whole: the whole record, its short form, or no bytes
// (an empty value).
[[nodiscard]] ReadFailure CheckLayoutRecord(std::span<const uint8_t> bytes);

struct LayoutRect {
  int32_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const LayoutRect&) const = default;
};
struct LayoutSize {
  int32_t width = 0, height = 0;
};

// Where the record puts a control whose designed rectangle is `design` inside a parent of the
// given current size. Mode 0 and the custom bit keep the design; otherwise each edge follows
// its bits, and an edge without bits takes the record's parameter as it is. Width and height are
// laid out first (never below 0), then left and top from them. Results beyond int32 saturate.
LayoutRect PlaceByLayout(const LayoutRecord& record, const LayoutRect& design, LayoutSize parent);

}  // namespace lumo
