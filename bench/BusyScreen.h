#pragma once
// A busy screen as the game shows one: 10 playing timelines of 12 frames whose parts enter and
// leave by frame span and whose frame scripts run, 20 objects moved by real tweens (x, y and
// alpha), and static art (groups of a picture and ten parts) filling the rest up to the number
// of objects asked for. It stands on a stage driven by a loop in virtual time.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tweener.h"

namespace qm::bench {

inline constexpr double kFrameMs = 1000.0 / 24;
inline constexpr int kTimelines = 10;
inline constexpr int kTweens = 20;

inline std::shared_ptr<DisplayObject> box(double x, double y) {
    auto o = std::make_shared<DisplayObject>();
    o->setX(x);
    o->setY(y);
    o->setBox(40, 40);
    return o;
}

// Every object on the stage below it, the stage itself not counted.
inline std::size_t countBelow(const DisplayObject& o) {
    std::size_t n = 0;
    for (const auto& c : o.children()) n += 1 + countBelow(*c);
    return n;
}

struct BusyScreen {
    EventLoop loop{EventLoop::TimeMode::Virtual};
    Stage stage{loop};
    Tweener tweens{stage};
    std::shared_ptr<Clip> root = std::make_shared<Clip>();
    int scriptRuns = 0;

    explicit BusyScreen(std::size_t objects) {
        root->stop();
        stage.addChild(root);
        for (int t = 0; t < kTimelines; ++t) {
            auto clip = std::make_shared<Clip>();
            clip->setTotalFrames(12);
            for (int f = 1; f <= 12; ++f) clip->addFrameScript(f, [this] { ++scriptRuns; });
            for (int p = 0; p < 4; ++p)
                clip->addPlacement({"part" + std::to_string(p), "Part", 1 + p * 3, 3 + p * 3, {}, [] { return box(0, 0); }});
            clip->setX(t * 150.0);
            root->addChild(clip);
        }
        for (int i = 0; i < kTweens; ++i) {
            auto mover = box(i * 90.0, 900);
            root->addChild(mover);
            // Long enough never to end while measured; the motion is worked out all the same.
            tweens.to(mover, 1e9, {.x = 1800.0 - i, .y = 100.0 + i, .alpha = 0.2}, {.ease = Ease::QuadInOut});
        }
        std::size_t count = countBelow(stage);
        for (int g = 0; count + 11 <= objects; ++g, count += 11) {
            auto group = box((g % 48) * 40.0, 500 + (g / 48) % 12 * 40.0);
            for (int i = 0; i < 10; ++i) group->addChild(box(i * 3.0, i * 2.0));
            root->addChild(group);
        }
        for (; count < objects; ++count) root->addChild(box(0, 0));
    }
};

}  // namespace qm::bench
