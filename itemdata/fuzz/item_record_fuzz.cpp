// Packed records arrive in data files and clipboard texts. Through the engine's records: loading
// must stay inside the bytes, a record that loads packs back to exactly the bytes its pack gave,
// and the list editor's load and pack of the same bytes settle on one value; its load tells
// damage as its check does.
#include <cstdint>
#include <cstdlib>

#include "binding/engine_entries.h"
#include "testing/linked_engine/linked_engine.h"
#include "itemdata/item_data_editor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::itemdata;
  static const bool bound = (::lumo::testing::BindLinkedEngine(), true);
  (void)bound;
  if (size > (1u << 20)) return 0;
  EngineRecord record;
  if (record.Load({data, size})) {
    Bytes packed = record.Pack();
    EngineRecord again = RecordFromBytes(packed);
    if (again.MemberCount() != record.MemberCount() || again.Pack() != packed) std::abort();
  }

  ItemDataEditor editor;
  editor.EditType = 9;
  editor.SetupDataKind();
  // The load answers what the check answers for the same bytes.
  const lumo::ReadFailure loaded = editor.LoadGenericItemData({data, size});
  const lumo::ReadFailure checked = editor.CheckItemData({data, size});
  if (loaded.reason != checked.reason || loaded.offset != checked.offset) std::abort();
  Bytes first = editor.PackGenericItemData();
  if (editor.LoadGenericItemData(first).reason != lumo::ReadError::kNone) std::abort();
  if (editor.PackGenericItemData() != first) std::abort();
  return 0;
}
