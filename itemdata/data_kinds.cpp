// Data kinds, item type names, member rows and item titles of the item editor.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/abi/control_kinds.h"

#include "itemdata/item_data_editor.h"

namespace lumo::itemdata {
namespace {

// One type slot's title and size for an edit type; type_id is mapped through TypeSlot to an index
// into ItemTypeTitles and ItemTypeSizes.
struct Caption {
  int32_t type_id;
  const char* text;
  int32_t size;
};

// One row of kSetups. SetupDataKind applies the row whose edit_type equals EditType.
struct EditTypeSetup {
  int32_t edit_type;
  int32_t data_kind;
  const char* kind_name;  // the kind's record type name; null: the kind stays 0
  std::initializer_list<Caption> captions;
};

// Shared by the list-like edit types 8, 9, 18 and 19; only the element-data table has size 0.
const std::initializer_list<Caption> kItemCaptions = {
    {kElementAttribute, "项目元素属性", 35}, {kItem, "项目数据", 35},         {kElementData, "项目元素数据", 35},
    {kAttributeTable, "项目元素属性表", 35}, {kItemTable, "项目数据表", 35}, {kElementDataTable, "项目元素数据表", 0}};
// Shared by the bar and curve charts, edit types 22 and 23.
const std::initializer_list<Caption> kLegendCaptions = {{kItem, "图例属性", 35},      {kRow, "图例横轴表", 35},
                                                        {kCell, "图例数据", 35},      {kItemTable, "图例属性表", 35},
                                                        {kRowTable, "图例数据表", 35}};

// Each edit type appears once. The codes 777777, 888888, 666666 and 999999 are not engine kinds,
// and TypeNameOfItem maps them to their type names. Edit types missing from this table get kind 0
// and the name ".未知".
const EditTypeSetup kSetups[] = {
    {5, engine::kKindWindow, ".控制按钮", {{kItem, "按钮数据", 35}, {kItemTable, "按钮数据表", 35}}},
    {6, engine::kKindTabControl, ".选择夹子夹",
     {{kElementAttribute, "子夹元素属性", 35}, {kItem, "子夹数据", 35}, {kElementData, "子夹元素数据", 35},
      {kAttributeTable, "子夹元素属性表", 35}, {kItemTable, "子夹数据表", 35}, {kElementDataTable, "子夹元素数据表", 0}}},
    {7, engine::kKindToolbar, ".工具条按钮",
     {{kElementAttribute, "按钮元素属性", 35}, {kItem, "按钮数据", 35}, {kElementData, "按钮元素数据", 35},
      {kAttributeTable, "按钮元素属性表", 35}, {kItemTable, "按钮数据表", 35}, {kElementDataTable, "按钮元素数据表", 0}}},
    {8, engine::kKindCalendar, ".日历框项目", kItemCaptions},
    {9, engine::kKindListBox, ".列表项目", kItemCaptions},
    {10, 777777, ".鼠标指针", {{kItem, "鼠标指针", 35}, {kItemTable, "鼠标指针表", 35}}},
    {12, 888888, ".数值组", {{kItem, "数值数据", 35}, {kItemTable, "数值数据表", 35}}},
    {15, 666666, ".扩展属性表", {{kItem, "属性数据", 35}, {kItemTable, "扩展属性表", 35}}},
    {16, engine::kKindSuperList, ".超列项目",
     {{kElementAttribute, "超列表头元素属性", 35}, {kItem, "超列表头数据", 35}, {kElementData, "超列表头元素数据", 35},
      {kColumnElementAttribute, "超列表项列元素属性", 35}, {kRow, "超列表项数据", 35}, {kCell, "超列表项列数据", 35},
      {kCellElementData, "超列表项列元素数据", 35}, {kAttributeTable, "表头元素属性表", 35},
      {kItemTable, "超列表头数据表", 35}, {kRowTable, "超列表项数据表", 35},
      {kElementDataTable, "超列表头元素数据表", 35}, {kColumnAttributeTable, "超列表项元素属性表", 35}}},
    {17, 999999, ".通用元素",
     {{kElementAttribute, "元素属性", 35}, {kElementData, "元素数据", 35}, {kAttributeTable, "元素属性表", 35},
      {kItemTable, "元素数据表", 35}}},
    {18, engine::kKindIconList, ".图标列表项目", kItemCaptions},
    {19, engine::kKindTreeList, ".树形项目", kItemCaptions},
    {20, engine::kKindTable, ".高表项目",
     {{kElementAttribute, "高表表头元素属性", 35}, {kItem, "高表表头数据", 35}, {kElementData, "高表表头元素数据", 35},
      {kColumnElementAttribute, "高表表项列元素属性", 35}, {kRow, "高表表项数据", 35}, {kCell, "高表表项列数据", 35},
      {kCellElementData, "高表表项列元素数据", 35}, {kAttributeTable, "高表表头元素属性表", 0},
      {kItemTable, "高表表头数据表", 35}, {kRowTable, "高表表项数据表", 35},
      {kElementDataTable, "高表表头元素数据表", 0}, {kColumnAttributeTable, "高表表项元素属性表", 35},
      {kMergeTable, "单元合并表", 35}, {kMerge, "单元合并数据", 35}}},
    {21, engine::kKindPieChart, ".饼形图数据", {{kItem, "图例数据", 35}, {kItemTable, "图例数据表", 35}}},
    {22, engine::kKindBarChart, ".柱状图数据", kLegendCaptions},
    {23, engine::kKindCurveChart, ".曲线图数据", kLegendCaptions},
    {24, engine::kKindCandleChart, ".烛线图数据", {{kItem, "图例属性", 35}, {kItemTable, "图例数据表", 35}}},
    {26, engine::kKindDropList, ".下拉列表", {{kItem, "项目数据", 35}, {kItemTable, "项目数据表", 35}}},
    // Menus have no data kind of their own: a loaded menu keeps the kind its bytes carry.
    {27, 0, nullptr, {{kItem, "菜单项目", 35}, {kItemTable, "菜单数据表", 35}}},
};

// Indexed by the element type held in member 0 of an element attribute record; valid values are 0
// to 9.
const char* const kElementNames[10] = {"图片", "文本", "按钮", "选择框", "可编辑文本",
                                       "组合按钮", "进度条", "滑块条", "颜色", "直线"};

// Example: 1 gives "类型_元素属性_文本". Any value outside 0 to 9 gives an empty name.
std::string ElementAttributeTypeName(int32_t element_type) {
  if (element_type < 0 || element_type > 9) return {};
  return std::string("类型_元素属性_") + kElementNames[element_type];
}

// The same mapping as above, with the element-data prefix.
std::string ElementDataTypeName(int32_t element_type) {
  if (element_type < 0 || element_type > 9) return {};
  return std::string("类型_元素数据_") + kElementNames[element_type];
}

}  // namespace

// Resets every type slot, then fills the slots named by the matching setup. It sets formatText to
// the kind code followed by the kind name and returns that name. For example, edit type 27 has no
// kind name, so it gives "0.未知" and returns ".未知".
std::string ItemDataEditor::SetupDataKind() {
  // A slot's default title is that many spaces, in slot order. Slots that the setup leaves out
  // keep these blanks and size 0.
  static constexpr int32_t kBlanks[kItemTypeCount] = {23, 24, 25, 28, 29, 30, 31, 20, 21, 26, 22, 27, 32, 33};
  for (size_t i = 0; i < kItemTypeCount; ++i) {
    ItemTypeTitles[i] = std::string(static_cast<size_t>(kBlanks[i]), ' ');
    ItemTypeSizes[i] = 0;
  }
  // Every call starts from kind 0, so an edit type without a data kind (menus) never keeps the
  // kind of an earlier edit in the same process.
  DataKindCode = 0;
  std::string name = ".未知";
  for (const EditTypeSetup& setup : kSetups) {
    if (setup.edit_type != EditType) continue;
    DataKindCode = setup.data_kind;
    // A null kind name keeps ".未知" even though the edit type was found.
    if (setup.kind_name) name = setup.kind_name;
    for (const Caption& c : setup.captions) {
      ItemTypeTitles[TypeSlot(c.type_id)] = c.text;
      ItemTypeSizes[TypeSlot(c.type_id)] = c.size;
    }
  }
  formatText = std::to_string(DataKindCode) + name;
  return name;
}

// Returns the catalogue type name for an item of the given type id. An empty result means no type,
// and callers then find no member rows.
std::string ItemDataEditor::TypeNameOfItem(RecordRef record, int32_t type_id, int32_t item) const {
  auto element_data_name = [&](int32_t attribute_item) {
    EngineRecord attribute = ItemRecordOf(attribute_item);
    // The attribute's element type in member 0 picks the data type; an attribute record with no
    // members counts as a picture.
    return attribute.MemberCount() >= 1 ? ElementDataTypeName(attribute.GetInt(0)) : std::string("类型_元素数据_图片");
  };
  switch (type_id) {
    case kElementAttribute:
    case kColumnElementAttribute:
      // An element type outside 0 to 9 gives an empty name here.
      return record.MemberCount() >= 1 ? ElementAttributeTypeName(record.GetInt(0)) : "类型_元素属性_图片";
    // Kinds with their own item type are resolved by data kind. 999999 returns empty at once, and
    // every other kind (charts, drop lists, menus) falls through to the edit type.
    case kItem:
      switch (DataKindCode) {
        case engine::kKindSuperList: return "类型_超列表头数据";
        case engine::kKindTable: return "类型_高表表头数据";
        case engine::kKindWindow: return "类型_控制按钮数据";
        case engine::kKindListBox: return "类型_普通列表项目数据";
        case engine::kKindCalendar: return "类型_日历项目数据";
        case engine::kKindIconList: return "类型_图标列表项目数据";
        case engine::kKindTreeList: return "类型_树形列表项目数据";
        case engine::kKindToolbar: return "类型_工具条按钮数据";
        case engine::kKindTabControl: return "类型_子夹数据";
        case 999999: return "";
        case 888888: return "类型_颜色数组";
        case 777777: return "类型_鼠标指针";
        case 666666: return "类型_扩展属性表";
        default: break;
      }
      switch (EditType) {
        case 26: return "类型_下拉表项目";
        case 27: return "类型_菜单项目";
        case 22: return "类型_柱状图属性";
        case 23: return "类型_曲线图属性";
        case 24: return "类型_烛线图数据";
        case 21: return "类型_饼形图数据";
        default: return "";
      }
    // The attribute is looked up as item ItemNumber(item) + 1 rather than through the tree.
    case kElementData: return element_data_name(ItemNumber(item) + 1);
    case kRow:
      if (DataKindCode == engine::kKindSuperList) return "类型_超列项目行数据";
      if (DataKindCode == engine::kKindTable) return "类型_高表项目行数据";
      return "";
    case kCell:
      if (DataKindCode == engine::kKindSuperList) return "类型_超列项目单元格数据";
      if (DataKindCode == engine::kKindTable) return "类型_高表项目单元格数据";
      if (EditType == 22) return "类型_柱状图数据";
      if (EditType == 23) return "类型_曲线图数据";
      return "";
    case kCellElementData: {
      // n comes from the item and m from its parent, both through ItemNumber.
      int32_t n = ItemNumber(item);
      int32_t m = ItemNumber(Tree.Parent(item));
      // Column m of the item table, then attribute n of that column's attribute table (the
      // item's second child). Once the walk leaves the tree it stays at -1.
      int32_t x = Tree.FirstChild(Tree.NextSibling(0));
      for (int32_t i = 0; i < m && x != -1; ++i) x = Tree.NextSibling(x);
      x = Tree.FirstChild(Tree.NextSibling(Tree.FirstChild(x)));
      for (int32_t i = 0; i < n && x != -1; ++i) x = Tree.NextSibling(x);
      return element_data_name(x);
    }
    case kAttributeTable:
    case kColumnAttributeTable: return "类型_元素属性表";
    case kMerge: return DataKindCode == engine::kKindTable ? "类型_高表合并数据" : "";
    default: return "";
  }
}

// Rebuilds rows from scratch. When the type name has no catalogue entry, rows are left empty.
void ItemDataEditor::DescribeTypeMembers(int32_t item, int32_t type_id, std::span<const uint8_t> record_bytes,
                                         std::vector<ParamRow>& rows) const {
  EngineRecord working = RecordFromBytes(record_bytes);
  std::string name = TypeNameOfItem(working, type_id, item);
  // An element type that is none of the choices still shows its rows (those of a picture, the
  // first choice), its number as the element-type drop-down's text, so that it can be corrected.
  if (name.empty() && (type_id == kElementAttribute || type_id == kColumnElementAttribute))
    name = ElementAttributeTypeName(0);
  rows.clear();
  // Starts at 1 and is handed to every SetRowFromMember call, in member order.
  int32_t counter = 1;
  if (const TypeShape* type = FindType(name)) {
    for (const MemberShape& member : type->members) {
      // Every row the editor shows notifies it of changes, so its summary never goes stale; the
      // catalogue's own flag is a retitle hint only.
      MemberDescription described = DescribeMember(member);
      described.retitle = 1;
      SetRowFromMember(working, rows, counter, described);
    }
  }
}

namespace {

// The digits are ASCII, so widening them one by one is exact; for example, -35 becomes u"-35".
std::u16string Decimal(int32_t value) {
  std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// For example, members {1, 2, 3} holding 0, 5 and 5 give u"0,5,5".
std::u16string Joined(const RecordRef& r, std::initializer_list<int32_t> members) {
  std::u16string out;
  for (int32_t m : members) {
    if (!out.empty()) out += u",";
    out += Decimal(r.GetInt(m));
  }
  return out;
}

// A title rule: a prefix with member numbers, or the icon and text members of a list-like item.
struct TitleRule {
  const char* type;
  enum Form { kNumbers, kTextItem, kPrefixedText, kSpecial } form;
  const char16_t* prefix;  // kNumbers, kPrefixedText
  std::initializer_list<int32_t> members;  // kNumbers: the numbers; kTextItem: {icon, title}; kPrefixedText: {text}
  const char16_t* no_record;  // the title without record (kSpecial: unused)
};

// no_record is the title of an item without a record. Four chart types have none and instead draw
// sample numbers or colours in DefaultItemText. The combo-button element data is kSpecial despite
// having a prefix and members, because its title also carries an icon.
const TitleRule kTitleRules[] = {
    {"类型_元素属性表", TitleRule::kNumbers, u"底层元素数:", {0}, u"底层元素数:0"},
    {"类型_高表合并数据", TitleRule::kNumbers, u"单元合并:", {0, 1, 2, 3}, u"单元合并:0,0,0,0"},
    {"类型_饼形图数据", TitleRule::kNumbers, u"值:", {1}, u"值:520"},
    {"类型_烛线图数据", TitleRule::kSpecial, u"值:", {0, 1, 2, 3}, nullptr},
    {"类型_曲线图数据", TitleRule::kSpecial, u"值:", {0}, nullptr},
    {"类型_曲线图属性", TitleRule::kSpecial, u"值:", {0}, nullptr},
    {"类型_柱状图数据", TitleRule::kSpecial, u"值:", {0}, nullptr},
    {"类型_柱状图属性", TitleRule::kSpecial, u"值:", {0}, nullptr},
    {"类型_下拉表项目", TitleRule::kTextItem, nullptr, {1, 2}, u"标题"},
    {"类型_菜单项目", TitleRule::kTextItem, nullptr, {1, 2}, u"菜单项目"},
    {"类型_扩展属性表", TitleRule::kSpecial, nullptr, {}, u"值:0"},
    {"类型_鼠标指针", TitleRule::kNumbers, u"值:", {0}, u"值:32512"},
    {"类型_颜色数组", TitleRule::kNumbers, u"值:", {0}, u"值:0"},
    {"类型_元素属性_图片", TitleRule::kNumbers, u"图片元素:", {1, 2, 3, 4, 5}, u"图片元素:0,5,5,32,32"},
    {"类型_元素数据_图片", TitleRule::kSpecial, nullptr, {}, u"图片元素"},
    {"类型_元素属性_文本", TitleRule::kNumbers, u"文本元素:", {1, 2, 3, 4, 5}, u"文本元素:0,5,5,32,32"},
    {"类型_元素数据_文本", TitleRule::kPrefixedText, u"文本元素:", {2}, u"文本元素:标签"},
    {"类型_元素属性_按钮", TitleRule::kNumbers, u"按钮元素:", {1, 2, 3, 4, 5}, u"按钮元素:0,5,5,32,32"},
    {"类型_元素数据_按钮", TitleRule::kPrefixedText, u"按钮元素:", {2}, u"按钮元素:标签"},
    {"类型_元素属性_选择框", TitleRule::kNumbers, u"选择框元素:", {1, 2, 3, 4, 5}, u"选择框元素:0,5,5,32,32"},
    {"类型_元素数据_选择框", TitleRule::kPrefixedText, u"选择框元素:", {2}, u"选择框元素:选择框"},
    {"类型_元素属性_可编辑文本", TitleRule::kNumbers, u"编辑文本元素:", {1, 2, 3, 4, 5}, u"编辑文本元素:0,5,5,32,32"},
    {"类型_元素数据_可编辑文本", TitleRule::kPrefixedText, u"编辑文本元素:", {2}, u"编辑文本元素:编辑框"},
    {"类型_元素属性_组合按钮", TitleRule::kNumbers, u"组合按钮元素:", {1, 2, 3, 4, 5}, u"组合按钮元素:0,5,5,32,32"},
    {"类型_元素数据_组合按钮", TitleRule::kSpecial, u"组合按钮元素:", {4}, u"组合按钮元素:组合按钮"},
    {"类型_元素属性_进度条", TitleRule::kNumbers, u"进度条元素:", {1, 2, 3, 4, 5}, u"进度条元素:0,5,5,32,32"},
    {"类型_元素数据_进度条", TitleRule::kNumbers, u"进度条元素:", {2}, u"进度条元素:60"},
    {"类型_元素属性_滑块条", TitleRule::kNumbers, u"滑块条元素:", {1, 2, 3, 4, 5}, u"滑块条元素:0,5,5,32,32"},
    {"类型_元素数据_滑块条", TitleRule::kNumbers, u"滑块条元素:", {2}, u"滑块条元素:60"},
    {"类型_元素属性_颜色", TitleRule::kNumbers, u"颜色元素:", {1, 2, 3, 4, 5}, u"颜色元素:0,5,5,32,32"},
    {"类型_元素数据_颜色", TitleRule::kNumbers, u"颜色元素:", {2, 3}, u"颜色元素:0,-16777216"},
    {"类型_元素属性_直线", TitleRule::kNumbers, u"直线元素:", {1, 2, 3, 4, 5}, u"直线元素:0,5,5,32,32"},
    {"类型_元素数据_直线", TitleRule::kNumbers, u"直线元素:", {2, 3}, u"直线元素:0,-16777216"},
    {"类型_控制按钮数据", TitleRule::kSpecial, nullptr, {}, u"0"},
    {"类型_工具条按钮数据", TitleRule::kTextItem, nullptr, {1, 2}, u"标题"},
    {"类型_子夹数据", TitleRule::kTextItem, nullptr, {1, 2}, u"标题"},
    {"类型_普通列表项目数据", TitleRule::kTextItem, nullptr, {1, 2}, u"标题"},
    {"类型_图标列表项目数据", TitleRule::kTextItem, nullptr, {1, 2}, u"标题"},
    {"类型_超列表头数据", TitleRule::kTextItem, nullptr, {0, 1}, u"标题"},
    {"类型_树形列表项目数据", TitleRule::kTextItem, nullptr, {2, 3}, u"标题"},
    {"类型_高表表头数据", TitleRule::kNumbers, u"列尺寸:", {0, 1, 2}, u"列尺寸:80,80,8"},
    {"类型_超列项目行数据", TitleRule::kNumbers, u"行高:", {1}, u"行高:35"},
    {"类型_高表项目行数据", TitleRule::kNumbers, u"行高:", {1, 2, 3}, u"行高:35,35,35"},
    {"类型_超列项目单元格数据", TitleRule::kTextItem, nullptr, {0, 1}, u"标题"},
    {"类型_高表项目单元格数据", TitleRule::kTextItem, nullptr, {0, 1}, u"标题"},
};

// Requires i < list.size(); every kTextItem rule has two members and every kPrefixedText rule has
// one.
int32_t Nth(std::initializer_list<int32_t> list, size_t i) { return *(list.begin() + i); }

}  // namespace

// Sets known to 1 only when the type name has a rule. Without a rule, icon and title are left as
// the caller passed them. A null record gives the type's default title, and some types then
// consume sample numbers or colours.
void ItemDataEditor::DefaultItemText(const RecordRef* record, std::string_view type_name, Bytes& icon, Bytes& title,
                                     int32_t& known) {
  known = 0;
  // Looked up by name once per item: a large table's new items each come here.
  static const std::unordered_map<std::string_view, const TitleRule*> kRuleByName = [] {
    std::unordered_map<std::string_view, const TitleRule*> map;
    for (const TitleRule& r : kTitleRules) map[r.type] = &r;
    return map;
  }();
  const auto found = kRuleByName.find(type_name);
  if (found == kRuleByName.end()) return;
  const TitleRule* rule = found->second;
  known = 1;
  std::string_view name = rule->type;
  if (!record) {
    if (name == "类型_烛线图数据") {
      std::u16string t = u"值:";
      // For example, four draws give u"值:a,b,c,d", and each call advances NextSampleNumber.
      for (int i = 0; i < 4; ++i) t += (i ? u"," : u"") + Decimal(NextSampleNumber());
      title = EngineText(t);
    } else if (name == "类型_曲线图数据" || name == "类型_柱状图数据") {
      title = EngineText(u"值:" + Decimal(NextSampleNumber()));
    } else if (name == "类型_曲线图属性" || name == "类型_柱状图属性") {
      title = EngineText(u"值:" + Decimal(NextPaletteColour()));
    } else {
      title = EngineText(rule->no_record);
    }
    return;
  }
  const RecordRef& r = *record;
  switch (rule->form) {
    // For example, a "类型_高表表头数据" record with members 80, 80 and 8 gives u"列尺寸:80,80,8".
    case TitleRule::kNumbers: title = EngineText(rule->prefix + Joined(r, rule->members)); return;
    case TitleRule::kTextItem:
      // The icon and title members are copied as stored, with no conversion.
      icon = r.GetIcon(Nth(rule->members, 0));
      title = r.GetText(Nth(rule->members, 1));
      return;
    case TitleRule::kPrefixedText:
      // Joined as UTF-16 directly: the same text the code page 936 round trip gives, without
      // losing characters that code page lacks.
      title = EngineText(rule->prefix + EngineTextToUtf16(r.GetText(Nth(rule->members, 0))));
      return;
    // kSpecial types are resolved by name below.
    case TitleRule::kSpecial: break;
  }
  if (name == "类型_扩展属性表") {
    // Member 0 picks what the title shows: 0 gives the number in member 1, 2 gives the text in
    // member 3, and 3 gives only the icon in member 4. Any other value leaves title and icon
    // unchanged.
    switch (r.GetInt(0)) {
      case 0: title = EngineText(u"值:" + Decimal(r.GetInt(1))); break;
      case 2: title = r.GetText(3); break;
      case 3: icon = r.GetIcon(4); break;
      default: break;
    }
  } else if (name == "类型_元素数据_图片") {
    title = EngineText(u"图片元素");
    icon = r.GetIcon(2);
  } else if (name == "类型_元素数据_组合按钮") {
    title = EngineText(u"组合按钮元素:" + EngineTextToUtf16(r.GetText(4)));
    icon = r.GetIcon(3);
  } else if (name == "类型_控制按钮数据") {
    title = EngineText(Decimal(r.GetInt(1)));
    icon = r.GetIcon(2);
  } else {
    // This is reached by the chart types with a record; for example, a candle record gives u"值:"
    // followed by its members 0 to 3.
    title = EngineText(rule->prefix + Joined(r, rule->members));
  }
}

}  // namespace lumo::itemdata
