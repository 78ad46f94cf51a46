#include <gtest/gtest.h>

#include <iterator>
#include <string_view>

#include "engine/abi/control_kinds.h"
#include "forms/control_gallery_window.h"
#include "skinpreview/gallery_geometry.h"

namespace lumo::forms {
namespace {

const framework::ControlLayout* Named(std::string_view name) {
  for (const auto& control : kControlGalleryLayout.controls) {
    if (control.name == name) return &control;
  }
  return nullptr;
}

TEST(GalleryLayoutTest, IsASoundLayout) {
  EXPECT_EQ(framework::CheckWindowLayout(kControlGalleryLayout), std::vector<std::string>{});
}

// Each sample sits on its page of the tab control and is a control of its kind (the dialog,
// menu and drop-list kinds are shown by group boxes of demo buttons).
TEST(GalleryLayoutTest, EverySampleIsOnItsPageWithItsKind) {
  for (const GallerySample& sample : kGallerySamples) {
    const framework::ControlLayout* control = Named(sample.name);
    ASSERT_NE(control, nullptr) << sample.name;
    EXPECT_EQ(control->parent, ControlGalleryIds::kTabs) << sample.name;
    EXPECT_EQ(control->page, sample.page + 1) << sample.name;
    const int32_t shown_kind = sample.kind_code < 1000 ? 1200 : sample.kind_code;
    const engine::ControlKind* kind = engine::FindControlKindByName(control->kind);
    ASSERT_NE(kind, nullptr) << sample.name;
    EXPECT_EQ(kind->code, shown_kind) << sample.name;
    EXPECT_EQ(FindGallerySample(sample.kind_code), &sample);
  }
  EXPECT_EQ(FindGallerySample(3200), nullptr);
  EXPECT_EQ(FindGallerySample(1500), nullptr);
}

// The dialog skin's demo buttons stand in the layout where the two-column arrangement puts them.
TEST(GalleryLayoutTest, DialogDemoButtonsStandAsArranged) {
  const auto* group = Named("分组框EX1");
  ASSERT_NE(group, nullptr);
  const skinpreview::ButtonArrangement two =
      skinpreview::ArrangeDemoButtons(4, kDialogDemoColumns, kDemoButtonGrid);
  EXPECT_EQ((skinpreview::Size{group->width, group->height}), two.group);
  for (size_t i = 0; i < std::size(kDialogDemoButtons); ++i) {
    const framework::ControlLayout* button = nullptr;
    for (const auto& control : kControlGalleryLayout.controls) {
      if (control.id == kDialogDemoButtons[i]) button = &control;
    }
    ASSERT_NE(button, nullptr) << i;
    EXPECT_EQ(button->parent, ControlGalleryIds::kDialogGroup) << i;
    EXPECT_EQ((skinpreview::Rect{button->x, button->y, button->width, button->height}), two.buttons[i]) << i;
  }
}

TEST(GalleryLayoutTest, ButtonSampleAndDemoButtons) {
  const auto* button = Named("按钮EX3");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->width, 212);
  EXPECT_EQ(button->height, 40);
  const std::pair<const char*, int32_t> demo_buttons[] = {
      {"纯色按钮1", ControlGalleryIds::kDialogGroup}, {"纯色按钮2", ControlGalleryIds::kDialogGroup},
      {"纯色按钮4", ControlGalleryIds::kDialogGroup}, {"纯色按钮5", ControlGalleryIds::kDialogGroup},
      {"纯色按钮9", ControlGalleryIds::kMenuGroup},   {"纯色按钮6", ControlGalleryIds::kDropListGroup},
      {"纯色按钮3", ControlGalleryIds::kFrame}};
  for (const auto& [name, parent] : demo_buttons) {
    const auto* control = Named(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->parent, parent) << name;
    EXPECT_EQ(control->text, kGalleryDemoButtonText) << name;
    EXPECT_EQ(control->events.size(), 1u) << name;
  }
  const auto* frame = Named("窗口EX1");
  ASSERT_NE(frame, nullptr);
  // The frame holds the tab control and the toggle: it paints behind them and a click on them
  // reaches them, not the frame.
  EXPECT_EQ(frame->parent, 0);
  EXPECT_EQ(Named("选择夹EX1")->parent, ControlGalleryIds::kFrame);
  EXPECT_EQ(frame->width, kControlGalleryLayout.width);
  EXPECT_EQ(frame->height, kControlGalleryLayout.height);
}

}  // namespace
}  // namespace lumo::forms
