#pragma once
// Exports of the chart kinds (pie, bar, curve, candle) and of the drawing board. Each takes a
// control of its own kind and does nothing (answers 0) for any other handle. Reals arrive as the
// bits of a 32-bit float in an int32. The drawing board's exports are defined by the Windows side
// (draw_panel_view.cpp); the chart exports are platform-free.
#include <cstdint>

#include "engine/abi/engine_abi.h"

#define LUMO_CHARTS_EXPORTS(X)   \
  X(SetGraphCount_PieChartEx)    \
  X(SetGraphCount_BarChartEx)    \
  X(SetGraphCount_CurveChartEx)  \
  X(GetGraphCount_PieChartEx)    \
  X(GetGraphCount_BarChartEx)    \
  X(GetGraphCount_CurveChartEx)  \
  X(SetGraphAttr_PieChartEx)     \
  X(SetGraphAttr_BarChartEx)     \
  X(SetGraphAttr_CurveChartEx)   \
  X(SetGraphValue_PieChartEx)    \
  X(SetGraphValue_BarChartEx)    \
  X(SetGraphValue_CurveChartEx)  \
  X(SetGraphValue_CandleChartEx) \
  X(Clear_DrawPanelEx)           \
  X(DrawImage_DrawPanelEx)       \
  X(DrawRect_DrawPanelEx)        \
  X(DrawLine_DrawPanelEx)        \
  X(Update_DrawPanelEx)          \
  X(GetGraphicsData_DrawPanelEx)

// Number of data series (0 to 64; any other count changes nothing).
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphCount_PieChartEx(int32_t chart, int32_t count);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphCount_BarChartEx(int32_t chart, int32_t count);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphCount_CurveChartEx(int32_t chart, int32_t count);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetGraphCount_PieChartEx(int32_t chart);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetGraphCount_BarChartEx(int32_t chart);
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetGraphCount_CurveChartEx(int32_t chart);

// A series' look: (series, reserved, ArgbColour) for a pie slice; then the corner rounding of a
// bar; the tension in percent (0: straight lines) and the point size of a curve.
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphAttr_PieChartEx(int32_t chart, int32_t series, int32_t reserved,
                                                              int32_t colour);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphAttr_BarChartEx(int32_t chart, int32_t series, int32_t reserved,
                                                              int32_t colour, int32_t rounding);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphAttr_CurveChartEx(int32_t chart, int32_t series, int32_t reserved,
                                                                int32_t colour, int32_t tension, int32_t point_size,
                                                                int32_t, int32_t, int32_t);

// Values: a pie slice's value; the value of a series at a point (0 to 1023); a candle at a point
// of the candle chart's one series (series 0) with its open, close, low and high values.
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphValue_PieChartEx(int32_t chart, int32_t series, int32_t value);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphValue_BarChartEx(int32_t chart, int32_t series, int32_t point,
                                                               int32_t value);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphValue_CurveChartEx(int32_t chart, int32_t series, int32_t point,
                                                                 int32_t value);
LUMO_ENGINE_API void LUMO_ENGINE_CALL SetGraphValue_CandleChartEx(int32_t chart, int32_t point, int32_t series,
                                                                  int32_t open, int32_t close, int32_t low,
                                                                  int32_t high);

// The drawing board. Areas are left, top, width, height; a negative width or height reaches to
// the board's edge. Every call but GetGraphicsData also raises the board's event 659 with a1 the
// call's number (DrawPanelCall).
LUMO_ENGINE_API void LUMO_ENGINE_CALL Clear_DrawPanelEx(int32_t board, int32_t colour, int32_t left, int32_t top,
                                                        int32_t width, int32_t height, int32_t);
// Draws the source area of an image the engine issued and still holds into the destination area
// with an opacity of 0 to 255; anything else given as the image draws nothing.
LUMO_ENGINE_API void LUMO_ENGINE_CALL DrawImage_DrawPanelEx(int32_t board, EngineAddress image, int32_t left,
                                                            int32_t top, int32_t width, int32_t height,
                                                            int32_t source_left, int32_t source_top,
                                                            int32_t source_width, int32_t source_height,
                                                            int32_t opacity);
// Fill code: below 100 the outline with that dash style; 100-199 filled with colour 1; 200-299 a
// linear gradient (mode code - 200) from colour 1 to colour 2; 300-399 the hatch style code - 300
// in colour 1 on colour 2. A line width below 1 counts as 1.
LUMO_ENGINE_API void LUMO_ENGINE_CALL DrawRect_DrawPanelEx(int32_t board, int32_t left, int32_t top, int32_t width,
                                                           int32_t height, int32_t fill_code, int32_t line_width,
                                                           int32_t colour1, int32_t colour2);
LUMO_ENGINE_API void LUMO_ENGINE_CALL DrawLine_DrawPanelEx(int32_t board, int32_t x1, int32_t y1, int32_t x2,
                                                           int32_t y2, int32_t dash_style, int32_t line_width,
                                                           int32_t colour, int32_t);
// Makes what was drawn in the area visible (the board's picture and its window).
LUMO_ENGINE_API void LUMO_ENGINE_CALL Update_DrawPanelEx(int32_t board, int32_t left, int32_t top, int32_t width,
                                                         int32_t height, int32_t);
// which 1: 1 once the board has its drawing surface (made on this call when it can be), else 0.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL GetGraphicsData_DrawPanelEx(int32_t board, int32_t which, int32_t, int32_t,
                                                                     int32_t, int32_t);
