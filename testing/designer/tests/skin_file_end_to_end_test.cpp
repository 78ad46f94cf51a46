// The skin editor (edit type 3) end to end under Wine: default and file modes, a damaged skin
// file, the kind chooser, the copy-count box and the nested skin editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/base64/base64.h"
#include "common/bytes/kept_original.h"
#include "forms/skin_editor_window.h"
#include "forms/skin_kind_chooser.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/kind_table.h"
#include "platform/framework/services.h"
#include "skineditor/skin_editor_window.h"
#include "testing/clipboard_formats.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/editor_commands.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/screenshot_step.h"
#include "testing/designer/scripted_dialogs.h"
#include "testing/empty_dialog_skin.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

// A window's or control's id as the automation channel takes it.
std::string Id(int32_t id) { return std::to_string(id); }

using testing::EmptyDialogSkin;

TEST(SkinFileEndToEndTest, DefaultModeOpensTheSkinEditorOnTheBuiltInWindowSkin) {
  constexpr int kSkinOk = 8, kSkinCancel = 9;
  for (const int button : {kSkinOk, kSkinCancel}) {
    DesignerHost host;
    ASSERT_TRUE(host.StartProgram(Program(), {}));
    auto client = Connect(host.process_id());
    using P = props::IcoListboxEx;
    // The icons follow the list's width as the window laid it out on this screen: four to a row,
    // 3:4, 10 and 30 pixels of margin (a 776-wide list gives 189 x 141 items, 179 x 111 icons).
    const auto list_width = EditorProperty(client, "图标列表框EX1", framework::kPropWidth);
    const auto spacing = EditorProperty(client, "图标列表框EX1", P::kItemSpacing);
    ASSERT_TRUE(list_width && spacing);
    const int item_width = (std::stoi(*list_width) - 20 - 3 * std::abs(std::stoi(*spacing))) / 4;
    const int item_height = item_width / 4 * 3;
    EXPECT_GT(item_width, 100);
    EXPECT_EQ(EditorProperty(client, "图标列表框EX1", P::kItemWidth), std::to_string(item_width));
    EXPECT_EQ(EditorProperty(client, "图标列表框EX1", P::kItemHeight), std::to_string(item_height));
    EXPECT_EQ(EditorProperty(client, "图标列表框EX1", P::kIconWidth), std::to_string(item_width - 10));
    EXPECT_EQ(EditorProperty(client, "图标列表框EX1", P::kIconHeight), std::to_string(item_height - 30));
    EXPECT_EQ(EditorProperty(client, "图标列表框EX1", P::kSelectedItem), "0");
    ASSERT_TRUE(PressCommand(client, button));
    EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0)) << button;
  }
}

// File mode on a ".SkinEx" file holding only the kind code 700: 24 icons of the dialog box's
// layout; "确定" writes the full empty skin of that kind, "取消" leaves the file.
TEST(SkinFileEndToEndTest, FileModeOnAKindCodeWritesTheEmptySkinOfThatKind) {
  constexpr int kSkinCopy = 2, kSkinPaste = 3, kSkinOk = 8, kSkinCancel = 9;
  const std::vector<uint8_t> before{0xBC, 0x02, 0, 0};
  const std::vector<uint8_t> expected = EmptyDialogSkin();
  ASSERT_EQ(expected.size(), 1680u);
  for (const int button : {kSkinOk, kSkinCancel}) {
    DesignerHost host;
    const std::string path = host.data_file() + ".SkinEx";
    // Data of another type on the clipboard: "粘贴", clicked for real, changes nothing.
    ASSERT_TRUE(framework::SetClipboardText(R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"h2UsZwAA"})"));
    ASSERT_TRUE(StartFileModeEdit(host, path, before));
    auto client = Connect(host.process_id());
    EXPECT_EQ(EditorProperty(client, "图标列表框EX1", props::IcoListboxEx::kSelectedItem), "0");
    ASSERT_TRUE(ClickCommand(client, host.process_id(), kSkinPaste));
    ClipboardWatch clipboard;
    ASSERT_TRUE(ClickCommand(client, host.process_id(), kSkinCopy));
    const std::string copied = R"({"LumoDataType":"SkinEx","LumoDataTag":"","LumoData":")" + Base64Text(expected) + R"("})";
    EXPECT_EQ(clipboard.WaitForText(copied, kEndToEndWaitMs), copied);
    ASSERT_TRUE(PressCommand(client, button));
    EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
    EXPECT_EQ(framework::ReadFileBytes(path), button == kSkinOk ? expected : before) << button;
    framework::DeleteFileAt(path);
  }
}

// A skin file cut by one byte loads as far as it can be read and says so at once; "确定" without a
// change writes the exact bytes back without a question. "修改皮肤配置" packs what was read as a
// whole skin of the new kind, which "确定" then writes without a question. A parameter change
// keeps the damaged load: "确定" asks whether what was read replaces the file, "是" writes the skin
// as edited, "否" leaves the file as it was and ends the edit as cancelled.
TEST(SkinFileEndToEndTest, DamagedSkinFileIsSaidSoAtOpenAndKeptUntilTheUserSaysOtherwise) {
  constexpr int kSkinChangeKind = 6, kSkinOk = 8;
  const std::vector<uint8_t> whole = EmptyDialogSkin();
  const std::vector<uint8_t> cut(whole.begin(), whole.end() - 1);
  std::vector<uint8_t> button_kind = whole;  // kind 1600
  button_kind[20] = 0x40;
  button_kind[21] = 0x06;
  std::vector<uint8_t> edited = whole;  // the first parameter (at offset 56) typed as 12
  edited[56] = 12;
  using Change = std::function<bool(framework::AutomationClient&)>;
  const Change change_kind = [](framework::AutomationClient& client) {
    const std::string chooser = Id(forms::kSkinKindChooserIds.window);
    return PressCommand(client, kSkinChangeKind) && client.Sync(kEndToEndWaitMs) &&
           RequestOk(client, {"select", chooser, Id(forms::kSkinKindChooserIds.kind_list), "9"}) &&  // "1600.按钮EX"
           client.Sync(kEndToEndWaitMs) &&
           RequestOk(client, {"press", chooser, Id(forms::kSkinKindChooserIds.confirm_button), "0"});
  };
  const Change type_parameter = [](framework::AutomationClient& client) {
    return AskUntilOk(client, {"cell", "0", "超级列表框EX1", "0", "1", "12"}) && client.Sync(kEndToEndWaitMs);
  };
  struct Case {
    const char* what;
    Change change;              // none: "确定" at once
    std::optional<int> answer;  // the question's answer; none: no question is asked
    std::vector<uint8_t> file;  // the file after the edit
  } cases[] = {
      {"unchanged", {}, std::nullopt, cut},
      {"a kind change", change_kind, std::nullopt, button_kind},
      {"a parameter, kept", type_parameter, IDYES, edited},
      {"a parameter, not kept", type_parameter, IDNO, cut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignerHost host;
    const std::string path = host.data_file() + ".SkinEx";
    ASSERT_TRUE(StartFileModeEdit(host, path, cut));
    auto client = Connect(host.process_id());
    const auto at_open = WaitForBoxes(client);
    ASSERT_EQ(at_open.size(), 1u) << "the damaged skin is said so at open";
    EXPECT_EQ(at_open[0].second, kDamagedValueText);
    ASSERT_TRUE(client.AnswerMessageBox(std::to_string(IDOK)));
    EXPECT_EQ(EditorProperty(client, "图标列表框EX1", props::IcoListboxEx::kSelectedItem), "0");
    if (c.change) {
      ASSERT_TRUE(c.change(client));
    }
    ASSERT_TRUE(PressCommand(client, kSkinOk));
    if (c.answer) {
      const auto question = WaitForBoxes(client);
      ASSERT_EQ(question.size(), 1u);
      EXPECT_EQ(question[0].second, skineditor::kDamagedSkinText);
      ASSERT_TRUE(client.AnswerMessageBox(std::to_string(*c.answer)));
    }
    EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0)) << "no question left open";
    EXPECT_EQ(golden::ToHex(framework::ReadFileBytes(path).value_or(std::vector<uint8_t>{})), golden::ToHex(c.file));
    framework::DeleteFileAt(path);
  }
}

// The kind chooser over a file-mode skin edit: "修改皮肤配置" to 1600 keeps every element and
// parameter and packs kind 1600; "取消" in the chooser changes nothing. The chooser lists 39
// kinds, 700 first.
TEST(EditorsEndToEndTest, KindChooserChangesTheSkinKindOrNothing) {
  constexpr int kSkinNew = 5, kSkinChangeKind = 6, kSkinOk = 8;
  const std::string chooser = Id(forms::kSkinKindChooserIds.window), kinds = Id(forms::kSkinKindChooserIds.kind_list),
                    confirm = Id(forms::kSkinKindChooserIds.confirm_button),
                    cancel = Id(forms::kSkinKindChooserIds.cancel_button);
  const std::vector<uint8_t> dialog = EmptyDialogSkin();
  std::vector<uint8_t> button_kind = dialog;
  button_kind[20] = 0x40;  // kind 1600
  button_kind[21] = 0x06;
  for (const bool change : {true, false}) {
    DesignerHost host;
    const std::string path = host.data_file() + ".SkinEx";
    ASSERT_TRUE(StartFileModeEdit(host, path, {0xBC, 0x02, 0, 0}));
    auto client = Connect(host.process_id());
    EXPECT_EQ(EditorProperty(client, "图标列表框EX1", props::IcoListboxEx::kSelectedItem), "0");
    ASSERT_TRUE(PressCommand(client, change ? kSkinChangeKind : kSkinNew));
    ASSERT_TRUE(client.Sync(kEndToEndWaitMs));
    EXPECT_EQ(client.GetProperty(std::stoi(chooser), kinds, props::IcoListboxEx::kSelectedItem), "0");
    const auto select = [&](int item) { return RequestOk(client, {"select", chooser, kinds, std::to_string(item)}); };
    EXPECT_FALSE(select(39)) << "39 kinds";
    ASSERT_TRUE(select(38));
    ASSERT_TRUE(select(9));  // "1600.按钮EX"
    ASSERT_TRUE(client.Sync(kEndToEndWaitMs));
    EXPECT_EQ(client.GetProperty(std::stoi(chooser), kinds, props::IcoListboxEx::kSelectedItem), "9");
    auto pressed = client.Request({"press", chooser, change ? confirm : cancel, "0"});
    ASSERT_TRUE(pressed && !pressed->empty() && (*pressed)[0] == "ok");
    ASSERT_TRUE(PressCommand(client, kSkinOk));
    EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
    EXPECT_EQ(framework::ReadFileBytes(path), change ? button_kind : dialog) << change;
    framework::DeleteFileAt(path);
  }
}

// The copy-count box, from the element menu's "复制N" and from Shift+Q: a run past the last
// element is cut at it ("复制8帧" on element 21 of 24 copies what "向后剩余全部" copies), and a
// typed count without digits copies nothing.
TEST(EditorsEndToEndTest, SkinCopyCountBoxCopiesRunsOfElements) {
  constexpr int kSkinCancel = 9;
  DesignerHost host;
  const std::string path = host.data_file() + ".SkinEx";
  ASSERT_TRUE(StartFileModeEdit(host, path, {0xBC, 0x02, 0, 0}));
  auto client = Connect(host.process_id());
  EXPECT_EQ(EditorProperty(client, "图标列表框EX1", props::IcoListboxEx::kSelectedItem), "0");
  const auto ok = [&](const std::vector<std::string>& request) { return RequestOk(client, request); };
  ASSERT_TRUE(ok({"select", "0", "图标列表框EX1", "20"}));
  ASSERT_TRUE(client.Sync(kEndToEndWaitMs));
  EXPECT_EQ(client.GetProperty(0, "图标列表框EX1", props::IcoListboxEx::kSelectedItem), "20");
  const std::string sentinel = R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":""})";
  const auto answer_box = [&](const std::vector<std::string>& answer) {
    std::vector<std::pair<std::string, std::string>> boxes;
    DesignerHost::PumpUntil(
        [&] {
          auto open = client.Request({"boxes", "buttons"});
          if (!open || open->size() < 4 || (*open)[0] != "ok") return false;
          boxes.emplace_back((*open)[1], (*open)[3]);
          return true;
        },
        kEndToEndWaitMs);
    EXPECT_EQ(boxes.size(), 1u);
    if (!boxes.empty()) {
      EXPECT_EQ(boxes[0].first, "选择复制数量");
      EXPECT_EQ(boxes[0].second, "复制&&复制4帧&&复制8帧&&复制12帧&&向后剩余全部");
    }
    std::vector<std::string> request{"answer"};
    request.insert(request.end(), answer.begin(), answer.end());
    EXPECT_TRUE(ok(request));
  };
  const auto clipboard_after = [&](auto&& open, const std::vector<std::string>& answer) {
    EXPECT_TRUE(framework::SetClipboardText(sentinel));
    open();
    answer_box(answer);
    std::optional<std::string> text;
    DesignerHost::PumpUntil(
        [&] {
          // The box has closed once no box is open; then the copy has been made.
          auto open_boxes = client.Request({"boxes"});
          if (!open_boxes || open_boxes->size() != 1) return false;
          text = framework::GetClipboardText();
          return true;
        },
        kEndToEndWaitMs);
    return text.value_or("");
  };
  const std::string eight = clipboard_after(
      [&] {
        EXPECT_TRUE(ok({"press", "0", "图标列表框EX1", "3", "20"}));
        EXPECT_TRUE(client.Sync(kEndToEndWaitMs));
        EXPECT_TRUE(ok({"choose", "复制N"}));
      },
      {"复制8帧"});
  EXPECT_TRUE(eight.starts_with(R"({"LumoDataType":"json","LumoDataTag":"","LumoData":")")) << eight;
  const std::string rest = clipboard_after(
      [&] {
        EXPECT_TRUE(ok({"hold", "shift"}));
        EXPECT_TRUE(ok({"press", "0", "图标列表框EX1", "21", "256", "0", "81", "0"}));
      },
      {"向后剩余全部"});
  EXPECT_EQ(rest, eight);
  const std::string none = clipboard_after(
      [&] {
        EXPECT_TRUE(ok({"hold", "shift"}));
        EXPECT_TRUE(ok({"press", "0", "图标列表框EX1", "21", "256", "0", "67", "0"}));
      },
      {"复制", "abc"});
  EXPECT_EQ(none, sentinel);
  ASSERT_TRUE(PressCommand(client, kSkinCancel));
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
  framework::DeleteFileAt(path);
}

// The nested editor on element 1 ("0.窗口皮肤") of a dialog-box skin: its "新建皮肤" offers 36
// kinds from 1000, and the built-in window skin it loads comes back as element 1's picture.
TEST(EditorsEndToEndTest, NestedSkinEditorPutsANewSkinIntoItsElement) {
  constexpr int kSkinOk = 8, kNestedNew = 4, kNestedOk = 7;
  const std::string nested = Id(forms::kNestedSkinEditorIds.window), nested_list = Id(forms::kNestedSkinEditorIds.icon_list),
                    nested_bar = Id(forms::kNestedSkinEditorIds.command_bar);
  const std::string chooser = Id(forms::kSkinKindChooserIds.window), kinds = Id(forms::kSkinKindChooserIds.kind_list),
                    confirm = Id(forms::kSkinKindChooserIds.confirm_button);
  DesignerHost host;
  const std::string path = host.data_file() + ".SkinEx";
  ASSERT_TRUE(StartFileModeEdit(host, path, {0xBC, 0x02, 0, 0}));
  auto client = Connect(host.process_id());
  EXPECT_EQ(EditorProperty(client, "图标列表框EX1", props::IcoListboxEx::kSelectedItem), "0");
  const auto ok = [&](const std::vector<std::string>& request) { return RequestOk(client, request); };
  // The request, once what was sent before has run.
  const auto synced = [&](const std::vector<std::string>& request) { return client.Sync(kEndToEndWaitMs) && ok(request); };
  const std::string selected = std::to_string(props::IcoListboxEx::kSelectedItem);
  ASSERT_TRUE(ok({"press", "0", "图标列表框EX1", "6", "0"}));
  ASSERT_TRUE(synced({"get", nested, nested_list, selected}));
  ASSERT_TRUE(ok({"press", nested, nested_bar, "0", std::to_string(kNestedNew)}));
  ASSERT_TRUE(synced({"get", chooser, kinds, selected}));
  EXPECT_FALSE(ok({"select", chooser, kinds, "36"})) << "36 kinds";
  ASSERT_TRUE(ok({"select", chooser, kinds, "0"}));
  ASSERT_TRUE(ok({"press", chooser, confirm, "0"}));
  // The built-in window skin shows its four elements.
  EXPECT_TRUE(synced({"select", nested, nested_list, "3"}));
  EXPECT_FALSE(ok({"select", nested, nested_list, "4"}));
  ASSERT_TRUE(ok({"press", nested, nested_bar, "0", std::to_string(kNestedOk)}));
  ASSERT_TRUE(PressCommand(client, kSkinOk));
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
  const std::vector<uint8_t> written = framework::ReadFileBytes(path).value_or(std::vector<uint8_t>{});
  // Elements and parameters as before; one picture: element 1's, the 434-byte built-in skin of
  // kind 1000 after its 24-byte entry (hash, length, offset) at the picture offset 1680.
  ASSERT_EQ(written.size(), 1680u + 24u + 434u);
  const auto int_at = [&](size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, written.data() + offset, 4);
    return value;
  };
  EXPECT_EQ(int_at(16), 2138);
  EXPECT_EQ(int_at(20), 700);
  EXPECT_EQ(int_at(24), 1) << "one picture";
  EXPECT_EQ(int_at(28), 1680);
  EXPECT_EQ(int_at(240), 0) << "element 1 holds a picture";
  for (int e = 2; e <= 24; ++e) EXPECT_EQ(int_at(240 + (e - 1) * 60), -1) << e;
  EXPECT_EQ(int_at(1680 + 16), 434);
  EXPECT_EQ(int_at(1680 + 20), 1704);
  const std::vector<uint8_t> magic = golden::Hex("FF D8 FF E1 00 4C 75 5F 6D 6F 2B 2B");
  EXPECT_TRUE(std::equal(magic.begin(), magic.end(), written.begin() + 1704));
  EXPECT_EQ(int_at(1704 + 16), 434);
  EXPECT_EQ(int_at(1704 + 20), 1000);
  framework::DeleteFileAt(path);
}

// Not a check: with LUMO_SCREENSHOT_STEPS naming a folder, stops at the element menu, the
// copy-count box, the kind chooser and the nested editor, each time writing <name>.ready there and
// going on once <name>.done exists (tools/skin_editor_screenshots.sh takes the pictures).
TEST(EditorsEndToEndTest, SkinEditorScreenshotSteps) {
  if (!ScreenshotStepsFolder()) GTEST_SKIP() << "only for screenshots";
  constexpr int kSkinNew = 5, kSkinCancel = 9, kNestedCancel = 8;
  DesignerHost host;
  const std::string path = host.data_file() + ".SkinEx";
  ASSERT_TRUE(StartFileModeEdit(host, path, {0xBC, 0x02, 0, 0}));
  auto client = Connect(host.process_id());
  EXPECT_EQ(EditorProperty(client, "图标列表框EX1", props::IcoListboxEx::kSelectedItem), "0");
  const auto ok = [&](const std::vector<std::string>& request) { return AskUntilOk(client, request); };
  const auto shoot = [&](const std::string& name) { ASSERT_TRUE(ShootStep(client, host.process_id(), name)); };
  ASSERT_TRUE(ok({"press", "0", "图标列表框EX1", "3", "5"}));
  shoot("skin-element-menu");
  ASSERT_TRUE(ok({"choose", "复制N"}));
  WaitForBoxes(client);
  shoot("skin-copy-count-box");
  ASSERT_TRUE(ok({"answer", "-1"}));
  ASSERT_TRUE(PressCommand(client, kSkinNew));
  const std::string chooser = Id(forms::kSkinKindChooserIds.window), kinds = Id(forms::kSkinKindChooserIds.kind_list);
  const std::string nested = Id(forms::kNestedSkinEditorIds.window), nested_list = Id(forms::kNestedSkinEditorIds.icon_list);
  ASSERT_TRUE(ok({"get", chooser, kinds, std::to_string(props::IcoListboxEx::kSelectedItem)}));
  shoot("skin-kind-chooser");
  ASSERT_TRUE(ok({"press", chooser, Id(forms::kSkinKindChooserIds.cancel_button), "0"}));
  ASSERT_TRUE(ok({"press", "0", "图标列表框EX1", "6", "0"}));
  ASSERT_TRUE(ok({"get", nested, nested_list, std::to_string(props::IcoListboxEx::kSelectedItem)}));
  shoot("nested-skin-editor");
  ASSERT_TRUE(ok({"press", nested, Id(forms::kNestedSkinEditorIds.command_bar), "0", std::to_string(kNestedCancel)}));
  ASSERT_TRUE(PressCommand(client, kSkinCancel));
  EXPECT_EQ(host.WaitForExit(kEndToEndWaitMs), std::optional<DWORD>(0));
  framework::DeleteFileAt(path);
}

}  // namespace
}  // namespace lumo::designer
