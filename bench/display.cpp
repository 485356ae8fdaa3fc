// A tap on the busy screen of 500 objects (BusyScreen.h): hit test, down, up and click
// through the bubbling chain.
#include <benchmark/benchmark.h>

#include "bench/BusyScreen.h"

namespace {

void BM_TapOnABusyScreen(benchmark::State& state) {
    qm::bench::BusyScreen screen(500);
    for (auto _ : state) {
        screen.stage.pointerDown(810, 515);
        screen.stage.pointerUp(810, 515);
    }
    state.counters["objects"] = static_cast<double>(qm::bench::countBelow(screen.stage));
}
BENCHMARK(BM_TapOnABusyScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
