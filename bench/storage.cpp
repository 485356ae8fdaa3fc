// A durable write of the save record: encoded, written to a temporary file, flushed to the
// disk, renamed over the old file and the folder flushed, as every save of the game is. Two
// records that differ in one balance take turns, so every iteration changes the file (a save
// whose bytes are already on disk is skipped).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "bench/SaveRecord.h"
#include "platform/storage/PrivateStorage.h"
#include "platform/values/Amf3.h"

namespace {

void BM_DurableSaveWrite(benchmark::State& state) {
    char pattern[] = "/tmp/qm-bench-storage-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::filesystem::path dir(pattern);
    qm::PrivateStorage storage(dir);
    qm::Value records[2] = {qm::bench::saveRecord(), qm::bench::saveRecord()};
    records[1].set("tcoin", 1241);
    std::size_t turn = 0;
    for (auto _ : state) {
        if (!storage.writeValue("quellmere.conf", records[turn])) state.SkipWithError("the write failed");
        turn ^= 1;
    }
    state.counters["bytes"] = static_cast<double>(qm::amf3::encode(records[0]).size());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DurableSaveWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
