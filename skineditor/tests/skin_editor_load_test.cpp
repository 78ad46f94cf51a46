// Loading a skin into a skin editor, the model side: the catalogue of its kind and the padding
// up to it, the surplus kept, the kind code alone keeping the texts.
#include <gtest/gtest.h>

#include <cstring>

#include "skineditor/skin_editor_load.h"

namespace lumo::skineditor {
namespace {

std::vector<uint8_t> KindCode(int32_t kind) {
  std::vector<uint8_t> bytes(4);
  std::memcpy(bytes.data(), &kind, 4);
  return bytes;
}

TEST(SkinEditorLoad, KindCodeGivesTheEmptySkinOfItsLayout) {
  struct Case {
    int32_t kind, elements, params;
  };
  for (const Case& c : {Case{1600, 4, 4}, Case{700, 24, 46}, Case{1100, 0, 0}}) {
    skin::SkinInfo skin;
    skin::SkinCatalogue catalogue;
    EXPECT_EQ(PrepareSkinForEditor(skin, KindCode(c.kind), catalogue), skin::SkinBytesForm::kSkin);
    EXPECT_EQ(catalogue.ElementCount, c.elements) << c.kind;
    EXPECT_EQ(skin.GetElementCount(), c.elements) << c.kind;
    EXPECT_EQ(skin.GetParamCount(), c.params) << c.kind;
    for (int32_t p = 1; p <= c.params; ++p) EXPECT_EQ(skin.GetParam(p), 0);
  }
}

// "新建皮肤" loads the engine's default of a kind without built-in skin: its kind code alone, which
// keeps the name and author of the skin shown before; the new elements pack as empty ones.
TEST(SkinEditorLoad, KindCodeKeepsTheNameAndAuthorShownBefore) {
  skin::SkinInfo named;
  named.LoadSkinInfo({});
  named.SetSkinKind(1600);
  named.SetSkinName("按钮");
  named.SetSkinAuthor("lumo");
  skin::SkinInfo skin;
  skin::SkinCatalogue catalogue;
  ASSERT_EQ(PrepareSkinForEditor(skin, named.PackSkinInfo(), catalogue), skin::SkinBytesForm::kSkin);
  ASSERT_EQ(PrepareSkinForEditor(skin, KindCode(700), catalogue), skin::SkinBytesForm::kSkin);
  EXPECT_EQ(skin.GetSkinKind(), 700);
  EXPECT_EQ(skin.GetSkinName(), "按钮");
  EXPECT_EQ(skin.GetSkinAuthor(), "lumo");
  skin::SkinInfo packed;
  packed.LoadSkinInfo(skin.PackSkinInfo());
  ASSERT_EQ(packed.GetElementCount(), 24);
  for (int32_t e = 1; e <= 24; ++e) EXPECT_EQ(packed.GetElementKind(e), skin::kMaterialEmpty) << e;
}

TEST(SkinEditorLoad, SurplusElementsAndParametersStay) {
  skin::SkinInfo big;
  big.LoadSkinInfo(KindCode(1600));
  for (int32_t i = 1; i <= 6; ++i) {
    skin::ElementRecord record{};
    record[0] = skin::kMaterialRectangle;
    record[1] = i;
    big.InsertElement(-1, record, {});
    big.InsertParam(-1, i);
  }
  skin::SkinInfo skin;
  skin::SkinCatalogue catalogue;
  ASSERT_EQ(PrepareSkinForEditor(skin, big.PackSkinInfo(), catalogue), skin::SkinBytesForm::kSkin);
  EXPECT_EQ(catalogue.ElementCount, 4);
  EXPECT_EQ(skin.GetElementCount(), 6);
  EXPECT_EQ(skin.GetElementValues(6)[1], 6);
  EXPECT_EQ(skin.GetParamCount(), 6);
  EXPECT_EQ(skin.GetParam(6), 6);
}

TEST(SkinEditorLoad, DamagedBytesAreToldDamaged) {
  skin::SkinInfo skin;
  skin::SkinCatalogue catalogue;
  ASSERT_EQ(PrepareSkinForEditor(skin, KindCode(700), catalogue), skin::SkinBytesForm::kSkin);
  std::vector<uint8_t> cut = skin.PackSkinInfo();  // the 1,680-byte empty dialog-box skin
  cut.pop_back();
  EXPECT_EQ(PrepareSkinForEditor(skin, cut, catalogue), skin::SkinBytesForm::kDamagedSkin);
  EXPECT_EQ(skin.GetSkinKind(), 700);
  EXPECT_EQ(skin.GetElementCount(), 24);
}

}  // namespace
}  // namespace lumo::skineditor
