#include "skinpreview/gallery_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumo::skinpreview {
namespace {

TEST(GalleryGeometryTest, ScaleForDpiRoundsToTheNearest) {
  struct Case {
    int32_t value, percent, scaled;
  };
  for (const Case& c : {Case{262, 100, 262}, Case{262, 125, 328}, Case{262, 150, 393}, Case{120, 125, 150},
                        Case{3, 150, 5}, Case{0, 150, 0}}) {
    EXPECT_EQ(ScaleForDpi(c.value, c.percent), c.scaled) << c.value << " at " << c.percent;
  }
}

// The page tabs' row of 28 comes on top of the sample's room; a sample's window is wide enough
// for the row of six page heads (374) inside the tab control (3 to each side).
TEST(GalleryGeometryTest, WindowSizeFollowsTheSampleWithAFloor) {
  EXPECT_EQ(forms::kGalleryHeadsRowWidth, 374);
  EXPECT_EQ(GallerySize({212, 40}, 100), (Size{380, 148}));   // the button sample: the heads' floor
  EXPECT_EQ(GallerySize({100, 20}, 100), (Size{380, 148}));
  EXPECT_EQ(GallerySize({400, 300}, 150), (Size{675, 582}));
  EXPECT_EQ(EmptyGallerySize(100), (Size{240, 120}));
  EXPECT_EQ(EmptyGallerySize(125), (Size{300, 150}));
  EXPECT_EQ(SmallestSampleGallerySize(100), (Size{380, 120}));
  // Shrunk to the smallest, the tab control still holds every head.
  EXPECT_GE(LayOutGallery(SmallestSampleGallerySize(100), {212, 40}, 96).tab.width, forms::kGalleryHeadsRowWidth);
}

// The dialog skin's four demo buttons: two rows of two as the layout has them, one row of four, or
// one column; the group holds them with its margins.
TEST(GalleryGeometryTest, DemoButtonsArrangeInColumns) {
  const ButtonArrangement two = ArrangeDemoButtons(4, 2, forms::kDemoButtonGrid);
  EXPECT_EQ(two.group, (Size{250, 116}));
  EXPECT_EQ(two.buttons, (std::vector<Rect>{{12, 30, 110, 32}, {128, 30, 110, 32}, {12, 72, 110, 32}, {128, 72, 110, 32}}));
  const ButtonArrangement row = ArrangeDemoButtons(4, 4, forms::kDemoButtonGrid);
  EXPECT_EQ(row.group, (Size{482, 74}));
  EXPECT_EQ(row.buttons.back(), (Rect{360, 30, 110, 32}));
  const ButtonArrangement column = ArrangeDemoButtons(4, 1, forms::kDemoButtonGrid);
  EXPECT_EQ(column.group, (Size{134, 200}));
  EXPECT_EQ(column.buttons.back(), (Rect{12, 156, 110, 32}));
  // More columns than buttons: one row.
  EXPECT_EQ(ArrangeDemoButtons(4, 9, forms::kDemoButtonGrid).group, row.group);
}

TEST(GalleryGeometryTest, PlacementKeepsAMovedWindowOfTheSameSize) {
  const Rect screen{0, 0, 1920, 1080};
  const Size wanted{262, 120};
  const Rect home{1920 - 262 - 25, (1080 - 120) / 2, 262, 120};
  const Rect moved{100, 200, 262, 120};
  EXPECT_EQ(PlaceGallery(true, moved, wanted, screen), home);                            // new window
  EXPECT_EQ(PlaceGallery(false, moved, wanted, screen), moved);                          // user's place
  EXPECT_EQ(PlaceGallery(false, {1920, 200, 262, 120}, wanted, screen), (Rect{1920, 200, 262, 120}));
  EXPECT_EQ(PlaceGallery(false, {1921, 200, 262, 120}, wanted, screen), home);           // off the screen
  EXPECT_EQ(PlaceGallery(false, {100, 200, 240, 120}, wanted, screen), home);            // other width
  EXPECT_EQ(PlaceGallery(false, {100, 200, 262, 121}, wanted, screen), home);            // other height
  // A window taller than the screen sits above its top rather than below the middle.
  EXPECT_EQ(PlaceGallery(true, {}, {240, 121}, {0, 0, 800, 100}), (Rect{535, -10, 240, 121}));
  // The work area's own origin counts (a taskbar at the left or top).
  EXPECT_EQ(PlaceGallery(true, {}, wanted, {40, 30, 1880, 1050}), (Rect{1920 - 262 - 25, 30 + (1050 - 120) / 2, 262, 120}));
}

// The sample sits in the middle of the page, below the row of page tabs, which it leaves clear.
TEST(GalleryGeometryTest, SampleSitsInTheMiddleOfThePageUnderTheTabs) {
  const GalleryInnerLayout layout = LayOutGallery({262, 148}, {212, 40}, 60);
  EXPECT_EQ(layout.tab, (Rect{3, 35, 256, 108}));
  EXPECT_EQ(layout.toggle_left, 262 - 60 - 30);
  EXPECT_EQ(layout.sample, (Rect{22, 48, 212, 40}));
  // Odd leftovers are cut, not rounded.
  EXPECT_EQ(LayOutGallery({263, 149}, {212, 40}, 60).sample, (Rect{22, 48, 212, 40}));
  // Every sample of the largest size stays under the tabs and inside the tab control.
  for (const Size sample : {Size{480, 300}, Size{80, 26}, Size{260, 300}}) {
    const GalleryInnerLayout big = LayOutGallery(GallerySize(sample, 100), sample, 96);
    EXPECT_GE(big.sample.y, kGalleryTabRow) << sample.width;
    EXPECT_LE(big.sample.y + big.sample.height, big.tab.height) << sample.width;
    EXPECT_GE(big.sample.x, 0) << sample.width;
    EXPECT_LE(big.sample.x + big.sample.width, big.tab.width) << sample.width;
  }
}

// Wherever the editors leave room, the gallery covers none of them (their library trees at the
// left and value lists or grids at the right alike): whole when it fits beside them, else shrunk
// to the largest free band, never below the smallest size. The skin editor (1541 x 690) and the
// material editor (1600 x 677) stand centred, as they open.
TEST(GalleryGeometryTest, PlacementCoversNoEditor) {
  struct Case {
    Rect screen;
    std::vector<Rect> editors;
    Size wanted;
    Size placed;  // the size it gets
  };
  const auto centred = [](Rect screen, Size editor) {
    return Rect{(screen.width - editor.width) / 2, (screen.height - editor.height) / 2, editor.width, editor.height};
  };
  const Size skin{1541, 690}, material{1600, 677}, table{530, 388}, button{262, 148}, smallest{240, 120};
  const Rect full_hd{0, 0, 1920, 1080}, test_screen{0, 0, 1600, 1000}, wide{0, 0, 2560, 1440};
  const std::vector<Case> cases{
      // 195 free above a centred skin editor on 1920 x 1080: 189 high after the gap of 6.
      {full_hd, {centred(full_hd, skin)}, table, {530, 189}},
      {full_hd, {centred(full_hd, skin)}, button, {262, 148}},
      {full_hd, {centred(full_hd, skin), centred(full_hd, material)}, table, {530, 189}},
      {test_screen, {centred(test_screen, skin)}, table, {530, 149}},
      {test_screen, {centred(test_screen, skin)}, button, {262, 148}},
      // 141 free above the material editor and 142 below it on a lower screen: the larger band.
      {{0, 0, 1600, 960}, {centred({0, 0, 1600, 960}, material)}, table, {530, 136}},
      // 509 free at each side on a wide screen: the right one, the gallery's own side.
      {wide, {centred(wide, skin)}, {460, 388}, {460, 388}},
  };
  for (const Case& c : cases) {
    const Rect placed = PlaceGallery(true, {}, c.wanted, c.screen, c.editors, smallest);
    const std::string where = std::to_string(c.screen.width) + " wanting " + std::to_string(c.wanted.width) + "x" +
                              std::to_string(c.wanted.height);
    EXPECT_EQ((Size{placed.width, placed.height}), c.placed) << where;
    for (const Rect& editor : c.editors) EXPECT_FALSE(placed.Intersects(editor)) << where;
    EXPECT_GE(placed.x, c.screen.x) << where;
    EXPECT_GE(placed.y, c.screen.y) << where;
    EXPECT_LE(placed.x + placed.width, c.screen.x + c.screen.width) << where;
    EXPECT_LE(placed.y + placed.height, c.screen.y + c.screen.height) << where;
  }
  // The right band of the wide screen, 25 from its edge and centred in height.
  const Rect skin_on_wide = centred(wide, skin);
  EXPECT_EQ(PlaceGallery(true, {}, {460, 388}, wide, std::span<const Rect>(&skin_on_wide, 1), smallest),
            (Rect{2560 - 460 - 25, (1440 - 388) / 2, 460, 388}));
  // An editor clear of the right edge leaves the gallery at home.
  const Rect small_editor{448, 240, 1024, 600};
  EXPECT_EQ(PlaceGallery(true, {}, button, full_hd, std::span<const Rect>(&small_editor, 1), smallest),
            (Rect{1920 - 262 - 25, (1080 - 148) / 2, 262, 148}));
  // No room beside an editor that fills the screen: home, as without editors.
  const Rect everywhere{0, 0, 1920, 1080};
  EXPECT_EQ(PlaceGallery(true, {}, button, full_hd, std::span<const Rect>(&everywhere, 1), smallest),
            (Rect{1920 - 262 - 25, (1080 - 148) / 2, 262, 148}));
  // A window the user moved, of the size the rules give, stays.
  const Rect skin_on_full_hd = centred(full_hd, skin);
  const Rect moved{300, 300, 530, 189};
  EXPECT_EQ(PlaceGallery(false, moved, table, full_hd, std::span<const Rect>(&skin_on_full_hd, 1), smallest), moved);
}

// The parts of an editor window the gallery keeps clear of, where the window at `at` shows them.
struct EditorOnScreen {
  std::vector<Rect> commands;   // title bar, command toolbar (确定, 取消)
  std::vector<Rect> worked_in;  // library toolbar and tree, icon list, kind toolbars, board
  std::vector<Rect> read;       // the value list
};
// The skin editor at any size from 1200 x 500 up: the title bar, the library (toolbar and tree)
// at the left, the icon list in the middle giving up width, the value list at the right, and the
// command toolbar under the icons and the values; as measured in the program at 1358 x 690.
EditorOnScreen SkinEditorAt(Rect at) {
  return {{{at.x, at.y, at.width, 34}, {at.x + 448, at.y + at.height - 50, at.width - 456, 40}},
          {{at.x + 16, at.y + 64, 415, 31},
           {at.x + 12, at.y + 100, 424, at.height - 164},
           {at.x + 456, at.y + 64, at.width - 765, at.height - 130}},
          {{at.x + at.width - 293, at.y + 42, 285, at.height - 100}}};
}
// The material editor, 1600 x 677 at its one size: "素材收藏" (toolbar and tree) at the left, the two
// kind toolbars over the board in the middle, the fields at the right, the command toolbar below.
EditorOnScreen MaterialEditorAt(int32_t x, int32_t y) {
  return {{{x, y, 1600, 34}, {x + 420, y + 633, 1176, 36}},
          {{x + 10, y + 64, 400, 30},
           {x + 10, y + 98, 400, 521},
           {x + 428, y + 64, 677, 30},
           {x + 428, y + 98, 677, 30},
           {x + 428, y + 134, 677, 483}}};
}

// With no free band for even the smallest gallery on a 1366 x 768 screen, the gallery keeps the
// size that shows its sample whole and goes as near the screen's right edge and as low as it can
// without covering 确定 and 取消, a title bar or the value list: over the icons, never over the
// library or "素材收藏" at the left.
TEST(GalleryGeometryTest, WithNoRoomTheGalleryKeepsItsSampleWholeOffTheCommands) {
  const Rect screen{0, 0, 1366, 768};
  const Rect host{0, 0, 1366, 768};  // the edit frame's host window, filling the screen
  const Size smallest = SmallestSampleGallerySize(100), table{530, 388}, button{380, 148};
  struct Case {
    const char* what;
    std::vector<Rect> windows;
    EditorOnScreen editor;
    Size wanted;
    Rect placed;
    bool library_free;
  };
  const Rect docked{4, 48, 1358, 690}, near_smallest{83, 104, 1200, 560}, smallest_docked{4, 48, 1200, 500};
  const std::vector<Case> cases{
      // Its foot 6 above the command toolbar at 688, its right 6 left of the value list at 1069.
      {"skin editor docked", {host, docked}, SkinEditorAt(docked), table, {533, 294, 530, 388}, true},
      {"skin editor docked, small sample", {host, docked}, SkinEditorAt(docked), button, {683, 534, 380, 148}, true},
      // No place leaves both the library and the value list free: the library's right part is hidden.
      {"skin editor near its smallest, centred", {near_smallest}, SkinEditorAt(near_smallest), table,
       {454, 220, 530, 388}, false},
      // Home (190 to 578) would cover the command toolbar at 498: up to 6 above it.
      {"skin editor at its smallest, docked", {host, smallest_docked}, SkinEditorAt(smallest_docked), table,
       {375, 104, 530, 388}, false},
      {"material editor", {host, {0, 0, 1600, 677}}, MaterialEditorAt(0, 0), table, {811, 239, 530, 388}, true},
  };
  for (const Case& c : cases) {
    const Rect placed =
        PlaceGallery(true, {}, c.wanted, screen, c.windows, smallest, {c.editor.commands, c.editor.worked_in, c.editor.read});
    EXPECT_EQ(placed, c.placed) << c.what;
    for (const Rect& command : c.editor.commands) EXPECT_FALSE(placed.Intersects(command)) << c.what;
    for (const Rect& read : c.editor.read) EXPECT_FALSE(placed.Intersects(read)) << c.what;
    // The library trees and "素材收藏" lie at the left, reached only where all else is taken.
    EXPECT_EQ(placed.Intersects(c.editor.worked_in[1]), !c.library_free) << c.what;
  }
  // On a larger screen the skin editor stands docked in a host's frame: under its library, left of
  // its command toolbar (846 to 886), where it hides no part of the editor but the frame's foot.
  const Rect test_screen{0, 0, 1600, 1000}, frame{24, 73, 1400, 910}, docked_in_frame{28, 206, 1392, 690};
  EditorOnScreen in_frame = SkinEditorAt(docked_in_frame);
  in_frame.commands.insert(in_frame.commands.end(), {{0, 0, 1600, 34}, {24, 73, 1400, 34}});
  const std::vector<Rect> frame_and_editor{frame, docked_in_frame};
  EXPECT_EQ(PlaceGallery(true, {}, button, test_screen, frame_and_editor, smallest,
                         {in_frame.commands, in_frame.worked_in, in_frame.read}),
            (Rect{90, 852, 380, 148}));
  // Where every place hides some of the value list, the one that hides least of it: a gallery as
  // tall as the screen's room next to a value list, on a screen with no room beside it.
  const Rect narrow_screen{0, 0, 700, 500}, list_window{0, 0, 700, 500};
  const std::vector<Rect> no_commands;
  const std::vector<Rect> no_worked_in;
  const std::vector<Rect> lists{{0, 0, 340, 500}, {400, 0, 300, 150}};
  const Rect least = PlaceGallery(true, {}, {380, 300}, narrow_screen, std::span<const Rect>(&list_window, 1), smallest,
                                  {no_commands, no_worked_in, lists});
  EXPECT_EQ(least, (Rect{320, 200, 380, 300}));
  // The user's own move is kept, over the value list too.
  const Rect moved_over{100, 100, 380, 300};
  EXPECT_EQ(PlaceGallery(false, moved_over, {380, 300}, narrow_screen, std::span<const Rect>(&list_window, 1), smallest,
                         {no_commands, no_worked_in, lists}),
            moved_over);
  // A place that covers none of the parts worked in comes before one nearer the right edge: under
  // the library of a small editor, left of its command toolbar.
  const Rect small_editor{300, 100, 900, 600};
  const std::vector<Rect> small_commands{{300, 100, 900, 34}, {700, 650, 500, 40}};
  const std::vector<Rect> small_worked_in{{310, 140, 380, 480}, {700, 140, 490, 480}};
  EXPECT_EQ(PlaceGallery(true, {}, button, screen, std::span<const Rect>(&small_editor, 1), smallest,
                         {small_commands, small_worked_in}),
            (Rect{314, 620, 380, 148}));
  // Where a band holds the smallest gallery the band rules stand: above the smallest skin editor,
  // centred (128 free above it), shrunk to the band.
  const Rect centred_smallest{83, 134, 1200, 500};
  const EditorOnScreen parts = SkinEditorAt(centred_smallest);
  EXPECT_EQ(PlaceGallery(true, {}, table, screen, std::span<const Rect>(&centred_smallest, 1), smallest,
                         {parts.commands, parts.worked_in}),
            (Rect{1366 - 25 - 530, 0, 530, 128}));
}

// In a window smaller than the sample wants, the sample shrinks to the page, under the tabs.
TEST(GalleryGeometryTest, SampleShrinksToASmallPage) {
  const GalleryInnerLayout layout = LayOutGallery({530, 179}, {480, 300}, 96);
  EXPECT_EQ(layout.tab, (Rect{3, 35, 524, 139}));
  EXPECT_EQ(layout.sample, (Rect{22, kGalleryTabRow + 4, 480, 139 - kGalleryTabRow - 8}));
  EXPECT_EQ(LayOutGallery({240, 120}, {480, 300}, 96).sample.width, 234 - 8);
}

}  // namespace
}  // namespace lumo::skinpreview
