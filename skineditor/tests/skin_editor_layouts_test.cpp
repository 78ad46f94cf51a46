#include <gtest/gtest.h>

#include <map>

#include "engine/abi/control_properties.h"
#include "forms/skin_editor_window.h"
#include "forms/skin_kind_chooser.h"
#include "skin/skin_catalogue.h"

namespace lumo::forms {
namespace {

// Every control lies inside its parent (or the window), so nothing is clipped; the icon list keeps
// the size its four-to-a-row geometry needs, with the test box under it.
TEST(SkinEditorLayouts, BothWindowsAreSoundAndNothingIsClipped) {
  for (const auto* layout : {&kSkinEditorLayout, &kNestedSkinEditorLayout}) {
    SCOPED_TRACE(std::string(layout->name));
    EXPECT_EQ(framework::CheckWindowLayout(*layout), std::vector<std::string>{});
    std::map<int32_t, const framework::ControlLayout*> by_id;
    std::map<std::string_view, size_t> order;
    for (size_t i = 0; i < layout->controls.size(); ++i) {
      by_id[layout->controls[i].id] = &layout->controls[i];
      order[layout->controls[i].name] = i;
    }
    for (const auto& control : layout->controls) {
      int32_t width = layout->width, height = layout->height;
      if (control.parent != 0) {
        width = by_id.at(control.parent)->width;
        height = by_id.at(control.parent)->height;
      }
      EXPECT_GE(control.x, 0) << control.name;
      EXPECT_GE(control.y, 0) << control.name;
      EXPECT_LE(control.x + control.width, width) << control.name;
      EXPECT_LE(control.y + control.height, height) << control.name;
    }
    const auto* icons = layout->controls.data() + order.at("图标列表框EX1");
    const auto* test_box = layout->controls.data() + order.at("测试分组框EX1");
    EXPECT_EQ(icons->width, 776);
    EXPECT_EQ(icons->height, 560);
    EXPECT_EQ(layout->controls[order.at("超级列表框EX1")].width, 285);
    EXPECT_EQ(test_box->parent, icons->parent);
    // Made after the list, so that its window lies below the list's: a click on the icons over it
    // reaches the list.
    EXPECT_GT(order.at("测试分组框EX1"), order.at("图标列表框EX1"));
    // The test box draws the drawn elements' thumbnails: its title is empty, not the kind's "分组框EX".
    ASSERT_EQ(test_box->properties.size(), 1u);
    EXPECT_EQ(test_box->properties[0].number, props::MinutesboxEx::kTitle);
    EXPECT_EQ(test_box->properties[0].text, "");
  }
  EXPECT_EQ(kSkinEditorLayout.controls[0].name, "窗口EX1");
  EXPECT_EQ(kNestedSkinEditorLayout.controls[0].id, 370287700);
}

// Fitted to a work area, a skin editor keeps its layout where it fits and otherwise shrinks to the
// area by the icon list across and the lists down, down to its smallest size: every control stays
// inside its parent, the value column keeps its width at the window's right edge, the title bar
// spans the window and the command bar lies at its foot.
TEST(SkinEditorLayouts, FittedToAWorkAreaTheIconListGivesUpTheRoom) {
  struct Case {
    int32_t area_width, area_height, width, height;
  };
  const Case cases[] = {
      {1920, 1040, 1541, 690},  // room enough: the layout itself
      {1541, 690, 1541, 690},
      {1366, 768, 1366, 690},
      {1366, 728, 1366, 690},  // 1366 x 768 with a taskbar
      {1280, 600, 1280, 600},
      {1024, 400, 1200, 500},  // smaller than the smallest size: it stops there
  };
  for (const auto* layout : {&kSkinEditorLayout, &kNestedSkinEditorLayout}) {
    const SkinEditorIds& ids = layout == &kSkinEditorLayout ? kSkinEditorIds : kNestedSkinEditorIds;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(layout->name) + " " + std::to_string(c.area_width) + " x " + std::to_string(c.area_height));
      const SkinEditorFit fit = FitSkinEditorLayout(*layout, c.area_width, c.area_height);
      EXPECT_EQ(fit.width, c.width);
      EXPECT_EQ(fit.height, c.height);
      ASSERT_EQ(fit.controls.size(), layout->controls.size());
      std::map<int32_t, const framework::ControlLayout*> by_id;
      for (const auto& control : fit.controls) by_id[control.id] = &control;
      for (const auto& control : fit.controls) {
        const int32_t width = control.parent ? by_id.at(control.parent)->width : fit.width;
        const int32_t height = control.parent ? by_id.at(control.parent)->height : fit.height;
        EXPECT_GE(control.x, 0) << control.name;
        EXPECT_GE(control.y, 0) << control.name;
        EXPECT_LE(control.x + control.width, width) << control.name;
        EXPECT_LE(control.y + control.height, height) << control.name;
      }
      const auto& values = *by_id.at(ids.value_list);
      EXPECT_EQ(values.width, kSkinValueListWidth);
      EXPECT_EQ(fit.width - (values.x + values.width), layout->width - (1248 + kSkinValueListWidth));
      EXPECT_EQ(by_id.at(ids.title_bar)->width, fit.width);
      const auto& bar = *by_id.at(ids.command_bar);
      EXPECT_EQ(fit.height - (bar.y + bar.height), 10);
      EXPECT_EQ(bar.x + bar.width, values.x + values.width);
      const auto& icons = *by_id.at(ids.icon_list);
      EXPECT_EQ(icons.width, kSkinIconListWidth - (layout->width - fit.width));
      EXPECT_EQ(icons.height, kSkinIconListHeight - (layout->height - fit.height));
    }
  }
}

}  // namespace
}  // namespace lumo::forms

namespace lumo::forms {
namespace {

TEST(SkinEditorLayouts, TheKindChooserKeepsListAndButtonsInsideItsWindow) {
  const auto& layout = kSkinKindChooserLayout;
  EXPECT_EQ(framework::CheckWindowLayout(layout), std::vector<std::string>{});
  EXPECT_EQ(layout.width, 552);
  EXPECT_EQ(layout.height, 583);
  for (const auto& control : layout.controls) {
    EXPECT_EQ(control.parent, 0) << control.name;
    EXPECT_GE(control.x, 0) << control.name;
    EXPECT_GE(control.y, 0) << control.name;
    EXPECT_LE(control.x + control.width, layout.width) << control.name;
    EXPECT_LE(control.y + control.height, layout.height) << control.name;
  }
  // Each caption shows whole: its bytes at 6 pixels (a Chinese character 12) and a margin of 8 for
  // a wider face fit the item, which leaves 2 pixels each side.
  const auto& list = layout.controls[1];
  ASSERT_EQ(list.properties.size(), 1u);
  EXPECT_EQ(list.properties[0].number, props::IcoListboxEx::kItemWidth);
  for (int32_t kind : skin::ChooserKinds()) {
    EXPECT_LE(6 * static_cast<int32_t>(skin::SkinKindCaption(kind).size()) + 8, list.properties[0].int_value - 4)
        << kind;
  }
}

}  // namespace
}  // namespace lumo::forms
