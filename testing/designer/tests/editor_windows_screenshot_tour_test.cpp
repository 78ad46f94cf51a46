// Not a check: with LUMO_SCREENSHOT_STEPS naming a folder (tools/screenshots.sh), opens every
// editor window in file or edit mode on a typical value and stops at each for its screenshot.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dispatch/webview/tests/png_writer.h"
#include "platform/framework/services.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/samples/value_samples.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/designer/screenshot_step.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

using Bytes = std::vector<uint8_t>;

// A text as the engine keeps it: UTF-16LE with its terminator.
Bytes EngineText(std::u16string_view text) {
  Bytes bytes;
  for (char16_t c : text) bytes.insert(bytes.end(), {uint8_t(c & 0xFF), uint8_t(c >> 8)});
  bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

// A 120 x 80 picture whose colours run across and down.
Bytes SamplePicture() {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 120; ++x) pixels.push_back(0xFF000000u | uint32_t(x * 2) << 16 | uint32_t(y * 3) << 8 | 0x90u);
  }
  return test::EncodePng(pixels.data(), 120, 80);
}

// Web content: one address "a" and the text "bc".
Bytes WebContent() {
  return golden::Hex("01 00 00 00 01 00 00 00 04 00 00 00 61 00 00 00 06 00 00 00 62 00 63 00 00 00 01 00 00 00");
}

struct Window {
  std::string name;
  std::string extension;  // what file mode opens the value by; empty: edit mode with `edit_type`
  int32_t edit_type;
  Bytes value;
};

std::vector<Window> ValueWindows() {
  return {
      {"text-editor", ".txt", 2, EngineText(u"属性编辑器的文本\r\n第二行：Lumo 1234\r\n")},
      {"picture-editor", "", 1, SamplePicture()},
      {"skin-editor", ".SkinEx", 3, {0xBC, 0x02, 0, 0}},
      {"font-editor", ".FontEx", 4, SimSun12Bold()},
      {"layout-editor", ".LayoutEx", 25, {}},
      {"char-format-editor", ".CharFormatEx", 13, {}},
      {"para-format-editor", ".ParaFormatEx", 14, {}},
      {"web-content-editor", ".WebPageEx", 11, WebContent()},
      {"attribute-editor", ".AttrEx", 15, {}},
  };
}

// The extension file mode opens each item edit type by.
std::string ItemExtension(int32_t edit_type) {
  switch (edit_type) {
    case 5: return ".CtrlBtnEx";
    case 6: return ".TabDataEx";
    case 7: return ".ToolbarBtnEx";
    case 8: return ".CalendarDataEx";
    case 9: return ".ListDataEx";
    case 10: return ".CurEx";
    case 12: return ".IntsEx";
    case 16: return ".SuperListDataEx";
    case 17: return ".ElemEx";
    case 18: return ".IcoListDataEx";
    case 19: return ".TreeListDataEx";
    case 20: return ".FormListDataEx";
    case 21: return ".PieChartDataEx";
    case 22: return ".BarChartDataEx";
    case 23: return ".CurveChartDataEx";
    case 24: return ".CandleChartDataEx";
    case 26: return ".DownListDataEx";
    case 27: return ".MenuDataEx";
    default: return {};
  }
}

// Starts the program on the window's value, runs `ready` (the editor is there once its command
// toolbar answers) and stops for the screenshot. The host's destructor ends the program after the
// picture (nothing is written). A window that fails is said so and the tour goes on.
void Shoot(const Window& window, const std::function<bool(framework::AutomationClient&)>& ready) {
  SCOPED_TRACE(window.name);
  DesignerHost host;
  const std::string path = StartValueEdit(host, Program(), window.extension, window.edit_type, window.value);
  ASSERT_FALSE(path.empty());
  auto client = Connect(host.process_id());
  EXPECT_TRUE(ready(client) && ShootStep(client, host.process_id(), window.name));
  framework::DeleteFileAt(path);
}

bool EditorShows(framework::AutomationClient& client) { return AskUntilOk(client, {"get", "0", "辅助功能工具条EX7", "0"}); }

TEST(EditorWindowsScreenshotTour, EveryEditorWindow) {
  if (!ScreenshotStepsFolder()) GTEST_SKIP() << "only for screenshots";
  for (const Window& window : ValueWindows()) Shoot(window, EditorShows);
  // A font value of the wrong size: the message box that says so, over the font editor.
  Shoot({"message-box", ".FontEx", 4, Bytes(83, 7)}, [](framework::AutomationClient& client) {
    return DesignerHost::PumpUntil(
        [&] {
          auto boxes = client.Request({"boxes"});
          return boxes && boxes->size() >= 3 && (*boxes)[0] == "ok";
        },
        kEndToEndWaitMs);
  });
  for (const ItemWindowSample& sample : kItemWindowSamples) {
    const Window window{"item-window-" + std::to_string(sample.edit_type), ItemExtension(sample.edit_type),
                        sample.edit_type, golden::Hex(sample.sample)};
    // The sample's chosen item selected, so that its rows show in the panel.
    Shoot(window, [&](framework::AutomationClient& client) {
      return EditorShows(client) &&
             AskUntilOk(client, {"select", "0", "编辑项目树形列表框EX", std::to_string(sample.chosen_item)}) &&
             DesignerHost::PumpUntil([&] { return ItemTreeSelects(client, sample.chosen_item); }, kEndToEndWaitMs);
    });
  }
}

}  // namespace
}  // namespace lumo::designer
