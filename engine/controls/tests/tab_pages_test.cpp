// Tab pages: the page list from both forms of page data, damaged data, the heads' places, and
// which children show with the current page.
#include <gtest/gtest.h>

#include <cstring>

#include "common/text/text_convert.h"
#include "engine/controls/controls_state.h"
#include "engine/abi/control_messages.h"
#include "engine/abi/controls_exports.h"
#include "engine/controls/tab_pages.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/engine_hooks.h"
#include "engine/core/record_store.h"

namespace lumo::engine {
namespace {

// The engine's built-in page data: one page "默认子夹", head 100 wide, black title.
const std::vector<uint8_t> kBuiltinPages = {0x01, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0A, 0, 0, 0,
                                            0xD8, 0x9E, 0xA4, 0x8B, 0x50, 0x5B, 0x39, 0x59, 0, 0, 0, 0, 0, 0,
                                            0x64, 0, 0, 0, 0, 0, 0, 0xFF};

// Appends the value's four bytes in the machine's byte order, so integers written here read back
// unchanged on the same machine.
void Put32(std::vector<uint8_t>& bytes, int32_t value) {
  uint8_t raw[4];
  std::memcpy(raw, &value, 4);
  bytes.insert(bytes.end(), raw, raw + 4);
}
// A length-prefixed field: the byte count as a 32-bit integer, then the bytes; an empty field is
// just a zero count.
void PutField(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& field) {
  Put32(bytes, static_cast<int32_t>(field.size()));
  bytes.insert(bytes.end(), field.begin(), field.end());
}
// Older page data of the given pages.
std::vector<uint8_t> OlderForm(const std::vector<TabPage>& pages) {
  std::vector<uint8_t> bytes;
  // The leading 1 is the flag that says pages follow; the damaged-data test clears this byte and
  // gets no pages.
  Put32(bytes, 1);
  Put32(bytes, static_cast<int32_t>(pages.size()));
  for (const TabPage& page : pages) {
    // Two filler bytes, so the first page's icon length sits at offset 14, after the 8 header
    // bytes and this 6-byte field.
    PutField(bytes, {9, 9});  // the page's own data
    PutField(bytes, page.icon);
    PutField(bytes, Utf16ToBytes(page.title));
    Put32(bytes, page.number);
    Put32(bytes, page.head_size);
    // The colour goes in as its bit pattern, so 0xFF112233 is written as a negative int32, and the
    // reader must give back the same unsigned value.
    Put32(bytes, static_cast<int32_t>(page.title_colour));
  }
  return bytes;
}

// Every member is made through here, so members stand in the order they are appended, which is the
// member order ReadTabPages sees.
RecordNode* Member(RecordNode& parent, int32_t kind) {
  RecordNode* member = AppendMember(parent);
  member->kind = kind;
  return member;
}
// The bits are stored unchanged, so negative numbers such as the third page's -3 survive the round
// trip.
void IntMember(RecordNode& parent, int32_t value) { Member(parent, kIntMember)->bits = static_cast<uint32_t>(value); }
void BlockMember(RecordNode& parent, int32_t kind, const std::vector<uint8_t>& bytes) {
  Member(parent, kind)->block = NewCountedBlock(bytes.data(), bytes.size());
}

// Item data of the given pages: member 0 the kind, member 1 one record per page.
std::vector<uint8_t> ItemForm(const std::vector<TabPage>& pages, size_t members_per_page = 6) {
  RecordNodePtr root = NewRecordNode();
  MakeEmptyRecord(*root);
  // Member 0 marks the record as a tab control's item data.
  IntMember(*root, kKindTabControl);
  // Member 1 holds one struct member per page.
  RecordNode* list = Member(*root, kStructMember);
  for (const TabPage& page : pages) {
    RecordNode* entry = Member(*list, kStructMember);
    IntMember(*entry, page.number);
    BlockMember(*entry, kBinMember, page.icon);
    BlockMember(*entry, kTextMember, Utf16ToBytes(page.title));
    IntMember(*entry, static_cast<int32_t>(page.title_colour));
    IntMember(*entry, page.head_size);
    BlockMember(*entry, kBinMember, {});
    // With the default 6 nothing changes; a smaller count drops the trailing members, e.g. 3 keeps
    // number, icon and title and leaves colour and head size for the reader to default.
    entry->members.resize(members_per_page);
  }
  // Members 2 through 7 are empty, giving the root eight members.
  for (int i = 2; i < 8; ++i) Member(*root, kEmptyMember);
  // The packed block is copied into the vector before ReleaseBlock frees it.
  uint8_t* block = PackRecordNode(*root);
  const auto data = BlockData(block);
  std::vector<uint8_t> bytes(data.begin(), data.end());
  ReleaseBlock(block);
  return bytes;
}

// The first page's icon is 4 bytes, which the title offset in the damaged-data test counts on; the
// third page has head size 0, laid out as 80, and a negative number.
const std::vector<TabPage> kThreePages = {
    {u"常规", {0x89, 'P', 'N', 'G'}, 7, 90, 0xFF112233},
    {u"高级", {}, 0, 60, 0xFFFF0000},
    {u"关于", {}, -3, 0, 0xFF000000},
};

void ExpectSamePages(const std::vector<TabPage>& got, const std::vector<TabPage>& expected) {
  // An ASSERT here leaves only this helper, so a size mismatch skips the field checks but not the
  // rest of the calling test.
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].title, expected[i].title) << i;
    EXPECT_EQ(got[i].icon, expected[i].icon) << i;
    EXPECT_EQ(got[i].number, expected[i].number) << i;
    EXPECT_EQ(got[i].head_size, expected[i].head_size) << i;
    EXPECT_EQ(got[i].title_colour, expected[i].title_colour) << i;
  }
}

TEST(TabPages, BuiltinDataHoldsOneDefaultPage) {
  const auto pages = ReadTabPages(kBuiltinPages);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].title, u"默认子夹");
  EXPECT_EQ(pages[0].head_size, 100);
  EXPECT_EQ(pages[0].title_colour, 0xFF000000u);
  EXPECT_TRUE(pages[0].icon.empty());
}

TEST(TabPages, BothFormsGiveTheSamePages) {
  // Both encodings must round-trip every field, including the negative number and colours with the
  // top bit set.
  ExpectSamePages(ReadTabPages(OlderForm(kThreePages)), kThreePages);
  ExpectSamePages(ReadTabPages(ItemForm(kThreePages)), kThreePages);
}

TEST(TabPages, ItemRecordsShortOfMembersTakeDefaults) {
  // With three members per record, colour and head size are missing, so page 1 gets head size 80
  // and black instead of 60 and red.
  const auto pages = ReadTabPages(ItemForm(kThreePages, 3));
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[1].title, u"高级");
  EXPECT_EQ(pages[1].head_size, 80);
  EXPECT_EQ(pages[1].title_colour, 0xFF000000u);
}

TEST(TabPages, DamagedDataGiveThePagesReadWhole) {
  const std::vector<uint8_t> two = OlderForm({kThreePages[0], kThreePages[1]});
  const std::vector<uint8_t> item = ItemForm(kThreePages);
  auto with_count = [&](int32_t count) {
    std::vector<uint8_t> bytes = two;
    // The page count sits at offset 4, right after the flag.
    std::memcpy(bytes.data() + 4, &count, 4);
    return bytes;
  };
  auto with_title_length = [&](int32_t length) {
    std::vector<uint8_t> bytes = two;
    // Offset 22 is 8 header bytes, the own-data field of 4 + 2 bytes and the icon field of 4 + 4
    // bytes; it is right only while the first page's icon is 4 bytes long.
    std::memcpy(bytes.data() + 8 + 4 + 2 + 4 + 4, &length, 4);  // the first page's title field
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    size_t pages;
  };
  const Case cases[] = {
      {"empty", {}, 0},
      {"header cut short", {1, 0, 0, 0, 2, 0}, 0},
      {"no pages flag", [&] { auto b = two; b[0] = 0; return b; }(), 0},
      {"negative count", with_count(-1), 0},
      {"count above the pages present", with_count(1000000), 2},
      {"last page cut short", {two.begin(), two.end() - 1}, 1},
      {"title longer than the data", with_title_length(0x7FFFFFFF), 0},
      // An empty title; what follows is read from where the title stood, and the second page runs out.
      {"negative title length", with_title_length(-5), 1},
      {"item data cut short", {item.begin(), item.begin() + 20}, 0},
      {"item mark alone", {0xFF, 0xC9, 0x9A, 0x3B}, 0},
  };
  // Each case expects exactly the pages that were whole before the damage; e.g. dropping the last
  // byte of two pages loses only the second.
  for (const Case& c : cases) EXPECT_EQ(ReadTabPages(c.bytes).size(), c.pages) << c.what;
}

TEST(TabPages, HeadsSitSideBySide) {
  // With 2 as the argument, the first head starts at 2 and each next one starts 2 past the
  // previous right edge: 2 to 92, 94 to 154, then 156 to 236 for the third, whose size 0 counts as
  // 80.
  const auto heads = LayOutTabHeads(kThreePages, 2);  // head sizes 90, 60, 0 (80)
  ASSERT_EQ(heads.size(), 3u);
  EXPECT_EQ(heads[0].left, 2);
  EXPECT_EQ(heads[0].right, 92);
  EXPECT_EQ(heads[1].left, 94);
  EXPECT_EQ(heads[1].right, 154);
  EXPECT_EQ(heads[2].left, 156);
  EXPECT_EQ(heads[2].right, 236);
  // Left edges hit and right edges miss: 91 is head 0, 92 and 93 fall in the gap, 236 lies past
  // the last head, and a negative x finds nothing.
  const std::pair<int32_t, int32_t> hits[] = {{0, -1}, {1, -1}, {2, 0}, {91, 0}, {92, -1}, {93, -1},
                                              {94, 1}, {235, 2}, {236, -1}, {-7, -1}};
  for (auto [x, head] : hits) EXPECT_EQ(TabHeadAt(heads, x), head) << x;
}

class TabChildrenTest : public ::testing::Test {
 protected:
  // Without this, controls made in one test would stay in the shared controls state for the next.
  void TearDown() override { ResetControlsState(); }
  // A control on `parent`, on `page` (page index + 1; 0: none) as a property block gives it.
  static int32_t Make(std::string_view kind, int32_t parent, int32_t page) {
    // The property block's head: a 17, then the page; the record points at this stack array, which
    // lives through the CreateEngineControl call.
    const int32_t head[2] = {17, page};
    const HostRecord record{0, 1, 1, 0, reinterpret_cast<EngineAddress>(head), sizeof head};
    return CreateEngineControl({FindEngineKindByName(kind), parent, 0, 0, 0, 50, 20, nullptr, &record});
  }
  static bool Shown(int32_t control) { return OnShownPage(*FindControl(control)); }
  static int32_t PageField(int32_t control) {
    HostFields fields{};
    // The engine fills the host fields; on a tab control index_in_parent holds the control's page
    // index, -1 for none, and elsewhere its place among the parent's children.
    ControlSendMessage(control, kMessageHostFields, reinterpret_cast<EngineAddress>(&fields), 0, 0, 0);
    return fields.index_in_parent;
  }
};

TEST_F(TabChildrenTest, OnlyTheCurrentPagesChildrenShow) {
  const int32_t tabs = Make("SelectthefolderEx", 0, 0);
  const int32_t first = Make("ButtonEx", tabs, 1);
  const int32_t second = Make("LabelEx", tabs, 2);
  const int32_t second_too = Make("EditboxEx", tabs, 2);
  const int32_t everywhere = Make("ButtonEx", tabs, 0);
  const int32_t group = Make("MinutesboxEx", 0, 0);
  const int32_t paged_elsewhere = Make("ButtonEx", group, 3);  // a page number outside a tab control means nothing
  struct Step {
    int32_t current;
    bool first, second;
  };
  // Index 5 is past every page, so neither paged child shows; returning to 0 shows the first
  // page's child again, while the unpaged ones show at every step.
  for (const Step step : {Step{0, true, false}, Step{1, false, true}, Step{5, false, false}, Step{0, true, false}}) {
    ASSERT_TRUE(SetPropertyInt(tabs, kTabCurrentPageIndex, step.current));
    EXPECT_EQ(Shown(first), step.first) << step.current;
    EXPECT_EQ(Shown(second), step.second) << step.current;
    EXPECT_EQ(Shown(second_too), step.second) << step.current;
    EXPECT_TRUE(Shown(everywhere));
    EXPECT_TRUE(Shown(paged_elsewhere));
  }
  // A control on a tab control is known by its page, so it is made again on the same page.
  EXPECT_EQ(PageField(first), 0);
  EXPECT_EQ(PageField(second_too), 1);
  EXPECT_EQ(PageField(everywhere), -1);
  EXPECT_EQ(PageField(paged_elsewhere), 0) << "its place among the group's children";
  // Moved off the tab control's page, a control shows with every page.
  ASSERT_EQ(ControlSetParentControl(second, group, 0, -999999999, -999999999), 1);
  ASSERT_EQ(ControlSetParentControl(second, tabs, 0, -999999999, -999999999), 1);
  EXPECT_TRUE(Shown(second));
  EXPECT_EQ(PageField(second), -1);
}

TEST_F(TabChildrenTest, WithoutPageDataTheBuiltinPageIsShown) {
  // Static so the captureless hook can reach it and the span it hands out stays valid after the
  // hook returns.
  static const std::vector<uint8_t> builtin = kBuiltinPages;
  EngineCoreHooks hooks = GetEngineCoreHooks();
  const EngineCoreHooks former = hooks;
  // Only id 1301 is answered; every other built-in lookup reports nothing.
  hooks.find_builtin_data = [](int32_t id, std::span<const uint8_t>* bytes) {
    if (id != 1301) return false;
    *bytes = builtin;
    return true;
  };
  SetEngineCoreHooks(hooks);
  const int32_t tabs = Make("SelectthefolderEx", 0, 0);
  // The new tab control has no page data of its own, so its pages come from the built-in data the
  // hook supplies.
  auto pages = TabPagesOf(*FindControl(tabs));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].title, u"默认子夹");
  const auto own = OlderForm(kThreePages);
  // Page data set through the property replace the built-in page.
  ASSERT_TRUE(SetPropertyBytes(tabs, kTabPagesIndex, own.data(), own.size()));
  EXPECT_EQ(TabPagesOf(*FindControl(tabs)).size(), 3u);
  // Restores the former hooks so later tests see the engine's usual built-in lookup.
  SetEngineCoreHooks(former);
}

}  // namespace
}  // namespace lumo::engine
