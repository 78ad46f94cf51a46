// The item kinds in real windows: clicks and keys on toolbars and tree lists raise the item
// events, and items hold their icons.
#include <vector>

#include "common/text/text_convert.h"
#include "engine/core/engine_blocks.h"
#include "engine/items/item_kinds.h"
#include "engine/items/win/item_views.h"
#include "engine/abi/items_exports.h"
#include "engine/abi/shell_exports.h"
#include "testing/engine_test_window.h"

namespace lumo::engine {
namespace {

struct Raised {
  int32_t code, a1, a3;
};
// The events the items raised, and what the handler answers.
struct EventLog {
  std::vector<Raised> events;
  int32_t answer = 0;
} event_log;
int32_t LUMO_ENGINE_CALL Record(int32_t, int32_t code, int32_t a1, int32_t, int32_t a3, int32_t) {
  event_log.events.push_back({code, a1, a3});
  return event_log.answer;
}

class ItemViews : public EngineWindowTest {
 protected:
  static void SetUpTestSuite() {
    EngineWindowTest::SetUpTestSuite();
    InstallItemViews();
  }
  void SetUp() override {
    EngineWindowTest::SetUp();
    event_log.events.clear();
    event_log.answer = 0;
  }
  int32_t Make(std::string_view kind, int width, int height) {
    const int32_t handle = MakeInWindow(kind, width, height, &Record);
    window_ = hosts_[handle];
    return handle;
  }
  void Click(int x, int y) {
    const LPARAM at = MAKELPARAM(x, y);
    SendMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(window_, WM_LBUTTONUP, 0, at);
  }
  std::vector<int32_t> Codes(int32_t first_own, int32_t last_own) const {
    std::vector<int32_t> codes;
    for (const auto& e : event_log.events)
      if (e.code >= first_own && e.code <= last_own) codes.push_back(e.code * 100 + e.a1);
    return codes;
  }
  static EngineAddress Text(std::u16string_view text) {
    std::vector<uint8_t> bytes = Utf16ToBytes(text);
    return GiveToRing(RingKind::kText, NewCountedBlock(bytes.data(), bytes.size()));
  }

  HWND window_ = nullptr;
};

TEST_F(ItemViews, ToolbarClickRaisesPressedThenChosenWithTheButtonIndex) {
  const int32_t bar = Make("ToolbarEx", 300, 30);
  InsertButton_ToolbarEx(bar, -1, 1, 0, Text(u"一"), 0, 60, 0, 1, 0, 0);
  InsertButton_ToolbarEx(bar, -1, 2, 0, Text(u"占位"), 0, 0, 0, 1, 0, 0);  // hidden: takes no room
  InsertButton_ToolbarEx(bar, -1, 3, 0, Text(u"三"), 0, 60, 0, 1, 0, 0);
  UpdateWindow(window_);
  Click(80, 15);
  // Own codes of the toolbar: event 4 = 654 on the press, event 0 = 650 after the common click.
  EXPECT_EQ(Codes(650, 660), (std::vector<int32_t>{65400 + 2, 66000 + 80, 65000 + 2}));
  event_log.events.clear();
  Click(200, 15);  // no button there
  EXPECT_EQ(Codes(650, 659), std::vector<int32_t>{});
  SetButtonSize_ToolbarEx(bar, 2, 0);  // now hidden: no event
  Click(80, 15);
  EXPECT_EQ(Codes(650, 659), std::vector<int32_t>{});
}

TEST_F(ItemViews, ToolbarButtonsHoldTheirIcons) {
  const std::vector<uint8_t> picture = SolidBmp(0x808080);
  uint8_t* block = NewCountedBlock(picture.data(), picture.size());
  const int32_t image = LoadImageEx(reinterpret_cast<EngineAddress>(block), 0, 0, 0, 0, 0, 0, 0);
  ReleaseBlock(block);
  ASSERT_NE(image, 0);
  const int32_t bar = Make("ToolbarEx", 300, 30);
  InsertButton_ToolbarEx(bar, -1, 1, image, Text(u"图"), 0, -2, 0, 1, 0, 0);
  DestroyImageEx(image);  // the caller lets go; the button still holds it
  EXPECT_EQ(GetImageAttributeEx(image, 1), 2);
  UpdateWindow(window_);
  DeleteButton_ToolbarEx(bar, 0);
  EXPECT_EQ(GetImageAttributeEx(image, 1), 0);
  // The image is gone: its stale handle is no icon, and is never read as an address.
  InsertButton_ToolbarEx(bar, -1, 1, image, 0, 0, -2, 0, 1, 0, 0);
  EXPECT_EQ(KindState<ListKindState>(bar)->items.At(0)->icon.image(), 0);
}

TEST_F(ItemViews, TreeClicksChooseItemsAndFoldButtonsAskFirst) {
  const int32_t tree = Make("TreeListEx", 300, 200);
  const int32_t a = InsertItem_TreeListEx(tree, -1, 1, 0, 0, Text(u"甲"), 0, 0, 20, 0, 1, 0);
  InsertItem_TreeListEx(tree, a, 2, 0, 0, Text(u"乙"), 0, 0, 20, 0, 1, 0);
  InsertItem_TreeListEx(tree, -1, 1, 0, 0, Text(u"丙"), 0, 0, 20, 0, 1, 0);
  UpdateWindow(window_);
  // Rows: 0 甲 (y 0-19), 1 乙, 2 乙, 3 丙. Event 0 = code 649, event 4 = 653, event 10 = 659.
  Click(100, 30);
  EXPECT_EQ(Codes(649, 659), (std::vector<int32_t>{65300 + 1, 64900 + 1}));
  EXPECT_EQ(PropertyInt(tree, kPropIndexSelection), 1);

  event_log.events.clear();
  event_log.answer = 1;  // the handler keeps the state
  Click(10, 10);
  EXPECT_EQ(Codes(649, 659), std::vector<int32_t>{65900 + 0});
  EXPECT_TRUE(KindState<TreeKindState>(tree)->items.Item(0)->expanded);
  event_log.answer = 0;  // now the fold flips: 丙 moves up to the second row
  Click(10, 10);
  EXPECT_FALSE(KindState<TreeKindState>(tree)->items.Item(0)->expanded);
  event_log.events.clear();
  Click(100, 30);
  EXPECT_EQ(Codes(649, 659), (std::vector<int32_t>{65300 + 3, 64900 + 3}));

  // Keys walk the shown rows.
  event_log.events.clear();
  SendMessageW(window_, WM_KEYDOWN, VK_UP, 0);
  SendMessageW(window_, WM_KEYDOWN, VK_END, 0);
  EXPECT_EQ(Codes(649, 649), (std::vector<int32_t>{64900 + 0, 64900 + 3}));
  SendMessageW(window_, WM_KEYDOWN, VK_HOME, 0);
  SendMessageW(window_, WM_KEYDOWN, VK_RIGHT, 0);  // unfolds 甲 (event 10)
  SendMessageW(window_, WM_KEYDOWN, VK_RIGHT, 0);  // then goes to its first child
  EXPECT_EQ(PropertyInt(tree, kPropIndexSelection), 1);
}

TEST_F(ItemViews, TreeDrawsFoldMarksOnlyForShownChildrenAndTitlesPastTheItemWidth) {
  const int32_t tree = Make("TreeListEx", 300, 200);
  // Row 0: a parent whose one child is hidden (height 0); row 1: a parent with a shown child;
  // row 2: an item 40 pixels wide with a long title.
  const int32_t hidden_parent = InsertItem_TreeListEx(tree, -1, 1, 0, 0, Text(u"甲"), 0, 0, 20, 0, 0, 0);
  InsertItem_TreeListEx(tree, hidden_parent, 1, 0, 0, Text(u"隐"), 0, 0, 0, 0, 0, 0);
  const int32_t parent = InsertItem_TreeListEx(tree, -1, 1, 0, 0, Text(u"乙"), 0, 0, 20, 0, 0, 0);
  InsertItem_TreeListEx(tree, parent, 1, 0, 0, Text(u"丁"), 0, 0, 20, 0, 0, 0);
  InsertItem_TreeListEx(tree, -1, 1, 0, 0, Text(u"保存到文件保存到文件"), 0, 40, 20, 0, 0, 0);
  const Picture picture = Paint(tree);
  ASSERT_FALSE(picture.pixels.empty());
  // The pixels in the area that are not the tree's white background.
  auto InkIn = [&picture](RECT area) {
    int ink = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) ink += (picture.at(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return ink;
  };
  EXPECT_EQ(InkIn({4, 2, 20, 18}), 0) << "no fold mark over hidden children";
  EXPECT_GT(InkIn({4, 22, 20, 38}), 0) << "fold mark over a shown child";
  EXPECT_GT(InkIn({60, 42, 200, 58}), 0) << "the title runs past the item's width";

  Click(10, 10);  // no fold button there: selects the item, raises no fold event (659)
  EXPECT_EQ(Codes(659, 659), std::vector<int32_t>{});
  EXPECT_FALSE(KindState<TreeKindState>(tree)->items.Item(0)->expanded);
}

TEST_F(ItemViews, IconListRaisesEvent21OnceForEachKeyMessage) {
  const int32_t list = Make("IcoListboxEx", 300, 200);
  InsertItem_IcoListboxEx(list, -1, 3, 0, 0, Text(u"项"), 0);
  UpdateWindow(window_);
  // Event 21 of the icon list (offset 10) is code 671: (message, window, key code, key data).
  for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
    for (const WPARAM key : {WPARAM{VK_RIGHT}, WPARAM{VK_DELETE}}) {
      event_log.events.clear();
      SendMessageW(window_, message, key, 0);
      std::vector<Raised> keys;
      for (const auto& e : event_log.events)
        if (e.code == 671) keys.push_back(e);
      ASSERT_EQ(keys.size(), 1u) << message << " " << key;
      EXPECT_EQ(keys[0].a1, static_cast<int32_t>(message));
      EXPECT_EQ(keys[0].a3, static_cast<int32_t>(key));
    }
  }
}

TEST_F(ItemViews, EveryItemKindDraws) {
  for (auto kind : {"IcoListboxEx", "ListboxEx", "SuperListboxEx", "AdvancedFormEx"}) {
    const int32_t control = Make(kind, 200, 120);
    InsertItem_IcoListboxEx(control, -1, 30, 0, 0, Text(u"项"), 0);
    InsertItem_ListboxEx(control, -1, 30, 0, 0, Text(u"项"), 0, 0);
    InsertColumn_SuperListboxEx(control, -1, 2, 0, Text(u"列"), 0, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    InsertItem_SuperListboxEx(control, -1, 30, 0, 22);
    for (int c = 0; c < 3; ++c)
      InsertColumn_AdvancedFormEx(control, -1, 1, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (int r = 0; r < 8; ++r) InsertItem_AdvancedFormEx(control, -1, 1, 0, 22, 0, 0, 0, 0, 0);
    MergeCell_AdvancedFormEx(control, 1, 0, 3, 1);
    UpdateWindow(window_);
    SendMessageW(window_, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    Click(30, 40);
    UpdateWindow(window_);
    EXPECT_NE(FindControl(control), nullptr) << kind;
  }
}

}  // namespace
}  // namespace lumo::engine
