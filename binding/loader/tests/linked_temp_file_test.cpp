// The usual temporary module file is a symbolic link to a file of the user's. It is another
// program's file: the binding layer loads the carried image under this process's own name, and the
// user's file keeps its bytes, named by the link as before (a write of the module file would have
// gone through the link, and a replace of the link would have deleted the file it names).
#include <windows.h>

#include <gtest/gtest.h>

#include "binding/loader/engine_loader.h"
#include "binding/loader/tests/loader_test_support.h"
#include "common/files/whole_file.h"
#include "testing/symbolic_link.h"

namespace lumo::loader {
namespace {

using namespace lumo::loader::testing;

TEST(LinkedTempFile, TheFileTheLinkNamesIsLeftAsItWas) {
  const std::wstring user_file = PrivateTempFolder() + L"user-notes.txt";
  const std::vector<uint8_t> notes{'m', 'y', ' ', 'n', 'o', 't', 'e', 's'};
  ASSERT_TRUE(WriteFileBytes(user_file, notes));
  ASSERT_TRUE(lumo::testing::MakeSymbolicLink(TempModulePath(), user_file));

  const intptr_t module = LoadEngineLibrary(0, 0);
  ASSERT_NE(module, 0);
  const std::wstring own = PrivateTempFolder() + L"LumoCore_Win32_" + std::to_wstring(GetCurrentProcessId()) + L".lib";
  EXPECT_EQ(reinterpret_cast<intptr_t>(GetModuleHandleW(own.c_str())), module);
  EXPECT_EQ(ReadFileBytes(user_file), notes);
  EXPECT_TRUE(IsLinkToElsewhere(TempModulePath())) << "the link stays a link";
  EXPECT_EQ(StampOfFile(TempModulePath()), StampOfFile(user_file));
}

}  // namespace
}  // namespace lumo::loader
