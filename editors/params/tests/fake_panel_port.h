/*
 * FakePanelPort implements PanelControlPort in memory so panel tests can inspect what the panel
 * did. It records each control's properties by number, its parent, placement, drop-list items and
 * pop-ups, and it records focus, destroyed ids, closed lists and forwarded wheel events. Public
 * fields such as ctrl, screenHeight, eventControl and focusable are set by a test before it raises
 * an event, and the panel reads them back through the port methods. Every FormControl it returns
 * names window kWindow, and lookups use only the control id.
 */
#pragma once
// A recording stand-in for the panel's controls: properties by number, parents, drop lists and
// focus, in one window.
#include <map>
#include <string>
#include <vector>

#include "editors/params/panel_control_port.h"

namespace lumo::editors::testing {

struct FakeControl {
  // 0 for controls made by Add; for a clone, the id of the template it was copied from.
  int32_t templateId = 0;
  std::map<int32_t, framework::PropertyValue> props;
  int32_t parent = 0;  // the box or edit it was put into
  int32_t left = 0, top = 0, width = 0, height = 0;
  std::vector<std::pair<int32_t, std::string>> items;  // drop-list items: data and title
  // How many times PopUpDropList was called on this combo.
  int popUps = 0;
};

class FakePanelPort : public PanelControlPort {
 public:
  // The window part of every FormControl handed out; lookups ignore it.
  static constexpr int32_t kWindow = 1;
  std::map<int32_t, FakeControl> controls;
  std::vector<int32_t> destroyed;    // in order
  std::vector<int32_t> closedLists;  // drop lists closed, in order
  int32_t focus = 0;
  // When false, Focus and GiveKeys leave focus unchanged.
  bool focusable = true;
  // Answered by ScreenHeight.
  int32_t screenHeight = 600;
  // Answered by CtrlDown, so a test sets it before raising a key event.
  bool ctrl = false;
  // The id EventControl reports as the control raising the current event.
  int32_t eventControl = 0;
  // The four arguments of each SendWheel call, in order; the target control is not kept.
  std::vector<std::array<int32_t, 4>> wheels;
  int missingTouches = 0;  // reads and writes of controls that are gone

  int32_t Add(std::map<int32_t, framework::PropertyValue> props = {});
  // Throws std::out_of_range for an id that was never added or was destroyed.
  FakeControl& At(int32_t id) { return controls.at(id); }
  // Goes through Get, so reading a gone control counts a missing touch and answers an empty value.
  framework::PropertyValue Prop(int32_t id, int32_t number) { return Get({kWindow, id}, number); }
  int32_t Int(int32_t id, int32_t number);
  std::string Text(int32_t id, int32_t number);
  framework::Bytes Bytes(int32_t id, int32_t number);
  // The live control with this tag, 0 when none.
  int32_t Tagged(const std::string& tag);

  FormControl Clone(FormControl templ, std::string_view tag) override;
  bool Exists(FormControl c) override { return controls.count(c.control) != 0; }
  void Destroy(FormControl c) override;
  void Move(FormControl c, int32_t left, int32_t top, int32_t width, int32_t height) override;
  void Set(FormControl c, int32_t number, const framework::PropertyValue& value) override;
  framework::PropertyValue Get(FormControl c, int32_t number) override;
  void InsertInto(FormControl box, FormControl c, int32_t left, int32_t top) override;
  void SetParent(FormControl c, FormControl parent) override { At(c.control).parent = parent.control; }
  // Stores the text as a std::string property, and through Set, so a gone control is only counted.
  void PutBackText(FormControl c, int32_t number, std::string_view text) override { Set(c, number, std::string(text)); }
  bool Focus(FormControl c) override;
  // Giving keys is recorded the same way as focus.
  void GiveKeys(FormControl c) override { Focus(c); }
  void CloseDropList(FormControl combo) override { closedLists.push_back(combo.control); }
  void PopUpDropList(FormControl combo) override { ++At(combo.control).popUps; }
  void AddDropItem(FormControl combo, int32_t data, std::string_view title) override;
  int32_t DropItemCount(FormControl combo) override;
  int32_t DropItemData(FormControl combo, int32_t index) override;
  std::string DropItemTitle(FormControl combo, int32_t index) override;
  framework::Bytes DropItemTitleBytes(FormControl combo, int32_t index) override;
  void SendWheel(FormControl, int32_t a1, int32_t a2, int32_t a3, int32_t a4) override {
    wheels.push_back({a1, a2, a3, a4});
  }
  int32_t ScreenHeight() override { return screenHeight; }
  bool CtrlDown() override { return ctrl; }
  FormControl EventControl() override { return {kWindow, eventControl}; }

 private:
  // The next id Add hands out; it only grows.
  int32_t next_ = 1;
};

}  // namespace lumo::editors::testing
