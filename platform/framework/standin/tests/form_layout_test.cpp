/*
 * Tests CheckWindowLayout, which returns one text per problem it finds in a window layout. The
 * sample window must yield none, and a layout built to break each rule must yield exactly one
 * message per fault, each naming the control's number. Mentions matches by substring, so only a
 * telling fragment of each message is pinned.
 */
#include "platform/framework/form_layout.h"

#include <gtest/gtest.h>

#include <array>

#include "demos/forms/sample_window.h"

namespace lumo::framework {
namespace {

// True when any problem contains text anywhere in it; an empty list never matches.
bool Mentions(const std::vector<std::string>& problems, std::string_view text) {
  for (const auto& problem : problems) {
    if (problem.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(FormLayout, SampleWindowIsSound) {
  EXPECT_EQ(CheckWindowLayout(forms::kSampleWindowLayout), std::vector<std::string>{});
}

TEST(FormLayout, ReportsEachKindOfDamage) {
  // One event whose handler name is empty; it is reported as an event without handler.
  constexpr std::array<LayoutEvent, 1> kUnnamed{{{0, ""}}};
  constexpr std::array<LayoutProperty, 1> kNoSuchProperty{{IntProperty(23, 1)}};
  const std::array<ControlLayout, 8> controls{{
      {.kind = "MinutesboxEx", .name = "分组框", .id = 10},
      {.kind = "ButtonEx", .name = "按钮", .id = 11, .parent = 10},
      {.kind = "ButtonEx", .name = "按钮", .id = 12},                 // name used twice
      {.kind = "ButtonEx", .name = "b3", .id = 11},                   // number used twice
      {.kind = "NoSuchEx", .name = "b4", .id = 13},                   // unknown kind
      {.kind = "LabelEx", .name = "b5", .id = 14, .parent = 99},      // parent missing
      {.kind = "LabelEx", .name = "b6", .id = 15, .parent = 11, .events = kUnnamed},  // button holds nothing
      {.kind = "ButtonEx", .name = "b7", .id = 0, .properties = kNoSuchProperty},
  }};
  const WindowLayout layout{.id = 5, .name = "Broken", .title = "坏", .width = 10, .height = 10,
                            .controls = controls};
  const auto problems = CheckWindowLayout(layout);
  for (std::string_view expected : {"control 12: name used twice", "control 11: number used twice",
                                    "control 13: unknown kind", "control 14: parent missing",
                                    "control 15: parent holds no controls", "control 15: event without handler",
                                    "control 0: number is 0", "control 0: no property 23"}) {
    EXPECT_TRUE(Mentions(problems, expected)) << expected;
  }
  // The count of 8 shows that the sound controls 10 and 11 add nothing and that no fault is
  // reported twice.
  EXPECT_EQ(problems.size(), 8u);
}

TEST(FormLayout, ChildBeforeParentIsReported) {
  const std::array<ControlLayout, 2> controls{{
      {.kind = "LabelEx", .name = "a", .id = 2, .parent = 1},
      {.kind = "MinutesboxEx", .name = "b", .id = 1},
  }};
  const WindowLayout layout{.id = 5, .name = "W", .title = "", .width = 10, .height = 10, .controls = controls};
  // A parent must come earlier in the list than its child; a parent placed after its child counts
  // as missing.
  EXPECT_TRUE(Mentions(CheckWindowLayout(layout), "control 2: parent missing or placed after it"));
}

}  // namespace
}  // namespace lumo::framework
