// Another process of the session can create this process's mapping "LumoCore_Win32_<pid>.lib"
// before the loaders run and name any file in it. Neither loader loads a file that is not the
// carried engine from there: both take the temporary module file instead. The tests run in this
// order in one process.
#include <windows.h>

#include <gtest/gtest.h>

#include "binding/loader/engine_loader.h"
#include "binding/loader/tests/loader_test_support.h"

namespace lumo::loader {
namespace {

using namespace lumo::loader::testing;

std::span<const uint8_t> Carried() { return {EngineImage(), static_cast<size_t>(EngineImageSize())}; }

TEST(PlantedPaths, ProgramSideSkipsAForeignModuleNamedInTheMapping) {
  ASSERT_NE(GetFileAttributesW(ForeignModulePath().c_str()), INVALID_FILE_ATTRIBUTES);
  DeleteFileW((ForeignModulePath() + L".loaded").c_str());
  PlantMapping("foreign_module.dll");  // a bare name: it would be found beside the program
  intptr_t module = LoadEngineModule({}, Carried(), 0, kEngineVersionText);
  ASSERT_NE(module, 0);
  EXPECT_FALSE(ForeignModuleWasLoaded());
  EXPECT_EQ(reinterpret_cast<intptr_t>(GetModuleHandleW(TempModulePath().c_str())), module);
  bool exists = false;
  EXPECT_EQ(MappingText(&exists), WideToText(TempModulePath()));
  EXPECT_NE(ProgramEntry("CallInternalFunction_Ex"), 0);
}

TEST(PlantedPaths, BindingLayerSkipsAChangedEngineNamedInTheMapping) {
  // The engine with one byte of its DOS stub changed still loads as a module, but it is not the
  // engine the program carries.
  std::vector<uint8_t> changed(Carried().begin(), Carried().end());
  changed[0x50] ^= 0x01;
  const std::wstring changed_path = PrivateTempFolder() + L"changed engine.lib";
  ASSERT_TRUE(WriteFileBytes(changed_path, changed));
  PlantMapping(WideToText(changed_path));
  intptr_t module = LoadEngineLibrary(0, 0);
  ASSERT_NE(module, 0);
  EXPECT_EQ(GetModuleHandleW(changed_path.c_str()), nullptr);
  EXPECT_EQ(module, ProgramModule());
  bool exists = false;
  EXPECT_EQ(MappingText(&exists), WideToText(TempModulePath()));
}

}  // namespace
}  // namespace lumo::loader
