/*
 * Tests the three ways a dialog is answered: an answerer installed in the process, the system's
 * own dialog closed at once by a timer, and a script file named by environment variables. Each way
 * is checked for the answers and cancels that callers see.
 */
#include "common/dialogs/common_dialogs.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace lumo {
namespace {

// Records the last open and font requests so the test can see what reached the answerer. Only
// these two are overridden, so save and several-files requests get the base class's cancel.
class RecordingAnswerer : public DialogAnswerer {
 public:
  std::string AnswerOpenFile(const OpenFileRequest& request) override {
    open = request;
    return "C:\\x\\a.txt";
  }
  std::optional<FontChoice> AnswerFont(const FontRequest& request) override {
    font = request;
    return std::nullopt;
  }
  OpenFileRequest open;
  FontRequest font;
};

TEST(CommonDialogs, InstalledAnswererGetsTheRequests) {
  auto answerer = std::make_shared<RecordingAnswerer>();
  // The previous answerer is kept and put back at the end, so later tests see the setting they had
  // before.
  auto previous = SetDialogAnswerer(answerer);
  CommonDialogs dialogs;
  EXPECT_EQ(dialogs.OpenFileDialog({.title = "选择文件", .filter = "文本|*.txt", .initial_folder = "C:\\x"}),
            "C:\\x\\a.txt");
  EXPECT_EQ(answerer->open.title, "选择文件");
  EXPECT_EQ(answerer->open.filter, "文本|*.txt");
  // Operations the answerer leaves alone answer "cancelled".
  EXPECT_EQ(dialogs.SaveFileDialog({.title = "保存到文件"}), "");
  EXPECT_EQ(dialogs.OpenFilesDialog({}), "");
  EXPECT_EQ(dialogs.ChooseFontDialog({.face = "微软雅黑", .point_size = 14, .bold = true}), std::nullopt);
  EXPECT_EQ(answerer->font.face, "微软雅黑");
  EXPECT_EQ(answerer->font.point_size, 14);
  // Putting the previous answerer back returns the one installed here, which shows
  // SetDialogAnswerer answers the answerer it replaces.
  EXPECT_EQ(SetDialogAnswerer(previous), answerer);
}

// A dialog the system shows is closed as soon as it appears: a cancelled file dialog answers an
// empty path and a cancelled font dialog answers nothing.
class CancelSystemDialog : public ::testing::Test {
 protected:
  // A thread timer with no window is dispatched by whatever message loop the thread is in,
  // including the modal dialog's own. It therefore fires every 200 ms while the dialog waits for
  // the user.
  void SetUp() override { timer_ = SetTimer(nullptr, 0, 200, &CancelSystemDialog::Tick); }
  void TearDown() override { KillTimer(nullptr, timer_); }

 private:
  static BOOL CALLBACK CancelDialog(HWND window, LPARAM) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    // "#32770" is the system's class name for dialog boxes. Hidden ones are left for a later tick.
    if (std::wstring_view(name) == L"#32770" && IsWindowVisible(window)) {
      PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    return TRUE;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), CancelDialog, 0); }
  UINT_PTR timer_ = 0;
};

TEST_F(CancelSystemDialog, FileDialogsAnswerEmptyPath) {
  CommonDialogs dialogs;
  // The 400-character name goes beyond the 254-character cut for the file name box.
  EXPECT_EQ(dialogs.OpenFileDialog({.title = "选择文件", .initial_file = std::string(400, 'a'),
                                    .filter = "cur(*.Cur)|*.cur|所有文件(*.*)|*.*"}),
            "");
  EXPECT_EQ(dialogs.SaveFileDialog({.title = "保存到文件", .default_extension = "txt"}), "");
  EXPECT_EQ(dialogs.OpenFilesDialog({.title = "t", .filter = "a|*.*"}), "");
  // The video library's forms with a preview pane.
  EXPECT_EQ(dialogs.OpenFileDialog({.preview = true, .title = "选择文件"}), "");
  EXPECT_EQ(dialogs.SaveFileDialog({.preview = true, .title = "保存到文件"}), "");
}

TEST_F(CancelSystemDialog, FontDialogAnswersNothing) {
  // The 40-character face goes beyond the 31-character cut.
  EXPECT_EQ(CommonDialogs().ChooseFontDialog({.face = std::string(40, 'f'), .point_size = 12, .bold = true}),
            std::nullopt);
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(CommonDialogs, ScriptedAnswersFromAnotherProcess) {
  const auto folder = std::filesystem::temp_directory_path();
  const auto answers = folder / "lumo_dialog_answers.txt";
  const auto log = folder / "lumo_dialog_log.txt";
  std::filesystem::remove(log);
  // Four answers in order: a path for open, an empty line that cancels save, two "|"-separated
  // paths for several files, and a font line. The second font dialog then finds no line left.
  std::ofstream(answers, std::ios::binary) << "C:\\x\\a.txt\r\n\r\nC:\\x\\a.png|C:\\x\\b.png\n微软雅黑|12|1|0|0|1\n";
  SetEnvironmentVariableW(L"LUMO_TEST_DIALOG_ANSWERS", answers.wstring().c_str());
  SetEnvironmentVariableW(L"LUMO_TEST_DIALOG_LOG", log.wstring().c_str());
  CommonDialogs dialogs;

  // Without the automation switch the script is not read.
  SetEnvironmentVariableW(L"LUMO_TEST_AUTOMATION", L"0");
  // A cancelling answerer keeps the system dialog from showing. The later open still gets the
  // script's first line, so this call took nothing from the script.
  SetDialogAnswerer(std::make_shared<DialogAnswerer>());
  EXPECT_EQ(dialogs.OpenFileDialog({}), "");
  SetDialogAnswerer(nullptr);

  SetEnvironmentVariableW(L"LUMO_TEST_AUTOMATION", L"1");
  EXPECT_EQ(dialogs.OpenFileDialog({.title = "选择文件", .filter = "a|*.a"}), "C:\\x\\a.txt");
  EXPECT_EQ(dialogs.SaveFileDialog({.title = "保存到文件"}), "");
  EXPECT_EQ(dialogs.OpenFilesDialog({}), "C:\\x\\a.png\r\nC:\\x\\b.png");
  EXPECT_EQ(dialogs.ChooseFontDialog({}),
            (FontChoice{.bold = true, .underline = true, .size = 12, .face = "微软雅黑"}));
  EXPECT_EQ(dialogs.ChooseFontDialog({}), std::nullopt);  // no line left: cancelled
  // Each answer was removed from the file as it was taken.
  EXPECT_EQ(ReadAll(answers), "");
  // The log begins with the first scripted request, so the call answered in-process wrote no line.
  // Its empty initial file shows as two tabs in a row.
  EXPECT_TRUE(ReadAll(log).starts_with("open\t0\t选择文件\t\ta|*.a\t"));

  SetEnvironmentVariableW(L"LUMO_TEST_AUTOMATION", nullptr);
  SetEnvironmentVariableW(L"LUMO_TEST_DIALOG_ANSWERS", nullptr);
  SetEnvironmentVariableW(L"LUMO_TEST_DIALOG_LOG", nullptr);
}

}  // namespace
}  // namespace lumo
