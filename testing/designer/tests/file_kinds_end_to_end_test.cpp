// Values of one kind that are not what their editor reads, opened in the real program under Wine:
// web content that is neither the record nor its older text, a text of random bytes, bytes that are
// no skin or a cut skin, and the layout of a top-level window. Each opens without harm, says what it
// could not read in one box, and an unchanged "确定" hands back exactly the bytes it was given.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/bytes/kept_original.h"
#include "common/layout/layout_record.h"
#include "dispatch/edit_request.h"
#include "dispatch/host_link_messages.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "skin/skin_catalogue.h"
#include "skin/skin_info.h"
#include "testing/designer/damaged_value_box.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/engine_module_beside.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

using Bytes = std::vector<uint8_t>;
using Client = framework::AutomationClient;
constexpr DWORD kWaitMs = 60000;

Bytes Random(size_t size, uint32_t seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (auto& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

void AppendInt(Bytes& bytes, int32_t value) {
  const auto* p = reinterpret_cast<const uint8_t*>(&value);
  bytes.insert(bytes.end(), p, p + 4);
}
void AppendText(Bytes& bytes, std::u16string_view text) {
  AppendInt(bytes, static_cast<int32_t>(text.size() * 2 + 2));
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  bytes.insert(bytes.end(), {0, 0});
}

// A web content record: the page source with a base address, mode 2.
Bytes WebPage() {
  Bytes bytes;
  AppendInt(bytes, 1);
  AppendInt(bytes, 1);
  AppendText(bytes, u"<html><body>起始页</body></html>");
  AppendText(bytes, u"http://example.invalid/");
  AppendInt(bytes, 2);
  return bytes;
}

// A button skin (kind 1600) with every slot of its layout, as the engine module beside the test packs it.
Bytes ButtonSkin() {
  testing::BindEngineModuleBesideProgram();
  skin::SkinCatalogue catalogue;
  skin::BuildSkinCatalogue(1600, catalogue);
  skin::SkinInfo skin;
  skin.LoadSkinInfo({});
  skin.SetSkinKind(1600);
  skin::ElementRecord rectangle{};
  rectangle[0] = 1;
  for (int32_t e = 1; e <= catalogue.ElementCount; ++e) skin.InsertElement(-1, rectangle, {});
  for (const int32_t value : {3, -1, 7, 100}) skin.InsertParam(-1, value);
  return skin.PackSkinInfo();
}

struct FileCase {
  const char* what;
  const char* extension;
  Bytes bytes;
  bool box;  // the damaged-value box shows at open
  int ok;    // "确定" on the command toolbar
};

// File mode: the program opens the file, says so when it is damaged, and "确定" without a change
// leaves the file as it was and ends the program with 0.
void OpenAndConfirmUnchanged(const FileCase& c) {
  SCOPED_TRACE(c.what);
  DesignerHost host;
  const std::string path = host.data_file() + c.extension;
  ASSERT_TRUE(StartFileModeEdit(host, path, c.bytes));
  auto client = Connect(host.process_id());
  if (c.box) {
    ASSERT_TRUE(AnswerDamagedBox(client, kDamagedValueText)) << ProgramWindowsText(host.process_id());
  }
  ASSERT_TRUE(PressCommand(client, c.ok)) << ProgramWindowsText(host.process_id());
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  EXPECT_EQ(golden::ToHex(framework::ReadFileBytes(path).value_or(Bytes())), golden::ToHex(c.bytes));
  framework::DeleteFileAt(path);
}

constexpr int kValueOk = 7, kSkinOk = 8;

// Web content without the record mark that is no UTF-16 text either was taken as the older text
// form: the page source and the address were lost on an unchanged "确定".
TEST(FileKindsEndToEndTest, WebContentOfNeitherFormIsKept) {
  Bytes header = WebPage();
  std::memset(header.data(), 'Z', 8);
  for (const FileCase& c : {FileCase{"a damaged header", ".WebPageEx", header, true, kValueOk},
                            FileCase{"random bytes", ".WebPageEx", Random(4096, 40), true, kValueOk},
                            FileCase{"a whole record", ".WebPageEx", WebPage(), false, kValueOk}}) {
    OpenAndConfirmUnchanged(c);
  }
}

// A text of random bytes ended the program in the system's text layout as it opened.
TEST(FileKindsEndToEndTest, TextOfRandomBytesOpensAndComesBackUnchanged) {
  const auto fixture = framework::ReadFileBytes(ProgramFolder() + "random-4096.txt");
  ASSERT_TRUE(fixture);
  ASSERT_EQ(fixture->size(), 4096u);
  OpenAndConfirmUnchanged({"random bytes", ".txt", *fixture, false, kValueOk});
}

// Bytes that are no skin were wrapped as one picture element and written back; a cut skin said
// nothing until "确定".
TEST(FileKindsEndToEndTest, BytesThatAreNoWholeSkinAreSaidSoAndKept) {
  const Bytes skin = ButtonSkin();
  ASSERT_GT(skin.size(), 100u);
  Bytes mark = skin;
  mark[5] = 'X';  // the skin mark damaged
  for (const FileCase& c : {FileCase{"random bytes", ".SkinEx", Random(4096, 41), true, kSkinOk},
                            FileCase{"a damaged mark", ".SkinEx", mark, true, kSkinOk},
                            FileCase{"cut by one byte", ".SkinEx", Bytes(skin.begin(), skin.end() - 1), true, kSkinOk},
                            FileCase{"a whole skin", ".SkinEx", skin, false, kSkinOk}}) {
    OpenAndConfirmUnchanged(c);
  }
}

std::string InformationText(Client& client) {
  std::optional<std::string> text;
  DesignerHost::PumpUntil(
      [&] { return (text = client.GetProperty(0, "编辑框EX1", props::EditboxEx::kContentCp936)).has_value(); },
      kWaitMs);
  return text.value_or("");
}

Bytes LayoutWithRect(int32_t left, int32_t top, int32_t width, int32_t height) {
  std::array<int32_t, kLayoutRecordFieldCount> fields{};
  fields[1] = left;
  fields[2] = top;
  fields[3] = width;
  fields[4] = height;
  LayoutRecord record;
  record.SetFields(fields);
  return PackLayoutRecord(record);
}

// A top-level window as the edited component showed and stored 0,0,600,600: its rectangle is its
// window's, the corner on the screen, and it has no parent (an owner is none).
TEST(FileKindsEndToEndTest, ATopLevelComponentIsItsWindowRectangle) {
  for (const bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "owned by the host window" : "without owner");
    DesignerHost host;
    HWND component = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 70, 80, 500, 400,
                                     owned ? host.window() : nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(component);
    ASSERT_TRUE(host.WriteData(LayoutWithRect(0, 0, 0, 0)));
    EditRequest request = HostEditRequest(-25, host.window());
    request.control_window = static_cast<int32_t>(reinterpret_cast<intptr_t>(component));
    ASSERT_TRUE(StartHostModeEdit(host, request));
    auto client = Connect(host.process_id());
    const std::string text = InformationText(client);
    EXPECT_TRUE(text.starts_with(
        "当前组件矩形:70,80,500,400\r\n相对父组件万分比:1166,1333,8333,6666\r\n父组件矩形:0,0,600,600\r\n"))
        << text;
    ASSERT_TRUE(PressCommand(client, kValueOk));
    ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs));
    EXPECT_EQ(host.edits_done()[0].wparam, 1u);
    EXPECT_EQ(golden::ToHex(host.ReadData()), golden::ToHex(LayoutWithRect(70, 80, 500, 400)));
    RemovePropW(host.window(), kHostRunningProperty);
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    DestroyWindow(component);
  }
}

}  // namespace
}  // namespace lumo::designer
