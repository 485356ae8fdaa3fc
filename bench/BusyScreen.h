#pragma once
// A busy screen built as the game builds its art: every symbol that is not a plain shape is a
// clip (SymbolBuilder), made from a module's manifest through a class space. 10 playing
// timelines of 12 frames whose parts enter and leave by frame span and whose frame scripts
// run, 20 clips moved by real tweens (x, y and alpha), and still art (a group clip of ten part
// clips, each part standing still on the first of its two frames as the art's stop says)
// filling the rest up to the number of objects asked for. It stands on a stage driven by a loop
// in virtual time. A still screen has the same art with its timelines stopped and no tweens:
// nothing on it changes from one frame to the next.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/symbols/ClassSpace.h"
#include "platform/symbols/Module.h"
#include "platform/tween/Tweener.h"

namespace qm::bench {

inline constexpr double kFrameMs = 1000.0 / 24;
inline constexpr int kTimelines = 10;
inline constexpr int kTweens = 20;

// The art of the busy screen, in the manifest form the game's modules use.
inline constexpr const char* kBusyArt = R"({"module": "busy", "symbols": [
    {"class": "Part", "frames": 2, "stops": [1], "box": [40, 40]},
    {"class": "Mover", "frames": 1, "box": [40, 40]},
    {"class": "Anim", "frames": 12, "box": [120, 120], "placements": [
        {"name": "part0", "class": "Part", "frames": [1, 3]},
        {"name": "part1", "class": "Part", "frames": [4, 6], "x": 10},
        {"name": "part2", "class": "Part", "frames": [7, 9], "x": 20},
        {"name": "part3", "class": "Part", "frames": [10, 12], "x": 30}]},
    {"class": "Group", "frames": 1, "box": [40, 40], "placements": [
        {"class": "Part", "x": 0, "y": 0}, {"class": "Part", "x": 3, "y": 2},
        {"class": "Part", "x": 6, "y": 4}, {"class": "Part", "x": 9, "y": 6},
        {"class": "Part", "x": 12, "y": 8}, {"class": "Part", "x": 15, "y": 10},
        {"class": "Part", "x": 18, "y": 12}, {"class": "Part", "x": 21, "y": 14},
        {"class": "Part", "x": 24, "y": 16}, {"class": "Part", "x": 27, "y": 18}]}]})";

// Every object on the stage below it, the stage itself not counted.
inline std::size_t countBelow(const DisplayObject& o) {
    std::size_t n = 0;
    for (const auto& c : o.children()) n += 1 + countBelow(*c);
    return n;
}

struct BusyScreen {
    enum class Motion { Busy, Still };

    EventLoop loop{EventLoop::TimeMode::Virtual};
    Stage stage{loop};
    Tweener tweens{stage};
    std::shared_ptr<ClassSpace> space = ClassSpace::create("busy");
    std::unique_ptr<Module> art = Module::loadString(kBusyArt, "busy.json", space);
    std::shared_ptr<Clip> root = std::make_shared<Clip>();
    int scriptRuns = 0;

    std::shared_ptr<Clip> make(const char* cls, double x, double y) {
        auto clip = std::dynamic_pointer_cast<Clip>(space->getClass(cls));
        clip->setX(x);
        clip->setY(y);
        return clip;
    }

    explicit BusyScreen(std::size_t objects, Motion motion = Motion::Busy) {
        root->stop();
        stage.addChild(root);
        for (int t = 0; t < kTimelines; ++t) {
            auto clip = make("Anim", t * 150.0, 0);
            for (int f = 1; f <= 12; ++f) clip->addFrameScript(f, [this] { ++scriptRuns; });
            root->addChild(clip);
            if (motion == Motion::Still) clip->stop();
        }
        for (int i = 0; i < kTweens; ++i) {
            auto mover = make("Mover", i * 90.0, 900);
            root->addChild(mover);
            // Long enough never to end while measured; the motion is worked out all the same.
            if (motion == Motion::Busy)
                tweens.to(mover, 1e9, {.x = 1800.0 - i, .y = 100.0 + i, .alpha = 0.2}, {.ease = Ease::QuadInOut});
        }
        std::size_t count = countBelow(stage);
        for (int g = 0; count + 11 <= objects; ++g, count += 11)
            root->addChild(make("Group", (g % 48) * 40.0, 500 + (g / 48) % 12 * 40.0));
        for (; count < objects; ++count) root->addChild(make("Part", 0, 0));
    }
};

}  // namespace qm::bench
