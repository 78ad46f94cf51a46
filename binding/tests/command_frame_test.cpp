// The frame shared by every command: start notice, host services, result copies, text arguments
// and unbound entries.
#include <gtest/gtest.h>

#include <set>

#include "binding/command_frame.h"
#include "binding/commands.h"
#include "binding/tests/binding_test_support.h"

namespace lumo::binding {
namespace {

using testing::AddressOf;
using testing::Block;
using testing::BoundCore;
using testing::Utf16Z;

// What the start routines and the service routine these tests install saw.
struct RoutineLog {
  // The counters are cleared only where a test assigns `routine_log = {}`. binding_starts is
  // changed only by StartByBindingTheCore.
  int calls = 0;
  int starts = 0;
  int32_t service = 0;
  intptr_t first = 0, second = 0;
  // StartRoutine overwrites this: it is true only if CallHostNotify already reached a stored
  // service while the engine was starting.
  bool service_stored_when_started = true;
  int binding_starts = 0;  // runs of the start routine that binds the linked core
} routine_log;

// Keeps the last service number and both arguments, and answers 77. A test can then tell that
// CallHostNotify called this routine and passed its answer back unchanged.
intptr_t RecordingService(int32_t service, intptr_t first, intptr_t second) {
  ++routine_log.calls;
  routine_log.service = service;
  routine_log.first = first;
  routine_log.second = second;
  return 77;
}

// Counts starts and probes CallHostNotify. A nonzero answer would mean a service was already
// callable during the start.
void StartRoutine() {
  ++routine_log.starts;
  // The engine loads before the service routine is stored.
  routine_log.service_stored_when_started = CallHostNotify(5, 0, 0) != 0;
}

// Notices other than kLibraryNoticeStart must answer -1, run no start routine and store no
// service. The start notice answers 0 and runs the start routine before it stores
// RecordingService. After that, CallHostNotify forwards its three values and hands back the
// routine's 77.
TEST(LibraryNotifyTest, OnlyTheStartNoticeLoadsTheEngineAndThenStoresTheService) {
  routine_log = {};
  SetEngineStartRoutine(&StartRoutine);
  routine_log.service_stored_when_started = false;

  // Both kLibraryNoticeStart + 1 and 0 count as notices other than the start one.
  EXPECT_EQ(LibraryNotify(kLibraryNoticeStart + 1, &RecordingService), -1);
  EXPECT_EQ(LibraryNotify(0, &RecordingService), -1);
  EXPECT_EQ(routine_log.starts, 0) << "another notice loads nothing";
  // With no service stored, CallHostNotify answers 0 without calling anything; `calls == 0` on the
  // next line confirms that no routine ran.
  EXPECT_EQ(CallHostNotify(5, 1, 2), 0) << "no service stored by another notice";
  EXPECT_EQ(routine_log.calls, 0);

  EXPECT_EQ(LibraryNotify(kLibraryNoticeStart, &RecordingService), 0);
  EXPECT_EQ(routine_log.starts, 1);
  // Seeing false here proves the order: the start routine ran while CallHostNotify still had no
  // service to call.
  EXPECT_FALSE(routine_log.service_stored_when_started);
  // The large values must pass through the intptr_t arguments unchanged; each one is checked
  // separately below.
  EXPECT_EQ(CallHostNotify(5, 1375802002, 369180747), 77);
  EXPECT_EQ(routine_log.service, 5);
  EXPECT_EQ(routine_log.first, 1375802002);
  EXPECT_EQ(routine_log.second, 369180747);

  // A second start finds the engine loaded and stores the routine again.
  EXPECT_EQ(LibraryNotify(kLibraryNoticeStart, &RecordingService), 0);
  // Removes the start routine so that later tests do not run StartRoutine or count its starts.
  SetEngineStartRoutine(nullptr);
}

// Each case pairs an engine block, or none, with the bytes MakeBinResult must copy and the text
// EngineTextToAnsi must give. The holder field varies between 0 and -1 without changing either
// result. With {'x',0,0,0,'y',0}, the bytes are copied whole but the text stops at the first zero
// character, so it is "x".
TEST(ResultCopyTest, EngineBlocksAndTextsBecomeTheSystemsValues) {
  struct Case {
    const char* name;
    std::vector<uint8_t> block;  // empty: no block at all
    std::vector<uint8_t> bytes;
    std::string text;
    bool negative_length = false;
  };
  const std::vector<Case> cases = {
      {"no block", {}, {}, ""},
      {"length 0", Block({}, 0), {}, ""},
      {"terminator only", Block({0, 0}, 0), {0, 0}, ""},
      {"one character", Block(Utf16Z(u"a"), 0), {'a', 0, 0, 0}, "a"},
      {"two characters", Block(Utf16Z(u"ab"), -1), {'a', 0, 'b', 0, 0, 0}, "ab"},
      {"code page 936", Block(Utf16Z(u"文本"), 0), Utf16Z(u"文本"), "文本"},
      {"no terminator", Block({'x', 0, 'y', 0}, 0), {'x', 0, 'y', 0}, "xy"},
      {"stops at the first zero", Block({'x', 0, 0, 0, 'y', 0}, 0), {'x', 0, 0, 0, 'y', 0}, "x"},
      {"negative length", Block({'x', 0, 0, 0}, 0), {}, "", true},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> block = c.block;
    // Block always writes data.size() as the length, so the negative case overwrites bytes 4 to 7
    // after the block is built.
    if (c.negative_length) {
      int32_t negative = -5;
      std::memcpy(block.data() + 4, &negative, 4);
    }
    // A case with an empty vector is passed as address 0, the form that means no block.
    EngineAddress address = block.empty() ? 0 : AddressOf(block);
    EXPECT_EQ(MakeBinResult(address), c.bytes) << c.name;
    EXPECT_EQ(EngineTextToAnsi(address), c.text) << c.name;
  }
}

// Both Replace functions overwrite what the target held: "old" becomes "new", and {1,2,3} becomes
// the UTF-16 bytes with their terminator. Address 0 empties both targets.
TEST(ResultCopyTest, ReplaceFreesTheOldValueAndEmptiesItForNoBlock) {
  std::string text = "old";
  std::vector<uint8_t> bytes = {1, 2, 3};
  std::vector<uint8_t> block = Block(Utf16Z(u"new"), 0);
  ReplaceAnsiText(text, AddressOf(block));
  ReplaceBinResult(bytes, AddressOf(block));
  EXPECT_EQ(text, "new");
  EXPECT_EQ(bytes, Utf16Z(u"new"));
  ReplaceAnsiText(text, 0);
  ReplaceBinResult(bytes, 0);
  EXPECT_EQ(text, "");
  EXPECT_TRUE(bytes.empty());
}

// PassText needs a bound core, because it makes its block through CreateBinEx. An empty text and a
// default TextArg both give 0. Any other text gives a block whose data reads back as UTF-16 bytes
// with the terminator.
TEST(TextArgumentTest, AnEmptyTextIsNoBlockAndOthersBecomeEngineTexts) {
  BoundCore core;
  EXPECT_EQ(PassText(TextArg("")), 0);
  EXPECT_EQ(PassText(TextArg()), 0);
  EngineAddress text = PassText(TextArg("编辑器"));
  ASSERT_NE(text, 0);
  EXPECT_EQ(MakeBinResult(text), Utf16Z(u"编辑器"));
}

// No core is bound here: PassBytes builds the block itself. The expected 11 bytes are holder 1 and
// length 3, each as a little-endian int32, then the three data bytes.
TEST(BytesArgumentTest, ByteArraysReachTheEngineInTheSystemsBlockForm) {
  std::vector<uint8_t> data = {9, 8, 7};
  BytesArg arg(data);
  EngineAddress address = PassBytes(arg);
  EXPECT_EQ(std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(address),
                                 reinterpret_cast<const uint8_t*>(address) + 11),
            (std::vector<uint8_t>{1, 0, 0, 0, 3, 0, 0, 0, 9, 8, 7}));
  BytesArg empty;
  EXPECT_EQ(MakeBinResult(PassBytes(empty)), std::vector<uint8_t>{});
  EXPECT_NE(PassBytes(empty), 0) << "an empty array is a block of length 0, not a missing one";
  // Arrays up to and past the size a block is made in place for.
  for (size_t size : {55u, 56u, 57u, 4096u}) {
    SCOPED_TRACE(size);
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    BytesArg large(bytes);
    EXPECT_EQ(MakeBinResult(PassBytes(large)), bytes);
  }
}

// Only CreateBinEx is bound. Every other command must answer its empty form (0, "" or an empty
// vector) or simply return. The elem-data readers still pick their variant by the last argument: 8
// gives int32_t 0 and 4 gives an empty string.
TEST(UnboundEntryTest, CommandsWhoseEntryIsMissingCallNothingAndAnswerEmpty) {
  // Only CreateBinEx is bound: nothing else may be reached.
  BindEngineEntries([](const char* name) -> EngineAddress {
    return std::string(name) == "CreateBinEx" ? ::lumo::testing::ResolveLinkedCoreEntry(name) : 0;
  });
  EXPECT_EQ(lumo::Create_StructEx(), 0);
  EXPECT_EQ(lumo::GetMemberCount_StructEx(1), 0);
  EXPECT_EQ(lumo::GetMemberTextA_StructEx(1, 0), "");
  EXPECT_TRUE(lumo::GetMemberText_StructEx(1, 0).empty());
  EXPECT_TRUE(lumo::Pack_StructEx(1).empty());
  lumo::SetMemberTextA_StructEx(1, 0, "x");
  lumo::Destroy_StructEx(1);
  EXPECT_EQ(lumo::LoadImageEx(std::vector<uint8_t>{1, 2}), 0);
  EXPECT_EQ(lumo::GetItemCount_TreeListEx(ControlRef{1, 2}), 0);
  EXPECT_EQ(lumo::GetButtonTitle_ToolbarEx(ControlRef{1, 2}, 0), "");
  EXPECT_EQ(std::get<int32_t>(lumo::ControlGetElemData_Text(5, 1, 0, -1, 0, 8)), 0);
  EXPECT_EQ(std::get<std::string>(lumo::ControlGetElemDataA_Text(5, 1, 0, -1, 0, 4)), "");
  EXPECT_EQ(lumo::PopUpTipBoxEx("tip", 1, 2), 0);
  EXPECT_EQ(lumo::ControlGetBindControl(intptr_t{0x1234}), 0);

  // After unbinding, CreateBinEx is gone too, so even a nonempty text cannot become a block.
  UnbindEngineEntries();
  EXPECT_EQ(PassText(TextArg("x")), 0) << "no CreateBinEx: no text reaches the engine";
}

// The name list must hold no duplicates. The A forms must be absent from it, because each one
// shares the entry of its non-A form.
TEST(EntryNamesTest, EveryNameIsBoundOnceAndTheAFormsShareTheirEntry) {
  const std::vector<std::string>& names = EngineEntryNames();
  std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size());
  for (const char* shared : {"SetMemberText_StructEx", "InsertItem_TreeListEx", "GetItemTitle_DownlistEx_ComboboxEx",
                             "ControlGetElemData_Text", "PopUpTipBoxEx", "LoadImageEx", "CreateBinEx"}) {
    EXPECT_TRUE(unique.count(shared)) << shared;
  }
  for (const char* a_form : {"SetMemberTextA_StructEx", "InsertItemA_TreeListEx", "ControlGetElemDataA_Text"}) {
    EXPECT_FALSE(unique.count(a_form)) << a_form;
  }
}

}  // namespace
}  // namespace lumo::binding

namespace lumo::binding {
namespace {

// Binds the whole linked core and counts its runs, so the on-demand test can see how often the
// start happened.
void StartByBindingTheCore() {
  ++routine_log.binding_starts;
  BindEngineEntries(&::lumo::testing::ResolveLinkedCoreEntry);
}

// Resolves only Create_StructEx and leaves every other entry null.
EngineAddress OnlyCreateStruct(const char* name) {
  return std::string_view(name) == "Create_StructEx" ? ::lumo::testing::ResolveLinkedCoreEntry(name) : 0;
}

// With nothing bound and no start routine, EnsureEngineBound answers false. Once a start routine
// is installed, the first call runs it. The second call finds the entries bound and runs nothing,
// so binding_starts stays at 1.
TEST(EngineBindingOnDemand, TheStartRunsOnceWhenNothingIsBoundAndMissingEntriesFillIn) {
  UnbindEngineEntries();
  EXPECT_FALSE(EnsureEngineBound()) << "no start routine: nothing to run";
  SetEngineStartRoutine(&StartByBindingTheCore);
  EXPECT_TRUE(EngineStartInstalled());
  EXPECT_TRUE(EnsureEngineBound());
  EXPECT_TRUE(EnsureEngineBound());
  EXPECT_EQ(routine_log.binding_starts, 1);
  SetEngineStartRoutine(nullptr);

  // Only null entries are bound: one bound earlier keeps its address.
  UnbindEngineEntries();
  BindEngineEntries(&OnlyCreateStruct);
  const auto create = BoundEntries().Create_StructEx;
  ASSERT_NE(create, nullptr);
  EXPECT_EQ(BoundEntries().Pack_StructEx, nullptr);
  BindMissingEngineEntries([](const char* name) -> EngineAddress {
    return std::string_view(name) == "Create_StructEx" ? 1 : ::lumo::testing::ResolveLinkedCoreEntry(name);
  });
  EXPECT_EQ(BoundEntries().Create_StructEx, create);
  EXPECT_NE(BoundEntries().Pack_StructEx, nullptr);
  EXPECT_NE(BoundEntries().RexcCreateSkinInfo, nullptr);
  EXPECT_TRUE(EngineEntriesBound());
  UnbindEngineEntries();
  EXPECT_FALSE(EngineEntriesBound());
}

}  // namespace
}  // namespace lumo::binding
