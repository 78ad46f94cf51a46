/*
 * Checks that one picture turns into a whole material file, byte for byte. The file is then read
 * back through the skin unpacker, which must find one element record equal to a default record and
 * the picture's bytes unchanged.
 */
#include "editors/library/material_file_of_picture.h"

#include <gtest/gtest.h>

#include "skin/element_list.h"
#include "testing/golden_bytes.h"

namespace lumo::editors {
namespace {

// A packed record (999999999) of one member, itself a record of 16 members: the picture as
// bytes (type 0B), then fields 0 to 14 as int32 0 (type 03).
constexpr char kGolden[] =
    "FF C9 9A 3B 0C 00 00 00 00 00 00 00 01 00 00 00 0C 00 00 00 00 00 00 00 10 00 00 00 00 00 00 00 56 01 00 00"
    "FF C9 9A 3B 0C 00 00 00 00 00 00 00 10 00 00 00"
    "0B 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 06 00 00 00 89 50 4E 47 01 02"
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";

TEST(MaterialFileOfPictureTest, OnePictureElementWithTheBytesEmbedded) {
  const std::vector<uint8_t> picture = golden::Hex("89 50 4E 47 01 02");
  const std::vector<uint8_t> file = MaterialFileOfPicture(picture);
  // Both sides are compared as hex text, so a mismatch prints the differing bytes in readable
  // form.
  EXPECT_EQ(golden::ToHex(file), golden::ToHex(golden::Hex(kGolden)));

  std::vector<skin::ByteBlock> pictures;
  std::vector<skin::ElementRecord> records;
  skin::UnpackElementList(file, pictures, records, 0, {});
  // ASSERT ends the test on a wrong record count before records[0] is read.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], skin::ElementRecord{});
  // The picture comes back as its own block beside the record.
  EXPECT_EQ(pictures[0], picture);
}

}  // namespace
}  // namespace lumo::editors
