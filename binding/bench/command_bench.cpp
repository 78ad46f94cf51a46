// What the bound entry table adds to a command: a record getter called directly and through its
// command, a text round trip through the "A" forms, and an argument record packed.
#include <benchmark/benchmark.h>

#include "binding/commands.h"
#include "testing/linked_engine/linked_engine.h"
#include "binding/value_conversions.h"

namespace {

struct Bound {
  Bound() {
    lumo::binding::BindEngineEntries(&::lumo::testing::ResolveLinkedCoreEntry);
    record = lumo::Create_StructEx();
    lumo::InsertMember_StructEx(record, -1, 2);
    lumo::SetMemberInt_StructEx(record, 0, 5);
    lumo::SetMemberTextA_StructEx(record, 1, "不可编辑文本");
  }
  int32_t record = 0;
};

Bound& Fixture() {
  static Bound bound;
  return bound;
}

void BM_GetMemberIntDirect(benchmark::State& state) {
  int32_t record = Fixture().record;
  for (auto _ : state) benchmark::DoNotOptimize(::GetMemberInt_StructEx(record, 0));
}
BENCHMARK(BM_GetMemberIntDirect);

void BM_GetMemberIntCommand(benchmark::State& state) {
  int32_t record = Fixture().record;
  for (auto _ : state) benchmark::DoNotOptimize(lumo::GetMemberInt_StructEx(record, 0));
}
BENCHMARK(BM_GetMemberIntCommand);

void BM_MemberTextA(benchmark::State& state) {
  int32_t record = Fixture().record;
  for (auto _ : state) {
    lumo::SetMemberTextA_StructEx(record, 1, "不可编辑文本");
    benchmark::DoNotOptimize(lumo::GetMemberTextA_StructEx(record, 1));
  }
}
BENCHMARK(BM_MemberTextA);

void BM_PackArgs(benchmark::State& state) {
  Fixture();
  for (auto _ : state) benchmark::DoNotOptimize(lumo::PackArgs_StructEx(0, {lumo::ArgValue("文本"), 1, 2, 3}));
}
BENCHMARK(BM_PackArgs);

}  // namespace

BENCHMARK_MAIN();
