#pragma once
// Icons of items. An item holds one holder of an engine image: taking an icon from a caller's
// value asks the engine's image loading (an image the engine issued and still holds gains a
// holder; a counted block of picture bytes is decoded into a new image), and letting it go
// gives that holder back. The Windows side fills the hooks; without them no icon is kept.
#include <cstdint>

#include "engine/abi/engine_abi.h"

namespace lumo::engine {

struct ItemIconHooks {
  // The caller's address as a held image (LoadImageEx mode 0): an image the engine holds gains
  // a holder, a block of picture bytes is decoded; 0 when neither.
  EngineAddress (*take)(EngineAddress source) = nullptr;
  // True for an image the engine issued and still holds, or a counted block it made: the only
  // values an int32 icon argument is taken as. Never dereferences anything else.
  bool (*known)(EngineAddress value) = nullptr;
  // Gives back one holder of an image that `take` answered.
  void (*release)(EngineAddress image) = nullptr;
};
void SetItemIconHooks(const ItemIconHooks& hooks);

// One holder of an image, given back when replaced or destroyed. A copy takes one more holder.
class ItemIcon {
 public:
  ItemIcon() = default;
  ~ItemIcon() { Clear(); }
  ItemIcon(ItemIcon&& other) noexcept : image_(other.image_) { other.image_ = 0; }
  ItemIcon& operator=(ItemIcon&& other) noexcept;
  ItemIcon(const ItemIcon& other) { Set(other.image_); }
  ItemIcon& operator=(const ItemIcon& other) {
    if (this != &other) Set(other.image_);
    return *this;
  }

  // Takes the icon from a caller's value (0 removes it); the previous image is let go.
  void Set(EngineAddress source);
  void Clear();
  EngineAddress image() const { return image_; }

 private:
  EngineAddress image_ = 0;
};

// An icon argument that arrives as int32 (the exports' form), widened by sign extension; 0 unless
// it names an image or block the engine holds.
EngineAddress IconArgument(int32_t value);

}  // namespace lumo::engine
