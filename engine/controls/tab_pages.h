#pragma once
// The pages of a tab control: the page list read from the control's page data, where each page's
// head lies, which page is shown, and whether a child of the control is on the shown page.
//
// Page data come in two forms. The older one: int32 V (0: no pages), int32 N, then per page a
// bytes field (int32 L, then L bytes) of page data, one of the icon, one of the title (UTF-16LE
// with its terminator), then int32 extra number, int32 head size and int32 title colour. The
// current one is item data: a packed record whose member 1 lists one record per page with the
// members extra number, icon, title, title colour, head size and page data.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/controls/control_tree.h"

namespace lumo::engine {

struct TabPage {
  std::u16string title;
  std::vector<uint8_t> icon;   // picture bytes, empty for none
  int32_t number = 0;          // the page's extra number
  int32_t head_size = 80;      // width of the page's head in pixels
  uint32_t title_colour = 0xFF000000;  // ARGB
};

// The pages the data hold; damaged or truncated data give the pages read whole before the damage.
std::vector<TabPage> ReadTabPages(std::span<const uint8_t> data);

// A page head's place along the head row: [left, right).
struct TabHeadSpan {
  int32_t left = 0;
  int32_t right = 0;
};
// The heads side by side from `margin`, each as wide as its page's head size (80 when that is
// 0 or less), with `margin` between them.
std::vector<TabHeadSpan> LayOutTabHeads(std::span<const TabPage> pages, int32_t margin);
// The index of the head under x, -1 for none.
int32_t TabHeadAt(std::span<const TabHeadSpan> heads, int32_t x);

// Index of the tab control's current page property (framework number 16).
inline constexpr int32_t kTabCurrentPageIndex = 8;
// Index of its page data property (framework number 25).
inline constexpr int32_t kTabPagesIndex = 17;

// The pages of a tab control: its page data, or the engine's built-in page data (one page
// "默认子夹") while it has none.
std::vector<TabPage> TabPagesOf(const EngineControl& tabs);
// Whether the control is shown as far as pages go: true unless its parent is a tab control and
// it sits on a page (page number above 0) other than the current one.
bool OnShownPage(const EngineControl& control);

}  // namespace lumo::engine
