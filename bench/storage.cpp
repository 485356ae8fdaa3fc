// A durable write of the save record: encoded, written to a temporary file, flushed to the
// disk, renamed over the old file and the folder flushed, as every save of the game is.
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
    const qm::Value record = qm::bench::saveRecord();
    for (auto _ : state) {
        if (!storage.writeValue("quellmere.conf", record)) state.SkipWithError("the write failed");
    }
    state.counters["bytes"] = static_cast<double>(qm::amf3::encode(record).size());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DurableSaveWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
