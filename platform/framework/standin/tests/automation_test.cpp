// Drives a window of this process from a second process through the automation channel.
#include "platform/framework/standin/automation_server.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/framework/command_line.h"

#include <gtest/gtest.h>

#include "common/text/wide_text.h"
#include "demos/forms/sample_window.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "platform/framework/standin/automation_protocol.h"
#include "platform/framework/standin/tests/fake_binding.h"
#include "platform/framework/standin/tests/message_pump.h"
#include "platform/framework/standin/tests/test_paths.h"
#include "platform/framework/standin/win_handles.h"
#include "testing/test_window_class.h"

namespace lumo::framework {
namespace {

using Ids = forms::SampleWindowIds;

// Runs the automation tool with the fields and pumps messages until it ends; answers its exit
// code and the answer lines.
struct ToolRun {
  UniqueFile process;
  std::string answer_path;
};

ToolRun StartTool(const std::vector<std::string>& fields, bool retry = false) {
  ToolRun run;
  run.answer_path = NewTemporaryFileName("aut");
  std::vector<std::string> arguments{std::to_string(GetCurrentProcessId()), run.answer_path};
  if (retry) arguments.push_back("--retry");
  arguments.insert(arguments.end(), fields.begin(), fields.end());
  std::u16string program;
  std::wstring wide_program = TextToWide(testing::ProgramFolder() + "automation_tool.exe");
  std::vector<std::u16string> wide_arguments;
  for (const auto& argument : arguments) {
    std::wstring wide = TextToWide(argument);
    wide_arguments.emplace_back(wide.begin(), wide.end());
  }
  std::u16string line = BuildCommandLine(std::u16string(wide_program.begin(), wide_program.end()), wide_arguments);
  std::wstring mutable_line(line.begin(), line.end());
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  if (CreateProcessW(wide_program.c_str(), mutable_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                     &startup, &info)) {
    CloseHandle(info.hThread);
    run.process.reset(info.hProcess);
  }
  return run;
}

std::pair<DWORD, std::vector<std::string>> FinishTool(ToolRun& run) {
  EXPECT_TRUE(run.process);
  if (!run.process) return {99, {}};
  EXPECT_TRUE(testing::PumpUntil([&] { return WaitForSingleObject(run.process.get(), 0) == WAIT_OBJECT_0; }));
  DWORD code = 99;
  GetExitCodeProcess(run.process.get(), &code);
  std::vector<std::string> lines;
  auto bytes = ReadFileBytes(run.answer_path).value_or(std::vector<uint8_t>{});
  std::string text(bytes.begin(), bytes.end());
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  DeleteFileAt(run.answer_path);
  return {code, lines};
}

class AutomationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartWithFakeBinding();
    SetEnvironmentVariableW(L"LUMO_TEST_AUTOMATION", L"1");
    StartAutomationIfEnabled();
    ASSERT_TRUE(AutomationRunning());
    HandlerMap handlers{
        {"OnOkPressed",
         [this](const EventArgs& args) -> std::optional<int32_t> {
           pressed_.push_back(args);
           if (chain_ > 0) ChainOfPostedSteps(chain_);
           if (ask_) box_answer_ = ShowMessageBox(WindowHandle(args.window_id), "确认保存吗?", "提示", MB_OKCANCEL);
           return std::nullopt;
         }},
    };
    for (const char* name : {"OnCancelPressed", "OnNameChanged", "OnSkinButton"}) handlers.emplace(name, Ignore);
    ASSERT_EQ(OpenWindow(forms::kSampleWindowLayout, handlers), Ids::kWindow);
  }
  static std::optional<int32_t> Ignore(const EventArgs&) { return std::nullopt; }
  void TearDown() override { DestroyFormWindow(Ids::kWindow); }

  // Each step posts the next one; the last renames the name box.
  static void ChainOfPostedSteps(int left) {
    RunAfterAutomationAnswer([left] {
      if (left > 1) {
        ChainOfPostedSteps(left - 1);
      } else {
        SetProperty(Ids::kWindow, Ids::kNameEdit, 8, std::string("链末"));
      }
    });
  }

  std::vector<EventArgs> pressed_;
  int chain_ = 0;
  bool ask_ = false;
  int box_answer_ = 0;
};

TEST_F(AutomationTest, PressingANamedButtonFromAnotherProcessRunsItsHandler) {
  ToolRun run = StartTool({"press", "0", "确定"});
  auto [code, answer] = FinishTool(run);
  EXPECT_EQ(code, 0u);
  ASSERT_EQ(answer.size(), 3u);
  EXPECT_EQ(answer[1], std::to_string(Ids::kWindow));
  ASSERT_TRUE(testing::PumpUntil([&] { return !pressed_.empty(); }, 5000));
  EXPECT_EQ(pressed_[0].window_id, Ids::kWindow);
  EXPECT_EQ(pressed_[0].control_id, Ids::kOkButton);
  EXPECT_EQ(pressed_[0].event, 0);

  ToolRun missing = StartTool({"press", "0", "没有此按钮"});
  EXPECT_EQ(FinishTool(missing).first, 1u);
}

TEST_F(AutomationTest, ReadsPropertiesAndListsControls) {
  ToolRun text = StartTool({"get", std::to_string(Ids::kWindow), "名称编辑框", "8"});
  auto [code, answer] = FinishTool(text);
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(answer, (std::vector<std::string>{"ok", "默认皮肤"}));

  ToolRun left = StartTool({"get", "0", std::to_string(Ids::kOkButton), "0"});
  EXPECT_EQ(FinishTool(left).second, (std::vector<std::string>{"ok", "150"}));

  ToolRun list = StartTool({"list"});
  auto listed = FinishTool(list).second;
  EXPECT_NE(std::find(listed.begin(), listed.end(), "框架示例窗口"), listed.end());
  EXPECT_NE(std::find(listed.begin(), listed.end(), "皮肤按钮EX1"), listed.end());

  ToolRun bad = StartTool({"get", "0", "确定", "99"});
  EXPECT_EQ(FinishTool(bad).first, 1u);
}

// A layout event whose handler the window's table lacks (here a misspelt name in the table) is
// reported by "unbound" as "<window> <control> <handler>"; the windows with whole tables add
// nothing. The product windows' checks rely on this report.
TEST_F(AutomationTest, UnboundReportsAnEventWhoseHandlerIsMisnamed) {
  DestroyFormWindow(Ids::kWindow);
  HandlerMap misnamed{{"OnOkPressed", Ignore}, {"OnCancelPresed", Ignore}, {"OnNameChanged", Ignore},
                      {"OnSkinButton", Ignore}};
  ASSERT_EQ(OpenWindow(forms::kSampleWindowLayout, misnamed), Ids::kWindow);
  ToolRun run = StartTool({"unbound"});
  auto [code, answer] = FinishTool(run);
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(answer, (std::vector<std::string>{"ok", std::to_string(Ids::kWindow) + " 取消 OnCancelPressed"}));
}

TEST_F(AutomationTest, AnswersAMessageBoxOpenedByAHandler) {
  ask_ = true;
  // The answering tool waits for the box; the press opens it from the handler.
  ToolRun answer = StartTool({"answer", std::to_string(IDCANCEL)}, /*retry=*/true);
  ToolRun press = StartTool({"press", std::to_string(Ids::kWindow), "确定"});
  EXPECT_EQ(FinishTool(press).first, 0u);
  EXPECT_EQ(FinishTool(answer).first, 0u);
  ASSERT_TRUE(testing::PumpUntil([&] { return box_answer_ != 0; }, 10000));
  EXPECT_EQ(box_answer_, IDCANCEL);
}

// "sync" answers once the press and every message it posted have run, so a read right after it
// sees their work; with a box left open by the handler it answers too (the box's loop waits).
TEST_F(AutomationTest, SyncAnswersOncePressesAndWhatTheyPostedHaveRun) {
  const std::string window = std::to_string(Ids::kWindow);
  chain_ = 20;
  ToolRun run = StartTool({"press", window, "确定", "--then", "sync", "--then", "get", window, "名称编辑框", "8"});
  auto [code, answer] = FinishTool(run);
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(answer, (std::vector<std::string>{"ok", window, std::to_string(Ids::kOkButton), "ok", "ok", "链末"}));

  chain_ = 0;
  ask_ = true;
  ToolRun boxed = StartTool({"press", window, "确定", "--then", "sync", "--then", "boxes", "--then", "answer",
                             std::to_string(IDCANCEL)});
  auto [boxed_code, boxed_answer] = FinishTool(boxed);
  EXPECT_EQ(boxed_code, 0u);
  EXPECT_EQ(boxed_answer,
            (std::vector<std::string>{"ok", window, std::to_string(Ids::kOkButton), "ok", "ok", "提示", "确认保存吗?", "ok"}));
  ASSERT_TRUE(testing::PumpUntil([&] { return box_answer_ != 0; }, 10000));
  EXPECT_EQ(box_answer_, IDCANCEL);
}

// A window of the program's thread whose message runs a modal loop until the test lets it end,
// and a client whose reply window, on taking its answer, sends the program that message.
struct ModalOpener {
  std::atomic<bool> released{false};  // the test has let the loop end
  HWND window = nullptr;
} modal_opener;

LRESULT CALLBACK ModalOpenerProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_APP) {
    while (!modal_opener.released) {
      MSG queued;
      while (PeekMessageW(&queued, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&queued);
      // Looked at again before the wait: a release whose wake-up message the loop above took
      // would otherwise leave the wait with nothing new to wake it.
      if (modal_opener.released) break;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT);
    }
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK OpeningReplyProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COPYDATA) {
    SendNotifyMessageW(modal_opener.window, WM_APP, 0, 0);
    return TRUE;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// While the program hands an answer back, nothing else sent to it runs: a message that opened a
// modal loop there would keep the request's sender waiting on a loop that may wait for it (a box
// opened by a page's call, answered through the channel by that same sender).
TEST_F(AutomationTest, AnAnswerIsHandedBackBeforeAnythingElseSentToTheProgramRuns) {
  UniqueWindow opener(::lumo::testing::CreateMessageOnlyWindow(L"LumoTestModalOpener", ModalOpenerProc));
  ASSERT_TRUE(opener);
  modal_opener.window = opener.get();
  modal_opener.released = false;
  const std::wstring title = TextToWide(std::string(kAutomationTitlePrefix) + std::to_string(GetCurrentProcessId()));
  HWND server = FindWindowExW(HWND_MESSAGE, nullptr, reinterpret_cast<const wchar_t*>(kAutomationClassName),
                              title.c_str());
  ASSERT_NE(server, nullptr);

  std::atomic<bool> done{false};
  bool request_returned = false;
  std::thread client([&] {
    UniqueWindow reply(::lumo::testing::CreateMessageOnlyWindow(L"LumoTestOpeningReply", OpeningReplyProc));
    const std::vector<std::string> request{"list"};
    const std::vector<uint8_t> bytes = EncodeAutomationFields(request);
    COPYDATASTRUCT data{kAutomationRequest, static_cast<DWORD>(bytes.size()), const_cast<uint8_t*>(bytes.data())};
    DWORD_PTR result = 0;
    request_returned = SendMessageTimeoutW(server, WM_COPYDATA, reinterpret_cast<WPARAM>(reply.get()),
                                           reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, kAutomationWaitMs,
                                           &result) != 0;
    modal_opener.released = true;
    PostMessageW(modal_opener.window, WM_NULL, 0, 0);
    done = true;
  });
  const bool finished = testing::PumpUntil([&] { return done.load(); }, 2 * kAutomationWaitMs);
  modal_opener.released = true;
  client.join();
  ASSERT_TRUE(finished);
  EXPECT_TRUE(request_returned) << "the request's sender waited on the loop opened inside its answer";
}

// A program that answers each request twice: first with damaged bytes (one field claimed, none
// there), then once its thread runs again, whole. Its window runs on a thread of its own.
std::atomic<bool> late_answer_sent{false};

void SendAnswerBytes(HWND server, HWND reply_to, const std::vector<uint8_t>& bytes) {
  COPYDATASTRUCT reply{kAutomationAnswer, static_cast<DWORD>(bytes.size()), const_cast<uint8_t*>(bytes.data())};
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(reply_to, WM_COPYDATA, reinterpret_cast<WPARAM>(server), reinterpret_cast<LPARAM>(&reply),
                      SMTO_NORMAL, kAutomationWaitMs, &ignored);
}

LRESULT CALLBACK TwiceAnsweringProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COPYDATA) {
    SendAnswerBytes(window, reinterpret_cast<HWND>(wparam), {0x01, 0x00, 0x00, 0x00});
    PostMessageW(window, WM_APP, wparam, 0);
    return TRUE;
  }
  if (message == WM_APP) {
    SendAnswerBytes(window, reinterpret_cast<HWND>(wparam), EncodeAutomationFields(std::vector<std::string>{"ok", "late"}));
    late_answer_sent = true;
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// A damaged answer is no answer: the request ends with nothing instead of waiting on and taking
// whatever comes next as its answer.
TEST_F(AutomationTest, ADamagedAnswerEndsTheRequestWithNoAnswer) {
  constexpr DWORD kOtherProgram = 4000000001u;  // no program of this id answers here
  std::atomic<DWORD> program_thread{0};
  std::atomic<bool> serving{false};
  std::thread program([&] {
    const std::wstring title = TextToWide(std::string(kAutomationTitlePrefix) + std::to_string(kOtherProgram));
    UniqueWindow window(CreateWindowExW(0, reinterpret_cast<const wchar_t*>(kAutomationClassName), title.c_str(), 0,
                                        0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr));
    if (window) SetWindowLongPtrW(window.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TwiceAnsweringProc));
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, for its WM_QUIT
    serving = window != nullptr;
    program_thread = GetCurrentThreadId();
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  });
  while (program_thread == 0) std::this_thread::yield();
  EXPECT_TRUE(serving);
  if (serving) {
    late_answer_sent = false;
    std::optional<AutomationClient> client = AutomationClient::Connect(kOtherProgram, kAutomationWaitMs);
    EXPECT_TRUE(client);
    if (client) {
      EXPECT_EQ(client->Request({"list"}), std::nullopt) << "the whole answer after a damaged one was taken";
      // Takes the late answer in, so the program's thread is free to end.
      EXPECT_TRUE(testing::PumpUntil([] { return late_answer_sent.load(); }));
    }
  }
  PostThreadMessageW(program_thread, WM_QUIT, 0, 0);
  program.join();
}

}  // namespace
}  // namespace lumo::framework
