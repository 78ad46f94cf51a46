// The nested item-list window on real engine controls: OpenItemListEditor runs it modally and
// answers the committed bytes after "确定", its input after "取消" or any other closing. The
// window is driven through the automation channel from inside its modal loop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "dispatch/edit_session.h"
#include "editors/items/item_list_editor_window.h"
#include "itemdata/item_data_editor.h"
#include "itemdata/type_catalog.h"
#include "platform/framework/framework.h"
#include "platform/framework/standin/automation_client.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/form_window_test.h"
#include "testing/modal_steps.h"
#include "testing/golden_bytes.h"

namespace lumo::editors {
namespace {

using designer::ItemWindowSample;
using designer::kItemWindowSamples;

using Actions = std::function<bool(framework::AutomationClient&)>;

// Opens the nested window on the input; once it is up, `actions` run inside its modal loop (or,
// with `destroy`, the window is destroyed). A failed action leaves no window behind.
std::vector<uint8_t> RunNested(const std::vector<uint8_t>& input, int32_t edit_type, Actions actions,
                               bool destroy = false) {
  const int32_t window = forms::kNestedItemEditorIds.window;
  std::vector<uint8_t> result;
  const auto outcome = lumo::testing::RunModalSteps(
      {lumo::testing::WhenLoaded(window,
                                 [&] {
                                   if (destroy) {
                                     framework::DestroyFormWindow(window);
                                     return;
                                   }
                                   auto client = framework::AutomationClient::Connect(GetCurrentProcessId(), 20000);
                                   if (!client || !actions(*client)) {
                                     ADD_FAILURE() << "a step in the nested window failed";
                                     framework::DestroyFormWindow(window);
                                   }
                                 })},
      [&] { result = OpenItemListEditor(input, edit_type, nullptr); }, [window] { framework::DestroyFormWindow(window); });
  EXPECT_TRUE(outcome.ok()) << outcome;
  return result;
}

const ItemWindowSample& CursorSetSample() {
  for (const auto& s : kItemWindowSamples)
    if (s.edit_type == 10) return s;
  return kItemWindowSamples[0];
}

// Presses the command button, after the sample's change when one is given.
Actions Press(int index, const ItemWindowSample* change = nullptr) {
  return [index, change](framework::AutomationClient& client) {
    if (change && !designer::MakeSampleChange(client, *change, 20000)) return false;
    const auto answer = client.Request({"press", "0", "辅助功能工具条EX7", "0", std::to_string(index)});
    return answer && !answer->empty() && (*answer)[0] == "ok";
  };
}

class NestedItemEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lumo::testing::StartFrameworkWithEngine();
    ASSERT_TRUE(binding::BoundEntries().ControlGetWidth) << "LumoCore_X32.dll beside the test";
    PlugNestedItemListEditor(&nested_window_);
  }
  void TearDown() override { PlugNestedItemListEditor(nullptr); }

 private:
  NestedItemEditorWindow nested_window_;  // owned here as the program's registry owns it
};

TEST_F(NestedItemEditorTest, OkAnswersTheCommittedBytesCancelAndClosingTheInput) {
  const ItemWindowSample& s = CursorSetSample();
  const std::vector<uint8_t> input = golden::Hex(s.sample);
  EXPECT_EQ(golden::ToHex(RunNested(input, 10, Press(7))), golden::ToHex(input));
  EXPECT_EQ(golden::ToHex(RunNested(input, 10, Press(7, &s))), golden::ToHex(golden::Hex(s.changed)));
  EXPECT_EQ(RunNested(input, 10, Press(8, &s)), input);
  EXPECT_EQ(RunNested(input, 10, {}, /*destroy=*/true), input);
  EXPECT_FALSE(framework::IsWindowLoaded(forms::kNestedItemEditorIds.window));
}

// The window's own steps (select an item, type into one of its rows, "新增", "确定") give the bytes
// the editor gives alone, for every sample kind: the panel's rows on real controls read back what
// they showed and what was typed.
TEST_F(NestedItemEditorTest, ChangeThroughTheWindowGivesTheEditorsBytes) {
  for (const ItemWindowSample& s : kItemWindowSamples) {
    SCOPED_TRACE(s.edit_type);
    itemdata::testing_hooks::ResetRotatingCounters();
    EXPECT_EQ(golden::ToHex(RunNested(golden::Hex(s.sample), s.edit_type, Press(7, &s))),
              golden::ToHex(golden::Hex(s.changed)));
  }
}

// A cursor set that names no control kind takes the kind of the edit request on "确定"; a request
// naming an edit type (a negative kind) leaves it as it was.
TEST_F(NestedItemEditorTest, CursorSetWithoutAKindTakesTheRequestsControlKind) {
  const std::vector<uint8_t> input = golden::Hex(CursorSetSample().sample);
  auto alone = [&](int32_t request_kind) {
    itemdata::ItemDataEditor e;
    e.EditType = 10;
    e.SetupDataKind();
    e.RequestControlKind = request_kind;
    e.LoadItemData(input);
    return e.CommitItemData().value();
  };
  const int32_t kept = Session().control_kind;
  for (const auto& [request_kind, expected] : {std::pair{2800, alone(2800)}, std::pair{-10, input}}) {
    SCOPED_TRACE(request_kind);
    Session().control_kind = request_kind;
    EXPECT_EQ(golden::ToHex(RunNested(input, 10, {Press(7)})), golden::ToHex(expected));
  }
  Session().control_kind = kept;
  EXPECT_NE(alone(2800), input) << "the sample names no kind";
}

}  // namespace
}  // namespace lumo::editors
