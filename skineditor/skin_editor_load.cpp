#include "skineditor/skin_editor_load.h"

namespace lumo::skineditor {

bool PrepareSkinForEditor(skin::SkinInfo& skin, std::span<const uint8_t> bytes, skin::SkinCatalogue& catalogue) {
  const bool whole = skin.LoadSkinInfo(bytes);
  skin::BuildSkinCatalogue(skin.GetSkinKind(), catalogue);
  while (skin.GetElementCount() < catalogue.ElementCount) skin.InsertElementValues(-1, skin::ElementRecord{});
  while (skin.GetParamCount() < catalogue.ParamCount) skin.InsertParam(-1, 0);
  return whole;
}

}  // namespace lumo::skineditor
