// The boxes' circle picture, byte for byte: a 32-bit top-down BMP.
#include <gtest/gtest.h>

#include "skinpreview/box_pictures.h"
#include "testing/golden_bytes.h"

namespace lumo::skinpreview {
namespace {

TEST(BoxPicturesTest, CirclePictureIsATopDownBmp) {
  // Each pixel is 4 bytes; `in` matches the colour's bytes lowest first.
  const std::string in = "44 33 22 11 ", out = "FF FF FF FF ";
  // The nine pixels of the 3 × 3 picture run out–in–out, in–in–in, out–in–out: corners outside the
  // circle, the middle cross inside.
  EXPECT_EQ(golden::ToHex(CirclePicture(3, 0x11223344)),
            golden::ToHex(golden::Hex("42 4D 5A 00 00 00 00 00 00 00 36 00 00 00 28 00 00 00 03 00 00 00 FD FF FF FF "
                                      "01 00 20 00 00 00 00 00 24 00 00 00 13 0B 00 00 13 0B 00 00 00 00 00 00 "
                                      "00 00 00 00 " +
                                      out + in + out + in + in + in + out + in + out)));
}

}  // namespace
}  // namespace lumo::skinpreview
