// The colour board under real mouse messages: a pick raises event 0 (code 659) once with the
// colour drawn at that point; the program setting the colour raises nothing (wine64).
#include <vector>

#include "engine/controls/colour_board.h"
#include "testing/engine_test_window.h"

namespace lumo::engine {
namespace {

// One pick event: the control that raised it and the ARGB colour it carried.
struct Picked {
  int32_t control;
  uint32_t colour;
};
// The colours the boards reported picked.
struct PickLog {
  std::vector<Picked> picked;
} pick_log;

// Logs only the board's own event (kEventFirstOwn) and reads the colour from a1 as unsigned ARGB.
// Other codes pass unlogged.
int32_t LUMO_ENGINE_CALL Record(int32_t control, int32_t code, int32_t a1, int32_t, int32_t, int32_t) {
  if (code == kEventFirstOwn) pick_log.picked.push_back({control, static_cast<uint32_t>(a1)});
  return 0;
}

class ColourBoardViewTest : public EngineWindowTest {
 protected:
  // One top window serves the whole suite, drawn in the button-face colour.
  static void SetUpTestSuite() { OpenTopWindow(reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)); }
  void SetUp() override {
    EngineWindowTest::SetUp();
    pick_log.picked.clear();
    // Each test makes a fresh 300 by 240 board wired to Record. geometry_ is built from the same
    // size, so the tests can aim at the plane, strip and swatch the view draws.
    board_ = MakeHosted("ColorPickEx", {.width = 300, .height = 240, .event_offset = 1, .callback = &Record});
    geometry_ = ColourBoardLayout(300, 240);
  }

  // SendMessageW runs the board's handling before it returns, so the log is complete when a helper
  // returns. Release carries no MK_LBUTTON, as for a real button-up.
  void Press(int x, int y) { SendMessageW(hosts_[board_], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
  void Drag(int x, int y) { SendMessageW(hosts_[board_], WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
  void Release(int x, int y) { SendMessageW(hosts_[board_], WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
  uint32_t Colour() { return static_cast<uint32_t>(PropertyInt(board_, kBoardColourIndex)); }

  int32_t board_ = 0;
  ColourBoardGeometry geometry_;
};

// The pixel is read before the press, so the expected colour is the one on screen. The log is
// cleared for each case, so exactly one event is counted per click.
TEST_F(ColourBoardViewTest, AClickRaisesEventZeroOnceWithTheColourAtThatPoint) {
  ASSERT_TRUE(SetPropertyInt(board_, kBoardColourIndex, static_cast<int32_t>(0xFF336699u)));
  EXPECT_TRUE(pick_log.picked.empty()) << "setting the colour raises nothing";
  struct Case {
    const char* where;
    int x, y;
  };
  for (const Case& c : {Case{"plane", 100, 50}, Case{"plane corner", 8, 8}, Case{"strip", 280, 120}}) {
    pick_log.picked.clear();
    const uint32_t shown = Pixel(board_, c.x, c.y);
    Press(c.x, c.y);
    Release(c.x, c.y);
    ASSERT_EQ(pick_log.picked.size(), 1u) << c.where;
    EXPECT_EQ(pick_log.picked[0].control, board_);
    EXPECT_EQ(pick_log.picked[0].colour, shown) << c.where;
    EXPECT_EQ(Colour(), shown) << c.where;
  }
}

// Pressing the top left corner of a black board gives red at full value, and the plane is then
// redrawn at that value.
TEST_F(ColourBoardViewTest, APressOnTheBlackPlanePicksTheHueUnderThePointerAtFullValue) {
  ASSERT_TRUE(SetPropertyInt(board_, kBoardColourIndex, static_cast<int32_t>(0xFF000000u)));
  Press(8, 8);  // the plane's top left corner: red at full value
  Release(8, 8);
  ASSERT_EQ(pick_log.picked.size(), 1u);
  EXPECT_EQ(pick_log.picked[0].colour, 0xFFFF0000u);
  EXPECT_EQ(Pixel(board_, 8, 8), 0xFFFF0000u) << "the plane is drawn at full value";
}

// Setting 0xFF000080 gives a value of about half, so the plane's bottom left, at saturation 0, is
// drawn as grey 0x808080.
TEST_F(ColourBoardViewTest, TheProgramsColourShowsWithoutAnEvent) {
  ASSERT_TRUE(SetPropertyInt(board_, kBoardColourIndex, static_cast<int32_t>(0xFFFF0000u)));
  EXPECT_EQ(Pixel(board_, geometry_.swatch.left + 3, geometry_.swatch.top + 3), 0xFFFF0000u) << "the swatch";
  EXPECT_EQ(Pixel(board_, geometry_.strip.left + 3, geometry_.strip.top), 0xFFFF0000u) << "the strip's top";
  ASSERT_TRUE(SetPropertyInt(board_, kBoardColourIndex, static_cast<int32_t>(0xFF000080u)));
  EXPECT_EQ(Pixel(board_, geometry_.plane.left, geometry_.plane.bottom - 1), 0xFF808080u)
      << "the plane at the new colour's value (half): grey at the bottom";
  EXPECT_TRUE(pick_log.picked.empty());
}

// The drag to the same point changes nothing and raises nothing. The press and the drag to (-40,
// -40), held to the corner, make the two events. The strip's press and its drag below the end add
// two more.
TEST_F(ColourBoardViewTest, DragsPickAlongTheWayUpToTheEdges) {
  ASSERT_TRUE(SetPropertyInt(board_, kBoardColourIndex, static_cast<int32_t>(0xFFFFFFFFu)));
  Press(60, 60);
  Drag(60, 60);  // no change: no event
  Drag(-40, -40);
  Release(-40, -40);
  ASSERT_EQ(pick_log.picked.size(), 2u);
  EXPECT_EQ(pick_log.picked[1].colour, 0xFFFF0000u) << "past the top left corner: full red";
  SendMessageW(hosts_[board_], WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
  EXPECT_EQ(pick_log.picked.size(), 2u) << "moves without the button pick nothing";
  // The strip dragged below its end gives black.
  Press(280, 100);
  Drag(280, 900);
  Release(280, 900);
  ASSERT_EQ(pick_log.picked.size(), 4u);
  EXPECT_EQ(pick_log.picked.back().colour, 0xFF000000u);
}

// (20, 220) lies in the footer below the plane, which ends at 188. After the disabled property is
// set, even a plane press raises nothing.
TEST_F(ColourBoardViewTest, TheFooterAndADisabledBoardPickNothing) {
  Press(20, 220);
  Release(20, 220);
  SetPropertyInt(board_, kPropIndexDisabled, 1);
  Press(100, 50);
  Release(100, 50);
  EXPECT_TRUE(pick_log.picked.empty());
}

}  // namespace
}  // namespace lumo::engine
