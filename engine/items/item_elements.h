#pragma once
// Cell elements of the list kinds: small texts, edit fields, combo buttons and colour swatches
// in numbered slots. A slot list is shared (the look: kind and layout values, set once for every
// item of a list or every cell of a column) while each item or cell keeps its own data.
//
// Data fields are addressed by their mask bit. Every kind has 1 (first flag: visible; a new data
// record starts with it set) and 2 (second flag). The text field keeps its bytes exactly, zero
// bytes included: Text and EditText keep it at 4, ComboButton at 16. ComboButton's 8 is an icon.
// Every other field is an int32.
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/item_icons.h"

namespace lumo::engine {

enum ElementKind : int32_t {
  kElementNone = 0,
  kElementText = 1,
  kElementEditText = 2,
  kElementComboButton = 3,
  kElementColour = 4,
};

constexpr int32_t kVisibleField = 1;
constexpr int32_t kSecondFlagField = 2;
constexpr int32_t kEditingField = 16;  // EditText: set alone starts input; read: editing state
constexpr int32_t kMaxElementSlots = 256;

struct ElementLook {
  int32_t kind = kElementNone;
  std::vector<int32_t> values;  // the int32 attribute values as the caller passed them
  EngineAddress routine = 0;    // EditText: told about ended edits (item_element_edit.h)
  std::vector<uint8_t> font;    // Text, EditText, ComboButton: its font bytes, empty for none
  std::vector<uint8_t> skin;    // EditText, ComboButton: packed skin bytes, empty for none
  std::vector<uint8_t> typing_font;  // EditText: the typing field's font bytes
  std::vector<uint8_t> password;     // EditText: the password character as an engine text, empty for none
  std::vector<uint8_t> pointer;      // EditText: the mouse pointer over it (a CursorSetBlob, entry 0), empty for none
  std::vector<uint8_t> menu_font;    // EditText: its typing field menu's font bytes, empty for the menu's own
};
using ElementLooks = std::vector<ElementLook>;

// The int fields of an element's data by mask bit (flags included); a field never set reads 0.
// The kinds' fields are the bits 1 to 64 and live in place, so the data of a list of thousands of
// items costs no allocation per field; any other field number is kept in a list beside them.
class ElementNumbers {
 public:
  int32_t& operator[](int32_t field);
  int32_t Get(int32_t field) const;
  // Every field reads the same (a field set to 0 is one never set).
  friend bool operator==(const ElementNumbers& a, const ElementNumbers& b);

 private:
  static constexpr int32_t kInPlace = 7;  // the bits 1, 2, 4, ... 64
  static int32_t PlaceOf(int32_t field);  // -1 for a field kept in the list

  std::array<int32_t, kInPlace> in_place_{};
  std::vector<std::pair<int32_t, int32_t>> others_;
};

struct ElementData {
  bool present = false;  // a data record exists
  std::vector<uint8_t> text;
  ItemIcon icon;
  ElementNumbers values;

  void MakePresent();
};
using ElementRow = std::vector<ElementData>;

// Inserts count (common rule) empty slots into a look list; answers the first index.
int32_t InsertLookSlots(ElementLooks& looks, int32_t index, int32_t count);
// Inserts the same empty slots into one item's data row (rows shorter than the position grow
// when written).
void InsertDataSlots(ElementRow& row, int32_t position, int32_t count);

// The data of a slot for writing (made present), null for a slot outside 0..kMaxElementSlots-1.
ElementData* WritableSlot(ElementRow& row, int32_t slot);
const ElementData* ReadableSlot(const ElementRow& row, int32_t slot);

// One field value handed to SetElemData: an int32, or bytes (text), or an icon source.
struct ElementFieldValue {
  int32_t field = 0;
  int32_t number = 0;
  std::span<const uint8_t> bytes;
  EngineAddress icon = 0;
  bool is_bytes = false;
  bool is_icon = false;
};

// Applies the fields the mask names (mask 0 or -1: all) in the given order.
void SetElementFields(ElementData& data, int32_t mask, std::span<const ElementFieldValue> fields);

// An int field of a slot (negative fields count by magnitude); 0 when missing.
int32_t ElementNumber(const ElementData* data, int32_t field);

}  // namespace lumo::engine
