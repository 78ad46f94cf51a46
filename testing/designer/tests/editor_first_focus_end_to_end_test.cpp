// After the load every editor window's first control has the system's keyboard focus, with no
// click: the program's focus window is that control's.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "platform/framework/services.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

using Bytes = std::vector<uint8_t>;

// The name of the control that has the keyboard focus now ("" when none has).
std::string FocusedControl(framework::AutomationClient& client) {
  const auto answer = client.Request({"focus"});
  return answer && answer->size() >= 4 && (*answer)[0] == "ok" ? (*answer)[3] : std::string();
}

Bytes ListSample() {
  for (const auto& sample : kItemWindowSamples) {
    if (sample.edit_type == 9) return golden::Hex(sample.sample);
  }
  return {};
}

TEST(EditorFirstFocusEndToEndTest, TheFirstControlHasTheKeyboardFocusAfterTheLoad) {
  struct Case {
    const char* extension;  // file mode opens the value by it
    Bytes value;
    const char* control;  // the editor's first control
  } cases[] = {
      {".txt", {'a', 0, 'b', 0, 0, 0}, "编辑框EX1"},
      {".FontEx", {}, "字体名称编辑框EX5"},
      {".LayoutEx", {}, "左边编辑框EX1"},
      {".CharFormatEx", {}, "编辑框EX1"},
      {".WebPageEx", {}, "模式组合框EX"},
      {".AttrEx", {}, "模式组合框EX"},
      {".ListDataEx", ListSample(), "编辑项目树形列表框EX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extension);
    DesignerHost host;
    const std::string path = host.data_file() + c.extension;
    ASSERT_TRUE(StartFileModeEdit(host, path, c.value));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(AskUntilOk(client, {"get", "0", c.control, "0"}));
    ASSERT_TRUE(client.Sync(kEndToEndWaitMs));
    EXPECT_EQ(FocusedControl(client), c.control);
    framework::DeleteFileAt(path);
  }
}

}  // namespace
}  // namespace lumo::designer
