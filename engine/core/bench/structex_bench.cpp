// Packing and loading records: 10,000 and 100,000 int32 members (the cost must grow about
// linearly), and one 64 MB bytes member beside a plain memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/abi/block_exports.h"
#include "engine/core/engine_blocks.h"
#include "engine/abi/record_exports.h"

namespace {

constexpr int32_t kLargeMember = 64 << 20;

int32_t IntRecord(int32_t members) {
  int32_t record = Create_StructEx();
  InsertMember_StructEx(record, 0, members);
  for (int32_t i = 0; i < members; ++i) SetMemberInt_StructEx(record, i, i);
  return record;
}

int32_t LargeRecord() {
  int32_t record = Create_StructEx();
  InsertMember_StructEx(record, 0, 1);
  EngineAddress bytes = CreateBinEx(0, kLargeMember);
  std::memset(reinterpret_cast<void*>(GetBinExDataPointer(bytes)), 0x5A, kLargeMember);
  SetMemberBin_StructEx(record, 0, bytes);
  DeleteBinEx(bytes);
  return record;
}

// A private copy of a pack, as a caller keeps it.
EngineAddress KeptPack(int32_t record) { return CreateBinEx(Pack_StructEx(record), -1); }

void BM_PackInts(benchmark::State& state) {
  int32_t record = IntRecord(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Pack_StructEx(record));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  Destroy_StructEx(record);
}
BENCHMARK(BM_PackInts)->Arg(10'000)->Arg(100'000);

void BM_LoadInts(benchmark::State& state) {
  int32_t source = IntRecord(static_cast<int32_t>(state.range(0)));
  EngineAddress packed = KeptPack(source);
  int32_t record = Create_StructEx();
  for (auto _ : state) benchmark::DoNotOptimize(Load_StructEx(record, packed));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  Destroy_StructEx(record);
  Destroy_StructEx(source);
  DeleteBinEx(packed);
}
BENCHMARK(BM_LoadInts)->Arg(10'000)->Arg(100'000);

void BM_PackLargeBytes(benchmark::State& state) {
  int32_t record = LargeRecord();
  for (auto _ : state) benchmark::DoNotOptimize(Pack_StructEx(record));
  state.SetBytesProcessed(state.iterations() * int64_t{kLargeMember});
  Destroy_StructEx(record);
}
BENCHMARK(BM_PackLargeBytes)->Unit(benchmark::kMillisecond);

void BM_LoadLargeBytes(benchmark::State& state) {
  int32_t source = LargeRecord();
  EngineAddress packed = KeptPack(source);
  Destroy_StructEx(source);
  int32_t record = Create_StructEx();
  for (auto _ : state) benchmark::DoNotOptimize(Load_StructEx(record, packed));
  state.SetBytesProcessed(state.iterations() * int64_t{kLargeMember});
  Destroy_StructEx(record);
  DeleteBinEx(packed);
}
BENCHMARK(BM_LoadLargeBytes)->Unit(benchmark::kMillisecond);

// The yardstick: the same bytes copied into freshly allocated memory, as pack and load do.
void BM_MemcpyLargeBytes(benchmark::State& state) {
  std::vector<uint8_t> source(kLargeMember, 0x5A);
  for (auto _ : state) {
    auto* target = static_cast<uint8_t*>(std::malloc(kLargeMember));
    std::memcpy(target, source.data(), kLargeMember);
    benchmark::DoNotOptimize(target);
    benchmark::ClobberMemory();
    std::free(target);
  }
  state.SetBytesProcessed(state.iterations() * int64_t{kLargeMember});
}
BENCHMARK(BM_MemcpyLargeBytes)->Unit(benchmark::kMillisecond);

// The same copy into memory already touched (no page faults): the floor for any copy.
void BM_MemcpyLargeBytesWarm(benchmark::State& state) {
  std::vector<uint8_t> source(kLargeMember, 0x5A);
  std::vector<uint8_t> target(kLargeMember, 0);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), kLargeMember);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * int64_t{kLargeMember});
}
BENCHMARK(BM_MemcpyLargeBytesWarm)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
