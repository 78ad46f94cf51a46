/*
 * Builds, once per run, a table from control kind code to a Layout that names each skin element
 * slot and each extra parameter, then copies one kind's layout into a SkinCatalogue. Layouts are
 * assembled from shared name runs with Join and Repeat, so one run can feed several kinds in the
 * same order. BuildSkinCatalogue resets the catalogue to the layout's counts and fills it through
 * AddCatalogueElement and AddCatalogueParam with a 1-based counter, and looks up hints by that
 * same position. SkinKindCaption and ChooserKinds read the same table, and SkinKindCaption adds
 * four captions for codes that have no layout.
 */
#include "skin/skin_catalogue.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/abi/control_kinds.h"

namespace lumo::skin {
namespace {

using Names = std::vector<std::string>;

// Concatenates the runs in argument order and keeps duplicates; Join({kRunS, kRunC}) gives the
// four kRunS names followed by the four kRunC names. Order matters because a name's position
// becomes the slot or parameter position in the catalogue.
Names Join(std::initializer_list<Names> parts) {
  Names out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Appends the whole run `times` times, so zero or a negative count gives an empty list; with the
// four-name run and 3 it gives twelve names.
Names Repeat(const Names& names, int times) {
  Names out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), names.begin(), names.end());
  return out;
}

// The defaults make a slot built from a name alone a plain material slot with parameter 0; only
// DialogLayout sets other types and parameters.
struct SlotShape {
  std::string name;
  int32_t type = kElementMaterial;
  int32_t parameter = 0;
};

// Both hint maps are keyed by the same 1-based position that BuildSkinCatalogue uses as its
// counter; a position without a key gets an empty hint.
struct Layout {
  std::string caption;
  std::vector<SlotShape> elements;
  Names params;
  std::map<int, std::string> element_hints;  // by 1-based slot
  std::map<int, std::string> param_hints;    // by 1-based parameter
};

// One default material slot per name, in the order given.
std::vector<SlotShape> Materials(const Names& names) {
  std::vector<SlotShape> out;
  for (const auto& name : names) out.push_back({name});
  return out;
}

// Element runs shared by several kinds.
const Names kRunD = {
    "下拉表背景", "下拉表保留", "下拉表保留", "下拉表保留", "下拉表项目背景普通", "下拉表项目背景热点",
    "下拉表项目选中普通", "下拉表项目选中热点", "下拉表项目偶行普通", "下拉表项目偶行热点",
    "下拉表项目偶行选中普通", "下拉表项目偶行选中热点", "下拉表纵滚动条背景", "下拉表保留", "下拉表保留",
    "下拉表纵滚动条背景禁止", "下拉表纵滚动条滑槽普通", "下拉表保留", "下拉表保留", "下拉表纵滚动条滑槽禁止",
    "下拉表纵滚动条滑块普通", "下拉表纵滚动条滑块热点", "下拉表纵滚动条滑块按下", "下拉表纵滚动条滑块禁止",
    "下拉表纵滚动条上调节普通", "下拉表纵滚动条上调节热点", "下拉表纵滚动条上调节按下", "下拉表纵滚动条上调节禁止",
    "下拉表纵滚动条下调节普通", "下拉表纵滚动条下调节热点", "下拉表纵滚动条下调节按下", "下拉表纵滚动条下调节禁止"};
// kRunV and kRunH have 20 names each, laid out alike, so kinds that join them get matching offsets
// for the vertical and horizontal parts.
const Names kRunV = {
    "纵滚动条背景普通状态", "保留", "保留", "纵滚动条背景禁止状态", "纵滚动条滑槽普通状态", "保留", "保留",
    "纵滚动条滑槽禁止状态", "纵滚动条滑块普通状态", "纵滚动条滑块热点状态", "纵滚动条滑块按下状态",
    "纵滚动条滑块禁止状态", "纵滚动条上调节普通状态", "纵滚动条上调节热点状态", "纵滚动条上调节按下状态",
    "纵滚动条上调节禁止状态", "纵滚动条下调节普通状态", "纵滚动条下调节热点状态", "纵滚动条下调节按下状态",
    "纵滚动条下调节禁止状态"};
const Names kRunH = {
    "横滚动条背景普通状态", "保留", "保留", "横滚动条背景禁止状态", "横滚动条滑槽普通状态", "保留", "保留",
    "横滚动条滑槽禁止状态", "横滚动条滑块普通状态", "横滚动条滑块热点状态", "横滚动条滑块按下状态",
    "横滚动条滑块禁止状态", "横滚动条左调节普通状态", "横滚动条左调节热点状态", "横滚动条左调节按下状态",
    "横滚动条左调节禁止状态", "横滚动条右调节普通状态", "横滚动条右调节热点状态", "横滚动条右调节按下状态",
    "横滚动条右调节禁止状态"};
// kRunM is the menu kind's whole element list and is also joined into the edit box, combo box and
// rich edit layouts.
const Names kRunM = {"菜单背景", "菜单图标栏背景", "菜单分割线", "保留", "菜单项背景", "菜单项热点", "保留", "子菜单引导箭头"};
// kRunF is joined into both the tree list and the table layouts.
const Names kRunF = {"折叠钮普通状态",     "折叠钮热点状态",     "折叠钮按下状态",     "折叠钮禁止状态",
                     "折叠钮展开普通状态", "折叠钮展开热点状态", "折叠钮展开按下状态", "折叠钮展开禁止状态"};
// The four-name runs below are joined into several kinds at different offsets; changing the length
// of one shifts the position of every later slot in each layout that uses it.
const Names kRunB = {"背景普通状态", "保留", "保留", "背景禁止状态"};
const Names kRunS = {"普通状态", "热点状态", "按下状态", "禁止状态"};
const Names kRunC = {"选中普通状态", "选中热点状态", "选中按下状态", "选中禁止状态"};
const Names kRunI = {"项目普通状态", "项目热点状态", "项目选中普通状态", "项目选中热点状态"};
const Names kRunR = {"项目偶行普通", "项目偶行热点", "项目偶行选中普通", "项目偶行选中热点"};
const Names kRunN = {"空内容无焦点提示", "空内容有焦点提示", "保留", "空内容禁止提示"};
const Names kRunT = {"编辑框普通状态", "编辑框热点状态", "编辑框焦点状态", "编辑框焦点热点状态"};

// Parameter runs.
const Names kRunZ = {"菜单客户区左", "菜单客户区顶", "菜单客户区右", "菜单客户区下", "图标左边",
                     "标题间距",     "无图标标题左边", "折叠钮宽度", "折叠钮高度"};
// kRunX and kRunY hold seven parameters each and recur in many parameter lists, always after other
// runs, so their starting position differs from kind to kind.
const Names kRunX = {"纵滚动条宽度",     "纵滚动条客户区左", "纵滚动条客户区顶", "纵滚动条客户区右",
                     "纵滚动条客户区下", "纵滚动条滑块尺寸", "纵滚动条调节钮尺寸"};
const Names kRunY = {"横滚动条宽度",     "横滚动条客户区左", "横滚动条客户区顶", "横滚动条客户区右",
                     "横滚动条客户区下", "横滚动条滑块尺寸", "横滚动条调节钮尺寸"};
// kRunK opens most parameter lists, which is why many hint positions below start at 5.
const Names kRunK = {"客户区左", "客户区顶", "客户区右", "客户区下"};

// The only layout with typed slots: 24 slots mixing nested skins (parameter is the nested skin's
// kind, 0 for the last two), fonts, cursor sets with parameter 1099, 2599 or 0, and one
// control-button slot with parameter 701.
Layout DialogLayout() {
  Layout l;
  l.caption = "700.对话框";
  l.elements = {
      {"窗口皮肤", kElementNestedSkin, engine::kKindWindow},  {"窗口标题字体", kElementFont, 0},
      {"窗口光标", kElementCursorSet, 1099},   {"窗口控制按钮", kElementControlButtons, 701},
      {"按钮皮肤", kElementNestedSkin, engine::kKindButton},  {"按钮字体", kElementFont, 0},
      {"按钮光标", kElementCursorSet, 0},      {"提示图标皮肤", kElementNestedSkin, engine::kKindPictureBox},
      {"提示文本字体", kElementFont, 0},       {"编辑框皮肤", kElementNestedSkin, engine::kKindEditBox},
      {"编辑框字体", kElementFont, 0},         {"编辑框菜单字体", kElementFont, 0},
      {"编辑框光标", kElementCursorSet, 2599}, {"选色板皮肤", kElementNestedSkin, engine::kKindColourBoard},
      {"选色板字体", kElementFont, 0},         {"选色板光标", kElementCursorSet, 0},
      {"月历皮肤", kElementNestedSkin, engine::kKindCalendar},  {"月历标题字体", kElementFont, 0},
      {"月历星期字体", kElementFont, 0},       {"月历日期字体", kElementFont, 0},
      {"月历时间字体", kElementFont, 0},       {"月历光标", kElementCursorSet, 0},
      {"保留备用", kElementNestedSkin, 0},     {"保留备用", kElementNestedSkin, 0},
  };
  // 46 parameters; the loop below first gives every position a hint equal to its own name.
  l.params = {"信息框最小宽度", "信息框最小高度", "内容左边距", "内容顶边距", "内容右边距", "内容下边距",
              "选择按钮下边距", "选择按钮高度", "选择按钮左对齐空白", "选择按钮最小宽度", "选择按钮间距",
              "选择按钮保留宽度", "窗口标题字体色", "选择按钮字体色", "提示文本间距", "提示文本字体色",
              "提示图标尺寸", "提示图标圆角度", "动效参数", "输入框单行高度", "输入框多行高度", "输入框字体色",
              "输入框被选文本字体色", "输入框光标色", "输入框被选文本背景色", "输入框菜单宽", "输入框菜单高",
              "输入框菜单字体色", "输入框菜单禁止字体色", "输入框菜单语言", "选色板字体色", "选色板编辑框高度",
              "选色板备选色直径", "选色板伙伴组件高度", "月历标题色", "月历星期色", "月历双休星期色", "月历日期色",
              "月历双休日期色", "月历非本月色", "月历时间色", "月历标题高度", "月历星期高度", "月历时间调节器高度",
              "月历伙伴组件高度", "月历语言"};
  // The dialog's hints repeat the name unless they explain the value.
  for (size_t i = 0; i < l.params.size(); ++i) l.param_hints[int(i) + 1] = l.params[i];
  // The assignments below replace those default hints by 1-based position, so a later change to
  // the parameter order has to move these numbers too.
  l.param_hints[1] = "信息框最小宽度 参数不可为0 宽高之比会用于排版计算";
  l.param_hints[2] = "信息框最小高度 参数不可为0  宽高之比会用于排版计算";
  // p - 1 turns the position into a params index: p = 3 appends the suffix to params[2], the third
  // name.
  for (int p = 3; p <= 6; ++p) l.param_hints[p] = l.params[p - 1] + " 内容不包含顶部标题栏 与底部选择按钮";
  l.param_hints[8] = "选择按钮高度,应包含标题栏";
  l.param_hints[19] = "控制按钮的渐显渐隐";
  l.param_hints[20] = "单行输入框高度";
  l.param_hints[30] = "只有中文 赚钱了请翻译";
  l.param_hints[32] = "rgb值调节的编辑框";
  l.param_hints[44] = "时间值调节的编辑框";
  l.param_hints[46] = "目前只有中文 等赚钱了 再请个翻译";
  return l;
}

// Builds a layout of plain material slots with no hints; callers add hints through the returned
// map entry afterwards.
Layout Materials(std::string caption, const Names& elements, const Names& params) {
  Layout l;
  l.caption = std::move(caption);
  l.elements = Materials(elements);
  l.params = params;
  return l;
}

// Each kind is assigned once; a kind missing from this map gets an empty catalogue and only the
// fixed captions in SkinKindCaption.
std::map<int32_t, Layout> MakeLayouts() {
  std::map<int32_t, Layout> t;
  t[engine::kKindDialog] = DialogLayout();
  // Six names come before kRunZ, so kRunZ's first name is parameter 7.
  t[engine::kKindMenu] = Materials("800.菜单", kRunM, Join({{"保留1", "保留2", "保留3", "保留4", "菜单皮肤起始", "菜单附加信息起始"}, kRunZ}));
  t[engine::kKindDropList] = Materials("900.下拉列表", kRunD,
                     Join({{"保留1", "保留2", "保留3", "保留4", "保留5", "保留6", "列表皮肤起始", "列表附加信息起始",
                            "下拉表客户区左", "下拉表客户区顶", "下拉表客户区右", "下拉表客户区下"},
                           kRunX}));
  {
    // The reference to the map entry stays valid while later kinds are inserted, because std::map
    // never moves its elements on insertion.
    Layout& l = t[engine::kKindWindow] = Materials(
        "1000.窗口EX", {"背景", "保留", "保留", "背景禁止"},
        Join({kRunK, {"外形区左", "外形区顶", "外形区右", "外形区下", "调节区左", "调节区顶", "调节区右", "调节区下",
                      "调节宽度", "标题栏高度", "图标尺寸", "标题图标x", "标题图标y", "控制钮高度", "控制钮r",
                      "控制钮y", "所需圆角度", "所需内圆角度", "皮肤模式", "所需圆角度", "所需内圆角度", "皮肤模式"}}));
    // Positions count the four kRunK names first: 5..8 are the next four names, and the repeated
    // triples at 21..23 and 24..26 get their hints as 21, 22, 24, 25 here and 23, 26 below.
    for (int p : {1, 2, 3, 4, 21, 22, 24, 25}) l.param_hints[p] = "无实际意义,用于用户布局";
    for (int p = 5; p <= 8; ++p) l.param_hints[p] = "最大化时在屏幕外的区域";
    for (int p = 9; p <= 12; ++p) l.param_hints[p] = "通常为边线区域 无特殊外形时通常为0";
    l.param_hints[13] = "通常为边线宽度 可以因灵敏度适当增加 一般推荐取值3-5像素";
    l.param_hints[14] = "仅用于顶部拖放区域计算  设定不影响布局   推荐 30   45";
    l.param_hints[15] = "推荐取值 16 24";
    for (int p : {16, 17, 19, 20}) l.param_hints[p] = "通常等同于调节区    可以适当微调修正";
    l.param_hints[18] = "通常等同于标题栏高度";
    for (int p : {23, 26}) l.param_hints[p] = "用于后续升级处理";
  }
  t[engine::kKindGroupBox] = Materials("1200.分组框EX",
                      {"背景普通状态", "背景禁止状态", "清除区背景普通状态", "清除区背景禁止状态", "背景普通状态2",
                       "背景禁止状态2", "标题栏普通状态", "标题栏禁止状态"},
                      {"标题左空白", "标题右空白", "标题顶空白", "标题下空白"});
  t[engine::kKindTabControl] = Materials("1300.选择夹EX",
                      Join({kRunB,
                            {"清除区背景普通状态", "清除区保留", "清除区保留", "清除区背景禁止状态", "子夹普通状态",
                             "子夹热点状态", "子夹按下状态", "子夹禁止状态", "子夹选中普通状态", "子夹选中热点状态",
                             "子夹选中按下状态", "子夹选中禁止状态"}}),
                      {"夹头边距", "背景剪辑尺寸", "夹头剪辑尺寸", "子夹客户区尺寸", "子夹选中客户区", "夹头边线厚度"});
  t[engine::kKindPictureBox] = Materials("1400.图片框EX", {"背景普通状态", "背景禁止状态", "遮罩普通状态", "遮罩禁止状态"}, kRunK);
  t[engine::kKindButton] = Materials("1600.按钮EX", {"普通", "热点", "按下", "禁止"}, kRunK);
  t[engine::kKindImageButton] = Materials("1700.图片按钮EX",
                      {"按钮普通", "按钮热点", "按钮按下", "按钮禁止", "按钮选中普通", "按钮选中热点", "按钮选中按下",
                       "按钮选中禁止"},
                      {"按钮宽度", "按钮高度"});
  t[engine::kKindSuperButton] = Materials("1800.超级按钮EX", Join({kRunS, kRunC}), kRunK);
  // The four empty names keep the twelve repeated state names at slots 9..20; an empty slot is
  // still named, e.g. slot 5 becomes "4.".
  t[engine::kKindMultifunctionButton] = Materials("1900.多功能按钮EX",
                      Join({{"横向背景普通状态", "横向保留", "横向保留", "横向背景禁止状态", "", "", "", ""},
                            Repeat({"横向普通状态", "横向热点状态", "横向按下状态", "横向禁止状态"}, 3)}),
                      Join({kRunK, {"边距", "伙伴钮图标尺寸"}}));
  t[engine::kKindRadio] = Materials("2000.单选框EX", Join({kRunS, kRunC}), {"图标宽", "图标高"});
  t[engine::kKindCheckBox] = Materials("2100.选择框EX",
                      {"普通", "热点", "按下", "禁止", "选中普通", "选中热点", "选中按下", "选中禁止", "三态选中普通",
                       "三态选中热点", "三态选中按下", "三态选中禁止"},
                      {"图标宽", "图标高"});
  t[engine::kKindProgressBar] = Materials("2200.进度条EX",
                      Join({kRunB, {"进度槽普通状态", "保留", "保留", "进度槽禁止状态", "进度普通状态", "保留", "保留",
                                    "进度禁止状态"}}),
                      Join({kRunK, {"进度填充模式"}}));
  // The map is indexed again to add a hint to an entry already built; position 5 is the one name
  // after kRunK.
  t[engine::kKindProgressBar].param_hints[5] = "0:拉伸 1平铺";
  {
    // Three prefixes, each producing the same 20-name pattern, give 60 slots in prefix order;
    // every Join copies the list built so far.
    Names elements;
    for (const char* shape : {"纵向", "横向", "圆形"}) {
      std::string s = shape;
      Names part = {s + "背景普通状态", "保留", "保留", s + "背景禁止状态", s + "滑槽普通状态", "保留", "保留",
                    s + "滑槽禁止状态", s + "进度背景普通", "保留", "保留", s + "进度背景禁止",
                    s + "滑块进度2背景普通", "保留", "保留", s + "滑块进度2背景禁止", s + "滑块普通状态",
                    s + "滑块热点状态", s + "滑块按下状态", s + "滑块禁止状态"};
      elements = Join({elements, part});
    }
    t[engine::kKindSliderBar] = Materials("2300.滑块条EX", elements,
                        {"纵向客户区左", "纵向客户区顶", "纵向客户区右", "纵向客户区下", "纵向滑块宽", "纵向滑块高",
                         "纵向进度高", "横向客户区左", "横向客户区顶", "横向客户区右", "横向客户区下", "横向滑块宽",
                         "横向滑块高", "横向进度高", "圆形客户区左", "圆形客户区顶", "圆形客户区右", "圆形客户区下",
                         "圆形滑块宽", "圆形滑块高", "圆形起始扫描度", "圆形扫描宽度", "圆形滑块模式", "圆形滑块偏移"});
  }
  t[engine::kKindScrollBar] = Materials("2400.滚动条EX", Join({kRunV, kRunH}),
                      {"纵滚动条客户区左", "纵滚动条客户区顶", "纵滚动条客户区右", "纵滚动条客户区下",
                       "纵滚动条滑块尺寸", "纵滚动条调节钮尺寸", "横滚动条客户区左", "横滚动条客户区顶",
                       "横滚动条客户区右", "横滚动条客户区下", "横滚动条滑块尺寸", "横滚动条调节钮尺寸"});
  // Shared by the edit box and rich edit kinds so their parameter positions match: 4 + 2 + 7 + 7 +
  // 9 = 29 names.
  const Names edit_params = Join({kRunK, {"菜单皮肤起始", "菜单附加信息起始"}, kRunX, kRunY, kRunZ});
  t[engine::kKindEditBox] = Materials("2500.编辑框EX",
                      Join({{"背景普通", "背景热点", "背景按下", "背景禁止", "背景焦点普通", "背景焦点热点",
                             "背景焦点按下", "背景焦点禁止"},
                            kRunV, kRunH, kRunM, kRunN}),
                      edit_params);
  t[engine::kKindComboBox] = Materials(
      "2600.组合框EX",
      Join({{"背景普通", "背景热点", "背景按下", "背景禁止", "背景焦点普通", "背景焦点热点", "背景焦点按下",
             "背景焦点禁止", "下拉钮普通", "下拉钮热点", "下拉钮按下", "下拉钮禁止", "下拉钮展开普通", "下拉钮展开热点",
             "下拉钮展开按下", "下拉钮展开禁止"},
            kRunM, kRunD, kRunN}),
      Join({kRunK, {"菜单皮肤起始", "菜单附加信息起始", "列表皮肤起始", "列表附加信息起始", "下拉钮宽度", "下拉钮高度"},
            kRunZ, {"下拉表客户区左", "下拉表客户区顶", "下拉表客户区右", "下拉表客户区下"}, kRunX,
            {"图标左边", "标题间距", "无图标标题左边", "下拉列表弹出顶端矫正"}}));
  t[engine::kKindToolbar] = Materials("2700.工具条EX",
                      Join({kRunB, kRunS, kRunC,
                            {"下拉钮普通状态", "下拉钮热点状态", "下拉钮按下状态", "下拉钮禁止状态", "下拉钮展开普通状态",
                             "下拉钮展开热点状态", "下拉钮展开按下状态", "下拉钮展开禁止状态"}}),
                      Join({kRunK, {"按钮客户区左", "按钮客户区顶", "按钮客户区右", "按钮客户区下", "下拉钮宽", "下拉钮高"}}));
  // The three list kinds differ only in which runs they join, so their shared runs sit at
  // different slot positions.
  t[engine::kKindListBox] = Materials("2800.普通列表框EX", Join({kRunB, kRunI, kRunR, kRunV}), Join({kRunK, kRunX}));
  t[engine::kKindIconList] = Materials("2900.图标列表框EX", Join({kRunB, kRunI, kRunV, kRunH}), Join({kRunK, kRunX, kRunY}));
  t[engine::kKindSuperList] = Materials("3000.超级列表框EX", Join({kRunB, kRunS, kRunI, kRunR, kRunV, kRunH}),
                      Join({kRunK, kRunX,
                            {"横滚动条高度", "横滚动条客户区左", "横滚动条客户区顶", "横滚动条客户区右", "横滚动条客户区下",
                             "横滚动条滑块尺寸", "横滚动条调节钮尺寸", "表列纵线比", "保留参数", "表头纵线色", "标题横线色",
                             "表项纵线色", "表项横线色", "内框线色"}}));
  {
    // Four levels of four names each, with the level number appended, give 16 slots between kRunF
    // and kRunV.
    Names items;
    for (int level = 1; level <= 4; ++level) {
      std::string n = std::to_string(level);
      items = Join({items, {"项目普通状态" + n, "项目热点状态" + n, "项目选中普通状态" + n, "项目选中热点状态" + n}});
    }
    t[engine::kKindTreeList] = Materials("3100.树形列表框EX", Join({kRunB, kRunF, items, kRunV, kRunH}),
                        Join({kRunK, kRunX, kRunY, {"表格线风格", "表格线色"}}));
  }
  t[engine::kKindBrowser] = Materials("3200.浏览框EX", kRunB, kRunK);
  {
    // Eight base names plus seven parts of four names each give 36 slots, and kRunT brings the
    // total to 40.
    Names elements = {"背景普通状态", "背景禁止状态", "弹出时普通状态", "弹出时禁止状态", "标题背景普通状态",
                      "标题背景禁止状态", "星期背景状态", "星期背景禁止状态"};
    for (const char* part : {"年左调节", "年右调节", "月左调节", "月右调节", "日期", "非本月", "今日"}) {
      std::string p = part;
      elements = Join({elements, {p + "普通状态", p + "热点状态", p + "选中普通状态", p + "选中热点状态"}});
    }
    Layout& l = t[engine::kKindCalendar] = Materials("3300.日历框EX", Join({elements, kRunT}),
                                    Join({kRunK, {"年调节纽宽度", "年调节纽高度", "月调节纽宽度", "月调节纽高度"}}));
    // Element hints use 1-based slots, so keys 3 and 4 are the third and fourth names in the list
    // above.
    l.element_hints[3] = "当皮肤用于弹出时间选择器时的背景 ";
    l.element_hints[4] = "当皮肤用于弹出时间选择器时的背景";
  }
  {
    Layout& l = t[engine::kKindColourBoard] = Materials(
        "3400.选色板EX", Join({{"背景普通状态", "背景禁止状态", "弹出时普通状态", "弹出时禁止状态"}, kRunT}), kRunK);
    l.element_hints[3] = "当皮肤用于弹出颜色选择器时的背景 ";
    l.element_hints[4] = "当皮肤用于弹出颜色选择器时的背景";
  }
  t[engine::kKindRichEdit] = Materials("3500.富文本框EX", Join({kRunS, kRunC, kRunV, kRunH, kRunM, kRunN}), edit_params);
  {
    Names elements = {"无动画时背景普通", "无动画时背景热点", "无动画时背景按下", "无动画时背景禁止",
                      "有动画时背景普通", "有动画时背景选中热点", "有动画时背景选中按下", "有动画时背景选中禁止"};
    // Names with suffixes 8 through 39 add 32 slots, so this kind has 40 element slots.
    for (int n = 8; n <= 39; ++n) elements.push_back("动画资源" + std::to_string(n));
    Layout& l = t[engine::kKindAnimationButton] = Materials(
        "3700.动画按钮Ex", elements,
        Join({kRunK, {"动画模式", "动画间隔", "动画层次", "普通态动画起始帧", "普通态动画帧数", "普通态动画方式",
                      "热点态动画起始帧", "热点态动画帧数", "热点态动画方式", "按下态动画起始帧", "按下态动画帧数",
                      "按下态动画方式", "禁止态动画起始帧", "禁止态动画帧数", "禁止态动画方式", "就绪动画"}}));
    // Hint positions start at 5 because kRunK takes 1..4.
    l.param_hints[5] = "0无视状态循环播放普通态动画, 1 按状态设定播放动画 ,2转轮播放指定态动画";
    l.param_hints[6] = "毫秒";
    l.param_hints[7] = "0在最顶层 1在图标文本层之下 ";
    // These are the start-frame and frame-count positions of the four states; 10, 13, 16 and 19
    // between them get their own hints.
    for (int p : {8, 9, 11, 12, 14, 15, 17, 18}) l.param_hints[p] = "从0开始数";
    l.param_hints[10] = "动画方式 0不播放 1播放一轮 2循环播放 ";
    l.param_hints[13] = "动画方式 0不播放 1播放一轮 2循环播放";
    l.param_hints[16] = "动画方式 0不播放 1播放一轮 2循环播放  ";
    l.param_hints[19] = "动画方式 0不播放 1播放一轮 2循环播放  ";
    l.param_hints[20] = "0关闭 1开启 推荐关闭 ";
  }
  {
    // Nine cell prefixes with four names each give 36 slots, placed after kRunB.
    Names cells;
    for (const char* cell : {"左上", "中上", "右上", "左中", "中中", "右中", "左下", "中下", "右下"}) {
      std::string c = cell;
      cells = Join({cells, {c + "项目普通", c + "项目热点", c + "项目选中普通", c + "项目选中热点"}});
    }
    t[engine::kKindTable] = Materials("3800.高级表格EX", Join({kRunB, cells, kRunV, kRunH, kRunF}),
                        Join({kRunK, kRunX,
                              {"横滚动条高度", "横滚动条客户区左", "横滚动条客户区顶", "横滚动条客户区右",
                               "横滚动条客户区下", "横滚动条滑块尺寸", "横滚动条调节钮尺寸", "纵表格线色", "横表格线色",
                               "内框线色", "保留", "折叠线色", "折叠线风格", "折叠按钮宽度", "折叠按钮高度"}}));
  }
  {
    Layout& l = t[engine::kKindSlideButton] = Materials(
        "3900.滑动按钮EX",
        {"按钮普通", "按钮热点", "按钮按下", "按钮禁止", "按钮选中普通", "按钮选中热点", "按钮选中按下", "按钮选中禁止",
         "普通到选中动画1", "普通到选中动画2", "普通到选中动画3", "普通到选中动画4", "选中到普通动画1",
         "选中到普通动画2", "选中到普通动画3", "选中到普通动画4"},
        {"动画延迟", "是否居中", "宽度", "高度"});
    l.param_hints[1] = "毫秒";
    l.param_hints[2] = "0为缩放 1为居中";
    // The chained assignment gives positions 3 and 4 the same hint text.
    l.param_hints[3] = l.param_hints[4] = "当居中时填写按钮尺寸";
  }
  t[engine::kKindPieChart] = Materials("4000.饼形图EX", {"背景普通状态", "背景禁止状态", "保留", "保留"}, Join({kRunK, {"热点突出"}}));
  t[engine::kKindPieChart].param_hints[5] = "单位像素";
  // One element list serves the three chart kinds below.
  const Names chart = {"背景普通状态", "背景禁止状态", "指示器普通状态", "指示器禁止状态"};
  t[engine::kKindBarChart] = Materials("4100.柱状图EX", chart, kRunK);
  t[engine::kKindCurveChart] = Materials("4200.曲线图EX", chart, kRunK);
  t[engine::kKindCandleChart] = Materials("4300.烛线图", chart, kRunK);
  t[engine::kKindScrollLayoutBox] = Materials("4500.滚动布局框",
                      Join({kRunB, {"保留1", "保留2", "保留3", "保留4", "保留5", "保留6", "保留7", "保留8"}, kRunV, kRunH}),
                      Join({kRunK, kRunX, kRunY, {"保留1", "保留2"}}));
  return t;
}

// A function-local static is built on the first call, with initialisation that C++11 makes
// thread-safe; every later call returns the same map.
const std::map<int32_t, Layout>& Layouts() {
  static const std::map<int32_t, Layout> layouts = MakeLayouts();
  return layouts;
}

// A position without a hint answers an empty string.
std::string HintOf(const std::map<int, std::string>& hints, int position) {
  auto found = hints.find(position);
  return found == hints.end() ? std::string() : found->second;
}

}  // namespace

// Negative counts clamp to 0, and every entry is replaced by a default one, so nothing from an
// earlier build survives. Counts and vector sizes stay equal, which the index checks in the Add
// functions rely on.
void ResetSkinCatalogue(SkinCatalogue& catalogue, int32_t element_count, int32_t param_count) {
  catalogue.ElementCount = std::max(element_count, 0);
  catalogue.ParamCount = std::max(param_count, 0);
  catalogue.ElementEntries.assign(static_cast<size_t>(catalogue.ElementCount), CatalogueElement{});
  catalogue.ParamEntries.assign(static_cast<size_t>(catalogue.ParamCount), CatalogueParam{});
}

void AddCatalogueElement(SkinCatalogue& catalogue, int32_t& counter, std::string_view name, std::string_view hint,
                         int32_t element_type, int32_t parameter) {
  // An out-of-range counter writes nothing but still advances below, so a caller's positions stay
  // in step. The name prefix is 0-based: counter 1 writes "0." + name.
  if (counter >= 1 && counter <= catalogue.ElementCount) {
    CatalogueElement& entry = catalogue.ElementEntries[static_cast<size_t>(counter - 1)];
    entry.ElementName = std::to_string(counter - 1) + "." + std::string(name);
    entry.ElementHint = hint;
    entry.ElementType = element_type;
    entry.ElementParameter = parameter;
  }
  ++counter;
}

// Same counting rule as for elements, but the name is stored without a number prefix.
void AddCatalogueParam(SkinCatalogue& catalogue, int32_t& counter, std::string_view name, std::string_view hint) {
  if (counter >= 1 && counter <= catalogue.ParamCount) {
    CatalogueParam& entry = catalogue.ParamEntries[static_cast<size_t>(counter - 1)];
    entry.ParamName = name;
    entry.ParamHint = hint;
  }
  ++counter;
}

// An unknown kind resets the catalogue to zero counts instead of leaving an earlier kind's entries
// in place.
void BuildSkinCatalogue(int32_t kind, SkinCatalogue& catalogue) {
  auto found = Layouts().find(kind);
  if (found == Layouts().end()) {
    ResetSkinCatalogue(catalogue, 0, 0);
    return;
  }
  const Layout& layout = found->second;
  ResetSkinCatalogue(catalogue, static_cast<int32_t>(layout.elements.size()), static_cast<int32_t>(layout.params.size()));
  // HintOf reads the counter before AddCatalogueElement increments it, so each hint matches the
  // entry being written.
  int32_t counter = 1;
  for (const auto& slot : layout.elements)
    AddCatalogueElement(catalogue, counter, slot.name, HintOf(layout.element_hints, counter), slot.type, slot.parameter);
  // Parameters are numbered from 1 again, independently of the elements.
  counter = 1;
  for (const auto& name : layout.params) AddCatalogueParam(catalogue, counter, name, HintOf(layout.param_hints, counter));
}

// A layout's caption wins. The four codes below have captions but no layout, so BuildSkinCatalogue
// leaves their catalogue empty. The returned view points into the static map or a literal, so it
// outlives the call.
std::string_view SkinKindCaption(int32_t kind) {
  auto found = Layouts().find(kind);
  if (found != Layouts().end()) return found->second.caption;
  switch (kind) {
    case 1100: return "1100.滤镜EX";
    case 1500: return "1500.标签EX";
    case 3600: return "3600.扩展组件EX";
    case 4400: return "4400.画板";
    default: return {};
  }
}

// The lambda runs once and steps from kKindDialog to kKindScrollLayoutBox in hundreds, keeping
// only codes with a caption; a code off that step is never offered.
const std::vector<int32_t>& ChooserKinds() {
  static const std::vector<int32_t> kinds = [] {
    std::vector<int32_t> out;
    for (int32_t code = engine::kKindDialog; code <= engine::kKindScrollLayoutBox; code += 100)
      if (!SkinKindCaption(code).empty()) out.push_back(code);
    return out;
  }();
  return kinds;
}

}  // namespace lumo::skin
