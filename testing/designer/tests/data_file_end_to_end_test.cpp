// The real program's data file under Wine: writes that go through a reader, files that cannot be
// read, and values too large for a system edit box; in file, edit and host mode (a write that
// fails: user_file_rule_end_to_end_test). Another process holds the file open where a
// reader is needed (file_holder.exe beside this test).
#include <gtest/gtest.h>

#include <functional>

#include "common/text/wide_text.h"
#include "dispatch/data_file.h"
#include "dispatch/host_link_messages.h"
#include "editors/skeleton/property_editor_window.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/standin/automation_client.h"
#include "platform/framework/services.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "common/win/handle_owners.h"
#include "testing/file_holder.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

// Only a guard against a program that never answers: a value of 32,767 letters takes the system's
// edit box over a minute to take on a machine whose every core is busy.
constexpr DWORD kWaitMs = 180000;
constexpr DWORD kAllSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr int kPaste = 3, kOk = 7, kCancel = 8;
constexpr char kTextBox[] = "编辑框EX1";
// "文本" as the engine keeps a text (UTF-16LE with its terminator), and a typed paste of it.
const std::vector<uint8_t> kEngineText{0x87, 0x65, 0x2C, 0x67, 0x00, 0x00};
constexpr char kTextPaste[] = R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"h2UsZwAA"})";
const std::vector<uint8_t> kBefore{'a', 0, 'b', 0};

std::wstring Wide(const std::string& text) { return TextToWide(text); }

// The one open box says `text` and names the file; it is answered with "确定".
void ExpectFileBoxAndAnswer(framework::AutomationClient& client, std::string_view text, const std::string& path) {
  const auto boxes = WaitForBoxes(client, 1, kWaitMs);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].first, "提示");
  EXPECT_EQ(boxes[0].second, std::string(text) + "\r\n" + path);
  ASSERT_TRUE(client.AnswerMessageBox(std::to_string(IDOK)));
}

// The temporary files a write left beside `path` (none when it cleaned up).
std::vector<std::string> TemporaryFilesBeside(const std::string& path) {
  std::vector<std::string> found;
  WIN32_FIND_DATAW entry{};
  const std::wstring pattern = Wide(path) + L".*.tmp";
  HANDLE find = FindFirstFileW(pattern.c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return found;
  do found.push_back(WideToText(entry.cFileName));
  while (FindNextFileW(find, &entry));
  FindClose(find);
  return found;
}

std::optional<WPARAM> EditDone(DesignerHost& host) {
  if (!WaitForEditDone(host)) return std::nullopt;
  return host.edits_done()[0].wparam;
}

std::string ClipboardAnswer(const std::string& tag, const std::string& path, const std::string& data) {
  std::string escaped;
  for (char c : path) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return R"({"LumoDataType":"txt","LumoDataTag":")" + tag + escaped + R"(","LumoData":")" + data + R"("})";
}

enum class Mode { kFile, kEdit, kHost };
const char* Name(Mode mode) { return mode == Mode::kFile ? "file" : mode == Mode::kEdit ? "edit" : "host"; }

// Starts the text editor on `path` (file mode needs a .txt name) in the mode.
void StartTextEdit(DesignerHost& host, Mode mode, const std::string& path) {
  switch (mode) {
    case Mode::kFile: ASSERT_TRUE(host.StartProgram(Program(), {path})); break;
    case Mode::kEdit: ASSERT_TRUE(host.StartProgram(Program(), {path, "EditMode", "2"})); break;
    case Mode::kHost: ASSERT_TRUE(StartHostEdit(host, -2)); break;
  }
}

std::string DataPath(DesignerHost& host, Mode mode) {
  return mode == Mode::kHost ? host.data_file() : host.data_file() + "-" + Name(mode) + ".txt";
}

// The edit ended (file mode: the program ended; host mode: the host was told `status`, then the
// host stops running).
void ExpectEditEnded(DesignerHost& host, Mode mode, WPARAM status) {
  if (mode == Mode::kHost) {
    EXPECT_EQ(EditDone(host), std::optional<WPARAM>(status));
    EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
  } else {
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  }
}

// ---- writes -------------------------------------------------------------------------------------

// Another program reads the data file and lets others write and delete: "确定" writes through it.
TEST(DataFileWriteEndToEndTest, ConfirmedEditIsWrittenWhileAnotherProgramReadsTheFile) {
  for (const Mode mode : {Mode::kFile, Mode::kEdit, Mode::kHost}) {
    SCOPED_TRACE(Name(mode));
    DesignerHost host;
    const std::string path = DataPath(host, mode);
    ASSERT_TRUE(framework::WriteFileBytes(path, kBefore));
    testing::FileHolder reader(Wide(path), kAllSharing);
    ASSERT_TRUE(framework::SetClipboardText(kTextPaste));
    StartTextEdit(host, mode, path);
    auto client = Connect(host.process_id());
    ASSERT_TRUE(PressCommand(client, kPaste));
    ASSERT_TRUE(PressCommand(client, kOk));
    ExpectEditEnded(host, mode, 1);
    EXPECT_EQ(framework::ReadFileBytes(path), kEngineText);
    EXPECT_EQ(TemporaryFilesBeside(path), std::vector<std::string>{});
    reader.Release();
    framework::DeleteFileAt(path);
  }
}

// ---- reads --------------------------------------------------------------------------------------

// A missing file is said so; "确定" without a change creates nothing, after a change it creates
// the file.
TEST(DataFileReadEndToEndTest, MissingFileIsCreatedOnlyAfterAChange) {
  for (const bool change : {false, true}) {
    SCOPED_TRACE(change);
    DesignerHost host;
    const std::string path = host.data_file() + "-missing.txt";
    ASSERT_TRUE(framework::SetClipboardText(kTextPaste));
    ASSERT_TRUE(host.StartProgram(Program(), {path}));
    auto client = Connect(host.process_id());
    ExpectFileBoxAndAnswer(client, UnreadableFileText(FileReadFault::kMissing), path);
    if (change) {
      ASSERT_TRUE(PressCommand(client, kPaste));
    }
    ASSERT_TRUE(PressCommand(client, kOk));
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    EXPECT_EQ(framework::FileExists(path), change);
    if (change) {
      EXPECT_EQ(framework::ReadFileBytes(path), kEngineText);
    }
    framework::DeleteFileAt(path);
  }
}

// The start of an edit removes what an ended write of its file left beside it; the backup of a
// program that still runs (this test) stays, and so does the file.
TEST(DataFileReadEndToEndTest, BackupOfAnEndedWriteGoesWhenTheEditStarts) {
  const DWORD ended = testing::FileHolder::EndedProcessId();
  ASSERT_NE(ended, 0u);
  for (const Mode mode : {Mode::kFile, Mode::kHost}) {
    SCOPED_TRACE(Name(mode));
    DesignerHost host;
    const std::string path = DataPath(host, mode);
    const auto backup = [&](DWORD writer) { return path + "." + std::to_string(writer) + "-1.tmp.old"; };
    ASSERT_TRUE(framework::WriteFileBytes(path, kBefore));
    ASSERT_TRUE(framework::WriteFileBytes(backup(ended), kBefore));
    ASSERT_TRUE(framework::WriteFileBytes(backup(GetCurrentProcessId()), kBefore));
    StartTextEdit(host, mode, path);
    auto client = Connect(host.process_id());
    ASSERT_TRUE(AskUntilOk(client, {"rect", "0", kTextBox})) << "the editor is open";
    EXPECT_FALSE(framework::FileExists(backup(ended)));
    EXPECT_TRUE(framework::FileExists(backup(GetCurrentProcessId())));
    ASSERT_TRUE(PressCommand(client, kCancel));
    ExpectEditEnded(host, mode, 0);
    EXPECT_EQ(framework::ReadFileBytes(path), kBefore);
    framework::DeleteFileAt(backup(ended));
    framework::DeleteFileAt(backup(GetCurrentProcessId()));
    framework::DeleteFileAt(path);
  }
}

// A file another program holds without sharing, in edit and host mode: said so, and "确定"
// without a change leaves it and ends as cancelled.
TEST(DataFileReadEndToEndTest, LockedFileIsSaidSoAndLeftByAnUnchangedEdit) {
  for (const Mode mode : {Mode::kEdit, Mode::kHost}) {
    SCOPED_TRACE(Name(mode));
    DesignerHost host;
    const std::string path = DataPath(host, mode);
    ASSERT_TRUE(framework::WriteFileBytes(path, kBefore));
    testing::FileHolder holder(Wide(path), 0);
    StartTextEdit(host, mode, path);
    auto client = Connect(host.process_id());
    ExpectFileBoxAndAnswer(client, UnreadableFileText(FileReadFault::kLocked), path);
    ClipboardWatch watch;
    ASSERT_TRUE(PressCommand(client, kOk));
    if (mode == Mode::kHost) {
      EXPECT_EQ(EditDone(host), std::optional<WPARAM>(0));
      EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
    } else {
      EXPECT_EQ(watch.NextText(kWaitMs), ClipboardAnswer("cancel:", path, ""));
      EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    }
    holder.Release();
    EXPECT_EQ(framework::ReadFileBytes(path), kBefore);
    framework::DeleteFileAt(path);
  }
}

// A file over 2 GB cannot be read: said so, and "确定" without a change leaves it whole.
TEST(DataFileReadEndToEndTest, FileTooLargeToReadIsLeftWhole) {
  DesignerHost host;
  const std::string path = host.data_file() + "-large.txt";
  constexpr LONGLONG kSize = 0x80000010LL;
  {
    UniqueFile file(CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_NE(file.get(), INVALID_HANDLE_VALUE);
    LARGE_INTEGER end{};
    end.QuadPart = kSize;
    ASSERT_TRUE(SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) && SetEndOfFile(file.get()));
  }
  ASSERT_TRUE(host.StartProgram(Program(), {path}));
  auto client = Connect(host.process_id());
  ExpectFileBoxAndAnswer(client, UnreadableFileText(FileReadFault::kTooLarge), path);
  ASSERT_TRUE(PressCommand(client, kOk));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  WIN32_FILE_ATTRIBUTE_DATA data{};
  ASSERT_TRUE(GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data));
  EXPECT_EQ((static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow, kSize);
  framework::DeleteFileAt(path);
}

// A path with characters code page 936 cannot hold opens and is written back.
TEST(DataFileReadEndToEndTest, PathOutsideCodePage936OpensAndIsWritten) {
  wchar_t temp[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, temp);
  const std::wstring folder = std::wstring(temp) + L"\uD55C\uAD6D\uC5B4-" + std::to_wstring(GetCurrentProcessId());
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  const std::wstring path = folder + L"\\value.txt";
  ASSERT_TRUE(ReplaceWholeFile(path, kEngineText));
  DesignerHost host;
  ASSERT_TRUE(host.StartProgramWide(Program(), {std::u16string(path.begin(), path.end())}));
  auto client = Connect(host.process_id());
  EXPECT_EQ(golden::Hex(EditorProperty(client, kTextBox, props::EditboxEx::kContent).value_or("")), kEngineText);
  ASSERT_TRUE(framework::SetClipboardText(R"({"LumoDataType":"txt","LumoDataTag":"","LumoData":"YQBiAAAA"})"));
  ASSERT_TRUE(PressCommand(client, kPaste));
  ASSERT_TRUE(PressCommand(client, kOk));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  EXPECT_EQ(ReadWholeFile(path).bytes, (std::vector<uint8_t>{'a', 0, 'b', 0, 0, 0}));
  DeleteFileW(path.c_str());
  RemoveDirectoryW(folder.c_str());
}

// ---- large values -------------------------------------------------------------------------------

// `units` UTF-16 letters and the terminator, as the engine keeps a text.
std::vector<uint8_t> LongText(size_t units) {
  std::vector<uint8_t> bytes(units * 2 + 2, 0);
  for (size_t i = 0; i < units; ++i) bytes[i * 2] = static_cast<uint8_t>('a' + i % 26);
  return bytes;
}

// A value the edit box takes opens as usual; a 100 MB text opens read-only with a message and
// "确定" hands it back unchanged.
TEST(LargeValueEndToEndTest, TextTooLargeForTheBoxOpensReadOnlyAndComesBackUnchanged) {
  for (const size_t units : {(editors::kLargestEditBoxValue - 2) / 2, size_t{50} << 20}) {
    SCOPED_TRACE(units);
    DesignerHost host;
    const std::string path = host.data_file() + "-long.txt";
    const std::vector<uint8_t> text = LongText(units);
    ASSERT_TRUE(framework::WriteFileBytes(path, text));
    ASSERT_TRUE(host.StartProgram(Program(), {path}));
    auto client = Connect(host.process_id());
    const bool too_large = text.size() > editors::kLargestEditBoxValue;
    if (too_large) {
      const auto boxes = WaitForBoxes(client, 1, kWaitMs);
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0], std::make_pair(std::string("提示"), std::string(editors::kValueTooLargeText)));
      ASSERT_TRUE(client.AnswerMessageBox(std::to_string(IDOK)));
    }
    EXPECT_EQ(EditorProperty(client, kTextBox, framework::kPropDisabled), too_large ? "1" : "0");
    ASSERT_TRUE(PressCommand(client, kOk));
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    EXPECT_EQ(framework::ReadFileBytes(path), text);
    framework::DeleteFileAt(path);
  }
}

// Host mode, a 100 MB web content value (its address): the designer gets it back unchanged.
TEST(LargeValueEndToEndTest, WebContentTooLargeForTheBoxComesBackToTheHostUnchanged) {
  const std::vector<uint8_t> address = LongText(size_t{50} << 20);
  std::vector<uint8_t> value;
  const auto int32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) value.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  int32(1);
  int32(1);
  int32(static_cast<uint32_t>(address.size()));
  value.insert(value.end(), address.begin(), address.end());
  int32(0);
  int32(0);
  DesignerHost host;
  ASSERT_TRUE(host.WriteData(value));
  ASSERT_TRUE(StartHostEdit(host, -11));
  auto client = Connect(host.process_id());
  const auto boxes = WaitForBoxes(client, 1, kWaitMs);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].second, editors::kValueTooLargeText);
  ASSERT_TRUE(client.AnswerMessageBox(std::to_string(IDOK)));
  ASSERT_TRUE(PressCommand(client, kOk));
  EXPECT_EQ(EditDone(host), std::optional<WPARAM>(1));
  EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
  EXPECT_EQ(host.ReadData(), value);
}

}  // namespace
}  // namespace lumo::designer
