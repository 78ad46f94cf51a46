#pragma once
// The service codes of CallInternalFunction_Ex, the engine's door for services without an entry
// point of their own (five int32 arguments: code, a1..a4). The binding layer's command of the same
// name answers kInternalEntryAddress, kInternalVersionHandshake and kInternalControlValue itself
// and passes every other code on to the engine.
#include <cstdint>

namespace lumo::engine {

enum InternalFunctionCode : int32_t {
  kInternalEntryAddress = 0,         // the engine: its own door; the binding layer: the loader
  kInternalDesignMode = 1,           // -> 1 while the design flag is set
  kInternalPaintLogo = 2,            // a1 window: paints the logo into its invalid area
  kInternalBuiltinData = 3,          // a1 kind or id -> a new block of the built-in data, or 0
  kInternalVersionHandshake = 2008,  // (module, 0, 1, yyyymmdd) -> module handle; binding: load
  kInternalWebViewPaths = 2019,      // a1, a2 engine texts: the web view library's two paths
  kInternalSetDesignMode = 2020,     // a1 on or off, a3 second flag -> the design flag
  kInternalAlternativeValue = 2021,  // keeps a1; a4 = 9 switches on the alternative handling
  kInternalSetDpiScaling = 2023,     // a1 on or off, when the host's manifest asks for scaling
  kInternalDpiScaling = 2024,        // -> 1 while DPI scaling is on
  kInternalSetWindowScale = 2025,    // a1 control, a2 percent (as ControlSetWinScale)
  kInternalScalePercent = 2026,      // a1 control -> its window's display scale in percent
  kInternalRegisterFont = 3001,      // a1 font file path or a2 font bytes
  kInternalControlValue = 9000,      // binding layer only: a1, the control reference itself
  kInternalRedrawControl = 66693,    // a1 control: asks it for a redraw
  kInternalWindowControl = 666666,   // a1 window -> the control it carries
  kInternalControlWindow = 666667,   // a1 control -> the window it draws into
  kInternalChildAtPoint = 666690,    // a1 window, a2 x, a3 y -> the child control there
  kInternalTopLevelControl = 666691,  // a1 control -> its top-level ancestor
  kInternalChildCount = 666692,       // a1 control -> the number of its direct children
};

}  // namespace lumo::engine
