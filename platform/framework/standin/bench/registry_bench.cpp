#include <benchmark/benchmark.h>

#include "platform/framework/form_registry.h"

namespace lumo::framework {
namespace {

// A parameter panel clones rows of template controls: lookups by number and name and event
// raises over a window of some hundreds of controls.
void BM_RaiseOnLargeWindow(benchmark::State& state) {
  FormRegistry registry;
  auto window = registry.AddWindow(1, nullptr);
  const int count = static_cast<int>(state.range(0));
  for (int i = 1; i <= count; ++i) {
    ControlEntry entry;
    entry.id = i;
    entry.name = "控件" + std::to_string(i);
    entry.kind = FindControlKind("ButtonEx");
    entry.bindings[0] = std::make_shared<const EventHandler>(
        [](const EventArgs& args) -> std::optional<int32_t> { return args.control_id; });
    window->AddControl(std::move(entry));
  }
  int32_t next = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(registry.Raise({1, next, 0, {}}));
    next = next % count + 1;
  }
}
BENCHMARK(BM_RaiseOnLargeWindow)->Arg(50)->Arg(500);

void BM_FindControlByName(benchmark::State& state) {
  FormRegistry registry;
  auto window = registry.AddWindow(1, nullptr);
  for (int i = 1; i <= 500; ++i) {
    ControlEntry entry;
    entry.id = i;
    entry.name = "控件" + std::to_string(i);
    window->AddControl(std::move(entry));
  }
  for (auto _ : state) benchmark::DoNotOptimize(window->FindControl(std::string_view("控件250")));
}
BENCHMARK(BM_FindControlByName);

}  // namespace
}  // namespace lumo::framework
BENCHMARK_MAIN();
