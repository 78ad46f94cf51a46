/*
 * Holds the byte form of LayoutRecord and the placement of a control by it. Fields and SetFields
 * copy the struct's memory as 41 int32 values, which the static_assert makes valid.
 * PackLayoutRecord writes those values through ByteWriter, and UnpackLayoutRecord reads the whole
 * form or the 24-byte short form into an existing record. PlaceByLayout first lays out width and
 * height with LaidOutSize, then left and top with LaidOutEdge, which needs those sizes. All of
 * this is computed in int64 and saturated to int32. kBits is the table returned by
 * LayoutPositionBits.
 */
#include "common/layout/layout_record.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

#include "common/bytes/byte_reader.h"
#include "common/bytes/byte_writer.h"

namespace lumo {
namespace {

// Fields and SetFields copy the record with memcpy, which depends on this assertion holding.
static_assert(std::is_trivially_copyable_v<LayoutRecord> && sizeof(LayoutRecord) == kLayoutRecordSize,
              "the record's members are its 41 fields in byte order, without padding");

// The table holds one entry per enum bit, in the enum's order, including 0.
constexpr LayoutPositionBit kBits[] = {
    {kLayoutAbsolute, "布局模式_无"},
    {kLayoutLeftCentre, "布局模式_左边_居中"},
    {kLayoutLeftRight, "布局模式_左边_居右"},
    {kLayoutLeftPerTenThousand, "布局模式_左边_父宽万分比"},
    {kLayoutTopCentre, "布局模式_顶边_居中"},
    {kLayoutTopBottom, "布局模式_顶边_居下"},
    {kLayoutTopPerTenThousand, "布局模式_顶边_父高万分比"},
    {kLayoutWidthParent, "布局模式_宽度_父宽"},
    {kLayoutWidthPerTenThousand, "布局模式_宽度_父宽万分比"},
    {kLayoutHeightParent, "布局模式_高度_父高"},
    {kLayoutHeightPerTenThousand, "布局模式_高度_父高万分比"},
    {kLayoutCustom, "布局模式_自定义"},
    {kLayoutWidthSmallerSide, "布局模式_宽度_父宽高最小值"},
    {kLayoutWidthSmallerSidePerTenThousand, "布局模式_宽度_父宽高最小值万分比"},
    {kLayoutHeightSmallerSide, "布局模式_高度_父宽高最小值"},
    {kLayoutHeightSmallerSidePerTenThousand, "布局模式_高度_父宽高最小值万分比"},
};

int32_t Saturate(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// A parameter counted in ten-thousandths of `whole`, cut toward zero.
int64_t PerTenThousand(int64_t parameter, int64_t whole) { return parameter * whole / 10000; }

// One size: the parameter, scaled when its ten-thousandths bit is set, then added to the parent
// side or to the smaller parent side when their bit is set; the edges use it as it is laid out.
int64_t LaidOutSize(int32_t mode, int32_t parameter, int64_t side, int64_t smaller, int32_t side_bit,
                    int32_t side_share_bit, int32_t smaller_bit, int32_t smaller_share_bit) {
  int64_t value = parameter;
  // The ten-thousandths of the parent side wins over those of the smaller side when both bits are
  // set, and the additions follow the same order. Example: 5000 with bit 128 in a width of 300
  // gives 150; a parameter of -20 with bit 64 gives 280.
  if (mode & side_share_bit) {
    value = PerTenThousand(value, side);
  } else if (mode & smaller_share_bit) {
    value = PerTenThousand(value, smaller);
  }
  if (mode & side_bit) {
    value += side;
  } else if (mode & smaller_bit) {
    value += smaller;
  }
  // Negative sizes become 0, and the upper cap keeps the later edge arithmetic within range.
  return std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max());
}

// One edge: the parameter, scaled when its ten-thousandths bit is set, then centred or put at the
// far end of the parent side when their bit is set.
int64_t LaidOutEdge(int32_t mode, int32_t parameter, int64_t side, int64_t size, int32_t centre_bit,
                    int32_t far_bit, int32_t share_bit) {
  int64_t value = parameter;
  if (mode & share_bit) value = PerTenThousand(value, side);
  // Centre wins over the far end. Example: a parent of 300, a width of 100 and a left of 10 give
  // 110.
  if (mode & centre_bit) return (side - size) / 2 + value;
  if (mode & far_bit) return side - size + value;
  return value;
}

}  // namespace

std::span<const LayoutPositionBit> LayoutPositionBits() { return kBits; }

std::array<int32_t, kLayoutRecordFieldCount> LayoutRecord::Fields() const {
  std::array<int32_t, kLayoutRecordFieldCount> fields;
  std::memcpy(fields.data(), this, kLayoutRecordSize);
  return fields;
}

void LayoutRecord::SetFields(const std::array<int32_t, kLayoutRecordFieldCount>& fields) {
  std::memcpy(this, fields.data(), kLayoutRecordSize);
}

std::vector<uint8_t> PackLayoutRecord(const LayoutRecord& record) {
  // Writes 41 fields of 4 bytes each, 164 bytes in all.
  ByteWriter writer(kLayoutRecordSize);
  for (int32_t field : record.Fields()) writer.WriteInt32(field);
  return writer.Take();
}

ReadFailure CheckLayoutRecord(std::span<const uint8_t> bytes) {
  // Inputs of up to 24 bytes are judged against the short size and longer ones against the whole
  // size, so 30 bytes are judged against 164.
  return FixedSizeFailure(bytes, bytes.size() <= kLayoutRecordShortSize ? kLayoutRecordShortSize : kLayoutRecordSize);
}

void UnpackLayoutRecord(std::span<const uint8_t> bytes, LayoutRecord& record) {
  // Fewer than 4 bytes leave the record untouched.
  if (bytes.size() < 4) return;
  // Starting from the current fields lets fields 6 to 40 keep their values when only the short
  // form is present.
  auto fields = record.Fields();
  // The short form: the first 24 bytes, with what is missing read as 0.
  std::array<uint8_t, kLayoutRecordShortSize> head{};
  // With 10 bytes, fields 0 and 1 are read whole, field 2 takes its two bytes padded with zero
  // bytes, and fields 3 to 5 read 0.
  std::copy_n(bytes.begin(), std::min(bytes.size(), head.size()), head.begin());
  ByteReader short_form(head);
  for (size_t i = 0; i < kLayoutRecordShortSize / 4; ++i) fields[i] = short_form.ReadInt32();
  // Lengths from 25 to 163 read only the short form, and any bytes past 164 are ignored.
  if (bytes.size() >= kLayoutRecordSize) {
    ByteReader rest(bytes.subspan(kLayoutRecordShortSize, kLayoutRecordSize - kLayoutRecordShortSize));
    for (size_t i = kLayoutRecordShortSize / 4; i < kLayoutRecordFieldCount; ++i) fields[i] = rest.ReadInt32();
  }
  record.SetFields(fields);
}

LayoutRect PlaceByLayout(const LayoutRecord& record, const LayoutRect& design, LayoutSize parent) {
  const int32_t mode = record.positionMode;
  // The custom bit keeps the design whatever other bits are set.
  if (mode == kLayoutAbsolute || (mode & kLayoutCustom)) return design;
  const int64_t width = parent.width, height = parent.height, smaller = std::min(width, height);
  const int64_t laid_width = LaidOutSize(mode, record.width, width, smaller, kLayoutWidthParent,
                                         kLayoutWidthPerTenThousand, kLayoutWidthSmallerSide,
                                         kLayoutWidthSmallerSidePerTenThousand);
  const int64_t laid_height = LaidOutSize(mode, record.height, height, smaller, kLayoutHeightParent,
                                          kLayoutHeightPerTenThousand, kLayoutHeightSmallerSide,
                                          kLayoutHeightSmallerSidePerTenThousand);
  // Centring and placing at the far end need the laid-out size, which is why the sizes are
  // computed first.
  const int64_t left = LaidOutEdge(mode, record.left, width, laid_width, kLayoutLeftCentre, kLayoutLeftRight,
                                   kLayoutLeftPerTenThousand);
  const int64_t top = LaidOutEdge(mode, record.top, height, laid_height, kLayoutTopCentre, kLayoutTopBottom,
                                  kLayoutTopPerTenThousand);
  // The sizes are already clamped, while the edges can be negative or beyond int32 and saturate
  // here.
  return {Saturate(left), Saturate(top), Saturate(laid_width), Saturate(laid_height)};
}

}  // namespace lumo
