/*
 * A fixed table of control kinds, with lookups by number or by name, and rules for the type of a
 * property number. Numbers below kFirstOwnProperty are standard properties shared by every kind
 * and get their type from a fixed switch. Higher numbers are a kind's own properties, typed by one
 * letter each from that kind's own_types string. Windows add their title and always-on-top numbers
 * on top of the standard set.
 */
#include "platform/framework/kind_table.h"

#include <array>

namespace lumo::framework {
namespace {

// Both FindControlKind overloads scan this array in order and return the first match, so if two
// entries shared a number or a name, the later one could never be found. The numbers listed here
// skip 2 and 27.
constexpr std::array kKinds = {
    ControlKindInfo{1, "WindowEx", "窗口EX", 1000, true, 29, 11, 20, "ffiiibibbbbiiiiibitbb"},
    ControlKindInfo{3, "MinutesboxEx", "分组框EX", 1200, true, 26, 0, 17, "ffiiibibbiibibitbb"},
    ControlKindInfo{4, "SelectthefolderEx", "选择夹EX", 1300, true, 28, 12, 20, "ffiiibibniiiiiiibbbb"},
    ControlKindInfo{5, "PictureBoxEx", "图片框EX", 1400, true, 25, 0, 17, "ffiiibibbiifiiibb"},
    ControlKindInfo{6, "LabelEx", "标签EX", 1500, false, 24, 0, 15, "ffiiibibiibitibb", 20},
    ControlKindInfo{7, "ButtonEx", "按钮EX", 1600, false, 23, 0, 14, "ffiiibibbbiitbb", 20},
    ControlKindInfo{8, "ImagebuttonEx", "图片按钮EX", 1700, false, 20, 0, 12, "ffiiibibfibb"},
    ControlKindInfo{9, "SuperbuttonEx", "超级按钮EX", 1800, false, 28, 0, 19, "ffiiibibfbiiibbiitbb"},
    ControlKindInfo{10, "MultifunctionButtonEx", "多功能按钮EX", 1900, false, 29, 10, 20, "ffiiibibiiibiiibbitbb"},
    ControlKindInfo{11, "RadiobuttonEx", "单选框EX", 2000, false, 24, 0, 15, "ffiiibibfbbiitbb"},
    ControlKindInfo{12, "ChoiceboxEx", "选择框EX", 2100, false, 26, 0, 17, "ffiiibibfbbiitiibb"},
    ControlKindInfo{13, "ProgressbarEx", "进度条EX", 2200, false, 23, 0, 15, "ffiiibibiiiiibb"},
    ControlKindInfo{14, "SliderbarEx", "滑块条EX", 2300, false, 26, 1, 18, "ffiiibibiiiiiifibb"},
    ControlKindInfo{15, "ScrollbarEx", "滚动条EX", 2400, false, 27, 1, 19, "ffiiibibiiiiiiiffbb"},
    ControlKindInfo{16, "EditboxEx", "编辑框EX", 2500, true, 42, 1, 32, "ffiiibibbiiibibiiiiiffiiibiiiittbb", 38},
    ControlKindInfo{17, "ComboboxEx", "组合框EX", 2600, true, 49, 2, 39, "ffiiibibbiiibibiiiiiiibiiiiiiiiibfiibttbb", 45},
    ControlKindInfo{18, "ToolbarEx", "工具条EX", 2700, false, 25, 10, 17, "ffiiibibifiiibbbb"},
    ControlKindInfo{19, "ListboxEx", "列表框EX", 2800, false, 26, 10, 18, "ffiiibibiiibffibbb"},
    ControlKindInfo{20, "IcoListboxEx", "图标列表框EX", 2900, false, 31, 10, 23, "ffiiibibiiiiiiibiifibbb"},
    ControlKindInfo{21, "SuperListboxEx", "超级列表框EX", 3000, false, 29, 13, 21, "ffiiibibiiiifffiiibbb"},
    ControlKindInfo{22, "TreeListEx", "树形列表框EX", 3100, false, 32, 11, 24, "ffiiibibifiiiibiiifiibbb"},
    ControlKindInfo{23, "WebBrowserEx", "浏览框EX", 3200, false, 28, 14, 20, "ffiiibifiiffffibbibb"},
    ControlKindInfo{24, "CalendarBoxEx", "日历框EX", 3300, true, 44, 10, 33, "ffiiibibbbbbbbbiiiiiiififiiiiitttbbb"},
    ControlKindInfo{25, "ColorPickEx", "选色板EX", 3400, true, 28, 1, 20, "ffiiibibbiifibiiiibb"},
    ControlKindInfo{26, "RichEditEx", "富文本框EX", 3500, false, 40, 3, 30, "ffiiibibbifiibbiibffiiibiiiittbb"},
    ControlKindInfo{28, "AnimationbuttonEx", "动画按钮EX", 3700, true, 27, 0, 18, "ffiiibibfbiiibbitbb"},
    ControlKindInfo{29, "AdvancedFormEx", "高级表格EX", 3800, false, 32, 14, 24, "ffiiibibiiiiiiiffifiibbb"},
    ControlKindInfo{30, "SlideButtonEx", "滑动按钮EX", 3900, false, 19, 1, 11, "ffiiibibfbb"},
    ControlKindInfo{31, "PieChartEx", "饼型图EX", 4000, true, 27, 1, 19, "ffiiibibiiiiiiifbbb"},
    ControlKindInfo{32, "BarChartEx", "柱状图EX", 4100, true, 43, 1, 33, "ffiiibibibiiibibiiiiibiiiiiiiittbbb"},
    ControlKindInfo{33, "CurveChartEx", "曲线图Ex", 4200, true, 41, 1, 31, "ffiiibibibiiibibiiiiibiiiiiittbbb"},
    ControlKindInfo{34, "CandleChartEx", "烛线图Ex", 4300, true, 46, 1, 36, "ffiiibibibiiibibiiiiibiiiiiiififittbbb"},
    ControlKindInfo{35, "DrawPanelEx", "画板EX", 4400, true, 19, 1, 11, "ffiiibiiibb"},
    ControlKindInfo{36, "ScrollLayoutBoxEx", "滚动布局框EX", 4500, true, 30, 6, 22, "ffiiibibiiiiiiiiiiiibb"},
    // The framework's own kinds.
    // Event 0: button pressed, edit content changed.
    ControlKindInfo{kNativeButtonKind, "NativeButton", "按钮", 0, false, 9, 0, 0, "t", kNativeTextProperty, true},
    ControlKindInfo{kNativeLabelKind, "NativeLabel", "标签", 0, false, 9, 0, 0, "t", kNativeTextProperty, true},
    ControlKindInfo{kNativeEditKind, "NativeEdit", "编辑框", 0, false, 10, 0, 0, "tf", kNativeTextProperty, true},
};

// Any letter outside i, n, f, t and b, including an unexpected one in a table string, yields kNone
// rather than failing.
PropertyType TypeOfLetter(char letter) {
  switch (letter) {
    case 'i': return PropertyType::kInt;
    case 'n': return PropertyType::kNonNegativeInt;
    case 'f': return PropertyType::kFlag;
    case 't': return PropertyType::kText;
    case 'b': return PropertyType::kBytes;
    default: return PropertyType::kNone;
  }
}

// Only the listed standard numbers have a type; any other number below kFirstOwnProperty gives
// kNone. kCursor is reachable only here, since no letter maps to it.
PropertyType StandardType(int32_t number) {
  switch (number) {
    case kPropLeft:
    case kPropTop:
    case kPropWidth:
    case kPropHeight: return PropertyType::kInt;
    case kPropTag: return PropertyType::kText;
    case kPropVisible:
    case kPropDisabled: return PropertyType::kFlag;
    case kPropCursor: return PropertyType::kCursor;
    default: return PropertyType::kNone;
  }
}

}  // namespace

// The span views the static array, so it stays valid for the whole program.
std::span<const ControlKindInfo> ControlKinds() { return kKinds; }

// A linear scan of the table; returns nullptr when no kind has this number.
const ControlKindInfo* FindControlKind(int32_t number) {
  for (const auto& kind : kKinds) {
    if (kind.number == number) return &kind;
  }
  return nullptr;
}

// Matches either the name or shown_as exactly, byte for byte. For example "ButtonEx" and "按钮EX"
// both find kind 7, while "按钮" finds NativeButton instead, because it lacks the EX suffix.
const ControlKindInfo* FindControlKind(std::string_view name) {
  for (const auto& kind : kKinds) {
    if (kind.name == name || kind.shown_as == name) return &kind;
  }
  return nullptr;
}

// Negative numbers are rejected first, then standard numbers are resolved, and only then is the
// number turned into an index into the kind's own letters.
PropertyType PropertyTypeOf(const ControlKindInfo& kind, int32_t number) {
  if (number < 0) return PropertyType::kNone;
  if (number < kFirstOwnProperty) return StandardType(number);
  const auto index = static_cast<size_t>(OwnPropertyIndex(number));
  // Own property numbers past the end of the letter string give kNone. For example, with own_types
  // "tf", index 0 is kText, index 1 is kFlag and index 2 is kNone.
  if (index >= kind.own_types.size()) return PropertyType::kNone;
  return TypeOfLetter(kind.own_types[index]);
}

// The title and always-on-top numbers are tested before the standard switch, so they win over it.
// Windows have no own properties, so every number at or above kFirstOwnProperty is kNone.
PropertyType WindowPropertyTypeOf(int32_t number) {
  if (number == kWindowPropTitle) return PropertyType::kText;
  if (number == kWindowPropAlwaysOnTop) return PropertyType::kFlag;
  return number < kFirstOwnProperty ? StandardType(number) : PropertyType::kNone;
}

}  // namespace lumo::framework
