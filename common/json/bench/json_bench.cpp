// Parse and write the same generated documents (1 MB and 20 MB) with JsonDocument, nlohmann/json
// and RapidJSON, side by side. The other two libraries are used here only, as yardsticks.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

#include "common/json/json_document.h"

namespace {

// An array of records with strings, integers, reals, booleans, nulls and a nested array,
// grown to about `bytes` bytes. ASCII text, so every library reads the same characters.
const std::string& Document(size_t bytes) {
  // Each size class is built once and then reused: any request under 4 MiB shares `small` and the
  // rest share `large`, so every library in a run reads the very same string.
  static std::string small, large;
  std::string& text = bytes < 4 * 1024 * 1024 ? small : large;
  // Returns the cached text once it has been built, so a second size below 4 MiB would get the
  // text made for the first.
  if (!text.empty()) return text;
  text = "[";
  // The loop stops only after the text reaches `bytes`, so the last record can run past it; the
  // result is `bytes` plus up to one record plus the closing bracket.
  for (int i = 0; text.size() < bytes; ++i) {
    if (i > 0) text += ",";
    text += "{\"id\":" + std::to_string(i) + ",\"name\":\"item number " + std::to_string(i) +
            "\",\"price\":" + std::to_string(i % 1000) + "." + std::to_string(i % 97) +
            ",\"active\":" + (i % 3 ? "true" : "false") + ",\"note\":null,\"tags\":[\"a\",\"b\"," +
            std::to_string(i % 10) + "],\"path\":\"c:\\\\data\\\\file" + std::to_string(i) + "\"}";
  }
  text += "]";
  return text;
}

void ParseLumo(benchmark::State& state) {
  // state.range(0) is the Arg given at registration, kOneMb or kTwentyMb.
  const std::string& text = Document(state.range(0));
  for (auto _ : state) {
    // A fresh document each iteration, so the time includes building and freeing the tree as well
    // as parsing.
    lumo::JsonDocument doc;
    benchmark::DoNotOptimize(doc.Load(text));
  }
  state.SetBytesProcessed(state.iterations() * text.size());
}

void ParseNlohmann(benchmark::State& state) {
  const std::string& text = Document(state.range(0));
  for (auto _ : state) {
    auto doc = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(doc);
  }
  state.SetBytesProcessed(state.iterations() * text.size());
}

void ParseRapid(benchmark::State& state) {
  const std::string& text = Document(state.range(0));
  for (auto _ : state) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    benchmark::DoNotOptimize(doc.IsArray());
  }
  state.SetBytesProcessed(state.iterations() * text.size());
}

void WriteLumo(benchmark::State& state) {
  const std::string& text = Document(state.range(0));
  // The write benchmarks parse once, outside the timed loop, so only writing is measured.
  lumo::JsonDocument doc;
  if (!doc.Load(text)) {
    state.SkipWithError("the benchmark document does not load");
    return;
  }
  for (auto _ : state) {
    std::string out = doc.ToJsonText();
    benchmark::DoNotOptimize(out.data());
  }
  // Throughput is counted in input bytes, not written bytes, so the three libraries are compared
  // over the same figure even if their outputs differ in length.
  state.SetBytesProcessed(state.iterations() * text.size());
}

void WriteNlohmann(benchmark::State& state) {
  const std::string& text = Document(state.range(0));
  auto doc = nlohmann::json::parse(text);
  for (auto _ : state) {
    std::string out = doc.dump();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * text.size());
}

void WriteRapid(benchmark::State& state) {
  const std::string& text = Document(state.range(0));
  rapidjson::Document doc;
  doc.Parse(text.c_str(), text.size());
  for (auto _ : state) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    benchmark::DoNotOptimize(buffer.GetString());
  }
  state.SetBytesProcessed(state.iterations() * text.size());
}

constexpr int64_t kOneMb = 1 << 20;
// 20 << 20 is 20,971,520, above the 4 MiB split, so this size lands in `large`; 1 << 20 is
// 1,048,576 and lands in `small`.
constexpr int64_t kTwentyMb = 20 << 20;

}  // namespace

BENCHMARK(ParseLumo)->Arg(kOneMb)->Arg(kTwentyMb)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseNlohmann)->Arg(kOneMb)->Arg(kTwentyMb)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseRapid)->Arg(kOneMb)->Arg(kTwentyMb)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteLumo)->Arg(kOneMb)->Arg(kTwentyMb)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteNlohmann)->Arg(kOneMb)->Arg(kTwentyMb)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteRapid)->Arg(kOneMb)->Arg(kTwentyMb)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
