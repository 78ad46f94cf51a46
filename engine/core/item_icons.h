#pragma once
// Icons of items. An item holds one holder of an engine image: taking an icon from a caller's
// pointer-sized value asks the engine's image loading (an image handle the engine issued and
// still holds gains a holder; the address of a block of picture bytes is decoded into a new
// image), and letting it go gives that holder back. The Windows side fills the hooks; without
// them no icon is kept.
#include <cstdint>

#include "engine/abi/engine_abi.h"

namespace lumo::engine {

struct ItemIconHooks {
  // The caller's value as a held image (LoadImageEx mode 0): an image the engine holds gains a
  // holder, a block of picture bytes is decoded; 0 when neither.
  int32_t (*take)(EngineAddress source) = nullptr;
  // Gives back one holder of an image that `take` answered.
  void (*release)(int32_t image) = nullptr;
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
  int32_t image() const { return image_; }

 private:
  int32_t image_ = 0;
};

// An item of a store: its plain fields and one holder of its icon.
template <class Fields>
struct ItemWithIcon : Fields {
  ItemIcon icon;
};

// The values new items of a store start with: the same plain fields and a caller's icon value
// (an engine image or a counted block of picture bytes).
template <class Fields>
struct NewItemValues : Fields {
  EngineAddress icon = 0;
};

// Gives the item the values' fields and its own holder of their icon.
template <class Fields>
void TakeNewItemValues(ItemWithIcon<Fields>& item, const NewItemValues<Fields>& values) {
  static_cast<Fields&>(item) = values;
  item.icon.Set(values.icon);
}

}  // namespace lumo::engine
