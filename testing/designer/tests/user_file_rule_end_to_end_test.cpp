// The user's file in the real program under Wine: a file that could not be read, or is missing, is
// written only after the user changed the value (an unchanged "确定" answers as "取消" does), for
// every typed editor in file and host mode; and a write that fails leaves the editor open with the
// edit, so that "确定" again writes the file once it is free (file_holder.exe beside this test).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/whole_file.h"
#include "common/text/wide_text.h"
#include "common/win/handle_owners.h"
#include "dispatch/data_file.h"
#include "dispatch/host_link_messages.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/screenshot_step.h"
#include "testing/file_holder.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

using Bytes = std::vector<uint8_t>;
using Client = framework::AutomationClient;
constexpr DWORD kWaitMs = 120000;

// Each typed editor: its edit type, a file name extension that opens it, and its "确定" button.
struct Kind {
  const char* name;
  int32_t edit_type;
  const char* extension;
  int ok;
};
constexpr Kind kKinds[] = {
    {"list", 9, ".ListDataEx", 7},      {"font", 4, ".FontEx", 7},           {"skin", 3, ".SkinEx", 8},
    {"layout", 25, ".LayoutEx", 7},     {"web content", 11, ".WebPageEx", 7}, {"rich text", 13, ".CharFormatEx", 5},
    {"attributes", 15, ".AttrEx", 7},
};

// How the file stands at the start: extended to 2,200 MB (sparse; too large to read), or missing.
enum class Start { kTooLarge, kMissing };
const char* Name(Start start) { return start == Start::kTooLarge ? "too large" : "missing"; }
FileReadFault FaultOf(Start start) { return start == Start::kTooLarge ? FileReadFault::kTooLarge : FileReadFault::kMissing; }

const Bytes kHead{'k', 'e', 'e', 'p', ' ', 'm', 'e', 0, 1, 2, 3, 4};
constexpr LONGLONG kTooLargeSize = 2200LL << 20;

bool Ok(const std::optional<std::vector<std::string>>& answer) {
  return answer && !answer->empty() && (*answer)[0] == "ok";
}

// Makes the file stand as `start` says.
void Prepare(const std::string& path, Start start) {
  framework::DeleteFileAt(path);
  if (start == Start::kMissing) return;
  UniqueFile file(CreateFileW(TextToWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_NE(file.get(), INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(file.get(), kHead.data(), static_cast<DWORD>(kHead.size()), &written, nullptr));
  LARGE_INTEGER end{};
  end.QuadPart = kTooLargeSize;
  ASSERT_TRUE(SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) && SetEndOfFile(file.get()));
}

// The file still stands as `start` made it: missing, or its size and first bytes.
void ExpectUntouched(const std::string& path, Start start) {
  if (start == Start::kMissing) {
    EXPECT_FALSE(framework::FileExists(path)) << "created";
    return;
  }
  WIN32_FILE_ATTRIBUTE_DATA data{};
  ASSERT_TRUE(GetFileAttributesExW(TextToWide(path).c_str(), GetFileExInfoStandard, &data));
  EXPECT_EQ((static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow, kTooLargeSize);
  UniqueFile file(CreateFileW(TextToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_NE(file.get(), INVALID_HANDLE_VALUE);
  Bytes head(kHead.size());
  DWORD read = 0;
  ASSERT_TRUE(ReadFile(file.get(), head.data(), static_cast<DWORD>(head.size()), &read, nullptr));
  EXPECT_EQ(head, kHead);
}

// The open boxes as (title, text), once one is open.
std::vector<std::pair<std::string, std::string>> WaitForBoxes(Client& client) {
  std::vector<std::pair<std::string, std::string>> boxes;
  DesignerHost::PumpUntil(
      [&] {
        boxes.clear();
        auto answer = client.Request({"boxes"});
        if (!Ok(answer)) return false;
        for (size_t i = 1; i + 1 < answer->size(); i += 2) boxes.emplace_back((*answer)[i], (*answer)[i + 1]);
        return !boxes.empty();
      },
      kWaitMs);
  return boxes;
}

// The one open box says `text` and names the file; "确定" answers it.
void ExpectFileBoxAndAnswer(Client& client, std::string_view text, const std::string& path) {
  const auto boxes = WaitForBoxes(client);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].first, "提示");
  EXPECT_EQ(boxes[0].second, std::string(text) + "\r\n" + path);
  ASSERT_TRUE(client.AnswerMessageBox(std::to_string(IDOK)));
}

std::optional<EditDone> NextEditDone(DesignerHost& host, size_t before) {
  if (!DesignerHost::PumpUntil([&] { return host.edits_done().size() > before; }, kWaitMs)) return std::nullopt;
  return host.edits_done()[before];
}

// ---- the boxes at start-up -----------------------------------------------------------------------

// The first box of the program (the missing file's, before any editor window) is there for the
// test channel as for a user: listed with its buttons, and answered by the caption it shows; the
// editor then opens.
TEST(StartUpBoxEndToEndTest, FirstBoxIsListedAndAnsweredByItsButtonCaption) {
  DesignerHost host;
  const std::string path = host.data_file() + "-first-box.txt";
  Prepare(path, Start::kMissing);
  ASSERT_TRUE(host.StartProgram(Program(), {path}));
  auto client = Connect(host.process_id());
  std::optional<std::vector<std::string>> boxes;
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] {
        boxes = client.Request({"boxes", "buttons"});
        return Ok(boxes) && boxes->size() >= 4;
      },
      kWaitMs));
  ASSERT_EQ(boxes->size(), 4u) << "one box";
  EXPECT_EQ((*boxes)[2], std::string(UnreadableFileText(FileReadFault::kMissing)) + "\r\n" + path);
  const std::string caption = (*boxes)[3];
  ASSERT_FALSE(caption.empty());
  ASSERT_EQ(caption.find("&&"), std::string::npos) << "one button: " << caption;
  ASSERT_TRUE(client.AnswerMessageBox(caption));
  ASSERT_TRUE(client.Sync(kWaitMs));
  EXPECT_TRUE(AskUntilOk(client, {"rect", "0", "编辑框EX1"})) << "the editor opened after the box";
  ASSERT_TRUE(AskUntilOk(client, {"boxes"}));
  EXPECT_EQ(client.Request({"boxes"}), (std::vector<std::string>{"ok"})) << "no box left";
  ASSERT_TRUE(PressCommand(client, 8));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  EXPECT_FALSE(framework::FileExists(path));
}

// ---- files that could not be read ---------------------------------------------------------------

// File mode: the box says nothing is changed without a change, and an unchanged "确定" changes
// nothing: the 2,200 MB file keeps its size and bytes, the missing file stays missing.
TEST(UnreadFileEndToEndTest, FileModeUnchangedConfirmLeavesTheFile) {
  for (const Start start : {Start::kTooLarge, Start::kMissing}) {
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(std::string(Name(start)) + " " + kind.name);
      DesignerHost host;
      const std::string path = host.data_file() + "-unread" + kind.extension;
      Prepare(path, start);
      ASSERT_TRUE(host.StartProgram(Program(), {path}));
      auto client = Connect(host.process_id());
      ExpectFileBoxAndAnswer(client, UnreadableFileText(FaultOf(start)), path);
      ASSERT_TRUE(PressCommand(client, kind.ok));
      EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
      ExpectUntouched(path, start);
      framework::DeleteFileAt(path);
    }
  }
}

// Host mode, one program through every kind: an unchanged "确定" answers as "取消" (1028 with 0, 0)
// and the data file stays as it was.
TEST(UnreadFileEndToEndTest, HostModeUnchangedConfirmAnswersCancelAndLeavesTheDataFile) {
  DesignerHost host;
  bool running = false;
  for (const Start start : {Start::kTooLarge, Start::kMissing}) {
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(std::string(Name(start)) + " " + kind.name);
      Prepare(host.data_file(), start);
      const size_t before = host.edits_done().size();
      ASSERT_TRUE(StartHostModeEdit(host, HostEditRequest(-kind.edit_type, host.window()), running));
      running = true;
      auto client = Connect(host.process_id());
      ExpectFileBoxAndAnswer(client, UnreadableFileText(FaultOf(start)), host.data_file());
      ASSERT_TRUE(PressCommand(client, kind.ok));
      const auto done = NextEditDone(host, before);
      ASSERT_TRUE(done);
      EXPECT_EQ(done->wparam, 0u);
      EXPECT_EQ(done->lparam, 0);
      ExpectUntouched(host.data_file(), start);
    }
  }
  framework::DeleteFileAt(host.data_file());
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
}

// A change is what creates a missing file: a list item added, "确定", in file and host mode.
TEST(UnreadFileEndToEndTest, MissingListIsCreatedAfterAChange) {
  constexpr int kListOk = 7;
  const auto add_item = [](Client& client) {
    return PressThenWait(client, {"select", "0", "编辑项目工具条EX1", "0"});
  };
  {
    DesignerHost host;
    const std::string path = host.data_file() + "-created.ListDataEx";
    Prepare(path, Start::kMissing);
    ASSERT_TRUE(host.StartProgram(Program(), {path}));
    auto client = Connect(host.process_id());
    ExpectFileBoxAndAnswer(client, UnreadableFileText(FileReadFault::kMissing), path);
    ASSERT_TRUE(add_item(client));
    ASSERT_TRUE(PressCommand(client, kListOk));
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    EXPECT_FALSE(framework::ReadFileBytes(path).value_or(Bytes()).empty());
    framework::DeleteFileAt(path);
  }
  {
    DesignerHost host;
    Prepare(host.data_file(), Start::kMissing);
    ASSERT_TRUE(StartHostModeEdit(host, HostEditRequest(-9, host.window())));
    auto client = Connect(host.process_id());
    ExpectFileBoxAndAnswer(client, UnreadableFileText(FileReadFault::kMissing), host.data_file());
    ASSERT_TRUE(add_item(client));
    ASSERT_TRUE(PressCommand(client, kListOk));
    const auto done = NextEditDone(host, 0);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->wparam, 1u);
    EXPECT_FALSE(host.ReadData().empty());
    EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
  }
}

// ---- a write that fails ---------------------------------------------------------------------------

constexpr int kTextPaste = 3, kTextOk = 7;
// "文本" as the engine keeps a text (UTF-16LE with its terminator), and a typed paste of it.
const Bytes kEngineText{0x87, 0x65, 0x2C, 0x67, 0x00, 0x00};
constexpr char kTextPasteJson[] = R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"h2UsZwAA"})";
const Bytes kBefore{'a', 0, 'b', 0};

enum class Mode { kFile, kEdit, kHost };
const char* Name(Mode mode) { return mode == Mode::kFile ? "file" : mode == Mode::kEdit ? "edit" : "host"; }

std::string ClipboardAnswer(const std::string& tag, const std::string& path, const std::string& data) {
  std::string escaped;
  for (char c : path) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return R"({"LumoDataType":"txt","LumoDataTag":")" + tag + escaped + R"(","LumoData":")" + data + R"("})";
}

// Another program holds the file and lets others only read it: "确定" cannot write it. The box
// names the file; after it the editor is still open with the edit and nothing was answered (no
// end, no clipboard answer, no message to the host). Once the holder lets go, "确定" again writes
// the file and the edit ends confirmed.
TEST(FailedWriteEndToEndTest, EditorStaysOpenWithTheEditAndConfirmsOnceTheFileIsFree) {
  for (const Mode mode : {Mode::kFile, Mode::kEdit, Mode::kHost}) {
    SCOPED_TRACE(Name(mode));
    DesignerHost host;
    const std::string path = mode == Mode::kHost ? host.data_file() : host.data_file() + "-held.txt";
    ASSERT_TRUE(framework::WriteFileBytes(path, kBefore));
    testing::FileHolder holder(TextToWide(path), FILE_SHARE_READ);
    ASSERT_TRUE(framework::SetClipboardText(kTextPasteJson));
    switch (mode) {
      case Mode::kFile: ASSERT_TRUE(host.StartProgram(Program(), {path})); break;
      case Mode::kEdit: ASSERT_TRUE(host.StartProgram(Program(), {path, "EditMode", "2"})); break;
      case Mode::kHost: ASSERT_TRUE(StartHostModeEdit(host, HostEditRequest(-2, host.window()))); break;
    }
    auto client = Connect(host.process_id());
    ASSERT_TRUE(PressCommand(client, kTextPaste));
    ClipboardWatch watch;
    ASSERT_TRUE(PressCommand(client, kTextOk));
    const auto boxes = WaitForBoxes(client);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, std::string(kDataFileNotWrittenText) + "\r\n" + path);
    if (ScreenshotStepsFolder() && mode == Mode::kFile) {
      ASSERT_TRUE(ShootStep(client, host.process_id(), "failed_write_box"));
    }
    ASSERT_TRUE(client.AnswerMessageBox(std::to_string(IDOK)));
    ASSERT_TRUE(client.Sync(kWaitMs)) << "the program goes on after the box";
    const auto shown = client.GetProperty(0, "编辑框EX1", props::EditboxEx::kContent);
    ASSERT_TRUE(shown) << "the editor is open";
    EXPECT_EQ(golden::Hex(*shown), kEngineText) << "with the edit";
    EXPECT_TRUE(host.edits_done().empty());
    EXPECT_EQ(framework::ReadFileBytes(path), kBefore);

    holder.Release();
    ASSERT_TRUE(PressCommand(client, kTextOk));
    switch (mode) {
      case Mode::kFile:
        EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
        break;
      case Mode::kEdit:
        EXPECT_EQ(watch.NextText(kWaitMs), ClipboardAnswer("ok:", path, "h2UsZwAA"));
        EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
        break;
      case Mode::kHost: {
        const auto done = NextEditDone(host, 0);
        ASSERT_TRUE(done);
        EXPECT_EQ(done->wparam, 1u);
        EXPECT_EQ(host.edits_done().size(), 1u);
        EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
        break;
      }
    }
    EXPECT_EQ(framework::ReadFileBytes(path), kEngineText);
    framework::DeleteFileAt(path);
  }
}

}  // namespace
}  // namespace lumo::designer
