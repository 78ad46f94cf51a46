#include <gtest/gtest.h>

#include "forms/attribute_editor_window.h"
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
               {&kWebPictureEditorLayout, 1024}};
  for (const auto& c : cases) {
    EXPECT_EQ(framework::CheckWindowLayout(*c.layout), std::vector<std::string>{}) << c.layout->name;
    EXPECT_EQ(c.layout->width, c.width) << c.layout->name;
    EXPECT_EQ(c.layout->height, 600) << c.layout->name;
  }
}

}  // namespace
}  // namespace lumo::forms
