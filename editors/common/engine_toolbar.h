// An engine toolbar of an open window as `ToolbarButtons`.
#pragma once

#include "binding/command_frame.h"
#include "editors/common/toolbar_buttons.h"

namespace lumo::editors {

class EngineToolbar : public ToolbarButtons {
 public:
  explicit EngineToolbar(ControlRef toolbar) : toolbar_(toolbar) {}
  int32_t Count() const override;
  int32_t Data(int32_t index) const override;
  bool Selected(int32_t index) const override;
  void SetSelected(int32_t index, bool selected) override;

 private:
  ControlRef toolbar_;
};

}  // namespace lumo::editors
