/*
 * Implements the arena behind JsonHeap. Requests are rounded up to 8-byte granules; blocks of up
 * to 512 bytes come from a per-size free list or are carved from 256 KB chunks, and larger ones
 * get their own calloc'd block on a doubly linked list. Reset hands every chunk to a mutex-guarded
 * process-wide pool for the next heap to take, and frees the large blocks.
 */
#include "common/json/json_heap.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace lumo {
namespace {

// Chunks of freed heaps wait here for the next document, so parsing a text after another one
// reuses memory that is already mapped instead of faulting in fresh pages (a tree takes about ten
// times the bytes of its text). Up to 512 MB are kept, 128 MB in a 32-bit process.
constexpr size_t kChunkSize = 256 * 1024;
constexpr size_t kPooledChunks = sizeof(void*) >= 8 ? 2048 : 512;

std::mutex& PoolMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<void*>& Pool() {
  static std::vector<void*>* pool = new std::vector<void*>();  // outlives every static heap
  return *pool;
}

void* TakeChunk() {
  {
    std::lock_guard<std::mutex> lock(PoolMutex());
    if (!Pool().empty()) {
      void* chunk = Pool().back();
      Pool().pop_back();
      return chunk;
    }
  }
  // The lock covers only the pool; a null from malloc becomes std::bad_alloc in AllocateFromChunk.
  return std::malloc(kChunkSize);
}

void GiveChunk(void* chunk) {
  {
    std::lock_guard<std::mutex> lock(PoolMutex());
    if (Pool().size() < kPooledChunks) {
      Pool().push_back(chunk);
      return;
    }
  }
  std::free(chunk);
}

}  // namespace

JsonHeap::~JsonHeap() { Reset(); }

JsonHeap& JsonHeap::Shared() {
  static JsonHeap heap;
  return heap;
}

void* JsonHeap::AllocateFromChunk(size_t size) {
  // Both pointers start null, so the first call always takes a chunk; a request that does not fit
  // abandons the rest of the current chunk.
  if (static_cast<size_t>(limit_ - cursor_) < size) {
    char* chunk = static_cast<char*>(TakeChunk());
    if (chunk == nullptr) throw std::bad_alloc();
    chunks_.push_back(chunk);
    cursor_ = chunk;
    limit_ = chunk + kChunkSize;
  }
  void* block = cursor_;
  cursor_ += size;
  return block;
}

void* JsonHeap::Allocate(size_t size) {
  if (size == 0) size = kGranule;
  // Rounds up to a multiple of 8, e.g. 13 becomes 16 (class 2); Free rounds the same way, so it
  // must be given the same size.
  size = (size + kGranule - 1) & ~(kGranule - 1);
  if (size <= kSmallLimit) {
    size_t cls = size / kGranule;
    void* block;
    if (FreeBlock* head = freeLists_[cls]) {
      freeLists_[cls] = head->next;
      block = head;
    } else {
      block = AllocateFromChunk(size);
    }
    // Free-list blocks and pooled chunks still hold old bytes, so the zero fill is done here.
    std::memset(block, 0, size);
    return block;
  }
  if (size > SIZE_MAX - sizeof(LargeBlock)) throw std::bad_alloc();
  auto* large = static_cast<LargeBlock*>(std::calloc(1, sizeof(LargeBlock) + size));
  if (large == nullptr) throw std::bad_alloc();
  large->size = size;
  large->next = large_;
  if (large_ != nullptr) large_->prev = large;
  large_ = large;
  // The caller gets the bytes just past the header; Free steps back one LargeBlock to find it.
  return large + 1;
}

void JsonHeap::Free(void* block, size_t size) {
  if (block == nullptr) return;
  if (size == 0) size = kGranule;
  size = (size + kGranule - 1) & ~(kGranule - 1);
  if (size <= kSmallLimit) {
    auto* freed = static_cast<FreeBlock*>(block);
    // The freed block's first word becomes the list link.
    freed->next = freeLists_[size / kGranule];
    freeLists_[size / kGranule] = freed;
    return;
  }
  LargeBlock* large = static_cast<LargeBlock*>(block) - 1;
  if (large->prev != nullptr) large->prev->next = large->next;
  else large_ = large->next;
  if (large->next != nullptr) large->next->prev = large->prev;
  std::free(large);
}

void JsonHeap::Reset() {
  for (void* chunk : chunks_) GiveChunk(chunk);
  chunks_.clear();
  cursor_ = limit_ = nullptr;
  for (auto& list : freeLists_) list = nullptr;
  while (large_ != nullptr) {
    LargeBlock* next = large_->next;
    std::free(large_);
    large_ = next;
  }
}

}  // namespace lumo
