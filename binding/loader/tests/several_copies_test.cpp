// Several copies of the program starting at the same moment share one temporary folder: each
// must load the engine, none may see a module file that another is still writing. The test
// starts copies of itself in child mode, all at once, in a temporary folder with no module yet.
// A backup of the module file that an ended copy's write left beside it goes at the next start,
// also when that start finds the module file as it should be and writes nothing.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "binding/loader/engine_loader.h"
#include "binding/loader/tests/loader_test_support.h"

namespace lumo::loader {
namespace {

using namespace lumo::loader::testing;

constexpr wchar_t kChildVariable[] = L"LUMO_LOADER_CHILD";
constexpr int kCopies = 6;

bool IsChild() { return GetEnvironmentVariableW(kChildVariable, nullptr, 0) != 0; }

TEST(SeveralCopies, ChildLoadsTheEngine) {
  if (!IsChild()) GTEST_SKIP() << "runs in the copies the next test starts";
  ASSERT_NE(LoadEngineLibrary(0, 0), 0);
  EXPECT_EQ(ReadFileBytes(TempModulePath()), std::vector<uint8_t>(EngineImage(), EngineImage() + EngineImageSize()));
}

TEST(SeveralCopies, StartingTogetherEveryCopyLoadsTheEngine) {
  if (IsChild()) GTEST_SKIP();
  // The copies share this process's private temporary folder (TMP and TEMP are inherited, and a
  // copy keeps them).
  const std::wstring folder = PrivateTempFolder();
  DeleteFileW(TempModulePath().c_str());
  wchar_t self[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  SetEnvironmentVariableW(kChildVariable, L"1");
  std::vector<PROCESS_INFORMATION> copies;
  for (int i = 0; i < kCopies; ++i) {
    std::wstring command = L"\"" + std::wstring(self) + L"\" --gtest_filter=SeveralCopies.ChildLoadsTheEngine";
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                               &process));
    copies.push_back(process);
  }
  for (PROCESS_INFORMATION& process : copies) {
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 120000), WAIT_OBJECT_0);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    EXPECT_EQ(code, 0u) << "a copy failed to load the engine";
  }
  SetEnvironmentVariableW(kChildVariable, nullptr);
  // This process starts on a module file that holds the carried image, beside what a write of an
  // ended copy left (its handle still held here): the start writes nothing, and the backup goes.
  ASSERT_TRUE(WriteFileBytes(TempModulePath(), std::vector<uint8_t>(EngineImage(), EngineImage() + EngineImageSize())));
  const std::wstring backup = TempModulePath() + L"." + std::to_wstring(copies[0].dwProcessId) + L"-1.tmp.old";
  ASSERT_TRUE(WriteFileBytes(backup, {'M', 'Z'}));
  ASSERT_NE(LoadEngineLibrary(0, 0), 0);
  EXPECT_EQ(GetFileAttributesW(backup.c_str()), INVALID_FILE_ATTRIBUTES) << "the left-over backup stays";
  for (PROCESS_INFORMATION& process : copies) {
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
}

}  // namespace
}  // namespace lumo::loader
