// A window with the engine's item controls filled with sample data: a toolbar, a tree of 1,000
// items, an icon list, a super list, a table with merged cells and a combo box, for the items demo.
#pragma once

#include <cstdint>

#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct ItemsDemoWindowIds {
  static constexpr int32_t kWindow = 1375802300;
  static constexpr int32_t kToolbar = 701;
  static constexpr int32_t kTree = 702;
  static constexpr int32_t kIconList = 703;
  static constexpr int32_t kSuperList = 704;
  static constexpr int32_t kTable = 705;
  static constexpr int32_t kComboBox = 706;
  static constexpr int32_t kMenuButton = 707;
  static constexpr int32_t kStatus = 708;
};

extern const lumo::framework::WindowLayout kItemsDemoWindowLayout;

}  // namespace lumo::forms
