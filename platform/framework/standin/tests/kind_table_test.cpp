/*
 * Tests the table of control kinds and the property value helpers. The first test walks every kind
 * from ControlKinds and checks that its number, property count, type letters and text property
 * agree, with extra checks on kinds not marked native. The next two tests look kinds up by either
 * name and property types up by number. The last two check how CoerceProperty fits a value to a
 * property type, and how DescribeProperty and PropertyFromLayout render and rebuild values.
 */
#include "platform/framework/kind_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/framework/property_value.h"

namespace lumo::framework {
namespace {

TEST(KindTable, EveryKindIsConsistent) {
  std::set<int32_t> numbers;
  int lumo_kinds = 0;
  for (const auto& kind : ControlKinds()) {
    SCOPED_TRACE(std::string(kind.name));
    // Kind numbers must be unique; insert reports false for a repeat.
    EXPECT_TRUE(numbers.insert(kind.number).second);
    EXPECT_EQ(kind.property_count, kFirstOwnProperty + static_cast<int32_t>(kind.own_types.size()));
    // own_types holds one letter per own property, drawn only from the five letters listed.
    EXPECT_EQ(kind.own_types.find_first_not_of("inftb"), std::string_view::npos);
    // A nonzero text_property must point at a property of text type; zero skips the check.
    if (kind.text_property != 0) {
      EXPECT_EQ(PropertyTypeOf(kind, kind.text_property), PropertyType::kText);
    }
    if (kind.native) continue;
    ++lumo_kinds;
    // The binding passes one zero per own property that is not a text.
    const auto texts = std::count(kind.own_types.begin(), kind.own_types.end(), 't');
    // For own_types "itb" the binding passes 3 - 1 = 2 zeros.
    EXPECT_EQ(kind.extra_arguments, static_cast<int32_t>(kind.own_types.size() - texts));
    // Kind codes step by 100 from 1000: number 7 gives 1000 + 6 * 100 = 1600.
    EXPECT_EQ(kind.kind_code, 1000 + (kind.number - 1) * 100);
  }
  EXPECT_EQ(lumo_kinds, 34);
  // The numbering has gaps: no kind has number 2 or 27, so lookup returns null for them.
  EXPECT_EQ(FindControlKind(2), nullptr);
  EXPECT_EQ(FindControlKind(27), nullptr);
}

TEST(KindTable, FindsKindsByEitherName) {
  ASSERT_NE(FindControlKind("曲线图Ex"), nullptr);
  // A lookup by the second name returns the same entry, whose name field holds the first name.
  EXPECT_EQ(FindControlKind("曲线图Ex")->name, "CurveChartEx");
  EXPECT_EQ(FindControlKind("ButtonEx"), FindControlKind("按钮EX"));
  EXPECT_EQ(FindControlKind("ButtonEx")->number, 7);
  // Name matching is case-sensitive: "EX" finds the kind, "ex" does not.
  EXPECT_EQ(FindControlKind("按钮ex"), nullptr);
}

TEST(KindTable, PropertyTypesByNumber) {
  struct Case {
    std::string_view kind;
    int32_t number;
    PropertyType type;
  } cases[] = {
      {"ButtonEx", 0, PropertyType::kInt},       {"ButtonEx", 4, PropertyType::kText},
      {"ButtonEx", 5, PropertyType::kFlag},      {"ButtonEx", 7, PropertyType::kCursor},
      {"ButtonEx", 8, PropertyType::kFlag},      {"ButtonEx", 15, PropertyType::kBytes},
      {"ButtonEx", 20, PropertyType::kText},     {"ButtonEx", 22, PropertyType::kBytes},
      {"ButtonEx", 23, PropertyType::kNone},     {"ButtonEx", -1, PropertyType::kNone},
      {"SelectthefolderEx", 16, PropertyType::kNonNegativeInt},
      {"EditboxEx", 38, PropertyType::kText},    {"EditboxEx", 41, PropertyType::kBytes},
      {"ComboboxEx", 37, PropertyType::kInt},    {"WebBrowserEx", 15, PropertyType::kFlag},
      {"NativeEdit", 9, PropertyType::kFlag},
  };
  // Numbers below 0 or past the kind's last property give kNone, as -1 and 23 show for ButtonEx.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.number));
    EXPECT_EQ(PropertyTypeOf(*FindControlKind(c.kind), c.number), c.type);
  }
  // Window properties have their own lookup; a number it does not know, such as 9, gives kNone.
  EXPECT_EQ(WindowPropertyTypeOf(kWindowPropAlwaysOnTop), PropertyType::kFlag);
  EXPECT_EQ(WindowPropertyTypeOf(kPropVisible), PropertyType::kFlag);
  EXPECT_EQ(WindowPropertyTypeOf(9), PropertyType::kNone);
}

TEST(PropertyValue, CoercesOnlyBetweenFittingForms) {
  // Any nonzero integer becomes true and zero becomes false; true becomes 1.
  EXPECT_EQ(CoerceProperty(int32_t{5}, PropertyType::kFlag), PropertyValue(true));
  EXPECT_EQ(CoerceProperty(int32_t{0}, PropertyType::kFlag), PropertyValue(false));
  EXPECT_EQ(CoerceProperty(true, PropertyType::kInt), PropertyValue(int32_t{1}));
  // kNonNegativeInt accepts a negative integer unchanged rather than clamping or rejecting it.
  EXPECT_EQ(CoerceProperty(int32_t{-3}, PropertyType::kNonNegativeInt), PropertyValue(int32_t{-3}));
  // Texts, integers and bytes never convert into one another, a cursor takes bytes as they are,
  // and an empty value or a kNone target fails.
  EXPECT_FALSE(CoerceProperty(std::string("12"), PropertyType::kInt));
  EXPECT_FALSE(CoerceProperty(int32_t{1}, PropertyType::kText));
  EXPECT_FALSE(CoerceProperty(std::string("ab"), PropertyType::kBytes));
  EXPECT_EQ(CoerceProperty(Bytes{1, 2}, PropertyType::kCursor), PropertyValue(Bytes{1, 2}));
  EXPECT_FALSE(CoerceProperty(int32_t{1}, PropertyType::kNone));
  EXPECT_FALSE(CoerceProperty(PropertyValue{}, PropertyType::kText));
}

TEST(PropertyValue, DescribesEachForm) {
  // Integers print in decimal, flags as 1, texts unchanged, bytes as lowercase hex with no
  // separators, and an empty value as an empty string.
  EXPECT_EQ(DescribeProperty(int32_t{-42}), "-42");
  EXPECT_EQ(DescribeProperty(true), "1");
  EXPECT_EQ(DescribeProperty(std::string("确定")), "确定");
  EXPECT_EQ(DescribeProperty(Bytes{0x00, 0xAB, 0x11}), "00ab11");
  EXPECT_EQ(DescribeProperty(PropertyValue{}), "");
  // The explicit length keeps the embedded zero byte, so the rebuilt value holds both bytes.
  EXPECT_EQ(PropertyFromLayout(BytesProperty(15, std::string_view("\x01\x00", 2))), PropertyValue(Bytes{1, 0}));
}

}  // namespace
}  // namespace lumo::framework
