#include "engine/controls/control_kinds.h"

#include <array>

namespace lumo::engine {
namespace {

constexpr std::array kKinds = {
    EngineKind{1, "WindowEx", "窗口EX", 1000, true, 11, 20, "ffiiibibbbbiiiiibitbb"},
    EngineKind{3, "MinutesboxEx", "分组框EX", 1200, true, 0, 17, "ffiiibibbiibibitbb"},
    EngineKind{4, "SelectthefolderEx", "选择夹EX", 1300, true, 12, 20, "ffiiibibniiiiiiibbbb"},
    EngineKind{5, "PictureBoxEx", "图片框EX", 1400, true, 0, 17, "ffiiibibbiifiiibb"},
    EngineKind{6, "LabelEx", "标签EX", 1500, false, 0, 15, "ffiiibibiibitibb"},
    EngineKind{7, "ButtonEx", "按钮EX", 1600, false, 0, 14, "ffiiibibbbiitbb"},
    EngineKind{8, "ImagebuttonEx", "图片按钮EX", 1700, false, 0, 12, "ffiiibibfibb"},
    EngineKind{9, "SuperbuttonEx", "超级按钮EX", 1800, false, 0, 19, "ffiiibibfbiiibbiitbb"},
    EngineKind{10, "MultifunctionButtonEx", "多功能按钮EX", 1900, false, 10, 20, "ffiiibibiiibiiibbitbb"},
    EngineKind{11, "RadiobuttonEx", "单选框EX", 2000, false, 0, 15, "ffiiibibfbbiitbb"},
    EngineKind{12, "ChoiceboxEx", "选择框EX", 2100, false, 0, 17, "ffiiibibfbbiitiibb"},
    EngineKind{13, "ProgressbarEx", "进度条EX", 2200, false, 0, 15, "ffiiibibiiiiibb"},
    EngineKind{14, "SliderbarEx", "滑块条EX", 2300, false, 1, 18, "ffiiibibiiiiiifibb"},
    EngineKind{15, "ScrollbarEx", "滚动条EX", 2400, false, 1, 19, "ffiiibibiiiiiiiffbb"},
    EngineKind{16, "EditboxEx", "编辑框EX", 2500, true, 1, 32, "ffiiibibbiiibibiiiiiffiiibiiiittbb"},
    EngineKind{17, "ComboboxEx", "组合框EX", 2600, true, 2, 39, "ffiiibibbiiibibiiiiiiibiiiiiiiiibfiibttbb"},
    EngineKind{18, "ToolbarEx", "工具条EX", 2700, false, 10, 17, "ffiiibibifiiibbbb"},
    EngineKind{19, "ListboxEx", "列表框EX", 2800, false, 10, 18, "ffiiibibiiibffibbb"},
    EngineKind{20, "IcoListboxEx", "图标列表框EX", 2900, false, 10, 23, "ffiiibibiiiiiiibiifibbb"},
    EngineKind{21, "SuperListboxEx", "超级列表框EX", 3000, false, 13, 21, "ffiiibibiiiifffiiibbb"},
    EngineKind{22, "TreeListEx", "树形列表框EX", 3100, false, 11, 24, "ffiiibibifiiiibiiifiibbb"},
    EngineKind{23, "WebBrowserEx", "浏览框EX", 3200, false, 14, 20, "ffiiibifiiffffibbibb"},
    EngineKind{24, "CalendarBoxEx", "日历框EX", 3300, true, 10, 33, "ffiiibibbbbbbbbiiiiiiififiiiiitttbbb"},
    EngineKind{25, "ColorPickEx", "选色板EX", 3400, true, 1, 20, "ffiiibibbiifibiiiibb"},
    EngineKind{26, "RichEditEx", "富文本框EX", 3500, false, 3, 30, "ffiiibibbifiibbiibffiiibiiiittbb"},
    EngineKind{28, "AnimationbuttonEx", "动画按钮EX", 3700, true, 0, 18, "ffiiibibfbiiibbitbb"},
    EngineKind{29, "AdvancedFormEx", "高级表格EX", 3800, false, 14, 24, "ffiiibibiiiiiiiffifiibbb"},
    EngineKind{30, "SlideButtonEx", "滑动按钮EX", 3900, false, 1, 11, "ffiiibibfbb"},
    EngineKind{31, "PieChartEx", "饼型图EX", 4000, true, 1, 19, "ffiiibibiiiiiiifbbb"},
    EngineKind{32, "BarChartEx", "柱状图EX", 4100, true, 1, 33, "ffiiibibibiiibibiiiiibiiiiiiiittbbb"},
    EngineKind{33, "CurveChartEx", "曲线图Ex", 4200, true, 1, 31, "ffiiibibibiiibibiiiiibiiiiiittbbb"},
    EngineKind{34, "CandleChartEx", "烛线图Ex", 4300, true, 1, 36, "ffiiibibibiiibibiiiiibiiiiiiififittbbb"},
    EngineKind{35, "DrawPanelEx", "画板EX", 4400, true, 1, 11, "ffiiibiiibb"},
    EngineKind{36, "ScrollLayoutBoxEx", "滚动布局框EX", 4500, true, 6, 22, "ffiiibibiiiiiiiiiiiibb"},
};

}  // namespace

std::span<const EngineKind> EngineKinds() { return kKinds; }

const EngineKind* FindEngineKindByCode(int32_t code) {
  for (const auto& kind : kKinds)
    if (kind.code == code) return &kind;
  return nullptr;
}

const EngineKind* FindEngineKindByName(std::string_view name) {
  for (const auto& kind : kKinds)
    if (kind.name == name) return &kind;
  return nullptr;
}

int32_t TitlePropertyIndex(const EngineKind& kind) {
  const auto at = kind.types.find('t');
  return at == std::string_view::npos ? -1 : static_cast<int32_t>(at);
}

int32_t CheckedPropertyIndex(const EngineKind& kind) {
  switch (kind.code) {
    case 1700:  // image button: pressed-in state
    case kKindRadio:
    case kKindCheckBox:
    case 3900:  // slide button: on
      return 8;
    default:
      return -1;
  }
}

}  // namespace lumo::engine
