// Packing and loading a list of a thousand items, the size of a large list value.
#include <benchmark/benchmark.h>

#include "itemdata/item_record.h"

namespace {
using namespace lumo::itemdata;

ItemRecord ThousandItems() {
  ItemRecord root;
  root.Append(10);
  root.SetInt(0, 2800);
  ItemRecord list;
  for (int i = 0; i < 1000; ++i) {
    ItemRecord& item = list.Append();
    item.Append(5);
    item.SetInt(0, i);
    item.SetBin(1, std::vector<uint8_t>(256, 7));
    item.SetText(2, EngineText(u"标题标题"));
    item.SetInt(3, -16777216);
    item.SetInt(4, 35);
  }
  root.SetRecord(1, list);
  return root;
}

void BM_PackItemData(benchmark::State& state) {
  ItemRecord root = ThousandItems();
  for (auto _ : state) benchmark::DoNotOptimize(PackRecord(root));
}
BENCHMARK(BM_PackItemData);

void BM_LoadItemData(benchmark::State& state) {
  auto bytes = PackRecord(ThousandItems());
  for (auto _ : state) benchmark::DoNotOptimize(RecordFromBytes(bytes));
}
BENCHMARK(BM_LoadItemData);

}  // namespace

BENCHMARK_MAIN();
