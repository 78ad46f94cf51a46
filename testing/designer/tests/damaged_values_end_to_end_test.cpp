// Damaged and foreign values in the real program under Wine: a value of the right type that the
// editor cannot read whole is said so in one box, and the program hands back exactly the bytes it
// was given until the user changes something; a paste of garbage under the right type name
// changes nothing. One table per family: the item-list window (host mode, and the reported file
// and edit mode cases), and the single-value editors (host mode).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "common/base64/base64.h"
#include "dispatch/clipboard_data.h"
#include "dispatch/edit_request.h"
#include "dispatch/host_link_messages.h"
#include "common/bytes/kept_original.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/damaged_value_box.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/designer/samples/skin_samples.h"
#include "testing/designer/samples/value_samples.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

using Bytes = std::vector<uint8_t>;
using Client = framework::AutomationClient;
constexpr DWORD kWaitMs = 60000;
constexpr char kCommandBar[] = "辅助功能工具条EX7";
constexpr char kItemToolbar[] = "编辑项目工具条EX1";
constexpr int kPasteButton = 3;

const ItemWindowSample& SampleOf(int32_t edit_type) {
  return *std::find_if(std::begin(kItemWindowSamples), std::end(kItemWindowSamples),
                       [edit_type](const auto& s) { return s.edit_type == edit_type; });
}

Bytes CutBy(const Bytes& bytes, size_t count) { return Bytes(bytes.begin(), bytes.end() - static_cast<ptrdiff_t>(count)); }
Bytes RandomLike(const Bytes& bytes) {
  std::mt19937 random(7);
  Bytes noise(bytes.size());
  for (auto& b : noise) b = static_cast<uint8_t>(random());
  return noise;
}

// What a case does before "确定": nothing, or one change.
using Change = std::function<bool(Client&)>;

// One program start in host mode through which edits run one after another.
class HostEdits {
 public:
  HostEdits() = default;
  // A host of this client size (kShowingHostWidth by kShowingHostHeight shows an editor whole).
  HostEdits(int width, int height) : host_(width, height) {}
  ~HostEdits() {
    if (!started_) return;
    RemovePropW(host_.window(), kHostRunningProperty);
    EXPECT_EQ(host_.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  }
  // Opens the edit of `data`, answers the damaged-value box when one is due, makes the change,
  // presses the button; answers the status the host was told and the data file then.
  std::optional<std::pair<WPARAM, Bytes>> Edit(int32_t edit_type, const Bytes& data, bool damaged, const Change& change,
                                               int button) {
    const size_t done_before = host_.edits_done().size();
    if (!host_.WriteData(data) || !Start(edit_type)) return Failed("start");
    if (damaged && !AnswerDamagedBox(*client_, kDamagedValueText)) return Failed("the damaged-value box");
    if (change && !change(*client_)) return Failed("the change");
    if (!PressCommand(*client_, button)) return Failed("the button");
    if (!DesignerHost::PumpUntil([&] { return host_.edits_done().size() > done_before; }, kWaitMs))
      return Failed("no answer to the host");
    return std::pair{host_.edits_done()[done_before].wparam, host_.ReadData()};
  }
  Client& client() { return *client_; }
  DWORD process_id() const { return host_.process_id(); }

 private:
  bool Start(int32_t edit_type) {
    const bool running = started_;
    started_ = true;
    if (!StartHostModeEdit(host_, HostEditRequest(-edit_type, host_.window()), running)) return false;
    if (!client_) client_ = Connect(host_.process_id());
    return true;
  }
  static std::nullopt_t Failed(const std::string& step) {
    ADD_FAILURE() << "edit step failed: " << step;
    return std::nullopt;
  }

  DesignerHost host_;
  bool started_ = false;
  std::optional<Client> client_;
};

// "新增" on the item toolbar, on the group the window selects after loading.
bool AddItem(Client& client) { return AskUntilOk(client, {"select", "0", kItemToolbar, "0"}); }

constexpr int kItemOk = 7, kItemCancel = 8;

struct ItemCase {
  int32_t edit_type;
  const char* damage;
  Bytes bytes;
};

std::vector<ItemCase> ItemCases() {
  const Bytes list = golden::Hex(SampleOf(9).sample), super_list = golden::Hex(SampleOf(16).sample);
  const Bytes elements = golden::Hex(SampleOf(17).sample), cursors = golden::Hex(SampleOf(10).sample);
  return {
      {9, "cut by one byte", CutBy(list, 1)},
      {9, "cut by half", CutBy(list, list.size() / 2)},
      {9, "random bytes", RandomLike(list)},
      {9, "a super list", super_list},
      {16, "cut by one byte", CutBy(super_list, 1)},
      {17, "cut by half", CutBy(elements, elements.size() / 2)},
      {10, "cut by one byte", CutBy(cursors, 1)},
      {12, "no whole value", golden::Hex("01 02 03")},
  };
}

// Each case: "确定" without a change and "取消" hand back the exact bytes; one change and "确定"
// give a value the editor then opens without a word and hands back unchanged.
TEST(DamagedValuesEndToEndTest, ItemListWindowKeepsADamagedValueUntilAChange) {
  HostEdits run;
  for (const ItemCase& c : ItemCases()) {
    SCOPED_TRACE(std::to_string(c.edit_type) + " " + c.damage);
    const auto unchanged = run.Edit(c.edit_type, c.bytes, true, {}, kItemOk);
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(unchanged->first, 1u);
    EXPECT_EQ(golden::ToHex(unchanged->second), golden::ToHex(c.bytes));

    const auto cancelled = run.Edit(c.edit_type, c.bytes, true, AddItem, kItemCancel);
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->first, 0u);
    EXPECT_EQ(cancelled->second, c.bytes);

    const auto changed = run.Edit(c.edit_type, c.bytes, true, AddItem, kItemOk);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->first, 1u);
    EXPECT_NE(golden::ToHex(changed->second), golden::ToHex(c.bytes));
    const auto again = run.Edit(c.edit_type, changed->second, false, {}, kItemOk);
    ASSERT_TRUE(again);
    EXPECT_EQ(golden::ToHex(again->second), golden::ToHex(changed->second)) << "read whole";
  }
}

// A paste under the window's type name whose data cannot be read is said so and changes nothing
// (粘贴 clicked for real).
TEST(DamagedValuesEndToEndTest, GarbagePasteOfTheRightTypeChangesNothing) {
  const Bytes list = golden::Hex(SampleOf(9).sample);
  ASSERT_TRUE(framework::SetClipboardText(ClipboardDataText("ListDataEx", RandomLike(list), "")));
  HostEdits run(kShowingHostWidth, kShowingHostHeight);
  const auto pasted = run.Edit(9, list, false,
                               [&](Client& client) {
                                 return ClickCommand(client, run.process_id(), kPasteButton) &&
                                        AnswerDamagedBox(client, kDamagedPasteText);
                               },
                               kItemOk);
  ASSERT_TRUE(pasted);
  EXPECT_EQ(pasted->first, 1u);
  EXPECT_EQ(golden::ToHex(pasted->second), golden::ToHex(list));
}

// Clipboard text under the window's own type name whose data is no value: data that does not
// decode as base64, or no data member at all. "粘贴" of it, clicked for real, changes nothing in any
// editor: "确定" then hands back what it hands back without the paste.
TEST(DamagedValuesEndToEndTest, UndecodableDataOfTheTypeIsNothingToPaste) {
  const std::string text = "hello text";
  Bytes char_format = golden::Hex("74 00 00 00 3F 00 00 F8 01 00 00 00 F0 00 00 00");
  char_format.resize(116, 0);
  const struct {
    const char* editor;
    int32_t edit_type;
    const char* type_name;
    int paste;
    int ok;
    Bytes value;
  } cases[] = {
      {"text", 2, "txt", 3, 7, Bytes(text.begin(), text.end())},
      {"picture", 1, "Image", 3, 8, Bytes{1, 2, 3}},
      {"font", 4, "FontEx", 3, 7, SimSun12Bold()},
      {"layout", 25, "LayoutEx", 3, 7, Bytes(164, 0)},
      {"web content", 11, "WebPageEx", 3, 7,
       golden::Hex("01 00 00 00 01 00 00 00 04 00 00 00 61 00 00 00 04 00 00 00 62 00 00 00 01 00 00 00")},
      {"extended attributes", 15, "AttrEx", 3, 7, AttributesSample()},
      {"character format", 13, "CharFormatEx", 3, 5, char_format},
      {"item list", 9, "ListDataEx", kPasteButton, kItemOk, golden::Hex(SampleOf(9).sample)},
      {"skin", 3, "SkinEx", 3, 8, ButtonSkinSample()},
  };
  HostEdits run(kShowingHostWidth, kShowingHostHeight);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.editor);
    ASSERT_TRUE(framework::SetClipboardText("before"));
    const auto unchanged = run.Edit(c.edit_type, c.value, false, {}, c.ok);
    ASSERT_TRUE(unchanged);
    ASSERT_EQ(unchanged->first, 1u);
    const std::string head = std::string(R"({"LumoDataType":")") + c.type_name + R"(","LumoDataTag":"")";
    for (const std::string& clipboard : {head + R"(,"LumoData":"!!!!"})", head + "}"}) {
      SCOPED_TRACE(clipboard);
      ASSERT_TRUE(framework::SetClipboardText(clipboard));
      const auto pasted = run.Edit(c.edit_type, c.value, false,
                                   [&](Client& client) { return ClickCommand(client, run.process_id(), c.paste); },
                                   c.ok);
      ASSERT_TRUE(pasted);
      EXPECT_EQ(pasted->first, 1u);
      EXPECT_EQ(golden::ToHex(pasted->second), golden::ToHex(unchanged->second));
    }
  }
}

// The reported case in file mode and edit mode: a ".ListDataEx" cut by its last 7 bytes.
TEST(DamagedValuesEndToEndTest, FileAndEditModeHandBackACutListUnchanged) {
  const Bytes cut = CutBy(golden::Hex(SampleOf(9).sample), 7);
  {
    DesignerHost host;
    const std::string path = host.data_file() + ".ListDataEx";
    ASSERT_TRUE(framework::WriteFileBytes(path, cut));
    ASSERT_TRUE(host.StartProgram(Program(), {path}));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(AnswerDamagedBox(client, kDamagedValueText));
    ASSERT_TRUE(PressCommand(client, kItemOk));
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    EXPECT_EQ(golden::ToHex(framework::ReadFileBytes(path).value_or(Bytes())), golden::ToHex(cut));
    framework::DeleteFileAt(path);
  }
  {
    DesignerHost host;
    ASSERT_TRUE(host.WriteData(cut));
    ClipboardWatch watch;
    ASSERT_TRUE(host.StartProgram(Program(), {host.data_file(), "EditMode", "9"}));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(AnswerDamagedBox(client, kDamagedValueText));
    ASSERT_TRUE(PressCommand(client, kItemOk));
    const std::string data = "\"LumoData\":\"" + Base64Text(cut) + "\"";
    const auto answer = watch.WaitFor([&](const std::string& text) { return text.find(data) != std::string::npos; }, kWaitMs);
    EXPECT_NE(answer.value_or("").find(data), std::string::npos) << answer.value_or("(no answer)");
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    EXPECT_EQ(host.ReadData(), cut);
  }
}

struct ValueCase {
  const char* editor;
  int32_t edit_type;
  int ok;
  int cancel;
  Bytes whole;
};

Bytes FontBlob() {
  Bytes blob(84, 0);
  const std::u16string face = u"宋体";
  for (size_t i = 0; i < face.size(); ++i) {
    blob[2 * i] = static_cast<uint8_t>(face[i] & 0xFF);
    blob[2 * i + 1] = static_cast<uint8_t>(face[i] >> 8);
  }
  blob[64] = 12;
  return blob;
}

// The single-value editors on a value cut by one byte: "确定" without a change and "取消" hand back
// the exact bytes.
TEST(DamagedValuesEndToEndTest, SingleValueEditorsKeepADamagedValue) {
  const Bytes web{1, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<ValueCase> cases{
      {"font", 4, 7, 8, FontBlob()},
      {"web content", 11, 7, 8, web},
      {"character format", 13, 5, 6, Bytes(116, 0)},
      {"extended attributes", 15, 7, 8, golden::Hex(SampleOf(17).sample)},
      {"layout", 25, 7, 8, Bytes(164, 0)},
  };
  HostEdits run;
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.editor);
    const Bytes cut = CutBy(c.whole, 1);
    const auto unchanged = run.Edit(c.edit_type, cut, true, {}, c.ok);
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(unchanged->first, 1u);
    EXPECT_EQ(golden::ToHex(unchanged->second), golden::ToHex(cut));
    const auto cancelled = run.Edit(c.edit_type, cut, true, {}, c.cancel);
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->first, 0u);
    EXPECT_EQ(cancelled->second, cut);
  }
}

}  // namespace
}  // namespace lumo::designer
