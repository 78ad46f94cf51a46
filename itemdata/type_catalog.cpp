/*
 * Looks up types in the fixed catalogue, maps each value kind to how a record stores it, parses
 * choice lists, and hands out rotating default numbers. DescribeMember copies a MemberShape into a
 * MemberDescription and draws its default at call time, so palette and sample members advance
 * shared counters even when a record later supplies the value. SetRowFromMember then places that
 * description into the 1-based row `counter`, taking the value from the record when it has that
 * member.
 */
#include "itemdata/type_catalog.h"

#include <cstdlib>

namespace lumo::itemdata {
namespace {

// The rotating default colours and sample numbers of new rows.
struct RowDefaultCounters {
  // Each counter holds the last table index drawn, 1 to 7; 0 means nothing has been drawn yet.
  int32_t palette = 0;
  int32_t sample = 0;
};
RowDefaultCounters counters;

// Steps the counter and wraps after 7. For example, a counter of 7 becomes 8, is reset to 1, and
// table[0] is returned.
int32_t Rotate(int32_t& counter, const int32_t (&table)[7]) {
  ++counter;
  if (counter > 7) counter = 1;
  return table[counter - 1];
}

}  // namespace

// A linear scan with exact comparison. An empty name matches no type.
const TypeShape* FindType(std::string_view name) {
  for (const TypeShape& type : TypeCatalog())
    if (name == type.name) return &type;
  return nullptr;
}

// An exact match against fixed kind lists. Any kind not listed falls to kOther.
StorageGroup StorageGroupOf(std::string_view kind) {
  for (std::string_view k : {"整数", "颜色", "逻辑", "布局模式", "元素类型", "不可编辑待选数值型"})
    if (kind == k) return StorageGroup::kInteger;
  for (std::string_view k : {"文本", "不可编辑文本"})
    if (kind == k) return StorageGroup::kText;
  for (std::string_view k : {"字体", "皮肤", "控制钮皮肤", "图标", "文件", "鼠标指针", "鼠标指针素材", "不可编辑数据"})
    if (kind == k) return StorageGroup::kBytes;
  return StorageGroup::kOther;
}

// For example, "1.a.b||-2.c" gives {1, "a.b"} and {-2, "c"}. An entry with no point gives a title
// of "". An empty list gives no entries, and a trailing "||" adds no empty entry.
std::vector<Choice> ParseChoiceList(std::string_view list) {
  std::vector<Choice> choices;
  while (!list.empty()) {
    size_t end = list.find("||");
    std::string_view entry = list.substr(0, end);
    size_t point = entry.find('.');
    std::string number(entry.substr(0, point));
    // strtol skips leading blanks and stops at the first non-digit. Text that does not start with
    // a number gives 0.
    Choice c{static_cast<int32_t>(std::strtol(number.c_str(), nullptr, 10)),
             point == std::string_view::npos ? std::string() : std::string(entry.substr(point + 1))};
    choices.push_back(std::move(c));
    if (end == std::string_view::npos) break;
    // Skips the two-character separator.
    list.remove_prefix(end + 2);
  }
  return choices;
}

int32_t NextPaletteColour() {
  static constexpr int32_t kPalette[7] = {-2354116, -47872, -29696, -13726889, -16724271, -16728065, -7722014};
  return Rotate(counters.palette, kPalette);
}

int32_t NextSampleNumber() {
  static constexpr int32_t kSamples[7] = {300, 400, 200, 600, 900, 800, 1000};
  return Rotate(counters.sample, kSamples);
}

MemberDescription DescribeMember(const MemberShape& shape) {
  MemberDescription d{shape.label, shape.key, shape.kind, {}, shape.choices, shape.retitle};
  switch (shape.form) {
    case DefaultForm::kNone:
    // Both forms leave default_value empty, so a missing member shows as no bytes.
    case DefaultForm::kEmptyBytes: break;
    case DefaultForm::kInt: d.default_value = Int32Bytes(shape.number); break;
    case DefaultForm::kText: d.default_value = EngineText(shape.text); break;
    // Each call draws the next colour, so describing the same member twice gives two different
    // defaults.
    case DefaultForm::kNextPaletteColour: d.default_value = Int32Bytes(NextPaletteColour()); break;
    case DefaultForm::kNextSampleNumber: d.default_value = Int32Bytes(NextSampleNumber()); break;
  }
  return d;
}

void SetRowFromMember(RecordRef record, std::vector<ParamRow>& rows, int32_t& counter,
                      const MemberDescription& member) {
  // Counters below 1 are treated as row 1, as with the 0 used in the tests.
  if (counter < 1) counter = 1;
  // Grows the list with empty rows up to `counter`. Rows beyond it are kept as they are.
  if (rows.size() < static_cast<size_t>(counter)) rows.resize(static_cast<size_t>(counter));
  ParamRow& row = rows[static_cast<size_t>(counter - 1)];
  row.label = member.label;
  row.key = member.key;
  row.kind = member.kind;
  row.retitle = member.retitle;
  int32_t index = counter - 1;
  // `counter` is 1-based, so a record with n members covers rows 1 to n. Later rows take the
  // default.
  if (record.MemberCount() < counter) {
    row.value = member.default_value;
  } else {
    switch (StorageGroupOf(member.kind)) {
      case StorageGroup::kInteger: row.value = Int32Bytes(record.GetInt(index)); break;
      case StorageGroup::kText:
        // A shown-only text is read as bytes, which gives the same engine-text bytes.
        row.value = member.kind == "不可编辑文本" ? record.GetBin(index) : record.GetText(index);
        break;
      case StorageGroup::kBytes: row.value = record.GetBin(index); break;
      case StorageGroup::kOther: {
        // For a kind with no group, the record's own stored kind of that member decides between a
        // block and an integer.
        const int32_t kind = record.Kind(index);
        bool has_block = kind == kKindText || kind == kKindBin;
        row.value = has_block ? record.GetBin(index) : Int32Bytes(record.GetInt(index));
        break;
      }
    }
  }
  row.choices = member.choices;
  // Moves the counter to the next row for the following member.
  ++counter;
}

namespace testing_hooks {
// The next draw then returns the first entry of each table again.
void ResetRotatingCounters() {
  counters.palette = 0;
  counters.sample = 0;
}
}  // namespace testing_hooks

}  // namespace lumo::itemdata
