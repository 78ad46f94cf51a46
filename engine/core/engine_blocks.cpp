#include "engine/core/engine_blocks.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/abi/block_exports.h"
#include "engine/core/core_state.h"
#include "engine/core/cp936.h"
#include "engine/core/engine_hooks.h"
#include "engine/core/image_handles.h"

namespace lumo::engine {
namespace {

int32_t LoadInt32(const void* at) {
  int32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}
void StoreInt32(void* at, int32_t value) { std::memcpy(at, &value, sizeof value); }

// Insertion and eviction positions start at 0 and the first block goes to slot 1; the ring holds
// one holder of every block in its slots.
class BlockRing {
 public:
  void Store(uint8_t* block) {
    for (int step = 0; sum_ > kRingByteLimit && step < kRingSlots; ++step) {
      Empty(evict_);
      evict_ = (evict_ + 1) % kRingSlots;
    }
    insert_ = (insert_ + 1) % kRingSlots;
    Empty(insert_);
    slots_[insert_] = block;
    sum_ += static_cast<uint32_t>(BlockLength(block));
  }
  uint64_t sum() const { return sum_; }

 private:
  void Empty(int slot) {
    uint8_t* block = slots_[slot];
    if (!block) return;
    slots_[slot] = nullptr;
    sum_ -= static_cast<uint32_t>(BlockLength(block));
    ReleaseBlock(block);
  }

  std::array<uint8_t*, kRingSlots> slots_{};
  int insert_ = 0;
  int evict_ = 0;
  uint64_t sum_ = 0;
};

// Memory of freed large blocks, kept for the next large block of about the same size. A large
// block that is packed again and again (a record holding one big byte member) would otherwise get
// fresh pages from the system every time, and their first touch costs far more than the copy.
// Only memory is reused: a block is freed exactly when its last holder lets go, as before.
class LargeBlockCache {
 public:
  static constexpr size_t kSmallest = size_t{1} << 20;  // blocks below 1 MiB come from malloc alone
  static constexpr size_t kMostBuffers = 2;
  static constexpr size_t kMostBytes = size_t{160} << 20;

  // A kept buffer for `size` bytes (header included) that wastes at most a quarter of itself,
  // with its capacity; null when none fits.
  void* Take(size_t size, size_t* capacity) {
    for (size_t i = 0; i < buffers_.size(); ++i) {
      const size_t kept = buffers_[i].capacity;
      if (kept < size || kept - size > kept / 4) continue;
      void* memory = buffers_[i].memory;
      *capacity = kept;
      bytes_ -= kept;
      buffers_.erase(buffers_.begin() + static_cast<std::ptrdiff_t>(i));
      return memory;
    }
    return nullptr;
  }
  // Keeps the memory of a freed block, or frees it when the cache is full (the oldest goes first).
  void Give(void* memory, size_t capacity) {
    if (capacity > kMostBytes) {
      std::free(memory);
      return;
    }
    while (!buffers_.empty() && (buffers_.size() >= kMostBuffers || bytes_ + capacity > kMostBytes)) {
      std::free(buffers_.front().memory);
      bytes_ -= buffers_.front().capacity;
      buffers_.erase(buffers_.begin());
    }
    buffers_.push_back({memory, capacity});
    bytes_ += capacity;
  }

 private:
  struct Buffer {
    void* memory;
    size_t capacity;
  };
  std::vector<Buffer> buffers_;
  size_t bytes_ = 0;
};

// The registry of live counted blocks: block address -> size of its memory (header included).
// Open addressing with linear probing in one array, so registering, finding and dropping a block
// costs no allocation of its own and one or two cache lines, however many blocks live.
class LiveBlockSet {
 public:
  struct Slot {
    const void* block = nullptr;
    size_t capacity = 0;
  };

  // The entry of a live block; null for any other address.
  Slot* Find(const void* block) {
    if (count_ == 0) return nullptr;
    for (size_t i = Home(block);; i = (i + 1) & mask_) {
      if (slots_[i].block == block) return &slots_[i];
      if (!slots_[i].block) return nullptr;
    }
  }
  void Insert(const void* block, size_t capacity) {
    if ((count_ + 1) * 2 > slots_.size()) Resize(slots_.empty() ? kSmallestTable : slots_.size() * 2);
    size_t i = Home(block);
    while (slots_[i].block) i = (i + 1) & mask_;
    slots_[i] = {block, capacity};
    ++count_;
  }
  // Drops the entry that Find answered and answers its capacity.
  size_t Erase(Slot* slot) {
    const size_t capacity = slot->capacity;
    // Backward-shift deletion: later entries of the same probe run move up into the hole, so no
    // tombstones build up and lookups stay short.
    size_t hole = static_cast<size_t>(slot - slots_.data());
    for (size_t i = (hole + 1) & mask_; slots_[i].block; i = (i + 1) & mask_) {
      const size_t home = Home(slots_[i].block);
      if (((i - home) & mask_) >= ((i - hole) & mask_)) {
        slots_[hole] = slots_[i];
        hole = i;
      }
    }
    slots_[hole] = {};
    --count_;
    // The table keeps its size: a large record that is destroyed is mostly made again (every pack
    // or load of a large value), and growing again would cost more than the table's memory, which
    // is at most 64 bytes per block that was live at the peak.
    return capacity;
  }

 private:
  static constexpr size_t kSmallestTable = 1024;

  // Blocks made one after another lie close together in memory, and they are mostly registered,
  // found and dropped in that order. The hash keeps that order within each 4 KiB page (its blocks
  // go to neighbouring slots, every 16 bytes one slot) and scatters the pages, so a large record
  // touches the table in runs of cache lines instead of at random.
  size_t Home(const void* block) const {
    const uint64_t address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(block));
    const uint64_t page = ((address >> 12) * 0x9E3779B97F4A7C15ull) >> 32;
    return static_cast<size_t>((page << 8) | ((address >> 4) & 0xFF)) & mask_;
  }
  void Resize(size_t size) {
    std::vector<Slot> old(size);
    old.swap(slots_);
    mask_ = size - 1;
    for (const Slot& slot : old) {
      if (!slot.block) continue;
      size_t i = Home(slot.block);
      while (slots_[i].block) i = (i + 1) & mask_;
      slots_[i] = slot;
    }
  }

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  size_t count_ = 0;
};

}  // namespace

struct BlockStore {
  LiveBlockSet live;
  LargeBlockCache large_cache;
  BlockRing text_ring;
  BlockRing byte_ring;
};

namespace {

BlockStore& Store() {
  BlockStore*& store = CoreArea().blocks;
  if (!store) store = new BlockStore;
  return *store;
}

EngineCoreHooks& Hooks() { return CoreArea().hooks; }

uint8_t* Allocate(size_t size, bool zero) {
  if (size > static_cast<size_t>(INT32_MAX) - kBlockHeaderSize) return nullptr;
  BlockStore& store = Store();
  size_t capacity = kBlockHeaderSize + size;
  void* memory = nullptr;
  if (capacity >= LargeBlockCache::kSmallest) {
    memory = store.large_cache.Take(capacity, &capacity);
    if (memory && zero) std::memset(static_cast<uint8_t*>(memory) + kBlockHeaderSize, 0, size);
  }
  if (!memory) memory = zero ? std::calloc(1, capacity) : std::malloc(capacity);
  if (!memory) return nullptr;
  auto* block = static_cast<uint8_t*>(memory);
  StoreInt32(block, -1);
  StoreInt32(block + 4, static_cast<int32_t>(size));
  store.live.Insert(block, capacity);
  return block;
}

// An image handed where a block is expected: its bytes, through the shell's image table.
void ImageBytes(EngineAddress image, std::vector<uint8_t>* bytes) {
  auto hook = Hooks().image_bytes;
  if (!hook || !hook(static_cast<int32_t>(image), bytes)) bytes->clear();
}

EngineAddress Address(const void* block) { return reinterpret_cast<EngineAddress>(block); }
const uint8_t* Pointer(EngineAddress address) { return reinterpret_cast<const uint8_t*>(address); }

EngineAddress MakeText(const std::u16string& text, bool ring) {
  if (text.empty()) return 0;
  const size_t size = (text.size() + 1) * 2;
  uint8_t* block = NewUninitialisedBlock(size);
  if (!block) return 0;
  uint8_t* data = BlockDataForWriting(block);
  for (size_t i = 0; i <= text.size(); ++i) {
    char16_t unit = i < text.size() ? text[i] : u'\0';
    data[2 * i] = static_cast<uint8_t>(unit);
    data[2 * i + 1] = static_cast<uint8_t>(unit >> 8);
  }
  return ring ? GiveToRing(RingKind::kText, block) : Address(block);
}

std::u16string ReadZeroTerminatedUtf16(const uint8_t* text) {
  std::u16string out;
  for (size_t i = 0;; i += 2) {
    char16_t unit = static_cast<char16_t>(text[i] | (text[i + 1] << 8));
    if (unit == 0) return out;
    out.push_back(unit);
  }
}

}  // namespace

bool TakenAsImage(EngineAddress value) {
  if (!IsImageHandleForm(value) || IsLiveCountedBlock(reinterpret_cast<const void*>(value))) return false;
  const auto taken = Hooks().taken_as_image;
  return !taken || taken(static_cast<int64_t>(value));
}

void SetEngineCoreHooks(const EngineCoreHooks& hooks) { Hooks() = hooks; }
const EngineCoreHooks& GetEngineCoreHooks() { return Hooks(); }

uint8_t* NewCountedBlock(const void* data, size_t size) {
  uint8_t* block = Allocate(size, data == nullptr);
  if (block && data && size) std::memcpy(block + kBlockHeaderSize, data, size);
  return block;
}

uint8_t* NewUninitialisedBlock(size_t size) { return Allocate(size, false); }

bool IsLiveCountedBlock(const void* block) { return block && Store().live.Find(block) != nullptr; }

void HoldBlock(const void* block) {
  if (!IsLiveCountedBlock(block)) return;
  auto* word = const_cast<void*>(block);
  StoreInt32(word, LoadInt32(word) - 1);
}

void ReleaseBlock(const void* block) {
  if (!block) return;
  BlockStore& store = Store();
  LiveBlockSet::Slot* found = store.live.Find(block);
  if (!found) return;
  auto* word = const_cast<void*>(block);
  int32_t holders = LoadInt32(word) + 1;
  StoreInt32(word, holders);
  if (holders < 0) return;
  const size_t capacity = store.live.Erase(found);
  if (capacity >= LargeBlockCache::kSmallest) {
    store.large_cache.Give(word, capacity);
  } else {
    std::free(word);
  }
}

int32_t BlockLength(const void* block) { return block ? LoadInt32(static_cast<const uint8_t*>(block) + 4) : 0; }

std::span<const uint8_t> BlockData(const void* block) {
  int32_t length = BlockLength(block);
  if (length < 1) return {};
  return {static_cast<const uint8_t*>(block) + kBlockHeaderSize, static_cast<size_t>(length)};
}

uint8_t* BlockDataForWriting(uint8_t* block) { return block + kBlockHeaderSize; }

BlockView::BlockView(const void* block) {
  if (!block) return;
  present_ = true;
  if (const auto value = reinterpret_cast<EngineAddress>(block); TakenAsImage(value)) {
    ImageBytes(value, &image_bytes_);
    bytes_ = image_bytes_;
    return;
  }
  if (IsLiveCountedBlock(block)) {
    HoldBlock(block);
    held_ = block;
  }
  bytes_ = BlockData(block);
}

BlockView::~BlockView() { ReleaseBlock(held_); }

uint8_t* KeepBlock(const void* block, int32_t min_length) {
  if (!block) return nullptr;
  if (IsLiveCountedBlock(block)) {
    if (BlockLength(block) < min_length) return nullptr;
    HoldBlock(block);
    return const_cast<uint8_t*>(static_cast<const uint8_t*>(block));
  }
  BlockView view(block);
  if (static_cast<int64_t>(view.bytes().size()) < min_length) return nullptr;
  return NewCountedBlock(view.bytes().data(), view.bytes().size());
}

EngineAddress GiveToRing(RingKind ring, uint8_t* block) {
  if (!block) return 0;
  BlockStore& store = Store();
  (ring == RingKind::kText ? store.text_ring : store.byte_ring).Store(block);
  return Address(block);
}

uint64_t RingBytes(RingKind ring) {
  const BlockStore& store = Store();
  return (ring == RingKind::kText ? store.text_ring : store.byte_ring).sum();
}

}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL CreateBinEx(EngineAddress pointer, int32_t length) {
  const uint8_t* source = Pointer(pointer);
  if (length > 0) return Address(NewCountedBlock(source, static_cast<size_t>(length)));
  switch (length) {
    case -1:
    case -2: {
      uint8_t* block = KeepBlock(source, 1);
      if (!block) return 0;
      return length == -2 ? GiveToRing(RingKind::kByte, block) : Address(block);
    }
    case -3:
    case -4: {
      if (!source) return 0;
      auto text = reinterpret_cast<const char*>(source);
      return MakeText(DecodeCp936(std::string_view(text)), length == -4);
    }
    case -5:
    case -6:
      if (!source) return 0;
      return MakeText(ReadZeroTerminatedUtf16(source), length == -6);
    case -10: {
      if (!source) return 0;
      EngineBytePair pair;
      std::memcpy(&pair, source, sizeof pair);
      if (!pair.address || pair.length <= 0) return 0;
      return GiveToRing(RingKind::kByte, NewCountedBlock(Pointer(pair.address), static_cast<size_t>(pair.length)));
    }
    case -999999:
      return Address(NewCountedBlock(nullptr, 344));
    default:
      return 0;
  }
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL DeleteBinEx(EngineAddress block) { ReleaseBlock(Pointer(block)); }

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetBinExDataPointer(EngineAddress block) {
  return BlockLength(Pointer(block)) > 0 ? block + static_cast<EngineAddress>(kBlockHeaderSize) : 0;
}

LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetBinExDatalength(EngineAddress block) { return BlockLength(Pointer(block)); }
