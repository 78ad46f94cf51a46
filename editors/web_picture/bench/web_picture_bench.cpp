// The web picture editor's two bulk steps on PNGs of 1 MB and 10 MB: the "editimage" script that
// hands the page the picture, and the decode of the page's data address. After the runs it prints
// how the time grows with 10x the bytes (at most 12x) and the script's cost beside Base64Text
// alone (at most 2x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/base64/base64.h"
#include "editors/web_picture/web_picture_protocol.h"
#include "testing/benchmark_growth.h"

namespace {
using namespace lumo::editors;

std::vector<uint8_t> Picture(size_t bytes) {
  std::vector<uint8_t> picture(bytes);
  uint32_t seed = 12345;
  for (uint8_t& b : picture) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<uint8_t>(seed >> 16);
  }
  return picture;
}

void BM_Base64Text(benchmark::State& state) {
  const std::vector<uint8_t> picture = Picture(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(lumo::Base64Text(picture).data());
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Base64Text)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void BM_EditImageScript(benchmark::State& state) {
  const std::vector<uint8_t> picture = Picture(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(EditImageScript(picture).data());
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EditImageScript)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void BM_PictureFromDataAddress(benchmark::State& state) {
  const std::vector<uint8_t> picture = Picture(static_cast<size_t>(state.range(0)));
  const std::string address = std::string(kPngDataPrefix) + lumo::Base64Text(picture);
  for (auto _ : state) {
    auto decoded = PictureFromDataAddress(address);
    if (!decoded || decoded->size() != picture.size()) state.SkipWithError("the address does not decode back");
    benchmark::DoNotOptimize(decoded);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PictureFromDataAddress)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return lumo::testing::RunBenchmarks(argc, argv, [](const lumo::testing::GrowthReporter& times) {
    for (const char* name : {"BM_EditImageScript", "BM_PictureFromDataAddress"})
      times.PrintGrowth(name, 1 << 20, 10 << 20, "bytes");
    for (int size : {1 << 20, 10 << 20}) {
      const double script = times.Time("BM_EditImageScript", size), base64 = times.Time("BM_Base64Text", size);
      if (script > 0 && base64 > 0) {
        std::printf("EditImageScript/%d: %.2fx Base64Text alone (limit 2x)%s\n", size, script / base64,
                    script / base64 <= 2.0 ? "" : "  OVER");
      }
    }
  });
}
