#pragma once
// The item editor: a tree of typed items, its selection, its edit actions and keys, and the
// operations of typed item data (data kinds, type names, member rows, item summaries, and the
// conversions between the tree and the packed forms). `Tree` is the model; a control that shows
// it follows every change through an `ItemTreeView`. The parameter panel is reached through
// `ParamRowsPanel`; without one the editor keeps the rows itself in `Rows`.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/bytes/byte_reader.h"
#include "itemdata/engine_record.h"
#include "itemdata/item_tree.h"
#include "itemdata/item_tree_view.h"
#include "itemdata/type_catalog.h"

namespace lumo::itemdata {

// `ItemTypeId` values.
enum ItemTypeId : int32_t {
  kElementAttribute = 10000,
  kItem = 20000,
  kElementData = 30000,
  kColumnElementAttribute = 40000,
  kRow = 50000,
  kCell = 60000,
  kCellElementData = 70000,
  kAttributeTable = 80000,
  kItemTable = 90000,
  kRowTable = 100000,
  kElementDataTable = 110000,
  kColumnAttributeTable = 120000,
  kMergeTable = 130000,
  kMerge = 140000,
};

constexpr size_t kItemTypeCount = 14;
constexpr size_t TypeSlot(int32_t type_id) { return static_cast<size_t>(type_id / 10000 - 1); }
constexpr bool KnownItemType(int32_t type_id) { return type_id >= 10000 && type_id <= 140000 && type_id % 10000 == 0; }

// Engine item types of a tree item: a leaf (folded), and an item with shown descendants.
constexpr int32_t kLeafLook = 8;
constexpr int32_t kOpenLook = 16;

// Toolbar action codes (the button ids).
enum ItemAction : int32_t { kAdd = 1, kInsertBefore = 2, kInsertAfter = 3, kDelete = 4, kMoveUp = 5, kMoveDown = 6 };

// A form control by window and control number.
struct FormControl {
  int32_t window = 0;
  int32_t control = 0;
};

// The parameter panel's controls: viewport and content group boxes, scroll bar, and the label,
// button, slide-button, edit and drop-list templates.
using PanelControls = std::array<FormControl, 8>;

struct ToolbarButton {
  int32_t id = 0;
  const char* title = "";
  uint32_t colour = 0xFFC5C5C5;
  int32_t width = -2;  // -2: automatic (shown), 0: hidden
};

// The parameter panel as the item editor uses it; the editors' `ParamEditPanel` serves it.
class ParamRowsPanel {
 public:
  virtual ~ParamRowsPanel() = default;
  virtual void SetPanelGeometry(const PanelControls& controls, int32_t owner_kind) = 0;
  virtual void BuildParamRows(const std::vector<ParamRow>& rows, int32_t item, int32_t type_id) = 0;
  // Takes the values from the controls and hands back a copy of the rows.
  virtual void ReadParamRows(std::vector<ParamRow>& rows) = 0;
  virtual void ClearRows() = 0;
  // An event of a template clone, by its event name; answers the event's result.
  virtual int32_t DispatchRowEvent(std::string_view event_name, int32_t a1, int32_t a2, int32_t a3, int32_t a4) = 0;
};

// An entry of a packed list as a loader takes it out of the loaded value: its record's packed
// bytes (none where the list holds no record) and, for the types whose summary button follows from
// the record alone, that summary read from the record as it was packed.
struct TakenEntry {
  std::optional<Bytes> packed;
  std::optional<ItemSummary> summary;
};

class ItemDataEditor {
 public:
  // The tree list and the item toolbar of the window.
  FormControl TreeControl;
  FormControl ToolbarControl;
  std::vector<ToolbarButton> ToolbarButtons;
  int32_t TreeSelection = -1;  // the tree control's selection
  int32_t currentItem = -1;
  int32_t currentItemType = 0;
  std::string formatText;  // decimal data kind and the kind's name, code page 936
  int32_t DataKindCode = 0;
  int32_t CursorSetKind = 0;
  int32_t visibleButtons = 0;
  int32_t EditType = 0;
  std::array<std::string, kItemTypeCount> ItemTypeTitles;  // code page 936 captions
  std::array<int32_t, kItemTypeCount> ItemTypeSizes{};
  int32_t TitleIndent = 0;     // blanks before the title of every item with a parent
  int32_t TreeProperty23 = 0;  // the tree control's property 23 for this kind of data
  // The control kind of the current edit request, used when a cursor set names none.
  int32_t RequestControlKind = 0;
  ItemTree Tree;
  // The panel that shows the current item's rows; none: `Rows` holds them.
  ParamRowsPanel* Panel = nullptr;
  std::vector<ParamRow> Rows;
  PanelControls PanelGeometry{};
  int32_t PanelOwnerKind = 0;
  // Follows every change of `Tree`; null when nothing shows it.
  ItemTreeView* View = nullptr;

  // The editor's own operations.
  void InitItemEditor(FormControl tree, FormControl toolbar, int32_t edit_type, const PanelControls& panel,
                      int32_t owner_kind);
  void ClearEditorRows();
  void ChooseTreeItem(int32_t item);
  void RunToolbarButton(int32_t button_index);
  // The edited value; none when the value cannot be built whole (an empty integer array or cursor
  // set is a value).
  [[nodiscard]] std::optional<Bytes> CommitItemData();
  void LoadItemData(std::span<const uint8_t> bytes);
  // Whether LoadItemData shows all of `bytes` as a value of this editor's data kind: reason kNone
  // for a value read whole and for no bytes (an empty value); otherwise why and where it is
  // damaged or of another kind, and LoadItemData shows only what it could read.
  [[nodiscard]] ReadFailure CheckItemData(std::span<const uint8_t> bytes) const;
  // LoadItemData, answering what CheckItemData answers for the same bytes; an item list is read
  // once for both (a list of thousands of items takes the engine a while to read).
  [[nodiscard]] ReadFailure LoadCheckedItemData(std::span<const uint8_t> bytes);
  void SelectTreeItem(int32_t item);
  void RunItemAction(int32_t item, int32_t code);
  int32_t RunToolbarEvent(int32_t event_code, int32_t item, int32_t code);
  // quiet 1: the summary button is left as it is.
  void SetItemRecord(int32_t item, std::span<const uint8_t> bytes, int32_t quiet);
  Bytes GetItemRecord(int32_t item) const { return Tree.Record(item); }
  int32_t CurrentItem() const { return currentItem; }
  int32_t CurrentItemType() const { return currentItemType; }
  int32_t ForwardTemplateEvent(std::string_view event_name, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4);
  void ResetElementColumn(int32_t item, int32_t element_type);
  void ResetCellElementColumn(int32_t item, int32_t element_type);
  int32_t HandleEditorKey(int32_t key, int32_t control_held);
  std::string TitleOfItemType(int32_t type_id) const;
  int32_t HeightOfItemType(int32_t type_id) const;

  // The tree. Mode: 0 last child of the reference, -1 before it, 1 after it (reference -1 with
  // mode 0: the end of the root level). Record source 1: `record` packed; 2: `record_bytes`; any
  // other: no record.
  int32_t InsertTreeItem(int32_t reference, int32_t count, int32_t type_id, int32_t number, int32_t mode,
                         int32_t height, int32_t record_source, RecordRef record, Bytes record_bytes,
                         int32_t renumber);
  // Source -1: the current item from the panel's rows; 0: the item's own record; 1: `record`
  // and `type_id` as given.
  void RefreshItemButton(int32_t item, int32_t source, RecordRef record = {}, int32_t type_id = 0);
  void SetItemNumber(int32_t item, int32_t number);
  int32_t ItemNumber(int32_t item) const { return Tree.Number(item); }
  int32_t ItemTypeOf(int32_t item) const { return Tree.Type(item == -1 ? currentItem : item); }
  void ChangeItemType(int32_t item, int32_t type_id);
  void RemoveTreeItem(int32_t item, int32_t count);
  void RenumberFrom(int32_t item);

  // The thirty edit actions, each on its reference item.
  void AddElementAttribute(int32_t item);
  void InsertElementAttributeBefore(int32_t item);
  void InsertElementAttributeAfter(int32_t item);
  void DeleteElementAttribute(int32_t item);
  void MoveElementAttributeUp(int32_t item);
  void MoveElementAttributeDown(int32_t item);
  void AddCellElementAttribute(int32_t item);
  void InsertCellElementAttributeBefore(int32_t item);
  void InsertCellElementAttributeAfter(int32_t item);
  void DeleteCellElementAttribute(int32_t item);
  void MoveCellElementAttributeUp(int32_t item);
  void MoveCellElementAttributeDown(int32_t item);
  void AddItem(int32_t item);
  void InsertItemBefore(int32_t item);
  void InsertItemAfter(int32_t item);
  void DeleteItem(int32_t item);
  void MoveItemUp(int32_t item);
  void MoveItemDown(int32_t item);
  void AddRow(int32_t item);
  void InsertRowBefore(int32_t item);
  void InsertRowAfter(int32_t item);
  void DeleteRow(int32_t item);
  void MoveRowUp(int32_t item);
  void MoveRowDown(int32_t item);
  void AddMergeEntry(int32_t item);
  void InsertMergeEntryBefore(int32_t item);
  void InsertMergeEntryAfter(int32_t item);
  void DeleteMergeEntry(int32_t item);
  void MoveMergeEntryUp(int32_t item);
  void MoveMergeEntryDown(int32_t item);

  // Data kinds and item types: sets the data kind, format text, titles and heights of the edit
  // type, and answers the kind's record type name (".列表项目" …; ".未知" for none).
  std::string SetupDataKind();
  std::string TypeNameOfItem(RecordRef record, int32_t type_id, int32_t item) const;

  // Member rows and summaries.
  void DescribeTypeMembers(int32_t item, int32_t type_id, std::span<const uint8_t> record_bytes,
                           std::vector<ParamRow>& rows) const;
  // `record` null: the item has no record. Outputs that the type's rule does not set keep their
  // value; `known` is 1 for a type of the title table.
  static void DefaultItemText(const RecordRef* record, std::string_view type_name, Bytes& icon, Bytes& title,
                              int32_t& known);
  using Summary = lumo::itemdata::ItemSummary;
  Summary ItemSummary(int32_t item) const;

  // Conversions.
  Bytes RecordFromRows(int32_t item, int32_t type_id, const std::vector<ParamRow>& rows) const;
  [[nodiscard]] Bytes PackGenericItemData() const;
  // Answers what CheckItemData answers for the same bytes, from the one reading that shows them.
  [[nodiscard]] ReadFailure LoadGenericItemData(std::span<const uint8_t> bytes);
  [[nodiscard]] Bytes PackCursorSet() const;
  void buildCursorSet(std::span<const uint8_t> bytes);
  int32_t DefaultCursorKind() const { return RequestControlKind; }
  [[nodiscard]] Bytes PackElementData() const;
  void LoadElementData(std::span<const uint8_t> bytes);
  [[nodiscard]] Bytes PackIntArray() const;
  void LoadIntArray(std::span<const uint8_t> bytes);
  [[nodiscard]] Bytes PackAttributeTable() const;
  void LoadAttributeTable(std::span<const uint8_t> bytes);

 private:
  EngineRecord ItemRecordOf(int32_t item) const { return RecordFromBytes(Tree.Record(item)); }
  // Loaders: an empty tree with the four root groups (each with an empty record).
  void ResetTree(int32_t property23, int32_t indent);
  int32_t InsertEntry(int32_t parent, int32_t type_id, int32_t number, Bytes packed);
  int32_t InsertEntry(int32_t parent, int32_t type_id, int32_t number, const RecordRef& record);
  // An entry without a summary gets it from its packed bytes once it is placed.
  int32_t InsertEntry(int32_t parent, int32_t type_id, int32_t number, TakenEntry entry);
  // InsertTreeItem up to the record: the items placed with their look, title and number.
  int32_t PlaceTreeItem(int32_t reference, int32_t count, int32_t type_id, int32_t number, int32_t mode,
                        int32_t height);
  // The summary button of an item of the type with this record (null: none).
  Summary SummaryOf(const RecordRef* record, int32_t type_id, int32_t item) const;
  void SelectAfterLoad();
  std::string TitleFor(int32_t item, int32_t type_id, int32_t number) const;
  void Notify(int32_t item, uint32_t parts);
  void SetLook(int32_t item, bool open);
  bool HasShownDescendant(int32_t item) const;

  // The panel's calls, given to `Panel` when one is attached.
  void SetPanelGeometry(const PanelControls& controls, int32_t owner_kind);
  void BuildParamRows(const std::vector<ParamRow>& rows, int32_t item, int32_t type_id);
  std::vector<ParamRow> ReadParamRows() const;
  void ClearRows();

  // Action helpers.
  void StoreCurrentBeforeAction();
  int32_t ItemTable() const { return Tree.NextSibling(0); }
  int32_t RowTable() const { return Tree.NextSibling(ItemTable()); }
  int32_t MergeTable() const { return Tree.NextSibling(RowTable()); }
  int32_t ChildAt(int32_t parent, int32_t n) const;
  int32_t AppendChild(int32_t parent, int32_t type_id);
  // AppendChild for every valid parent (ascending, disjoint subtrees) in one pass.
  void AppendChildToEach(const std::vector<int32_t>& parents, int32_t type_id);
  int32_t InsertBeside(int32_t reference, int32_t mode, int32_t type_id);
  void GiveItemTables(int32_t item);
  void GiveRowCells(int32_t row);
  void RemoveAndRenumber(int32_t item);
  void DeleteWithSelection(int32_t item);
  void SwapRecords(int32_t a, int32_t b);
  void MoveWithSelection(int32_t item, bool up);
  void SwapWithNeighbour(int32_t item, bool up);
  void FillCalendar();
  void RebuildPanel();
  // CheckItemData of `bytes` for the generic kinds, from their reading into `root` (`loaded`: the
  // engine read them).
  ReadFailure CheckGenericRecord(std::span<const uint8_t> bytes, bool loaded, const EngineRecord& root) const;
  // LoadItemData; answers what LoadGenericItemData answers for the generic kinds, nothing for the
  // others.
  std::optional<ReadFailure> LoadByKind(std::span<const uint8_t> bytes);
};

}  // namespace lumo::itemdata
