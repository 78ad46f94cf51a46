// The user's file in the real program under Wine: a file that could not be read, or is missing, is
// written only after the user changed the value (an unchanged "确定" answers as "取消" does), for
// every typed editor in file and host mode; a write that fails leaves the editor open with the
// edit, so that "确定" again writes the file once it is free (file_holder.exe beside this test); an
// unchanged "确定" writes nothing, so what another program wrote meanwhile stays (and the edit
// answers as "取消" does), and a changed one asks before it replaces that, but not after this
// program's own save onto the file; a folder under the file's name is never renamed or written; a
// symbolic link is written through; names the system strips and names code page 936 cannot hold
// reach the file they name.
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
#include "testing/designer/item_window_change.h"
#include "testing/designer/screenshot_step.h"
#include "testing/designer/scripted_dialogs.h"
#include "testing/file_holder.h"
#include "testing/golden_bytes.h"
#include "testing/symbolic_link.h"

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

// The one open box says `text` and names the file; "确定" answers it.
void ExpectFileBoxAndAnswer(Client& client, std::string_view text, const std::string& path) {
  const auto boxes = WaitForBoxes(client, 1, kWaitMs);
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
        return AnsweredOk(boxes) && boxes->size() >= 4;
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
    const auto boxes = WaitForBoxes(client, 1, kWaitMs);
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

// An unchanged "确定" writes nothing, so it has nothing to fail: on a file another program holds
// it says nothing and ends the edit, the file as it was.
TEST(FailedWriteEndToEndTest, UnchangedConfirmOnAHeldFileSaysNothing) {
  DesignerHost host;
  const std::string path = host.data_file() + "-held-unchanged.txt";
  ASSERT_TRUE(framework::WriteFileBytes(path, kBefore));
  testing::FileHolder holder(TextToWide(path), FILE_SHARE_READ);
  ASSERT_TRUE(host.StartProgram(Program(), {path}));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(AskUntilOk(client, {"rect", "0", "编辑框EX1"}));
  ASSERT_TRUE(PressCommand(client, kTextOk));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0)) << ProgramWindowsText(host.process_id());
  holder.Release();
  EXPECT_EQ(framework::ReadFileBytes(path), kBefore);
  framework::DeleteFileAt(path);
}

// ---- another program writes the file during the edit ----------------------------------------------

constexpr int kYes = IDYES, kNo = IDNO, kCancel = IDCANCEL;
// Typed pastes of two more texts: "c" and "dd", as the engine keeps them.
constexpr char kPasteC[] = R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"YwAAAA=="})";
const Bytes kEngineC{'c', 0, 0, 0};
constexpr char kPasteDd[] = R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"ZABkAAAA"})";
const Bytes kEngineDd{'d', 0, 'd', 0, 0, 0};

// Pastes the typed text `json` into the open text editor and waits until the editor shows it.
bool PasteText(Client& client, const char* json, const Bytes& shown) {
  if (!framework::SetClipboardText(json) || !PressCommand(client, kTextPaste)) return false;
  return DesignerHost::PumpUntil(
      [&] { return golden::Hex(client.GetProperty(0, "编辑框EX1", props::EditboxEx::kContent).value_or("")) == shown; },
      kWaitMs);
}

// The box that asks before a change another program made is replaced, answered with `button`; a
// program that ended with the answer ("是" in file mode) answers no sync.
void AnswerChangedFileBox(Client& client, DWORD process_id, const std::string& path, int button) {
  const auto boxes = WaitForBoxes(client, 1, kWaitMs);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].second, std::string(kDataFileChangedText) + "\r\n" + path);
  ASSERT_TRUE(client.AnswerMessageBox(std::to_string(button)));
  ASSERT_TRUE(client.Sync(kWaitMs) || !client.Connected()) << ProgramWindowsText(process_id);
}

// Copy A of the program opens the text file at `path` and shows it; then copy B opens it, pastes
// `json` (shown as `shown`), and saves it with "确定". Answers A's channel.
std::optional<Client> OpenThenAnotherCopySaves(DesignerHost& a, DesignerHost& b, const std::string& path,
                                               const char* json, const Bytes& shown) {
  if (!a.StartProgram(Program(), {path})) return std::nullopt;
  auto client_a = Connect(a.process_id());
  if (!AskUntilOk(client_a, {"rect", "0", "编辑框EX1"}) || !b.StartProgram(Program(), {path})) return std::nullopt;
  auto client_b = Connect(b.process_id());
  if (!PasteText(client_b, json, shown) || !PressCommand(client_b, kTextOk)) return std::nullopt;
  if (b.WaitForExit(kWaitMs) != std::optional<DWORD>(0) || framework::ReadFileBytes(path) != shown) return std::nullopt;
  return client_a;
}

// Two copies of the program on one text file. B changes it and saves; A, opened before, presses
// "确定" without a change: the file keeps B's text. Then A and B again: B saves, A changes the
// value and presses "确定": A asks, and "取消" goes back to the editor, "否" saves A's text to another
// file and goes back too, "是" replaces B's text with A's.
TEST(ChangedMeanwhileEndToEndTest, TwoCopiesOnOneFileNeverUndoEachOther) {
  DesignerHost a, b;
  const std::string path = a.data_file() + "-two-copies.txt";
  const std::string elsewhere = a.data_file() + "-elsewhere.txt";
  ASSERT_TRUE(framework::WriteFileBytes(path, kBefore));
  {
    auto client_a = OpenThenAnotherCopySaves(a, b, path, kTextPasteJson, kEngineText);
    ASSERT_TRUE(client_a);
    ASSERT_TRUE(PressCommand(*client_a, kTextOk));
    EXPECT_EQ(a.WaitForExit(kWaitMs), std::optional<DWORD>(0)) << ProgramWindowsText(a.process_id());
    EXPECT_EQ(framework::ReadFileBytes(path), kEngineText) << "B's text stays";
  }
  DesignerHost a2, b2;
  ScriptedDialogs dialogs(elsewhere + "\n");
  ASSERT_TRUE(dialogs.written());
  auto opened = OpenThenAnotherCopySaves(a2, b2, path, kPasteDd, kEngineDd);
  ASSERT_TRUE(opened);
  Client& client_a = *opened;
  ASSERT_TRUE(PasteText(client_a, kPasteC, kEngineC));
  for (const int button : {kCancel, kNo}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(PressCommand(client_a, kTextOk));
    AnswerChangedFileBox(client_a, a2.process_id(), path, button);
    EXPECT_EQ(golden::Hex(client_a.GetProperty(0, "编辑框EX1", props::EditboxEx::kContent).value_or("")), kEngineC)
        << "back in the editor with the edit";
    EXPECT_EQ(framework::ReadFileBytes(path), kEngineDd);
  }
  EXPECT_EQ(framework::ReadFileBytes(elsewhere), kEngineC) << "saved to the other file";
  ASSERT_TRUE(PressCommand(client_a, kTextOk));
  AnswerChangedFileBox(client_a, a2.process_id(), path, kYes);
  EXPECT_EQ(a2.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  EXPECT_EQ(framework::ReadFileBytes(path), kEngineC);
  framework::DeleteFileAt(path);
  framework::DeleteFileAt(elsewhere);
}

// Another program (this test) writes the file while the editor is open, for a text and a list in
// file and host mode: an unchanged "确定" leaves what it wrote (the host is told 0, as for a
// cancel: the file does not hold the edit's result); a changed "确定" asks, and "取消" keeps it too.
TEST(ChangedMeanwhileEndToEndTest, UnchangedConfirmKeepsWhatAnotherProgramWrote) {
  struct Case {
    const char* name;
    int32_t edit_type;
    const char* extension;
    int ok;
    const char* probe;  // a control of the editor: once it answers, the file was read
    Bytes value;
    std::function<bool(Client&)> change;
  };
  const Bytes list = golden::Hex(ItemWindowSampleOf(9).sample);
  const std::vector<Case> cases{
      {"text", 2, ".txt", kTextOk, "编辑框EX1", kBefore, [](Client& client) { return PasteText(client, kPasteC, kEngineC); }},
      {"list", 9, ".ListDataEx", 7, "编辑项目工具条EX1", list,
       [](Client& client) { return PressThenWait(client, {"select", "0", "编辑项目工具条EX1", "0"}); }},
  };
  const Bytes other{'o', 't', 'h', 'e', 'r', 0, 0, 0};
  for (const Mode mode : {Mode::kFile, Mode::kHost}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(Name(mode)) + " " + c.name);
      DesignerHost host;
      const std::string path = mode == Mode::kHost ? host.data_file() : host.data_file() + "-meanwhile" + c.extension;
      for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "unchanged");
        ASSERT_TRUE(framework::WriteFileBytes(path, c.value));
        const size_t before = host.edits_done().size();
        if (mode == Mode::kFile) {
          ASSERT_TRUE(host.StartProgram(Program(), {path}));
        } else {
          ASSERT_TRUE(StartHostModeEdit(host, HostEditRequest(-c.edit_type, host.window()), changed));
        }
        auto client = Connect(host.process_id());
        ASSERT_TRUE(AskUntilOk(client, {"rect", "0", c.probe}));
        if (changed) {
          ASSERT_TRUE(c.change(client));
        }
        ASSERT_TRUE(framework::WriteFileBytes(path, other));
        ASSERT_TRUE(PressCommand(client, c.ok));
        if (changed) {
          AnswerChangedFileBox(client, host.process_id(), path, kCancel);
          EXPECT_EQ(framework::ReadFileBytes(path), other);
          ASSERT_TRUE(PressCommand(client, c.ok));
          AnswerChangedFileBox(client, host.process_id(), path, kYes);
        }
        if (mode == Mode::kFile) {
          EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
        } else {
          const auto done = NextEditDone(host, before);
          ASSERT_TRUE(done);
          EXPECT_EQ(done->wparam, changed ? 1u : 0u);
        }
        const Bytes now = framework::ReadFileBytes(path).value_or(Bytes());
        if (changed) {
          EXPECT_NE(now, other) << "replaced once the user said so";
          EXPECT_NE(now, c.value);
        } else {
          EXPECT_EQ(now, other) << "what the other program wrote stays";
        }
      }
      if (mode == Mode::kHost) {
        EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
      }
      framework::DeleteFileAt(path);
    }
  }
}

// Writes `bytes` over the file as another program would, keeping its size and putting its
// last-write time back: only the bytes tell.
void RewriteUnderTheOldTime(const std::string& path, const Bytes& bytes) {
  UniqueFile file(CreateFileW(TextToWide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_NE(file.get(), INVALID_HANDLE_VALUE);
  FILETIME time{};
  ASSERT_TRUE(GetFileTime(file.get(), nullptr, nullptr, &time));
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  ASSERT_TRUE(SetFileTime(file.get(), nullptr, nullptr, &time));
}

// Another program deletes the file, rewrites it (at its size, under its old time) or puts a folder
// under its name while the editor is open: an unchanged "确定" answers as "取消" does. The host is
// told 1028 (0, 0), edit mode answers "cancel:", and the file stays as that program left it.
TEST(ChangedMeanwhileEndToEndTest, UnchangedConfirmAfterADeleteOrRewriteAnswersCancel) {
  enum class Meanwhile { kDeleted, kRewritten, kFolder };
  const Bytes other{'x', 0, 'y', 0};
  for (const Mode mode : {Mode::kHost, Mode::kEdit}) {
    for (const Meanwhile meanwhile : {Meanwhile::kDeleted, Meanwhile::kRewritten, Meanwhile::kFolder}) {
      SCOPED_TRACE(std::string(Name(mode)) + " " + std::to_string(static_cast<int>(meanwhile)));
      DesignerHost host;
      const std::string path = mode == Mode::kHost ? host.data_file() : host.data_file() + "-gone.txt";
      ASSERT_TRUE(framework::WriteFileBytes(path, kBefore));
      if (mode == Mode::kHost) {
        ASSERT_TRUE(StartHostModeEdit(host, HostEditRequest(-2, host.window())));
      } else {
        ASSERT_TRUE(host.StartProgram(Program(), {path, "EditMode", "2"}));
      }
      auto client = Connect(host.process_id());
      ASSERT_TRUE(AskUntilOk(client, {"rect", "0", "编辑框EX1"}));
      switch (meanwhile) {
        case Meanwhile::kDeleted: ASSERT_TRUE(framework::DeleteFileAt(path)); break;
        case Meanwhile::kRewritten: RewriteUnderTheOldTime(path, other); break;
        case Meanwhile::kFolder:
          ASSERT_TRUE(framework::DeleteFileAt(path));
          ASSERT_TRUE(CreateDirectoryW(TextToWide(path).c_str(), nullptr));
          break;
      }
      ClipboardWatch watch;
      ASSERT_TRUE(PressCommand(client, kTextOk));
      if (mode == Mode::kHost) {
        const auto done = NextEditDone(host, 0);
        ASSERT_TRUE(done);
        EXPECT_EQ(done->wparam, 0u);
        EXPECT_EQ(done->lparam, 0);
      } else {
        EXPECT_EQ(watch.NextText(kWaitMs), ClipboardAnswer("cancel:", path, ""));
      }
      if (mode == Mode::kHost) {
        EXPECT_EQ(client.Request({"boxes"}), (std::vector<std::string>{"ok"})) << "no box";
      }
      switch (meanwhile) {
        case Meanwhile::kDeleted: EXPECT_FALSE(framework::FileExists(path)); break;
        case Meanwhile::kRewritten: EXPECT_EQ(framework::ReadFileBytes(path), other); break;
        case Meanwhile::kFolder:
          EXPECT_TRUE(StampOfFile(TextToWide(path)).folder);
          RemoveDirectoryW(TextToWide(path).c_str());
          break;
      }
      if (mode == Mode::kHost) {
        EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
      } else {
        EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
      }
      framework::DeleteFileAt(path);
    }
  }
}

// "保存到文件" onto the data file itself (asked first, as any file that is there, and answered
// "是") is this program's write, not another program's change: "确定" after it writes the edit
// without the changed-file box.
TEST(ChangedMeanwhileEndToEndTest, ASaveOntoTheDataFileIsNoOtherProgramsChange) {
  constexpr int kTextSave = 0;
  DesignerHost host;
  const std::string path = host.data_file() + "-saved-onto.txt";
  ASSERT_TRUE(framework::WriteFileBytes(path, kBefore));
  ScriptedDialogs dialogs(path + "\n");
  ASSERT_TRUE(dialogs.written());
  ASSERT_TRUE(host.StartProgram(Program(), {path}));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(PasteText(client, kTextPasteJson, kEngineText));
  ASSERT_TRUE(AskUntilOk(client, {"press", "0", "辅助功能工具条EX7", "0", std::to_string(kTextSave)}));
  ASSERT_EQ(WaitForBoxes(client).size(), 1u) << "the question before replacing the file";
  ASSERT_TRUE(client.AnswerMessageBox(std::to_string(IDYES)));
  ASSERT_TRUE(client.Sync(kWaitMs));
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return framework::ReadFileBytes(path) == kEngineText; }, kWaitMs))
      << "saved onto the data file";
  ASSERT_TRUE(PasteText(client, kPasteC, kEngineC));
  ASSERT_TRUE(PressCommand(client, kTextOk));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0)) << ProgramWindowsText(host.process_id());
  EXPECT_EQ(framework::ReadFileBytes(path), kEngineC);
  framework::DeleteFileAt(path);
}

// ---- a symbolic link as the data file ---------------------------------------------------------------

// A data file that is a symbolic link (its text relative, full, or a name in its own folder): a
// changed "确定" writes the file the link names, and the link stays a link.
TEST(SymbolicLinkEndToEndTest, AChangedConfirmWritesThroughTheLink) {
  DesignerHost host;
  const std::wstring base = TextToWide(host.data_file() + "-link");
  const std::wstring a = base + L"-a\\", b = base + L"-b\\";
  ASSERT_TRUE(CreateDirectoryW(a.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  ASSERT_TRUE(CreateDirectoryW(b.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  const std::wstring real = b + L"real.txt";
  struct Link {
    std::wstring link, text;
  };
  const Link links[] = {{a + L"v.txt", L"..\\" + b.substr(b.find_last_of(L'\\', b.size() - 2) + 1) + L"real.txt"},
                        {a + L"abs.txt", real},
                        {b + L"same.txt", L"real.txt"}};
  for (const Link& link : links) {
    SCOPED_TRACE(WideToText(link.text));
    ASSERT_TRUE(framework::WriteFileBytes(WideToText(real), kBefore));
    ASSERT_TRUE(testing::MakeSymbolicLink(link.link, link.text));
    DesignerHost run;
    ASSERT_TRUE(run.StartProgram(Program(), {WideToText(link.link)}));
    auto client = Connect(run.process_id());
    ASSERT_TRUE(PasteText(client, kTextPasteJson, kEngineText));
    ASSERT_TRUE(PressCommand(client, kTextOk));
    EXPECT_EQ(run.WaitForExit(kWaitMs), std::optional<DWORD>(0)) << ProgramWindowsText(run.process_id());
    EXPECT_EQ(framework::ReadFileBytes(WideToText(real)), kEngineText) << "the file the link names holds the edit";
    EXPECT_TRUE(IsLinkToElsewhere(link.link)) << "still a link";
    EXPECT_EQ(framework::ReadFileBytes(WideToText(link.link)), kEngineText);
  }
}

// A symbolic link at the engine image's temporary path ("%TEMP%\LumoCore_Win32_20230415.lib") to a
// file of the user's is another program's file: the program starts (the engine under its own
// name), and the user's file keeps its bytes, named by the link as before.
TEST(SymbolicLinkEndToEndTest, ALinkAtTheEngineImagesPathLeavesTheFileItNames) {
  DesignerHost host;
  const std::wstring temp = TextToWide(host.data_file() + "-temp");
  ASSERT_TRUE(CreateDirectoryW(temp.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  const std::wstring notes = temp + L"\\notes.txt", image = temp + L"\\LumoCore_Win32_20230415.lib";
  ASSERT_TRUE(framework::WriteFileBytes(WideToText(notes), kBefore));
  ASSERT_TRUE(testing::MakeSymbolicLink(image, L"notes.txt"));
  const std::string path = host.data_file() + "-engine-link.txt";
  ASSERT_TRUE(framework::WriteFileBytes(path, kBefore));
  // The program's temporary folder is this one (it inherits the variables).
  wchar_t old_temp[MAX_PATH + 1] = {}, old_tmp[MAX_PATH + 1] = {};
  GetEnvironmentVariableW(L"TEMP", old_temp, MAX_PATH + 1);
  GetEnvironmentVariableW(L"TMP", old_tmp, MAX_PATH + 1);
  SetEnvironmentVariableW(L"TEMP", temp.c_str());
  SetEnvironmentVariableW(L"TMP", temp.c_str());
  const bool started = host.StartProgram(Program(), {path});
  SetEnvironmentVariableW(L"TEMP", old_temp);
  SetEnvironmentVariableW(L"TMP", old_tmp);
  ASSERT_TRUE(started);
  auto client = Connect(host.process_id());
  ASSERT_TRUE(AskUntilOk(client, {"rect", "0", "编辑框EX1"})) << "the editor opened with its engine";
  ASSERT_TRUE(PressCommand(client, 8));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  EXPECT_EQ(framework::ReadFileBytes(WideToText(notes)), kBefore) << "the user's file is untouched";
  EXPECT_TRUE(IsLinkToElsewhere(image)) << "the link stays a link";
  framework::DeleteFileAt(path);
}

// ---- names the system takes otherwise ---------------------------------------------------------------

// "v.txt." and "v.txt " name "v.txt": the text opens in the text editor (no damaged-value box) and
// "确定" writes it.
TEST(FileNameEndToEndTest, ANameTheSystemStripsOpensAsTheFileItNames) {
  for (const char* end : {".", " ", ". ."}) {
    SCOPED_TRACE(std::string("\"") + end + "\"");
    DesignerHost host;
    const std::string path = host.data_file() + "-stripped.txt";
    ASSERT_TRUE(framework::WriteFileBytes(path, kBefore));
    ASSERT_TRUE(host.StartProgram(Program(), {path + end}));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(AskUntilOk(client, {"rect", "0", "编辑框EX1"}));
    EXPECT_EQ(client.Request({"boxes"}), (std::vector<std::string>{"ok"})) << "no box";
    ASSERT_TRUE(PasteText(client, kTextPasteJson, kEngineText));
    ASSERT_TRUE(PressCommand(client, kTextOk));
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0)) << ProgramWindowsText(host.process_id());
    EXPECT_EQ(framework::ReadFileBytes(path), kEngineText);
    framework::DeleteFileAt(path);
  }
}

// Edit mode on a file whose name code page 936 cannot hold ("ąę.txt"): the answer's tag names the
// file by its short path name, which reads the edit.
TEST(FileNameEndToEndTest, AnEditModeAnswerNamesAFileTheFirstCopyCanRead) {
  DesignerHost host;
  const std::u16string path = TextToUtf16(host.data_file()) + u"-\u0105\u0119.txt";
  const std::wstring wide(path.begin(), path.end());
  ASSERT_TRUE(ReplaceWholeFile(wide, kBefore));
  ASSERT_TRUE(host.StartProgramWide(Program(), {path, u"EditMode", u"2"}));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(PasteText(client, kTextPasteJson, kEngineText));
  ClipboardWatch watch;
  ASSERT_TRUE(PressCommand(client, kTextOk));
  const std::optional<std::string> answer = watch.NextText(kWaitMs);
  ASSERT_TRUE(answer);
  const std::string head = R"({"LumoDataType":"txt","LumoDataTag":"ok:)";
  ASSERT_EQ(answer->substr(0, head.size()), head) << *answer;
  std::string tag = answer->substr(head.size(), answer->find('"', head.size()) - head.size());
  std::string unescaped;
  for (size_t i = 0; i < tag.size(); ++i) unescaped += tag[i] == '\\' && i + 1 < tag.size() ? tag[++i] : tag[i];
  EXPECT_EQ(ReadWholeFile(TextToWide(unescaped)).bytes, kEngineText) << unescaped;
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  DeleteFileW(wide.c_str());
}

// ---- a folder under the file's name ---------------------------------------------------------------

// A data file name that names a folder is said at the start not to be a file; a changed "确定"
// cannot write it (the box says so and the editor stays open), and the folder and its files stay
// where they are, with nothing left beside them.
TEST(FolderAsFileEndToEndTest, AFolderIsNeverRenamedOrWritten) {
  DesignerHost host;
  const std::string path = host.data_file() + "-folder.txt";
  const std::string inside = path + "\\inside.txt";
  ASSERT_TRUE(CreateDirectoryW(TextToWide(path).c_str(), nullptr));
  ASSERT_TRUE(framework::WriteFileBytes(inside, kBefore));
  ASSERT_TRUE(host.StartProgram(Program(), {path}));
  auto client = Connect(host.process_id());
  ExpectFileBoxAndAnswer(client, UnreadableFileText(FileReadFault::kFolder), path);
  ASSERT_TRUE(PasteText(client, kTextPasteJson, kEngineText));
  ASSERT_TRUE(PressCommand(client, kTextOk));
  ExpectFileBoxAndAnswer(client, kDataFileNotWrittenText, path);
  ASSERT_TRUE(client.Sync(kWaitMs));
  ASSERT_TRUE(PressCommand(client, 8));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  const DWORD attributes = GetFileAttributesW(TextToWide(path).c_str());
  EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY) << "still the folder";
  EXPECT_EQ(framework::ReadFileBytes(inside), kBefore);
  WIN32_FIND_DATAW entry{};
  HANDLE find = FindFirstFileW(TextToWide(path + ".*.tmp*").c_str(), &entry);
  EXPECT_EQ(find, INVALID_HANDLE_VALUE) << "nothing beside it: " << WideToText(entry.cFileName);
  if (find != INVALID_HANDLE_VALUE) FindClose(find);
  framework::DeleteFileAt(inside);
  RemoveDirectoryW(TextToWide(path).c_str());
}

}  // namespace
}  // namespace lumo::designer
