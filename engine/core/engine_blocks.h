#pragma once
// Engine byte blocks (BinEx) and the two rings that keep the blocks the engine hands out.
//
// A block is reached by the address of its first byte:
//   int32 holder word  0 or less: counted by the engine, -n = n holders; above 0: a foreign block
//                      (the system's own byte arrays carry 1) that the engine never changes or frees
//   int32 length       number of data bytes
//   data
// Whether a block is counted is decided by the engine's registry of live blocks, not by the
// holder word alone, so a foreign or already freed address is never freed again.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/abi/engine_abi.h"

namespace lumo::engine {

constexpr size_t kBlockHeaderSize = 8;

// A new counted block with the caller as its one holder: a copy of `size` bytes from `data`, or
// zeros when `data` is null. Null when the size does not fit the int32 length or memory runs out.
uint8_t* NewCountedBlock(const void* data, size_t size);
// The same, but the data are left for the caller to write.
uint8_t* NewUninitialisedBlock(size_t size);

// True for a counted block the engine made and has not freed yet.
bool IsLiveCountedBlock(const void* block);
// True when a block argument is to be taken as an image handle (engine/core/image_handles.h):
// it has their form, is no counted block of the engine's, and the shell takes it as an image
// (EngineCoreHooks::taken_as_image). Such a value is never read.
bool TakenAsImage(EngineAddress value);
// One more holder / one less holder of a counted block (freed at the last); anything else: nothing.
void HoldBlock(const void* block);
void ReleaseBlock(const void* block);

int32_t BlockLength(const void* block);              // 0 for null
std::span<const uint8_t> BlockData(const void* block);  // empty for null or a length below 1
uint8_t* BlockDataForWriting(uint8_t* block);

// A block argument's bytes, valid while the view lives. A counted block is held for that time
// (so the call cannot free it under its own feet); an image handle gives the image's bytes (none
// for a stale one) and is never read as an address.
class BlockView {
 public:
  explicit BlockView(const void* block);
  ~BlockView();
  BlockView(const BlockView&) = delete;
  BlockView& operator=(const BlockView&) = delete;
  bool present() const { return present_; }
  std::span<const uint8_t> bytes() const { return bytes_; }

 private:
  const void* held_ = nullptr;
  bool present_ = false;
  std::vector<uint8_t> image_bytes_;
  std::span<const uint8_t> bytes_;
};

// Takes a block for keeping (a record member, a ring): a counted block gets one more holder and
// is answered itself; a foreign block or an image's bytes go into a new counted block. Null when
// `block` is null or its length is below `min_length`.
uint8_t* KeepBlock(const void* block, int32_t min_length);

enum class RingKind { kText, kByte };
// Hands the caller's holder of a counted block to a ring and answers the block's address.
EngineAddress GiveToRing(RingKind ring, uint8_t* block);
// The sum of the lengths of the blocks a ring holds now.
uint64_t RingBytes(RingKind ring);

constexpr int kRingSlots = 1025;
constexpr uint64_t kRingByteLimit = 157'286'400;  // 150 MiB

// The pair that CreateBinEx takes with the length -10. The address is pointer-sized.
struct EngineBytePair {
  EngineAddress address;
  int32_t length;
};

}  // namespace lumo::engine
