// The favourites card over files of 1,000 and 10,000 colours: the file read into the card's
// entries, then one entry removed and the file's text rewritten from the entries left. After the
// runs it prints how the time grows with 10x the lines; it should stay near linear (at most 12x).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editors/font_colour/colour_values.h"
#include "testing/benchmark_growth.h"

namespace {
using namespace lumo::editors;

std::string FavouritesFileText(int64_t lines) {
  std::string text;
  for (int64_t i = 0; i < lines; ++i) text = AppendFavouriteText(text, static_cast<int32_t>(0xFF000000u + i * 2654435u));
  return text;
}

void BM_ShowFavouritesAndRemoveOne(benchmark::State& state) {
  const std::string file = FavouritesFileText(state.range(0));
  for (auto _ : state) {
    const std::vector<ColourEntry> card = ParseFavourites(file);
    std::vector<int32_t> left;
    left.reserve(card.size());
    for (size_t i = 0; i < card.size(); ++i) {
      if (i != card.size() / 2) left.push_back(card[i].colour);
    }
    std::string rewritten = FavouritesText(left);
    if (left.size() + 1 != static_cast<size_t>(state.range(0))) state.SkipWithError("the card lost lines");
    benchmark::DoNotOptimize(rewritten.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ShowFavouritesAndRemoveOne)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return lumo::testing::RunBenchmarks(argc, argv, [](const lumo::testing::GrowthReporter& times) {
    times.PrintGrowth("BM_ShowFavouritesAndRemoveOne", 1000, 10000, "lines");
  });
}
