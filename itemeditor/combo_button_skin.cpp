/*
 * Builds the packed skin for the summary button on the tree items. It fills a skin info with a
 * version, the button kind, a name, an author, four parameters of 3 and four empty element
 * records, then packs it.
 */
#include "itemeditor/combo_button_skin.h"

#include "engine/abi/control_kinds.h"
#include "skin/skin_info.h"

namespace lumo::itemeditor {

std::vector<uint8_t> ComboButtonSkin() {
  skin::SkinInfo info;
  info.SetVersion(18);
  info.SetSkinKind(engine::kKindButton);
  info.SetSkinName("默认皮肤按钮");
  info.SetSkinAuthor("Lumo编辑");
  info.SetParam(1, 3);
  // Slot 1 is set and slots 2 to 4 are inserted after it, giving four parameters.
  for (int32_t i = 2; i <= 4; ++i) info.InsertParam(i, 3);
  // Empty elements: the packed form stores their field 0 as -1.
  skin::ElementRecord element{};
  element[0] = skin::kMaterialEmpty;
  info.SetElementValues(1, element);
  for (int32_t i = 2; i <= 4; ++i) info.InsertElementValues(i, element);
  return info.PackSkinInfo();
}

}  // namespace lumo::itemeditor
