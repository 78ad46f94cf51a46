#pragma once
// `ParamEditPanel`: a list of typed values shown as rows of controls copied from the window's
// five hidden templates. The owner hands in `ParamRow`s (BuildParamRows), the panel follows the
// clones' events (DispatchRowEvent), opens the pickers, tells its owner of changes, and hands
// the rows back with the values taken from the controls (ReadParamRows).
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editors/params/panel_control_port.h"
#include "itemdata/item_data_editor.h"
#include "itemdata/type_catalog.h"

namespace lumo::editors {

using itemdata::Bytes;
using itemdata::ParamRow;
using itemdata::PanelControls;

// `PanelOwnerKind`.
enum PanelOwnerKind : int32_t { kTopLevelItemEditor = 1, kNestedItemEditor = 2, kMaterialEditor = 3 };

// The pickers a row can open. An empty one has not been built yet: the row stays as it was and
// `showPending` tells the user. Byte pickers answer their input when cancelled.
struct RowPickers {
  std::function<int32_t(int32_t colour)> colour;
  std::function<Bytes(std::span<const uint8_t>)> font;
  std::function<Bytes(std::span<const uint8_t>)> picture;
  std::function<Bytes(std::span<const uint8_t>)> text;
  std::function<Bytes(std::span<const uint8_t>)> skin;
  std::function<Bytes(std::span<const uint8_t>)> cursorSet;
  std::function<int32_t(int32_t mode)> layoutMode;
  // The chosen path, empty when cancelled.
  std::function<std::string(std::string_view title, std::string_view filter)> openFile;
  // The whole file; false when it cannot be read.
  std::function<bool(const std::string& path, Bytes& bytes)> readFile;
  std::function<void()> showPending;
};

// Whom the panel tells of changes and keys.
struct PanelOwner {
  itemdata::ItemDataEditor* itemEditor = nullptr;  // owner kinds 1 and 2
  std::function<void()> redrawMaterialBoard;        // owner kind 3
  // The item editor took a key as "commit": the hosting window confirms and closes.
  std::function<void()> commitAndClose;
};

class ParamEditPanel final : public itemdata::ParamRowsPanel {
 public:
  ParamEditPanel(PanelControlPort& port, PanelOwner owner, RowPickers pickers)
      : port_(port), owner_(std::move(owner)), pickers_(std::move(pickers)) {}

  void SetPanelGeometry(const PanelControls& controls, int32_t ownerKind) override;
  void ClearRows() override;
  int32_t DispatchRowEvent(std::string_view eventName, int32_t a1, int32_t a2, int32_t a3, int32_t a4) override;
  void BuildParamRows(const std::vector<ParamRow>& rows, int32_t item, int32_t typeId) override;
  void ReadParamRows(std::vector<ParamRow>& rows) override;
  void SetRowValue(int32_t row, std::span<const uint8_t> value);
  FormControl FindButtonClone(std::string_view tag);
  FormControl FindLabelClone(std::string_view tag);
  FormControl FindComboClone(std::string_view tag);
  FormControl FindSlideClone(std::string_view tag);
  FormControl FindEditClone(std::string_view tag);
  static void SetRowFromMember(itemdata::RecordRef record, std::vector<ParamRow>& rows, int32_t& rowIndex,
                               std::string_view label, std::string_view key, std::string_view kind,
                               std::span<const uint8_t> defaultValue, std::string_view choices, int32_t notifyOwner);
  void PickRowValue(int32_t row);
  // The row the panel marks focused takes the system's keyboard: after a click on an item, whose
  // rebuild left the keys with the tree the user clicked.
  void GiveKeysToFocusRow();

  // The panel's state, readable by its window and tests.
  FormControl viewportBox, contentBox, scrollBar;
  FormControl labelTemplate, buttonTemplate, slideTemplate, editTemplate, comboTemplate;
  std::vector<FormControl> editClones, labelClones, slideClones, buttonClones, comboClones;
  std::vector<ParamRow> rows;
  int32_t focusRow = 0;
  FormControl focusControl;  // the control of focusRow that took or was given the focus last
  int32_t ownerKind = 0;
  int32_t updating = 0;
  int32_t contextItem = 0;
  int32_t contextItemType = 0;

 private:
  void NotifyRowChanged(int32_t row, int32_t value, int32_t fromChoice);
  // A number row's field after a typing: what the value holds stays and is shown as stored, other
  // typing is put back. False when the typing was refused (nothing changed).
  bool KeepNumberTyped(int32_t row, FormControl field);
  void ShowNumber(int32_t row, FormControl field, int32_t value);
  // True when the key closed the hosting window (nothing of the panel may be touched then).
  bool HandleRowKey(int32_t key, int32_t ctrlDown);
  int32_t pickLayoutMode(int32_t mode);
  FormControl BuildEditRow(int32_t row, int32_t top, int32_t order);
  FormControl BuildDropDownRow(int32_t row, int32_t top, int32_t order);
  void BuildPicker(int32_t row, FormControl edit);
  void BuildSwatch(int32_t row, FormControl edit, int32_t colour);
  int32_t EventRow();
  bool Notifies(int32_t row) const;
  ParamRow& Row(int32_t row) { return rows[static_cast<size_t>(row - 1)]; }
  bool HasRow(int32_t row) const { return row >= 1 && static_cast<size_t>(row) <= rows.size(); }

  // The text each number row's field shows, to put back a refused typing.
  std::map<int32_t, std::string> shownNumbers_;
  PanelControlPort& port_;
  PanelOwner owner_;
  RowPickers pickers_;
};

}  // namespace lumo::editors
