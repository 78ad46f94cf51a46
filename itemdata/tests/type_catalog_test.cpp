/*
 * Checks the fixed type catalogue and the helpers that turn it into parameter-panel rows. The
 * checks cover type order and member counts, kind and choice-list rules, chosen single members,
 * choice-list parsing, the wrap of the rotating defaults, and how rows are filled from a record or
 * from defaults. The rotating-default test resets the process-wide counters first, because any
 * DescribeMember call elsewhere moves them.
 */
#include "itemdata/type_catalog.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace lumo::itemdata {
namespace {

TEST(TypeCatalog, TypesAndMemberCountsInLookupOrder) {
  // Pairs of type name and member count, in the same order as the catalogue. The last type has no
  // members at all.
  const std::pair<const char*, size_t> expected[] = {
      {"类型_元素属性表", 1},         {"类型_高表合并数据", 4},       {"类型_饼形图数据", 2},
      {"类型_烛线图数据", 4},         {"类型_曲线图数据", 1},         {"类型_曲线图属性", 6},
      {"类型_柱状图数据", 1},         {"类型_柱状图属性", 2},         {"类型_下拉表项目", 5},
      {"类型_菜单项目", 9},           {"类型_扩展属性表", 8},         {"类型_鼠标指针", 4},
      {"类型_颜色数组", 1},           {"类型_元素属性_图片", 7},      {"类型_元素数据_图片", 5},
      {"类型_元素属性_文本", 9},      {"类型_元素数据_文本", 4},      {"类型_元素属性_按钮", 9},
      {"类型_元素数据_按钮", 5},      {"类型_元素属性_选择框", 12},   {"类型_元素数据_选择框", 5},
      {"类型_元素属性_可编辑文本", 27}, {"类型_元素数据_可编辑文本", 4}, {"类型_元素属性_组合按钮", 12},
      {"类型_元素数据_组合按钮", 7},  {"类型_元素属性_进度条", 9},    {"类型_元素数据_进度条", 3},
      {"类型_元素属性_滑块条", 9},    {"类型_元素数据_滑块条", 3},    {"类型_元素属性_颜色", 7},
      {"类型_元素数据_颜色", 4},      {"类型_元素属性_直线", 8},      {"类型_元素数据_直线", 4},
      {"类型_控制按钮数据", 6},       {"类型_工具条按钮数据", 9},     {"类型_子夹数据", 6},
      {"类型_普通列表项目数据", 5},   {"类型_图标列表项目数据", 4},   {"类型_超列表头数据", 14},
      {"类型_树形列表项目数据", 9},   {"类型_高表表头数据", 22},      {"类型_超列项目行数据", 2},
      {"类型_高表项目行数据", 7},     {"类型_超列项目单元格数据", 3}, {"类型_高表项目单元格数据", 3},
      {"类型_日历项目数据", 0},
  };
  auto catalog = TypeCatalog();
  ASSERT_EQ(catalog.size(), std::size(expected));
  size_t total = 0;
  for (size_t i = 0; i < catalog.size(); ++i) {
    EXPECT_STREQ(catalog[i].name, expected[i].first) << i;
    EXPECT_EQ(catalog[i].members.size(), expected[i].second) << expected[i].first;
    // FindType returns the first match. Getting back the address of entry i therefore also shows
    // that no earlier entry has the same name.
    EXPECT_EQ(FindType(expected[i].first), &catalog[i]);
    total += catalog[i].members.size();
  }
  // The sum of all 46 member counts. It changes whenever a member is added to or removed from any
  // type.
  EXPECT_EQ(total, 291u);
  EXPECT_EQ(FindType(""), nullptr);
  // A real prefix of a type name (类型_菜单项目) must not match, so FindType compares whole names, not
  // prefixes.
  EXPECT_EQ(FindType("类型_菜单"), nullptr);
}

TEST(TypeCatalog, KindsChoicesAndGroups) {
  std::map<std::string, int> kinds;
  int with_choices = 0, element_type_lists = 0;
  for (const TypeShape& t : TypeCatalog()) {
    for (const MemberShape& m : t.members) {
      ++kinds[m.kind];
      // Every kind used in the catalogue must map to a real storage group. Otherwise
      // SetRowFromMember falls back to guessing from the record.
      EXPECT_NE(StorageGroupOf(m.kind), StorageGroup::kOther) << m.kind;
      // Only the two picking kinds carry a choice list, and each member of those kinds has one.
      bool picks = std::string_view(m.kind) == "不可编辑待选数值型" || std::string_view(m.kind) == "元素类型";
      EXPECT_EQ(picks, *m.choices != 0) << t.name << " " << m.label;
      if (*m.choices) ++with_choices;
      if (std::string_view(m.choices) == "0.图片||1.文本||2.按钮||3.选择框||4.可编辑文本||5.组合按钮||6.进度条||7.滑块条||8.颜色||9.直线")
        ++element_type_lists;
    }
  }
  // 16 distinct kinds in use. 17 members carry a choice list, and 10 of those are the shared
  // ten-entry element-type list, one per element-attribute type.
  EXPECT_EQ(kinds.size(), 16u);
  EXPECT_EQ(with_choices, 17);
  EXPECT_EQ(element_type_lists, 10);
  EXPECT_EQ(StorageGroupOf("不可编辑文本"), StorageGroup::kText);
  EXPECT_EQ(StorageGroupOf("鼠标指针素材"), StorageGroup::kBytes);
  EXPECT_EQ(StorageGroupOf("文件"), StorageGroup::kBytes);
  EXPECT_EQ(StorageGroupOf("逻辑"), StorageGroup::kInteger);
  EXPECT_EQ(StorageGroupOf("未知"), StorageGroup::kOther);
}

// Spot checks of single members, including the odd ones that must stay as they are.
TEST(TypeCatalog, MembersKeepTheirStatedTexts) {
  // `no` is the 1-based member number. Members are looked up as members[no - 1].
  struct Case {
    const char* type;
    size_t no;
    const char* key;
    const char* label;
    const char* kind;
    DefaultForm form;
    int32_t number;
    std::u16string text;
    int32_t retitle;
  } cases[] = {
      {"类型_元素属性_可编辑文本", 17, "editFont", "字体", "字体", DefaultForm::kNone, 0, u"", 0},
      {"类型_元素属性_可编辑文本", 18, "editFontColor", "编辑字体色", "颜色", DefaultForm::kInt, -16777216, u"", 0},
      {"类型_元素属性_可编辑文本", 19, "editFontColor", "光标色", "颜色", DefaultForm::kInt, -16777216, u"", 0},
      {"类型_元素属性_可编辑文本", 21, "selectBackgroundColor", "选择背景色", "颜色", DefaultForm::kInt, -436172545, u"", 0},
      {"类型_元素属性_可编辑文本", 24, "menuFont", "菜单字体", "整数", DefaultForm::kNone, 0, u"", 0},
      {"类型_元素属性_可编辑文本", 27, "mentLanguage", "菜单语言", "整数", DefaultForm::kNone, 0, u"", 0},
      {"类型_元素属性_可编辑文本", 12, "passwordText", "密码替换符", "文本", DefaultForm::kText, 0, u"*", 0},
      {"类型_高表表头数据", 4, "HeaderFont", "表头字体", "字体", DefaultForm::kNone, 0, u"", 0},
      {"类型_高表表头数据", 8, "HeaderFont", "项目字体", "字体", DefaultForm::kNone, 0, u"", 0},
      {"类型_高表表头数据", 19, "FixedItemIcoH", "子级缩进", "整数", DefaultForm::kInt, 15, u"", 0},
      {"类型_高表表头数据", 22, "FixedItemIcoW", "折叠钮皮肤", "皮肤", DefaultForm::kNone, 0, u"", 0},
      {"类型_鼠标指针", 1, "cur", "指针配置", "不可编辑待选数值型", DefaultForm::kInt, 32512, u"", 1},
      {"类型_鼠标指针", 2, "curdata", "自定义指针数据", "鼠标指针素材", DefaultForm::kEmptyBytes, 0, u"", 1},
      {"类型_鼠标指针", 3, "name", "名称", "不可编辑文本", DefaultForm::kText, 0, u"类型不匹配", 1},
      {"类型_鼠标指针", 4, "Introduction", "描述", "不可编辑文本", DefaultForm::kText, 0, u"类型不匹配", 1},
      {"类型_烛线图数据", 3, "Value", "lowVal", "整数", DefaultForm::kNextSampleNumber, 0, u"", 1},
      {"类型_烛线图数据", 4, "Value", "heighVal", "整数", DefaultForm::kNextSampleNumber, 0, u"", 1},
      {"类型_饼形图数据", 1, "Color", "颜色", "颜色", DefaultForm::kNextPaletteColour, 0, u"", 1},
      {"类型_元素属性_颜色", 2, "layoutMode", "布局模式", "布局模式", DefaultForm::kNone, 0, u"", 0},
      {"类型_树形列表项目数据", 1, "Father", "父项目", "整数", DefaultForm::kInt, -1, u"", 1},
      {"类型_下拉表项目", 5, "ItemHidth", "项目高度", "整数", DefaultForm::kInt, 35, u"", 0},
      {"类型_菜单项目", 5, "DisabledfontColor", "标题禁止色", "颜色", DefaultForm::kInt, -16777216, u"", 0},
      {"类型_高表项目行数据", 4, "MiniHidth", "项目最小高度", "整数", DefaultForm::kInt, 35, u"", 1},
      {"类型_元素属性_文本", 9, "Algin", "对齐方式", "整数", DefaultForm::kNone, 0, u"", 0},
      {"类型_元素数据_组合按钮", 7, "title", "按钮状态", "整数", DefaultForm::kNone, 0, u"", 0},
      {"类型_子夹数据", 6, "TabData", "子夹数据", "不可编辑数据", DefaultForm::kNone, 0, u"", 0},
      {"类型_扩展属性表", 6, "data", "文件数据", "文件", DefaultForm::kNone, 0, u"", 1},
  };
  for (const auto& c : cases) {
    const TypeShape* t = FindType(c.type);
    ASSERT_NE(t, nullptr) << c.type;
    // Keeps the 1-based lookup below in range before members[no - 1] is read.
    ASSERT_LE(c.no, t->members.size());
    const MemberShape& m = t->members[c.no - 1];
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.no));
    EXPECT_STREQ(m.key, c.key);
    EXPECT_STREQ(m.label, c.label);
    EXPECT_STREQ(m.kind, c.kind);
    EXPECT_EQ(m.form, c.form);
    // `number` and `text` only have meaning for their own default form, so they are compared only
    // then.
    if (c.form == DefaultForm::kInt) {
      EXPECT_EQ(m.number, c.number);
    }
    if (c.form == DefaultForm::kText) {
      EXPECT_EQ(std::u16string(m.text), c.text);
    }
    EXPECT_EQ(m.retitle, c.retitle);
  }
}

TEST(TypeCatalog, ChoiceListsParseByValue) {
  // Member 7 of the line type. Its list starts with a blank before 0, which strtol skips, so the
  // first value is still 0.
  auto line = ParseChoiceList(FindType("类型_元素属性_直线")->members[6].choices);
  ASSERT_EQ(line.size(), 10u);
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(line[static_cast<size_t>(i)].value, i);
  EXPECT_EQ(line[0].title, "横向");

  auto cursors = ParseChoiceList(FindType("类型_鼠标指针")->members[0].choices);
  ASSERT_EQ(cursors.size(), 20u);
  EXPECT_EQ(cursors[0].value, -1);
  EXPECT_EQ(cursors[0].title, "自定义");
  EXPECT_EQ(cursors[3].value, 32513);
  EXPECT_EQ(cursors[3].title, "文本编辑(IDC_IBEAM)");
  // Two cursor entries share a title, but the set below shows that all 20 values are distinct.
  EXPECT_EQ(cursors[1].title, cursors[2].title);
  std::set<int32_t> values;
  for (const auto& c : cursors) values.insert(c.value);
  EXPECT_EQ(values.size(), cursors.size());

  auto buttons = ParseChoiceList(FindType("类型_控制按钮数据")->members[1].choices);
  // The list is written as 0, -1, -2, -3, so the last entry is -3.
  EXPECT_EQ(buttons.back().value, -3);
  // Only the first point splits value from title, so "1.a.b" keeps "a.b" as its title.
  EXPECT_EQ(ParseChoiceList("1.a.b||-2.c")[0].title, "a.b");
}

TEST(TypeCatalog, RotatingDefaultsWrapAfterSeven) {
  // Without the reset, earlier DescribeMember calls in the same process would shift where both
  // sequences start.
  testing_hooks::ResetRotatingCounters();
  std::vector<int32_t> palette, samples;
  for (int i = 0; i < 8; ++i) {
    palette.push_back(NextPaletteColour());
    samples.push_back(NextSampleNumber());
  }
  // Seven table entries, then the eighth draw wraps back to the first.
  EXPECT_EQ(palette, (std::vector<int32_t>{-2354116, -47872, -29696, -13726889, -16724271, -16728065, -7722014,
                                           -2354116}));
  EXPECT_EQ(samples, (std::vector<int32_t>{300, 400, 200, 600, 900, 800, 1000, 300}));
}

TEST(TypeCatalog, RowsComeFromTheRecordOrTheDefault) {
  const TypeShape* list = FindType("类型_普通列表项目数据");
  EngineRecord record;
  // Three members in the record. Member 2 (the icon) is left unset.
  record.Append(3);
  record.SetInt(0, 5);
  record.SetText(2, EngineText(u"表"));
  std::vector<ParamRow> rows;
  // A start of 0 is clamped to 1 by SetRowFromMember, so the first row is row 1.
  int32_t counter = 0;
  for (const MemberShape& m : list->members) SetRowFromMember(record, rows, counter, DescribeMember(m));
  ASSERT_EQ(rows.size(), 5u);
  // Five calls advance the counter from 1 to 6.
  EXPECT_EQ(counter, 6);
  EXPECT_EQ(rows[0].value, Int32Bytes(5));
  // The icon kind reads as bytes, and an unset record member gives no bytes.
  EXPECT_TRUE(rows[1].value.empty());
  EXPECT_EQ(rows[2].value, EngineText(u"表"));
  // Members 4 and 5 lie past the record's three members, so they take the catalogue defaults.
  EXPECT_EQ(rows[3].value, Int32Bytes(-16777216));
  EXPECT_EQ(rows[4].value, Int32Bytes(35));
  EXPECT_EQ(rows[4].label, "项目高度");
  EXPECT_EQ(rows[2].retitle, 1);

  // An unset member of a bytes kind reads as empty bytes, never as 4 zero bytes.
  EngineRecord attr;
  // An eight-member record with nothing set, so every one of the eight rows reads from the record.
  attr.Append(8);
  rows.clear();
  counter = 1;
  for (const MemberShape& m : FindType("类型_扩展属性表")->members) SetRowFromMember(attr, rows, counter, DescribeMember(m));
  // Member 6 has kind 文件, a bytes kind, so it is read with GetBin.
  EXPECT_TRUE(rows[5].value.empty());
  // Member 2 is an integer kind, so an unset value reads as four bytes of 0.
  EXPECT_EQ(rows[1].value, Int32Bytes(0));
}

}  // namespace
}  // namespace lumo::itemdata
