/*
 * Tests the skin editor's pure helpers. It checks how menu titles map to commands, how key
 * messages become commands or grid moves on four-item rows, and the icon-list geometry chain. It
 * also checks which editor and thumbnail each slot gets in two catalogues, clearing and inserting
 * numbered elements, and the kinds the chooser offers. Each table row holds inputs and the
 * expected outputs traced through one call.
 */
#include <gtest/gtest.h>

#include <array>

#include "skineditor/element_commands.h"
#include "skineditor/chooser_kinds.h"

namespace lumo::skineditor {
namespace {

using C = ElementCommand;

TEST(ElementCommands, TitlesNameCommandsAndTheNestedInsertNamesNone) {
  EXPECT_EQ(ElementCommandOfTitle("复制N"), C::kCopyN);
  EXPECT_EQ(ElementCommandOfTitle("复制"), C::kCopy);
  EXPECT_EQ(ElementCommandOfTitle("粘贴N"), C::kPasteN);
  EXPECT_EQ(ElementCommandOfTitle("向后插入"), C::kInsertAfter);
  EXPECT_EQ(ElementCommandOfTitle("删除"), C::kDelete);
  // A title without a matching command, such as this one or an empty string, yields kNone.
  EXPECT_EQ(ElementCommandOfTitle("插入"), C::kNone);
  EXPECT_EQ(ElementCommandOfTitle(""), C::kNone);
}

TEST(ElementCommands, KeysGiveCommandsAndMoves) {
  struct Case {
    int32_t message, key;
    bool shift, ctrl;
    int32_t selected, count;
    std::vector<C> commands;
    std::optional<int32_t> select;
  };
  // With 11 items a step down adds 4 (3 to 7) and a step up subtracts 4 (7 to 3). Steps past
  // either end clamp to the first or last item (9 to 10, 2 to 0). With no selection (-1) any arrow
  // selects 0, and an empty list never moves.
  const Case cases[] = {
      {256, 40, false, false, 9, 11, {}, 10},   // Down on 9 of 11: the last item
      {256, 38, false, false, 2, 11, {}, 0},    // Up on 2
      {256, 37, false, false, -1, 11, {}, 0},   // Left with nothing selected
      {256, 39, false, false, -1, 11, {}, 0},
      {256, 39, false, false, 10, 11, {}, 10},
      {256, 40, false, false, 3, 11, {}, 7},
      {256, 38, false, false, 7, 11, {}, 3},
      {256, 40, false, false, 0, 0, {}, std::nullopt},  // an empty list does not move
      {256, 46, false, false, 0, 0, {}, std::nullopt},
      {256, 46, false, false, 2, 4, {C::kClear}, std::nullopt},
      {256, 13, false, false, 2, 4, {C::kEdit}, std::nullopt},
      {256, 13, false, false, -1, 4, {}, std::nullopt},
      {256, 88, false, true, 1, 4, {C::kCopy, C::kClear}, std::nullopt},
      {256, 67, false, true, 1, 4, {C::kCopy}, std::nullopt},
      {256, 81, false, true, 1, 4, {C::kCopyN}, std::nullopt},
      {256, 86, false, true, 1, 4, {C::kPaste}, std::nullopt},
      {256, 87, false, true, 1, 4, {C::kPasteN}, std::nullopt},
      {256, 67, true, true, 1, 4, {C::kCopyN}, std::nullopt},  // Shift wins over Ctrl
      {256, 87, true, false, 1, 4, {C::kPasteN}, std::nullopt},
      {256, 88, true, false, 1, 4, {}, std::nullopt},
      {256, 40, true, false, 1, 4, {}, std::nullopt},  // no moves while Shift is held
      {257, 40, false, false, 1, 4, {}, std::nullopt},  // key up
  };
  // Each case checks both the command list and the new selection, so a key yields commands, a
  // move, or neither, never both.
  for (const auto& c : cases) {
    ElementKeyAction action = ElementKeyActionOf(c.message, c.key, c.shift, c.ctrl, c.selected, c.count);
    EXPECT_EQ(action.commands, c.commands) << c.key << " shift " << c.shift << " ctrl " << c.ctrl;
    EXPECT_EQ(action.select, c.select) << c.key << " on " << c.selected << " of " << c.count;
  }
}

TEST(ElementCommands, IconGeometryKeepsFourItemsToARow) {
  // Item width, item height, icon width, icon height.
  struct Case { int32_t width, spacing; std::array<int32_t, 4> geometry; };
  // In every row the icon is 10 narrower and 30 lower than its item (189 to 179, 141 to 111).
  // Spacing 6 and -6 give the same result, so only the spacing's size matters.
  const Case cases[] = {
      {776, 0, {189, 141, 179, 111}},
      {776, 6, {184, 138, 174, 108}},
      {776, -6, {184, 138, 174, 108}},
      {371, 0, {87, 63, 77, 33}},
  };
  for (const auto& c : cases) {
    // Chained as the skin editor sets them on its icon list.
    const int32_t item_width = IconItemWidth(c.width, c.spacing);
    const int32_t item_height = IconItemHeight(item_width);
    EXPECT_EQ((std::array{item_width, item_height, IconWidth(item_width), IconHeight(item_height)}), c.geometry)
        << c.width << " " << c.spacing;
  }
}

TEST(ElementCommands, SlotTypesPickTheEditorAndTheIcon) {
  // Kind 700's catalogue gives its slots different editors, while kind 1000's gives the material
  // editor to every slot.
  skin::SkinCatalogue dialog;
  skin::BuildSkinCatalogue(700, dialog);
  using E = ElementEditor;
  const std::pair<int32_t, E> editors[] = {{1, E::kNestedSkin}, {2, E::kFont},       {3, E::kCursorSet},
                                           {4, E::kControlButtons}, {5, E::kNestedSkin}, {23, E::kNestedSkin},
                                           {25, E::kMaterial},      {0, E::kMaterial}};
  for (const auto& [element, editor] : editors) EXPECT_EQ(ElementEditorOf(dialog, element), editor) << element;

  skin::SkinCatalogue window;
  skin::BuildSkinCatalogue(1000, window);
  for (int32_t i = 1; i <= window.ElementCount; ++i) EXPECT_EQ(ElementEditorOf(window, i), E::kMaterial) << i;

  using T = ThumbnailSource;
  EXPECT_EQ(ThumbnailSourceOf(dialog, 2, skin::kMaterialPicture), T::kDocumentIcon);
  EXPECT_EQ(ThumbnailSourceOf(window, 1, skin::kMaterialEmpty), T::kNone);
  EXPECT_EQ(ThumbnailSourceOf(window, 1, skin::kMaterialPicture), T::kPicture);
  EXPECT_EQ(ThumbnailSourceOf(window, 1, skin::kMaterialRectangle), T::kDrawn);
  // A slot number past the catalogue's end falls back to the picture thumbnail.
  EXPECT_EQ(ThumbnailSourceOf(dialog, 99, skin::kMaterialPicture), T::kPicture);  // past the catalogue
}

// Builds a skin of `count` appended elements; element i has i in record field 1 and a one-byte
// picture of i, so shifts show in the values.
skin::SkinInfo Numbered(int32_t count) {
  skin::SkinInfo skin;
  skin.LoadSkinInfo({});
  for (int32_t i = 1; i <= count; ++i) {
    skin::ElementRecord r{};
    r[1] = i;
    skin.InsertElement(-1, r, skin::ByteBlock{static_cast<uint8_t>(i)});
  }
  return skin;
}

TEST(ElementCommands, ClearAndInsertWorkOnTheNumberedElement) {
  skin::SkinInfo skin = Numbered(8);
  // Clearing resets the kind to empty, zeroes the record and drops the picture, while the element
  // count stays the same.
  ClearSkinElement(skin, 2);
  EXPECT_EQ(skin.GetElementKind(2), skin::kMaterialEmpty);
  EXPECT_EQ(skin.GetElementValues(2)[1], 0);
  skin::ElementRecord r;
  skin::ByteBlock picture;
  skin.GetElement(2, r, picture, true, false);
  EXPECT_TRUE(picture.empty());

  // Inserting before element 3 shifts old element 3 to position 4. Inserting after the last (9)
  // appends at 10 and leaves 9 holding old 8.
  InsertBlankElement(skin, 3, false);
  EXPECT_EQ(skin.GetElementCount(), 9);
  EXPECT_EQ(skin.GetElementValues(3), skin::ElementRecord{});
  EXPECT_EQ(skin.GetElementValues(4)[1], 3);

  InsertBlankElement(skin, 9, true);  // after the last: appended
  EXPECT_EQ(skin.GetElementCount(), 10);
  EXPECT_EQ(skin.GetElementValues(9)[1], 8);
  EXPECT_EQ(skin.GetElementValues(10), skin::ElementRecord{});
}

}  // namespace
}  // namespace lumo::skineditor

namespace lumo::skineditor {
namespace {

// Without the leave-out there are 39 kinds from 700 to 4500. With it there are 36, starting at
// 1000.
TEST(ChooserKinds, AllKindsFrom700OrWithoutTheFirstThreeFrom1000) {
  const auto all = ChooserKindsOffered(false);
  ASSERT_EQ(all.size(), 39u);
  EXPECT_EQ(all.front(), 700);
  EXPECT_EQ(all.back(), 4500);
  EXPECT_EQ(skin::SkinKindCaption(all[4]), "1100.滤镜EX");
  const auto nested = ChooserKindsOffered(true);
  ASSERT_EQ(nested.size(), 36u);
  EXPECT_EQ(nested.front(), 1000);
}

}  // namespace
}  // namespace lumo::skineditor
