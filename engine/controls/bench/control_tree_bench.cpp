// Building, enumerating and tearing down a window of a few hundred nested controls.
#include <benchmark/benchmark.h>

#include "engine/controls/control_tree.h"

namespace {

using namespace lumo::engine;

// Each pass builds one 800 x 600 window with state.range(0) boxes of 8 buttons each, so the
// arguments 8 and 64 put 72 and 576 controls under the window.
void BM_BuildEnumerateDestroy(benchmark::State& state) {
  const auto* window = FindEngineKindByName("WindowEx");
  const auto* group = FindEngineKindByName("MinutesboxEx");
  const auto* button = FindEngineKindByName("ButtonEx");
  for (auto _ : state) {
    const int32_t top = CreateEngineControl({window, 0, 0, 0, 0, 800, 600, nullptr, nullptr});
    for (int64_t g = 0; g < state.range(0); ++g) {
      const int32_t box = CreateEngineControl({group, top, 0, 0, 0, 100, 100, nullptr, nullptr});
      for (int b = 0; b < 8; ++b) CreateEngineControl({button, box, 0, 0, 0, 20, 20, nullptr, nullptr});
    }
    // DoNotOptimize keeps the enumeration's result in use so that the call is not dropped.
    benchmark::DoNotOptimize(EnumerateChildren(top, false).size());
    // The teardown sits inside the timed loop, so each pass times building, enumerating and
    // destroying together.
    DestroyEngineControl(top);
  }
}
BENCHMARK(BM_BuildEnumerateDestroy)->Arg(8)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
