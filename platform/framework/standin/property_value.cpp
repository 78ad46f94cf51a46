/*
 * Converts, checks and prints values of the PropertyValue variant against a declared PropertyType.
 * CoerceProperty lets ints and bools stand for each other, while HasPropertyForm demands the exact
 * alternative. PropertyFromLayout builds a value from a layout entry, and DescribeProperty renders
 * any value as text.
 */
#include "platform/framework/property_value.h"

namespace lumo::framework {

// Int kinds take an int32 as is or a bool as 1/0, and a flag takes a bool or an int, where any
// nonzero int such as 5 gives true. Text and bytes (cursors included) take only their own
// alternative. kNone, or any other mismatch, gives nullopt.
std::optional<PropertyValue> CoerceProperty(const PropertyValue& value, PropertyType type) {
  switch (type) {
    case PropertyType::kInt:
    case PropertyType::kNonNegativeInt:
      if (auto* i = std::get_if<int32_t>(&value)) return *i;
      if (auto* f = std::get_if<bool>(&value)) return int32_t{*f ? 1 : 0};
      return std::nullopt;
    case PropertyType::kFlag:
      if (auto* f = std::get_if<bool>(&value)) return *f;
      if (auto* i = std::get_if<int32_t>(&value)) return *i != 0;
      return std::nullopt;
    case PropertyType::kText:
      if (auto* t = std::get_if<std::string>(&value)) return *t;
      return std::nullopt;
    case PropertyType::kBytes:
    case PropertyType::kCursor:
      if (auto* b = std::get_if<Bytes>(&value)) return *b;
      return std::nullopt;
    case PropertyType::kNone:
      break;
  }
  return std::nullopt;
}

// Unlike CoerceProperty, there is no crossover here: a bool checked against kInt answers false.
bool HasPropertyForm(const PropertyValue& value, PropertyType type) {
  switch (type) {
    case PropertyType::kInt:
    case PropertyType::kNonNegativeInt: return std::holds_alternative<int32_t>(value);
    case PropertyType::kFlag: return std::holds_alternative<bool>(value);
    case PropertyType::kText: return std::holds_alternative<std::string>(value);
    case PropertyType::kBytes:
    case PropertyType::kCursor: return std::holds_alternative<Bytes>(value);
    case PropertyType::kNone: break;
  }
  return false;
}

// A flag is any nonzero int_value. Bytes copy the text's characters one for one. A kind outside
// the four gives monostate.
PropertyValue PropertyFromLayout(const LayoutProperty& property) {
  switch (property.kind) {
    case LayoutValueKind::kInt: return property.int_value;
    case LayoutValueKind::kFlag: return property.int_value != 0;
    case LayoutValueKind::kText: return std::string(property.text);
    case LayoutValueKind::kBytes: return Bytes(property.text.begin(), property.text.end());
  }
  return std::monostate{};
}

// A bool prints as "1"/"0" like an int, and monostate gives an empty string. Bytes come out as two
// lowercase hex digits each, so {0x00, 0xFF, 0x10} gives "00ff10".
std::string DescribeProperty(const PropertyValue& value) {
  if (auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
  if (auto* f = std::get_if<bool>(&value)) return *f ? "1" : "0";
  if (auto* t = std::get_if<std::string>(&value)) return *t;
  if (auto* b = std::get_if<Bytes>(&value)) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(b->size() * 2);
    for (uint8_t byte : *b) {
      // High nibble first, so 0xF0 gives "f0".
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 15]);
    }
    return out;
  }
  return {};
}

}  // namespace lumo::framework
