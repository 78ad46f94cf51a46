// The drawing board: its surface, what Update makes visible, images only the engine issued, and
// the event 659 of every drawing call.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/abi/charts_exports.h"
#include "engine/charts/draw_panel_geometry.h"
#include "engine/charts/tests/board_test_window.h"
#include "engine/abi/shell_exports.h"

namespace lumo::engine {
namespace {

constexpr uint32_t kRed = 0xFFD02020, kBlue = 0xFF2040D0, kGreen = 0xFF20A040;

// One event as the callback received it: the control, the event code and its first argument.
struct Seen {
  int32_t control, code, a1;
};
// The events the panels raised.
struct EventLog {
  std::vector<Seen> seen;
} event_log;

// The callback handed to the boards. It keeps only kEventFirstOwn events, so the log holds one
// entry for each drawing call.
int32_t LUMO_ENGINE_CALL Record(int32_t control, int32_t code, int32_t a1, int32_t, int32_t, int32_t) {
  if (code == kEventFirstOwn) event_log.seen.push_back({control, code, a1});
  return 0;
}

// Reals go to the board as their float bits. R(-1) is the pattern of -1.0f, which the board reads
// as "to the edge".
int32_t R(float value) { return BitsFromReal(value); }
// Colours travel as int32 with their ARGB bits unchanged.
int32_t C(uint32_t colour) { return static_cast<int32_t>(colour); }

// A 2 x 2 24-bit BMP file of one colour, in the system's block form {1, length, bytes}.
std::vector<uint8_t> SolidBmpBlock(uint32_t colour) {
  const std::vector<uint8_t> file = SolidBmp(colour);
  // The block's head is two uint32 words, 1 and the file's length. They are copied in the
  // machine's byte order ahead of the file's bytes.
  const uint32_t head[2] = {1, static_cast<uint32_t>(file.size())};
  std::vector<uint8_t> block(8);
  std::memcpy(block.data(), head, 8);
  block.insert(block.end(), file.begin(), file.end());
  return block;
}

class DrawPanelTest : public ControlWindowTest {
 protected:
  void SetUp() override {
    ControlWindowTest::SetUp();
    // The log is a global shared by every test, so it is emptied before each one.
    event_log.seen.clear();
  }
};

TEST_F(DrawPanelTest, UpdateMakesTheDrawnPixelsVisible) {
  const int32_t board = Make("DrawPanelEx", 100, 60, &Record);
  // Query 1 answers 1 for a board that holds its pictures. The 5000 x 4000 board further down
  // answers 0.
  ASSERT_EQ(GetGraphicsData_DrawPanelEx(board, 1, 0, 0, 0, 0), 1);
  // Clears the whole board to red: R(-1) as width and height reaches to the edges.
  Clear_DrawPanelEx(board, C(kRed), R(0), R(0), R(-1), R(-1), 0);
  // Fill code 150 is solid, so a blue square covers 10 to 30 in both directions.
  DrawRect_DrawPanelEx(board, R(10), R(10), R(20), R(20), 150, 0, C(kBlue), 0);
  // Dash style 0 and width 3 give a solid green vertical line at x = 50.
  DrawLine_DrawPanelEx(board, R(50), R(0), R(50), R(60), 0, 3, C(kGreen), 0);
  EXPECT_EQ(Colour(board, 15, 15), 0xFFFFFFu) << "nothing is shown before Update";

  // A width of 40 covers columns 0 to 39, so (15, 15) is shown but (50, 30) is not.
  Update_DrawPanelEx(board, R(0), R(0), R(40), R(-1), 0);  // only the left part
  EXPECT_EQ(Colour(board, 2, 2), kRed & 0xFFFFFF);
  EXPECT_EQ(Colour(board, 15, 15), kBlue & 0xFFFFFF);
  EXPECT_EQ(Colour(board, 50, 30), 0xFFFFFFu) << "the line lies outside the updated area";

  Update_DrawPanelEx(board, R(0), R(0), R(-1), R(-1), 0);
  ControlUpdateCache();
  auto bitmap = reinterpret_cast<HBITMAP>(ControlGetHBITMAP(board));
  DIBSECTION section{};
  ASSERT_EQ(GetObjectW(bitmap, sizeof section, &section), static_cast<int>(sizeof section));
  const auto* bits = static_cast<const uint32_t*>(section.dsBm.bmBits);
  // Index 30 * bmWidth + 50 lies in column 50, which the line covers on every row.
  EXPECT_EQ(bits[30 * section.dsBm.bmWidth + 50] & 0xFFFFFF, kGreen & 0xFFFFFF);

  // A clear with a transparent colour empties the area: the board's white shows again.
  Clear_DrawPanelEx(board, 0, R(0), R(0), R(-1), R(-1), 0);
  Update_DrawPanelEx(board, R(0), R(0), R(-1), R(-1), 0);
  EXPECT_EQ(Colour(board, 15, 15), 0xFFFFFFu);
}

TEST_F(DrawPanelTest, EveryDrawingCallRaisesItsEvent) {
  const int32_t board = Make("DrawPanelEx", 100, 60, &Record);
  const std::vector<uint8_t> bmp = SolidBmpBlock(kGreen);
  // Loads the BMP block as an image the engine issues and answers its address. An address of 0
  // would mean the load failed.
  const EngineAddress image = LoadImageEx(reinterpret_cast<EngineAddress>(bmp.data()), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  Clear_DrawPanelEx(board, 0, R(0), R(0), R(-1), R(-1), 0);
  // The 2 x 2 source is stretched over 20 x 20 at the top left with opacity 255.
  DrawImage_DrawPanelEx(board, image, R(0), R(0), R(20), R(20), R(0), R(0), R(2), R(2), 255);
  DrawRect_DrawPanelEx(board, R(0), R(0), R(5), R(5), 0, 1, C(kBlue), 0);
  DrawLine_DrawPanelEx(board, R(0), R(0), R(5), R(5), 0, 1, C(kBlue), 0);
  Update_DrawPanelEx(board, R(0), R(0), R(-1), R(-1), 0);
  EXPECT_EQ(GetGraphicsData_DrawPanelEx(board, 1, 0, 0, 0, 0), 1);  // not a drawing call
  // The events arrive in call order, one for each drawing call, and a1 names the call.
  const std::vector<int32_t> expected = {kDrawPanelClear, kDrawPanelImage, kDrawPanelRect, kDrawPanelLine,
                                         kDrawPanelUpdate};
  ASSERT_EQ(event_log.seen.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(event_log.seen[i].control, board);
    EXPECT_EQ(event_log.seen[i].a1, expected[i]);
  }
  EXPECT_EQ(Colour(board, 10, 10), kGreen & 0xFFFFFF) << "the image was drawn";
  DestroyImageEx(image);
}

TEST_F(DrawPanelTest, OnlyImagesTheEngineHoldsAreDrawn) {
  const int32_t board = Make("DrawPanelEx", 60, 40, &Record);
  // A record that looks like an image (first int32 5) but was never issued, an integer, and an
  // image already destroyed: none is touched.
  int32_t forged[8] = {5, 0x12345678, 0, 40, 40, 0, -1, 0};
  const std::vector<uint8_t> bmp = SolidBmpBlock(kRed);
  const EngineAddress destroyed = LoadImageEx(reinterpret_cast<EngineAddress>(bmp.data()), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(destroyed, 0);
  DestroyImageEx(destroyed);
  for (EngineAddress image :
       {reinterpret_cast<EngineAddress>(forged), EngineAddress{0x1234}, destroyed, EngineAddress{0}}) {
    DrawImage_DrawPanelEx(board, image, R(0), R(0), R(40), R(40), R(0), R(0), R(2), R(2), 255);
  }
  Update_DrawPanelEx(board, R(0), R(0), R(-1), R(-1), 0);
  EXPECT_EQ(Colour(board, 10, 10), 0xFFFFFFu);
  // Each refused image call still raises its event: the four image calls and the update make five.
  EXPECT_EQ(event_log.seen.size(), 5u);
}

TEST_F(DrawPanelTest, OtherControlsAndBadNumbersDoNothing) {
  const int32_t button = Make("ButtonEx", 60, 20, &Record);
  Clear_DrawPanelEx(button, C(kRed), R(0), R(0), R(-1), R(-1), 0);
  Update_DrawPanelEx(button, R(0), R(0), R(-1), R(-1), 0);
  // Board calls on a button or on handle 0 answer 0, raise nothing and leave the button without
  // board state.
  EXPECT_EQ(GetGraphicsData_DrawPanelEx(button, 1, 0, 0, 0, 0), 0);
  EXPECT_EQ(GetGraphicsData_DrawPanelEx(0, 1, 0, 0, 0, 0), 0);
  EXPECT_TRUE(event_log.seen.empty());
  EXPECT_EQ(FindControl(button)->kind_state, nullptr);

  const int32_t board = Make("DrawPanelEx", 60, 40, &Record);
  // Only query 1 is answered; query 2 gives 0.
  EXPECT_EQ(GetGraphicsData_DrawPanelEx(board, 2, 0, 0, 0, 0), 0);
  const int32_t nan = 0x7FC00000, inf = 0x7F800000;
  Clear_DrawPanelEx(board, C(kRed), R(0), R(0), R(-1), R(-1), 0);
  // A NaN left and an infinite width leave this rectangle nothing to draw.
  DrawRect_DrawPanelEx(board, nan, R(0), inf, R(10), 150, 0, C(kBlue), 0);
  DrawRect_DrawPanelEx(board, R(-3e38f), R(-3e38f), R(3e38f), R(3e38f), 350, -4, C(kBlue), C(kGreen));
  DrawLine_DrawPanelEx(board, R(0), R(0), inf, R(10), 99, INT32_MAX, C(kBlue), 0);
  // A NaN left makes the update's area empty, so the red clear never becomes visible.
  Update_DrawPanelEx(board, nan, R(0), R(-1), R(-1), 0);
  EXPECT_EQ(Colour(board, 5, 5), 0xFFFFFFu) << "an update of no area shows nothing";
  // Clear, the two rectangles, the line and the update each raised an event despite their numbers,
  // five in all.
  EXPECT_EQ(event_log.seen.size(), 5u);

  // A board too large for its pictures gets none; its calls still reach the callback.
  const int32_t huge = Make("DrawPanelEx", 5000, 4000, &Record);
  // Query 1 answers 0 for a board of 5000 x 4000.
  EXPECT_EQ(GetGraphicsData_DrawPanelEx(huge, 1, 0, 0, 0, 0), 0);
  Clear_DrawPanelEx(huge, C(kRed), R(0), R(0), R(-1), R(-1), 0);
  EXPECT_EQ(event_log.seen.size(), 6u);
}

}  // namespace
}  // namespace lumo::engine
