// No module anywhere: the temporary folder cannot be written and no path file names a module.
// Then a path file on C: with a line break after the path, one naming a module that is not the
// engine, and finally one naming it exactly.
#include <windows.h>

#include <cstring>

#include <gtest/gtest.h>

#include "binding/loader/engine_loader.h"
#include "binding/loader/tests/loader_test_support.h"

namespace lumo::loader {
namespace {

using namespace lumo::loader::testing;

const wchar_t kPathFile[] = L"C:\\LumoCore_Win32.ini";

class NoModule : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A temporary folder that does not exist: the module file cannot be written there.
    std::wstring missing = PrivateTempFolder() + L"missing\\folder";
    SetEnvironmentVariableW(L"TMP", missing.c_str());
    SetEnvironmentVariableW(L"TEMP", missing.c_str());
    DeleteFileW(kPathFile);
  }
  static void TearDownTestSuite() { DeleteFileW(kPathFile); }
};

TEST_F(NoModule, BothLoadersAnswerZeroAndTheMappingStaysEmpty) {
  // A mapping already full of bytes with no terminator: the path is read within its buffer.
  HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 1024,
                                     SharedPathMappingName().c_str());
  ASSERT_NE(mapping, nullptr);
  void* view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 1024);
  ASSERT_NE(view, nullptr);
  std::memset(view, 'A', 1024);
  UnmapViewOfFile(view);

  EXPECT_EQ(LoadEngineLibrary(0, 0), 0);
  bool exists = false;
  EXPECT_EQ(MappingText(&exists), "");
  EXPECT_TRUE(exists);
  EXPECT_EQ(LoadEngineModule({}, {}, 0, {}), 0);
  EXPECT_EQ(ProgramEntry("CallInternalFunction_Ex"), 0);
  // The lazy entry loads nothing and calls nothing: the kind comes back as 4 bytes.
  EXPECT_EQ(FetchEngineData(1000), (std::vector<uint8_t>{0xE8, 0x03, 0x00, 0x00}));
  EXPECT_EQ(CallEngineInternal(3, 1000, 0, 0, 0), 0);
  EXPECT_EQ(EngineRexcCreateSkinInfo(), 0);
}

TEST_F(NoModule, PathFileWithALineBreakDoesNotLoad) {
  std::wstring copy = PrivateTempFolder() + L"engine copy.lib";
  ASSERT_TRUE(WriteFileBytes(copy, std::vector<uint8_t>(EngineImage(), EngineImage() + EngineImageSize())));
  std::string text = WideToText(copy) + "\r\n";
  ASSERT_TRUE(WriteFileBytes(kPathFile, std::vector<uint8_t>(text.begin(), text.end())));
  EXPECT_EQ(LoadEngineLibrary(0, 0), 0);
}

TEST_F(NoModule, PathFileNamingAModuleThatIsNotTheEngineDoesNotLoad) {
  DeleteFileW((ForeignModulePath() + L".loaded").c_str());
  std::string text = WideToText(ForeignModulePath());
  ASSERT_TRUE(WriteFileBytes(kPathFile, std::vector<uint8_t>(text.begin(), text.end())));
  EXPECT_EQ(LoadEngineLibrary(0, 0), 0);
  EXPECT_EQ(LoadEngineModule({}, {}, 0, {}), 0);
  EXPECT_FALSE(ForeignModuleWasLoaded());
  bool exists = false;
  EXPECT_EQ(MappingText(&exists), "");
}

TEST_F(NoModule, PathFileNamingTheModuleLoadsIt) {
  std::wstring copy = PrivateTempFolder() + L"engine copy.lib";
  std::string text = WideToText(copy);
  ASSERT_TRUE(WriteFileBytes(kPathFile, std::vector<uint8_t>(text.begin(), text.end())));
  intptr_t module = LoadEngineLibrary(0, 0);
  ASSERT_NE(module, 0);
  EXPECT_EQ(reinterpret_cast<intptr_t>(GetModuleHandleW(copy.c_str())), module);
  bool exists = false;
  EXPECT_EQ(MappingText(&exists), text);
  // The program side now binds through the path in the mapping.
  EXPECT_EQ(LoadEngineModule({}, {}, 0, {}), module);
}

}  // namespace
}  // namespace lumo::loader
