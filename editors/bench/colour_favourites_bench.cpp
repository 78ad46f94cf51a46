// The favourites card over files of 1,000 and 10,000 colours: the file read into the card's
// entries, then one entry removed and the file's text rewritten from the entries left. After the
// runs it prints how the time grows with 10x the lines; it should stay near linear (at most 12x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "editors/colour_values.h"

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

// Keeps each run's time by its argument to print the growth after the runs.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) times_[run.run_name.args] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatio() const {
    const auto small = times_.find("1000"), large = times_.find("10000");
    if (small == times_.end() || large == times_.end() || small->second <= 0) return;
    const double ratio = large->second / small->second;
    std::printf("BM_ShowFavouritesAndRemoveOne: 10x the lines costs %.2fx the time (limit 12x)%s\n", ratio,
                ratio <= 12.0 ? "" : "  OVER");
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio();
  benchmark::Shutdown();
  return 0;
}
