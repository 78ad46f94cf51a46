// Icons at full pointer width: a block of picture bytes placed above 4 GB is drawn as a tree
// icon, and image handles are int32 values of which a stale one draws nothing.
#include <cstring>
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

constexpr uint32_t kIconColour = 0x2040C0;
// The tree draws a top-level item's 16 x 16 icon from x 20, centred in its row.
constexpr int kIconX = 28, kRowHeight = 20, kIconY = kRowHeight / 2;

// A system byte array (holder word 1, length, bytes) in memory reserved from the top of the
// address space, so its address does not fit 32 bits.
class HighBlock {
 public:
  explicit HighBlock(const std::vector<uint8_t>& bytes) {
    memory_ = VirtualAlloc(nullptr, 8 + bytes.size(), MEM_RESERVE | MEM_COMMIT | MEM_TOP_DOWN, PAGE_READWRITE);
    if (!memory_) return;
    const int32_t header[2] = {1, static_cast<int32_t>(bytes.size())};
    std::memcpy(memory_, header, sizeof header);
    std::memcpy(static_cast<uint8_t*>(memory_) + 8, bytes.data(), bytes.size());
  }
  ~HighBlock() {
    if (memory_) VirtualFree(memory_, 0, MEM_RELEASE);
  }
  EngineAddress address() const { return reinterpret_cast<EngineAddress>(memory_); }

 private:
  void* memory_ = nullptr;
};

class ItemIconAddresses : public EngineWindowTest {
 protected:
  static void SetUpTestSuite() {
    EngineWindowTest::SetUpTestSuite();
    InstallItemViews();
  }
  static EngineAddress Text(std::u16string_view text) {
    std::vector<uint8_t> bytes = Utf16ToBytes(text);
    return GiveToRing(RingKind::kText, NewCountedBlock(bytes.data(), bytes.size()));
  }
  int32_t TreeWithItem(EngineAddress icon) {
    const int32_t tree = MakeInWindow("TreeListEx", 200, 60, nullptr);
    InsertItem_TreeListEx(tree, -1, 1, 0, icon, Text(u"甲"), 0, 0, kRowHeight, 0, 1, 0);
    return tree;
  }
  static int32_t HeldIcon(int32_t tree) { return KindState<TreeKindState>(tree)->items.Item(0)->icon.image(); }
};

TEST_F(ItemIconAddresses, PictureBytesAboveFourGigabytesAreDrawnAsATreeIcon) {
  const HighBlock block(SolidBmp(kIconColour));
  ASSERT_GT(static_cast<uint64_t>(block.address()), uint64_t{0xFFFFFFFF}) << "the block lies below 4 GB";
  const int32_t tree = TreeWithItem(block.address());
  const int32_t icon = HeldIcon(tree);
  ASSERT_NE(icon, 0);
  EXPECT_EQ(GetImageAttributeEx(icon, 1), 2);
  EXPECT_EQ(Colour(tree, kIconX, kIconY), kIconColour);
}

TEST_F(ItemIconAddresses, ImagesAreInt32HandlesAndAStaleOneDrawsNothing) {
  const HighBlock block(SolidBmp(kIconColour));
  const int32_t image = LoadImageEx(block.address(), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_GT(image, 0);  // a positive int32 on every build
  const int32_t live = TreeWithItem(image);
  EXPECT_EQ(HeldIcon(live), image);  // the item holds the caller's image
  EXPECT_EQ(Colour(live, kIconX, kIconY), kIconColour);
  DeleteItem_TreeListEx(live, -1, 0);
  DestroyImageEx(image);

  EXPECT_EQ(GetImageAttributeEx(image, 1), 0);
  EXPECT_EQ(LoadImageEx(image, 0, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(GetImageData(image), 0);
  const int32_t stale = TreeWithItem(image);
  EXPECT_EQ(HeldIcon(stale), 0);
  EXPECT_NE(Colour(stale, kIconX, kIconY), kIconColour);
}

}  // namespace
}  // namespace lumo::engine
