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

}  // namespace lumo::itemdata::test
