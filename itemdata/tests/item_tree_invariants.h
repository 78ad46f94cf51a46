/*
 * Walks the editor's ItemTree once in index order. It lists children through FirstChild and
 * NextSibling and scans subtrees with DescendantCount. Each item is compared with what the editor
 * derives from its type: TitleOfItemType for titles, HeightOfItemType for height, and a fixed
 * table of allowed child types.
 */
#pragma once
// Checks the shape an item editor's tree must keep through every load and action: the four root
// groups, the parallel tables, numbering, titles, and each item's look against its shown
// descendants. Answers the first fault found, or an empty text.
#include <string>

#include "itemdata/item_data_editor.h"

namespace lumo::itemdata::test {

// Stops at the first mismatch, so a later fault shows only once earlier ones are gone; messages
// name the item index.
inline std::string CheckItemTree(const ItemDataEditor& e) {
  const ItemTree& t = e.Tree;
  auto at = [](int32_t item, const std::string& what) { return "item " + std::to_string(item) + ": " + what; };
  auto children = [&](int32_t parent) {
    std::vector<int32_t> list;
    // With parent -1 the walk starts at item 0, the first root whenever the tree is not empty, and
    // follows the root siblings.
    for (int32_t c = parent < 0 ? (t.Count() > 0 ? 0 : -1) : t.FirstChild(parent); c != -1; c = t.NextSibling(c))
      list.push_back(c);
    return list;
  };
  const std::vector<int32_t> roots = children(-1);
  const int32_t groups[4] = {kAttributeTable, kItemTable, kRowTable, kMergeTable};
  // The four roots must come in a fixed order: attribute, item, row and merge tables.
  if (roots.size() != 4) return "root items: " + std::to_string(roots.size());
  for (int i = 0; i < 4; ++i)
    if (t.Type(roots[static_cast<size_t>(i)]) != groups[i]) return at(roots[static_cast<size_t>(i)], "root group type");
  auto child_type = [](int32_t type) -> int32_t {
    switch (type) {
      case kAttributeTable: return kElementAttribute;
      case kItemTable: return kItem;
      case kElementDataTable: return kElementData;
      case kColumnAttributeTable: return kColumnElementAttribute;
      case kRowTable: return kRow;
      case kRow: return kCell;
      case kCell: return kCellElementData;
      case kMergeTable: return kMerge;
      // Types with no entry get 0, so any child of nonzero type beneath them fails the type check
      // below.
      default: return 0;
    }
  };
  // Each item's element data table must hold exactly this many children, one per element
  // attribute.
  const size_t attributes = children(roots[0]).size();
  const std::vector<int32_t> items = children(roots[1]);
  for (int32_t x = 0; x < t.Count(); ++x) {
    const TreeItem& it = *t.Item(x);
    const std::vector<int32_t> kids = children(x);
    // Invariant 5 and the titles.
    int32_t number = 0;
    for (int32_t c : kids) {
      if (t.Number(c) != number) return at(c, "number " + std::to_string(t.Number(c)) + ", not " + std::to_string(number));
      // A title is TitleIndent spaces, with a negative indent counting as none, then the sibling
      // number, a dot and the type's title; for example indent 2 and number 1 give "  1." plus the
      // title.
      std::string title = std::string(static_cast<size_t>(std::max(e.TitleIndent, 0)), ' ') + std::to_string(number) +
                          "." + e.TitleOfItemType(t.Type(c));
      if (t.Item(c)->title != title) return at(c, "title " + t.Item(c)->title);
      ++number;
    }
    if (it.height != e.HeightOfItemType(it.type)) return at(x, "height");
    // The look follows the shown descendants.
    bool shown = false;
    // Descendants sit at x+1 through x+DescendantCount(x). If any of them has positive height, the
    // item must have the open look and be expanded; otherwise it must have the leaf look and be
    // collapsed.
    for (int32_t d = x + 1; d <= x + t.DescendantCount(x); ++d) shown = shown || t.Item(d)->height > 0;
    if (it.look != (shown ? kOpenLook : kLeafLook) || it.expanded != shown) return at(x, "look " + std::to_string(it.look));
    if (it.type == kItem) {  // invariant 1
      if (kids.size() != 2 || t.Type(kids[0]) != kElementDataTable || t.Type(kids[1]) != kColumnAttributeTable)
        return at(x, "item tables");
      if (children(kids[0]).size() != attributes) return at(x, "element data count");  // invariant 2
      // Items skip the child-type table because their two children have different types, already
      // checked above.
      continue;
    }
    const int32_t expected = child_type(it.type);
    for (int32_t c : kids)
      if (t.Type(c) != expected) return at(c, "type " + std::to_string(t.Type(c)) + " under " + std::to_string(it.type));
    if (it.type == kRow) {  // invariants 3 and 4
      if (kids.size() != items.size()) return at(x, "cell count");
      for (size_t c = 0; c < kids.size(); ++c)
        if (children(kids[c]).size() != children(t.NextSibling(t.FirstChild(items[c]))).size())
          return at(kids[c], "cell element data count");
    }
  }
  // When the editor has a current item, its recorded type must match the tree.
  if (e.currentItem >= 0 && e.currentItemType != t.Type(e.currentItem)) return "current item type";
  return {};
}

}  // namespace lumo::itemdata::test
