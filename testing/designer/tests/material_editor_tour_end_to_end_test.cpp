// The real-input tour of the material editor, opened by a real click on a button skin's picture
// element and a real Enter: every button of its command toolbar and of its two kind toolbars
// clicked for real at the place the channel gives for it, and the drawing board clicked for real.
// Each case is checked by its effect, mostly in the skin the host gets back after the material
// editor's and the skin editor's "确定"; the channel only finds, reads and waits.
//
// Contents:
//   helpers: the skin, element lists, the windows' controls
//   MaterialCommandTour: the command toolbar's buttons
//   MaterialLibraryToolbarTour: the favourites tree's toolbar (library_tour.h)
//   MaterialKindTour: the two kind toolbars, button by button
//   MaterialBoardTour: clicks on the board
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/clipboard_data.h"
#include "dispatch/webview/tests/png_writer.h"
#include "engine/abi/control_properties.h"
#include "forms/material_editor_window.h"
#include "forms/picture_property_editor.h"
#include "forms/skin_editor_window.h"
#include "forms/text_picture_generator.h"
#include "forms/web_picture_editor.h"
#include "platform/framework/kind_table.h"
#include "platform/framework/services.h"
#include "skin/element_list.h"
#include "skin/skin_info.h"
#include "testing/designer/board_points.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/library_tour.h"
#include "testing/designer/samples/picture_button_skin.h"
#include "testing/designer/real_input.h"
#include "testing/designer/tour_commands.h"
#include "testing/designer/tour_run.h"
#include "testing/engine_module_beside.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

using Ids = forms::MaterialEditorIds;
constexpr int32_t kSkinType = 3;
const std::string kSkinWindow = std::to_string(forms::kSkinEditorIds.window);
const std::string kIcons = std::to_string(forms::kSkinEditorIds.icon_list);
const std::string kSkinBar = std::to_string(forms::kSkinEditorIds.command_bar);
constexpr int kSkinOk = 8, kSkinCancel = 9;
const std::string kWindow = std::to_string(Ids::kWindow);
const std::string kCommandBar = std::to_string(Ids::kCommandBar);
const std::string kBoard = std::to_string(Ids::kBoard);
const std::string kPreviewBox = std::to_string(Ids::kPreviewBox);
enum Command { kSave, kChoose, kCopy, kPaste, kExport, kChoosePicture, kPicker, kIconLibrary, kTextPicture,
               kPlaceholder, kOk, kCancel };

// Skins and element lists are read and packed with the engine module beside the test.
void BindEngine() {
  static const bool bound = (testing::BindEngineModuleBesideProgram(), true);
  (void)bound;
}

std::vector<uint8_t> Png(int width, int height, uint32_t colour) {
  const std::vector<uint32_t> pixels(static_cast<size_t>(width * height), colour);
  return test::EncodePng(pixels.data(), width, height);
}

const std::vector<uint8_t> kPicture = Png(100, 50, 0xFF3366CC);
const std::vector<uint8_t> kOtherPicture = Png(20, 10, 0xFFCC6633);
// A picture element without crop or nine-slice, a shadow (fields 10 to 14) and field 9.
constexpr skin::ElementRecord kStart{0, 0, 0, 0, 0, 0, 0, 0, 0, 12345, 3, 0x112233, 4, 1, 0x445566};

// The button skin with element 1 the picture with kStart.
std::vector<uint8_t> ButtonSkin() { return PictureButtonSkin(kPicture, kStart).PackSkinInfo(); }

// A one-element list: a drawn rectangle.
std::vector<uint8_t> RectangleList() {
  BindEngine();
  skin::ElementRecord rectangle{};
  rectangle[0] = 2;
  return skin::PackElementList({{}}, {rectangle}, 0);
}

struct Element {
  skin::ElementRecord record{};
  skin::ByteBlock picture;
};

std::vector<Element> ElementsOf(std::span<const uint8_t> list) {
  BindEngine();
  std::vector<skin::ByteBlock> pictures;
  std::vector<skin::ElementRecord> records;
  skin::UnpackElementList(list, pictures, records, 0, {});
  std::vector<Element> elements;
  for (size_t i = 0; i < records.size(); ++i) elements.push_back({records[i], pictures[i]});
  return elements;
}

// The skin editor's icon 0 clicked for real, then Enter: the material editor opens on element 1.
bool OpenMaterialEditor(TourRun& run) {
  return run.started() && run.Until([&] { return run.Get(kSkinWindow, kIcons, 16) == "0"; }) &&
         run.ClickPart(kSkinWindow, kIcons, 0) && run.Keys({VK_RETURN}) &&
         run.Until([&] { return run.Shows(kWindow, kBoard); });
}

// Once the material editor has closed, the skin editor's "确定": element 1 of the skin the host
// gets.
std::optional<Element> ConfirmSkin(TourRun& run) {
  if (!run.Until([&] { return !run.Shows(kWindow, kBoard); }) || !run.ClickPart(kSkinWindow, kSkinBar, kSkinOk)) {
    ADD_FAILURE() << "the material editor or the skin editor did not close";
    return std::nullopt;
  }
  const auto result = run.Result();
  if (!result || result->first.wparam != 1) {
    ADD_FAILURE() << "the edit did not end as confirmed";
    return std::nullopt;
  }
  BindEngine();
  skin::SkinInfo skin;
  EXPECT_TRUE(skin.LoadSkinInfo(result->second));
  Element element;
  skin.GetElement(1, element.record, element.picture, false, false);
  return element;
}

// The material editor closed with `button`, then the skin confirmed.
std::optional<Element> CloseThenConfirm(TourRun& run, Command button) {
  if (!run.ClickPart(kWindow, kCommandBar, button)) {
    ADD_FAILURE() << "the material editor's button was not clicked";
    return std::nullopt;
  }
  return ConfirmSkin(run);
}

// Both editors cancelled with real clicks: the host gets the skin as it came.
void CancelBoth(TourRun& run) {
  ASSERT_TRUE(run.ClickPart(kWindow, kCommandBar, kCancel));
  ASSERT_TRUE(run.Until([&] { return !run.Shows(kWindow, kBoard); }));
  ASSERT_TRUE(run.ClickPart(kSkinWindow, kSkinBar, kSkinCancel));
  const auto result = run.Result();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->first.wparam, 0u);
}

// A window the material editor opened (a picture source): it shows, and closes when its button
// `button` on its command toolbar `bar` is clicked for real.
void ThroughWindow(TourRun& run, int32_t window, int32_t bar, int button) {
  const std::string id = std::to_string(window), bar_id = std::to_string(bar);
  ASSERT_TRUE(run.Until([&] { return run.Shows(id, bar_id); })) << "window " << window << " did not open";
  ASSERT_TRUE(run.ClickPart(id, bar_id, button));
  ASSERT_TRUE(run.Until([&] { return !run.Shows(id, bar_id); })) << "window " << window << " did not close";
}

// ---- the command toolbar ---------------------------------------------------------------------

std::vector<TourCommandCase> CommandCases() {
  return {
      {"SaveToFile", kSave, {}, "",
       [](TourRun& run, CommandSurroundings& around) {
         std::vector<Element> saved;
         EXPECT_TRUE(run.Until([&] {
           saved = ElementsOf(framework::ReadFileBytes(around.file()).value_or(std::vector<uint8_t>{}));
           return saved.size() == 1 && saved[0].picture == kPicture;
         }));
         CancelBoth(run);
       },
       true},
      {"ChooseFromFile", kChoose, RectangleList(), "",
       [](TourRun& run, CommandSurroundings&) {
         const auto element = CloseThenConfirm(run, kOk);
         ASSERT_TRUE(element);
         EXPECT_EQ(element->record[0], 2);
       },
       true},
      {"Copy", kCopy, {}, "",
       [](TourRun& run, CommandSurroundings& around) {
         const std::optional<std::string> copied = around.clipboard().NextText(kEndToEndWaitMs);
         ASSERT_TRUE(copied);
         const std::vector<Element> elements = ElementsOf(TypedClipboardBytes(*copied, "json"));
         ASSERT_EQ(elements.size(), 1u);
         EXPECT_TRUE(elements[0].picture == kPicture);
         CancelBoth(run);
       }},
      {"Paste", kPaste, {}, ClipboardDataText("json", RectangleList(), ""),
       [](TourRun& run, CommandSurroundings&) {
         const auto element = CloseThenConfirm(run, kOk);
         ASSERT_TRUE(element);
         EXPECT_EQ(element->record[0], 2);
       }},
      {"ExportPicture", kExport, {}, "",
       [](TourRun& run, CommandSurroundings& around) {
         EXPECT_TRUE(run.Until([&] { return framework::ReadFileBytes(around.file()) == kPicture; }));
         CancelBoth(run);
       },
       true},
      {"ChoosePicture", kChoosePicture, kOtherPicture, "",
       [](TourRun& run, CommandSurroundings&) {
         const auto element = CloseThenConfirm(run, kOk);
         ASSERT_TRUE(element);
         EXPECT_TRUE(element->picture == kOtherPicture);
         EXPECT_EQ(element->record[10], 0) << "a new element: no shadow";
       },
       true},
      {"PictureSelector", kPicker, {}, "",
       [](TourRun& run, CommandSurroundings&) {
         constexpr int kSelectorOk = 8;
         ThroughWindow(run, forms::PicturePropertyEditorIds::kWindow, forms::PicturePropertyEditorIds::kCommandBar, kSelectorOk);
         // The selector confirmed with the picture it was given: a new element of that picture.
         const auto element = CloseThenConfirm(run, kOk);
         ASSERT_TRUE(element);
         EXPECT_TRUE(element->picture == kPicture);
         EXPECT_EQ(element->record[10], 0) << "a new element: no shadow";
       }},
      {"IconLibrary", kIconLibrary, {}, "",
       [](TourRun& run, CommandSurroundings&) {
         const std::string web = std::to_string(forms::WebPictureEditorIds::kWindow);
         const std::string browser = std::to_string(forms::WebPictureEditorIds::kBrowser);
         ASSERT_TRUE(run.Until([&] { return run.Shows(web, browser); })) << "the web picture editor did not open";
         // It has no command toolbar: it is closed as its title bar's close button closes it.
         const std::optional<RECT> place = ControlScreenRect(run.client(), web, browser);
         ASSERT_TRUE(place);
         HWND window = ProgramWindowAt(Middle(*place), run.host().process_id());
         ASSERT_NE(window, nullptr);
         PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
         ASSERT_TRUE(run.Until([&] { return !run.Shows(web, browser); }));
         CancelBoth(run);
       }},
      {"TextPicture", kTextPicture, {}, "",
       [](TourRun& run, CommandSurroundings&) {
         constexpr int kGeneratorCancel = 2;
         ThroughWindow(run, forms::TextPictureGeneratorIds::kWindow, forms::TextPictureGeneratorIds::kCommandBar,
                       kGeneratorCancel);
         EXPECT_TRUE(run.Shows(kWindow, kBoard)) << "the material editor stays";
         CancelBoth(run);
       }},
      {"Ok", kOk, {}, "",
       [](TourRun& run, CommandSurroundings&) {
         const auto element = ConfirmSkin(run);
         ASSERT_TRUE(element);
         EXPECT_TRUE(element->picture == kPicture);
         EXPECT_EQ(element->record[9], kStart[9]) << "carried along";
         EXPECT_EQ(element->record[14], kStart[14]);
       }},
      {"Cancel", kCancel, {}, "",
       [](TourRun& run, CommandSurroundings&) {
         const auto element = ConfirmSkin(run);
         ASSERT_TRUE(element);
         EXPECT_TRUE(element->picture == kPicture);
         EXPECT_EQ(element->record, kStart) << "the element as it came";
       }},
  };
}

class MaterialCommandTour : public ::testing::TestWithParam<TourCommandCase> {};

// Each command button the material editor shows clicked for real: the file dialogs answer from a
// script with the case's file, the clipboard holds the case's text, the picture sources it opens
// are closed with their own buttons.
TEST_P(MaterialCommandTour, TheButtonDoesWhatItSays) {
  RunTourCommandCase(GetParam(), kSkinType, ButtonSkin(), [](TourRun& run) { ASSERT_TRUE(OpenMaterialEditor(run)); },
                     kWindow, kCommandBar);
}

INSTANTIATE_TEST_SUITE_P(MaterialEditor, MaterialCommandTour, ::testing::ValuesIn(CommandCases()), &TourCaseName);

// "占位" does nothing and is not shown: it takes no room, so no click reaches it.
TEST(MaterialCommandTourHidden, ThePlaceholderIsNotShown) {
  TourRun run(kSkinType, ButtonSkin());
  ASSERT_TRUE(OpenMaterialEditor(run));
  EXPECT_TRUE(run.PartHidden(kWindow, kCommandBar, kPlaceholder));
  CancelBoth(run);
}

class MaterialLibraryToolbarTour : public ::testing::TestWithParam<LibraryCase> {};

// Each button of the favourites tree's toolbar clicked for real (library_tour.h), in the material
// library folder with material files (".skinrc", copied as they are); both editors are then
// cancelled.
TEST_P(MaterialLibraryToolbarTour, TheButtonChangesTheLibrary) {
  const LibraryWindow window{kSkinType,
                             ButtonSkin(),
                             [](TourRun& run) { ASSERT_TRUE(OpenMaterialEditor(run)); },
                             &CancelBoth,
                             kWindow,
                             std::to_string(Ids::kFavouritesTree),
                             std::to_string(Ids::kFavouritesBar),
                             "resources",
                             ".skinrc"};
  RunLibraryCase(window, GetParam().button);
}

INSTANTIATE_TEST_SUITE_P(MaterialEditor, MaterialLibraryToolbarTour, ::testing::ValuesIn(kLibraryCases),
                         &LibraryCaseName);

// ---- the kind toolbars -----------------------------------------------------------------------

struct KindBar {
  const char* name;
  int32_t bar;
  std::vector<std::pair<int, int32_t>> buttons;  // each button clicked in turn, and its MaterialKind
};

class MaterialKindTour : public ::testing::TestWithParam<KindBar> {};

// Each kind button clicked for real in turn: a drawn kind shows the element in the preview box
// (its skin's one element of that kind); "图片" hides the box.
TEST_P(MaterialKindTour, EachButtonSwitchesTheKind) {
  const KindBar& c = GetParam();
  TourRun run(kSkinType, ButtonSkin());
  ASSERT_TRUE(OpenMaterialEditor(run));
  const std::string bar = std::to_string(c.bar);
  const auto previewed_kind = [&]() -> int32_t {
    if (run.Get(kWindow, kPreviewBox, 5) != "1") return 0;  // hidden: a picture
    const std::optional<std::string> shown = run.Get(kWindow, kPreviewBox, props::MinutesboxEx::kSkin);
    skin::SkinInfo skin;
    if (!shown || !skin.LoadSkinInfo(golden::Hex(*shown)) || skin.GetElementCount() < 1) return -1;
    return skin.GetElementKind(1);
  };
  BindEngine();
  for (const auto& [button, kind] : c.buttons) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(run.ClickPart(kWindow, bar, button));
    EXPECT_TRUE(run.Until([&] { return previewed_kind() == kind; })) << "shows " << previewed_kind();
  }
  CancelBoth(run);
}

INSTANTIATE_TEST_SUITE_P(MaterialEditor, MaterialKindTour,
                         ::testing::Values(KindBar{"FrameKinds", Ids::kFrameKindBar, {{0, 12}, {1, 13}, {2, 22}, {3, 23}}},
                                           // "图片" last: the element starts as a picture.
                                           KindBar{"ShapeKinds", Ids::kShapeKindBar,
                                                   {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 102}, {6, 103}, {7, 104},
                                                    {0, 0}}}),
                         [](const ::testing::TestParamInfo<KindBar>& info) { return std::string(info.param.name); });

// ---- the board -------------------------------------------------------------------------------

struct BoardCase {
  const char* name;
  POINT pixel;  // of the 100 x 50 picture, clicked where the board shows it
  test_input::MouseButton button;
  WORD held;
  std::vector<std::pair<size_t, int32_t>> fields;  // what the element's record then holds
};

// The board's size follows the screen (on a 1600 x 1000 screen the picture shows 617 x 309 from
// (30, 87) on a 677 x 483 board): each click lands where the board shows the picture pixel.
const BoardCase kBoardCases[] = {
    {"LeftClickSetsTheNineSliceCorner", {50, 25}, test_input::MouseButton::kLeft, 0, {{5, 50}, {6, 25}}},
    {"RightClickSetsTheNineSliceOppositeCorner", {75, 40}, test_input::MouseButton::kRight, 0, {{7, 25}, {8, 10}}},
    {"CtrlClickSetsTheCropCorner", {5, 3}, test_input::MouseButton::kLeft, VK_CONTROL,
     {{1, 5}, {2, 3}, {3, 95}, {4, 47}}},
};

class MaterialBoardTour : public ::testing::TestWithParam<BoardCase> {};

TEST_P(MaterialBoardTour, TheClickSetsTheLines) {
  const BoardCase& c = GetParam();
  TourRun run(kSkinType, ButtonSkin());
  ASSERT_TRUE(OpenMaterialEditor(run));
  const std::optional<skineditor::BoardGeometry> board =
      PictureOnBoard(run.Get(kWindow, kBoard, framework::kPropWidth), run.Get(kWindow, kBoard, framework::kPropHeight),
                     100, 50);
  ASSERT_TRUE(board);
  ASSERT_TRUE(run.ClickAt(kWindow, kBoard, BoardPointOf(*board, c.pixel.x, c.pixel.y), c.button, c.held));
  const auto element = CloseThenConfirm(run, kOk);
  ASSERT_TRUE(element);
  for (const auto& [field, value] : c.fields) EXPECT_EQ(element->record[field], value) << "field " << field;
}

INSTANTIATE_TEST_SUITE_P(MaterialEditor, MaterialBoardTour, ::testing::ValuesIn(kBoardCases),
                         [](const ::testing::TestParamInfo<BoardCase>& info) { return std::string(info.param.name); });

// ---- Tab through the number fields -------------------------------------------------------

// The first number field of the material editor's rows clicked for real: Tab moves the keys on to
// the next row's field and digits typed for real land there; Shift+Tab brings them back.
TEST(MaterialTabTour, TabMovesThroughTheNumberFields) {
  TourRun run(kSkinType, ButtonSkin());
  ASSERT_TRUE(OpenMaterialEditor(run));
  std::vector<RowField> fields;
  ASSERT_TRUE(run.Until([&] {
    fields.clear();
    for (int row = 1; row <= 20 && fields.size() < 2; ++row) {
      const std::optional<RowField> field = FindRowField(run.client(), row);
      if (field && field->key_event == 12 && field->window == kWindow) fields.push_back(*field);
    }
    return fields.size() == 2;
  })) << "the material editor shows no two number fields";
  const auto focused = [&](const RowField& f) { return run.Until([&] { return HasFocus(run.client(), f.window, f.control); }); };
  const auto text = [&](const RowField& f) { return run.Get(f.window, f.control, f.text_property); };
  ASSERT_TRUE(run.Click(fields[0].window, fields[0].control));
  ASSERT_TRUE(focused(fields[0]));
  ASSERT_TRUE(run.Keys({VK_TAB}));
  EXPECT_TRUE(focused(fields[1])) << "Tab did not reach the next field";
  ASSERT_TRUE(run.Keys({'A'}, VK_CONTROL));
  ASSERT_TRUE(run.Keys({'4', '2'}));
  EXPECT_TRUE(run.Until([&] { return text(fields[1]) == "42"; })) << text(fields[1]).value_or("nothing");
  ASSERT_TRUE(run.Keys({VK_TAB}, VK_SHIFT));
  EXPECT_TRUE(focused(fields[0])) << "Shift+Tab did not go back";
}

}  // namespace
}  // namespace lumo::designer
