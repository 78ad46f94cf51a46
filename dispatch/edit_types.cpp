/*
 * Maps edit types to their names, dialog filters, library folders, wildcards and extensions, and
 * maps a control property or a file path back to an edit type. The property path searches a fixed
 * table of (kind, property, edit type) triples. The file path first cuts the extension out as the
 * platform does for code page 936 names, then tries wildcard patterns in order, letting a
 * shortened extension match the start of a longer one. Every lookup that finds nothing falls back
 * to a fixed answer: an empty string, 0, "AllDataEx" or the skin type.
 */
#include "dispatch/edit_types.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

namespace lumo {
namespace {

// Indexed by edit type minus one, so types 1 to 27 each have a name: type 4 reads kNames[3],
// "FontEx".
constexpr std::array<const char*, 27> kNames = {
    "Image",          "txt",              "SkinEx",          "FontEx",          "CtrlBtnEx",
    "TabDataEx",      "ToolbarBtnEx",     "CalendarDataEx",  "ListDataEx",      "CurEx",
    "WebPageEx",      "IntsEx",           "CharFormatEx",    "ParaFormatEx",    "AttrEx",
    "SuperListDataEx", "ElemEx",          "IcoListDataEx",   "TreeListDataEx",  "FormListDataEx",
    "PieChartDataEx", "BarChartDataEx",   "CurveChartDataEx", "CandleChartDataEx", "LayoutEx",
    "DownListDataEx", "MenuDataEx",
};

// Anything outside 1..27 other than the material library gets the catch-all name: 0 and 28 both
// give "AllDataEx".
std::string NameOf(int32_t edit_type) {
  if (edit_type == kEditTypeMaterialLibrary) return "json";
  if (edit_type >= 1 && edit_type <= static_cast<int32_t>(kNames.size())) return kNames[edit_type - 1];
  return "AllDataEx";
}

// Each search restarts just past the inserted text, so a replacement that contains `from` is not
// replaced again: "DATATYPE(*.DATATYPE)" with "FontEx" gives "FontEx(*.FontEx)".
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// One row of kPropertyTable; the first row whose kind and property both match wins, so a duplicate
// pair would never be reached.
struct PropertyEntry {
  int32_t kind;
  int32_t property;
  int32_t edit_type;
};

// (control kind, property index) -> edit type, in the designer's property order.
constexpr PropertyEntry kPropertyTable[] = {
    {1000, 7, 3},  {1000, 8, 1},  {1000, 9, 2},  {1000, 10, 4}, {1000, 16, 5}, {1000, 19, 17}, {1000, 20, 25},
    {1100, 12, 17}, {1100, 13, 25},
    {1200, 7, 3},  {1200, 8, 1},  {1200, 11, 2}, {1200, 13, 4}, {1200, 16, 17}, {1200, 17, 25},
    {1300, 7, 3},  {1300, 16, 4}, {1300, 17, 6}, {1300, 18, 17}, {1300, 19, 25},
    {1400, 7, 3},  {1400, 8, 1},  {1400, 15, 17}, {1400, 16, 25},
    {1500, 7, 2},  {1500, 10, 4}, {1500, 14, 17}, {1500, 15, 25},
    {1600, 7, 3},  {1600, 8, 2},  {1600, 9, 4},  {1600, 13, 17}, {1600, 14, 25},
    {1700, 7, 3},  {1700, 10, 17}, {1700, 11, 25},
    {1800, 7, 3},  {1800, 9, 1},  {1800, 13, 2}, {1800, 14, 4}, {1800, 18, 17}, {1800, 19, 25},
    {1900, 7, 3},  {1900, 11, 1}, {1900, 15, 2}, {1900, 16, 4}, {1900, 19, 17}, {1900, 20, 25},
    {2000, 7, 3},  {2000, 9, 2},  {2000, 10, 4}, {2000, 14, 17}, {2000, 15, 25},
    {2100, 7, 3},  {2100, 9, 2},  {2100, 10, 4}, {2100, 16, 17}, {2100, 17, 25},
    {2200, 7, 3},  {2200, 13, 17}, {2200, 14, 25},
    {2300, 7, 3},  {2300, 16, 17}, {2300, 17, 25},
    {2400, 7, 3},  {2400, 17, 17}, {2400, 18, 25},
    {2500, 7, 3},  {2500, 8, 2},  {2500, 12, 2}, {2500, 14, 4}, {2500, 25, 4}, {2500, 32, 17}, {2500, 33, 25},
    {2600, 7, 3},  {2600, 8, 2},  {2600, 12, 2}, {2600, 14, 4}, {2600, 22, 4}, {2600, 32, 4},  {2600, 36, 26},
    {2600, 39, 17}, {2600, 40, 25},
    {2700, 7, 3},  {2700, 13, 4}, {2700, 14, 7}, {2700, 15, 17}, {2700, 16, 25},
    {2800, 7, 3},  {2800, 11, 4}, {2800, 15, 9}, {2800, 16, 17}, {2800, 17, 25},
    {2900, 7, 3},  {2900, 15, 4}, {2900, 20, 18}, {2900, 21, 17}, {2900, 22, 25},
    {3000, 7, 3},  {3000, 18, 16}, {3000, 19, 17}, {3000, 20, 25},
    {3100, 7, 3},  {3100, 14, 4}, {3100, 21, 19}, {3100, 22, 17}, {3100, 23, 25},
    {3200, 15, 11}, {3200, 16, 2}, {3200, 18, 17}, {3200, 19, 25},
    {3300, 7, 3},  {3300, 8, 2},  {3300, 9, 2},  {3300, 10, 2}, {3300, 11, 4}, {3300, 12, 4},  {3300, 13, 4},
    {3300, 14, 4}, {3300, 33, 8}, {3300, 34, 17}, {3300, 35, 25},
    {3400, 7, 3},  {3400, 8, 4},  {3400, 13, 12}, {3400, 18, 17}, {3400, 19, 25},
    {3500, 7, 3},  {3500, 8, 2},  {3500, 13, 13}, {3500, 14, 14}, {3500, 17, 2}, {3500, 23, 4}, {3500, 30, 17},
    {3500, 31, 25},
    {3600, 7, 15}, {3600, 8, 17}, {3600, 9, 25},
    {3700, 7, 3},  {3700, 9, 1},  {3700, 13, 2}, {3700, 14, 4}, {3700, 17, 17}, {3700, 18, 25},
    {3800, 7, 3},  {3800, 21, 20}, {3800, 22, 17}, {3800, 23, 25},
    {3900, 7, 3},  {3900, 9, 17}, {3900, 10, 25},
    {4000, 7, 3},  {4000, 16, 21}, {4000, 17, 17}, {4000, 18, 25},
    {4100, 7, 3},  {4100, 9, 2},  {4100, 13, 4}, {4100, 15, 2}, {4100, 21, 4}, {4100, 32, 22}, {4100, 33, 17},
    {4100, 34, 25},
    {4200, 7, 3},  {4200, 9, 2},  {4200, 13, 4}, {4200, 15, 2}, {4200, 21, 4}, {4200, 30, 23}, {4200, 31, 17},
    {4200, 32, 25},
    {4300, 7, 3},  {4300, 9, 2},  {4300, 13, 4}, {4300, 15, 2}, {4300, 21, 4}, {4300, 35, 24}, {4300, 36, 17},
    {4300, 37, 25},
    {4400, 9, 17}, {4400, 10, 25},
    {4500, 7, 3},  {4500, 20, 17}, {4500, 21, 25},
};

// Patterns tried in order by EditTypeFromExtension.
constexpr std::pair<const char*, int32_t> kExtensionPatterns[] = {
    {"*.Ex;*.SkinEx", 3},       {"*.FontEx", 4},          {"*.CurEx", 10},
    {"*.TabDataEx", 6},         {"*.ListDataEx", 9},      {"*.ToolbarBtnEx", 7},
    {"*.CtrlBtnEx", 5},         {"*.ElemEx", 17},         {"*.LayoutEx", 25},
    {"*.AttrEx", 15},           {"*.IntsEx", 12},         {"*.WebPageEx", 11},
    {"*.SuperListDataEx", 16},  {"*.FormListDataEx", 20}, {"*.TreeListDataEx", 19},
    {"*.IcoListDataEx", 18},    {"*.PieChartDataEx", 21}, {"*.CurveChartDataEx", 23},
    {"*.BarChartDataEx", 22},   {"*.CandleChartDataEx", 24}, {"*.json", -555555},
    {"*.DownListDataEx", 26},   {"*.MenuDataEx", 27},     {"*.CalendarDataEx", 8},
    // Last, so no other extension changes: a text file opens in the text editor, not as a skin
    // that OK would write over it.
    {"*.txt", 2},
    // Likewise a saved rich-text format opens in its own editor.
    {"*.CharFormatEx", 13},
    {"*.ParaFormatEx", 14},
};

// The lead-byte range of code page 936: such a byte and the one after it form one character.
bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Whether one of `pattern`'s extensions ("*.A;*.B") begins with this extension (".a"), in any
// letter case, as the file system compares names: "a.TXT" is a text, "a.Font" a font and "a.D"
// a drop list.
bool PatternNamesExtension(std::string_view pattern, std::string_view extension) {
  // Only ASCII letters fold; bytes of double-byte characters compare as they are.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  size_t start = 0;
  while (start < pattern.size()) {
    // With no further ';', find gives npos and min clamps it to the end, so the last entry is read
    // too; start then passes the size and the loop stops.
    const size_t end = std::min(pattern.find(';', start), pattern.size());
    std::string_view entry = pattern.substr(start, end - start);
    if (entry.starts_with('*')) entry.remove_prefix(1);
    // A prefix test, dot included: ".Font" (5 chars) matches ".FontEx" (7), but ".SkinExx" matches
    // no entry and the caller falls back to skin.
    if (extension.size() <= entry.size() &&
        std::ranges::equal(entry.substr(0, extension.size()), extension, {}, lower, lower))
      return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

// Three types have hand-written strings whose folder or extension differs from their name (skin
// lives in "skinList", the material library in "resources" with ".skinrc"); the rest are composed
// from NameOf.
std::string EditTypeInfo(int32_t edit_type, int32_t field, std::string_view library_folder) {
  const std::string folder(library_folder);
  switch (edit_type) {
    case kEditTypeImage:
      switch (field) {
        case kEditTypeName: return "Image";
        case kEditTypeFilter:
          return "所有图片(*.jpg;*.bmp;*.png;*.gif)|*.jpg;*.bmp;*.png;*.gif|JPEG图片(*.jpg)|*.jpg|"
                 "位图文件(*.bmp)|*.bmp|PNG图片文件(*.png)|*.png|所有文件(*.*)|*.*";
        case kEditTypeFolder: return folder + "\\Image";
        case kEditTypeWildcard: return "*.jpg;*.bmp;*.png;*.gif";
        case kEditTypeExtension: return ".png";
      }
      // A field outside the enumeration gives an empty string for every type.
      return "";
    case kEditTypeSkin:
      switch (field) {
        case kEditTypeName: return "SkinEx";
        case kEditTypeFilter: return "皮肤文件(*.SkinEx;*.Ex)|*.SkinEx;*.Ex|所有文件(*.*)|*.*";
        case kEditTypeFolder: return folder + "\\skinList";
        case kEditTypeWildcard: return "*.Ex;*.SkinEx";
        case kEditTypeExtension: return ".SkinEx";
      }
      return "";
    case kEditTypeMaterialLibrary:
      switch (field) {
        case kEditTypeName: return "json";
        case kEditTypeFilter:
          return "所有图片(*.jpg;*.bmp;*.png;*.gif;*.json;*.skinrc)|*.jpg;*.bmp;*.png;*.gif;*.json;*.skinrc|"
                 "所有文件(*.*)|*.*";
        case kEditTypeFolder: return folder + "\\resources";
        case kEditTypeWildcard: return "*.json;*.jpg;*.bmp;*.png;*.gif;*.skinrc";
        case kEditTypeExtension: return ".skinrc";
      }
      return "";
  }
  const std::string name = NameOf(edit_type);
  switch (field) {
    case kEditTypeName: return name;
    // Dialog filters are "description|pattern" pairs; for type 4 this yields
    // "FontEx(*.FontEx)|*.FontEx|" followed by the all-files pair.
    case kEditTypeFilter: return ReplaceAll("DATATYPE(*.DATATYPE)|*.DATATYPE|所有文件(*.*)|*.*", "DATATYPE", name);
    // With library folder "L", type 4 gives "L\FontEx"; the folder is expected without a trailing
    // backslash.
    case kEditTypeFolder: return folder + "\\" + name;
    case kEditTypeWildcard: return "*." + name;
    case kEditTypeExtension: return "." + name;
  }
  return "";
}

int32_t EditTypeForProperty(int32_t control_kind, int32_t property_index, const NoticeFn& notice) {
  // A negative kind is the edit type negated, so -4 gives 4; INT32_MIN has no positive counterpart
  // in int32_t and gives 0 instead.
  if (control_kind < 0) return control_kind == INT32_MIN ? 0 : -control_kind;
  // Property 5 is the cursor for every non-negative kind, checked before the table, so a table row
  // for property 5 could never apply.
  if (property_index == 5) return kEditTypeCursor;
  for (const auto& entry : kPropertyTable)
    if (entry.kind == control_kind && entry.property == property_index) return entry.edit_type;
  // The notice names the kind and index, as in "1000,99", and the caller still gets 0.
  if (notice)
    notice(std::to_string(control_kind) + "," + std::to_string(property_index) + "类型不被支持!需要修改编辑器源码:",
           "重要提示");
  return 0;
}

// A backslash or a space forgets any dot seen so far, so only a dot in the last space-free
// component counts: "a.b c" and "x.d\name" give "", while "a.tar.gz" gives ".gz".
std::string GetFileExtension(std::string_view path) {
  size_t dot = std::string_view::npos;
  for (size_t i = 0; i < path.size();) {
    const auto c = static_cast<unsigned char>(path[i]);
    if (c == '\\' || c == ' ') {
      dot = std::string_view::npos;
    } else if (c == '.') {
      dot = i;
    }
    // The trail byte of a double-byte character is skipped unexamined, so a trail byte equal to
    // '\' or '.' neither resets nor sets the dot; a lead byte in the last position steps by one.
    i += (IsLeadByte(c) && i + 1 < path.size()) ? 2 : 1;
  }
  return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

int32_t EditTypeFromExtension(std::string_view path) {
  const std::string extension = GetFileExtension(path);
  // No extension, or a bare ".", opens as a skin.
  if (extension.size() < 2) return kEditTypeSkin;
  // Patterns are tried in table order, so a short extension goes to the earliest entry it begins:
  // ".C" reaches ".CurEx" (10) before ".CtrlBtnEx", and ".T" reaches ".TabDataEx" (6).
  for (const auto& [pattern, edit_type] : kExtensionPatterns)
    if (PatternNamesExtension(pattern, extension)) return edit_type;
  return kEditTypeSkin;
}

}  // namespace lumo
