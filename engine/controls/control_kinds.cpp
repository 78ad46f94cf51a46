/*
 * Pairs every shared control kind with what only the engine needs: whether the kind holds child
 * controls, and one type letter per own property. The table is built at compile time. A
 * static_assert holds it to the shared table's order, so position i names the same kind in both
 * tables. Lookups by code or by name scan the table in order and give null for an unknown kind.
 */
#include "engine/controls/control_kinds.h"

#include <array>

namespace lumo::engine {
namespace {

// The shared record of `name` with the engine's part; a name the shared table lacks does not compile.
constexpr EngineKind Kind(std::string_view name, bool holds_controls, std::string_view types) {
  return {*FindControlKindByName(name), holds_controls, types};
}

// A types string's length is the kind's own property count. Every string here ends in 'b', because
// LayoutPropertyIndex takes the last property as the layout record.
constexpr std::array<EngineKind, kControlKinds.size()> kKinds = {{
    Kind("WindowEx", true, "ffiiibibbbbiiiiibitbb"),
    Kind("MinutesboxEx", true, "ffiiibibbiibibitbb"),
    Kind("SelectthefolderEx", true, "ffiiibibniiiiiiibbbb"),
    Kind("PictureBoxEx", true, "ffiiibibbiifiiibb"),
    Kind("LabelEx", false, "ffiiibibiibitibb"),
    Kind("ButtonEx", false, "ffiiibibbbiitbb"),
    Kind("ImagebuttonEx", false, "ffiiibibfibb"),
    Kind("SuperbuttonEx", false, "ffiiibibfbiiibbiitbb"),
    Kind("MultifunctionButtonEx", false, "ffiiibibiiibiiibbitbb"),
    Kind("RadiobuttonEx", false, "ffiiibibfbbiitbb"),
    Kind("ChoiceboxEx", false, "ffiiibibfbbiitiibb"),
    Kind("ProgressbarEx", false, "ffiiibibiiiiibb"),
    Kind("SliderbarEx", false, "ffiiibibiiiiiifibb"),
    Kind("ScrollbarEx", false, "ffiiibibiiiiiiiffbb"),
    Kind("EditboxEx", true, "ffiiibibbiiibibiiiiiffiiibiiiittbb"),
    Kind("ComboboxEx", true, "ffiiibibbiiibibiiiiiiibiiiiiiiiibfiibttbb"),
    Kind("ToolbarEx", false, "ffiiibibifiiibbbb"),
    Kind("ListboxEx", false, "ffiiibibiiibffibbb"),
    Kind("IcoListboxEx", false, "ffiiibibiiiiiiibiifibbb"),
    Kind("SuperListboxEx", false, "ffiiibibiiiifffiiibbb"),
    Kind("TreeListEx", false, "ffiiibibifiiiibiiifiibbb"),
    Kind("WebBrowserEx", false, "ffiiibifiiffffibbibb"),
    Kind("CalendarBoxEx", true, "ffiiibibbbbbbbbiiiiiiififiiiiitttbbb"),
    Kind("ColorPickEx", true, "ffiiibibbiifibiiiibb"),
    Kind("RichEditEx", false, "ffiiibibbifiibbiibffiiibiiiittbb"),
    Kind("AnimationbuttonEx", true, "ffiiibibfbiiibbitbb"),
    Kind("AdvancedFormEx", false, "ffiiibibiiiiiiiffifiibbb"),
    Kind("SlideButtonEx", false, "ffiiibibfbb"),
    Kind("PieChartEx", true, "ffiiibibiiiiiiifbbb"),
    Kind("BarChartEx", true, "ffiiibibibiiibibiiiiibiiiiiiiittbbb"),
    Kind("CurveChartEx", true, "ffiiibibibiiibibiiiiibiiiiiittbbb"),
    Kind("CandleChartEx", true, "ffiiibibibiiibibiiiiibiiiiiiififittbbb"),
    Kind("DrawPanelEx", true, "ffiiibiiibb"),
    Kind("ScrollLayoutBoxEx", true, "ffiiibibiiiiiiiiiiiibb"),
}};
// Compares by name, position by position, so a reordered or renamed entry stops the build.
constexpr bool SameOrderAsShared() {
  for (size_t i = 0; i < kKinds.size(); ++i)
    if (kKinds[i].name != kControlKinds[i].name) return false;
  return true;
}
static_assert(SameOrderAsShared());

}  // namespace

std::span<const EngineKind> EngineKinds() { return kKinds; }

const EngineKind* FindEngineKindByCode(int32_t code) {
  // A linear scan; the first kind with the code wins.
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
  // The first 't' is the title, even for a kind with several text properties. ButtonEx's
  // "ffiiibibbbiitbb" gives 12.
  const auto at = kind.types.find('t');
  return at == std::string_view::npos ? -1 : static_cast<int32_t>(at);
}

int32_t CheckedPropertyIndex(const EngineKind& kind) {
  switch (kind.code) {
    case kKindImageButton:  // image button: pressed-in state
    case kKindRadio:
    case kKindCheckBox:
    case kKindSlideButton:  // slide button: on
      // Index 8 is an 'f' property in each of these kinds' type strings; ImagebuttonEx's
      // "ffiiibibfibb", for example, has 'f' at 8.
      return 8;
    default:
      return -1;
  }
}

}  // namespace lumo::engine
