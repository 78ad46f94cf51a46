// Page data of a tab control (either form): any bytes give a page list, never a read outside them.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/controls/tab_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::engine;
  const auto pages = ReadTabPages(std::span<const uint8_t>(data, size));
  (void)LayOutTabHeads(pages, 2);
  return 0;
}
