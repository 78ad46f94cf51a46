// Packing and loading a list value (edit type 9) through the item editor's conversions, at 10,000
// and 100,000 items. After the runs it prints how the time grows with 10x the items; packing and
// loading should stay near linear (at most 12x).
#include <benchmark/benchmark.h>

#include <string>

#include "binding/engine_entries.h"
#include "itemdata/item_data_editor.h"
#include "testing/benchmark_growth.h"
#include "testing/linked_engine/linked_engine.h"

namespace {
using namespace lumo::itemdata;

constexpr int32_t kListEditType = 9;

ItemDataEditor ListEditor() {
  ItemDataEditor e;
  e.EditType = kListEditType;
  e.SetupDataKind();
  return e;
}

// The packed list value with `count` items, in the form the editor writes it back.
Bytes ListValue(int32_t count) {
  Bytes value;
  {
    EngineRecord root;
    root.Append(10);
    root.SetInt(0, ListEditor().DataKindCode);
    RecordRef items = root.Member(1);
    for (int32_t i = 0; i < count; ++i) {
      RecordRef item = items.Member(items.Append());
      item.Append(5);
      item.SetInt(0, i);
      item.SetBin(1, Bytes(16, 7));
      item.SetText(2, EngineText(u"标题标题" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10))));
      item.SetInt(3, -16777216);
      item.SetInt(4, 35);
    }
    root.Member(9).Append(2);
    value = root.Pack();
  }
  ItemDataEditor e = ListEditor();
  e.LoadItemData(value);
  return e.PackGenericItemData();
}

void BM_LoadListValue(benchmark::State& state) {
  Bytes bytes = ListValue(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    ItemDataEditor e = ListEditor();
    e.LoadItemData(bytes);
    benchmark::DoNotOptimize(e.Tree.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadListValue)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PackListValue(benchmark::State& state) {
  Bytes bytes = ListValue(static_cast<int32_t>(state.range(0)));
  ItemDataEditor e = ListEditor();
  e.LoadItemData(bytes);
  for (auto _ : state) {
    Bytes packed = e.PackGenericItemData();
    if (packed != bytes || packed.empty()) state.SkipWithError("the list value does not pack back to its bytes");
    benchmark::DoNotOptimize(packed.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PackListValue)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// "新增" on the item table of a super list with two columns, each with a cell element attribute,
// and 1,000 or 10,000 rows: the new column gives every row one cell. Each run starts from the
// same rows, assigned to one editor as the long-lived editor of a window keeps its storage.
ItemDataEditor SuperListWithRows(int32_t rows) {
  ItemDataEditor e;
  e.EditType = 16;
  e.SetupDataKind();
  e.LoadItemData({});
  auto act = [&](int32_t item, int32_t code) {
    e.ChooseTreeItem(item);
    e.RunToolbarButton(code - 1);
  };
  for (int32_t i = 0; i < 2; ++i) act(e.Tree.NextSibling(0), kAdd);
  for (int32_t i = 0; i < 2; ++i) {
    int32_t item = e.Tree.FirstChild(e.Tree.NextSibling(0));
    for (int32_t k = 0; k < i; ++k) item = e.Tree.NextSibling(item);
    act(e.Tree.NextSibling(item + 1), kAdd);
  }
  const int32_t row_table = e.Tree.NextSibling(e.Tree.NextSibling(0));
  for (int32_t r = 0; r < rows; ++r) act(row_table, kAdd);
  e.SelectTreeItem(e.Tree.NextSibling(0));
  return e;
}

void BM_AddItemWithRows(benchmark::State& state) {
  const ItemDataEditor prepared = SuperListWithRows(static_cast<int32_t>(state.range(0)));
  const int32_t item_table = prepared.Tree.NextSibling(0);
  ItemDataEditor e = prepared;
  for (auto _ : state) {
    state.PauseTiming();
    e = prepared;  // back to the prepared rows, in the storage a long-lived editor has grown
    state.ResumeTiming();
    e.RunItemAction(item_table, kAdd);
    benchmark::DoNotOptimize(e.Tree.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddItemWithRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  ::lumo::testing::BindLinkedEngine();
  return lumo::testing::RunBenchmarks(argc, argv, [](const lumo::testing::GrowthReporter& times) {
    times.PrintGrowth("BM_LoadListValue", 10000, 100000, "items");
    times.PrintGrowth("BM_PackListValue", 10000, 100000, "items");
    times.PrintGrowth("BM_AddItemWithRows", 1000, 10000, "items");
  });
}
