/*
 * Mirrors the item editor's tree model into the engine tree list, and its button list into the
 * toolbar. The constructor resolves both controls' engine handles, installs the two item-level
 * elements and then registers itself as the editor's View. After that the editor reports each
 * change through Cleared, Inserted, Removed, Changed and Selected, and reports toolbar changes
 * through ToolbarChanged. It wraps bulk work in BeginRun/EndRun, which hold the tree's updates
 * locked while any run is open.
 */
#include "itemeditor/item_tree_list_view.h"

#include <span>

#include "binding/commands.h"
#include "itemeditor/combo_button_skin.h"
#include "platform/framework/framework.h"

namespace lumo::itemeditor {
namespace {

// The same title colour is used for inserted items and for the summary button's title.
constexpr int32_t kTitleColour = static_cast<int32_t>(0xFFC5C5C5);
constexpr int32_t kLevelItems = 1;
constexpr int32_t kRecordSlot = 0;
constexpr int32_t kButtonSlot = 1;
// Fields of the record slot's data.
constexpr int32_t kRecordField = 4;
constexpr int32_t kNumberField = 8;
// Tree list properties of the form control.
constexpr int32_t kSelectionProperty = 16;
constexpr int32_t kLayoutProperty = 23;

}  // namespace

ItemTreeListView::ItemTreeListView(itemdata::ItemDataEditor& editor, ControlRef tree, ControlRef toolbar)
    : editor_(editor), tree_(tree), toolbar_(toolbar) {
  bound_tree_ = {ControlGetBindControl(tree_)};
  bound_toolbar_ = {ControlGetBindControl(toolbar_)};
  SetUpElements();
  editor_.View = this;
}

ItemTreeListView::~ItemTreeListView() {
  // The view detaches only if the editor still points here, so a view installed later in its place
  // stays attached.
  if (editor_.View == this) editor_.View = nullptr;
}

void ItemTreeListView::SetUpElements() {
  // Gives level-1 items two element slots, with -1, -1 applying them to every item. Slot 0 becomes
  // the text element and slot 1 the combo button.
  ControlInsertElem(bound_tree_.engine, kLevelItems, -1, -1, 2);
  ControlSetElemAttribute_Text(bound_tree_.engine, kLevelItems, -1, -1, kRecordSlot, 0, 0, 0, 0, 0, 0, 0,
                               std::vector<uint8_t>{}, 0);
  const std::vector<uint8_t> skin = ComboButtonSkin();
  // The button's appearance comes from the built-in skin, packed anew for each view.
  ControlSetElemAttribute_ComboButton(bound_tree_.engine, kLevelItems, -1, -1, kButtonSlot, 0, 2 | 8 | 256 | 64, 0, 0, -180,
                                      0, 0, skin, std::vector<uint8_t>{}, 24, 24, 2);
}

void ItemTreeListView::Cleared() {
  // Deletes from item -1 with count 1 to empty the control. Layout property 23 is then set back to
  // the editor's stored TreeProperty23.
  DeleteItem_TreeListEx(bound_tree_, -1, 1);
  framework::SetProperty(tree_.window_id, tree_.control_id, kLayoutProperty, editor_.TreeProperty23);
}

// All `count` new control items take the type, title, height, look and fold state of model item
// `first`. If the model has no such item, nothing is inserted.
void ItemTreeListView::Inserted(int32_t reference, int32_t mode, int32_t count, int32_t first) {
  const itemdata::TreeItem* item = editor_.Tree.Item(first);
  if (!item) return;
  InsertItemA_TreeListEx(bound_tree_, reference, count, item->type, 0, item->title, kTitleColour, -1,
                         item->height, item->look, item->expanded ? 1 : 0, mode);
}

void ItemTreeListView::Removed(int32_t item, int32_t count) { DeleteItem_TreeListEx(bound_tree_, item, count); }

// Only the parts flagged in `parts` reach the control. A look change also reapplies the fold
// state.
void ItemTreeListView::Changed(int32_t index, uint32_t parts) {
  const itemdata::TreeItem* item = editor_.Tree.Item(index);
  if (!item) return;
  if (parts & itemdata::kPartTitle) SetItemTitle_TreeListEx(bound_tree_, index, item->title);
  if (parts & itemdata::kPartDataWord) SetItemData_TreeListEx(bound_tree_, index, item->type);
  if (parts & itemdata::kPartLook) {
    SetItemType_TreeListEx(bound_tree_, index, item->look);
    SetItemFold_TreeListEx(bound_tree_, index, item->expanded ? 1 : 0);
  }
  // The record and the number are the fields 4 and 8 of element 0: one call sets those that changed.
  const int32_t text_fields =
      (parts & itemdata::kPartRecord ? kRecordField : 0) | (parts & itemdata::kPartNumber ? kNumberField : 0);
  if (text_fields != 0) {
    const std::span<const uint8_t> record = parts & itemdata::kPartRecord ? std::span<const uint8_t>(item->record)
                                                                          : std::span<const uint8_t>();
    ControlSetElemData_Text(bound_tree_.engine, kLevelItems, index, -1, kRecordSlot, text_fields, 0, 0, record,
                            item->number);
  }
  // The summary button takes its known flag, icon and title from the item's summary.
  if (parts & itemdata::kPartSummary)
    ControlSetElemData_ComboButton(bound_tree_.engine, kLevelItems, index, -1, kButtonSlot, 1 | 8 | 16 | 32,
                                   item->summary.known, 0, 0, item->summary.icon, item->summary.title, kTitleColour, 0);
}

void ItemTreeListView::Selected(int32_t item) {
  // The selection property is set before the item is scrolled into view.
  framework::SetProperty(tree_.window_id, tree_.control_id, kSelectionProperty, item);
  GuaranteeVisible_TreeListEx(bound_tree_, item, 0);
}

void ItemTreeListView::ToolbarChanged(bool rebuilt) {
  const auto& buttons = editor_.ToolbarButtons;
  // A rebuild deletes every button (-1) and inserts the editor's buttons in order. Otherwise only
  // the widths are reapplied, with button i taking ToolbarButtons[i]'s width.
  if (rebuilt) {
    DeleteButton_ToolbarEx(bound_toolbar_, -1);
    for (const itemdata::ToolbarButton& b : buttons)
      InsertButton_ToolbarEx(bound_toolbar_, -1, b.id, 0, b.title, static_cast<int32_t>(b.colour), b.width, 0, 0, 0, 0);
    return;
  }
  for (size_t i = 0; i < buttons.size(); ++i) SetButtonSize_ToolbarEx(bound_toolbar_, static_cast<int32_t>(i), buttons[i].width);
}

void ItemTreeListView::BeginRun() {
  // Runs nest. For example, Begin, Begin, End leaves runs_ at 1 with the lock still held.
  if (runs_++ == 0) ControlLockUpdate(bound_tree_.engine);
}

void ItemTreeListView::EndRun() {
  // An EndRun with no open run leaves runs_ at 0 and unlocks nothing.
  if (runs_ > 0 && --runs_ == 0) ControlUnlockUpdate(bound_tree_.engine);
}

}  // namespace lumo::itemeditor
