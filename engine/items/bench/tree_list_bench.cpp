// A tree list of 10,000 and of 100,000 items (roots of 100 items each: the root and its 99
// children), filled through the exports and walked with GetNextItem_TreeListEx as the editors
// walk their trees. Ten times the items should cost at most twelve times the time.
#include <benchmark/benchmark.h>

#include "engine/controls/control_tree.h"
#include "engine/abi/items_exports.h"

namespace {

using namespace lumo::engine;

void Fill(int32_t tree, int32_t items) {
  for (int32_t done = 0; done < items; done += 100) {
    const int32_t root = InsertItem_TreeListEx(tree, -1, 1, done, 0, 0, 0, 0, 20, 0, 0, 0);
    for (int32_t k = 1; k < 100; ++k) InsertItem_TreeListEx(tree, root, 1, done + k, 0, 0, 0, 0, 20, 0, 0, 0);
  }
}

int64_t Walk(int32_t tree) {
  int64_t sum = 0;
  for (int32_t root = 0; root != -1; root = GetNextItem_TreeListEx(tree, root)) {
    sum += GetItemData_TreeListEx(tree, root);
    if (GetNextSubItemCount_TreeListEx(tree, root) == 0) continue;
    for (int32_t child = root + 1; child != -1; child = GetNextItem_TreeListEx(tree, child))
      sum += GetItemData_TreeListEx(tree, child);
  }
  return sum;
}

void BM_TreeInsertAndWalk(benchmark::State& state) {
  const auto items = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    const int32_t tree = CreateEngineControl({FindEngineKindByName("TreeListEx"), 0, 0, 0, 0, 200, 200, nullptr, nullptr});
    Fill(tree, items);
    benchmark::DoNotOptimize(Walk(tree));
    state.PauseTiming();
    DestroyEngineControl(tree);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * items);
}
BENCHMARK(BM_TreeInsertAndWalk)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
