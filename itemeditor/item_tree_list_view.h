#pragma once
// Shows an item editor's tree in the window's tree list and its toolbar buttons in the item
// toolbar: every change of the model is replayed into the engine control as it is made, so the
// control holds the model's items at the model's indexes (the item index of a tree event names
// the model's item). Each tree item shows element 0, a text element holding the record bytes and
// the number, and element 1, the summary button.
#include <cstdint>

#include "binding/command_frame.h"
#include "itemdata/item_data_editor.h"
#include "itemdata/item_tree_view.h"

namespace lumo::itemeditor {

class ItemTreeListView : public itemdata::ItemTreeView {
 public:
  // Attaches to the editor (its `View`) and gives every tree item the two elements.
  ItemTreeListView(itemdata::ItemDataEditor& editor, ControlRef tree, ControlRef toolbar);
  ~ItemTreeListView() override;
  ItemTreeListView(const ItemTreeListView&) = delete;
  ItemTreeListView& operator=(const ItemTreeListView&) = delete;

  void Cleared() override;
  void Inserted(int32_t reference, int32_t mode, int32_t count, int32_t first) override;
  void Removed(int32_t item, int32_t count) override;
  void Changed(int32_t item, uint32_t parts) override;
  void Selected(int32_t item) override;
  void ToolbarChanged(bool rebuilt) override;
  void BeginRun() override;
  void EndRun() override;

 private:
  void SetUpElements();

  itemdata::ItemDataEditor& editor_;
  ControlRef tree_;
  ControlRef toolbar_;
  // The two controls' EngineControls, found once: the view calls the tree once or more per item.
  BoundControl bound_tree_;
  BoundControl bound_toolbar_;
  int32_t runs_ = 0;
};

}  // namespace lumo::itemeditor
