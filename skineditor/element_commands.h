#pragma once
// The skin editors' element commands without a window: which command a menu title or a key
// asks for, how the selection moves, which editor and which kind of icon an element gets, and
// the changes the commands make to a skin.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "skin/skin_catalogue.h"
#include "skin/skin_info.h"

namespace lumo::skineditor {

enum class ElementCommand {
  kNone,  // titles that name no command (the nested menu's "插入") do nothing
  kCopyN,
  kCopy,
  kPaste,
  kPasteN,
  kClear,
  kEdit,
  kInsertBefore,
  kInsertAfter,
  kDelete,
};

ElementCommand ElementCommandOfTitle(std::string_view title);

// The element menu's items, in order, of the skin editor and of the nested editor.
inline constexpr std::string_view kElementMenuTitles[] = {"复制",   "粘贴",     "复制N",    "粘贴N", "清除",
                                                          "编辑",   "向前插入", "向后插入", "删除"};
inline constexpr std::string_view kNestedElementMenuTitles[] = {"复制", "粘贴", "复制N", "粘贴N",
                                                                "清除", "编辑", "插入"};

// The copy-count box's caption (its title and prompt) and buttons.
inline constexpr char kCopyCountCaption[] = "选择复制数量";
inline constexpr char kCopyCountButtons[] = "复制&&复制4帧&&复制8帧&&复制12帧&&向后剩余全部";

// What a key press on the icon list does: commands to run in order, then a new selected item.
struct ElementKeyAction {
  std::vector<ElementCommand> commands;
  std::optional<int32_t> select;  // the item to select and scroll into view
};

inline constexpr int32_t kKeyDownMessage = 256;

// An arrow key on an icon list of four to a row: the item it selects from `selected` (-1 none) of
// `item_count`, held to the list; nothing for another key or an empty list.
std::optional<int32_t> IconGridStep(int32_t key, int32_t selected, int32_t item_count);

// `selected` is the list's selected item (-1 none) of `item_count`. Only key-down messages act;
// Shift wins over Ctrl; plain keys act only on a list with items.
ElementKeyAction ElementKeyActionOf(int32_t message, int32_t key, bool shift, bool ctrl, int32_t selected,
                                    int32_t item_count);

// The editor an element opens with, by its catalogue slot. An element past the catalogue (reached
// after inserts or a long paste) has no slot and is edited as a material.
enum class ElementEditor { kMaterial, kNestedSkin, kFont, kCursorSet, kControlButtons };
ElementEditor ElementEditorOf(const skin::SkinCatalogue& catalogue, int32_t element);

// What an element's icon is made from.
enum class ThumbnailSource {
  kDocumentIcon,  // a slot edited by another editor (nested skin, font, cursor set, buttons)
  kNone,          // an empty element: the default icon
  kPicture,       // the element's picture at icon size
  kDrawn,         // a drawn material: the test box drawing it
};
ThumbnailSource ThumbnailSourceOf(const skin::SkinCatalogue& catalogue, int32_t element, int32_t material_kind);

// "清除": element n becomes an empty material with no picture.
void ClearSkinElement(skin::SkinInfo& skin, int32_t element);
// "向前插入" / "向后插入": a zero element before or after element n (after the last appends).
void InsertBlankElement(skin::SkinInfo& skin, int32_t element, bool after);

// The icon list's geometry for its width and item spacing, four items to a row: each size from
// the one before it as the list took it.
int32_t IconItemWidth(int32_t list_width, int32_t spacing);
int32_t IconItemHeight(int32_t item_width);
int32_t IconWidth(int32_t item_width);
int32_t IconHeight(int32_t item_height);

}  // namespace lumo::skineditor
