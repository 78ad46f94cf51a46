// The font editor (edit type 4): one `FontBlob` shown in the font controls and previewed on a
// label drawn in it.
#pragma once

#include "editors/font_colour/font_controls.h"
#include "editors/skeleton/property_editor_window.h"

namespace lumo::editors {

class FontPropertyEditor : public PropertyEditorWindow {
 public:
  FontPropertyEditor();

 protected:
  void AddHandlers(framework::HandlerMap& handlers) override;
  void PrepareControls() override;
  void ShowBytes(std::span<const uint8_t> bytes) override;
  ReadFailure CheckBytes(std::span<const uint8_t> bytes) const override;
  std::vector<uint8_t> CollectBytes() override;
  void RunCommand(EditorCommand command) override;

 private:
  void CopyText(const std::string& text) const;

  FontControls font_;
};

}  // namespace lumo::editors
