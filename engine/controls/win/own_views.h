#pragma once
// The views of the kinds that draw and handle input their own way inside the controls' area:
// the tab control's page heads, the calendar's day grid and the animation button's frames.
namespace lumo::engine {

void InstallTabView();
void InstallCalendarView();
void InstallAnimationView();

}  // namespace lumo::engine
