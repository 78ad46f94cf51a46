#pragma once
// What the parameter panel does to the controls of its window: copy, place, destroy, read and
// write properties by number, focus, and fill drop lists. The framework serves it in a window;
// tests give a recording stand-in.
#include <cstdint>
#include <string>
#include <string_view>

#include "itemdata/item_data_editor.h"
#include "platform/framework/property_value.h"

namespace lumo::editors {

using itemdata::FormControl;

class PanelControlPort {
 public:
  virtual ~PanelControlPort() = default;
  // A copy of the template with `tag` as its tag; control 0 when none could be made.
  virtual FormControl Clone(FormControl templ, std::string_view tag) = 0;
  virtual bool Exists(FormControl control) = 0;
  virtual void Destroy(FormControl control) = 0;
  virtual void Move(FormControl control, int32_t left, int32_t top, int32_t width, int32_t height) = 0;
  virtual void Set(FormControl control, int32_t number, const framework::PropertyValue& value) = 0;
  virtual framework::PropertyValue Get(FormControl control, int32_t number) = 0;
  // Puts the control into the group box at (left, top) of the box.
  virtual void InsertInto(FormControl box, FormControl control, int32_t left, int32_t top) = 0;
  // Makes the control a child of `parent`, placed by its layout.
  virtual void SetParent(FormControl control, FormControl parent) = 0;
  // Writes a typed field's text property anew, its caret kept as far from the end as it was: a
  // refused typing leaves the caret where it was typed.
  virtual void PutBackText(FormControl field, int32_t number, std::string_view text) = 0;
  // Gives the control the input focus; true when it holds it afterwards.
  virtual bool Focus(FormControl control) = 0;
  // Gives the control the system's keyboard too: after a window of its own closed, the keys are
  // nowhere until something takes them.
  virtual void GiveKeys(FormControl control) = 0;
  virtual void CloseDropList(FormControl combo) = 0;
  virtual void PopUpDropList(FormControl combo) = 0;
  virtual void AddDropItem(FormControl combo, int32_t data, std::string_view title) = 0;
  virtual int32_t DropItemCount(FormControl combo) = 0;
  virtual int32_t DropItemData(FormControl combo, int32_t index) = 0;
  // The title of a list item as code page 936 text and as engine text.
  virtual std::string DropItemTitle(FormControl combo, int32_t index) = 0;
  virtual framework::Bytes DropItemTitleBytes(FormControl combo, int32_t index) = 0;
  // The wheel turned over the scroll bar.
  virtual void SendWheel(FormControl scrollBar, int32_t a1, int32_t a2, int32_t a3, int32_t a4) = 0;
  virtual int32_t ScreenHeight() = 0;
  virtual bool CtrlDown() = 0;
  // The control that raised the event being handled.
  virtual FormControl EventControl() = 0;
};

}  // namespace lumo::editors
