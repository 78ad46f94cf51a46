// The item editor's set-up, selection, load and commit, and the panel calls it makes.
#include <string>

#include "itemdata/item_data_editor.h"

#include "engine/abi/control_kinds.h"
#include "itemdata/cursor_set.h"
#include "itemdata/int_array.h"

namespace lumo::itemdata {
namespace {

// Buttons the toolbar shows for an item of this type.
int32_t ButtonsFor(int32_t type_id, int32_t data_kind) {
  switch (type_id) {
    case kAttributeTable: case kRowTable: case kColumnAttributeTable: case kMergeTable: return 1;
    case kItemTable: return data_kind == 999999 ? 0 : 1;
    case kElementAttribute: case kColumnElementAttribute: case kRow: case kMerge: return 6;
    case kItem: return data_kind == 999999 ? 0 : 6;
    default: return 0;
  }
}

// Packed records: the engine reads a record whole or not at all. Its refusal names no spot, so
// the answer tells a missing mark from a record that is damaged inside.
ReadFailure RecordFailure(std::span<const uint8_t> bytes) {
  if (bytes.size() < 4) return {ReadError::kTruncated, bytes.size()};
  if (Int32FromPrefix(bytes) != kPackedMark) return {ReadError::kBadMagic, 0};
  return {ReadError::kBadValue, 0};
}

// Every member of a list of entries is a record (an attribute table's attributes).
bool AllMembersAreRecords(const RecordRef& list) {
  for (int32_t k = 0; k < list.MemberCount(); ++k)
    if (list.Kind(k) != kKindRecord && list.Kind(k) != kKindEmpty) return false;
  return true;
}

}  // namespace

ReadFailure ItemDataEditor::CheckItemData(std::span<const uint8_t> bytes) const {
  if (bytes.empty()) return {};
  switch (DataKindCode) {
    case 888888: return ReadIntArray(bytes).failure;
    case 777777: return ReadCursorSet(bytes).failure;
    default: break;
  }
  EngineRecord root;
  if (!root.Load(bytes)) return RecordFailure(bytes);
  const int32_t members = root.MemberCount();
  switch (DataKindCode) {
    case 999999:
      // Element attributes and element data: two lists, and the counts as member 9 of ten.
      if (members != 0 && members != 2 && members != 10) return {ReadError::kBadValue, 0};
      if (members != 0 && !AllMembersAreRecords(root)) return {ReadError::kBadValue, 0};
      return {};
    case 666666:
      if (!AllMembersAreRecords(root)) return {ReadError::kBadValue, 0};
      return {};
    default: return CheckGenericRecord(bytes, true, root);
  }
}

ReadFailure ItemDataEditor::CheckGenericRecord(std::span<const uint8_t> bytes, bool loaded,
                                               const EngineRecord& root) const {
  if (bytes.empty()) return {};
  if (!loaded) return RecordFailure(bytes);
  // An empty record is an empty value; any other must be of this editor's data kind (the
  // drop-down list editor takes the items of every kind, and an editor without a kind takes the
  // value's own).
  if (root.MemberCount() == 0) return {};
  if (DataKindCode != 0 && DataKindCode != engine::kKindDropList && root.GetInt(0) != DataKindCode) {
    return {ReadError::kBadValue, 0};
  }
  return {};
}

ReadFailure ItemDataEditor::LoadCheckedItemData(std::span<const uint8_t> bytes) {
  const std::optional<ReadFailure> generic = LoadByKind(bytes);
  return generic ? *generic : CheckItemData(bytes);
}

void ItemDataEditor::SetPanelGeometry(const PanelControls& controls, int32_t owner_kind) {
  PanelGeometry = controls;
  PanelOwnerKind = owner_kind;
  if (Panel) Panel->SetPanelGeometry(controls, owner_kind);
}

void ItemDataEditor::BuildParamRows(const std::vector<ParamRow>& rows, int32_t item, int32_t type_id) {
  if (Panel) return Panel->BuildParamRows(rows, item, type_id);
  Rows = rows;
}

std::vector<ParamRow> ItemDataEditor::ReadParamRows() const {
  if (!Panel) return Rows;
  std::vector<ParamRow> rows;
  Panel->ReadParamRows(rows);
  return rows;
}

void ItemDataEditor::ClearRows() {
  if (Panel) return Panel->ClearRows();
  Rows.clear();
}

void ItemDataEditor::InitItemEditor(FormControl tree, FormControl toolbar, int32_t edit_type,
                                    const PanelControls& panel, int32_t owner_kind) {
  EditType = edit_type;
  SetupDataKind();
  SetPanelGeometry(panel, owner_kind);
  ToolbarControl = toolbar;
  ToolbarButtons.clear();
  const char* const titles[6] = {"新增", "前插", "后插", "删除", "上移", "下移"};
  for (int32_t id = 1; id <= 6; ++id) ToolbarButtons.push_back({id, titles[id - 1], 0xFFC5C5C5, -2});
  if (View) View->ToolbarChanged(true);
  TreeControl = tree;
}

void ItemDataEditor::ClearEditorRows() { ClearRows(); }

void ItemDataEditor::ChooseTreeItem(int32_t item) {
  if (item != currentItem) SelectTreeItem(item);
}

void ItemDataEditor::RunToolbarButton(int32_t button_index) { RunItemAction(TreeSelection, button_index + 1); }

int32_t ItemDataEditor::ForwardTemplateEvent(std::string_view event_name, intptr_t a1, intptr_t a2, intptr_t a3,
                                             intptr_t a4) {
  if (!Panel) return 0;
  return Panel->DispatchRowEvent(event_name, static_cast<int32_t>(a1), static_cast<int32_t>(a2),
                                 static_cast<int32_t>(a3), static_cast<int32_t>(a4));
}

void ItemDataEditor::SelectTreeItem(int32_t item) {
  visibleButtons = 0;
  if (item < 0) item = 0;
  if (item != currentItem && currentItem >= 0) {
    SetItemRecord(currentItem, RecordFromRows(currentItem, currentItemType, ReadParamRows()), 0);
    currentItem = -1;
    currentItemType = 0;
  }
  currentItem = item;
  TreeSelection = item;
  if (View) View->Selected(item);
  currentItemType = ItemTypeOf(item);
  visibleButtons = ButtonsFor(currentItemType, DataKindCode);
  for (size_t i = 0; i < ToolbarButtons.size(); ++i)
    ToolbarButtons[i].width = static_cast<int32_t>(i) + 1 <= visibleButtons ? -2 : 0;
  if (View) View->ToolbarChanged(false);
  RebuildPanel();
}

void ItemDataEditor::RebuildPanel() {
  std::vector<ParamRow> rows;
  DescribeTypeMembers(currentItem, currentItemType, GetItemRecord(currentItem), rows);
  BuildParamRows(rows, currentItem, currentItemType);
}

void ItemDataEditor::LoadItemData(std::span<const uint8_t> bytes) { LoadByKind(bytes); }

std::optional<ReadFailure> ItemDataEditor::LoadByKind(std::span<const uint8_t> bytes) {
  std::optional<ReadFailure> generic;
  if (View) View->BeginRun();
  switch (DataKindCode) {
    case 999999: LoadElementData(bytes); break;
    case 888888: LoadIntArray(bytes); break;
    case 777777: buildCursorSet(bytes); break;
    case 666666: LoadAttributeTable(bytes); break;
    default: generic = LoadGenericItemData(bytes); break;
  }
  if (View) View->EndRun();
  return generic;
}

std::optional<Bytes> ItemDataEditor::CommitItemData() {
  if (currentItem >= 0) SetItemRecord(currentItem, RecordFromRows(currentItem, currentItemType, ReadParamRows()), 1);
  if (View) View->BeginRun();
  for (int32_t item = 0; item < Tree.Count(); ++item) {
    const int32_t type = ItemTypeOf(item);
    const bool holds_values = (type >= kElementAttribute && type <= kCellElementData) || type == kMerge;
    if (!holds_values || !Tree.Record(item).empty()) continue;
    // Default records store each member by its kind's storage group, as edited records do.
    std::vector<ParamRow> defaults;
    DescribeTypeMembers(item, type, {}, defaults);
    SetItemRecord(item, RecordFromRows(item, type, defaults), 1);
  }
  if (View) View->EndRun();
  switch (DataKindCode) {
    // Integer arrays and cursor sets are built without the engine: any bytes are the value.
    case 888888: return PackIntArray();
    case 777777: return PackCursorSet();
    default: break;
  }
  // The engine's packers answer no bytes when they could not build the value whole.
  Bytes packed = DataKindCode == 999999   ? PackElementData()
                 : DataKindCode == 666666 ? PackAttributeTable()
                                          : PackGenericItemData();
  if (packed.empty()) return std::nullopt;
  return packed;
}

}  // namespace lumo::itemdata
