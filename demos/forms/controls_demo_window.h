// A window with one control of each of the 34 Lumo kinds (and a control nested in the group box
// and on the tab control's pages, and a three-state check box), for the controls demo and the host
// tests.
#pragma once

#include <cstdint>

#include "platform/framework/form_layout.h"

namespace lumo::forms {

// The layout and the demo's handlers both use these ids. The 34 kinds take 601 to 634 in the
// layout's order, the nested controls and the second check box take 651 to 654, and kWindow
// becomes the layout's .id.
struct ControlsDemoWindowIds {
  static constexpr int32_t kWindow = 1375802200;
  static constexpr int32_t kWindowEx = 601;
  static constexpr int32_t kMinutesboxEx = 602;
  static constexpr int32_t kSelectthefolderEx = 603;
  static constexpr int32_t kPictureBoxEx = 604;
  // This is the status label: ShowStatus in the demo writes every report to its kText.
  static constexpr int32_t kLabelEx = 605;
  static constexpr int32_t kButtonEx = 606;
  static constexpr int32_t kImagebuttonEx = 607;
  static constexpr int32_t kSuperbuttonEx = 608;
  static constexpr int32_t kMultifunctionButtonEx = 609;
  static constexpr int32_t kRadiobuttonEx = 610;
  static constexpr int32_t kChoiceboxEx = 611;
  static constexpr int32_t kProgressbarEx = 612;
  static constexpr int32_t kSliderbarEx = 613;
  static constexpr int32_t kScrollbarEx = 614;
  static constexpr int32_t kEditboxEx = 615;
  static constexpr int32_t kComboboxEx = 616;
  static constexpr int32_t kToolbarEx = 617;
  static constexpr int32_t kListboxEx = 618;
  static constexpr int32_t kIcoListboxEx = 619;
  static constexpr int32_t kSuperListboxEx = 620;
  static constexpr int32_t kTreeListEx = 621;
  static constexpr int32_t kWebBrowserEx = 622;
  // MarkedDays' item data is set on this control, and OnDayChosen reads the chosen date back from
  // it.
  static constexpr int32_t kCalendarBoxEx = 623;
  static constexpr int32_t kColorPickEx = 624;
  static constexpr int32_t kRichEditEx = 625;
  static constexpr int32_t kAnimationbuttonEx = 626;
  static constexpr int32_t kAdvancedFormEx = 627;
  static constexpr int32_t kSlideButtonEx = 628;
  static constexpr int32_t kPieChartEx = 629;
  static constexpr int32_t kBarChartEx = 630;
  static constexpr int32_t kCurveChartEx = 631;
  static constexpr int32_t kCandleChartEx = 632;
  static constexpr int32_t kDrawPanelEx = 633;
  static constexpr int32_t kScrollLayoutBoxEx = 634;
  // This button shares kButtonEvents with kButtonEx and kPageButton, so one press counter covers
  // all three.
  static constexpr int32_t kGroupButton = 651;
  static constexpr int32_t kPageLabel = 652;
  static constexpr int32_t kPageButton = 653;
  static constexpr int32_t kThreeStateBox = 654;
};

// Defined in controls_demo_window.cpp, and the controls demo opens its window from it.
extern const lumo::framework::WindowLayout kControlsDemoWindowLayout;

}  // namespace lumo::forms
