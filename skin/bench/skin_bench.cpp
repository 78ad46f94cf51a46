// Packing and loading skins whose elements share a few large pictures. Ten times the elements
// should cost about ten times the time: de-duplication must not grow with elements x pictures.
#include <benchmark/benchmark.h>

#include <random>

#include "binding/engine_entries.h"
#include "testing/linked_engine/linked_engine.h"
#include "skin/skin_info.h"

namespace lumo::skin {
namespace {

// Twenty pictures of 256 KiB each; elements take them in turn, so at 200 elements each picture is
// shared by 10 elements and at 2000 by 100.
constexpr int kPictures = 20;
constexpr size_t kPictureBytes = 256 * 1024;

SkinInfo MakeSkin(int elements) {
  // A fixed seed gives every run the same picture bytes.
  std::mt19937 random(7);
  std::vector<ByteBlock> pictures(kPictures, ByteBlock(kPictureBytes));
  for (auto& picture : pictures)
    for (auto& byte : picture) byte = static_cast<uint8_t>(random());
  SkinInfo skin;
  skin.LoadSkinInfo({});
  skin.SetSkinKind(3800);
  for (int i = 0; i < 26; ++i) skin.InsertParam(-1, i);
  for (int i = 0; i < elements; ++i) {
    ElementRecord record{};
    // Field 3 carries the element index, so the records differ while the pictures repeat.
    record[3] = i;
    // Element i uses picture i % 20; element 23, for example, gets picture 3.
    skin.InsertElement(-1, record, pictures[static_cast<size_t>(i % kPictures)]);
  }
  return skin;
}

void BM_PackSkin(benchmark::State& state) {
  // The skin is built outside the timed loop, so only the packing is measured.
  SkinInfo skin = MakeSkin(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(skin.PackSkinInfo());
  // Items are elements, so items per second should stay about the same between 200 and 2000 if
  // packing grows linearly.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LoadSkin(benchmark::State& state) {
  // The bytes are packed once, and each iteration reloads them into the same SkinInfo.
  ByteBlock packed = MakeSkin(static_cast<int>(state.range(0))).PackSkinInfo();
  SkinInfo skin;
  for (auto _ : state) {
    skin.LoadSkinInfo(packed);
    benchmark::DoNotOptimize(skin.GetElementCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_PackSkin)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSkin)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumo::skin

int main(int argc, char** argv) {
  ::lumo::testing::BindLinkedEngine();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
