/*
 * Tests the catalogue builder, which fills a SkinCatalogue with a kind's element slots and
 * parameter slots. Each slot holds a caption and a hint, and element slots also hold a type and a
 * parameter. BuildSkinCatalogue replaces any earlier content and keeps ElementCount and ParamCount
 * equal to the entry vector sizes. ResetSkinCatalogue sizes the vectors, and the two adders write
 * into them through a caller-held 1-based counter. ChooserKinds and SkinKindCaption supply the
 * list of kinds and their display captions.
 */
#include <gtest/gtest.h>

#include "skin/skin_catalogue.h"

namespace lumo::skin {
namespace {

// Builds into a fresh catalogue so each case starts from an empty one.
SkinCatalogue Build(int32_t kind) {
  SkinCatalogue catalogue;
  BuildSkinCatalogue(kind, catalogue);
  return catalogue;
}

// Each row gives a kind's element and parameter counts, its first and last element captions, and
// its first parameter caption. The totals over all 35 kinds are checked at the end, so a dropped
// or added slot shows up even if no single row catches it.
TEST(SkinCatalogue, CountsAndFirstAndLastCaptionsPerKind) {
  struct Case { int32_t kind; int32_t elements, params; const char* first; const char* last; const char* first_param; };
  const Case cases[] = {
      {700, 24, 46, "0.窗口皮肤", "23.保留备用", "信息框最小宽度"},
      {800, 8, 15, "0.菜单背景", "7.子菜单引导箭头", "保留1"},
      {900, 32, 19, "0.下拉表背景", "31.下拉表纵滚动条下调节禁止", "保留1"},
      {1000, 4, 26, "0.背景", "3.背景禁止", "客户区左"},
      {1200, 8, 4, "0.背景普通状态", "7.标题栏禁止状态", "标题左空白"},
      {1300, 16, 6, "0.背景普通状态", "15.子夹选中禁止状态", "夹头边距"},
      {1400, 4, 4, "0.背景普通状态", "3.遮罩禁止状态", "客户区左"},
      {1600, 4, 4, "0.普通", "3.禁止", "客户区左"},
      {1700, 8, 2, "0.按钮普通", "7.按钮选中禁止", "按钮宽度"},
      {1800, 8, 4, "0.普通状态", "7.选中禁止状态", "客户区左"},
      {1900, 20, 6, "0.横向背景普通状态", "19.横向禁止状态", "客户区左"},
      {2000, 8, 2, "0.普通状态", "7.选中禁止状态", "图标宽"},
      {2100, 12, 2, "0.普通", "11.三态选中禁止", "图标宽"},
      {2200, 12, 5, "0.背景普通状态", "11.进度禁止状态", "客户区左"},
      {2300, 60, 24, "0.纵向背景普通状态", "59.圆形滑块禁止状态", "纵向客户区左"},
      {2400, 40, 12, "0.纵滚动条背景普通状态", "39.横滚动条右调节禁止状态", "纵滚动条客户区左"},
      {2500, 60, 29, "0.背景普通", "59.空内容禁止提示", "客户区左"},
      {2600, 60, 34, "0.背景普通", "59.空内容禁止提示", "客户区左"},
      {2700, 20, 10, "0.背景普通状态", "19.下拉钮展开禁止状态", "客户区左"},
      {2800, 32, 11, "0.背景普通状态", "31.纵滚动条下调节禁止状态", "客户区左"},
      {2900, 48, 18, "0.背景普通状态", "47.横滚动条右调节禁止状态", "客户区左"},
      {3000, 56, 25, "0.背景普通状态", "55.横滚动条右调节禁止状态", "客户区左"},
      {3100, 68, 20, "0.背景普通状态", "67.横滚动条右调节禁止状态", "客户区左"},
      {3200, 4, 4, "0.背景普通状态", "3.背景禁止状态", "客户区左"},
      {3300, 40, 8, "0.背景普通状态", "39.编辑框焦点热点状态", "客户区左"},
      {3400, 8, 4, "0.背景普通状态", "7.编辑框焦点热点状态", "客户区左"},
      {3500, 60, 29, "0.普通状态", "59.空内容禁止提示", "客户区左"},
      {3700, 40, 20, "0.无动画时背景普通", "39.动画资源39", "客户区左"},
      {3800, 88, 26, "0.背景普通状态", "87.折叠钮展开禁止状态", "客户区左"},
      {3900, 16, 4, "0.按钮普通", "15.选中到普通动画4", "动画延迟"},
      {4000, 4, 5, "0.背景普通状态", "3.保留", "客户区左"},
      {4100, 4, 4, "0.背景普通状态", "3.指示器禁止状态", "客户区左"},
      {4200, 4, 4, "0.背景普通状态", "3.指示器禁止状态", "客户区左"},
      {4300, 4, 4, "0.背景普通状态", "3.指示器禁止状态", "客户区左"},
      {4500, 52, 20, "0.背景普通状态", "51.横滚动条右调节禁止状态", "客户区左"},
  };
  int32_t total_elements = 0, total_params = 0;
  for (const auto& c : cases) {
    // ASSERT is used for the counts so that a short vector stops the test before front, back or
    // indexing reads past its end.
    SCOPED_TRACE(c.kind);
    SkinCatalogue cat = Build(c.kind);
    ASSERT_EQ(cat.ElementCount, c.elements);
    ASSERT_EQ(cat.ParamCount, c.params);
    ASSERT_EQ(cat.ElementEntries.size(), size_t(c.elements));
    ASSERT_EQ(cat.ParamEntries.size(), size_t(c.params));
    EXPECT_EQ(cat.ElementEntries.front().ElementName, c.first);
    EXPECT_EQ(cat.ElementEntries.back().ElementName, c.last);
    EXPECT_EQ(cat.ParamEntries.front().ParamName, c.first_param);
    for (int32_t i = 0; i < cat.ElementCount; ++i) {
      const auto& e = cat.ElementEntries[size_t(i)];
      // Every caption starts with its 0-based position and a dot; for kind 1000, entry 3 starts
      // with 3 followed by a dot.
      EXPECT_EQ(e.ElementName.rfind(std::to_string(i) + ".", 0), 0u) << e.ElementName;
      // Only kind 700 may give its elements a nonzero type or parameter.
      if (c.kind != 700) {
        EXPECT_EQ(e.ElementType, 0);
        EXPECT_EQ(e.ElementParameter, 0);
      }
    }
    for (const auto& p : cat.ParamEntries) EXPECT_FALSE(p.ParamName.empty());
    total_elements += c.elements;
    total_params += c.params;
  }
  // 936 and 460 are the sums of the element and parameter columns above.
  EXPECT_EQ(total_elements, 936);
  EXPECT_EQ(total_params, 460);
}

// Slot numbers are 1-based and map to entry index slot - 1. Several kind-700 slots carry type 3
// with another kind code such as 1000 or 2500 as the parameter. Type-10 slots carry 1099, 2599 or
// 0, and each checked slot has an empty hint.
TEST(SkinCatalogue, DialogSlotsCarryTypesAndParameters) {
  SkinCatalogue cat = Build(700);
  struct Slot { int index; const char* caption; int32_t type, parameter; };
  const Slot slots[] = {
      {1, "0.窗口皮肤", 3, 1000},  {2, "1.窗口标题字体", 4, 0},   {3, "2.窗口光标", 10, 1099},
      {4, "3.窗口控制按钮", 5, 701}, {5, "4.按钮皮肤", 3, 1600},   {7, "6.按钮光标", 10, 0},
      {8, "7.提示图标皮肤", 3, 1400}, {10, "9.编辑框皮肤", 3, 2500}, {13, "12.编辑框光标", 10, 2599},
      {14, "13.选色板皮肤", 3, 3400}, {17, "16.月历皮肤", 3, 3300},  {22, "21.月历光标", 10, 0},
      {23, "22.保留备用", 3, 0},     {24, "23.保留备用", 3, 0},
  };
  for (const auto& s : slots) {
    const auto& e = cat.ElementEntries[size_t(s.index - 1)];
    EXPECT_EQ(e.ElementName, s.caption);
    EXPECT_EQ(e.ElementType, s.type) << s.caption;
    EXPECT_EQ(e.ElementParameter, s.parameter) << s.caption;
    EXPECT_EQ(e.ElementHint, "");
  }
  // Hints are compared as exact strings, including their spacing.
  EXPECT_EQ(cat.ParamEntries[0].ParamHint, "信息框最小宽度 参数不可为0 宽高之比会用于排版计算");
  EXPECT_EQ(cat.ParamEntries[2].ParamHint, "内容左边距 内容不包含顶部标题栏 与底部选择按钮");
  EXPECT_EQ(cat.ParamEntries[6].ParamHint, "选择按钮下边距");
  EXPECT_EQ(cat.ParamEntries[45].ParamName, "月历语言");
  EXPECT_EQ(cat.ParamEntries[45].ParamHint, "目前只有中文 等赚钱了 再请个翻译");
}

// Some captions are only the number and a dot, such as slot 5 of kind 1900, and some hints keep a
// trailing space. Both are compared byte for byte.
TEST(SkinCatalogue, NamedSlotsAndHintsOfOtherKinds) {
  struct Case { int32_t kind; int slot; const char* caption; const char* hint; };
  const Case elements[] = {
      {1900, 5, "4.", ""},       {1900, 8, "7.", ""},     {1900, 9, "8.横向普通状态", ""},
      {1900, 17, "16.横向普通状态", ""},
      {3700, 9, "8.动画资源8", ""},
      {3300, 3, "2.弹出时普通状态", "当皮肤用于弹出时间选择器时的背景 "},
      {3300, 4, "3.弹出时禁止状态", "当皮肤用于弹出时间选择器时的背景"},
      {3400, 3, "2.弹出时普通状态", "当皮肤用于弹出颜色选择器时的背景 "},
      {3100, 13, "12.项目普通状态1", ""},  {3800, 5, "4.左上项目普通", ""},
      {2600, 17, "16.菜单背景", ""},        {2600, 25, "24.下拉表背景", ""},
      {2300, 21, "20.横向背景普通状态", ""}, {4500, 5, "4.保留1", ""},
  };
  for (const auto& c : elements) {
    SkinCatalogue cat = Build(c.kind);
    EXPECT_EQ(cat.ElementEntries[size_t(c.slot - 1)].ElementName, c.caption) << c.kind << "/" << c.slot;
    EXPECT_EQ(cat.ElementEntries[size_t(c.slot - 1)].ElementHint, c.hint) << c.kind << "/" << c.slot;
  }
  // Parameter captions may repeat within a kind, as slots 21 and 24 of kind 1000 do. Slot 34 of
  // kind 2600 and slot 29 of kind 2500 are the last entries of their kinds and have empty hints.
  const Case params[] = {
      {1000, 1, "客户区左", "无实际意义,用于用户布局"},
      {1000, 21, "所需圆角度", "无实际意义,用于用户布局"},
      {1000, 24, "所需圆角度", "无实际意义,用于用户布局"},
      {1000, 26, "皮肤模式", "用于后续升级处理"},
      {1000, 14, "标题栏高度", "仅用于顶部拖放区域计算  设定不影响布局   推荐 30   45"},
      {2200, 5, "进度填充模式", "0:拉伸 1平铺"},
      {3700, 16, "按下态动画方式", "动画方式 0不播放 1播放一轮 2循环播放  "},
      {3700, 20, "就绪动画", "0关闭 1开启 推荐关闭 "},
      {3900, 4, "高度", "当居中时填写按钮尺寸"},
      {4000, 5, "热点突出", "单位像素"},
      {2600, 34, "下拉列表弹出顶端矫正", ""},
      {2500, 29, "折叠钮高度", ""},
  };
  for (const auto& c : params) {
    SkinCatalogue cat = Build(c.kind);
    EXPECT_EQ(cat.ParamEntries[size_t(c.slot - 1)].ParamName, c.caption) << c.kind << "/" << c.slot;
    EXPECT_EQ(cat.ParamEntries[size_t(c.slot - 1)].ParamHint, c.hint) << c.kind << "/" << c.slot;
  }
}

// Kinds 4100 to 4300 share one element list, and 1800 and 2000 share another. 2500 and 3500 have
// the same parameters, and their element lists match from entry 8 on.
TEST(SkinCatalogue, SharedListsAgree) {
  auto names = [](const SkinCatalogue& c) {
    std::vector<std::string> out;
    for (const auto& e : c.ElementEntries) out.push_back(e.ElementName);
    return out;
  };
  auto params = [](const SkinCatalogue& c) {
    std::vector<std::string> out;
    for (const auto& p : c.ParamEntries) out.push_back(p.ParamName);
    return out;
  };
  EXPECT_EQ(names(Build(4100)), names(Build(4200)));
  EXPECT_EQ(names(Build(4200)), names(Build(4300)));
  EXPECT_EQ(names(Build(1800)), names(Build(2000)));
  EXPECT_EQ(params(Build(2500)), params(Build(3500)));
  auto edit = names(Build(2500)), rich = names(Build(3500));
  EXPECT_TRUE(std::equal(edit.begin() + 8, edit.end(), rich.begin() + 8));
}

// A second build replaces the first. After 700 then 1600, the counts are 1600's, and entry 0 is
// back to type 0 instead of 700's type 3.
TEST(SkinCatalogue, RebuildReplacesAndKindsWithoutLayoutEmpty) {
  SkinCatalogue cat;
  BuildSkinCatalogue(700, cat);
  BuildSkinCatalogue(1600, cat);
  EXPECT_EQ(cat.ElementCount, 4);
  EXPECT_EQ(cat.ParamCount, 4);
  EXPECT_EQ(cat.ElementEntries[0].ElementType, 0);
  // 1100 and 4400 have chooser captions but build nothing, and so do 1500, 3600, 0 and 701. In
  // each case both vectors end empty and the element count is 0.
  for (int32_t kind : {1100, 1500, 3600, 4400, 0, 701}) {
    BuildSkinCatalogue(kind, cat);
    EXPECT_EQ(cat.ElementCount, 0) << kind;
    EXPECT_TRUE(cat.ElementEntries.empty() && cat.ParamEntries.empty());
  }
}

// The catalogue is reset to two element slots and one parameter slot. The counter is 1-based and
// advances on every call, so the third add, at slot 3, is dropped while the counter still reaches
// 4.
TEST(SkinCatalogue, AddersKeepToTheResetCounts) {
  SkinCatalogue cat;
  ResetSkinCatalogue(cat, 2, 1);
  int32_t counter = 1;
  AddCatalogueElement(cat, counter, "a", "h", 3, 1000);
  AddCatalogueElement(cat, counter, "", "");
  AddCatalogueElement(cat, counter, "past the end", "");
  EXPECT_EQ(counter, 4);
  // The stored caption is the slot number minus one, a dot, and the name, so an empty name leaves
  // just the number and dot.
  EXPECT_EQ(cat.ElementEntries[0].ElementName, "0.a");
  EXPECT_EQ(cat.ElementEntries[0].ElementParameter, 1000);
  EXPECT_EQ(cat.ElementEntries[1].ElementName, "1.");
  EXPECT_EQ(cat.ElementEntries.size(), 2u);
  counter = 0;
  // A call with counter 0 is dropped but moves the counter to 1, so p lands in the first slot.
  AddCatalogueParam(cat, counter, "before the start", "");
  AddCatalogueParam(cat, counter, "p", "hint");
  EXPECT_EQ(cat.ParamEntries[0].ParamName, "p");
}

// Captions join the kind code and its name with a dot. A kind with no name, such as 600, gives an
// empty string.
TEST(SkinCatalogue, ChooserCaptions) {
  const auto& kinds = ChooserKinds();
  ASSERT_EQ(kinds.size(), 39u);
  EXPECT_EQ(kinds.front(), 700);
  EXPECT_EQ(kinds[4], 1100);
  EXPECT_EQ(kinds.back(), 4500);
  EXPECT_EQ(SkinKindCaption(1100), "1100.滤镜EX");
  EXPECT_EQ(SkinKindCaption(3700), "3700.动画按钮Ex");
  EXPECT_EQ(SkinKindCaption(4300), "4300.烛线图");
  EXPECT_EQ(SkinKindCaption(4400), "4400.画板");
  EXPECT_EQ(SkinKindCaption(600), "");
}

}  // namespace
}  // namespace lumo::skin
