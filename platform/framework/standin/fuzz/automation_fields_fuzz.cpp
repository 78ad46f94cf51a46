#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <span>

#include "common/text/decimal_numbers.h"
#include "platform/framework/standin/automation_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto read = lumo::framework::DecodeAutomationFields(std::span(data, size));
  // A refusal names a spot inside the input (or its end) and gives no fields.
  if (!read.ok() && (read.failure.offset > size || !read.value.empty())) __builtin_trap();
  if (read.ok()) {
    // What decodes encodes back to the same bytes.
    auto again = lumo::framework::EncodeAutomationFields(read.value);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) __builtin_trap();
    for (const auto& field : read.value) (void)lumo::ParseDecimalInt32(field);
  }
  return 0;
}
