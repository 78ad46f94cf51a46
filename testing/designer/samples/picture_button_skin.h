// A button skin (kind 1600) with every slot of its layout, its element 1 a picture: the skin the
// material editor's runs start from. Packed by the engine module beside the test program.
#pragma once

#include <cstdint>
#include <vector>

#include "skin/skin_catalogue.h"
#include "skin/skin_info.h"
#include "testing/engine_module_beside.h"

namespace lumo::designer {

// Element 1 holds `picture` with `record`; the other elements are empty, the parameters 0.
inline skin::SkinInfo PictureButtonSkin(const std::vector<uint8_t>& picture, const skin::ElementRecord& record) {
  static const bool bound = (testing::BindEngineModuleBesideProgram(), true);
  (void)bound;
  skin::SkinCatalogue catalogue;
  skin::BuildSkinCatalogue(1600, catalogue);
  skin::SkinInfo skin;
  skin.LoadSkinInfo({});
  skin.SetSkinKind(1600);
  skin.InsertElement(-1, record, picture);
  skin::ElementRecord empty{};
  empty[0] = 1;
  for (int32_t e = 2; e <= catalogue.ElementCount; ++e) skin.InsertElement(-1, empty, {});
  for (int32_t p = 1; p <= catalogue.ParamCount; ++p) skin.InsertParam(-1, 0);
  return skin;
}

}  // namespace lumo::designer
