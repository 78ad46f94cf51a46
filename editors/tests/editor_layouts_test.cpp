#include <gtest/gtest.h>

#include "forms/param_panel_test_window.h"
#include "forms/picture_editor_window.h"
#include "forms/text_editor_window.h"

namespace lumo::forms {
namespace {

TEST(EditorLayoutsTest, BothWindowsAreSoundLayouts) {
  for (const auto* layout : {&kTextEditorLayout, &kPictureEditorLayout}) {
    EXPECT_EQ(framework::CheckWindowLayout(*layout), std::vector<std::string>{}) << layout->name;
    EXPECT_EQ(layout->width, 1024);
    EXPECT_EQ(layout->height, 600);
  }
}

TEST(EditorLayoutsTest, ParamPanelTemplatesAreHiddenAndEveryBindingIsAnEventName) {
  EXPECT_EQ(framework::CheckWindowLayout(kParamPanelTestLayout), std::vector<std::string>{});
  const auto names = ParamPanelEventNames();
  size_t bindings = 0;
  for (const framework::ControlLayout& c : kParamPanelControls) {
    if (c.parent == ParamPanelIds::kContent) EXPECT_FALSE(c.visible) << c.name;
    for (const framework::LayoutEvent& e : c.events) {
      ++bindings;
      EXPECT_NE(std::find(names.begin(), names.end(), e.handler), names.end()) << e.handler;
    }
  }
  EXPECT_EQ(bindings, 18u);
}

}  // namespace
}  // namespace lumo::forms
