// Reading and writing a web-content value that holds 1 MB and 10 MB of page source. After the runs
// it prints how the time grows with 10x the bytes; it should stay near linear (at most 12x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "editors/web_content_record.h"

namespace {
using namespace lumo::editors;

std::vector<uint8_t> WebContentValue(size_t source_bytes) {
  WebContentRecord record;
  record.address.resize(source_bytes);
  for (size_t i = 0; i + 1 < source_bytes; i += 2) record.address[i] = static_cast<uint8_t>('a' + i % 26);
  record.base_url = {'h', 0, 0, 0};
  record.mode = kWebPageSource;
  return PackWebContentRecord(record);
}

void BM_UnpackPackWebContent(benchmark::State& state) {
  const std::vector<uint8_t> value = WebContentValue(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    WebContentRecord record;
    UnpackWebContentRecord(value, record);
    std::vector<uint8_t> packed = PackWebContentRecord(record);
    if (packed.size() != value.size()) state.SkipWithError("the value does not pack back to its size");
    benchmark::DoNotOptimize(packed.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnpackPackWebContent)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// Keeps each run's time by its argument to print the growth after the runs.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) times_[run.run_name.args] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatio() const {
    const auto small = times_.find(std::to_string(1 << 20)), large = times_.find(std::to_string(10 << 20));
    if (small == times_.end() || large == times_.end() || small->second <= 0) return;
    const double ratio = large->second / small->second;
    std::printf("BM_UnpackPackWebContent: 10x the bytes costs %.2fx the time (limit 12x)%s\n", ratio,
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
