#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string_view>

#include "forms/extended_attribute_editor.h"
#include "forms/layout_editor.h"
#include "forms/layout_mode_dialog.h"
#include "forms/material_editor_window.h"
#include "forms/param_edit_panel.h"
#include "forms/colour_picker_window.h"
#include "forms/control_gallery_window.h"
#include "forms/data_selector_window.h"
#include "forms/edit_frame.h"
#include "forms/skin_editor_window.h"
#include "forms/skin_kind_chooser.h"
#include "forms/font_property_editor.h"
#include "forms/item_list_editor_window.h"
#include "forms/library_toolbar_buttons.h"
#include "forms/text_picture_generator.h"
#include "forms/picture_property_editor.h"
#include "forms/rich_format_config_editor.h"
#include "forms/text_property_editor.h"
#include "forms/web_content_editor.h"
#include "forms/web_picture_editor.h"

namespace lumo::forms {
namespace {

TEST(EditorLayoutsTest, EveryWindowIsASoundLayout) {
  struct Case {
    const framework::WindowLayout* layout;
    int32_t width;
  } cases[] = {{&kTextEditorLayout, 1024},
               {&kPictureEditorLayout, 1024},
               {&kRichFormatEditorLayout, 1024},
               {&kWebContentEditorLayout, 1024},
               {&kAttributeEditorLayout, 1200},
               {&kFontEditorLayout, 1024},
               {&kWebPictureEditorLayout, 1024}};
  for (const auto& c : cases) {
    EXPECT_EQ(framework::CheckWindowLayout(*c.layout), std::vector<std::string>{}) << c.layout->name;
    EXPECT_EQ(c.layout->width, c.width) << c.layout->name;
    EXPECT_EQ(c.layout->height, 600) << c.layout->name;
  }
  EXPECT_EQ(framework::CheckWindowLayout(kColourPickerLayout), std::vector<std::string>{});
  EXPECT_EQ(kColourPickerLayout.width, 919);
  EXPECT_EQ(kColourPickerLayout.height, 539);
  EXPECT_EQ(framework::CheckWindowLayout(kTextPictureGeneratorLayout), std::vector<std::string>{});
  EXPECT_EQ(kTextPictureGeneratorLayout.width, 1133);
  EXPECT_EQ(kTextPictureGeneratorLayout.height, 685);
}

TEST(EditorLayoutsTest, ParamPanelTemplatesAreHiddenAndEveryBindingIsAnEventName) {
  EXPECT_EQ(framework::CheckWindowLayout(kParamPanelTestLayout), std::vector<std::string>{});
  const auto names = ParamPanelEventNames();
  size_t bindings = 0;
  for (const framework::ControlLayout& c : kParamPanelControls) {
    if (c.parent == ParamEditPanelIds::kContent) {
      EXPECT_FALSE(c.visible) << c.name;
    }
    for (const framework::LayoutEvent& e : c.events) {
      ++bindings;
      EXPECT_NE(std::find(names.begin(), names.end(), e.handler), names.end()) << e.handler;
    }
  }
  EXPECT_EQ(bindings, 18u);
}

// Both windows with position boxes: sound, their size, and every box fits inside its parent.
TEST(EditorLayoutsTest, PositionBoxWindowsAreSoundAndFit) {
  struct Case {
    const framework::WindowLayout* layout;
    int32_t width, height;
  } cases[] = {{&kLayoutEditorLayout, 1379, 673}, {&kLayoutModeDialogLayout, 641, 288}};
  for (const auto& c : cases) {
    const framework::WindowLayout& layout = *c.layout;
    EXPECT_EQ(framework::CheckWindowLayout(layout), std::vector<std::string>{}) << layout.name;
    EXPECT_EQ(layout.width, c.width);
    EXPECT_EQ(layout.height, c.height);
    size_t boxes = 0;
    for (const auto& control : layout.controls) {
      int32_t right = layout.width, bottom = layout.height;
      for (const auto& parent : layout.controls) {
        if (parent.id == control.parent) right = parent.width, bottom = parent.height;
      }
      EXPECT_LE(control.x + control.width, right) << layout.name << " " << control.name;
      EXPECT_LE(control.y + control.height, bottom) << layout.name << " " << control.name;
      for (const auto& box : kPositionBoxes) boxes += box.name == control.name ? 1 : 0;
    }
    EXPECT_EQ(boxes, kPositionBoxes.size()) << layout.name;
  }
}

// The width a toolbar's row of buttons takes: the engine starts at 2, leaves 2 between buttons and
// gives an automatic button 12 plus its title's width; in the 12-pixel SimSun font every code
// page 936 byte is 6 pixels wide (a Chinese character 12). A hidden button takes no room.
int32_t RowWidth(std::span<const ToolbarButtonLayout> buttons) {
  int32_t x = 2;
  for (const ToolbarButtonLayout& b : buttons) {
    if (b.width == kToolbarButtonHidden) continue;
    x += (b.width > 0 ? b.width : 12 + 6 * static_cast<int32_t>(b.title.size())) + 2;
  }
  return x;
}

// Every button of the library toolbar and the command toolbar can be seen and clicked: each
// toolbar is as wide as its row and lies inside its group or window.
TEST(EditorLayoutsTest, LibraryAndCommandToolbarsHoldEveryButton) {
  struct Case {
    const framework::WindowLayout* layout;
    std::string_view toolbar;
    std::span<const ToolbarButtonLayout> buttons;
  } cases[] = {
      {&kTextEditorLayout, "项目管理工具条EX1", kLibraryToolbarButtons},
      {&kTextEditorLayout, "辅助功能工具条EX7", kTextEditorButtons},
      {&kPictureEditorLayout, "项目管理工具条EX1", kLibraryToolbarButtons},
      {&kPictureEditorLayout, "辅助功能工具条EX7", kPictureEditorButtons},
      {&kItemListEditorLayout, "项目管理工具条EX1", kLibraryToolbarButtons},
      {&kItemListEditorLayout, "辅助功能工具条EX7", kItemListEditorButtons},
      {&kNestedItemEditorLayout, "项目管理工具条EX1", kLibraryToolbarButtons},
      {&kNestedItemEditorLayout, "辅助功能工具条EX7", kItemListEditorButtons},
      {&kRichFormatEditorLayout, "项目管理工具条EX1", kLibraryToolbarButtons},
      {&kRichFormatEditorLayout, "辅助功能工具条EX7", kRichFormatEditorButtons},
      {&kWebContentEditorLayout, "项目管理工具条EX1", kLibraryToolbarButtons},
      {&kWebContentEditorLayout, "辅助功能工具条EX7", kWebContentEditorButtons},
      {&kAttributeEditorLayout, "项目管理工具条EX1", kLibraryToolbarButtons},
      {&kAttributeEditorLayout, "辅助功能工具条EX7", kAttributeEditorButtons},
      {&kFontEditorLayout, "项目管理工具条EX1", kLibraryToolbarButtons},
      {&kFontEditorLayout, "辅助功能工具条EX7", kFontEditorButtons},
      {&kLayoutEditorLayout, "项目管理工具条EX1", kLibraryToolbarButtons},
      {&kLayoutEditorLayout, "辅助功能工具条EX7", kLayoutEditorButtons},
      {&kMaterialEditorLayout, "项目管理工具条EX1", kMaterialFavouritesButtons},
      {&kMaterialEditorLayout, "辅助功能工具条EX7", kMaterialCommandButtons},
  };
  for (const auto& c : cases) {
    const framework::WindowLayout& layout = *c.layout;
    const auto bar = std::find_if(layout.controls.begin(), layout.controls.end(),
                                  [&](const framework::ControlLayout& control) { return control.name == c.toolbar; });
    ASSERT_NE(bar, layout.controls.end()) << layout.name << " " << c.toolbar;
    EXPECT_GE(bar->width, RowWidth(c.buttons)) << layout.name << " " << c.toolbar;
    int32_t right = layout.width, bottom = layout.height;
    for (const auto& parent : layout.controls) {
      if (parent.id == bar->parent) right = parent.width, bottom = parent.height;
    }
    EXPECT_LE(bar->x + bar->width, right) << layout.name << " " << c.toolbar;
    EXPECT_LE(bar->y + bar->height, bottom) << layout.name << " " << c.toolbar;
  }
}

// Every control of the windows with a library toolbar lies inside its parent, so moving the
// groups apart clipped nothing (the panels' content boxes scroll inside their viewports).
TEST(EditorLayoutsTest, LibraryWindowsClipNoControl) {
  for (const framework::WindowLayout* layout :
       {&kTextEditorLayout, &kPictureEditorLayout, &kItemListEditorLayout, &kNestedItemEditorLayout,
        &kRichFormatEditorLayout, &kWebContentEditorLayout, &kAttributeEditorLayout, &kFontEditorLayout,
        &kLayoutEditorLayout, &kMaterialEditorLayout}) {
    EXPECT_LE(layout->width, 1600) << layout->name;
    for (const auto& control : layout->controls) {
      if (control.name == "内容分组框EX2" || control.name == "内容分组框EX") continue;
      int32_t right = layout->width, bottom = layout->height;
      for (const auto& parent : layout->controls) {
        if (parent.id == control.parent) right = parent.width, bottom = parent.height;
      }
      EXPECT_GE(control.x, 0) << layout->name << " " << control.name;
      EXPECT_GE(control.y, 0) << layout->name << " " << control.name;
      EXPECT_LE(control.x + control.width, right) << layout->name << " " << control.name;
      EXPECT_LE(control.y + control.height, bottom) << layout->name << " " << control.name;
    }
  }
}

// The controls placed on the window itself (the title bar, the groups, the command toolbar) lie
// apart, so none hides part of another: the library tree ends above a command bar under it.
TEST(EditorLayoutsTest, LibraryWindowsTopLevelControlsDoNotOverlap) {
  for (const framework::WindowLayout* layout :
       {&kTextEditorLayout, &kPictureEditorLayout, &kItemListEditorLayout, &kNestedItemEditorLayout,
        &kRichFormatEditorLayout, &kWebContentEditorLayout, &kAttributeEditorLayout, &kFontEditorLayout,
        &kLayoutEditorLayout, &kMaterialEditorLayout}) {
    for (const auto& a : layout->controls) {
      for (const auto& b : layout->controls) {
        if (a.parent != 0 || b.parent != 0 || a.id >= b.id) continue;
        const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                           b.y + b.height <= a.y;
        EXPECT_TRUE(apart) << layout->name << ": " << a.name << " and " << b.name;
      }
    }
  }
}

// The framework finds a window by its number, so two windows that share one would be mistaken for
// each other while both are open.
TEST(EditorLayoutsTest, EveryWindowHasItsOwnNumber) {
  const framework::WindowLayout* layouts[] = {
      &kAttributeEditorLayout,   &kColourPickerLayout,         &kControlGalleryLayout,   &kDataSelectorLayout,
      &kEditFrameLayout,         &kHostLinkLayout,             &kFontEditorLayout,       &kItemListEditorLayout,
      &kNestedItemEditorLayout,  &kLayoutEditorLayout,         &kLayoutModeDialogLayout, &kMaterialEditorLayout,
      &kParamPanelTestLayout,    &kPictureEditorLayout,        &kRichFormatEditorLayout, &kSkinEditorLayout,
      &kNestedSkinEditorLayout,  &kSkinKindChooserLayout,      &kTextEditorLayout,       &kTextPictureGeneratorLayout,
      &kWebContentEditorLayout,  &kWebPictureEditorLayout};
  for (const framework::WindowLayout* a : layouts)
    for (const framework::WindowLayout* b : layouts)
      if (a != b) {
        EXPECT_NE(a->id, b->id) << a->name << " and " << b->name;
      }
}

// The seventeen size buttons "8" to "24" (24 pixels each, 2 apart, from x 2) fit their bar, which
// fits the middle group beside the size box.
TEST(EditorLayoutsTest, TheFontSizeBarHoldsEverySizeButton) {
  const auto& controls = kFontEditorLayout.controls;
  auto named = [&](std::string_view name) {
    return *std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return c.name == name; });
  };
  const auto bar = named("字体大小工具条EX1"), box = named("字体大小编辑框EX1"), group = named("中间布局分组框EX");
  EXPECT_GE(bar.width, 2 + 17 * (24 + 2));
  EXPECT_GE(bar.x, box.x + box.width);
  EXPECT_LE(bar.x + bar.width, group.width);
}

}  // namespace
}  // namespace lumo::forms
