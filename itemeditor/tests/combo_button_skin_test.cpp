/*
 * Checks that the built-in button skin packs to 340 bytes. Read back through a fresh SkinInfo, it
 * must give version 18, kind 1600, its name, four parameters of 3, and four element records with
 * field 0 empty and no pictures.
 */
#include <gtest/gtest.h>

#include "itemeditor/combo_button_skin.h"
#include "skin/skin_info.h"

namespace lumo::itemeditor {
namespace {

TEST(ComboButtonSkin, IsTheFixedButtonSkin) {
  const std::vector<uint8_t> bytes = ComboButtonSkin();
  EXPECT_EQ(bytes.size(), 340u);
  skin::SkinInfo info;
  info.LoadSkinInfo(bytes);
  EXPECT_EQ(info.GetVersion(), 18);
  EXPECT_EQ(info.GetSkinKind(), 1600);
  EXPECT_EQ(info.GetSkinName(), "默认皮肤按钮");
  ASSERT_EQ(info.GetParamCount(), 4);
  for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(info.GetParam(i), 3);
  ASSERT_EQ(info.GetElementCount(), 4);
  skin::ElementRecord expected{};
  expected[0] = skin::kMaterialEmpty;  // field 0 -1 in the packed bytes
  for (int32_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(info.GetElementValues(i), expected);
    skin::ByteBlock picture;
    skin::MaterialFields fields;
    info.GetPictureElement(i, picture, fields);
    EXPECT_TRUE(picture.empty());
  }
  // A second build must give the same bytes.
  EXPECT_EQ(ComboButtonSkin(), bytes);
}

}  // namespace
}  // namespace lumo::itemeditor
