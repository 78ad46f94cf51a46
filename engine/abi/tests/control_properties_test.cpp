#include "engine/abi/control_properties.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/controls/control_kinds.h"
#include "platform/framework/kind_table.h"

namespace lumo::props {
namespace {

// "kFont" names kFont, kFont2, kFont3 ... (a kind's properties of one use, counted).
bool IsNamed(std::string_view name, std::string_view base) {
  if (!name.starts_with(base)) return false;
  for (char c : name.substr(base.size()))
    if (c < '0' || c > '9') return false;
  return true;
}

// The property names, the engine's property types and the framework's kind table describe the
// same 34 lists; a property added to or moved in one must show in all three.
TEST(ControlPropertiesTest, NamesMatchEngineAndFrameworkKinds) {
  EXPECT_EQ(kFirstOwnNumber, framework::kFirstOwnProperty);
  const auto engine_kinds = engine::EngineKinds();
  ASSERT_EQ(kKindProperties.size(), engine_kinds.size());
  for (size_t k = 0; k < kKindProperties.size(); ++k) {
    const KindProperties& names = kKindProperties[k];
    SCOPED_TRACE(std::string(names.kind));
    EXPECT_EQ(names.kind, engine_kinds[k].name);
    EXPECT_EQ(names.types, engine_kinds[k].types);
    EXPECT_EQ(names.names.size(), names.types.size());
    const framework::ControlKindInfo* kind = framework::FindControlKind(names.kind);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->own_types, names.types);
    EXPECT_EQ(kind->property_count, framework::LayoutPropertyNumber(static_cast<int32_t>(names.types.size())));
  }
}

// Names that say what a property holds must sit on a property of that type, and the engine's
// title (its first text) must be the named text; a list shifted against the types fails here.
TEST(ControlPropertiesTest, NamesAgreeWithTheirTypes) {
  const struct {
    std::string_view base;
    char type;
  } kTyped[] = {
      {"kVisible", 'f'},  {"kDisabled", 'f'}, {"kCursor", 'b'},   {"kSkin", 'b'},    {"kFont", 'b'},
      {"kPicture", 'b'},  {"kEngineText", 'b'}, {"kContent", 'b'}, {"kItems", 'b'},  {"kElements", 'b'},
      {"kLayout", 'b'},   {"kTitle", 't'},     {"kText", 't'},      {"kMultiLine", 'f'},
      {"kContentCp936", 't'}, {"kSelectedItem", 'i'}, {"kSelectedIndex", 'i'}, {"kOrderValue", 'i'},
      {"kTagNumber", 'i'},
  };
  for (const KindProperties& kind : kKindProperties) {
    SCOPED_TRACE(std::string(kind.kind));
    for (size_t i = 0; i < kind.names.size(); ++i) {
      const std::string_view name = kind.names[i];
      for (const auto& typed : kTyped) {
        if (IsNamed(name, typed.base)) {
          EXPECT_EQ(kind.types[i], typed.type) << name;
        }
      }
    }
    // The designer's element data and layout are every kind's last two properties.
    ASSERT_GE(kind.names.size(), 2u);
    EXPECT_EQ(kind.names[kind.names.size() - 2], "kElements");
    EXPECT_EQ(kind.names.back(), "kLayout");
    const int32_t title = engine::TitlePropertyIndex(*engine::FindEngineKindByName(kind.kind));
    if (title >= 0) {
      const std::string_view name = kind.names[static_cast<size_t>(title)];
      EXPECT_TRUE(name == "kTitle" || name == "kText" || name == "kContentCp936") << name;
    }
  }
}

// The numbers the editors read and write, as the windows' descriptions give them.
TEST(ControlPropertiesTest, NamesSitOnTheNumbersTheEditorsUse) {
  const struct {
    int32_t named;
    int32_t number;
  } kCases[] = {
      {EditboxEx::kVisible, 8},         {EditboxEx::kDisabled, 9},         {EditboxEx::kOrderValue, 12},
      {EditboxEx::kTagNumber, 14},      {EditboxEx::kSkin, 15},            {EditboxEx::kContent, 16},
      {EditboxEx::kPickOnly, 18},       {EditboxEx::kMultiLine, 28},       {EditboxEx::kContentCp936, 38},
      {EditboxEx::kLayout, 41},
      {ComboboxEx::kContent, 16},       {ComboboxEx::kStyle, 18},          {ComboboxEx::kDropListHeight, 36},
      {ComboboxEx::kSelectedIndex, 37}, {ComboboxEx::kContentCp936, 45},   {ComboboxEx::kLayout, 48},
      {LabelEx::kTextAlignment, 16},    {LabelEx::kBackgroundColour, 17},  {LabelEx::kFont, 18},
      {LabelEx::kTextColour, 19},       {LabelEx::kText, 20},              {LabelEx::kRotationAngle, 21},
      {LabelEx::kLayout, 23},           {ButtonEx::kText, 20},             {ButtonEx::kLayout, 22},
      {SlideButtonEx::kOn, 16},         {MinutesboxEx::kLayout, 25},       {ScrollbarEx::kMinimum, 17},
      {ScrollbarEx::kMaximum, 18},      {TreeListEx::kSelectedItem, 16},   {IcoListboxEx::kSelectedItem, 16},
      {IcoListboxEx::kItemWidth, 17},   {IcoListboxEx::kItemHeight, 18},   {IcoListboxEx::kItemSpacing, 19},
      {IcoListboxEx::kIconWidth, 21},   {IcoListboxEx::kIconHeight, 22},   {ChoiceboxEx::kTagNumber, 14},
      {ChoiceboxEx::kTicked, 16},       {PictureBoxEx::kCursor, 13},       {PictureBoxEx::kPicture, 16},
      {ColorPickEx::kCurrentColour, 18}, {SelectthefolderEx::kCurrentPage, 16}, {BarChartEx::kAxisLowest, 24},
      {BarChartEx::kAxisHighest, 25},   {CandleChartEx::kTagNumber, 14},   {ScrollLayoutBoxEx::kDisabled, 9},
      {WebBrowserEx::kTransparentBackground, 15},
  };
  for (size_t i = 0; i < std::size(kCases); ++i) EXPECT_EQ(kCases[i].named, kCases[i].number) << "case " << i;
}

// The framework writes a layout's text into these numbers; they must be the named texts.
TEST(ControlPropertiesTest, FrameworkTextPropertiesAreTheNamedTexts) {
  const struct {
    std::string_view kind;
    int32_t named;
  } kCases[] = {
      {"LabelEx", LabelEx::kText},
      {"ButtonEx", ButtonEx::kText},
      {"EditboxEx", EditboxEx::kContentCp936},
      {"ComboboxEx", ComboboxEx::kContentCp936},
  };
  for (const auto& c : kCases) EXPECT_EQ(framework::FindControlKind(c.kind)->text_property, c.named) << c.kind;
  for (const auto& kind : framework::ControlKinds()) {
    if (kind.text_property == 0 || kind.native) continue;
    bool listed = false;
    for (const auto& c : kCases) listed = listed || c.kind == kind.name;
    EXPECT_TRUE(listed) << kind.name;
  }
}

}  // namespace
}  // namespace lumo::props
