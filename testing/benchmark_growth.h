#pragma once
// Benchmarks that watch how their time grows with their input: the console report, with the time of
// each run kept under its benchmark's name and argument, and the growth printed after the runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lumo::testing {

class GrowthReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        times_[run.run_name.function_name + "/" + run.run_name.args].push_back(run.GetAdjustedRealTime());
    ConsoleReporter::ReportRuns(runs);
  }

  // The median time of the benchmark's runs with the argument; 0 when it did not run.
  double Time(const std::string& name, int64_t argument) const {
    const auto found = times_.find(name + "/" + std::to_string(argument));
    if (found == times_.end() || found->second.empty()) return 0;
    std::vector<double> times = found->second;
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
    return times[times.size() / 2];
  }

  // Prints "<name>: 10x the <what> costs 9.80x the time (limit 12x)" for the two arguments, with
  // "OVER" after it past the limit; nothing when either did not run.
  void PrintGrowth(const std::string& name, int64_t small, int64_t large, const char* what, double limit = 12.0) const {
    const double small_time = Time(name, small), large_time = Time(name, large);
    if (small_time <= 0 || large_time <= 0) return;
    const double ratio = large_time / small_time;
    std::printf("%s: %gx the %s costs %.2fx the time (limit %gx)%s\n", name.c_str(),
                static_cast<double>(large) / static_cast<double>(small), what, ratio, limit,
                ratio <= limit ? "" : "  OVER");
  }

 private:
  std::map<std::string, std::vector<double>> times_;
};

// The body of a benchmark program's main: runs the benchmarks its command line selects, then hands
// their times to `after` to print what it checks.
inline int RunBenchmarks(int argc, char** argv, const std::function<void(const GrowthReporter&)>& after) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  GrowthReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  after(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace lumo::testing
