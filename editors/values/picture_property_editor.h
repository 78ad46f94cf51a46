// The picture editor (edit type 1): the value is picture file bytes, shown by the picture box;
// the empty block means no picture. Bytes that are no picture are kept and handed back as they are.
#pragma once

#include <span>

#include "editors/skeleton/property_editor_window.h"

namespace lumo::editors {

class PicturePropertyEditor : public PropertyEditorWindow {
 public:
  PicturePropertyEditor();
  // A picture made elsewhere (the web picture editor) becomes the value while the window exists;
  // afterwards it is dropped.
  void DeliverEditedPicture(std::span<const uint8_t> picture);

 protected:
  void ShowBytes(std::span<const uint8_t> bytes) override;
  // The picture box does not change the picture: the value is the one kept.
  std::vector<uint8_t> CollectBytes() override { return Handoff().bytes; }
  void RunCommand(EditorCommand command) override;
};

}  // namespace lumo::editors
