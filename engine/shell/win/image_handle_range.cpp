// Image handles have the form 0x49xxxxxx, which is also an address in the low 2 GiB where a
// caller's picture bytes could lie (on 32 bits most of all). At load the engine reserves every
// free part of that range with no access, so nothing of a caller's can come to lie there and a
// value in a reserved part is always an image handle (a stale one finds nothing, and nothing is
// read). A part already in use when the engine loaded may hold a caller's bytes: a value there is
// an image only when it names a held image, else it is read as the address it is.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/shell/win/engine_shell.h"
#include "engine/shell/win/shell_state.h"

namespace lumo::engine {
namespace {

constexpr uintptr_t kRangeBegin = 0x49000000, kRangeEnd = 0x4A000000;

ImageHandleRange& State() { return ShellArea().handle_range; }

uintptr_t Granularity() {
  SYSTEM_INFO info{};
  GetSystemInfo(&info);
  return std::max<uintptr_t>(info.dwAllocationGranularity, 1);
}

}  // namespace

void ReserveImageHandleRange() {
  ImageHandleRange& state = State();
  if (state.done) return;
  state.done = true;
  const uintptr_t granularity = Granularity();
  for (uintptr_t at = kRangeBegin; at < kRangeEnd;) {
    MEMORY_BASIC_INFORMATION info{};
    if (VirtualQuery(reinterpret_cast<const void*>(at), &info, sizeof info) == 0) break;
    const uintptr_t region_end =
        std::min<uintptr_t>(reinterpret_cast<uintptr_t>(info.BaseAddress) + info.RegionSize, kRangeEnd);
    if (region_end <= at) break;
    // A reservation starts on the allocation granularity. A free sliver before it can hold
    // nothing of anyone's either (nothing can be allocated there), so it counts as reserved.
    const uintptr_t start = (at + granularity - 1) / granularity * granularity;
    if (info.State == MEM_FREE &&
        (start >= region_end ||
         VirtualAlloc(reinterpret_cast<void*>(start), region_end - start, MEM_RESERVE, PAGE_NOACCESS))) {
      state.reserved.emplace_back(at, region_end);
    }
    at = region_end;
  }
}

bool TakenAsImageValue(int64_t value) {
  const auto address = static_cast<uintptr_t>(value);
  for (const auto& [begin, end] : State().reserved)
    if (address >= begin && address < end) return true;
  return IsHeldImage(static_cast<int32_t>(value));
}

}  // namespace lumo::engine
