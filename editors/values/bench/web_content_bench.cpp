// Reading and writing a web-content value that holds 1 MB and 10 MB of page source. After the runs
// it prints how the time grows with 10x the bytes; it should stay near linear (at most 12x).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "editors/values/web_content_record.h"
#include "testing/benchmark_growth.h"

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
    const lumo::ReadResult<WebContentRecord> read = UnpackWebContentRecord(value);
    if (!read.ok()) state.SkipWithError("the value does not read whole");
    std::vector<uint8_t> packed = PackWebContentRecord(read.value);
    if (packed.size() != value.size()) state.SkipWithError("the value does not pack back to its size");
    benchmark::DoNotOptimize(packed.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnpackPackWebContent)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return lumo::testing::RunBenchmarks(argc, argv, [](const lumo::testing::GrowthReporter& times) {
    times.PrintGrowth("BM_UnpackPackWebContent", 1 << 20, 10 << 20, "bytes");
  });
}
