// Property values as the framework reads and writes them by number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/framework/form_layout.h"
#include "platform/framework/kind_table.h"

namespace lumo::framework {

using Bytes = std::vector<uint8_t>;

// monostate: no value (unknown property or nothing read).
using PropertyValue = std::variant<std::monostate, int32_t, bool, std::string, Bytes>;

// The value in the form a property of `type` holds, or nothing when it does not fit: int32 and
// flag convert into each other; texts and bytes convert only to themselves.
[[nodiscard]] std::optional<PropertyValue> CoerceProperty(const PropertyValue& value, PropertyType type);
// True when the value is already in the form a property of `type` holds (CoerceProperty would
// answer a copy of it).
bool HasPropertyForm(const PropertyValue& value, PropertyType type);

PropertyValue PropertyFromLayout(const LayoutProperty& property);

// A readable form: int32 in decimal, a flag as 0 or 1, a text as itself, bytes as lower-case hex.
std::string DescribeProperty(const PropertyValue& value);

}  // namespace lumo::framework
