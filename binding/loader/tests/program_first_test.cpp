// The program side loads first from the carried image, over a stale temporary module file; the
// binding layer's loader then finds the very same module through the shared path mapping.
#include <windows.h>

#include <gtest/gtest.h>

#include "binding/loader/engine_loader.h"
#include "binding/loader/tests/loader_test_support.h"

namespace lumo::loader {
namespace {

using namespace lumo::loader::testing;

TEST(ProgramFirst, StaleTemporaryModuleIsRewrittenBeforeItIsLoaded) {
  const std::vector<uint8_t> stale = {'M', 'Z', 'n', 'o', 't', ' ', 'i', 't'};
  ASSERT_TRUE(WriteFileBytes(TempModulePath(), stale));
  std::span<const uint8_t> image(EngineImage(), static_cast<size_t>(EngineImageSize()));
  intptr_t module = LoadEngineModule({}, image, 0, kEngineVersionText);
  ASSERT_NE(module, 0);
  EXPECT_EQ(ReadFileBytes(TempModulePath()), std::vector<uint8_t>(image.begin(), image.end()));
  bool exists = false;
  EXPECT_EQ(MappingText(&exists), WideToText(TempModulePath()));
  EXPECT_NE(ProgramEntry("CallInternalFunction_Ex"), 0);
}

TEST(ProgramFirst, BindingLoaderFindsTheSameModuleThroughTheMapping) {
  intptr_t program_module = ProgramModule();
  ASSERT_NE(program_module, 0);
  EXPECT_EQ(LoadEngineLibrary(0, -9), 0);
  EXPECT_EQ(LoadEngineLibrary(0, 0), program_module);
  EXPECT_NE(BindingEntry("CallInternalFunction_Ex"), 0);
}

// The six direct calls on the bound module: a skin info made, filled, packed, read back into a
// second one and disposed of, as the skin model's pack and load do.
TEST(ProgramFirst, LazyEntriesCallStraightThrough) {
  EXPECT_EQ(FetchEngineData(1000).size(), 434u);
  int32_t skin = EngineRexcCreateSkinInfo();
  ASSERT_NE(skin, 0);
  EngineRexcSetSkinData(skin, 0, 0, 3);     // version
  EngineRexcSetSkinData(skin, 1, 0, 1600);  // kind
  const EngineAddress packed = EngineRexcPackSkinInfo(skin);
  ASSERT_NE(packed, 0);
  int32_t copy = EngineRexcCreateSkinInfo();
  ASSERT_NE(copy, 0);
  EXPECT_EQ(EngineRexcUnSkinToSkinInfo(copy, packed), 1);
  using Field = EngineAddress(LUMO_ENGINE_CALL*)(int32_t, int32_t);
  auto field = reinterpret_cast<Field>(ProgramEntry("RexcGetSkinInfoField"));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field(copy, 1), 1600);
  EXPECT_EQ(EngineRexcDisposeSkinInfo(copy), 1);
  EXPECT_EQ(EngineRexcDisposeSkinInfo(skin), 1);
}

}  // namespace
}  // namespace lumo::loader
