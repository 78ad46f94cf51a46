// The edit session's rules in process: FinishEdit acts once, results go back to the host as the
// data file and the edit-done message, built-in data references are resolved, and launchers
// hand back the right bytes.
#include "dispatch/edit_session.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "common/dialogs/common_dialogs.h"
#include "common/text/wide_text.h"
#include "dispatch/edit_types.h"
#include "dispatch/host_link_messages.h"
#include "dispatch/editor_launchers.h"
#include "dispatch/edit_request.h"
#include "dispatch/webview/web_view_library.h"
#include "demos/forms/sample_window.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/tests/fake_binding.h"

namespace lumo {
namespace {

// A window that records the edit-done messages posted to it.
class RecordingHost {
 public:
  RecordingHost() {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = Proc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"LumoSessionTestHost";
    RegisterClassW(&window_class);
    window_ = CreateWindowExW(0, window_class.lpszClassName, L"", 0, 0, 0, 10, 10, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    done().clear();
  }
  ~RecordingHost() { DestroyWindow(window_); }
  HWND window() const { return window_; }
  static std::vector<WPARAM>& done() {
    static std::vector<WPARAM> values;
    return values;
  }
  void Pump() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kHostLinkEditDone) done().push_back(wParam);
    return DefWindowProcW(window, message, wParam, lParam);
  }
  HWND window_ = nullptr;
};

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Session() = EditSession{};
    EditInProgress() = false;
    HostLink().host_window = host_.window();
    HostLink().data_file = TextToWide(framework::NewTemporaryFileName("ses"));
    ASSERT_TRUE(ReplaceWholeFile(HostLink().data_file, std::vector<uint8_t>{7, 7}));
    OpenValueFile(HostLink().data_file);
    previous_ = framework::SetMessageBoxAnswerer([this](const framework::MessageBoxRequest& request) {
      boxes_.push_back(request);
      return IDOK;
    });
  }
  void TearDown() override {
    framework::SetMessageBoxAnswerer(previous_);
    DeleteFileW(HostLink().data_file.c_str());
  }
  // The edit's value file as the start of an edit reads it (`read` false: it could not be read).
  static void OpenValueFile(const std::wstring& path, bool read = true) {
    const WholeFileRead file = ReadWholeFile(path);
    Session().value_file = OpenedValueFile(path, {read ? file.bytes : std::vector<uint8_t>{}, read, file.stamp});
  }
  // Writes the file as another program would: not through the one safe write, which notes what
  // this program wrote.
  static void WriteAsAnotherProgram(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    CloseHandle(file);
  }
  void StartHostEdit() {
    Session().active = true;
    Session().host_flag = 1;
    EditInProgress() = true;
  }

  RecordingHost host_;
  framework::MessageBoxAnswerer previous_;
  std::vector<framework::MessageBoxRequest> boxes_;
};

TEST_F(SessionTest, ConfirmedEditWritesTheFileThenPostsOneAndASecondFinishDoesNothing) {
  StartHostEdit();
  const std::vector<uint8_t> result{1, 2, 3};
  FinishEdit(1, result);
  FinishEdit(0, std::vector<uint8_t>{9});
  host_.Pump();
  EXPECT_EQ(ReadWholeFile(HostLink().data_file).bytes, result);
  EXPECT_EQ(RecordingHost::done(), (std::vector<WPARAM>{1}));
  EXPECT_FALSE(Session().active);
  EXPECT_EQ(Session().status, 1);
  EXPECT_EQ(Session().result, result);
}

TEST_F(SessionTest, CancelledEditLeavesTheFileAndPostsZero) {
  StartHostEdit();
  FinishEdit(0, std::vector<uint8_t>{1});
  host_.Pump();
  EXPECT_EQ(ReadWholeFile(HostLink().data_file).bytes, (std::vector<uint8_t>{7, 7}));
  EXPECT_EQ(RecordingHost::done(), (std::vector<WPARAM>{0}));
}

TEST_F(SessionTest, UnwritableDataFileEndsAsCancelledWithAMessage) {
  StartHostEdit();
  OpenValueFile(L"Z:\\no\\such\\folder\\data.bin");
  FinishEdit(1, std::vector<uint8_t>{1, 2});
  host_.Pump();
  EXPECT_EQ(RecordingHost::done(), (std::vector<WPARAM>{0}));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, std::string(kDataFileNotWrittenText) + "\r\nZ:\\no\\such\\folder\\data.bin");
  EXPECT_EQ(boxes_[0].title, "提示");
}

// A data file that could not be read when the edit started: "确定" on the unchanged (empty) value
// hands nothing back and leaves the file; a changed value replaces it.
TEST_F(SessionTest, UnreadDataFileIsReplacedOnlyByAChangedValue) {
  for (const auto& [result, expected_done, expected_file] :
       {std::tuple{std::vector<uint8_t>{}, WPARAM{0}, std::vector<uint8_t>{7, 7}},
        std::tuple{std::vector<uint8_t>{5}, WPARAM{1}, std::vector<uint8_t>{5}}}) {
    RecordingHost::done().clear();
    StartHostEdit();
    OpenValueFile(HostLink().data_file, false);
    FinishEdit(1, result);
    host_.Pump();
    EXPECT_EQ(RecordingHost::done(), (std::vector<WPARAM>{expected_done}));
    EXPECT_EQ(ReadWholeFile(HostLink().data_file).bytes, expected_file);
  }
  EXPECT_TRUE(boxes_.empty());
}

// An editor in the frame confirms: the result is committed before anything closes. A write that
// fails keeps the edit going (the box names the file, nothing reaches the host), and "确定" again
// once the file can be written ends it.
TEST_F(SessionTest, FailedWriteOnConfirmKeepsTheEditOpenUntilAWriteSucceeds) {
  StartHostEdit();
  const std::wstring file = HostLink().data_file;
  OpenValueFile(L"Z:\\no\\such\\folder\\data.bin");
  EditorHandoff handoff{.in_frame = true, .bytes = {7, 7}, .edit_type = kEditTypeText};
  EditorConfirmed(handoff, 0, {1, 2});
  host_.Pump();
  EXPECT_FALSE(handoff.confirmed);
  EXPECT_TRUE(Session().active);
  EXPECT_TRUE(EditInProgress());
  EXPECT_TRUE(RecordingHost::done().empty());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, std::string(kDataFileNotWrittenText) + "\r\nZ:\\no\\such\\folder\\data.bin");
  OpenValueFile(file);
  EditorConfirmed(handoff, 0, {1, 2});
  host_.Pump();
  EXPECT_TRUE(handoff.confirmed);
  EXPECT_EQ(RecordingHost::done(), (std::vector<WPARAM>{1}));
  EXPECT_EQ(ReadWholeFile(file).bytes, (std::vector<uint8_t>{1, 2}));
}

// After a write that failed, "取消" ends the edit as cancelled: the host hears 0, the file is as it was.
TEST_F(SessionTest, CancelAfterAFailedWriteAnswersCancelled) {
  StartHostEdit();
  const std::wstring file = HostLink().data_file;
  OpenValueFile(L"Z:\\no\\such\\folder\\data.bin");
  EditorHandoff handoff{.in_frame = true, .bytes = {7, 7}, .edit_type = kEditTypeText};
  EditorConfirmed(handoff, 0, {1, 2});
  OpenValueFile(file);
  EditorCancelled(handoff, 0);
  host_.Pump();
  EXPECT_EQ(RecordingHost::done(), (std::vector<WPARAM>{0}));
  EXPECT_EQ(ReadWholeFile(file).bytes, (std::vector<uint8_t>{7, 7}));
}

// A file that could not be read: the editor's opened answer (its default value, not empty) given
// back unchanged writes nothing and answers as a cancel; anything else is the user's change.
TEST_F(SessionTest, UnreadFileIsLeftWhenTheResultIsTheEditorsOpenedAnswer) {
  const std::vector<uint8_t> opened{9, 9, 9};
  for (const auto& [result, expected_done, expected_file] :
       {std::tuple{opened, WPARAM{0}, std::vector<uint8_t>{7, 7}},
        std::tuple{std::vector<uint8_t>{}, WPARAM{1}, std::vector<uint8_t>{}},
        std::tuple{std::vector<uint8_t>{9, 9}, WPARAM{1}, std::vector<uint8_t>{9, 9}}}) {
    ASSERT_TRUE(ReplaceWholeFile(HostLink().data_file, std::vector<uint8_t>{7, 7}));
    RecordingHost::done().clear();
    StartHostEdit();
    OpenValueFile(HostLink().data_file, false);
    EditorHandoff handoff{.in_frame = true, .edit_type = kEditTypeFont, .opened_answer = opened};
    EditorConfirmed(handoff, 0, result);
    host_.Pump();
    EXPECT_EQ(RecordingHost::done(), (std::vector<WPARAM>{expected_done}));
    EXPECT_EQ(ReadWholeFile(HostLink().data_file).bytes, expected_file);
  }
  EXPECT_TRUE(boxes_.empty());
}

// "确定" hands back what the window collected, changed or not (its reading may rebuild the value);
// only a value the window opened as damaged comes back as the edit was given it while unchanged,
// a reference resolved to no built-in data included.
TEST(HandedBackTest, TheCollectedValueExceptAnUnchangedDamagedOne) {
  const std::vector<uint8_t> given{1, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<uint8_t> opened{1, 0, 0, 0};
  struct Case {
    const char* what;
    bool damaged;
    std::vector<uint8_t> result;
    std::vector<uint8_t> expected;
  };
  for (const Case& c : {Case{"whole, unchanged", false, opened, opened},
                        Case{"whole, changed", false, {5}, {5}},
                        Case{"damaged, unchanged", true, opened, given},
                        Case{"damaged, changed", true, {5}, {5}}}) {
    SCOPED_TRACE(c.what);
    const EditorHandoff handoff{
        .edit_type = 17, .given = given, .opened_damaged = c.damaged, .opened_answer = opened};
    EXPECT_EQ(HandedBack(handoff, c.result), c.expected);
  }
}

// A file another program changed during the edit is replaced only when the user says so: "取消"
// goes back to the editor, "否" saves the result to another file and goes back too, "是" replaces it.
class ChangedFileSaveAnswer : public DialogAnswerer {
 public:
  explicit ChangedFileSaveAnswer(std::string path) : path_(std::move(path)) {}
  std::string AnswerSaveFile(const SaveFileRequest&) override { return path_; }

 private:
  std::string path_;
};

TEST_F(SessionTest, ChangedResultAsksBeforeReplacingAFileAnotherProgramChanged) {
  StartHostEdit();
  const std::wstring file = HostLink().data_file;
  const std::string elsewhere = framework::NewTemporaryFileName("els");
  auto previous_dialogs = SetDialogAnswerer(std::make_shared<ChangedFileSaveAnswer>(elsewhere));
  std::vector<int> answers{IDCANCEL, IDNO, IDYES};
  framework::SetMessageBoxAnswerer([&](const framework::MessageBoxRequest& request) {
    boxes_.push_back(request);
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  });
  WriteAsAnotherProgram(file, std::vector<uint8_t>{8, 8, 8});
  EditorHandoff handoff{.in_frame = true, .edit_type = kEditTypeText, .given = {7, 7}, .opened_answer = {{7, 7}}};
  for (int round = 0; round < 2; ++round) {
    EditorConfirmed(handoff, 0, {1, 2});
    host_.Pump();
    EXPECT_FALSE(handoff.confirmed);
    EXPECT_TRUE(Session().active);
    EXPECT_TRUE(RecordingHost::done().empty());
    EXPECT_EQ(ReadWholeFile(file).bytes, (std::vector<uint8_t>{8, 8, 8}));
  }
  EXPECT_EQ(framework::ReadFileBytes(elsewhere), (std::vector<uint8_t>{1, 2}));
  EditorConfirmed(handoff, 0, {1, 2});
  host_.Pump();
  EXPECT_TRUE(handoff.confirmed);
  EXPECT_EQ(RecordingHost::done(), (std::vector<WPARAM>{1}));
  EXPECT_EQ(ReadWholeFile(file).bytes, (std::vector<uint8_t>{1, 2}));
  ASSERT_EQ(boxes_.size(), 3u);
  for (const auto& box : boxes_) {
    EXPECT_EQ(box.text, std::string(kDataFileChangedText) + "\r\n" + WideToText(file));
    EXPECT_EQ(box.flags & MB_TYPEMASK, static_cast<uint32_t>(MB_YESNOCANCEL));
  }
  SetDialogAnswerer(previous_dialogs);
  framework::DeleteFileAt(elsewhere);
}

// An unchanged "确定" stands for what was read: once another program rewrote the file (even at its
// size under its old time) or removed it, it answers as "取消" does, with no box and nothing
// written, also when the editor rebuilt the value into other bytes; with the file as it was read,
// rebuilt bytes are written.
TEST_F(SessionTest, UnchangedConfirmOnAFileChangedMeanwhileAnswersAsCancel) {
  const std::wstring file = HostLink().data_file;
  const auto rewrite_same_size = [&] {
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    FILETIME time{};
    GetFileTime(handle, nullptr, nullptr, &time);
    DWORD written = 0;
    const uint8_t other[2] = {8, 8};
    WriteFile(handle, other, 2, &written, nullptr);
    SetFileTime(handle, nullptr, nullptr, &time);
    CloseHandle(handle);
  };
  struct Case {
    const char* name;
    std::vector<uint8_t> result;  // what the editor hands back: as read, or rebuilt
    bool remove;
    WPARAM done;
    std::optional<std::vector<uint8_t>> file_after;
  };
  const Case cases[] = {
      {"as read, rewritten", {7, 7}, false, 0, std::vector<uint8_t>{8, 8}},
      {"rebuilt, rewritten", {7, 7, 0, 0}, false, 0, std::vector<uint8_t>{8, 8}},
      {"as read, removed", {7, 7}, true, 0, std::nullopt},
      {"rebuilt, removed", {7, 7, 0, 0}, true, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingHost::done().clear();
    ASSERT_TRUE(ReplaceWholeFile(file, std::vector<uint8_t>{7, 7}));
    OpenValueFile(file);
    StartHostEdit();
    if (c.remove) {
      ASSERT_TRUE(DeleteFileW(file.c_str()));
    } else {
      rewrite_same_size();
    }
    ASSERT_TRUE(CommitConfirmedResult(c.result, false));
    FinishEdit(1, c.result);
    host_.Pump();
    EXPECT_EQ(RecordingHost::done(), (std::vector<WPARAM>{c.done}));
    EXPECT_EQ(framework::ReadFileBytes(WideToText(file)), c.file_after);
  }
  // Rebuilt bytes of a file still as read go into it.
  RecordingHost::done().clear();
  ASSERT_TRUE(ReplaceWholeFile(file, std::vector<uint8_t>{7, 7}));
  OpenValueFile(file);
  StartHostEdit();
  ASSERT_TRUE(CommitConfirmedResult(std::vector<uint8_t>{7, 7, 0, 0}, false));
  FinishEdit(1, std::vector<uint8_t>{7, 7, 0, 0});
  host_.Pump();
  EXPECT_EQ(RecordingHost::done(), (std::vector<WPARAM>{1}));
  EXPECT_EQ(ReadWholeFile(file).bytes, (std::vector<uint8_t>{7, 7, 0, 0}));
  EXPECT_TRUE(boxes_.empty());
}

// What this program saved onto the data file during the edit ("保存到文件" onto it) is no other
// program's change: a changed "确定" then writes without asking.
TEST_F(SessionTest, ASaveOntoTheDataFileIsNoOtherProgramsChange) {
  StartHostEdit();
  const std::wstring file = HostLink().data_file;
  ASSERT_TRUE(framework::WriteFileBytes(WideToText(file), std::vector<uint8_t>{1, 2, 3}));
  EditorHandoff handoff{.in_frame = true, .edit_type = kEditTypeText, .given = {7, 7}, .opened_answer = {{7, 7}}};
  EditorConfirmed(handoff, 0, {1, 2, 3, 4});
  host_.Pump();
  EXPECT_TRUE(handoff.confirmed);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(RecordingHost::done(), (std::vector<WPARAM>{1}));
  EXPECT_EQ(ReadWholeFile(file).bytes, (std::vector<uint8_t>{1, 2, 3, 4}));
}

// "是" replaces the file as it was when the box asked: another change made while the box was
// open is caught right before the replace and asked about again.
TEST_F(SessionTest, AChangeWhileTheBoxAsksIsAskedAboutAgain) {
  StartHostEdit();
  const std::wstring file = HostLink().data_file;
  int asked = 0;
  framework::SetMessageBoxAnswerer([&](const framework::MessageBoxRequest& request) {
    boxes_.push_back(request);
    if (++asked == 1) WriteAsAnotherProgram(file, std::vector<uint8_t>{9, 9, 9, 9});
    return IDYES;
  });
  WriteAsAnotherProgram(file, std::vector<uint8_t>{8, 8, 8});
  EditorHandoff handoff{.in_frame = true, .edit_type = kEditTypeText, .given = {7, 7}, .opened_answer = {{7, 7}}};
  EditorConfirmed(handoff, 0, {1, 2});
  host_.Pump();
  EXPECT_TRUE(handoff.confirmed);
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[1].text, std::string(kDataFileChangedText) + "\r\n" + WideToText(file));
  EXPECT_EQ(ReadWholeFile(file).bytes, (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(RecordingHost::done(), (std::vector<WPARAM>{1}));
}

std::wstring& LoadedAddress() {
  static std::wstring address;
  return address;
}
void WKE_CALL RecordAddress(wkeWebView, const wchar_t* address) { LoadedAddress() = address ? address : L""; }

// A Start for a pair without an editor, outside the host: the unsupported box comes to the front
// (it must not open behind the designer); the page of edit type 0 is still asked for, then the box
// of the editor still pending, and the edit ends as cancelled.
TEST_F(SessionTest, UnsupportedPairAsksForPageZeroThenTheEditorIsPendingAndEndsCancelled) {
  HostLink().host_window = nullptr;
  LoadedAddress().clear();
  WkeTable().wkeLoadURLW = &RecordAddress;
  EditCallArgs args;
  args.command = kEditCommandStart;
  args.control_kind = 700;
  args.property_index = 7;
  DispatchEdit(args);
  ForgetWebViewLibrary();
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[0].text, "700,7类型不被支持!需要修改编辑器源码:");
  EXPECT_EQ(boxes_[0].title, "重要提示");
  EXPECT_EQ(boxes_[0].flags, static_cast<uint32_t>(MB_OK | MB_SETFOREGROUND));
  EXPECT_EQ(boxes_[1].text, kEditorPendingText);
  EXPECT_NE(LoadedAddress().find(L"action=ShowEditBack&EditType=0&"), std::wstring::npos);
  EXPECT_FALSE(EditInProgress());
}

TEST_F(SessionTest, EndWithoutActiveEditIsIgnored) {
  EndSessionWithBlock(1, nullptr, 0);
  host_.Pump();
  EXPECT_TRUE(RecordingHost::done().empty());
}

TEST(ResolveDataHandleTest, FourAndEightByteReferencesExceptTextAndIntegerArrays) {
  SetEngineDataSource([](int32_t id) {
    if (id == 1000) return std::vector<uint8_t>{0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
    return std::vector<uint8_t>{static_cast<uint8_t>(id), 0, 0, 0};
  });
  const std::vector<uint8_t> ref{0xE8, 0x03, 0, 0};
  const std::vector<uint8_t> ref8{0xE8, 0x03, 0, 0, 5, 6, 7, 8};
  const std::vector<uint8_t> unknown8{0x10, 0, 0, 0, 1, 1, 1, 1};
  const std::vector<uint8_t> five{0xE8, 0x03, 0, 0, 0};
  struct Case {
    int32_t edit_type;
    std::vector<uint8_t> input, expected;
  };
  const Case cases[] = {
      {kEditTypeFont, ref, {0xAA, 0xBB, 0xCC, 0xDD, 0xEE}},
      {kEditTypeSkin, ref8, {0xAA, 0xBB, 0xCC, 0xDD, 0xEE}},
      {kEditTypeFont, unknown8, {0x10, 0, 0, 0}},
      {kEditTypeText, ref, ref},
      {kEditTypeInts, ref, ref},
      {kEditTypeInts, ref8, ref8},
      {kEditTypeFont, five, five},
      {kEditTypeFont, {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveDataHandle(c.edit_type, c.input), c.expected) << c.edit_type;
  SetEngineDataSource(nullptr);
  EXPECT_EQ(FetchBuiltInData(700), (std::vector<uint8_t>{0xBC, 0x02, 0, 0}));
}

TEST(LauncherTest, ModalEditorGivesItsResultOnlyWhenConfirmed) {
  bool confirm = false;
  RegisterEditorWindow(EditorKind::kFont, {.open = [&](EditorHandoff& handoff, HWND) {
                                             EXPECT_FALSE(handoff.in_frame);
                                             EXPECT_EQ(handoff.edit_type, 4);
                                             handoff.bytes = {42};
                                             handoff.confirmed = confirm;
                                           }});
  const std::vector<uint8_t> input{1, 2};
  EXPECT_EQ(OpenFontEditor(input, false, 4, nullptr), input);
  confirm = true;
  EXPECT_EQ(OpenFontEditor(input, false, 4, nullptr), (std::vector<uint8_t>{42}));
  RegisterEditorWindow(EditorKind::kFont, {});
}

// A sub-editor that is not built, opened from inside an editor in every mode: the box, the input
// back, and the edit still running (no answer to the host, no end of the process).
TEST_F(SessionTest, UnbuiltSubEditorOnlyShowsThePendingBoxAndHandsBackItsInput) {
  RegisterEditorWindow(EditorKind::kFont, {});
  const std::vector<uint8_t> input{3, 4};
  for (HWND host : {host_.window(), static_cast<HWND>(nullptr)}) {
    HostLink().host_window = host;
    StartHostEdit();
    boxes_.clear();
    EXPECT_EQ(OpenFontEditor(input, false, 4, nullptr), input);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, kEditorPendingText);
    EXPECT_TRUE(EditInProgress());
    EXPECT_TRUE(Session().active);
  }
  host_.Pump();
  EXPECT_TRUE(RecordingHost::done().empty());
  EditInProgress() = false;
  Session() = EditSession{};
}

// A window whose host could not make one of its controls says so once when it opens and ends as
// cancelled: the editor's own start never runs, the host is told 0 and the data file stays.
TEST_F(SessionTest, WindowThatCannotMakeAControlSaysSoAndEndsCancelled) {
  framework::testing::StartWithFakeBinding();
  StartHostEdit();
  EditorHandoff handoff;
  handoff.in_frame = true;
  handoff.edit_type = 2;
  handoff.bytes = {1, 2, 3};
  bool started = false;
  framework::testing::FakeBinding::Get().refuse_create = true;
  OpenEditorWindow(forms::kSampleWindowLayout, {}, handoff, nullptr, [&](int32_t) { started = true; });
  framework::testing::FakeBinding::Get().refuse_create = false;
  host_.Pump();
  EXPECT_FALSE(started);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, kEditorControlsMissingText);
  EXPECT_EQ(framework::WindowHandle(forms::SampleWindowIds::kWindow), nullptr) << "the window is gone";
  EXPECT_FALSE(handoff.confirmed);
  EXPECT_EQ(RecordingHost::done(), (std::vector<WPARAM>{0}));
  EXPECT_EQ(ReadWholeFile(HostLink().data_file).bytes, (std::vector<uint8_t>{7, 7}));
  EXPECT_FALSE(Session().active);
}

TEST(LauncherTest, ItemDataIsUpgradedForTheWindowButCancelReturnsTheInput) {
  SetLegacyUpgrader([](EditorBytes& bytes, int32_t) { bytes.push_back(0xFF); });
  EditorBytes seen;
  RegisterEditorWindow(EditorKind::kItemData, {.open = [&](EditorHandoff& handoff, HWND) { seen = handoff.bytes; },
                                               .loaded = [] { return false; }});
  const std::vector<uint8_t> input{1};
  EXPECT_EQ(OpenItemDataEditor(input, false, 27, nullptr), input);
  EXPECT_EQ(seen, (std::vector<uint8_t>{1, 0xFF}));
  RegisterEditorWindow(EditorKind::kItemData, {});
  SetLegacyUpgrader(nullptr);
}

TEST(LauncherTest, DataSelectorNeedsALoadedEditorWindow) {
  EditorBytes result{5};
  EXPECT_FALSE(OpenDataSelector(nullptr, 3, std::vector<uint8_t>{1}, &result));
  EXPECT_EQ(result, (EditorBytes{5}));
}

TEST(LauncherTest, EditTypesMapToTheirEditors) {
  EditorKind kind;
  const std::pair<int32_t, EditorKind> known[] = {{1, EditorKind::kPicture}, {2, EditorKind::kText},
                                                  {3, EditorKind::kSkin},    {4, EditorKind::kFont},
                                                  {5, EditorKind::kItemData}, {12, EditorKind::kItemData},
                                                  {27, EditorKind::kItemData}, {11, EditorKind::kWebContent},
                                                  {13, EditorKind::kRichFormat}, {14, EditorKind::kRichFormat},
                                                  {15, EditorKind::kAttribute}, {25, EditorKind::kLayout}};
  for (const auto& [type, expected] : known) {
    ASSERT_TRUE(EditorKindOf(type, &kind)) << type;
    EXPECT_EQ(kind, expected) << type;
  }
  for (int32_t type : {0, -555555, -1, 28, 555555}) EXPECT_FALSE(EditorKindOf(type, &kind)) << type;
}

}  // namespace
}  // namespace lumo
