/*
 * Checks that RgbToHsv gives hue as a fraction of a turn, with saturation and value from 0 to 1.
 * It also checks that WantsDarkFrame picks the dark frame when both saturation and value reach
 * 0.3, and not when either falls short.
 */
#include "skinpreview/colour_tone.h"

#include <gtest/gtest.h>

namespace lumo::skinpreview {
namespace {

struct ToneCase {
  const char* name;
  uint8_t r, g, b;
  double hue, saturation, value;
  bool dark_frame;
};

TEST(ColourToneTest, HsvAndFrameChoiceOfTypicalColours) {
  const double grey = 51 / 255.0;  // value 0.2
  // For 255, 0, 128 red is largest, so hue is (0 - 128) / 255 / 6, which is below zero and wraps
  // by one turn.
  const ToneCase cases[] = {
      {"red", 255, 0, 0, 0.0, 1.0, 1.0, true},
      {"white", 255, 255, 255, 0.0, 0.0, 1.0, false},
      {"grey of value 0.2", 51, 51, 51, 0.0, 0.0, grey, false},
      {"black", 0, 0, 0, 0.0, 0.0, 0.0, false},
      {"magenta-ish red, hue wraps", 255, 0, 128, (-128 / 255.0 + 6) / 6, 1.0, 1.0, true},
      {"green", 0, 255, 0, 2.0 / 6, 1.0, 1.0, true},
      {"blue", 0, 0, 255, 4.0 / 6, 1.0, 1.0, true},
      {"dark red below value 0.3", 60, 0, 0, 0.0, 1.0, 60 / 255.0, false},
      {"pale blue below saturation 0.3", 200, 200, 255, 4.0 / 6, 55 / 255.0, 1.0, false},
  };
  for (const auto& c : cases) {
    const Hsv hsv = RgbToHsv(c.r, c.g, c.b);
    EXPECT_NEAR(hsv.hue, c.hue, 1e-9) << c.name;
    EXPECT_NEAR(hsv.saturation, c.saturation, 1e-9) << c.name;
    EXPECT_NEAR(hsv.value, c.value, 1e-9) << c.name;
    EXPECT_EQ(WantsDarkFrame(hsv), c.dark_frame) << c.name;
  }
}

TEST(ColourToneTest, FrameThresholdAllowsTheTolerance) {
  // A value 5e-8 under 0.3 still counts as reaching it; 2e-7 under does not.
  EXPECT_TRUE(WantsDarkFrame({0, 0.3 - 5e-8, 0.3 - 5e-8}));
  EXPECT_FALSE(WantsDarkFrame({0, 0.3 - 2e-7, 1.0}));
  EXPECT_FALSE(WantsDarkFrame({0, 1.0, 0.3 - 2e-7}));
}

}  // namespace
}  // namespace lumo::skinpreview
