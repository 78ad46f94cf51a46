// The rows that every editor window with a library tree repeats: the title bar across the top,
// the library group "左边分组框EX1" ("素材库") on the left with its toolbar "项目管理工具条EX1" and
// tree "树形列表框EX1", and the command toolbar "辅助功能工具条EX7" along the bottom. A window
// names their numbers and sizes and lists only its own controls; the rows bring their handlers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/abi/control_properties.h"
#include "platform/framework/form_layout.h"

namespace lumo::forms {

struct LibraryRowIds {
  int32_t title_bar;        // "窗口EX1"
  int32_t library_group;    // "左边分组框EX1"
  int32_t library_toolbar;  // "项目管理工具条EX1"
  int32_t library_tree;     // "树形列表框EX1"
  int32_t command_bar;      // "辅助功能工具条EX7"
};

// The numbers that most windows with a library tree give the five rows; their ids structs take
// them from here.
struct LibraryRowNumbers {
  static constexpr int32_t kTitleBar = 701;        // "窗口EX1"
  static constexpr int32_t kLibraryGroup = 702;    // "左边分组框EX1"
  static constexpr int32_t kLibraryToolbar = 703;  // "项目管理工具条EX1"
  static constexpr int32_t kLibraryTree = 704;     // "树形列表框EX1"
  static constexpr int32_t kCommandBar = 705;      // "辅助功能工具条EX7"
};

// The numbers of a window whose ids struct names the five rows as constants.
template <class Ids>
constexpr LibraryRowIds LibraryRowIdsOf() {
  return {Ids::kTitleBar, Ids::kLibraryGroup, Ids::kLibraryToolbar, Ids::kLibraryTree, Ids::kCommandBar};
}

struct CommandBarPlace {
  int32_t x, y, width;
};

struct LibraryWindowRows {
  LibraryRowIds ids;
  int32_t width;                                     // the window's, which the title bar spans
  std::span<const framework::LayoutProperty> title;  // the title bar's properties
  int32_t library_height;                            // the group's
  CommandBarPlace command_bar;
  int32_t tree_height = 0;  // 0: the tree fills the group under the toolbar, 6 from its edge
  // A window that may be laid out smaller gives the group, tree and command bar their layout
  // records (forms/following_layout.h): the group's properties then include its title.
  std::span<const framework::LayoutProperty> group = {};  // empty: the title alone
  std::span<const framework::LayoutProperty> tree = {};
  std::span<const framework::LayoutProperty> command = {};
};

namespace library_rows {

// The group is as wide as its toolbar's six buttons need (400), with 6 to either side.
inline constexpr int32_t kGroupX = 8, kGroupY = 42, kGroupWidth = 412;
inline constexpr int32_t kInnerX = 6, kToolbarY = 22, kToolbarHeight = 30, kTreeY = 56;
inline constexpr int32_t kTitleBarHeight = 34, kCommandBarHeight = 36;

inline constexpr std::array<framework::LayoutProperty, 1> kGroupProperties{
    {framework::TextProperty(props::MinutesboxEx::kTitle, "素材库")}};
inline constexpr std::array<framework::LayoutEvent, 1> kToolbarEvents{{{0, "OnLibraryButton"}}};
inline constexpr std::array<framework::LayoutEvent, 2> kTreeEvents{
    {{0, "OnLibraryItemChosen"}, {10, "OnLibraryFolderFold"}}};
inline constexpr std::array<framework::LayoutEvent, 1> kCommandEvents{{{0, "OnCommandButton"}}};

}  // namespace library_rows

// The window's controls in order: the title bar, the library group, its toolbar and tree, the
// window's own controls as given, and the command toolbar.
template <size_t N>
constexpr std::array<framework::ControlLayout, N + 5> LibraryWindowControls(
    const LibraryWindowRows& rows, const std::array<framework::ControlLayout, N>& own) {
  using namespace library_rows;
  const LibraryRowIds& ids = rows.ids;
  const int32_t inner_width = kGroupWidth - 2 * kInnerX;
  const int32_t tree_height = rows.tree_height != 0 ? rows.tree_height : rows.library_height - kTreeY - kInnerX;
  std::array<framework::ControlLayout, N + 5> controls{};
  controls[0] = {.kind = "WindowEx", .name = "窗口EX1", .id = ids.title_bar, .x = 0, .y = 0, .width = rows.width,
                 .height = kTitleBarHeight, .properties = rows.title};
  controls[1] = {.kind = "MinutesboxEx", .name = "左边分组框EX1", .id = ids.library_group, .x = kGroupX, .y = kGroupY,
                 .width = kGroupWidth, .height = rows.library_height,
                 .properties = rows.group.empty() ? std::span<const framework::LayoutProperty>(kGroupProperties) : rows.group};
  controls[2] = {.kind = "ToolbarEx", .name = "项目管理工具条EX1", .id = ids.library_toolbar,
                 .parent = ids.library_group, .x = kInnerX, .y = kToolbarY, .width = inner_width,
                 .height = kToolbarHeight, .events = kToolbarEvents};
  controls[3] = {.kind = "TreeListEx", .name = "树形列表框EX1", .id = ids.library_tree, .parent = ids.library_group,
                 .x = kInnerX, .y = kTreeY, .width = inner_width, .height = tree_height, .properties = rows.tree,
                 .events = kTreeEvents};
  for (size_t i = 0; i < N; ++i) controls[4 + i] = own[i];
  controls[N + 4] = {.kind = "ToolbarEx", .name = "辅助功能工具条EX7", .id = ids.command_bar, .x = rows.command_bar.x,
                     .y = rows.command_bar.y, .width = rows.command_bar.width, .height = kCommandBarHeight,
                     .properties = rows.command, .events = kCommandEvents};
  return controls;
}

}  // namespace lumo::forms
