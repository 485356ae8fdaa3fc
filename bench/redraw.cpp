// One redraw of a busy screen through the loop (BusyScreen.h): playing timelines advance and
// run their frame scripts, the tweens move their objects, the rest is walked. At 24 frames a
// second a frame has 41.7 ms. A still screen of the same art shows what a frame costs in which
// nothing changes.
#include <benchmark/benchmark.h>

#include "bench/BusyScreen.h"

namespace {

using qm::bench::BusyScreen;

void measureRedraws(benchmark::State& state, BusyScreen& screen) {
    const auto redrawsBefore = screen.loop.redrawCount();
    const int scriptsBefore = screen.scriptRuns;
    for (auto _ : state) screen.loop.runFor(qm::bench::kFrameMs);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(qm::bench::countBelow(screen.stage));
    state.counters["tweens"] = static_cast<double>(screen.tweens.count());
    state.counters["redraws/iter"] = static_cast<double>(screen.loop.redrawCount() - redrawsBefore) / iterations;
    state.counters["scripts/redraw"] = static_cast<double>(screen.scriptRuns - scriptsBefore) / iterations;
}

void BM_RedrawThroughTheLoop(benchmark::State& state) {
    BusyScreen screen(static_cast<std::size_t>(state.range(0)));
    measureRedraws(state, screen);
    state.counters["timelines"] = qm::bench::kTimelines;
}
BENCHMARK(BM_RedrawThroughTheLoop)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_UnchangedFrame(benchmark::State& state) {
    BusyScreen screen(static_cast<std::size_t>(state.range(0)), BusyScreen::Motion::Still);
    screen.loop.runFor(qm::bench::kFrameMs);  // what the first frame settles
    measureRedraws(state, screen);
}
BENCHMARK(BM_UnchangedFrame)->Arg(5000)->Unit(benchmark::kNanosecond);

}  // namespace
