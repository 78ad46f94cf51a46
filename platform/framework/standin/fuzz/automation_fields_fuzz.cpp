#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <span>

#include "platform/framework/standin/automation_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto fields = lumo::framework::DecodeAutomationFields(std::span(data, size));
  if (fields) {
    // What decodes encodes back to the same bytes.
    auto again = lumo::framework::EncodeAutomationFields(*fields);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) __builtin_trap();
    for (const auto& field : *fields) (void)lumo::framework::ParseDecimalInt32(field);
  }
  return 0;
}
