// An input lock held by an animation comes off however the animation ends, and only when no
// newer lock has been taken since.
#include "tests/level_runtime/EngineFixture.h"

namespace qm::engine_test {
namespace {

using EngineInputLock = EngineFixture;

bool inputOn(const LevelContainer& level) {
    return level.gameMc->mouseChildren() && level.gameMc->mouseEnabled();
}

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

// Every lock says why it holds and, when it knows, for how long: up to the frame after its
// time, since what it waits for (a slide, a flight) ends on a frame. A timed lock and a slide
// run down to their end, a lock kept for a later step can be explained afresh, input back says
// nothing, and waiting what a slide's lock said is enough.
TEST_F(EngineInputLock, ALockSaysWhyAndHowLongItHolds) {
    const double frame = 1000.0 / loop.frameRate();
    EXPECT_FALSE(level->inputWait());
    level->enablefalse("the blocks slide", 50);
    ASSERT_TRUE(level->inputWait());
    EXPECT_EQ(level->inputWait()->reason, "the blocks slide");
    EXPECT_DOUBLE_EQ(level->inputWait()->msLeft.value_or(-1), 50 + frame);
    loop.runFor(20);
    EXPECT_DOUBLE_EQ(level->inputWait()->msLeft.value_or(-1), 30 + frame);
    // Its time run out with input still off: the reason alone.
    loop.runFor(40 + frame);
    ASSERT_TRUE(level->inputWait());
    EXPECT_FALSE(level->inputWait()->msLeft);
    level->explainLock("the task panel shows your task", 3000);
    EXPECT_EQ(level->inputWait()->reason, "the task panel shows your task");
    EXPECT_DOUBLE_EQ(level->inputWait()->msLeft.value_or(-1), 3000 + frame);
    level->enabletrue();
    EXPECT_FALSE(level->inputWait());
    level->explainLock("nothing holds input");
    EXPECT_FALSE(level->inputWait()) << "an explanation takes no lock";

    auto box = makeClip("box");
    gameMc->addChild(box);
    // Started between two frames, the slide ends on the frame after its time.
    loop.runFor(frame / 2);
    level->tweenLocked(box, 1500, TweenTo{.x = 500.0}, {}, "the task panel slides in");
    const double told = level->inputWait()->msLeft.value_or(-1);
    loop.runFor(500);
    ASSERT_TRUE(level->inputWait());
    EXPECT_EQ(level->inputWait()->reason, "the task panel slides in");
    EXPECT_NEAR(level->inputWait()->msLeft.value_or(-1), told - 500, 1);
    loop.runFor(told - 500);
    EXPECT_FALSE(level->inputWait());

    // A lock without a reason still holds, and says only that.
    {
        InputLockHandle held = level->lockInput();
        ASSERT_TRUE(level->inputWait());
        EXPECT_EQ(level->inputWait()->reason, "");
        EXPECT_FALSE(level->inputWait()->msLeft);
    }
    EXPECT_FALSE(level->inputWait());
    // A host's timed release gives the time left of a lock that had none.
    level->enablefalse("the hint is paid for");
    level->enabletrueAfter(200);
    EXPECT_DOUBLE_EQ(level->inputWait()->msLeft.value_or(-1), 200 + frame);
    loop.runFor(250);
    EXPECT_FALSE(level->inputWait());
    box->removeFromParent();
}

// A lock taken before an animation starts (a lock that opens after a short pause, then plays
// on to the step that gives input back) tells the whole wait at once: the pause and the clip's
// way from its label to that step, passing a sound cue's frame. A wait of what it said is
// enough, and once the clip plays its own way to that step is told.
TEST_F(EngineInputLock, ALockBeforeAClipPlaysTellsThePauseAndThePlayTogether) {
    const double frame = 1000.0 / loop.frameRate();
    auto steps = makeClip("steps", 20, {{"a1", 1}, {"a2", 5}, {"s1", 8}, {"a3", 12}});
    gameMc->addChild(steps);
    steps->addFrameScript(8, [] {});  // the sound cue's frame goes on
    steps->addFrameScript(12, [this, &steps] {
        steps->stop();
        level->enabletrue();
    });
    EXPECT_DOUBLE_EQ(level->msToNextScript(steps, "a2"), 7 * frame);
    EXPECT_DOUBLE_EQ(level->msToNextScript(steps, 12), 8 * frame) << "past the last step: to the end";
    EXPECT_DOUBLE_EQ(level->msToNextScript(steps, "none"), 0);
    EXPECT_DOUBLE_EQ(level->msToNextScript(steps, 99), 0);
    EXPECT_DOUBLE_EQ(level->msToNextScript(nullptr, 1), 0);

    InputLockHandle lock = level->lockInput("the lock opens", 500 + level->msToNextScript(steps, "a2"));
    const double told = level->inputWait()->msLeft.value_or(-1);
    EXPECT_DOUBLE_EQ(told, 500 + 7 * frame + frame);
    level->after(500, [&] {
        lock->keep();
        steps->gotoAndPlay("a2");
        level->lockUntilNextScript(steps);
    });
    loop.runFor(500 + frame / 2);
    ASSERT_TRUE(level->inputWait());
    EXPECT_LE(level->inputWait()->msLeft.value_or(-1), 7 * frame);
    EXPECT_GT(level->inputWait()->msLeft.value_or(-1), 5 * frame);
    loop.runFor(told - 500 - frame / 2);
    EXPECT_FALSE(level->inputWait());
    EXPECT_TRUE(inputOn(*level));
    steps->removeFromParent();
}

}  // namespace
}  // namespace qm::engine_test
