#pragma once
// Handle tables: engine objects that cross the engine boundary (records, images, controls, menus,
// drop lists, timers, skin infos) are named by int32 handles, never by pointers. A handle packs a
// slot index and the slot's generation, so a released or foreign handle finds nothing and the
// operation answers 0 or empty instead of touching freed memory. Handle 0 is never issued.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace lumo::engine {

template <typename T>
class HandleTable {
 public:
  // Each table uses its own tag (1..127) in the top byte, so a record handle passed where an
  // image handle is expected is refused as well.
  explicit HandleTable(uint8_t tag) : tag_(tag & 0x7F) {}

  int32_t Add(std::unique_ptr<T> object) {
    uint32_t index;
    // Freed slots are reused oldest first, so a slot comes back only after every other freed slot
    // has: a stale handle meets its slot's generation again as late as possible.
    if (free_.size() - free_head_ > 0) {
      index = free_[free_head_++];
      if (free_head_ * 2 >= free_.size()) {
        free_.erase(free_.begin(), free_.begin() + static_cast<std::ptrdiff_t>(free_head_));
        free_head_ = 0;
      }
    } else {
      if (slots_.size() >= kMaxSlots) return 0;
      index = static_cast<uint32_t>(slots_.size());
      slots_.push_back({});
    }
    Slot& slot = slots_[index];
    slot.object = std::move(object);
    ++live_;
    return MakeHandle(index, slot.generation);
  }

  T* Get(int32_t handle) const {
    const Slot* slot = Find(handle);
    return slot ? slot->object.get() : nullptr;
  }

  // Removes the object and hands it back (empty for an unknown handle).
  std::unique_ptr<T> Remove(int32_t handle) {
    Slot* slot = const_cast<Slot*>(Find(handle));
    if (!slot) return nullptr;
    auto object = std::move(slot->object);
    slot->generation = (slot->generation + 1) & kGenerationMask;
    if (slot->generation == 0) slot->generation = 1;
    free_.push_back(static_cast<uint32_t>(slot - slots_.data()));
    --live_;
    return object;
  }

  size_t size() const { return live_; }

  template <typename F>
  void ForEach(F&& visit) const {
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].object) visit(MakeHandle(static_cast<uint32_t>(i), slots_[i].generation), *slots_[i].object);
  }

 private:
  // 262,144 live objects per table (a list value of 100,000 items asks a handle for every item
  // and for some of their lists); 63 generations per slot.
  static constexpr uint32_t kIndexBits = 18;
  static constexpr uint32_t kMaxSlots = 1u << kIndexBits;
  static constexpr uint32_t kGenerationMask = (1u << (24 - kIndexBits)) - 1;

  struct Slot {
    std::unique_ptr<T> object;
    uint32_t generation = 1;
  };

  int32_t MakeHandle(uint32_t index, uint32_t generation) const {
    uint32_t value = (uint32_t(tag_) << 24) | (generation << kIndexBits) | index;
    return static_cast<int32_t>(value);
  }

  const Slot* Find(int32_t handle) const {
    auto value = static_cast<uint32_t>(handle);
    if (handle == 0 || (value >> 24) != tag_) return nullptr;
    uint32_t index = value & (kMaxSlots - 1);
    uint32_t generation = (value >> kIndexBits) & kGenerationMask;
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    if (!slot.object || slot.generation != generation) return nullptr;
    return &slot;
  }

  uint8_t tag_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;  // a queue: free_[free_head_] is the oldest freed slot
  size_t free_head_ = 0;
  size_t live_ = 0;
};

}  // namespace lumo::engine
