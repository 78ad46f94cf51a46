// The text editor (edit type 2): the value is the edit box's content as the engine keeps it
// (UTF-16LE engine text), handed in and taken back as bytes, never converted.
#pragma once

#include "editors/skeleton/property_editor_window.h"

namespace lumo::editors {

class TextPropertyEditor : public PropertyEditorWindow {
 public:
  TextPropertyEditor();

 protected:
  void ShowBytes(std::span<const uint8_t> bytes) override;
  std::vector<uint8_t> CollectBytes() override;
};

}  // namespace lumo::editors
