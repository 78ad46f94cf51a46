// The private heap of JSON trees: an arena that hands out zero-filled blocks, takes single blocks
// back for reuse, and frees everything at once when it is reset or destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumo {

class JsonHeap {
 public:
  JsonHeap() = default;
  ~JsonHeap();
  JsonHeap(const JsonHeap&) = delete;
  JsonHeap& operator=(const JsonHeap&) = delete;

  // A zero-filled block; throws std::bad_alloc when memory runs out.
  void* Allocate(size_t size);
  // Gives a block back; `size` is the size it was allocated with.
  void Free(void* block, size_t size);
  // Frees every block at once.
  void Reset();

  // The process heap of detached nodes (NewNode, Clone): never reset while the program runs.
  static JsonHeap& Shared();

 private:
  static constexpr size_t kGranule = 8;
  static constexpr size_t kSmallLimit = 512;
  static constexpr size_t kClassCount = kSmallLimit / kGranule + 1;

  struct FreeBlock {
    FreeBlock* next;
  };
  struct LargeBlock {
    LargeBlock* prev;
    LargeBlock* next;
    size_t size;
    size_t pad;
  };

  void* AllocateFromChunk(size_t size);

  FreeBlock* freeLists_[kClassCount] = {};
  std::vector<void*> chunks_;
  char* cursor_ = nullptr;
  char* limit_ = nullptr;
  LargeBlock* large_ = nullptr;
};

}  // namespace lumo
