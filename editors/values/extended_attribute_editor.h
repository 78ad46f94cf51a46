// The extended-attribute editor (edit type 15): the mode drop-down and the address, base address
// and initial parameters boxes show the four members of an attribute record.
#pragma once

#include "editors/skeleton/property_editor_window.h"

namespace lumo::editors {

class ExtendedAttributeEditor : public PropertyEditorWindow {
 public:
  ExtendedAttributeEditor();

 protected:
  void PrepareControls() override;
  void ShowBytes(std::span<const uint8_t> bytes) override;
  ReadFailure CheckBytes(std::span<const uint8_t> bytes) const override;
  std::vector<uint8_t> CollectBytes() override;
};

}  // namespace lumo::editors
