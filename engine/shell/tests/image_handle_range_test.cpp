// The image handles' address range: picture bytes a caller placed there before the engine loaded
// are read as bytes, the rest of the range is reserved at load so nothing can come to lie there,
// and image handles (live or stale) are never read as addresses.
#include <windows.h>

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/abi/shell_exports.h"
#include "engine/shell/win/engine_shell.h"
#include "testing/engine_test_window.h"

namespace lumo::engine {
namespace {

constexpr uintptr_t kRangeBegin = 0x49000000, kRangeEnd = 0x4A000000;
constexpr uintptr_t kCallersPlace = 0x49F00000;

// The caller's byte array (holder word 1, length, bytes) written at `place`.
void PlaceBlock(void* place, const std::vector<uint8_t>& bytes) {
  const int32_t holder = 1, length = static_cast<int32_t>(bytes.size());
  std::memcpy(place, &holder, 4);
  std::memcpy(static_cast<uint8_t*>(place) + 4, &length, 4);
  std::memcpy(static_cast<uint8_t*>(place) + 8, bytes.data(), bytes.size());
}

TEST(ImageHandleRange, CallersBytesInTheRangeAreReadAndTheRestIsReserved) {
  // Memory a caller had in the range before the engine loaded, holding a picture.
  void* callers = VirtualAlloc(reinterpret_cast<void*>(kCallersPlace), 0x10000, MEM_RESERVE | MEM_COMMIT,
                               PAGE_READWRITE);
  ASSERT_EQ(callers, reinterpret_cast<void*>(kCallersPlace));
  PlaceBlock(callers, SolidBmp(0x336699));

  InstallCoreHooks();  // the DLL does this when it is loaded

  const int32_t image = LoadImageEx(static_cast<EngineAddress>(kCallersPlace), 0, 0, 0, 0, 0, 0, 0);
  ASSERT_NE(image, 0) << "the caller's bytes at an address of the handles' form";
  EXPECT_EQ(GetImageAttributeEx(image, 1), 2) << "its height";
  EXPECT_EQ(LoadImageEx(image, 0, 0, 0, 0, 0, 0, 0), image) << "a live handle is still an image";
  DestroyImageEx(image);
  DestroyImageEx(image);
  EXPECT_EQ(LoadImageEx(image, 0, 0, 0, 0, 0, 0, 0), 0) << "a stale handle is nothing and is not read";

  // Every other part of the range is taken: nothing new can be placed there.
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  for (uintptr_t at = kRangeBegin; at < kRangeEnd;) {
    MEMORY_BASIC_INFORMATION info{};
    ASSERT_NE(VirtualQuery(reinterpret_cast<const void*>(at), &info, sizeof info), 0u);
    const uintptr_t end = reinterpret_cast<uintptr_t>(info.BaseAddress) + info.RegionSize;
    if (info.State == MEM_FREE) {
      EXPECT_LT(end - at, system.dwAllocationGranularity) << std::hex << at;
    }
    at = end;
  }
  EXPECT_EQ(VirtualAlloc(reinterpret_cast<void*>(0x49800000), 0x10000, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE),
            nullptr);
  VirtualFree(callers, 0, MEM_RELEASE);
}

}  // namespace
}  // namespace lumo::engine
