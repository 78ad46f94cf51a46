#pragma once
// Chart and board controls in a shared test window (see testing/engine_test_window.h).
#include "engine/charts/win/chart_views.h"
#include "testing/engine_test_window.h"

namespace lumo::engine {

class ControlWindowTest : public EngineWindowTest {
 protected:
  static void SetUpTestSuite() {
    EngineWindowTest::SetUpTestSuite();
    InstallChartViews();
  }

  // A control of `kind` in its own host window at (10, 10).
  int32_t Make(const char* kind, int width, int height, EngineEventCallback callback = nullptr) {
    return MakeHosted(kind, {.width = width, .height = height, .event_offset = 1, .callback = callback});
  }
};

}  // namespace lumo::engine
