/*
 * Serves PanelControlPort in a framework window. Properties and clones go through the framework's
 * calls, while placement in a box, parenting and drop lists go through the engine control bound to
 * each form control. ScreenHeight uses the screenHeight hook when one is set and the real screen
 * otherwise.
 */
#pragma once
// The parameter panel's controls in a framework window: clones by the framework, placement and
// drop lists through the engine's control commands.
#include <functional>

#include "editors/params/panel_control_port.h"

namespace lumo::editors {

class FrameworkPanelPort final : public PanelControlPort {
 public:
  // The screen height; tests give their own.
  std::function<int32_t()> screenHeight;

  FormControl Clone(FormControl templ, std::string_view tag) override;
  bool Exists(FormControl control) override;
  void Destroy(FormControl control) override;
  void Move(FormControl control, int32_t left, int32_t top, int32_t width, int32_t height) override;
  void Set(FormControl control, int32_t number, const framework::PropertyValue& value) override;
  framework::PropertyValue Get(FormControl control, int32_t number) override;
  void InsertInto(FormControl box, FormControl control, int32_t left, int32_t top) override;
  void SetParent(FormControl control, FormControl parent) override;
  // Rewrites the text, then moves the caret by the change in length, clamped to the new text.
  void PutBackText(FormControl field, int32_t number, std::string_view text) override;
  // Takes focus only when no window holds the keys and this program is active; otherwise it
  // returns false.
  bool Focus(FormControl control) override;
  void GiveKeys(FormControl control) override;
  void CloseDropList(FormControl combo) override;
  void PopUpDropList(FormControl combo) override;
  void AddDropItem(FormControl combo, int32_t data, std::string_view title) override;
  int32_t DropItemCount(FormControl combo) override;
  int32_t DropItemData(FormControl combo, int32_t index) override;
  std::string DropItemTitle(FormControl combo, int32_t index) override;
  framework::Bytes DropItemTitleBytes(FormControl combo, int32_t index) override;
  void SendWheel(FormControl scrollBar, int32_t a1, int32_t a2, int32_t a3, int32_t a4) override;
  int32_t ScreenHeight() override;
  bool CtrlDown() override;
  FormControl EventControl() override;
};

}  // namespace lumo::editors
