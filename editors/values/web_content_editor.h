// The web-content editor (edit type 11): the mode drop-down, the address box and the base address
// box show a web-content value; the value is always written back in its current form.
#pragma once

#include "editors/skeleton/property_editor_window.h"

namespace lumo::editors {

class WebContentEditor : public PropertyEditorWindow {
 public:
  WebContentEditor();

 protected:
  void PrepareControls() override;
  void ShowBytes(std::span<const uint8_t> bytes) override;
  ReadFailure CheckBytes(std::span<const uint8_t> bytes) const override;
  std::vector<uint8_t> CollectBytes() override;
};

}  // namespace lumo::editors
