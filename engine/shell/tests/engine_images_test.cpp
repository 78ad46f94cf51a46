// The shell linked into this program: images through their handle table, and the built-in data of
// code 3 (the resources are linked into the test program, whose module stands in for the DLL).
#include <windows.h>
// objidl.h before gdiplus.h: the lean Windows headers leave out what GDI+ needs.
#include <objidl.h>

#include <gdiplus.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/abi/block_exports.h"
#include "engine/core/engine_blocks.h"
#include "engine/abi/record_exports.h"
#include "engine/core/web_view_paths.h"
#include "engine/shell/win/engine_shell.h"
#include "engine/abi/shell_exports.h"
#include "engine/skininfo/packed_skin.h"
#include "testing/engine_test_window.h"

namespace {

// A byte array of the system: holder word 1, length, bytes. The engine only reads it.
struct ForeignBlock {
  explicit ForeignBlock(const std::vector<uint8_t>& bytes) : storage(8 + bytes.size()) {
    int32_t holder = 1, length = static_cast<int32_t>(bytes.size());
    std::memcpy(storage.data(), &holder, 4);
    std::memcpy(storage.data() + 4, &length, 4);
    if (!bytes.empty()) std::memcpy(storage.data() + 8, bytes.data(), bytes.size());
  }
  EngineAddress address() { return reinterpret_cast<EngineAddress>(storage.data()); }
  std::vector<uint8_t> storage;
};

std::vector<uint8_t> BlockBytes(EngineAddress block) {
  if (!block) return {};
  auto data = lumo::engine::BlockData(reinterpret_cast<const void*>(block));
  return std::vector<uint8_t>(data.begin(), data.end());
}

std::vector<uint8_t> Builtin(int32_t id) { return BlockBytes(CallInternalFunction_Ex(3, id, 0, 0, 0)); }

int32_t Width(int32_t image) { return static_cast<int32_t>(GetImageAttributeEx(image, 1)); }
int32_t Height(int32_t image) { return static_cast<int32_t>(GetImageAttributeEx(image, 2)); }

uint32_t ImagePixel(int32_t image, int x, int y) {
  auto* bitmap = reinterpret_cast<Gdiplus::GpBitmap*>(GetImageAttributeEx(image, 0));
  Gdiplus::ARGB colour = 0;
  Gdiplus::DllExports::GdipBitmapGetPixel(bitmap, x, y, &colour);
  return colour;
}

// A temporary folder file the test removes again.
struct TempFile {
  explicit TempFile(const std::wstring& name) {
    wchar_t folder[MAX_PATH + 1];
    path = std::wstring(folder, GetTempPathW(MAX_PATH + 1, folder)) + name;
  }
  ~TempFile() { DeleteFileW(path.c_str()); }
  void Write(const std::vector<uint8_t>& bytes) const {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
  }
  std::vector<uint8_t> Read() const {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::vector<uint8_t> bytes(GetFileSize(file, nullptr));
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    return bytes;
  }
  // The path as an engine text (UTF-16LE with terminator) in a system byte array.
  std::vector<uint8_t> EngineText() const {
    std::vector<uint8_t> bytes;
    for (wchar_t c : path + L'\0') {
      bytes.push_back(static_cast<uint8_t>(c));
      bytes.push_back(static_cast<uint8_t>(c >> 8));
    }
    return bytes;
  }
  std::wstring path;
};

// Controls made straight in the engine's control tree, without the binding's hosts.
class ControlsTest : public lumo::engine::EngineWindowTest {
 protected:
  static void SetUpTestSuite() { OpenTopWindow(static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))); }
  // With a host window the control draws; without one (headless) it never does.
  int32_t Make(const char* kind, int32_t parent, int32_t left, int32_t top, int32_t width, int32_t height,
               bool with_window) {
    if (with_window) {
      return MakeHosted(kind, {.left = left, .top = top, .width = width, .height = height, .parent = parent});
    }
    lumo::engine::ControlCreation creation;
    creation.kind = lumo::engine::FindEngineKindByName(kind);
    creation.parent = parent;
    creation.left = left;
    creation.top = top;
    creation.width = width;
    creation.height = height;
    return lumo::engine::CreateEngineControl(creation);
  }
};

TEST(BuiltinData, Code3GivesTheResourceByTheLow16BitsOfItsId) {
  struct Row {
    int32_t id;
    size_t size;
  };
  for (Row row : {Row{1000, 434}, Row{66536, 434}, Row{1002, 569}, Row{3801, 84}, Row{1301, 42}, Row{4500, 7830}}) {
    SCOPED_TRACE(row.id);
    EngineAddress block = CallInternalFunction_Ex(3, row.id, 0, 0, 0);
    ASSERT_NE(block, 0);
    int32_t holder;
    std::memcpy(&holder, reinterpret_cast<const void*>(block), 4);
    EXPECT_EQ(holder, -1);  // a temporary block that the byte ring holds
    EXPECT_EQ(BlockBytes(block).size(), row.size);
  }
  for (int32_t id : {0, 700, 1100, 65536}) EXPECT_EQ(CallInternalFunction_Ex(3, id, 0, 0, 0), 0) << id;
}

TEST(InternalFunctions, FixedCodes) {
  EXPECT_EQ(CallInternalFunction_Ex(0, 0, 0, 0, 0), reinterpret_cast<EngineAddress>(&CallInternalFunction_Ex));
  EXPECT_EQ(CallInternalFunction_Ex(2026, 0, 0, 0, 0), 100);
  EXPECT_EQ(CallInternalFunction_Ex(2008, 1234, 0, 1, 20230415), 1234);
  EXPECT_EQ(CallInternalFunction_Ex(2008, 1234, 0, 1, 20230101), 1234);
  EXPECT_EQ(CallInternalFunction_Ex(424242, 1, 2, 3, 4), 0);
}

TEST(InternalFunctions, WebViewPathsAndMessageHandlingAreKept) {
  EngineAddress first = CreateBinEx(reinterpret_cast<EngineAddress>("C:\\lib\\node.dll"), -4);
  EngineAddress second = CreateBinEx(reinterpret_cast<EngineAddress>("D:\\浏览器\\node.dll"), -4);
  EXPECT_EQ(CallInternalFunction_Ex(2019, first, second, 0, 0), 0);
  EXPECT_EQ(lumo::engine::WebViewLibraryPath(0), u"C:\\lib\\node.dll");
  EXPECT_EQ(lumo::engine::WebViewLibraryPath(1), u"D:\\浏览器\\node.dll");
  EXPECT_EQ(CallInternalFunction_Ex(2019, 0, 0, 0, 0), 0);
  EXPECT_EQ(lumo::engine::WebViewLibraryPath(0), u"");

  EXPECT_FALSE(lumo::engine::AlternativeMessageHandling());
  CallInternalFunction_Ex(2021, 7, 0, 0, 1);
  EXPECT_FALSE(lumo::engine::AlternativeMessageHandling());
  EXPECT_EQ(lumo::engine::AlternativeMessageValue(), 7);
  CallInternalFunction_Ex(2021, 8, 0, 0, 9);
  EXPECT_TRUE(lumo::engine::AlternativeMessageHandling());
  EXPECT_EQ(lumo::engine::AlternativeMessageValue(), 8);
}

// Design mode switches DPI scaling off; outside it scaling follows what the process was started
// with (its manifest), and a scale set by 2025 keeps the control's unscaled size.
TEST_F(ControlsTest, DesignModeAndScale) {
  const bool manifest_scales = IsProcessDPIAware() != FALSE;
  const int32_t button = Make("ButtonEx", 0, 10, 10, 60, 20, false);
  EXPECT_EQ(CallInternalFunction_Ex(2020, 1, 0, 1, 0), 1);
  EXPECT_EQ(CallInternalFunction_Ex(1, 0, 0, 0, 0), 1);
  EXPECT_EQ(CallInternalFunction_Ex(2024, 0, 0, 0, 0), 0);
  EXPECT_EQ(CallInternalFunction_Ex(2025, button, 150, 0, 0), 0);
  EXPECT_EQ(CallInternalFunction_Ex(2026, button, 0, 0, 0), 100);  // no scale in design mode

  // The logo goes into the part of a window waiting to be painted, and only there.
  RECT client{};
  GetClientRect(top_, &client);
  ValidateRect(top_, nullptr);
  HDC dc = GetDC(top_);
  SetPixel(dc, 12, 12, RGB(255, 255, 255));
  CallInternalFunction_Ex(2, reinterpret_cast<EngineAddress>(top_), 0, 0, 0);
  EXPECT_EQ(GetPixel(dc, 12, 12), RGB(255, 255, 255));
  InvalidateRect(top_, nullptr, FALSE);
  CallInternalFunction_Ex(2, reinterpret_cast<EngineAddress>(top_), 0, 0, 0);
  EXPECT_NE(GetPixel(dc, 12, 12), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 30, 30), RGB(255, 255, 255));  // outside the 24 x 24 square
  ReleaseDC(top_, dc);
  EXPECT_EQ(CallInternalFunction_Ex(2, 0, 0, 0, 0), 0);

  EXPECT_EQ(CallInternalFunction_Ex(2020, 0, 0, 0, 0), 0);
  EXPECT_EQ(CallInternalFunction_Ex(1, 0, 0, 0, 0), 0);
  EXPECT_EQ(CallInternalFunction_Ex(2024, 0, 0, 0, 0), manifest_scales ? 1 : 0);
  CallInternalFunction_Ex(2025, button, 150, 0, 0);
  EXPECT_EQ(CallInternalFunction_Ex(2026, button, 0, 0, 0), manifest_scales ? 150 : 100);
  EXPECT_EQ(ControlGetWidth(button), 60);
  EXPECT_EQ(CallInternalFunction_Ex(2023, 0, 0, 0, 0), 0);
  EXPECT_EQ(CallInternalFunction_Ex(2024, 0, 0, 0, 0), 0);
  EXPECT_EQ(CallInternalFunction_Ex(2023, 1, 0, 0, 0), manifest_scales ? 1 : 0);
}

TEST(InternalFunctions, FontBytesGoToATemporaryFileNamedByTheirDigest) {
  const std::vector<uint8_t> font{'a', 'b', 'c'};  // not a real font: the file step still runs
  TempFile file(L"900150983cd24fb0d6963f7d28e17f72.Font");
  ForeignBlock bytes(font);
  EXPECT_EQ(CallInternalFunction_Ex(3001, 0, bytes.address(), 0, 0), 0);
  EXPECT_EQ(file.Read(), font);
  // Again with the same bytes: the file stays as it is.
  EXPECT_EQ(CallInternalFunction_Ex(3001, 0, bytes.address(), 0, 0), 0);
  EXPECT_EQ(file.Read(), font);
  // A path of more than 3 bytes wins over the bytes.
  ForeignBlock path(file.EngineText());
  ForeignBlock other({'x', 'y', 'z'});
  TempFile not_written(L"d16fb36f0911f878998c136191af705e.Font");
  EXPECT_EQ(CallInternalFunction_Ex(3001, path.address(), other.address(), 0, 0), 0);
  EXPECT_TRUE(not_written.Read().empty());
  EXPECT_EQ(CallInternalFunction_Ex(3001, 0, 0, 0, 0), 0);
}

TEST_F(ControlsTest, HostServicesFindControlsByPointAndFamily) {
  const int32_t form = Make("WindowEx", 0, 0, 0, 200, 100, false);
  const int32_t group = Make("MinutesboxEx", form, 20, 10, 100, 60, false);
  const int32_t button = Make("ButtonEx", group, 10, 10, 40, 20, false);
  const int32_t hidden = Make("ButtonEx", form, 150, 10, 40, 20, false);
  ControlSetVisual(hidden, 0);
  struct Row {
    int32_t x, y, expect;
  };
  for (Row row : {Row{35, 25, button}, Row{25, 15, group}, Row{5, 5, 0}, Row{160, 15, 0}, Row{-1, -1, 0}})
    EXPECT_EQ(CallInternalFunction_Ex(666690, form, row.x, row.y, 0), row.expect) << row.x << "," << row.y;
  EXPECT_EQ(CallInternalFunction_Ex(666691, button, 0, 0, 0), form);
  EXPECT_EQ(CallInternalFunction_Ex(666692, form, 0, 0, 0), 2);
  EXPECT_EQ(CallInternalFunction_Ex(66693, button, 0, 0, 0), 1);
  EXPECT_EQ(CallInternalFunction_Ex(666690, 987654, 1, 1, 0), 0);

  const int32_t drawn = Make("ButtonEx", 0, 10, 120, 60, 20, true);
  const EngineAddress window = CallInternalFunction_Ex(666667, drawn, 0, 0, 0);
  ASSERT_NE(window, 0);
  EXPECT_EQ(CallInternalFunction_Ex(666666, window, 0, 0, 0), drawn);
  EXPECT_EQ(CallInternalFunction_Ex(666667, window, 0, 0, 0), window);  // a window names its control
}

TEST(Images, PngRoundTripsThroughTheImage) {
  std::vector<uint8_t> png = Builtin(1002);
  ForeignBlock source(png);
  int32_t image = LoadImageEx(source.address(), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_GT(image, 0);
  EXPECT_EQ(Width(image), 20);
  EXPECT_EQ(Height(image), 20);
  EXPECT_NE(GetImageAttributeEx(image, 0), 0);
  EXPECT_EQ(GetImageAttributeEx(image, 7), 0);
  EXPECT_EQ(BlockBytes(GetImageData(image)), png);  // the source bytes, exactly
  DestroyImageEx(image);
  // The handle is stale now: every operation answers 0 and touches nothing.
  EXPECT_EQ(Width(image), 0);
  EXPECT_EQ(GetImageData(image), 0);
  EXPECT_EQ(LoadImageEx(image, 0, 0, 0, 0, 0, 0, 0), 0);  // never read as a block
  DestroyImageEx(image);
}

TEST(Images, ForeignAndForgedHandlesAnswerZero) {
  // Never issued: an image handle of a slot far beyond the table, a record's handle, junk. Values
  // of the image handles' form are not read as block addresses either.
  for (int32_t forged : {0x4907FFFF, 0x52040001, -1, 0x1234}) {
    SCOPED_TRACE(forged);
    EXPECT_EQ(GetImageAttributeEx(forged, 1), 0);
    EXPECT_EQ(GetImageAttributeEx(forged, 0), 0);
    EXPECT_EQ(GetImageData(forged), 0);
    DestroyImageEx(forged);
  }
  EXPECT_EQ(LoadImageEx(0x4907FFFF, 0, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(GetImageAttributeEx(0, 1), 0);
  EXPECT_EQ(LoadImageEx(0, 2, 10, 10, 0, 0, 0, 0), 0);
}

TEST(Images, FourBytesAreNeverAPictureHandle) {
  ForeignBlock four({0x78, 0x56, 0x34, 0x12});
  EXPECT_EQ(LoadImageEx(four.address(), 0, 0, 0, 0, 0, 0, 0), 0);
  ForeignBlock junk({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  EXPECT_EQ(LoadImageEx(junk.address(), 0, 0, 0, 0, 0, 0, 0), 0);
}

TEST(Images, EightBytesNameABuiltinPicture) {
  ForeignBlock reference({0xEA, 0x03, 0, 0, 0, 0, 0, 0});  // 1002, the logo
  int32_t image = LoadImageEx(reference.address(), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  EXPECT_EQ(Width(image), 20);
  DestroyImageEx(image);
}

TEST(Images, BlankPictureAndProportionalRedraw) {
  ForeignBlock size_word({0, 0, 0, 0});
  EXPECT_EQ(LoadImageEx(size_word.address(), 2, 0, 50, 0, 0, 0, 0), 0);
  int32_t blank = LoadImageEx(size_word.address(), 2, 200, 100, 0, 0, 0, 0);
  ASSERT_NE(blank, 0);
  EXPECT_EQ(ImagePixel(blank, 5, 5) >> 24, 0u);  // fully transparent
  std::vector<uint8_t> png = BlockBytes(GetImageData(blank));
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  DestroyImageEx(blank);

  ForeignBlock source(png);
  struct Row {
    int32_t width, height, expect_w, expect_h;
  };
  for (Row row : {Row{40, -1, 40, 20}, Row{-1, 50, 100, 50}, Row{0, 0, 200, 100}, Row{30, 30, 30, 30}}) {
    int32_t image = LoadImageEx(source.address(), 1, row.width, row.height, 0, 0, 0, 2);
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
  int32_t image = LoadImageEx(logo.address(), 1, 60, 60, 0, 0, 0, 2);
  ASSERT_NE(image, 0);
  EXPECT_EQ(ImagePixel(image, 10, 10) >> 24, 0u);     // outside the centred 20 x 20
  EXPECT_EQ(ImagePixel(image, 30, 30) >> 24, 0xFFu);  // inside it
  DestroyImageEx(image);
}

TEST(Images, EveryLoadOfAnImageNeedsItsOwnDestroy) {
  ForeignBlock logo(Builtin(1002));
  int32_t image = LoadImageEx(logo.address(), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  EXPECT_EQ(LoadImageEx(image, 0, 0, 0, 0, 0, 0, 0), image);
  DestroyImageEx(image);
  EXPECT_EQ(Width(image), 20);
  DestroyImageEx(image);
  EXPECT_EQ(Width(image), 0);
}

// Mode 1 of an image redraws it as a new image of the asked size; the source keeps its single
// holder and its own size.
TEST(Images, Mode1OfAnImageIsANewRedrawnImage) {
  ForeignBlock logo(Builtin(1002));
  const int32_t image = LoadImageEx(logo.address(), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  const int32_t copy = LoadImageEx(image, 1, 40, 30, 0, 0, 0, 1);
  ASSERT_NE(copy, 0);
  EXPECT_NE(copy, image);
  EXPECT_EQ(Width(copy), 40);
  EXPECT_EQ(Height(copy), 30);
  EXPECT_EQ(ImagePixel(copy, 20, 15) >> 24, 0xFFu) << "the picture drawn into it";
  EXPECT_EQ(Width(image), 20);
  DestroyImageEx(image);
  EXPECT_EQ(Width(image), 0) << "one destroy frees the source";
  EXPECT_EQ(Width(copy), 40) << "the copy lives on its own";
  DestroyImageEx(copy);
  EXPECT_EQ(LoadImageEx(image, 1, 40, 30, 0, 0, 0, 1), 0) << "a released image gives nothing";
}

// Mode 0 shows the decoded picture that skins share: two loads of the same bytes show one picture,
// yet each image gives back the bytes exactly and goes with its own destroy.
TEST(Images, Mode0SharesTheDecodedPicture) {
  ForeignBlock logo(Builtin(1002));
  const int32_t first = LoadImageEx(logo.address(), 0, 0, 0, 0, 0, 0, 0);
  const int32_t second = LoadImageEx(logo.address(), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(first, 0);
  ASSERT_NE(second, first);
  EXPECT_EQ(GetImageAttributeEx(first, 0), GetImageAttributeEx(second, 0));
  DestroyImageEx(first);
  EXPECT_EQ(Width(first), 0);
  EXPECT_EQ(Width(second), 20);
  EXPECT_EQ(BlockBytes(GetImageData(second)), Builtin(1002));
  DestroyImageEx(second);
}

TEST(Images, ImageAsBlockGivesItsBytesToTheCore) {
  ForeignBlock logo(Builtin(1002));
  int32_t image = LoadImageEx(logo.address(), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  lumo::engine::InstallCoreHooks();  // the DLL does this when it is loaded
  const auto* as_block = reinterpret_cast<const void*>(static_cast<EngineAddress>(image));
  {
    lumo::engine::BlockView view(as_block);
    EXPECT_TRUE(view.present());
    EXPECT_EQ(std::vector<uint8_t>(view.bytes().begin(), view.bytes().end()), Builtin(1002));
  }
  DestroyImageEx(image);
  lumo::engine::BlockView stale(as_block);  // gives nothing and reads nothing
  EXPECT_TRUE(stale.bytes().empty());
}

// Mode 3: a copy of the control's last drawing at its size; a control that never drew gives an
// image of size 0, and a handle that is no control gives none.
TEST_F(ControlsTest, Mode3CopiesTheControlsPicture) {
  const int32_t button = Make("ButtonEx", 0, 10, 10, 120, 40, true);
  ForeignBlock source({static_cast<uint8_t>(button), static_cast<uint8_t>(button >> 8),
                       static_cast<uint8_t>(button >> 16), static_cast<uint8_t>(button >> 24)});
  int32_t image = LoadImageEx(source.address(), 3, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  EXPECT_EQ(Width(image), 120);
  EXPECT_EQ(Height(image), 40);
  auto bitmap = reinterpret_cast<HBITMAP>(ControlGetHBITMAP(button));
  DIBSECTION dib{};
  ASSERT_EQ(GetObjectW(bitmap, sizeof dib, &dib), static_cast<int>(sizeof dib));
  const auto* bits = static_cast<const uint32_t*>(dib.dsBm.bmBits);
  for (auto [x, y] : {std::pair{0, 0}, std::pair{60, 20}, std::pair{119, 39}}) {
    const uint32_t drawn = bits[y * 120 + x];
    const uint32_t copied = ImagePixel(image, x, y);
    EXPECT_EQ(copied & 0xFFFFFF, drawn & 0xFFFFFF) << x << "," << y;
    EXPECT_EQ(copied >> 24, 0xFFu);  // GDI's drawing is opaque
  }
  std::vector<uint8_t> png = BlockBytes(GetImageData(image));
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  DestroyImageEx(image);

  const int32_t headless = Make("ButtonEx", 0, 0, 0, 50, 20, false);
  ForeignBlock never_drawn({static_cast<uint8_t>(headless), static_cast<uint8_t>(headless >> 8),
                            static_cast<uint8_t>(headless >> 16), static_cast<uint8_t>(headless >> 24)});
  image = LoadImageEx(never_drawn.address(), 3, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  EXPECT_EQ(Width(image), 0);
  EXPECT_EQ(Height(image), 0);
  EXPECT_EQ(GetImageData(image), 0);
  DestroyImageEx(image);

  // Drawn from a skin and titled: every pixel of the copy is opaque, none a hole.
  lumo::engine::SkinContent skin;
  skin.version = 18;
  skin.kind = 1600;
  skin.params = {0, 0, 0, 0};
  const auto red = static_cast<int32_t>(0xFFD02020);
  for (int state = 0; state < 4; ++state) skin.elements.push_back({-2, 0, 1, 0, red, red, 0, red, 0, 0, 0, 0, 0, 0, 0});
  std::vector<uint8_t> skin_bytes;
  ASSERT_TRUE(lumo::engine::EncodePackedSkin(skin, skin_bytes));
  lumo::engine::SetPropertyBytes(button, lumo::engine::kPropIndexSkin, skin_bytes.data(), skin_bytes.size());
  const int32_t title = lumo::engine::TitlePropertyIndex(*lumo::engine::FindEngineKindByName("ButtonEx"));
  ASSERT_TRUE(lumo::engine::SetPropertyText(button, title, "确定确定确定确定"));
  ControlUpdateCache();
  image = LoadImageEx(source.address(), 3, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  int holes = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x) holes += (ImagePixel(image, x, y) >> 24) != 0xFF ? 1 : 0;
  EXPECT_EQ(holes, 0);
  EXPECT_EQ(ImagePixel(image, 2, 2), 0xFFD02020u);
  DestroyImageEx(image);

  ControlDestroy(button);
  EXPECT_EQ(LoadImageEx(source.address(), 3, 0, 0, 0, 0, 0, 0), 0);
  ForeignBlock too_short({1, 0});
  EXPECT_EQ(LoadImageEx(too_short.address(), 3, 0, 0, 0, 0, 0, 0), 0);
}

// A record of drawing commands: member records {command, arguments...}.
class Drawing {
 public:
  Drawing() : record_(Create_StructEx()) {}
  ~Drawing() { Destroy_StructEx(record_); }
  Drawing& Command(std::initializer_list<int32_t> values, const std::vector<uint8_t>& bytes = {}) {
    const int32_t index = InsertMember_StructEx(record_, -1, 1);
    const int32_t command = GetMemberStruct_StructEx(record_, index);
    InsertMember_StructEx(command, -1, static_cast<int32_t>(values.size()));
    int32_t at = 0;
    for (int32_t value : values) SetMemberInt_StructEx(command, at++, value);
    if (!bytes.empty()) {
      ForeignBlock block(bytes);
      const int32_t slot = InsertMember_StructEx(command, 5, 1);
      SetMemberBin_StructEx(command, slot, block.address());
    }
    return *this;
  }
  EngineAddress Packed() { return Pack_StructEx(record_); }

 private:
  int32_t record_;
};

TEST(Images, Mode4DrawsTheCommandsOfARecord) {
  Drawing drawing;
  drawing.Command({kDrawFillRectangle, 0, 0, 20, 30, static_cast<int32_t>(0xFFFF0000)})
      .Command({kDrawFillRectangle, 20, 0, 20, 30, static_cast<int32_t>(0xFF0000FF)})
      .Command({99, 0, 0, 40, 30, static_cast<int32_t>(0xFF00FF00)})  // unknown: nothing
      .Command({kDrawPicture, 40, 0, 20, 20, /* bytes at 5 */ 1}, Builtin(1002))
      .Command({kDrawLine, 0, 29, 39, 29, static_cast<int32_t>(0xFF000000), 1});
  int32_t image = LoadImageEx(drawing.Packed(), 4, 60, 30, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  EXPECT_EQ(Width(image), 60);
  EXPECT_EQ(Height(image), 30);
  EXPECT_EQ(ImagePixel(image, 10, 10), 0xFFFF0000u);
  EXPECT_EQ(ImagePixel(image, 30, 10), 0xFF0000FFu);
  EXPECT_EQ(ImagePixel(image, 50, 10) >> 24, 0xFFu);  // the logo's middle
  EXPECT_EQ(ImagePixel(image, 50, 25) >> 24, 0u);     // below the logo: untouched
  DestroyImageEx(image);

  EXPECT_EQ(LoadImageEx(drawing.Packed(), 4, 0, 30, 0, 0, 0, 0), 0);
  ForeignBlock junk({1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(LoadImageEx(junk.address(), 4, 10, 10, 0, 0, 0, 0), 0);
}

TEST(Images, ModesFrom100ReadThePictureFile) {
  TempFile file(L"engine_images_test_logo.png");
  file.Write(Builtin(1002));
  ForeignBlock wide_path(file.EngineText());
  int32_t image = LoadImageEx(wide_path.address(), 100, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  EXPECT_EQ(Width(image), 20);
  EXPECT_EQ(BlockBytes(GetImageData(image)), Builtin(1002));
  DestroyImageEx(image);

  std::string narrow(file.path.begin(), file.path.end());
  ForeignBlock narrow_path(std::vector<uint8_t>(narrow.begin(), narrow.end()));
  image = LoadImageEx(narrow_path.address(), 101, 40, -1, 0, 0, 0, 1);
  ASSERT_NE(image, 0);
  EXPECT_EQ(Width(image), 40);
  EXPECT_EQ(Height(image), 40);
  DestroyImageEx(image);

  image = LoadImageEx(wide_path.address(), 102, 7, 5, 0, 0, 0, 0);  // blank: the file is not needed
  EXPECT_EQ(Width(image), 7);
  DestroyImageEx(image);

  TempFile missing(L"engine_images_test_missing.png");
  ForeignBlock missing_path(missing.EngineText());
  EXPECT_EQ(LoadImageEx(missing_path.address(), 100, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(LoadImageEx(wide_path.address(), 200, 0, 0, 0, 0, 0, 0), 0);
}

TEST(Images, TheImageRingHoldsAnImageFor1024More) {
  ForeignBlock logo(Builtin(1002));
  int32_t image = LoadImageEx(logo.address(), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  EXPECT_EQ(GetImageAttributeEx(image, 3), image);
  DestroyImageEx(image);
  EXPECT_EQ(Width(image), 20);  // the ring still holds it
  ForeignBlock size_word({0, 0, 0, 0});
  for (int i = 0; i < 1024; ++i) {
    int32_t other = LoadImageEx(size_word.address(), 2, 1, 1, 0, 0, 0, 0);
    GetImageAttributeEx(other, 3);
    DestroyImageEx(other);
  }
  EXPECT_EQ(Width(image), 20);
  int32_t last = LoadImageEx(size_word.address(), 2, 1, 1, 0, 0, 0, 0);
  GetImageAttributeEx(last, 3);
  DestroyImageEx(last);
  EXPECT_EQ(Width(image), 0);
  EXPECT_EQ(GetImageAttributeEx(0, 3), 0);
}

}  // namespace
