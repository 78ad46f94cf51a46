#pragma once
// The views of the kinds that draw and handle input their own way inside the controls' area:
// the window's title-bar icon and control buttons, the tab control's page heads, the calendar's
// day grid, the animation button's frames and the slide button's switch animation.
namespace lumo::engine {

void InstallTabView();
void InstallWindowView();
void InstallCalendarView();
void InstallAnimationView();
void InstallSlideView();

}  // namespace lumo::engine
