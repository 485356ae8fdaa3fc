// The redraw goes only where there is work: what starts, stops, moves or leaves the stage
// between redraws is found all the same, and the stage's change count tells a still screen
// from one that changed.
#include <functional>

#include "platform/display/TextField.h"
#include "tests/platform/display/DisplayTestSupport.h"

namespace qm::test {
namespace {

TEST_F(DisplayTest, TimelinesAdvanceWhereverTheyAreOnTheStageAndNowhereElse) {
    struct Case {
        const char* what;
        std::function<void(Clip& clip, DisplayObject& holder, DisplayObject& other)> between;
        int frameAfter;  // the clip starts on frame 1 of 5, under holder, playing
    };
    const Case cases[] = {
        {"left playing", [](Clip&, DisplayObject&, DisplayObject&) {}, 2},
        {"stopped", [](Clip& c, DisplayObject&, DisplayObject&) { c.stop(); }, 1},
        {"stopped, then played",
         [](Clip& c, DisplayObject&, DisplayObject&) {
             c.stop();
             c.play();
         },
         2},
        {"sent to a frame and played",
         [](Clip& c, DisplayObject&, DisplayObject&) {
             c.stop();
             c.gotoAndPlay(3);
         },
         4},
        {"moved to another branch",
         [](Clip& c, DisplayObject&, DisplayObject& other) { other.addChild(c.shared_from_this()); }, 2},
        {"its branch taken off the stage",
         [](Clip&, DisplayObject& holder, DisplayObject&) { holder.removeFromParent(); }, 1},
        {"a one-frame clip", [](Clip& c, DisplayObject&, DisplayObject&) { c.setTotalFrames(1); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto holder = makeBox("holder", 0, 0, 1, 1);
        auto other = makeBox("other", 0, 0, 1, 1);
        auto deep = makeBox("deep", 0, 0, 1, 1);
        auto clip = makeClip("clip", 5);
        stage.addChild(holder);
        stage.addChild(other);
        holder->addChild(deep);
        deep->addChild(clip);
        c.between(*clip, *holder, *other);
        redraws(1);
        EXPECT_EQ(clip->currentFrame(), c.frameAfter);
        stage.removeChildren();
    }
}

TEST_F(DisplayTest, WorkThatChangesBetweenTwoRedrawsIsFoundByTheSecond) {
    // A first redraw has listed the work on the stage: a playing clip "clip" under holder and
    // a stopped one, "idle", under other. What changes before the next redraw decides what
    // that redraw does: the frames clip and idle are on after it (they were on 2 and 1; 0:
    // clip is gone) and what the redraw's handlers say.
    struct Case {
        const char* what;
        std::function<void(Clip& clip, Clip& idle, DisplayObject& holder, DisplayObject& other)> between;
        int clipFrame, idleFrame;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"nothing", [](Clip&, Clip&, DisplayObject&, DisplayObject&) {}, 3, 1, {}},
        {"clip stopped", [](Clip& c, Clip&, DisplayObject&, DisplayObject&) { c.stop(); }, 2, 1, {}},
        {"idle played", [](Clip&, Clip& i, DisplayObject&, DisplayObject&) { i.play(); }, 3, 2, {}},
        {"clip stopped, idle played, clip played again",
         [](Clip& c, Clip& i, DisplayObject&, DisplayObject&) {
             c.stop();
             i.play();
             c.play();
         },
         3,
         2,
         {}},
        {"holder taken off: clip is let go before the redraw",
         [](Clip&, Clip&, DisplayObject& holder, DisplayObject&) { holder.removeFromParent(); },
         0,
         1,
         {}},
        {"a clip that plays from its attachment put under other, which had no work",
         [this](Clip&, Clip&, DisplayObject&, DisplayObject& other) {
             auto fresh = makeClip("fresh", 4);
             fresh->addFrameScript(2, logs("fresh on 2"));
             other.addChild(fresh);
         },
         3,
         1,
         {"fresh on 2"}},
        {"a listener of enter-frame wired on idle",
         [this](Clip&, Clip& i, DisplayObject&, DisplayObject&) {
             i.addEventListener(EventType::EnterFrame, "k", [this](Event&) { log.push_back("idle hears"); });
         },
         3,
         1,
         {"idle hears"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        std::weak_ptr<Clip> clipSeen;
        auto idle = makeClip("idle", 5);
        {
            auto holder = makeBox("holder", 0, 0, 1, 1);
            auto other = makeBox("other", 0, 0, 1, 1);
            auto clip = makeClip("clip", 5);
            stage.addChild(holder)->addChild(clip);
            stage.addChild(other)->addChild(idle);
            idle->stop();
            redraws(1);
            ASSERT_EQ(clip->currentFrame(), 2);
            onLoop([&] { c.between(*clip, *idle, *holder, *other); });
            clipSeen = clip;
        }
        redraws(1);
        const auto clip = clipSeen.lock();
        EXPECT_EQ(clip ? clip->currentFrame() : 0, c.clipFrame);
        EXPECT_EQ(idle->currentFrame(), c.idleFrame);
        EXPECT_EQ(log, c.said);
        stage.removeChildren();
    }
}

TEST_F(DisplayTest, AClipSetPlayingByAnotherTimelinesAdvanceAdvancesThenIfItsTurnIsStillToCome) {
    // stage: earlier, parent, later (earlier and later stopped on frame 1). Parent's advance
    // makes a child whose first frame plays both: later, whose turn comes after parent's,
    // advances in this redraw, earlier, whose turn is past, at the next; the child itself, new
    // on the stage, plays from the next redraw too.
    auto earlier = makeClip("earlier", 3);
    auto parent = makeClip("parent", 2);
    auto later = makeClip("later", 3);
    std::shared_ptr<Clip> made;
    parent->addPlacement({"child", "Child", 2, 2, {}, [&](const Clip&) {
                              made = makeClip("", 3);
                              made->addFrameScript(1, [&] {
                                  earlier->play();
                                  later->play();
                              });
                              return made;
                          }});
    for (auto& c : {earlier, parent, later}) stage.addChild(c);
    earlier->stop();
    later->stop();
    parent->stop();
    parent->play();
    redraws(1);
    ASSERT_TRUE(made);
    EXPECT_EQ(later->currentFrame(), 2);
    EXPECT_EQ(earlier->currentFrame(), 1);
    EXPECT_EQ(made->currentFrame(), 1);
    redraws(1);
    EXPECT_EQ(later->currentFrame(), 3);
    EXPECT_EQ(earlier->currentFrame(), 2);
}

TEST_F(DisplayTest, ABranchPutBackOnTheStageAdvancesAgain) {
    auto holder = makeBox("holder", 0, 0, 1, 1);
    auto clip = makeClip("clip", 5);
    holder->addChild(clip);
    stage.addChild(holder);
    stage.removeChild(holder.get());
    redraws(1);
    EXPECT_EQ(clip->currentFrame(), 1);
    stage.addChild(holder);
    redraws(2);
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(DisplayTest, ListenersWiredWhileTimelinesAdvanceHearThatRedrawsEnterFrame) {
    // A placement made at the advance that listens from the start, and one whose added-to-stage
    // handler wires its listener: both hear enter-frame in the redraw that made them, below an
    // object that listened before.
    auto parent = makeClip("parent", 2);
    auto before = makeBox("before", 0, 0, 1, 1);
    before->addEventListener(EventType::EnterFrame, "t", [&](Event&) { log.push_back("before"); });
    parent->addPlacement({"wired", "W", 2, 2, {}, [&](const Clip&) {
                              auto o = makeBox("", 0, 0, 1, 1);
                              o->addEventListener(EventType::EnterFrame, "t", [&](Event&) { log.push_back("wired"); });
                              return o;
                          }});
    parent->addPlacement({"late", "L", 2, 2, {}, [&](const Clip&) {
                              auto o = makeBox("", 0, 0, 1, 1);
                              DisplayObject* raw = o.get();
                              o->addEventListener(EventType::AddedToStage, "a", [&, raw](Event&) {
                                  raw->addEventListener(EventType::EnterFrame, "t",
                                                        [&](Event&) { log.push_back("late"); });
                              });
                              return o;
                          }});
    stage.addChild(before);
    stage.addChild(parent);
    redraws(1);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "wired", "late"}));
}

TEST_F(DisplayTest, AScriptBoundToTheFrameShownRunsOnceWhereverItsClipIs) {
    auto holder = makeBox("holder", 0, 0, 1, 1);
    auto clip = makeClip("clip", 3);
    clip->stop();
    holder->addChild(clip);
    // Bound while off the stage: it waits until the clip is on it.
    clip->addFrameScript(1, logs("bound"));
    redraws(1);
    EXPECT_TRUE(log.empty());
    stage.addChild(holder);
    redraws(2);
    EXPECT_EQ(log, (std::vector<std::string>{"bound"}));
}

TEST_F(DisplayTest, TheChangeCountsMoveWithWhatTheStageShowsAndNotOnAStillScreen) {
    auto holder = makeBox("holder", 0, 0, 10, 10);
    auto clip = makeClip("clip", 3);
    clip->setCaptions(
        std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"Closed", "Open", "Open"}));
    clip->stop();
    auto field = std::make_shared<TextField>();
    auto loose = makeBox("loose", 0, 0, 1, 1);  // never on the stage
    const GlowFilter glow{.color = 0xFFE000};
    stage.addChild(holder);
    holder->addChild(clip);
    holder->addChild(field);
    redraws(1);

    struct Case {
        const char* what;
        std::function<void()> change;
        bool counts;
        bool paths = false;  // the objects on the stage, their order or names: treeChangeCount
    };
    const Case cases[] = {
        {"a redraw of the still screen", [&] { redraws(3); }, false},
        {"x set to the x it has", [&] { holder->setX(holder->x()); }, false},
        {"something off the stage", [&] { loose->setX(50); }, false},
        {"a name off the stage", [&] { loose->setName("elsewhere"); }, false},
        {"x", [&] { holder->setX(5); }, true},
        {"alpha", [&] { holder->setAlpha(0.5); }, true},
        {"visible", [&] { clip->setVisible(false); }, true},
        {"rotation", [&] { holder->setRotation(30); }, true},
        {"the box", [&] { holder->setBox(20, 20); }, true},
        {"a text", [&] { field->setText("Next"); }, true},
        {"a frame with another caption", [&] { clip->gotoAndStop(2); }, true},
        {"a stopped clip on another frame, drawn in that frame's colour", [&] { clip->gotoAndStop(3); }, true},
        {"a child added", [&] { holder->addChild(makeBox("new", 0, 0, 1, 1)); }, true, true},
        {"a child removed", [&] { holder->removeChild(holder->getChildByName("new").get()); }, true, true},
        {"the order of children", [&] { holder->setChildIndex(field.get(), 0); }, true, true},
        {"a child put back where it is", [&] { holder->setChildIndex(field.get(), 0); }, false},
        {"a name", [&] { field->setName("caption"); }, true, true},
        {"a class", [&] { field->setClassName("Caption"); }, true, true},
        {"a listener", [&] { clip->addEventListener(EventType::Click, "c", [](Event&) {}); }, true},
        {"mouse input", [&] { holder->setMouseChildren(false); }, true},
        {"no filters where there are none", [&] { clip->setFilters({}); }, false},
        {"a glow", [&] { clip->setFilters({glow}); }, true},
        {"the same glow again", [&] { clip->setFilters({glow}); }, false},
        {"a glow of another colour", [&] { clip->setFilters({GlowFilter{.color = 0x00FF00}}); }, true},
        {"two glows",
         [&] {
             clip->setFilters({glow, glow});
         },
         true},
        {"the glows taken off", [&] { clip->setFilters({}); }, true},
        {"the glows taken off again", [&] { clip->setFilters({}); }, false},
        {"a playing timeline's redraw to another caption",
         [&] {
             clip->play();  // from frame 3 to frame 1
             redraws(1);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = stage.changeCount();
        const auto pathsBefore = stage.treeChangeCount();
        c.change();
        if (c.counts)
            EXPECT_GT(stage.changeCount(), before);
        else
            EXPECT_EQ(stage.changeCount(), before);
        if (c.paths)
            EXPECT_GT(stage.treeChangeCount(), pathsBefore);
        else
            EXPECT_EQ(stage.treeChangeCount(), pathsBefore);
    }
}

}  // namespace
}  // namespace qm::test
