// One redraw of a busy screen through the loop (BusyScreen.h): playing timelines advance and
// run their frame scripts, the tweens move their objects, the rest is walked. At 24 frames a
// second a frame has 41.7 ms.
#include <benchmark/benchmark.h>

#include "bench/BusyScreen.h"

namespace {

using qm::bench::BusyScreen;

void BM_RedrawThroughTheLoop(benchmark::State& state) {
    BusyScreen screen(static_cast<std::size_t>(state.range(0)));
    const auto redrawsBefore = screen.loop.redrawCount();
    for (auto _ : state) screen.loop.runFor(qm::bench::kFrameMs);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(qm::bench::countBelow(screen.stage));
    state.counters["tweens"] = static_cast<double>(screen.tweens.count());
    state.counters["timelines"] = qm::bench::kTimelines;
    state.counters["redraws/iter"] = static_cast<double>(screen.loop.redrawCount() - redrawsBefore) / iterations;
    state.counters["scripts/redraw"] = static_cast<double>(screen.scriptRuns) / iterations;
}
BENCHMARK(BM_RedrawThroughTheLoop)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace
