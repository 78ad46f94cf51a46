// The image commands end to end against the built engine module, through the bound entry table.
#include <gtest/gtest.h>

#include <cstring>

#include "binding/commands.h"
#include "engine/abi/shell_exports.h"
#include "testing/engine_module_beside.h"

namespace lumo {
namespace {

using Bytes = std::vector<uint8_t>;

// Each test needs the engine module beside the program. SetUp binds its entries, and the
// destructor unbinds whatever table the test left bound, including the partial table bound by
// UnboundImageEntriesAnswerZero.
class ImageCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The assertion stops the test before binding when the module cannot be found.
    ASSERT_NE(testing::EngineModuleBesideProgram(), nullptr) << "LumoCore_X32.dll beside the test";
    testing::BindEngineModuleBesideProgram();
  }
  ~ImageCommandsTest() override { binding::UnbindEngineEntries(); }

  // The built-in logo (resource 1002), a 20 x 20 PNG.
  static Bytes Logo() {
    // Through void (*)(), the function type that matches every other, as GetProcAddress's answer must be.
    auto internal = reinterpret_cast<decltype(&::CallInternalFunction_Ex)>(reinterpret_cast<void (*)()>(
        GetProcAddress(testing::EngineModuleBesideProgram(), "CallInternalFunction_Ex")));
    // If the export is not found, Logo gives empty bytes, and each test that uses it stops at its
    // emptiness check.
    return internal ? binding::MakeBinResult(internal(3, 1002, 0, 0, 0)) : Bytes{};
  }
};

TEST_F(ImageCommandsTest, PictureBytesRoundTripThroughAnImage) {
  Bytes png = Logo();
  ASSERT_FALSE(png.empty());
  EngineAddress image = LoadImageEx(png);
  ASSERT_NE(image, 0);
  // Attributes 1 and 2 are read as width and height, the same pairing the mode cases use.
  EXPECT_EQ(GetImageAttributeEx(image, 1), 20);
  EXPECT_EQ(GetImageAttributeEx(image, 2), 20);
  // The round trip gives back the loaded PNG bytes unchanged.
  EXPECT_EQ(GetImageData(image), png);
  DestroyImageEx(image);
  // A released address can still be passed to the commands; they answer 0 and empty bytes.
  EXPECT_EQ(GetImageAttributeEx(image, 1), 0) << "a released image answers 0";
  EXPECT_TRUE(GetImageData(image).empty());
}

TEST_F(ImageCommandsTest, ModesTakeTheirArgumentsInOrder) {
  struct Case {
    const char* name;
    Bytes source;
    int32_t mode, width, height, placement;
    int32_t expect_width, expect_height;  // 0: no image
  };
  // With mode 2, four zero bytes give a blank image of the given size, and a width of 0 gives no
  // image. With mode 0, bytes that are not a picture, or no bytes at all, give no image.
  const std::vector<Case> cases = {
      {"own size", Logo(), 0, 0, 0, 0, 20, 20},
      {"redrawn", Logo(), 1, 40, 30, 2, 40, 30},
      {"blank", Bytes{0, 0, 0, 0}, 2, 200, 100, 0, 200, 100},
      {"blank without width", Bytes{0, 0, 0, 0}, 2, 0, 50, 0, 0, 0},
      {"four bytes are no picture", Bytes{0x78, 0x56, 0x34, 0x12}, 0, 0, 0, 0, 0, 0},
      {"empty bytes", Bytes{}, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The arguments run: source, mode, width, height, three zeros, then placement.
    EngineAddress image = LoadImageEx(c.source, c.mode, c.width, c.height, 0, 0, 0, c.placement);
    if (c.expect_width == 0) {
      EXPECT_EQ(image, 0);
      continue;
    }
    ASSERT_NE(image, 0);
    EXPECT_EQ(GetImageAttributeEx(image, 1), c.expect_width);
    EXPECT_EQ(GetImageAttributeEx(image, 2), c.expect_height);
    DestroyImageEx(image);
  }
}

TEST_F(ImageCommandsTest, UnboundImageEntriesAnswerZero) {
  const Bytes logo = Logo();
  ASSERT_FALSE(logo.empty());
  // Every entry of the module but the images.
  binding::BindEngineEntries([](const char* name) -> EngineAddress {
#define LUMO_IMAGE_NAME(image) \
  if (std::strcmp(name, #image) == 0) return 0;
    LUMO_BINDING_IMAGE_ENTRIES(LUMO_IMAGE_NAME)
#undef LUMO_IMAGE_NAME
    return reinterpret_cast<EngineAddress>(GetProcAddress(testing::EngineModuleBesideProgram(), name));
  });
  // With the image entries unbound, the commands answer 0 and empty bytes, even for address 1.
  EXPECT_EQ(LoadImageEx(logo), 0);
  EXPECT_TRUE(GetImageData(1).empty());
}

}  // namespace
}  // namespace lumo
