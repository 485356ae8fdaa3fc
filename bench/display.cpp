// One redraw of a busy screen: about 500 display objects, 10 playing timelines whose
// children enter and leave by frame span, and 20 enter-frame listeners standing in for
// running tweens. The frame budget at 24 frames per second is 41.7 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"

namespace {

using namespace qm;

std::shared_ptr<DisplayObject> box(double x, double y) {
    auto o = std::make_shared<DisplayObject>();
    o->setX(x);
    o->setY(y);
    o->setBox(40, 40);
    return o;
}

struct Scene {
    EventLoop loop;
    Stage stage{loop};
    int scriptRuns = 0;
    std::size_t objects = 0;

    Scene() {
        auto root = std::make_shared<Clip>();
        root->stop();
        stage.addChild(root);
        // 10 playing timelines of 12 frames; each frame script counts, and children come
        // and go with their spans.
        for (int t = 0; t < 10; ++t) {
            auto clip = std::make_shared<Clip>();
            clip->setTotalFrames(12);
            for (int f = 1; f <= 12; ++f) clip->addFrameScript(f, [this] { ++scriptRuns; });
            for (int p = 0; p < 4; ++p)
                clip->addPlacement({"part" + std::to_string(p), "Part", 1 + p * 3, 3 + p * 3, {}, [] { return box(0, 0); }});
            clip->setX(t * 150.0);
            root->addChild(clip);
        }
        // Static art: 40 groups of 11 boxes.
        for (int g = 0; g < 40; ++g) {
            auto group = box(g * 40.0, 500);
            for (int i = 0; i < 11; ++i) group->addChild(box(i * 3.0, i * 2.0));
            root->addChild(group);
        }
        // 20 moving objects, each moved at every redraw like a tween would.
        for (int i = 0; i < 20; ++i) {
            auto mover = box(i * 90.0, 900);
            DisplayObject* m = mover.get();
            mover->addEventListener(EventType::EnterFrame, "tween", [m](Event&) {
                m->setX(m->x() + 1);
                m->setAlpha(m->alpha() > 0.1 ? m->alpha() - 0.01 : 1);
            });
            root->addChild(mover);
        }
        std::vector<std::shared_ptr<DisplayObject>> all{stage.getChildAt(0)};
        for (std::size_t i = 0; i < all.size(); ++i)
            for (auto& c : all[i]->children()) all.push_back(c);
        objects = all.size();
    }
};

void BM_Redraw(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.stage.redraw();
    state.counters["objects"] = static_cast<double>(scene.objects);
    state.counters["scripts/redraw"] =
        benchmark::Counter(static_cast<double>(scene.scriptRuns) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMicrosecond);

// A tap on the same screen: hit test, down, up and click through the bubbling chain.
void BM_Tap(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.stage.pointerDown(810, 515);
        scene.stage.pointerUp(810, 515);
    }
}
BENCHMARK(BM_Tap)->Unit(benchmark::kMicrosecond);

}  // namespace
