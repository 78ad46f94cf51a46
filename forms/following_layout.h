// A control's layout property in its short form (the first five fields of a layout record and a
// zero "hidden at design time"): the engine places the control by it whenever its parent's size
// changes, a control on the window by the window's client size. A window whose controls follow
// its size this way can be laid out smaller than its layout where room is short.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/layout/layout_record.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

using ShortLayoutRecord = std::array<char, kLayoutRecordShortSize>;

// The record's fields as the layout record reads them (common/layout/layout_record.h): the
// position mode's bits, then left, top, width and height, each as the mode says.
constexpr ShortLayoutRecord FollowingLayout(int32_t mode, int32_t left, int32_t top, int32_t width, int32_t height) {
  ShortLayoutRecord record{};
  const std::array<int32_t, 5> fields{mode, left, top, width, height};
  size_t at = 0;
  for (int32_t field : fields) {
    const auto value = static_cast<uint32_t>(field);
    for (int shift = 0; shift < 32; shift += 8) record[at++] = static_cast<char>((value >> shift) & 0xFF);
  }
  return record;
}

// The record as the layout property `number` of the control's kind.
constexpr framework::LayoutProperty FollowingLayoutProperty(int32_t number, const ShortLayoutRecord& record) {
  return framework::BytesProperty(number, std::string_view(record.data(), record.size()));
}

}  // namespace lumo::forms
