#pragma once
// Shared helpers of the binding tests: binding the statically linked core and reading blocks.
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "binding/engine_entries.h"
#include "testing/linked_engine/linked_engine.h"

namespace lumo::binding::testing {

// Binds the core's exports plus `extra` (name -> address) for the test's lifetime.
class BoundCore {
 public:
  explicit BoundCore(std::map<std::string, EngineAddress> extra = {}) : extra_(std::move(extra)) {
    BindEngineEntries([this](const char* name) -> EngineAddress {
      auto it = extra_.find(name);
      if (it != extra_.end()) return it->second;
      return ::lumo::testing::ResolveLinkedCoreEntry(name);
    });
  }
  ~BoundCore() { UnbindEngineEntries(); }
  BoundCore(const BoundCore&) = delete;
  BoundCore& operator=(const BoundCore&) = delete;

 private:
  std::map<std::string, EngineAddress> extra_;
};

template <class F>
EngineAddress Address(F* function) {
  return reinterpret_cast<EngineAddress>(function);
}

// UTF-16LE bytes of a text with its 2-byte terminator.
inline std::vector<uint8_t> Utf16Z(std::u16string_view text) {
  std::vector<uint8_t> bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

// A block in the system's form {int32 holder, int32 length, data}.
inline std::vector<uint8_t> Block(const std::vector<uint8_t>& data, int32_t holder = 1) {
  std::vector<uint8_t> block(8 + data.size());
  int32_t length = static_cast<int32_t>(data.size());
  std::memcpy(block.data(), &holder, 4);
  std::memcpy(block.data() + 4, &length, 4);
  if (!data.empty()) std::memcpy(block.data() + 8, data.data(), data.size());
  return block;
}

inline EngineAddress AddressOf(const std::vector<uint8_t>& block) {
  return reinterpret_cast<EngineAddress>(block.data());
}

}  // namespace lumo::binding::testing
