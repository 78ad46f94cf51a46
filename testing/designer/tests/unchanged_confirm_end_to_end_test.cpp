// What "确定" hands back for a value the user did not change, in the real program under Wine, in
// file mode (the file afterwards), edit mode (the file and the answer on the clipboard) and host
// mode (the data file the host reads back): the value
// the window collects from its controls, which may be more than it was given (a short layout comes
// back whole, reserved fields 0, a cursor set padded to its kind, an older layout upgraded, a skin
// padded to its catalogue). Only a value opened with the damaged-value box comes back as given.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/base64/base64.h"
#include "common/bytes/kept_original.h"
#include "dispatch/host_link_messages.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "skin/skin_info.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/damaged_value_box.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/samples/value_samples.h"
#include "testing/engine_module_beside.h"
#include "testing/golden_bytes.h"

namespace lumo::designer::unchanged_confirm {
namespace {

using Bytes = std::vector<uint8_t>;
constexpr DWORD kWaitMs = 120000;

Bytes Ints(std::initializer_list<int32_t> values) {
  Bytes bytes(values.size() * 4);
  std::memcpy(bytes.data(), std::data(values), bytes.size());
  return bytes;
}

void PutInt(Bytes& bytes, size_t offset, int32_t value) { std::memcpy(bytes.data() + offset, &value, 4); }

// A layout record of 41 fields with the given first fields, the rest 0.
Bytes Layout(std::initializer_list<int32_t> first, size_t fields = 41) {
  Bytes bytes = Ints(first);
  bytes.resize(fields * 4, 0);
  return bytes;
}

// A character format (116 bytes): cbSize 116, `mask`, and with `fields` height 240, colour 255,
// face "A".
Bytes CharFormat(uint32_t mask, bool fields = true) {
  Bytes bytes(116, 0);
  PutInt(bytes, 0, 116);
  PutInt(bytes, 4, static_cast<int32_t>(mask));
  if (!fields) return bytes;
  PutInt(bytes, 12, 240);
  PutInt(bytes, 20, 255);
  bytes[26] = 'A';
  return bytes;
}

// A paragraph format (188 bytes): cbSize 188, `mask`, numbering 1.
Bytes ParaFormat(uint32_t mask) {
  Bytes bytes(188, 0);
  PutInt(bytes, 0, 188);
  PutInt(bytes, 4, static_cast<int32_t>(mask));
  bytes[8] = 1;
  return bytes;
}

// A cursor set of kind 1000 with `ids`, padded with id 0 to `count` entries of 4 bytes.
Bytes CursorSet(std::vector<int32_t> ids, size_t count) {
  ids.resize(count, 0);
  const int32_t n = static_cast<int32_t>(ids.size());
  std::vector<int32_t> fields{2, n, 1000};
  for (int32_t k = 0; k < n; ++k) fields.push_back(12 + 8 * n + 4 * k);
  fields.insert(fields.end(), ids.size(), 4);
  fields.insert(fields.end(), ids.begin(), ids.end());
  Bytes bytes(fields.size() * 4);
  std::memcpy(bytes.data(), fields.data(), bytes.size());
  return bytes;
}

// An older list layout: one item titled "A", extra number 7, item height 35.
const Bytes kOlderList = golden::Hex("01 00 00 00 01 00 00 00 00 00 00 00 04 00 00 00 41 00 00 00 07 00 00 00"
                                     "23 00 00 00 00 00 00 FF");

Bytes WithFontStyle(int32_t style) {
  Bytes font = SimSun12Bold();
  PutInt(font, 68, style);
  return font;
}

Bytes WithByteAfterFace() {
  Bytes font = SimSun12Bold();
  font[8] = 'x';  // past the face's terminator at bytes 4 and 5
  return font;
}

std::optional<Bytes> ReadFixture(const char* name) { return framework::ReadFileBytes(ProgramFolder() + name); }

struct Case {
  const char* line;  // what the window's rule says
  int32_t edit_type;
  const char* extension;
  Bytes given;
  Bytes expected;  // empty: checked by `check` instead
  int ok;          // "确定" on the command toolbar
  bool box = false;  // the damaged-value box shows at open
};

constexpr int kValueOk = 7, kRichOk = 5, kSkinOk = 8;

std::vector<Case> Cases() {
  Bytes reserved = Layout({1, 5, 6, 7, 8, 1}, 41);
  for (const size_t field : {6, 7, 8, 21, 25, 28, 31, 36, 40}) PutInt(reserved, field * 4, 0x5A5A);
  Bytes impossible_size(116, 0);
  PutInt(impossible_size, 0, 0x5A5A5A5A);
  return {
      {"a 24-byte layout comes back as 164 bytes", 25, ".LayoutEx", Layout({1, 5, 6, 7, 8, 1}, 6),
       Layout({1, 5, 6, 7, 8, 1}), kValueOk},
      {"reserved layout fields come back 0", 25, ".LayoutEx", reserved, Layout({1, 5, 6, 7, 8, 1}), kValueOk},
      {"a position word keeps only the bits its boxes hold", 25, ".LayoutEx",
       Layout({0x5A5A5A5A, 0x5A5A5A5A}), Layout({0x5A5A, 0x5A5A5A5A}), kValueOk},
      {"position mode 0 stores the component's rectangle (none: 0,0,600,600)", 25, ".LayoutEx",
       Layout({0, 5, 6, 7, 8}), Layout({0, 0, 0, 600, 600}), kValueOk},
      {"a character format stores mask 0xF800003F and cbSize 116", 13, ".CharFormatEx", CharFormat(0),
       CharFormat(0xF800003F), kRichOk},
      {"... whatever mask it held", 13, ".CharFormatEx", CharFormat(0xE0000001), CharFormat(0xF800003F), kRichOk},
      {"... and whatever size it said (the record's own)", 13, ".CharFormatEx", impossible_size,
       CharFormat(0xF800003F, false), kRichOk},
      {"a paragraph format stores mask 0x8001003F and cbSize 188", 14, ".ParaFormatEx", ParaFormat(0),
       ParaFormat(0x8001003F), kRichOk},
      {"a font hands back the packed controls: no style bit no button carries", 4, ".FontEx",
       WithFontStyle(0x11), SimSun12Bold(), kValueOk},
      {"... and nothing after the face's terminator", 4, ".FontEx", WithByteAfterFace(), SimSun12Bold(), kValueOk},
      {"an integer array ignores the bytes past its last whole value", 12, ".IntsEx",
       golden::Hex("01 00 00 00 FF FF FF FF 07"), golden::Hex("01 00 00 00 FF FF FF FF"), kValueOk},
      {"a cursor set of kind 1000 is padded to its 23 slots", 10, ".CurEx", CursorSet({32512, 32649}, 2),
       CursorSet({32512, 32649}, 23), kValueOk},
      {"an older list is upgraded", 9, ".ListDataEx", kOlderList, {}, kValueOk},
      {"an older drop-down list is upgraded", 26, ".DownListDataEx", kOlderList, {}, kValueOk},
      {"a first int32 of 0 gives an upgraded value with no items", 9, ".ListDataEx",
       golden::Hex("00 00 00 00 00 00 00 00 00 00 00 00"), {}, kValueOk},
      {"a skin is padded to its catalogue's elements", 3, ".SkinEx", ReadFixture("three_elements.SkinEx").value_or(Bytes()),
       {}, kSkinOk},
      {"an item value opened as damaged comes back as it came (8 bytes, no built-in data)", 17, ".ElemEx",
       golden::Hex("01 00 00 00 00 00 00 00"), golden::Hex("01 00 00 00 00 00 00 00"), kValueOk, true},
  };
}

// What no golden bytes say: the upgraded list begins with the item data's mark; the skin holds the
// four elements of a button's catalogue.
void CheckWithoutGolden(const Case& c, const Bytes& result) {
  if (c.edit_type == 3) {
    testing::BindEngineModuleBesideProgram();
    skin::SkinInfo skin;
    ASSERT_TRUE(skin.LoadSkinInfo(result));
    EXPECT_EQ(skin.GetElementCount(), 4);
    EXPECT_EQ(result.size(), 349u);
    return;
  }
  ASSERT_GE(result.size(), 4u);
  EXPECT_EQ(golden::ToHex(Bytes(result.begin(), result.begin() + 4)), "FF C9 9A 3B") << "upgraded";
}

void ExpectHandedBack(const Case& c, const Bytes& result) {
  if (c.expected.empty()) return CheckWithoutGolden(c, result);
  EXPECT_EQ(golden::ToHex(result), golden::ToHex(c.expected));
}

void AnswerBoxIfAny(const Case& c, framework::AutomationClient& client) {
  if (c.box) {
    ASSERT_TRUE(AnswerDamagedBox(client, kDamagedValueText));
  }
}

TEST(UnchangedConfirmEndToEndTest, FileModeWritesWhatTheWindowCollects) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.line);
    ASSERT_FALSE(c.given.empty());
    DesignerHost host;
    const std::string path = host.data_file() + c.extension;
    ASSERT_TRUE(StartFileModeEdit(host, path, c.given));
    auto client = Connect(host.process_id());
    AnswerBoxIfAny(c, client);
    ASSERT_TRUE(PressCommand(client, c.ok)) << ProgramWindowsText(host.process_id());
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    ExpectHandedBack(c, framework::ReadFileBytes(path).value_or(Bytes()));
    framework::DeleteFileAt(path);
  }
}

TEST(UnchangedConfirmEndToEndTest, EditModeAnswersWhatTheWindowCollects) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.line);
    DesignerHost host;
    ASSERT_TRUE(host.WriteData(c.given));
    ClipboardWatch watch;
    ASSERT_TRUE(host.StartProgram(Program(), {host.data_file(), "EditMode", std::to_string(c.edit_type)}));
    auto client = Connect(host.process_id());
    AnswerBoxIfAny(c, client);
    ASSERT_TRUE(PressCommand(client, c.ok)) << ProgramWindowsText(host.process_id());
    const auto answer =
        watch.WaitFor([](const std::string& text) { return text.find("\"ok:") != std::string::npos; }, kWaitMs);
    ASSERT_TRUE(answer);
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    const Bytes result = host.ReadData();
    ExpectHandedBack(c, result);
    EXPECT_NE(answer->find("\"LumoData\":\"" + Base64Text(result) + "\""), std::string::npos) << *answer;
  }
}

TEST(UnchangedConfirmEndToEndTest, HostModeHandsBackWhatTheWindowCollects) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.line);
    DesignerHost host;
    ASSERT_TRUE(host.WriteData(c.given));
    ASSERT_TRUE(StartHostEdit(host, -c.edit_type));
    auto client = Connect(host.process_id());
    AnswerBoxIfAny(c, client);
    ASSERT_TRUE(PressCommand(client, c.ok)) << ProgramWindowsText(host.process_id());
    ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs));
    EXPECT_EQ(host.edits_done()[0].wparam, 1u);
    ExpectHandedBack(c, host.ReadData());
    RemovePropW(host.window(), kHostRunningProperty);
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  }
}

}  // namespace
}  // namespace lumo::designer::unchanged_confirm
