#include <gtest/gtest.h>

#include "forms/attribute_editor_window.h"
#include "forms/colour_picker_window.h"
#include "forms/font_editor_window.h"
#include "forms/text_picture_generator_window.h"
#include "forms/picture_editor_window.h"
#include "forms/rich_format_editor_window.h"
#include "forms/text_editor_window.h"
#include "forms/web_content_editor_window.h"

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
               {&kFontEditorLayout, 1024}};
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

}  // namespace
}  // namespace lumo::forms
