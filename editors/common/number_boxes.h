// The number boxes of an editor window (edit boxes that hold one int32): what the user types is
// what the box can hold. Typing that makes no number, or more than the value can hold, is put back
// as the box showed it, the caret where it was typed; a value beyond the box's own limit is refused
// with a word beside the box. An empty box and a lone minus stay while the number is typed; once
// the typing ends (Enter, the focus leaves) the box shows what is stored.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace lumo::editors {

class NumberBoxes {
 public:
  // The word said when a typed value goes beyond what the box takes; empty when it is taken.
  using Limit = std::function<std::string(int32_t control, int32_t value)>;

  // A box of the window; `negative` false refuses a minus.
  void Add(int32_t control, bool negative = true) { boxes_[control].negative = negative; }
  void SetLimit(Limit limit) { limit_ = std::move(limit); }
  // The window the boxes are in, once made: each box's text as it shows now is what it holds.
  void SetWindow(int32_t window_id);
  bool Has(int32_t control) const { return boxes_.count(control) != 0; }

  // The box's content changed: true when the typing stands; false when it was put back (nothing
  // changed) or when the box itself is being set.
  bool OnChanged(int32_t control);

  // The typing ended: the box shows `stored`, what its value holds.
  void ShowStored(int32_t control, int32_t stored);

  // The box's text as it is now.
  std::string Text(int32_t control) const;

 private:
  struct Box {
    bool negative = true;
    std::string shown;
    bool known = false;
  };
  void PutBack(int32_t control, const std::string& text);

  std::map<int32_t, Box> boxes_;
  Limit limit_;
  int32_t window_id_ = 0;
  bool setting_ = false;
};

}  // namespace lumo::editors
