#pragma once
// The views of the kinds that draw and take input their own way inside the controls area: the
// label (label_view.cpp) and the colour board (colour_board_view.cpp). InstallControlWindows
// registers them.
namespace lumo::engine {

void InstallLabelView();
void InstallColourBoardView();

}  // namespace lumo::engine
