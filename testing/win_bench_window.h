#pragma once
// What the win64 measuring programs share: the framework started in this process with the control
// hosts and the built engine module beside the program, the controls demo window as the window
// their controls live in, the run count from the command line, one call timed, and the median.
// For programs under Windows or wine64, not tests.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "demos/forms/controls_demo_window.h"
#include "platform/framework/framework.h"
#include "testing/engine_module_beside.h"

namespace lumo::testing {

using BenchClock = std::chrono::steady_clock;

// The runs asked for by the program's first argument (at least 1), else `fallback`.
inline int RunsFromCommandLine(int argc, char** argv, int fallback = 7) {
  return std::max(1, argc > 1 ? std::atoi(argv[1]) : fallback);
}

// Whether the binding's table holds the engine module's entries.
inline bool EngineBound() { return binding::BoundEntries().ControlGetWidth != nullptr; }

// The framework running with the control hosts and the engine module beside the program, and
// stdout unbuffered so each line shows as it comes, also through a pipe.
inline void StartBenchFramework() {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  InstallEngineModuleBesideProgram();
  hosts::RegisterControlHosts();
  framework::RunFramework([] { framework::QuitMessageLoop(0); });
}

// The framework started and the controls demo window open, its controls drawn by the engine
// module; 0, with the reason printed, when either is missing.
inline int32_t OpenBenchWindow() {
  StartBenchFramework();
  const int32_t window = framework::OpenWindow(forms::kControlsDemoWindowLayout, {});
  if (window == 0 || !EngineBound()) {
    std::printf("no window or no engine module\n");
    return 0;
  }
  return window;
}

inline double Milliseconds(BenchClock::time_point from, BenchClock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The milliseconds one call of `step` takes.
template <typename Step>
double TimeOf(Step&& step) {
  const auto start = BenchClock::now();
  step();
  return Milliseconds(start, BenchClock::now());
}

// The middle value (the upper one of an even count); `values` must not be empty.
inline double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

}  // namespace lumo::testing
