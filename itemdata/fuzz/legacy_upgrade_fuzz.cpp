// Older item layouts are outside input: every upgrader must stay inside the bytes and produce
// packed records that load, and an upgraded value is never upgraded again.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "binding/engine_entries.h"
#include "testing/linked_engine/linked_engine.h"
#include "itemdata/engine_record.h"
#include "itemdata/legacy_upgrade.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::itemdata;
  static const bool bound = (::lumo::testing::BindLinkedEngine(), true);
  (void)bound;
  for (int32_t edit_type : {5, 6, 7, 9}) {
    std::vector<uint8_t> bytes(data, data + size);
    UpgradeLegacyData(bytes, edit_type);
    if (size > 0 && Int32FromPrefix(bytes) != kPackedMark && bytes != std::vector<uint8_t>(data, data + size))
      std::abort();
    if (Int32FromPrefix(bytes) == kPackedMark) {
      EngineRecord root;
      bool loaded = root.Load(bytes);
      // Our own upgrades always load; input that already carried the mark may be damaged.
      if (!loaded && Int32FromPrefix({data, size}) != kPackedMark) std::abort();
      auto again = bytes;
      UpgradeLegacyData(again, edit_type);
      if (again != bytes) std::abort();
    }
  }
  return 0;
}
