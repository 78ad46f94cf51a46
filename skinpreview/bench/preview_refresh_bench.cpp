// The platform-free part of one live-preview refresh of an 88-element skin: the skin editor's copy
// of its skin with the parameter rows written in, the packing, the gallery's own copy of the bytes
// and the engine's decoding of them for the sample control. Drawing the sample is left out (it
// needs Windows). Ten times the picture bytes should cost about ten times the time.
#include <benchmark/benchmark.h>

#include <random>

#include "binding/engine_entries.h"
#include "engine/skininfo/packed_skin.h"
#include "skin/skin_info.h"
#include "testing/linked_engine/linked_engine.h"

namespace lumo::skinpreview {
namespace {

constexpr int kElements = 88;
constexpr int kParams = 26;

// Every element holds its own picture of random bytes (nothing de-duplicates); together they
// weigh `total` bytes.
skin::SkinInfo MakeSkin(size_t total) {
  std::mt19937 random(11);
  skin::SkinInfo skin;
  skin.LoadSkinInfo({});
  skin.SetSkinKind(3800);
  for (int i = 0; i < kParams; ++i) skin.InsertParam(-1, i);
  const size_t each = total / kElements;
  for (int i = 0; i < kElements; ++i) {
    skin::ByteBlock picture(each);
    for (auto& byte : picture) byte = static_cast<uint8_t>(random());
    skin::ElementRecord record{};
    skin.InsertElement(-1, record, picture);
  }
  return skin;
}

void BM_PreviewRefresh(benchmark::State& state) {
  const size_t total = static_cast<size_t>(state.range(0)) * 1024 * 1024;
  const skin::SkinInfo edited = MakeSkin(total);
  for (auto _ : state) {
    skin::SkinInfo copy = edited;
    for (int i = 1; i <= kParams; ++i) copy.SetParam(i, i * 3);
    const skin::ByteBlock packed = copy.PackSkinInfo();
    const std::vector<uint8_t> preview_skin(packed.begin(), packed.end());
    engine::SkinContent content;
    benchmark::DoNotOptimize(engine::DecodePackedSkin(preview_skin, content));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(total));
}

// The machine's own cost of one copy of the same bytes, to read the refresh against.
void BM_PlainCopy(benchmark::State& state) {
  const std::vector<uint8_t> bytes(static_cast<size_t>(state.range(0)) * 1024 * 1024, 7);
  for (auto _ : state) {
    std::vector<uint8_t> copy(bytes);
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

BENCHMARK(BM_PreviewRefresh)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCopy)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumo::skinpreview

int main(int argc, char** argv) {
  ::lumo::testing::BindLinkedEngine();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
