// Controls placed by their layout property: when it is set, when the parent resizes, after a new
// parent, and the layout property of every kind the editors place.
#include <gtest/gtest.h>

#include "common/layout/flex_layout.h"
#include "common/layout/layout_record.h"
#include "engine/abi/control_properties.h"
#include "engine/abi/controls_exports.h"
#include "engine/abi/custom_layout.h"
#include "engine/abi/record_exports.h"
#include "engine/controls/control_layout.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/controls_state.h"

namespace lumo::engine {
namespace {

class ControlLayoutTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetControlsState(); }

  static int32_t Make(std::string_view kind, int32_t parent, int32_t x, int32_t y, int32_t width, int32_t height) {
    return CreateEngineControl({FindEngineKindByName(kind), parent, 0, x, y, width, height, nullptr, nullptr});
  }
  static void SetLayout(int32_t control, int32_t mode, int32_t left, int32_t top, int32_t width, int32_t height) {
    LayoutRecord record;
    record.positionMode = mode;
    record.left = left;
    record.top = top;
    record.width = width;
    record.height = height;
    SetRecord(control, record);
  }
  static void SetRecord(int32_t control, const LayoutRecord& record) {
    const auto bytes = PackLayoutRecord(record);
    ASSERT_TRUE(SetPropertyBytes(control, LayoutPropertyIndex(*FindControl(control)->kind), bytes.data(),
                                 bytes.size()));
  }
  static LayoutRect Rect(int32_t control) {
    return {ControlGetLeft(control), ControlGetTop(control), ControlGetWidth(control), ControlGetHeight(control)};
  }
};

// What the custom layout's callback saw, and what it writes back.
struct CustomLayoutCall {
  int32_t control, parent, configured, result;
  LayoutRect configured_rect, offered;
};
// The custom layout routine's calls, its answer and whether it destroys the control it lays out.
struct CustomLayout {
  std::vector<CustomLayoutCall> calls;
  LayoutRect answer;
  bool destroys_result = false;
} custom_layout;

LayoutRect ReadRect(int32_t record) {
  return {GetMemberInt_StructEx(record, kCustomLayoutLeft), GetMemberInt_StructEx(record, kCustomLayoutTop),
          GetMemberInt_StructEx(record, kCustomLayoutWidth), GetMemberInt_StructEx(record, kCustomLayoutHeight)};
}

int32_t LUMO_ENGINE_CALL PlaceItself(int32_t control, int32_t code, int32_t a1, int32_t a2, int32_t a3, int32_t) {
  if (code != kEventCustomLayout) return 0;
  custom_layout.calls.push_back({control, a1, a2, a3, ReadRect(a2), ReadRect(a3)});
  if (custom_layout.destroys_result) {
    Destroy_StructEx(a3);
    return 0;
  }
  SetMemberInt_StructEx(a3, kCustomLayoutLeft, custom_layout.answer.left);
  SetMemberInt_StructEx(a3, kCustomLayoutTop, custom_layout.answer.top);
  SetMemberInt_StructEx(a3, kCustomLayoutWidth, custom_layout.answer.width);
  SetMemberInt_StructEx(a3, kCustomLayoutHeight, custom_layout.answer.height);
  return 0;
}

TEST_F(ControlLayoutTest, CustomLayoutAsksTheControlThroughTwoRecordsAndPlacesItByTheResult) {
  custom_layout.calls.clear();
  custom_layout.destroys_result = false;
  custom_layout.answer = {7, 8, 90, 20};
  const int32_t box = Make("MinutesboxEx", 0, 0, 0, 300, 100);
  const int32_t edit =
      CreateEngineControl({FindEngineKindByName("EditboxEx"), box, 0, 5, 6, 50, 30, &PlaceItself, nullptr});
  SetLayout(edit, kLayoutCustom | 64, 11, 12, 13, 14);  // other bits give way to the custom one
  ASSERT_EQ(custom_layout.calls.size(), 1u);
  const CustomLayoutCall call = custom_layout.calls[0];
  EXPECT_EQ(call.control, edit);
  EXPECT_EQ(call.parent, box);
  EXPECT_NE(call.configured, call.result);
  EXPECT_EQ(call.configured_rect, (LayoutRect{11, 12, 13, 14}));
  EXPECT_EQ(call.offered, (LayoutRect{5, 6, 50, 30})) << "the result starts as the current place";
  EXPECT_EQ(Rect(edit), (LayoutRect{7, 8, 90, 20}));
  EXPECT_EQ(GetMemberCount_StructEx(call.configured), 0) << "both records are destroyed";
  EXPECT_EQ(GetMemberCount_StructEx(call.result), 0);

  // The parent resizes: asked again; a negative size counts as 0.
  custom_layout.answer = {1, 2, -5, 40};
  ControlSetRect(box, 0, 0, 400, 100);
  ASSERT_EQ(custom_layout.calls.size(), 2u);
  EXPECT_EQ(custom_layout.calls[1].offered, (LayoutRect{7, 8, 90, 20}));
  EXPECT_EQ(Rect(edit), (LayoutRect{1, 2, 0, 40}));

  // A result the callback destroyed leaves the control where it is.
  custom_layout.destroys_result = true;
  ControlSetRect(box, 0, 0, 500, 100);
  ASSERT_EQ(custom_layout.calls.size(), 3u);
  EXPECT_EQ(Rect(edit), (LayoutRect{1, 2, 0, 40}));
}

TEST_F(ControlLayoutTest, EveryKindTheEditorsPlaceHasItsLayoutAtItsNumber) {
  const struct {
    std::string_view kind;
    int32_t number;
  } kinds[] = {{"EditboxEx", props::EditboxEx::kLayout},    {"ComboboxEx", props::ComboboxEx::kLayout},
               {"ButtonEx", props::ButtonEx::kLayout},      {"LabelEx", props::LabelEx::kLayout},
               {"MinutesboxEx", props::MinutesboxEx::kLayout}};
  for (const auto& each : kinds) {
    SCOPED_TRACE(each.kind);
    EXPECT_EQ(LayoutPropertyIndex(*FindEngineKindByName(each.kind)) + props::kFirstOwnNumber, each.number);
  }
}

// The parameter panel's shape: a content box, an edit row across it, a picker button and a
// colour swatch inside the edit at its right end.
TEST_F(ControlLayoutTest, RowControlsFollowTheContentBoxThroughResizes) {
  const int32_t content = Make("MinutesboxEx", 0, 0, 0, 463, 200);
  const int32_t edit = Make("EditboxEx", content, 81, 5, 344, 32);
  const int32_t button = Make("ButtonEx", edit, 14, 232, 100, 32);
  const int32_t swatch = Make("LabelEx", edit, 14, 8, 128, 32);
  SetLayout(edit, 64, 81, 5, -84, 30);
  EXPECT_EQ(Rect(edit), (LayoutRect{81, 5, 379, 30}));
  SetLayout(button, 266, 0, 0, 75, 0);
  SetLayout(swatch, 2314, -75, 0, 0, 0);
  EXPECT_EQ(Rect(button), (LayoutRect{304, 0, 75, 30}));
  EXPECT_EQ(Rect(swatch), (LayoutRect{274, 0, 30, 30}));

  // The content box grows: the edit widens, its children move to its new right end.
  ControlSetRect(content, 0, 0, 800, 200);
  EXPECT_EQ(Rect(edit), (LayoutRect{81, 5, 716, 30}));
  EXPECT_EQ(Rect(button), (LayoutRect{641, 0, 75, 30}));
  EXPECT_EQ(Rect(swatch), (LayoutRect{611, 0, 30, 30}));
  // A move alone places nothing anew.
  ControlSetRect(edit, 81, 40, 716, 30);
  EXPECT_EQ(Rect(edit), (LayoutRect{81, 40, 716, 30}));
  EXPECT_EQ(Rect(button), (LayoutRect{641, 0, 75, 30}));
}

TEST_F(ControlLayoutTest, AbsoluteOrMissingRecordsKeepTheDesignAndANewParentPlacesAgain) {
  const int32_t box = Make("MinutesboxEx", 0, 0, 0, 300, 100);
  const int32_t other = Make("MinutesboxEx", 0, 0, 0, 500, 60);
  const int32_t label = Make("LabelEx", box, 7, 8, 9, 10);
  SetLayout(label, 0, 1, 2, 3, 4);
  EXPECT_EQ(Rect(label), (LayoutRect{7, 8, 9, 10}));
  ASSERT_TRUE(SetPropertyBytes(label, LayoutPropertyIndex(*FindControl(label)->kind), nullptr, 0));
  ControlSetRect(box, 0, 0, 400, 120);
  EXPECT_EQ(Rect(label), (LayoutRect{7, 8, 9, 10}));

  // A short record (the short form) places as well.
  const uint8_t short_form[] = {2, 1, 0, 0, 0xF6, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 20, 0, 0, 0};  // 258, -10, 0, 20
  ASSERT_TRUE(SetPropertyBytes(label, LayoutPropertyIndex(*FindControl(label)->kind), short_form, sizeof short_form));
  EXPECT_EQ(Rect(label), (LayoutRect{370, 0, 20, 120}));
  ASSERT_EQ(SetParentControl(label, other, false, -999999999, -999999999), 1);
  EXPECT_EQ(Rect(label), (LayoutRect{470, 0, 20, 60}));
}

// A flexible container lays its children out together from their designed sizes, again when it
// is resized and when a child's record changes; its children's own position modes give way.
TEST_F(ControlLayoutTest, AFlexibleContainerPlacesItsChildrenInLines) {
  const int32_t box = Make("MinutesboxEx", 0, 0, 0, 300, 100);
  const int32_t first = Make("ButtonEx", box, 0, 0, 50, 20);
  const int32_t second = Make("ButtonEx", box, 0, 0, 60, 30);
  SetLayout(second, kLayoutLeftRight, 0, 0, 60, 30);
  LayoutRecord record;
  record.childLayoutMode = kChildLayoutFlexible;
  record.mainAxisAlign = 3;  // the free space between the children
  SetRecord(box, record);
  EXPECT_EQ(Rect(first), (LayoutRect{0, 0, 50, 20}));
  EXPECT_EQ(Rect(second), (LayoutRect{240, 0, 60, 30}));

  ControlSetRect(box, 0, 0, 400, 100);
  EXPECT_EQ(Rect(second), (LayoutRect{340, 0, 60, 30}));

  // The first child grows into the free space: the second keeps its designed width.
  LayoutRecord grow;
  grow.growFactor = 1;
  SetRecord(first, grow);
  EXPECT_EQ(Rect(first), (LayoutRect{0, 0, 340, 20}));
  EXPECT_EQ(Rect(second), (LayoutRect{340, 0, 60, 30}));
  ControlSetRect(box, 0, 0, 200, 100);
  EXPECT_EQ(Rect(first), (LayoutRect{0, 0, 140, 20}));

  // A hidden child takes no room; a new child joins the line, and one destroyed leaves it.
  record.mainAxisAlign = 0;
  SetRecord(box, record);
  SetControlVisible(first, false);
  EXPECT_EQ(Rect(second), (LayoutRect{0, 0, 60, 30}));
  const int32_t third = Make("ButtonEx", box, 0, 0, 40, 10);
  EXPECT_EQ(Rect(third), (LayoutRect{60, 0, 40, 10}));
  ControlDestroy(second);
  EXPECT_EQ(Rect(third), (LayoutRect{0, 0, 40, 10}));
}

}  // namespace
}  // namespace lumo::engine
