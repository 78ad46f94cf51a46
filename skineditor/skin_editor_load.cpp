/*
 * Loads skin bytes and pads the skin to its kind's catalogue; the byte overload reads first, then
 * runs the padding overload.
 */
#include "skineditor/skin_editor_load.h"

namespace lumo::skineditor {

skin::SkinBytesForm PrepareSkinForEditor(skin::SkinInfo& skin, std::span<const uint8_t> bytes,
                                         skin::SkinCatalogue& catalogue) {
  const skin::SkinBytesForm form = skin.LoadSkinBytes(bytes);
  PrepareSkinForEditor(skin, catalogue);
  return form;
}

void PrepareSkinForEditor(skin::SkinInfo& skin, skin::SkinCatalogue& catalogue) {
  // The catalogue is rebuilt before padding, since the counts compared come from it.
  skin::BuildSkinCatalogue(skin.GetSkinKind(), catalogue);
  while (skin.GetElementCount() < catalogue.ElementCount) skin.InsertElementValues(-1, skin::ElementRecord{});
  while (skin.GetParamCount() < catalogue.ParamCount) skin.InsertParam(-1, 0);
}

}  // namespace lumo::skineditor
