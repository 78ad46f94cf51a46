// The item editor's own byte forms arrive in data files and clipboard texts: element data (17),
// integer arrays (12), attribute tables (15) and cursor sets (10). The first byte picks the form.
// Reading stays inside the bytes; a value the editor says it reads whole settles on one value
// after one load and commit (a cursor set with a standard id of -1 after two); and what it commits
// it always reads whole.
#include <cstdint>
#include <cstdlib>

#include "binding/engine_entries.h"
#include "itemdata/item_data_editor.h"
#include "testing/linked_engine/linked_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo::itemdata;
  static const bool bound = (::lumo::testing::BindLinkedEngine(), true);
  (void)bound;
  if (size < 1 || size > (1u << 16)) return 0;
  static constexpr int32_t kEditTypes[] = {17, 12, 15, 10};
  ItemDataEditor editor;
  editor.EditType = kEditTypes[data[0] % 4];
  editor.SetupDataKind();
  const std::span<const uint8_t> bytes(data + 1, size - 1);
  const lumo::ReadFailure failure = editor.CheckItemData(bytes);
  if (failure.offset > bytes.size()) std::abort();
  editor.LoadItemData(bytes);
  const auto first = editor.CommitItemData();
  if (!first) return 0;
  if (editor.CheckItemData(*first).reason != lumo::ReadError::kNone) std::abort();
  // What the editor made of a damaged value is kept only after a change; the fixed point is
  // promised for values read whole.
  if (failure.reason != lumo::ReadError::kNone) return 0;
  ItemDataEditor again;
  again.EditType = editor.EditType;
  again.SetupDataKind();
  again.LoadItemData(*first);
  const auto second = again.CommitItemData();
  if (!second) std::abort();
  if (*second == *first) return 0;
  // A cursor set's standard id of -1 packs as an empty entry, which reads back as id 0: such a
  // value settles at its second commit.
  if (editor.EditType != 10) std::abort();
  ItemDataEditor third;
  third.EditType = editor.EditType;
  third.SetupDataKind();
  third.LoadItemData(*second);
  const auto settled = third.CommitItemData();
  if (!settled || *settled != *second) std::abort();
  return 0;
}
