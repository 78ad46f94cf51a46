// The layout editor (edit type 25): the position boxes, the four parameter boxes, the
// design-hidden box and the flexible-layout drop-downs show a layout record; the information box
// shows where the edited component and its parent are now.
#pragma once

#include <array>

#include "common/layout/layout_record.h"
#include "editors/common/number_boxes.h"
#include "editors/skeleton/property_editor_window.h"
#include "forms/layout_flex_lists.h"

namespace lumo::editors {

class LayoutEditor : public PropertyEditorWindow {
 public:
  LayoutEditor();

  // Fills the window from a value; builds a fresh record from the window (reserved fields 0).
  void ShowLayoutRecord(std::span<const uint8_t> bytes);
  std::vector<uint8_t> CollectLayoutRecord();

 protected:
  void PrepareControls() override;
  void AddHandlers(framework::HandlerMap& handlers) override;
  void ShowBytes(std::span<const uint8_t> bytes) override { ShowLayoutRecord(bytes); }
  ReadFailure CheckBytes(std::span<const uint8_t> bytes) const override { return CheckLayoutRecord(bytes); }
  std::vector<uint8_t> CollectBytes() override { return CollectLayoutRecord(); }

 private:
  std::string ControlText(int32_t control, int32_t number) const;
  int32_t StoredParameter(int32_t box) const;

  NumberBoxes parameters_;
};

}  // namespace lumo::editors
