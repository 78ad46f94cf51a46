// The usual temporary module file is another module, read-only, so it can be neither loaded nor
// rewritten. The binding layer writes the carried image under this process's own name in the
// temporary folder and loads it; the program side gets that very module, and a copy left by a
// process that has ended (also one whose handle is still held) is removed meanwhile, as is a backup
// an ended write of the temporary module file left beside it.
#include <windows.h>

#include <gtest/gtest.h>

#include "binding/loader/engine_loader.h"
#include "binding/loader/tests/loader_test_support.h"

namespace lumo::loader {
namespace {

using namespace lumo::loader::testing;

std::wstring OwnModulePath(DWORD process_id) {
  return PrivateTempFolder() + L"LumoCore_Win32_" + std::to_wstring(process_id) + L".lib";
}

TEST(ForeignTempFile, BindingLayerLoadsTheCarriedImageUnderItsOwnName) {
  const std::vector<uint8_t> foreign = ReadFileBytes(ForeignModulePath());
  ASSERT_FALSE(foreign.empty());
  ASSERT_TRUE(WriteFileBytes(TempModulePath(), foreign));
  ASSERT_TRUE(SetFileAttributesW(TempModulePath().c_str(), FILE_ATTRIBUTE_READONLY));
  // What a process that ended long ago left (no process has this id), and a file that only looks
  // like one.
  const std::wstring left_over = OwnModulePath(999999991);
  const std::wstring not_ours = PrivateTempFolder() + L"LumoCore_Win32_12x.lib";
  ASSERT_TRUE(WriteFileBytes(left_over, {'M', 'Z'}));
  ASSERT_TRUE(WriteFileBytes(not_ours, {'M', 'Z'}));
  // A process that has ended while this one holds its handle (a designer keeps its editors').
  wchar_t self[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  std::wstring command = L"\"" + std::wstring(self) + L"\" --gtest_list_tests";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION ended{};
  ASSERT_TRUE(CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &ended));
  ASSERT_EQ(WaitForSingleObject(ended.hProcess, 120000), WAIT_OBJECT_0);
  const std::wstring held = OwnModulePath(ended.dwProcessId);
  const std::wstring backup = TempModulePath() + L"." + std::to_wstring(ended.dwProcessId) + L"-1.tmp.old";
  ASSERT_TRUE(WriteFileBytes(held, {'M', 'Z'}));
  ASSERT_TRUE(WriteFileBytes(backup, {'M', 'Z'}));

  const intptr_t module = LoadEngineLibrary(0, 0);
  ASSERT_NE(module, 0);
  const std::wstring own = OwnModulePath(GetCurrentProcessId());
  EXPECT_EQ(reinterpret_cast<intptr_t>(GetModuleHandleW(own.c_str())), module);
  EXPECT_EQ(ReadFileBytes(own), std::vector<uint8_t>(EngineImage(), EngineImage() + EngineImageSize()));
  EXPECT_EQ(ReadFileBytes(TempModulePath()), foreign) << "the other module is left as it was";
  bool exists = false;
  EXPECT_EQ(MappingText(&exists), WideToText(own));
  EXPECT_NE(BindingEntry("CreateControl_WindowEx"), 0);
  EXPECT_EQ(LoadEngineModule({}, {}, reinterpret_cast<EngineAddress>(&LoadEngineLibrary), {}), module);
  EXPECT_NE(ProgramEntry("CallInternalFunction_Ex"), 0);

  EXPECT_EQ(GetFileAttributesW(left_over.c_str()), INVALID_FILE_ATTRIBUTES) << "the copy of an ended process was not removed";
  EXPECT_NE(GetFileAttributesW(not_ours.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesW(held.c_str()), INVALID_FILE_ATTRIBUTES) << "an ended process whose handle is held";
  EXPECT_EQ(GetFileAttributesW(backup.c_str()), INVALID_FILE_ATTRIBUTES) << "the left-over backup stays";
  CloseHandle(ended.hThread);
  CloseHandle(ended.hProcess);
  SetFileAttributesW(TempModulePath().c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
}  // namespace lumo::loader
