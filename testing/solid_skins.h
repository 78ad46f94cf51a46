#pragma once
// The engine's drawing tests: colours a test can tell apart on screen, and packed skins made of
// solid rectangles in them.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/skininfo/packed_skin.h"

namespace lumo::engine {

inline constexpr uint32_t kRed = 0xFFD02020, kGreen = 0xFF20A040, kBlue = 0xFF2040D0, kGrey = 0xFF808080,
                          kYellow = 0xFFE0C020, kPale = 0xFFD0D0D0, kWhite = 0xFFFFFFFF;

// What a colour of 0 in a solid skin's list stands for.
enum class ZeroColour {
  kSolid,         // a rectangle of transparent black, as any other colour
  kEmptyElement,  // an element that draws nothing
};

// A packed skin of solid rectangles, one element per colour (border in the same colour), with the
// given parameters.
inline std::vector<uint8_t> SolidSkin(int32_t kind, const std::vector<uint32_t>& colours,
                                      std::vector<int32_t> params = {0, 0, 0, 0},
                                      ZeroColour zero = ZeroColour::kSolid) {
  SkinContent skin;
  skin.version = 18;
  skin.kind = kind;
  skin.params = std::move(params);
  for (uint32_t colour : colours) {
    const auto c = static_cast<int32_t>(colour);
    if (colour == 0 && zero == ZeroColour::kEmptyElement) {
      skin.elements.push_back({-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    } else {
      skin.elements.push_back({-2, 0, 1, 0, c, c, 0, c, 0, 0, 0, 0, 0, 0, 0});
    }
  }
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(EncodePackedSkin(skin, bytes));
  return bytes;
}

}  // namespace lumo::engine
