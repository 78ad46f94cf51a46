// The shell linked into this program: images through the registry, and the built-in data of
// code 3 (the resources are linked into the test program, whose module stands in for the DLL).
#include <windows.h>
// objidl.h before gdiplus.h: the lean Windows headers leave out what GDI+ needs.
#include <objidl.h>

#include <gdiplus.h>

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/module/core/engine_blocks.h"
#include "engine/module/engine_shell.h"
#include "engine/module/shell_exports.h"

namespace {

// A byte array of the system: holder word 1, length, bytes. The engine only reads it.
struct ForeignBlock {
  // Lays out holder word 1, then the int32 length, then the bytes. The vector owns this memory, so
  // address() is only valid while the ForeignBlock lives.
  explicit ForeignBlock(const std::vector<uint8_t>& bytes) : storage(8 + bytes.size()) {
    int32_t holder = 1, length = static_cast<int32_t>(bytes.size());
    std::memcpy(storage.data(), &holder, 4);
    std::memcpy(storage.data() + 4, &length, 4);
    if (!bytes.empty()) std::memcpy(storage.data() + 8, bytes.data(), bytes.size());
  }
  EngineAddress address() { return reinterpret_cast<EngineAddress>(storage.data()); }
  std::vector<uint8_t> storage;
};

// Copies a block's data bytes out through BlockData; a null address gives an empty vector, which
// lets the tests compare a failed call with {}.
std::vector<uint8_t> BlockBytes(EngineAddress block) {
  if (!block) return {};
  auto data = lumo::engine::BlockData(reinterpret_cast<const void*>(block));
  return std::vector<uint8_t>(data.begin(), data.end());
}

// Fetches built-in resource id through code 3 and copies its bytes; this is empty when code 3
// answers 0.
std::vector<uint8_t> Builtin(int32_t id) { return BlockBytes(CallInternalFunction_Ex(3, id, 0, 0, 0)); }

int32_t Width(EngineAddress image) { return static_cast<int32_t>(GetImageAttributeEx(image, 1)); }
int32_t Height(EngineAddress image) { return static_cast<int32_t>(GetImageAttributeEx(image, 2)); }

// Attribute 0 is the GDI+ picture, read here with the flat API; the top byte of the ARGB value is
// the alpha the tests check.
uint32_t Pixel(EngineAddress image, int x, int y) {
  auto* bitmap = reinterpret_cast<Gdiplus::GpBitmap*>(GetImageAttributeEx(image, 0));
  Gdiplus::ARGB colour = 0;
  Gdiplus::DllExports::GdipBitmapGetPixel(bitmap, x, y, &colour);
  return colour;
}

TEST(BuiltinData, Code3GivesTheResourceByTheLow16BitsOfItsId) {
  struct Row {
    int32_t id;
    size_t size;
  };
  // 66536 minus 65536 is 1000, so the two ids share their low 16 bits and both rows expect the
  // same 434 bytes.
  for (Row row : {Row{1000, 434}, Row{66536, 434}, Row{1002, 569}, Row{3801, 84}, Row{1301, 42}, Row{4500, 7830}}) {
    SCOPED_TRACE(row.id);
    EngineAddress block = CallInternalFunction_Ex(3, row.id, 0, 0, 0);
    ASSERT_NE(block, 0);
    int32_t holder;
    std::memcpy(&holder, reinterpret_cast<const void*>(block), 4);
    EXPECT_EQ(holder, -1);  // a temporary block that the byte ring holds
    EXPECT_EQ(BlockBytes(block).size(), row.size);
  }
  // 65536 has low 16 bits 0, and the test expects 0 for it as for the other ids here.
  for (int32_t id : {0, 700, 1100, 65536}) EXPECT_EQ(CallInternalFunction_Ex(3, id, 0, 0, 0), 0) << id;
}

TEST(InternalFunctions, FixedCodes) {
  EXPECT_EQ(CallInternalFunction_Ex(0, 0, 0, 0, 0), reinterpret_cast<EngineAddress>(&CallInternalFunction_Ex));
  EXPECT_EQ(CallInternalFunction_Ex(2026, 0, 0, 0, 0), 100);
  // Both dates are at or before 20230415, so the handshake answers the module argument 1234. No
  // later date is tried, so this test arms no mismatch timer.
  EXPECT_EQ(CallInternalFunction_Ex(2008, 1234, 0, 1, 20230415), 1234);
  EXPECT_EQ(CallInternalFunction_Ex(2008, 1234, 0, 1, 20230101), 1234);
  // An unknown code falls to the default and answers 0.
  EXPECT_EQ(CallInternalFunction_Ex(424242, 1, 2, 3, 4), 0);
}

TEST(Images, PngRoundTripsThroughTheImage) {
  // The checks below take resource 1002 to be a 20 x 20 PNG.
  std::vector<uint8_t> png = Builtin(1002);
  ForeignBlock source(png);
  EngineAddress image = LoadImageEx(source.address(), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  int32_t mark;
  std::memcpy(&mark, reinterpret_cast<const void*>(image), 4);
  EXPECT_EQ(mark, 5);
  EXPECT_EQ(Width(image), 20);
  EXPECT_EQ(Height(image), 20);
  EXPECT_NE(GetImageAttributeEx(image, 0), 0);
  EXPECT_EQ(GetImageAttributeEx(image, 7), 0);
  // Mode 0 keeps the source bytes, so GetImageData gives the PNG back byte for byte and does not
  // re-encode it.
  EXPECT_EQ(BlockBytes(GetImageData(image)), png);  // the source bytes, exactly
  DestroyImageEx(image);
  // The handle is stale now: every operation answers 0 and touches nothing.
  EXPECT_EQ(Width(image), 0);
  EXPECT_EQ(GetImageData(image), 0);
  // A second destroy of the stale handle must do nothing.
  DestroyImageEx(image);
}

// The shell goes by the handles it issued and not by the first word, so a record marked 5 that was
// never issued gets 0 from every call.
TEST(Images, ForeignAndForgedHandlesAnswerZero) {
  // A record that looks like an image (first word 5) but was never issued.
  struct {
    int32_t mark = 5;
    void* picture = reinterpret_cast<void*>(0x1234);
  } forged;
  auto address = reinterpret_cast<EngineAddress>(&forged);
  EXPECT_EQ(GetImageAttributeEx(address, 1), 0);
  EXPECT_EQ(GetImageAttributeEx(address, 0), 0);
  EXPECT_EQ(GetImageData(address), 0);
  DestroyImageEx(address);
  EXPECT_EQ(LoadImageEx(address, 0, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(GetImageAttributeEx(0, 1), 0);
  // Mode 2 with a null source fails even when the size is valid.
  EXPECT_EQ(LoadImageEx(0, 2, 10, 10, 0, 0, 0, 0), 0);
}

TEST(Images, FourBytesAreNeverAPictureHandle) {
  ForeignBlock four({0x78, 0x56, 0x34, 0x12});
  // Four bytes are refused rather than read as a picture handle, and 13 bytes of no image format
  // are refused as well.
  EXPECT_EQ(LoadImageEx(four.address(), 0, 0, 0, 0, 0, 0, 0), 0);
  ForeignBlock junk({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  EXPECT_EQ(LoadImageEx(junk.address(), 0, 0, 0, 0, 0, 0, 0), 0);
}

TEST(Images, EightBytesNameABuiltinPicture) {
  // Eight bytes whose first little-endian int32 is 1002 name built-in picture 1002, which is
  // confirmed by its 20-pixel width.
  ForeignBlock reference({0xEA, 0x03, 0, 0, 0, 0, 0, 0});  // 1002, the logo
  EngineAddress image = LoadImageEx(reference.address(), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  EXPECT_EQ(Width(image), 20);
  DestroyImageEx(image);
}

TEST(Images, BlankPictureAndProportionalRedraw) {
  ForeignBlock size_word({0, 0, 0, 0});
  // A zero width makes mode 2 fail, while 200 x 100 gives a transparent picture.
  EXPECT_EQ(LoadImageEx(size_word.address(), 2, 0, 50, 0, 0, 0, 0), 0);
  EngineAddress blank = LoadImageEx(size_word.address(), 2, 200, 100, 0, 0, 0, 0);
  ASSERT_NE(blank, 0);
  EXPECT_EQ(Pixel(blank, 5, 5) >> 24, 0u);  // fully transparent
  std::vector<uint8_t> png = BlockBytes(GetImageData(blank));
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  DestroyImageEx(blank);

  ForeignBlock source(png);
  struct Row {
    int32_t width, height, expect_w, expect_h;
  };
  // With placement 2, a side of -1 keeps the 2:1 ratio. Width 40 gives height 40 x 100 / 200 = 20,
  // and height 50 gives width 50 x 200 / 100 = 100. A size of 0 x 0 keeps 200 x 100, and 30 x 30
  // forces both sides.
  for (Row row : {Row{40, -1, 40, 20}, Row{-1, 50, 100, 50}, Row{0, 0, 200, 100}, Row{30, 30, 30, 30}}) {
    EngineAddress image = LoadImageEx(source.address(), 1, row.width, row.height, 0, 0, 0, 2);
    ASSERT_NE(image, 0);
    EXPECT_EQ(Width(image), row.expect_w) << row.width << "x" << row.height;
    EXPECT_EQ(Height(image), row.expect_h) << row.width << "x" << row.height;
    std::vector<uint8_t> redrawn = BlockBytes(GetImageData(image));  // PNG of the new size
    ASSERT_GT(redrawn.size(), 8u);
    EXPECT_EQ(redrawn[1], 'P');
    DestroyImageEx(image);
  }
}

TEST(Images, SmallPictureIsCentredUnscaled) {
  ForeignBlock logo(Builtin(1002));
  EngineAddress image = LoadImageEx(logo.address(), 1, 60, 60, 0, 0, 0, 2);
  ASSERT_NE(image, 0);
  // On the 60 x 60 canvas the 20 x 20 logo starts at (60 - 20) / 2 = 20, so (10,10) lies outside
  // it and (30,30) inside.
  EXPECT_EQ(Pixel(image, 10, 10) >> 24, 0u);     // outside the centred 20 x 20
  EXPECT_EQ(Pixel(image, 30, 30) >> 24, 0xFFu);  // inside it
  DestroyImageEx(image);
}

TEST(Images, EveryLoadOfAnImageNeedsItsOwnDestroy) {
  ForeignBlock logo(Builtin(1002));
  EngineAddress image = LoadImageEx(logo.address(), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  // Loading an existing image answers the same handle and adds one hold, so it takes two destroys.
  EXPECT_EQ(LoadImageEx(image, 0, 0, 0, 0, 0, 0, 0), image);
  DestroyImageEx(image);
  // The second hold keeps the image alive after the first destroy.
  EXPECT_EQ(Width(image), 20);
  DestroyImageEx(image);
  EXPECT_EQ(Width(image), 0);
}

TEST(Images, ImageAsBlockGivesItsBytesToTheCore) {
  ForeignBlock logo(Builtin(1002));
  EngineAddress image = LoadImageEx(logo.address(), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  // Without the installed hooks the core cannot see an image address as a block.
  lumo::engine::InstallCoreHooks();  // the DLL does this when it is loaded
  // A BlockView over the image address gets the image's bytes through the hook, here the source
  // PNG.
  lumo::engine::BlockView view(reinterpret_cast<const void*>(image));
  EXPECT_TRUE(view.present());
  EXPECT_EQ(std::vector<uint8_t>(view.bytes().begin(), view.bytes().end()), Builtin(1002));
  DestroyImageEx(image);
}

}  // namespace
