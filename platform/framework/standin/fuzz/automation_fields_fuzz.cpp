#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <span>

#include "common/text/decimal_numbers.h"
#include "platform/framework/standin/automation_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lumo::ReadFailure failure;
  auto fields = lumo::framework::DecodeAutomationFields(std::span(data, size), &failure);
  // A refusal names its reason and a spot inside the input (or its end).
  if (!fields && (failure.reason == lumo::ReadError::kNone || failure.offset > size)) __builtin_trap();
  if (fields) {
    // What decodes encodes back to the same bytes.
    auto again = lumo::framework::EncodeAutomationFields(*fields);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) __builtin_trap();
    for (const auto& field : *fields) (void)lumo::ParseDecimalInt32(field);
  }
  return 0;
}
