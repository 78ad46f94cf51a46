/*
 * Layout checks for the editor windows. Each layout must pass CheckWindowLayout with no messages
 * and have its expected size. The parameter panel's template controls must start hidden, and each
 * of its event bindings must name a known handler. In the windows with position boxes, every
 * control must fit inside its parent, and all position boxes must be present.
 */
#include <gtest/gtest.h>

#include "forms/attribute_editor_window.h"
#include "forms/layout_editor_window.h"
#include "forms/layout_mode_dialog_window.h"
#include "forms/param_panel_test_window.h"
#include "forms/colour_picker_window.h"
#include "forms/font_editor_window.h"
#include "forms/text_picture_generator_window.h"
#include "forms/picture_editor_window.h"
#include "forms/rich_format_editor_window.h"
#include "forms/text_editor_window.h"
#include "forms/web_content_editor_window.h"
#include "forms/web_picture_editor_window.h"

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
    // Comparing with an empty vector makes a failure print the reported problems.
    EXPECT_EQ(framework::CheckWindowLayout(*c.layout), std::vector<std::string>{}) << c.layout->name;
    EXPECT_EQ(c.layout->width, c.width) << c.layout->name;
    // All seven layouts in the table share a height of 600 but not a width.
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
    // Controls directly under the content control are templates, so each must start hidden.
    if (c.parent == ParamPanelIds::kContent) EXPECT_FALSE(c.visible) << c.name;
    for (const framework::LayoutEvent& e : c.events) {
      ++bindings;
      EXPECT_NE(std::find(names.begin(), names.end(), e.handler), names.end()) << e.handler;
    }
  }
  // The count covers the bindings of all panel controls, so adding or removing a binding means
  // updating 18.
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
      // The window's size is the bound unless another control's id matches this control's parent;
      // then that control's width and height apply. Example: x=600 with width 50 under a 641-wide
      // window fails, since 650 > 641.
      int32_t right = layout.width, bottom = layout.height;
      for (const auto& parent : layout.controls) {
        if (parent.id == control.parent) right = parent.width, bottom = parent.height;
      }
      EXPECT_LE(control.x + control.width, right) << layout.name << " " << control.name;
      EXPECT_LE(control.y + control.height, bottom) << layout.name << " " << control.name;
      // The summed name matches over all controls must equal the number of position boxes.
      for (const auto& box : kPositionBoxes) boxes += box.name == control.name ? 1 : 0;
    }
    EXPECT_EQ(boxes, kPositionBoxes.size()) << layout.name;
  }
}

}  // namespace
}  // namespace lumo::forms
