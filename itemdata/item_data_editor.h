#pragma once
// The platform-free part of the item editor: its fields, the item tree, and the operations of
// typed item data (data kinds, type names, member rows, item titles, and the conversions between
// the tree and the packed forms). The editor window grows this class with its panel and controls;
// the tree list control shows `Tree`.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "itemdata/engine_record.h"
#include "itemdata/item_tree.h"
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

class ItemDataEditor {
 public:
  // Fields the typed-item-data operations read and write.
  int32_t EditType = 0;
  int32_t DataKindCode = 0;
  std::array<std::string, kItemTypeCount> ItemTypeTitles;  // code page 936 captions
  std::array<int32_t, kItemTypeCount> ItemTypeSizes{};
  int32_t CurrentItem = -1;
  int32_t CursorSetKind = 0;
  int32_t TitleIndent = 0;
  int32_t TreeProperty23 = 0;
  // The control kind of the current edit request, used when a cursor set names none.
  int32_t RequestControlKind = 0;
  ItemTree Tree;
  std::vector<ParamRow> Rows;  // the parameter panel's rows of the current item

  // Data kinds and item types.
  void SetupDataKind();
  std::string TypeNameOfItem(RecordRef record, int32_t type_id, int32_t item) const;
  int32_t ItemLinkNumber(int32_t item) const;
  int32_t ItemTypeOfItem(int32_t item) const;

  // Member rows and titles.
  void DescribeTypeMembers(int32_t item, int32_t type_id, std::span<const uint8_t> record_bytes,
                           std::vector<ParamRow>& rows) const;
  // `record` null: the item has no record. Outputs that the type's rule does not set keep their
  // value; `known` is 1 for a type of the title table.
  static void DefaultItemText(const RecordRef* record, std::string_view type_name, Bytes& icon, Bytes& title,
                              int32_t& known);
  void RefreshItemTitle(int32_t item);

  // The tree.
  Bytes ItemRecordBytes(int32_t item) const;
  void SetItemRecordBytes(int32_t item, std::span<const uint8_t> bytes);
  int32_t InsertTreeItem(int32_t parent, int32_t type_id, int32_t number, int32_t size, const Bytes* record);
  void SelectTreeItem(int32_t item);
  void ResetTree(int32_t property23);
  using Summary = lumo::itemdata::ItemSummary;
  Summary ItemSummary(int32_t item) const;

  // Conversions.
  Bytes RecordFromRows(int32_t item, int32_t type_id, const std::vector<ParamRow>& rows) const;
  [[nodiscard]] Bytes CommitItemData();
  void LoadItemData(std::span<const uint8_t> bytes);
  [[nodiscard]] Bytes PackGenericItemData() const;
  void LoadGenericItemData(std::span<const uint8_t> bytes);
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
  EngineRecord ItemRecordOf(int32_t item) const { return RecordFromBytes(ItemRecordBytes(item)); }
  // Inserts an item of the size of its type with these record bytes (null: none).
  int32_t InsertItem(int32_t parent, int32_t type_id, int32_t number, int32_t size, Bytes record);
  int32_t InsertEntry(int32_t parent, int32_t type_id, int32_t number, const Bytes* packed);
  int32_t InsertEntry(int32_t parent, int32_t type_id, int32_t number, Bytes&& packed);
  int32_t InsertEntry(int32_t parent, int32_t type_id, int32_t number, const RecordRef& record);
  void SelectAfterLoad();
  // Stores the panel's rows as the record of the current item.
  void StoreRowsOfCurrentItem();
};

}  // namespace lumo::itemdata
