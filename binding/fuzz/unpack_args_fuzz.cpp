// Outside bytes through the binding's readers: packed argument records unpacked into variables of
// every kind, and engine texts held as bytes converted to the system's text.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "testing/linked_engine/linked_engine.h"
#include "binding/value_conversions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool bound = [] {
    lumo::binding::BindEngineEntries(&::lumo::testing::ResolveLinkedCoreEntry);
    return true;
  }();
  (void)bound;
  std::span<const uint8_t> bytes(data, size);
  bool flag = false;
  int32_t number = 0;
  int64_t wide = 0;
  double real = 0;
  std::string text;
  std::vector<uint8_t> blob;
  lumo::UnpackArgs_StructEx(bytes, {flag, number, wide, real, text, blob, number, text});
  std::string converted = lumo::UnicodeToAnsiEx(bytes);
  (void)converted;
  return 0;
}
