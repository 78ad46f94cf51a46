#pragma once
// The Windows side of the browser control: registers its kind view. Call once before browser
// controls draw (the engine module does so when it loads).
namespace lumo::engine {

void InstallBrowserView();

}  // namespace lumo::engine
