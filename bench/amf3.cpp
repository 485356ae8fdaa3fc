// The save record is written after nearly every change of saved state, often several times in
// one operation, and read once at start-up; this measures both on a record of the size a
// player who has been through many levels carries, and on the record level 26's play-through
// (examples/level26-yes.qms) leaves behind (bench/records/played.conf).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/SaveRecord.h"
#include "platform/values/Amf3.h"

namespace {

using qm::Value;
using qm::bench::saveRecord;

void BM_EncodeSaveRecord(benchmark::State& state) {
    const Value record = saveRecord();
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = qm::amf3::encode(record);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["keys"] = static_cast<double>(record.keys().size());
    state.counters["bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_EncodeSaveRecord)->Unit(benchmark::kMicrosecond);

void BM_DecodeSaveRecord(benchmark::State& state) {
    const Value record = saveRecord();
    const auto bytes = qm::amf3::encode(record);
    for (auto _ : state) {
        Value v = qm::amf3::decode(bytes);
        benchmark::DoNotOptimize(v);
    }
    state.counters["keys"] = static_cast<double>(record.keys().size());
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeSaveRecord)->Unit(benchmark::kMicrosecond);

std::vector<std::uint8_t> playedRecord() {
    std::ifstream in(QM_SOURCE_DIR "/bench/records/played.conf", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_DecodePlayedRecord(benchmark::State& state) {
    const auto bytes = playedRecord();
    if (bytes.empty()) {
        state.SkipWithError("bench/records/played.conf is missing");
        return;
    }
    for (auto _ : state) {
        Value v = qm::amf3::decode(bytes);
        benchmark::DoNotOptimize(v);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodePlayedRecord)->Unit(benchmark::kMicrosecond);

// A save as the game makes one after reading: the record decoded and written out again.
void BM_DecodeEncodePlayedRecord(benchmark::State& state) {
    const auto bytes = playedRecord();
    if (bytes.empty()) {
        state.SkipWithError("bench/records/played.conf is missing");
        return;
    }
    for (auto _ : state) {
        auto again = qm::amf3::encode(qm::amf3::decode(bytes));
        benchmark::DoNotOptimize(again.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeEncodePlayedRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
