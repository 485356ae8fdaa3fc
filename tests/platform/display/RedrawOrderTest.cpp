// What one redraw does, in which order, and that scripts may change the display list while
// it runs.
#include "tests/platform/display/DisplayTestSupport.h"

namespace qm::test {
namespace {

using Log = std::vector<std::string>;

// The expected log fixes the order of one redraw: timelines advance and build their placements,
// enter-frame goes to the stage and then to lamp, the scripts of the frames just entered run
// parent before child, and a script bound to a frame already shown comes last.
TEST_F(DisplayTest, RedrawAdvancesThenEnterFrameThenEnteredFramesThenBoundScripts) {
    // stage: parent (playing) > [child (playing), lamp (enter-frame)], sibling (stopped)
    auto parent = makeClip("parent", 3);
    auto child = makeClip("child", 3);
    auto lamp = makeBox("lamp", 0, 0, 1, 1);
    auto sibling = makeClip("sibling", 3);
    // The placement covers frames 2 to 3, so parent's advance from 1 to 2 is what creates it; the
    // name "late" comes from the placement, since the factory's box has an empty name.
    parent->addPlacement({"late", "Late", 2, 3, {}, [](const Clip&) { return makeBox("", 0, 0, 1, 1); }});
    stage.addChild(parent);
    parent->addChild(child);
    parent->addChild(lamp);
    stage.addChild(sibling);
    // Stopped on frame 1, sibling enters no frame in this redraw, so its script can run only
    // through being bound to the frame on show.
    sibling->stop();
    parent->addFrameScript(2, [&] { log.push_back("parent frame 2"); });
    child->addFrameScript(2, logs("child frame 2"));
    // The handler samples parent while enter-frame is being sent; checking after the redraw could
    // not tell whether the advance came before or after the event.
    lamp->addEventListener(EventType::EnterFrame, "tick", [&](Event&) {
        log.push_back(std::string("enter-frame, parent on ") + std::to_string(parent->currentFrame()) +
                      (parent->getChildByName("late") ? " with late" : " without late"));
    });
    stage.addEventListener(EventType::EnterFrame, "stageTick", [&](Event& e) {
        EXPECT_EQ(e.target, &stage);
        log.push_back("enter-frame of the stage");
    });
    onLoop([&] { sibling->addFrameScript(1, logs("sibling bound")); });
    redraws(1);
    EXPECT_EQ(log, (Log{"enter-frame of the stage", "enter-frame, parent on 2 with late", "parent frame 2",
                        "child frame 2", "sibling bound"}));
}

// In the first redraw ticker logs first, because enter-frame precedes frame scripts; then a's
// script removes b, and c must still get its turn although the list of children changed under it.
TEST_F(DisplayTest, ScriptsMayRemoveAndAddObjectsDuringTheRedraw) {
    auto a = makeClip("a", 2);
    auto b = makeClip("b", 2);
    auto c = makeClip("c", 2);
    for (auto& mc : {a, b, c}) stage.addChild(mc);
    a->addFrameScript(2, [&] {
        log.push_back("a");
        stage.removeChild(b.get());  // b's own frame 2 must now not run
        // This was the test's remaining handle to b, so the redraw has to cope with a clip that
        // had a turn coming and now has no outside owner.
        b.reset();                   // and b is gone altogether
        stage.addChild(makeClip("newcomer", 2));
    });
    c->addFrameScript(2, logs("c"));
    auto ticker = makeBox("ticker", 0, 0, 1, 1);
    stage.addChild(ticker);
    ticker->addEventListener(EventType::EnterFrame, "once", [&](Event&) {
        log.push_back("tick");
        // The listener unhooks itself and takes its own object off the stage while it is being
        // called, so "tick" is logged once over both redraws.
        ticker->removeEventListener(EventType::EnterFrame, "once");
        stage.removeChild(ticker.get());
    });
    redraws(1);
    EXPECT_EQ(log, (Log{"tick", "a", "c"}));
    // The stage holds the newcomer and the test kept no handle, so it is looked up by name and
    // cast back to read its frame.
    auto newcomer = std::dynamic_pointer_cast<Clip>(stage.getChildByName("newcomer"));
    ASSERT_NE(newcomer, nullptr);
    EXPECT_EQ(newcomer->currentFrame(), 1) << "made during this redraw: it advances from the next";
    redraws(1);
    EXPECT_EQ(newcomer->currentFrame(), 2);
}

TEST_F(DisplayTest, EnterFrameHandlersMayFreeAndAddListenersDuringTheRedraw) {
    // first > [doomed > [doomedChild]], last: first's handler takes doomed (and its listening
    // child) off the stage and drops the last reference, then puts a newcomer on the stage
    // and wires last, which was not listening yet.
    auto first = makeBox("first", 0, 0, 1, 1);
    auto doomed = makeBox("doomed", 0, 0, 1, 1);
    auto doomedChild = makeBox("doomedChild", 0, 0, 1, 1);
    auto last = makeBox("last", 0, 0, 1, 1);
    stage.addChild(first);
    first->addChild(doomed);
    doomed->addChild(doomedChild);
    stage.addChild(last);
    // A weak pointer watches doomed without prolonging its life, which a shared one would do.
    std::weak_ptr<DisplayObject> doomedGone = doomed;
    doomed->addEventListener(EventType::EnterFrame, "t", [&](Event&) { log.push_back("doomed"); });
    doomedChild->addEventListener(EventType::EnterFrame, "t", [&](Event&) { log.push_back("doomedChild"); });
    first->addEventListener(EventType::EnterFrame, "t", [&](Event&) {
        log.push_back("first");
        // Without this, first would run its whole handler again in the second redraw, and the
        // second log would not be just the two new listeners.
        first->removeEventListener(EventType::EnterFrame, "t");
        // Taking doomed off the stage takes doomedChild with it, so neither is told although both
        // were listening when the redraw began.
        first->removeChild(doomed.get());
        doomed.reset();
        doomedChild.reset();
        auto newcomer = makeBox("newcomer", 0, 0, 1, 1);
        newcomer->addEventListener(EventType::EnterFrame, "t", [&](Event&) { log.push_back("newcomer"); });
        // Index 0 places the newcomer ahead of first and last, which is why it is heard before
        // last in the second redraw.
        stage.addChildAt(newcomer, 0);
        // The turn of last is still to come in stage order, yet a listener wired while enter-frame
        // is being sent waits for the next redraw.
        last->addEventListener(EventType::EnterFrame, "t", [&](Event&) { log.push_back("last"); });
    });
    redraws(1);
    EXPECT_EQ(log, (Log{"first"})) << "what left the stage is not told, what came waits";
    EXPECT_TRUE(doomedGone.expired()) << "held only while its turn could still come";
    log.clear();
    redraws(1);
    EXPECT_EQ(log, (Log{"newcomer", "last"}));
}

TEST_F(DisplayTest, ObjectsLetGoDuringTheRedrawLiveWhileItCanStillReachThem) {
    // A handler takes `victim` off the stage and drops its last outside handle: victim lives
    // while its own listeners run and while its turn could still come, and goes when the
    // redraw is over. Victim listens for enter-frame and, as a clip, plays into a frame with
    // a script.
    struct Case {
        const char* what;
        bool itself;   // victim's own first listener takes it away; else an earlier object's
        bool silence;  // its listeners are taken off and its timeline stopped first: no work left
        bool clip;
        std::vector<std::string> heard;
    };
    // Leaving the stage does not cancel the victim's remaining listeners once its turn has begun,
    // so its second one is heard unless silenced. Taken away before its turn, the victim says
    // nothing, and a clip's frame 2 script is skipped too.
    const Case cases[] = {
        {"an object that takes itself away", true, false, false, {"victim leaves", "victim's second, on victim"}},
        {"a clip that silences itself and leaves", true, true, true, {"victim leaves"}},
        {"an object taken away before its turn", false, false, false, {"actor"}},
        {"an object silenced and taken away before its turn", false, true, false, {"actor"}},
        {"a clip taken away before its frame's script", false, false, true, {"actor"}},
        {"a clip silenced and taken away before its frame's script", false, true, true, {"actor"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        std::shared_ptr<DisplayObject> victim;
        if (c.clip) {
            auto clip = makeClip("victim", 3);
            clip->addFrameScript(2, logs("victim's frame"));
            victim = clip;
        } else {
            victim = makeBox("victim", 0, 0, 1, 1);
        }
        // The raw pointer still names victim after the shared handle is reset; using it in the
        // second listener relies on the redraw keeping the object alive until then.
        DisplayObject* raw = victim.get();
        std::weak_ptr<DisplayObject> gone = victim;
        auto takeAway = [&, raw] {
            // Listeners and timeline are silenced before the removal, so the case covers an object
            // that has no work left at the moment it is let go.
            if (c.silence) {
                raw->removeAllEventListeners();
                if (auto* clip = dynamic_cast<Clip*>(raw)) clip->stop();
            }
            stage.removeChild(raw);
            victim.reset();
            // With the test's handle gone, what keeps victim alive here is the redraw itself.
            EXPECT_FALSE(gone.expired()) << "let go in the middle of the redraw";
        };
        auto actor = makeBox("actor", 0, 0, 1, 1);
        stage.addChild(actor);
        // Stage order decides who acts first: index 0 puts victim ahead of actor, index 1 behind
        // it.
        stage.addChildAt(victim, c.itself ? 0 : 1);
        victim->addEventListener(EventType::EnterFrame, "first", [&](Event&) {
            log.push_back("victim leaves");
            if (c.itself) takeAway();
        });
        victim->addEventListener(EventType::EnterFrame, "second", [&, raw](Event& e) {
            log.push_back("victim's second" + std::string(e.target == raw ? ", on " + raw->name() : ""));
        });
        actor->addEventListener(EventType::EnterFrame, "t", [&](Event&) {
            actor->removeEventListener(EventType::EnterFrame, "t");
            // When victim removes itself, actor must neither log nor call takeAway a second time.
            if (c.itself) return;
            log.push_back("actor");
            takeAway();
        });
        redraws(1);
        EXPECT_EQ(log, c.heard);
        EXPECT_TRUE(gone.expired()) << "let go once the redraw is over";
        // Each case needs an empty stage, or the indexes 0 and 1 used for victim would no longer
        // mean before and after actor.
        stage.removeChild(actor.get());
    }
}

// The first redraw plays mc from 1 to 2, and its enter-frame handler then sends it to 4. The
// script of frame 2 is dropped because mc no longer shows that frame, and the one of frame 4 runs
// once over both redraws.
TEST_F(DisplayTest, AClipMovedByEnterFrameSkipsTheScriptOfTheFrameItPlayedInto) {
    auto mc = makeClip("mc", 4);
    stage.addChild(mc);
    for (int f = 2; f <= 4; ++f) mc->addFrameScript(f, logs("frame " + std::to_string(f)));
    mc->addEventListener(EventType::EnterFrame, "jump", [&](Event&) {
        mc->removeEventListener(EventType::EnterFrame, "jump");
        mc->gotoAndStop(4);
    });
    redraws(2);
    EXPECT_EQ(log, (Log{"frame 4"}));
}

// The throwing clip stands before b on the stage, so b's entry in the log shows that the redraw
// went on after the exception.
TEST_F(DisplayTest, AThrowingScriptDoesNotStopTheOthers) {
    auto a = makeClip("a", 2);
    auto b = makeClip("b", 2);
    stage.addChild(a);
    stage.addChild(b);
    a->addFrameScript(2, [] { throw std::runtime_error("broken step"); });
    b->addFrameScript(2, logs("b"));
    std::string reported;
    loop.setErrorReporter([&](const std::string& m) { reported = m; });
    // The error count is compared with its value before the redraw, so the test doesn't depend on
    // where the counter starts.
    const auto before = loop.handlerErrors();
    redraws(1);
    EXPECT_EQ(log, (Log{"b"}));
    EXPECT_EQ(loop.handlerErrors(), before + 1);
    EXPECT_NE(reported.find("broken step"), std::string::npos) << reported;
}

}  // namespace
}  // namespace qm::test
