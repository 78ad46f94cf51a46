#include <gtest/gtest.h>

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

}  // namespace
}  // namespace lumo::forms
