// The tween engine's own cost: 20 running tweens (x, y and alpha each) on a stage that holds
// nothing but their 20 objects, advanced by one frame of loop time, and restarting all 20
// (each replacing its running one). The same tweens on a busy screen are in bench_redraw.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tweener.h"

namespace {

constexpr int kTweens = 20;
constexpr double kFrameMs = 1000.0 / 24;

struct Scene {
    qm::EventLoop loop;
    qm::Stage stage{loop};
    qm::Tweener tweens{stage};
    std::vector<std::shared_ptr<qm::DisplayObject>> objects;

    Scene() {
        for (int i = 0; i < kTweens; ++i) {
            auto o = std::make_shared<qm::DisplayObject>();
            o->setBox(50, 50);
            stage.addChild(o);
            objects.push_back(o);
        }
    }
    void startAll(double durationMs) {
        for (int i = 0; i < kTweens; ++i)
            tweens.to(objects[i], durationMs, {.x = 1000.0 + i, .y = 500.0 - i, .alpha = 0.5},
                      {.ease = qm::Ease::ElasticOut});
    }
};

void BM_TweenEngineAloneOneRedraw(benchmark::State& state) {
    Scene scene;
    scene.startAll(1e12);  // never finish while we measure
    for (auto _ : state) {
        scene.loop.runFor(kFrameMs);  // exactly one redraw: stage walk, enter-frame, tweens
        benchmark::DoNotOptimize(scene.objects.front()->x());
    }
    state.counters["tweens"] = static_cast<double>(scene.tweens.count());
}
BENCHMARK(BM_TweenEngineAloneOneRedraw);

void BM_TweenEngineAloneRestartTwenty(benchmark::State& state) {
    Scene scene;
    scene.startAll(1e12);
    for (auto _ : state) {
        scene.startAll(1e12);  // each replaces the running tween of its object
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TweenEngineAloneRestartTwenty);

}  // namespace
