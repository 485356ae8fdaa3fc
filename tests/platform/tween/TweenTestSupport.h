#pragma once
// A loop in virtual time, the stage on it, and the tween engine on the stage.
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tweener.h"

namespace qm::test {

class TweenTest : public ::testing::Test {
protected:
    EventLoop loop{EventLoop::TimeMode::Virtual};
    Stage stage{loop};
    Tweener tweens{stage};

    std::shared_ptr<DisplayObject> box(double x = 0, double y = 0, double w = 100, double h = 100) {
        auto o = std::make_shared<DisplayObject>();
        o->setBox(w, h);
        o->setX(x);
        o->setY(y);
        stage.addChild(o);
        return o;
    }
};

}  // namespace qm::test
