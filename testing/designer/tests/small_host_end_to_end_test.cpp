// The editors docked in a small host window, in the real program under Wine: the designer gives a
// host window of 1320 x 700, smaller than the skin and layout editors, and each editor's "确定",
// clicked for real at the place the channel gives on its command bar, ends the edit as confirmed.
// The channel only finds, reads and waits.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/layout/layout_record.h"
#include "forms/editor_toolbar_buttons.h"
#include "forms/font_property_editor.h"
#include "forms/item_list_editor_window.h"
#include "forms/layout_editor.h"
#include "forms/skin_editor_window.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/real_input.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/designer/samples/skin_samples.h"
#include "testing/designer/samples/value_samples.h"
#include "testing/designer/value_window_run.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr int kHostWidth = 1320, kHostHeight = 700;
constexpr char kCommandBar[] = "辅助功能工具条EX7";

struct SmallHostCase {
  const char* name;
  int32_t edit_type;
  std::vector<uint8_t> (*value)();
  int32_t window;
  std::span<const forms::ToolbarButtonLayout> buttons;
};

std::vector<uint8_t> ItemList() { return golden::Hex(kItemWindowSamples[0].sample); }
std::vector<uint8_t> Layout() { return std::vector<uint8_t>(kLayoutRecordSize, 0); }

const SmallHostCase kCases[] = {
    {"Skin", 3, ButtonSkinSample, forms::kSkinEditorIds.window, forms::kSkinEditorButtons},
    {"Layout", 25, Layout, forms::LayoutEditorIds::kWindow, forms::kLayoutEditorButtons},
    {"ItemList", kItemWindowSamples[0].edit_type, ItemList, forms::kItemListEditorIds.window,
     forms::kItemListEditorButtons},
    {"Font", 4, SimSun12Bold, forms::FontPropertyEditorIds::kWindow, forms::kFontEditorButtons},
};

class SmallHostTest : public ::testing::TestWithParam<SmallHostCase> {};

// The whole command bar lies in the host's client area, and a real click on its "确定" ends the
// edit as confirmed.
TEST_P(SmallHostTest, OkIsInViewAndEndsTheEdit) {
  const SmallHostCase& c = GetParam();
  ValueWindowRun run(c.edit_type, c.value(), kCommandBar, kHostWidth, kHostHeight);
  ASSERT_TRUE(run.started());
  const std::string window = std::to_string(c.window);
  ASSERT_TRUE(run.client().Sync(kEndToEndWaitMs));
  const std::optional<RECT> bar = ControlScreenRect(run.client(), window, kCommandBar);
  ASSERT_TRUE(bar.has_value());
  RECT host{};
  GetClientRect(run.host().window(), &host);
  MapWindowPoints(run.host().window(), nullptr, reinterpret_cast<POINT*>(&host), 2);
  EXPECT_GE(bar->top, host.top);
  EXPECT_LE(bar->bottom, host.bottom) << "the command bar ends below the host's client area";
  ASSERT_TRUE(run.ClickPart(window, kCommandBar, forms::ToolbarButtonIndex(c.buttons, "确定")));
  const std::optional<EditDone> done = run.Result();
  ASSERT_TRUE(done.has_value());
  EXPECT_EQ(done->wparam, 1u);
}

INSTANTIATE_TEST_SUITE_P(Editors, SmallHostTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SmallHostCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumo::designer
