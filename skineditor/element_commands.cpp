/*
 * Turns menu titles and icon-list key presses into element commands, moves the selection on a grid
 * of four icons to a row, picks an element's editor and icon source from its catalogue slot, and
 * makes the clear and insert changes on a skin. ElementKeyActionOf hands arrow keys to
 * IconGridStep, and ThumbnailSourceOf asks ElementEditorOf, which reads the slot through SlotOf.
 * The geometry helpers chain: list width gives item width, which gives item height and icon width,
 * and item height gives icon height.
 */
#include "skineditor/element_commands.h"

#include <algorithm>
#include <cstdlib>

namespace lumo::skineditor {
namespace {

constexpr int32_t kKeyEnter = 13;
constexpr int32_t kKeyLeft = 37;
constexpr int32_t kKeyUp = 38;
constexpr int32_t kKeyRight = 39;
constexpr int32_t kKeyDown = 40;
constexpr int32_t kKeyDelete = 46;
constexpr int32_t kKeyC = 67;
constexpr int32_t kKeyQ = 81;
constexpr int32_t kKeyV = 86;
constexpr int32_t kKeyW = 87;
constexpr int32_t kKeyX = 88;
// Up and Down move by this many items, and IconItemWidth divides the usable width by it.
constexpr int32_t kItemsPerRow = 4;

// Element numbers start at 1. Null when the number is below 1, past ElementCount or past the
// entries actually held, so a count larger than the entry list never indexes out of range.
const skin::CatalogueElement* SlotOf(const skin::SkinCatalogue& catalogue, int32_t element) {
  if (element < 1 || element > catalogue.ElementCount ||
      static_cast<size_t>(element) > catalogue.ElementEntries.size())
    return nullptr;
  return &catalogue.ElementEntries[static_cast<size_t>(element - 1)];
}

}  // namespace

ElementCommand ElementCommandOfTitle(std::string_view title) {
  struct Entry {
    std::string_view title;
    ElementCommand command;
  };
  // Titles are compared whole, so "复制N" never matches "复制" and the order here does not matter. Any
  // other title, such as the nested menu's "插入", gives kNone.
  static constexpr Entry kTitles[] = {
      {"复制N", ElementCommand::kCopyN},         {"复制", ElementCommand::kCopy},
      {"粘贴", ElementCommand::kPaste},          {"粘贴N", ElementCommand::kPasteN},
      {"清除", ElementCommand::kClear},          {"编辑", ElementCommand::kEdit},
      {"向前插入", ElementCommand::kInsertBefore}, {"向后插入", ElementCommand::kInsertAfter},
      {"删除", ElementCommand::kDelete},
  };
  for (const auto& entry : kTitles)
    if (entry.title == title) return entry.command;
  return ElementCommand::kNone;
}

std::optional<int32_t> IconGridStep(int32_t key, int32_t selected, int32_t item_count) {
  if (item_count < 1) return std::nullopt;
  const int32_t last = item_count - 1;
  switch (key) {
    // Moves stop at the ends instead of wrapping. With 10 items, Down from 8 gives min(12, 9) = 9
    // and Up from 2 gives 0.
    case kKeyLeft: return std::max(selected - 1, 0);
    case kKeyUp: return std::max(selected - kItemsPerRow, 0);
    case kKeyRight: return std::min(selected + 1, last);
    case kKeyDown: return std::min(selected + kItemsPerRow, last);
    default: return std::nullopt;
  }
}

ElementKeyAction ElementKeyActionOf(int32_t message, int32_t key, bool shift, bool ctrl, int32_t selected,
                                    int32_t item_count) {
  ElementKeyAction action;
  if (message != kKeyDownMessage) return action;
  // Shift is tested before Ctrl, so Shift+Ctrl+C gives kCopyN, not kCopy.
  if (shift) {
    if (key == kKeyC || key == kKeyQ) action.commands = {ElementCommand::kCopyN};
    if (key == kKeyV || key == kKeyW) action.commands = {ElementCommand::kPasteN};
    return action;
  }
  if (ctrl) {
    switch (key) {
      case kKeyC: action.commands = {ElementCommand::kCopy}; break;
      case kKeyQ: action.commands = {ElementCommand::kCopyN}; break;
      case kKeyV: action.commands = {ElementCommand::kPaste}; break;
      case kKeyW: action.commands = {ElementCommand::kPasteN}; break;
      // Cut is a copy followed by a clear, run in that order so the copy takes the element before
      // it is emptied.
      case kKeyX: action.commands = {ElementCommand::kCopy, ElementCommand::kClear}; break;
      default: break;
    }
    return action;
  }
  // On an empty list plain keys do nothing. Keys other than Enter, Delete and the arrows get no
  // command and no selection, because IconGridStep answers nullopt.
  if (item_count < 1) return action;
  switch (key) {
    case kKeyEnter:
      if (selected != -1) action.commands = {ElementCommand::kEdit};
      break;
    case kKeyDelete: action.commands = {ElementCommand::kClear}; break;
    default: action.select = IconGridStep(key, selected, item_count); break;
  }
  return action;
}

ElementEditor ElementEditorOf(const skin::SkinCatalogue& catalogue, int32_t element) {
  const skin::CatalogueElement* slot = SlotOf(catalogue, element);
  // An element with no slot counts as a material, so it falls to the default case.
  switch (slot ? slot->ElementType : skin::kElementMaterial) {
    case skin::kElementNestedSkin: return ElementEditor::kNestedSkin;
    case skin::kElementFont: return ElementEditor::kFont;
    case skin::kElementCursorSet: return ElementEditor::kCursorSet;
    case skin::kElementControlButtons: return ElementEditor::kControlButtons;
    default: return ElementEditor::kMaterial;
  }
}

ThumbnailSource ThumbnailSourceOf(const skin::SkinCatalogue& catalogue, int32_t element, int32_t material_kind) {
  // Slots of the other editors get the document icon whatever their material kind. Every kind
  // other than empty or picture is drawn.
  if (ElementEditorOf(catalogue, element) != ElementEditor::kMaterial) return ThumbnailSource::kDocumentIcon;
  if (material_kind == skin::kMaterialEmpty) return ThumbnailSource::kNone;
  if (material_kind == skin::kMaterialPicture) return ThumbnailSource::kPicture;
  return ThumbnailSource::kDrawn;
}

void ClearSkinElement(skin::SkinInfo& skin, int32_t element) {
  skin::ElementRecord empty{};
  // The record's first field carries the material kind.
  empty[0] = skin::kMaterialEmpty;
  skin.SetElement(element, empty, {}, false, false);
}

void InsertBlankElement(skin::SkinInfo& skin, int32_t element, bool after) {
  skin.InsertElement(after ? element + 1 : element, skin::ElementRecord{}, {});
}

// Worked example: width 420 and spacing 4 give (420 - 20 - 12) / 4 = 97. Item height is 97 / 4 * 3
// = 72, because the division truncates first. The icon is 87 x 42.
int32_t IconItemWidth(int32_t list_width, int32_t spacing) {
  return (list_width - 20 - 3 * std::abs(spacing)) / kItemsPerRow;
}
int32_t IconItemHeight(int32_t item_width) { return item_width / 4 * 3; }
int32_t IconWidth(int32_t item_width) { return item_width - 10; }
int32_t IconHeight(int32_t item_height) { return item_height - 30; }

}  // namespace lumo::skineditor
