#pragma once
// What the item data tests build their cases from: an editor set up for an edit type, and a
// record of int members.
#include <cstdint>
#include <initializer_list>

#include "itemdata/engine_record.h"
#include "itemdata/item_data_editor.h"

namespace lumo::itemdata::test {

inline ItemDataEditor EditorFor(int32_t edit_type) {
  ItemDataEditor e;
  e.EditType = edit_type;
  e.SetupDataKind();
  return e;
}

inline EngineRecord Ints(std::initializer_list<int32_t> values) {
  EngineRecord r;
  if (values.size() == 0) return r;
  r.Append(static_cast<int32_t>(values.size()));
  int32_t i = 0;
  for (int32_t v : values) r.SetInt(i++, v);
  return r;
}

// Appends an item as the last child of `parent` (-1: the root level) with these record bytes
// (null: none).
inline int32_t Append(ItemDataEditor& e, int32_t parent, int32_t type_id, int32_t number, int32_t height,
                      const Bytes* record) {
  return e.InsertTreeItem(parent, 1, type_id, number, 0, height, record ? 2 : 0, RecordRef(),
                          record ? *record : Bytes(), 0);
}

}  // namespace lumo::itemdata::test
