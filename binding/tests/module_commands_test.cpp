// The commands through the built engine module itself, bound by export name.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "binding/commands.h"
#include "binding/module_entries.h"
#include "binding/value_conversions.h"
#include "platform/framework/framework_abi.h"

namespace lumo {
namespace {

using Bytes = std::vector<uint8_t>;

// The framework starts the binding through its start entry and hands it its service routine.
static_assert(std::is_same_v<decltype(&binding::LibraryNotify), framework::LibraryNotifyRoutine>);
// The binding's start notice must equal the framework's, or the framework would not start it.
static_assert(binding::kLibraryNoticeStart == framework::kLibraryNoticeStart);

// The module is copied beside this program at build time.
HMODULE LoadEngineBesideProgram() {
  wchar_t path[MAX_PATH];
  // Passing nullptr asks for the running program's own path.
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  // Cutting just past the last backslash keeps the folder together with its trailing separator.
  folder.resize(folder.find_last_of(L'\\') + 1);
  return LoadLibraryW((folder + L"LumoCore_X32.dll").c_str());
}

class ModuleCommandsTest : public ::testing::Test {
 protected:
  // The module is loaded once for the whole suite; each test then rebinds the entries from it in
  // SetUp.
  static void SetUpTestSuite() { module_ = LoadEngineBesideProgram(); }
  void SetUp() override {
    ASSERT_NE(module_, nullptr);
    binding::BindEngineEntriesFromModule(module_);
  }
  // After each test, the entries are bound again from a null module.
  void TearDown() override { binding::BindEngineEntriesFromModule(nullptr); }

  static HMODULE module_;
};
HMODULE ModuleCommandsTest::module_ = nullptr;

TEST_F(ModuleCommandsTest, EveryRecordBlockAndImageEntryIsFoundByName) {
  const binding::EngineEntries& e = binding::BoundEntries();
// Each list expands to one check per entry name, and the name appears in the failure message.
#define LUMO_EXPECT_BOUND(name) EXPECT_NE(e.name, nullptr) << #name;
  LUMO_BLOCK_EXPORTS(LUMO_EXPECT_BOUND)
  LUMO_RECORD_EXPORTS(LUMO_EXPECT_BOUND)
  LUMO_BINDING_IMAGE_ENTRIES(LUMO_EXPECT_BOUND)
#undef LUMO_EXPECT_BOUND
}

TEST_F(ModuleCommandsTest, RecordsAndArgumentRecordsWorkThroughTheModule) {
  int32_t record = Create_StructEx();
  ASSERT_NE(record, 0);
  // Inserting at -1 appends two members: member 0 is text and member 1 is an int.
  InsertMember_StructEx(record, -1, 2);
  SetMemberTextA_StructEx(record, 0, "皮肤");
  SetMemberInt_StructEx(record, 1, 42);
  EXPECT_EQ(GetMemberTextA_StructEx(record, 0), "皮肤");
  Bytes packed = Pack_StructEx(record);
  Destroy_StructEx(record);

  std::string text;
  int32_t number = 0;
  // The packed bytes outlive the destroyed record and unpack into the string and int32 by kind.
  UnpackArgs_StructEx(packed, {text, number});
  EXPECT_EQ(text, "皮肤");
  EXPECT_EQ(number, 42);

  // Through the module, packing a single int32 5 gives the same golden bytes as the argument
  // record tests.
  EXPECT_EQ(PackArgs_StructEx(0, {5}).bytes,
            (Bytes{0xFF, 0xC9, 0x9A, 0x3B, 0x0C, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0x03, 0, 0, 0,
                   0,    0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0x05, 0, 0, 0}));
}

TEST_F(ModuleCommandsTest, ImagesWorkThroughTheModule) {
  // Mode 2 over four zero bytes makes a blank 30 by 10 image.
  EngineAddress image = LoadImageEx(Bytes{0, 0, 0, 0}, 2, 30, 10);
  ASSERT_NE(image, 0);
  EXPECT_EQ(GetImageAttributeEx(image, 1), 30);
  Bytes png = GetImageData(image);
  ASSERT_GT(png.size(), 8u);
  // The data comes back as PNG; the second byte of the PNG signature is 'P'.
  EXPECT_EQ(png[1], 'P');
  DestroyImageEx(image);
}

TEST_F(ModuleCommandsTest, FamiliesTheModuleDoesNotExportAnswerEmpty) {
  // The resolver answers 7 for any control. The checks run only when the module lacks the
  // tree-list entry, and then the commands answer 0 and "" without calling into the engine.
  binding::SetEngineControlResolver([](int32_t, int32_t) { return 7; });
  if (binding::BoundEntries().GetItemCount_TreeListEx == nullptr) {
    EXPECT_EQ(GetItemCount_TreeListEx(ControlRef{1, 2}), 0);
    EXPECT_EQ(GetItemTitleA_DownlistEx_ComboboxEx(ControlRef{1, 2}, 0), "");
  }
  // Clearing the resolver keeps it from reaching later tests.
  binding::SetEngineControlResolver(nullptr);
}

}  // namespace
}  // namespace lumo
