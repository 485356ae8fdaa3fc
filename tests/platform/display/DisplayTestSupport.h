#pragma once
// Shared set-up of the display tests: a loop in virtual time, the stage on it, and small
// makers for clips and boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"

namespace qm::test {

class DisplayTest : public ::testing::Test {
protected:
    EventLoop loop{EventLoop::TimeMode::Virtual};
    Stage stage{loop};
    std::vector<std::string> log;

    // Runs the loop until n more redraws have happened (bounded in virtual time).
    void redraws(int n) {
        const auto target = loop.redrawCount() + static_cast<std::uint64_t>(n);
        ASSERT_TRUE(loop.runUntil([&] { return loop.redrawCount() >= target; }, 1000.0 * n + 1000));
    }
    // Runs fn as one event of the loop, the way game code runs between redraws.
    template <class F>
    void onLoop(F fn) {
        bool ran = false;
        loop.setTimeout(0, [&] {
            fn();
            ran = true;
        });
        ASSERT_TRUE(loop.runUntil([&] { return ran; }, 100));
    }
    std::function<void()> logs(std::string what) {
        return [this, what = std::move(what)] { log.push_back(what); };
    }
};

inline std::shared_ptr<Clip> makeClip(std::string name, int frames,
                                      std::vector<std::pair<std::string, int>> labels = {}) {
    auto c = std::make_shared<Clip>();
    c->setName(std::move(name));
    c->setTotalFrames(frames);
    for (auto& [l, f] : labels) c->addLabel(l, f);
    return c;
}

inline std::shared_ptr<DisplayObject> makeBox(std::string name, double x, double y, double w, double h) {
    auto o = std::make_shared<DisplayObject>();
    o->setName(std::move(name));
    o->setX(x);
    o->setY(y);
    o->setBox(w, h);
    return o;
}

}  // namespace qm::test
