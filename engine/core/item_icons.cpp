#include "engine/core/item_icons.h"

#include "engine/core/core_state.h"

namespace lumo::engine {
namespace {
ItemIconHooks& Hooks() { return CoreArea().item_icon_hooks; }
}  // namespace

void SetItemIconHooks(const ItemIconHooks& hooks) { Hooks() = hooks; }

ItemIcon& ItemIcon::operator=(ItemIcon&& other) noexcept {
  if (this != &other) {
    Clear();
    image_ = other.image_;
    other.image_ = 0;
  }
  return *this;
}

void ItemIcon::Set(EngineAddress source) {
  // Take the new one first: the source may be the image this item already holds.
  const int32_t taken = source && Hooks().take ? Hooks().take(source) : 0;
  Clear();
  image_ = taken;
}

void ItemIcon::Clear() {
  if (image_ && Hooks().release) Hooks().release(image_);
  image_ = 0;
}

}  // namespace lumo::engine
