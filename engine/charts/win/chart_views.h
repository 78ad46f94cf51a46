#pragma once
// The Windows side of the charts and the drawing board: registers their kind views. Call once
// before their controls draw (the engine module does so when it loads).
namespace lumo::engine {

void InstallChartViews();

}  // namespace lumo::engine
