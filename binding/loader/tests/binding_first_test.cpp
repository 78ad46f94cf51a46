// A normal start: the binding layer's loader runs first (and writes the temporary module), the
// program side then gets the same module through it. The tests run in this order in one process.
#include <windows.h>

#include <atomic>
#include <cstring>

#include <gtest/gtest.h>

#include "binding/loader/engine_loader.h"
#include "binding/loader/tests/loader_test_support.h"

namespace lumo::loader {
namespace {

using namespace lumo::loader::testing;

// Tests that run in order in one process and share its state: the first checks that nothing is
// loaded yet, the second makes the binding loader write and load the carried image, and each later
// test reuses that module through `LoadEngineLibrary(0, -9)`. The program side then binds through
// the binding loader's address, so both tables point into one module. Later tests cover built-in
// data, the version handshake and its delayed box through a recorded hook, commands passed through
// to the engine, and images made by the module's own entries.
std::vector<uint8_t> Carried() { return std::vector<uint8_t>(EngineImage(), EngineImage() + EngineImageSize()); }

// This must run before any load: request -9 only reports the stored handle, so both routes answer
// 0, and neither the mapping nor the temporary file may exist yet.
TEST(BindingFirst, QueryBeforeAnyLoadAnswersZeroAndCreatesNoMapping) {
  EXPECT_EQ(LoadEngineLibrary(0, -9), 0);
  EXPECT_EQ(BindingCallInternalFunction(2008, 0, -9, 0, 0), 0);
  bool exists = true;
  MappingText(&exists);
  EXPECT_FALSE(exists);
  EXPECT_TRUE(ReadFileBytes(TempModulePath()).empty());
}

TEST(BindingFirst, FirstStartWritesTheCarriedImageAndLoadsIt) {
  // "MZ" is the DOS header signature that every Windows executable image starts with.
  ASSERT_GT(EngineImageSize(), 100000);
  EXPECT_EQ(EngineImage()[0], 'M');
  EXPECT_EQ(EngineImage()[1], 'Z');
  // Request 0 has no stored handle yet, so it searches, writes the carried image to the temporary
  // path and loads it from there.
  intptr_t module = LoadEngineLibrary(0, 0);
  ASSERT_NE(module, 0);
  EXPECT_EQ(ReadFileBytes(TempModulePath()), Carried());
  bool exists = false;
  EXPECT_EQ(MappingText(&exists), WideToText(TempModulePath()));
  EXPECT_TRUE(exists);
  // The loaded handle must be the module at that exact path, not some other copy of the engine.
  EXPECT_EQ(reinterpret_cast<intptr_t>(GetModuleHandleW(TempModulePath().c_str())), module);
  // Later requests answer the stored handle; the query reports it.
  EXPECT_EQ(LoadEngineLibrary(0, 0), module);
  EXPECT_EQ(LoadEngineLibrary(0, -9), module);
  EXPECT_EQ(BindingCallInternalFunction(2008, 0, -9, 0, 0), module);
  EXPECT_NE(BindingEntry("CreateBinEx"), 0);
  EXPECT_NE(BindingEntry("LoadImageEx"), 0);
  EXPECT_EQ(BindingEntry("RexcPackSkinInfo"), 0);  // a family the binding layer leaves out
}

TEST(BindingFirst, ProgramSideGetsTheSameModuleFromTheBindingLoader) {
  // Code 0 answers the binding loader's own address; passing it as `loader` makes the program side
  // ask the binding layer first instead of searching.
  EngineAddress loader = BindingCallInternalFunction(0, 0, 0, 0, 0);
  EXPECT_EQ(loader, reinterpret_cast<EngineAddress>(&LoadEngineLibrary));
  intptr_t module = LoadEngineModule({}, {}, loader, {});
  EXPECT_EQ(module, LoadEngineLibrary(0, -9));
  EXPECT_EQ(ProgramModule(), module);
  EXPECT_NE(ProgramEntry("CallInternalFunction_Ex"), 0);
  EXPECT_NE(ProgramEntry("RexcPackSkinInfo"), 0);
  EXPECT_EQ(ProgramEntry("ControlCreate"), 0);  // not exported by this module: stays null
  ASSERT_GE(EngineExportNames().size(), 8u);
  EXPECT_EQ(EngineExportNames()[0], "CallInternalFunction_Ex");
  EXPECT_EQ(EngineExportNames()[5], "GetBInExCache");
  // With the table already bound, a call with no inputs returns the bound module at once.
  EXPECT_EQ(LoadEngineModule({}, {}, 0, {}), module);
}

TEST(BindingFirst, FetchEngineDataGivesBuiltinDataOrTheKind) {
  struct Row {
    int32_t kind;
    size_t size;
    std::vector<uint8_t> prefix;
  };
  // Kinds 700, 1100 and 0 have no built-in data, so each comes back as its own 4 little-endian
  // bytes; for example 700 is 0x02BC, giving BC 02 00 00. Kind 66536 is 65536 + 1000, and since
  // only the low 16 bits choose, it matches 1000.
  const Row rows[] = {
      {1000, 434, {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 'L', 'u', '_', 'm', 'o', '+', '+', 18, 0, 0, 0, 0xB2, 1, 0, 0, 0xE8, 3}},
      {66536, 434, {0xFF, 0xD8, 0xFF, 0xE1}},
      {700, 4, {0xBC, 0x02, 0x00, 0x00}},
      {1100, 4, {0x4C, 0x04, 0x00, 0x00}},
      {0, 4, {0, 0, 0, 0}},
      {1002, 569, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}},
      {3801, 84, {2, 0, 0, 0, 6, 0, 0, 0, 0xD8, 0x0E, 0, 0}},
      {1301, 42, {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0xD8, 0x9E, 0xA4, 0x8B, 0x50, 0x5B,
                  0x39, 0x59, 0, 0, 0, 0, 0, 0, 0x64, 0, 0, 0, 0, 0, 0, 0xFF}},
      // Chart data: a record of eight members whose first is the chart's kind.
      {4002, 1036, {0xFF, 0xC9, 0x9A, 0x3B, 12, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 3, 0, 0, 0}},
      {4102, 3864, {0xFF, 0xC9, 0x9A, 0x3B, 12, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 3, 0, 0, 0}},
      {4202, 4024, {0xFF, 0xC9, 0x9A, 0x3B, 12, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 3, 0, 0, 0}},
      {4302, 2096, {0xFF, 0xC9, 0x9A, 0x3B, 12, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 3, 0, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    std::vector<uint8_t> bytes = FetchEngineData(row.kind);
    ASSERT_EQ(bytes.size(), row.size);
    // Each row's size is asserted first, so every prefix, which is never longer than its row's
    // size, can be compared from the start of the bytes.
    EXPECT_TRUE(std::equal(row.prefix.begin(), row.prefix.end(), bytes.begin()));
  }
  // 1002 is a 20 by 20 PNG: width and height stand big-endian in its header.
  std::vector<uint8_t> logo = FetchEngineData(1002);
  // A PNG header holds the width in bytes 16 to 19 and the height in bytes 20 to 23, so a side of
  // 20 shows up in the last byte of each.
  EXPECT_EQ(logo[19], 20);
  EXPECT_EQ(logo[23], 20);
  EXPECT_EQ(FetchEngineData(66536), FetchEngineData(1000));
}

// ---- the version handshake and its delayed box ----
struct RecordedBox {
  std::atomic<int> count{0};
  std::wstring text, caption;
  ULONGLONG at = 0;
  // The event is manual-reset, so it stays signalled after a box until a test resets it.
  HANDLE shown = CreateEventW(nullptr, TRUE, FALSE, nullptr);
} recorded_box;

// The fields are stored before the count and the event, so a waiter woken by the event reads a
// complete record.
void LUMO_ENGINE_CALL RecordBox(const wchar_t* text, const wchar_t* caption) {
  recorded_box.text = text;
  recorded_box.caption = caption;
  recorded_box.at = GetTickCount64();
  ++recorded_box.count;
  SetEvent(recorded_box.shown);
}

TEST(BindingFirst, HandshakeWithTheEnginesDateKeepsTheHandle) {
  intptr_t module = LoadEngineLibrary(0, -9);
  ASSERT_NE(module, 0);
  // A date equal to or earlier than the engine's keeps the handle.
  EXPECT_EQ(RunVersionHandshake(module, 20230415), module);
  EXPECT_EQ(RunVersionHandshake(module, 20220101), module);
}

TEST(BindingFirst, HandshakeWithALaterDateShowsTheBoxTenSecondsLater) {
  intptr_t module = LoadEngineLibrary(0, -9);
  auto set_hook = reinterpret_cast<void(LUMO_ENGINE_CALL*)(void(LUMO_ENGINE_CALL*)(const wchar_t*, const wchar_t*))>(
      BindingEntry("SetEngineMessageBoxHook"));
  ASSERT_NE(set_hook, nullptr);
  set_hook(&RecordBox);
  const ULONGLONG start = GetTickCount64();
  // A later date answers 0 at once, while the box comes later: the 5 s wait must time out and the
  // 15 s wait must succeed.
  EXPECT_EQ(RunVersionHandshake(module, 20240101), 0);
  EXPECT_EQ(WaitForSingleObject(recorded_box.shown, 5000), static_cast<DWORD>(WAIT_TIMEOUT));  // not yet
  ASSERT_EQ(WaitForSingleObject(recorded_box.shown, 15000), static_cast<DWORD>(WAIT_OBJECT_0));
  EXPECT_GE(recorded_box.at - start, 9500u);
  EXPECT_LE(recorded_box.at - start, 14000u);
  EXPECT_EQ(recorded_box.count.load(), 1);
  EXPECT_EQ(recorded_box.caption, L"Lumo核心与支持库版本不匹配!");
  // `rfind(..., 0) == 0` is a prefix test on the box text.
  EXPECT_EQ(recorded_box.text.rfind(L"当前运行程序加载的Lumo库核心为 20230415 版本的 LumoCore_win32.lib", 0), 0u);
}

TEST(BindingFirst, ANewerHandshakeSilencesAnEarlierBox) {
  intptr_t module = LoadEngineLibrary(0, -9);
  // The event is still signalled from the previous test, so it is reset before waiting again.
  ResetEvent(recorded_box.shown);
  const int before = recorded_box.count.load();
  EXPECT_EQ(RunVersionHandshake(module, 20240202), 0);
  EXPECT_EQ(RunVersionHandshake(module, 20230415), module);
  // The matching handshake that follows the later date must cancel the pending box, so no box may
  // appear within 11.5 s.
  EXPECT_EQ(WaitForSingleObject(recorded_box.shown, 11500), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_EQ(recorded_box.count.load(), before);
}

TEST(BindingFirst, CommandPassesOtherCodesToTheEngine) {
  EXPECT_EQ(BindingCallInternalFunction(424242, 1, 2, 3, 4), 0);
  // Codes other than 0, 2008 and 9000 get the engine's own answer; code 9000 echoes a1.
  EXPECT_EQ(BindingCallInternalFunction(2026, 0, 0, 0, 0), 100);
  EXPECT_EQ(BindingCallInternalFunction(9000, 77, 0, 0, 0), 77);
  EXPECT_EQ(CallByAddress2(0, 1, 2), 0);
  EXPECT_TRUE(EngineBinToBytes(0).empty());
}

// ---- images through the bound entries of the loaded module ----
TEST(BindingFirst, ImagesThroughTheModule) {
  using Load = EngineAddress(LUMO_ENGINE_CALL*)(EngineAddress, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                                int32_t);
  using Attribute = EngineAddress(LUMO_ENGINE_CALL*)(EngineAddress, int32_t);
  using Data = EngineAddress(LUMO_ENGINE_CALL*)(EngineAddress);
  using Destroy = void(LUMO_ENGINE_CALL*)(EngineAddress);
  auto load = reinterpret_cast<Load>(BindingEntry("LoadImageEx"));
  auto attribute = reinterpret_cast<Attribute>(BindingEntry("GetImageAttributeEx"));
  auto data = reinterpret_cast<Data>(BindingEntry("GetImageData"));
  auto destroy = reinterpret_cast<Destroy>(BindingEntry("DestroyImageEx"));
  ASSERT_TRUE(load && attribute && data && destroy);

  std::vector<uint8_t> png = FetchEngineData(1002);
  // The block uses the layout that `EngineBinToBytes` reads: a 4-byte value, then the length at
  // offset 4, then the bytes from offset 8.
  std::vector<uint8_t> block(8 + png.size());
  int32_t holder = 1, length = static_cast<int32_t>(png.size());
  std::memcpy(block.data(), &holder, 4);
  std::memcpy(block.data() + 4, &length, 4);
  std::memcpy(block.data() + 8, png.data(), png.size());
  EngineAddress image = load(reinterpret_cast<EngineAddress>(block.data()), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0);
  // Attributes 1 and 2 both give 20, the side of the 20 by 20 image.
  EXPECT_EQ(attribute(image, 1), 20);
  EXPECT_EQ(attribute(image, 2), 20);
  EXPECT_EQ(EngineBinToBytes(data(image)), png);
  destroy(image);
  // After destroy, the same address answers 0 for both its attributes and its data.
  EXPECT_EQ(attribute(image, 1), 0);
  EXPECT_EQ(data(image), 0);
  // A block not made by `load` has no attributes, even when it holds plausible numbers.
  int32_t foreign[4] = {5, 0, 20, 20};
  EXPECT_EQ(attribute(reinterpret_cast<EngineAddress>(foreign), 1), 0);
}

}  // namespace
}  // namespace lumo::loader
