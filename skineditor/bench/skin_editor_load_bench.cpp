// The model side of loading a kind-3800 skin (88 element slots) into the skin editor: the bytes
// loaded, the catalogue built and every shown element's record and picture handed out, as the
// window does for each icon. Pictures of 20 KB and of 200 KB: ten times the bytes should cost
// about ten times the time. 880 elements (88 shown) should cost about what 88 cost.
// The icons' pictures themselves (decoded by the engine on Windows) are not part of it.
#include <benchmark/benchmark.h>

#include <random>

#include "binding/engine_entries.h"
#include "skin/skin_catalogue.h"
#include "skineditor/skin_editor_load.h"
#include "testing/linked_engine/linked_engine.h"

namespace lumo::skineditor {
namespace {

constexpr int32_t kTableKind = 3800;
constexpr int kPictures = 88;

skin::ByteBlock PackedTableSkin(int elements, size_t picture_bytes) {
  std::mt19937 random(11);
  std::vector<skin::ByteBlock> pictures(kPictures, skin::ByteBlock(picture_bytes));
  for (auto& picture : pictures)
    for (auto& byte : picture) byte = static_cast<uint8_t>(random());
  skin::SkinInfo skin;
  skin.LoadSkinInfo({});
  skin.SetSkinKind(kTableKind);
  for (int i = 0; i < elements; ++i)
    skin.InsertElement(-1, skin::ElementRecord{}, pictures[static_cast<size_t>(i % kPictures)]);
  return skin.PackSkinInfo();
}

void BM_LoadTableSkin(benchmark::State& state) {
  const skin::ByteBlock packed = PackedTableSkin(static_cast<int>(state.range(0)), static_cast<size_t>(state.range(1)));
  skin::SkinInfo skin;
  skin::SkinCatalogue catalogue;
  for (auto _ : state) {
    PrepareSkinForEditor(skin, packed, catalogue);
    for (int32_t i = 1; i <= catalogue.ElementCount; ++i) {
      skin::ElementRecord record;
      skin::ByteBlock picture;
      skin.GetElement(i, record, picture, false, false);
      benchmark::DoNotOptimize(picture.data());
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(packed.size()));
}

BENCHMARK(BM_LoadTableSkin)
    ->ArgNames({"elements", "picture_bytes"})
    ->Args({88, 20 * 1024})
    ->Args({88, 200 * 1024})
    ->Args({880, 20 * 1024})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumo::skineditor

int main(int argc, char** argv) {
  ::lumo::testing::BindLinkedEngine();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
