#include "engine/items/item_icons.h"

namespace lumo::engine {
namespace {
ItemIconHooks& Hooks() {
  static ItemIconHooks hooks;
  return hooks;
}
}  // namespace

void SetItemIconHooks(const ItemIconHooks& hooks) { Hooks() = hooks; }

EngineAddress IconArgument(int32_t value) {
  const auto address = static_cast<EngineAddress>(value);
  return address && Hooks().known && Hooks().known(address) ? address : 0;
}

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
  EngineAddress taken = source && Hooks().take ? Hooks().take(source) : 0;
  Clear();
  image_ = taken;
}

void ItemIcon::Clear() {
  if (image_ && Hooks().release) Hooks().release(image_);
  image_ = 0;
}

}  // namespace lumo::engine
