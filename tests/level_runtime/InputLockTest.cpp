// An input lock held by an animation comes off however the animation ends, and only when no
// newer lock has been taken since.
#include "tests/level_runtime/EngineFixture.h"

namespace qm::engine_test {
namespace {

using EngineInputLock = EngineFixture;

bool inputOn(const LevelContainer& level) { return level.gameMc->mouseChildren() && level.gameMc->mouseEnabled(); }

TEST_F(EngineInputLock, ASlideHoldsTheLockUntilItEndsWhicheverWayItEnds) {
    const struct {
        const char* name;
        std::function<void(EngineFixture&, const std::shared_ptr<DisplayObject>&)> cut;  // at 300 ms
        bool completes;
    } cases[] = {
        {"finished", [](EngineFixture&, const auto&) {}, true},
        {"replaced by a slide of the same property",
         [](EngineFixture& f, const auto& box) { f.tweener.to(box, 100, TweenTo{.x = 0.0}); }, false},
        {"stopped", [](EngineFixture& f, const auto& box) { f.level->stopTweens(box); }, false},
        {"its object gone", [](EngineFixture& f, const auto&) { f.gameMc->find("box")->removeFromParent(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = makeClip("box");
        gameMc->addChild(box);
        bool completed = false;
        TweenOptions options;
        options.onComplete = [&] { completed = inputOn(*level); };
        level->tweenLocked(box, 1000, TweenTo{.x = 500.0}, options);
        box.reset();
        loop.runFor(300);
        EXPECT_FALSE(inputOn(*level));
        c.cut(*this, gameMc->find("box"));
        loop.runFor(1000);
        EXPECT_TRUE(inputOn(*level));
        EXPECT_EQ(completed, c.completes);  // the completion runs with input already back
        if (auto left = gameMc->find("box")) left->removeFromParent();
    }
}

TEST_F(EngineInputLock, ALockTakenSinceIsLeftToItsOwnerAndALeftLevelIsNotTouched) {
    auto box = makeClip("box");
    gameMc->addChild(box);
    level->tweenLocked(box, 500, TweenTo{.x = 500.0});
    loop.runFor(100);
    level->enablefalse();  // a later animation locks on its own
    loop.runFor(1000);
    EXPECT_FALSE(inputOn(*level));
    level->enabletrue();

    {
        InputLockHandle held = level->lockInput();
        held->keep();  // handed to the level's content
    }
    EXPECT_FALSE(inputOn(*level));
    level->enabletrue();

    level->tweenLocked(box, 500, TweenTo{.x = 0.0});
    level->detach();
    EXPECT_FALSE(inputOn(*level));
}

TEST_F(EngineInputLock, ASparedPanelTakesPressesWhileTheRestOfTheLevelIsLockedAndAllComesBack) {
    auto holder = makeClip("holder");
    auto panel = makeClip("panel");
    auto close = makeClip("close");
    close->setBox(Rect{0, 0, 100, 100});
    panel->addChild(close);
    holder->addChild(panel);
    auto beside = makeClip("beside");
    beside->setBox(Rect{0, 0, 100, 100});
    beside->setX(300);
    beside->setMouseChildren(false);  // its own setting comes back as it was
    gameMc->addChild(holder);
    gameMc->addChild(beside);
    auto reaches = [&](double x, const DisplayObject& o) {
        for (DisplayObject* p = stage.objectUnderPoint(x, 50); p; p = p->parent())
            if (p == &o) return true;
        return false;
    };
    InputLockHandle lock = level->lockInput(panel);
    EXPECT_TRUE(reaches(50, *close));
    EXPECT_FALSE(reaches(350, *beside));
    lock.reset();
    EXPECT_TRUE(reaches(350, *beside));
    EXPECT_FALSE(beside->mouseChildren());
    EXPECT_TRUE(inputOn(*level));
}

}  // namespace
}  // namespace qm::engine_test
