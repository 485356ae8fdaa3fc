// The timeline rules the game's screens and steps rely on, driven through the loop.
#include <stdexcept>

#include "tests/platform/display/DisplayTestSupport.h"

namespace qm::test {
namespace {

using Log = std::vector<std::string>;

class TimelineTest : public DisplayTest {
protected:
    // Five frames: "a" on 1, "b" on 3, "c" on 5; stopped on frame 1, on the stage.
    std::shared_ptr<Clip> clip = makeClip("gameMc", 5, {{"a", 1}, {"b", 3}, {"c", 5}});
    void SetUp() override {
        clip->stop();
        stage.addChild(clip);
    }
};

// Rule 1: the script of the frame moved to runs before the call returns, and may move the
// clip again; the inner move wins.
TEST_F(TimelineTest, GotoRunsTheFrameScriptBeforeReturningAndScriptsMayMoveAgain) {
    clip->addFrameScript("b", [&] {
        log.push_back("b");
        clip->gotoAndPlay("c");
        log.push_back("b after moving on");
    });
    clip->addFrameScript("c", [&] {
        log.push_back("c");
        clip->stop();
    });
    onLoop([&] {
        clip->gotoAndStop("b");
        log.push_back("returned");
    });
    EXPECT_EQ(log, (Log{"b", "c", "b after moving on", "returned"}));
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_FALSE(clip->isPlaying()) << "the script of c stopped it; the outer gotoAndStop must not undo that";
    redraws(3);
    EXPECT_EQ(log.size(), 4u) << "a stopped clip runs nothing more at redraws";
}

TEST_F(TimelineTest, GotoAndPlayRunsItsFrameAtOnceAndTheNextFrameAtTheRedraw) {
    clip->addFrameScript(3, logs("3"));
    clip->addFrameScript(4, logs("4"));
    onLoop([&] { clip->gotoAndPlay("b"); });
    EXPECT_EQ(log, (Log{"3"}));
    redraws(1);
    EXPECT_EQ(log, (Log{"3", "4"}));
    EXPECT_EQ(clip->currentFrame(), 4);
}

// Rule 2: moving to the frame already shown runs nothing, whatever the call.
TEST_F(TimelineTest, MovingToTheFrameAlreadyShownRunsNothing) {
    clip->addFrameScript("b", logs("b"));
    onLoop([&] { clip->gotoAndStop("b"); });
    ASSERT_EQ(log, (Log{"b"}));
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"gotoAndStop(3)", [&] { clip->gotoAndStop(3); }},
        {"gotoAndStop(\"b\")", [&] { clip->gotoAndStop("b"); }},
        {"gotoAndPlay(\"b\")", [&] { clip->gotoAndPlay("b"); }},
    };
    for (auto& [what, move] : moves) {
        onLoop([&] { move(); });
        EXPECT_EQ(log.size(), 1u) << what;
        clip->stop();
    }
    EXPECT_EQ(clip->currentFrame(), 3);
}

// Rule 3: binding to the frame the clip stands on runs the script once, at the next redraw.
TEST_F(TimelineTest, BindingToTheCurrentFrameRunsOnceAtTheNextRedraw) {
    onLoop([&] { clip->gotoAndStop(2); });
    onLoop([&] {
        clip->addFrameScript(2, logs("first binding"));
        clip->addFrameScript(2, logs("second binding"));  // replaces the first, adds no run
    });
    EXPECT_TRUE(log.empty()) << "not before the redraw";
    redraws(1);
    EXPECT_EQ(log, (Log{"second binding"}));
    redraws(3);
    EXPECT_EQ(log, (Log{"second binding"}));
}

TEST_F(TimelineTest, ABoundScriptAlreadyRunByAMoveDoesNotRunAgainAtTheRedraw) {
    onLoop([&] {
        clip->gotoAndStop(2);
        clip->addFrameScript(2, logs("2"));
        clip->gotoAndStop(1);
        clip->gotoAndStop(2);  // runs it now
    });
    EXPECT_EQ(log, (Log{"2"}));
    redraws(2);
    EXPECT_EQ(log, (Log{"2"}));
}

TEST_F(TimelineTest, BindingToAnotherFrameRunsNothingUntilTheClipGetsThere) {
    onLoop([&] { clip->addFrameScript(4, logs("4")); });
    redraws(2);
    EXPECT_TRUE(log.empty());
}

// Rule 4: play on from a label without running it again; one frame per redraw; wrap unless
// a script stops the clip.
TEST_F(TimelineTest, PlayingAdvancesOneFramePerRedrawAndWrapsUnlessStopped) {
    struct Case {
        bool lastFrameStops;
        std::vector<int> framesAfterEachRedraw;
        Log scripts;
    };
    const std::vector<Case> cases = {
        {false, {4, 5, 1, 2}, {"b", "4", "5", "1", "2"}},
        {true, {4, 5, 5, 5}, {"b", "4", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastFrameStops ? "last frame stops" : "wraps");
        auto mc = makeClip("mc", 5, {{"b", 3}});
        mc->stop();
        stage.addChild(mc);
        for (int f = 1; f <= 5; ++f)
            mc->addFrameScript(f, [&, f] {
                log.push_back(f == 3 ? "b" : std::to_string(f));
                if (f == 5 && c.lastFrameStops) mc->stop();
            });
        log.clear();
        onLoop([&] { mc->gotoAndStop("b"); });
        onLoop([&] { mc->play(); });
        EXPECT_EQ(log, (Log{"b"})) << "play() from the label stood on runs it not again";
        std::vector<int> frames;
        for (int i = 0; i < 4; ++i) {
            redraws(1);
            frames.push_back(mc->currentFrame());
        }
        EXPECT_EQ(frames, c.framesAfterEachRedraw);
        EXPECT_EQ(log, c.scripts);
        stage.removeChild(mc.get());
    }
}

TEST_F(TimelineTest, AClipOffTheStageDoesNotAdvance) {
    auto mc = makeClip("mc", 3);
    mc->initialise();
    redraws(2);
    EXPECT_EQ(mc->currentFrame(), 1);
    stage.addChild(mc);
    redraws(1);
    EXPECT_EQ(mc->currentFrame(), 2);
}

TEST_F(TimelineTest, UnknownLabelThrowsNamingTheLabelAndTheClip) {
    for (auto move : {+[](Clip& c) { c.gotoAndStop("nowhere"); }, +[](Clip& c) { c.gotoAndPlay("nowhere"); },
                      +[](Clip& c) { c.addFrameScript("nowhere", [] {}); }}) {
        try {
            move(*clip);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("\"nowhere\""), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("gameMc"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(TimelineTest, LabelsAndFramesReportWhereTheClipStands) {
    struct Case {
        int frame;
        const char* currentLabel;
        const char* frameLabel;
    };
    for (const Case& c :
         {Case{1, "a", "a"}, Case{2, "a", ""}, Case{3, "b", "b"}, Case{4, "b", ""}, Case{5, "c", "c"}}) {
        clip->gotoAndStop(c.frame);
        EXPECT_EQ(clip->currentLabel(), c.currentLabel) << c.frame;
        EXPECT_EQ(clip->currentFrameLabel(), c.frameLabel) << c.frame;
    }
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 5) << "frame numbers are clamped";
    clip->gotoAndStop(-3);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->gotoAndStop(2);
    clip->nextFrame();
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 4);
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_THROW(clip->addLabel("b", 2), std::invalid_argument);
    EXPECT_THROW(clip->addLabel("z", 6), std::invalid_argument);
    EXPECT_THROW(clip->addFrameScript(0, [] {}), std::invalid_argument);
}

// A symbol's labels come as one shared list, checked as it is given: in frame order, every
// frame on the timeline, no name twice, wherever in the list the second one stands (also
// among names that share their length, ends and middle, and in a list of eighty).
TEST(ClipLabelListTest, AListIsTakenOnlyWhenItIsRight) {
    using Labels = std::vector<FrameLabel>;
    // Eighty language-like labels, one a frame.
    Labels many;
    for (int i = 0; i < 80; ++i) many.push_back({"L" + std::to_string(100 + i), i + 1});
    const auto with = [&](std::size_t at, std::string name) {
        Labels l = many;
        l[at].name = std::move(name);
        return l;
    };
    const struct {
        const char* what;
        Labels labels;
        const char* refusal;  // in the message, or null when the list is taken
    } cases[] = {
        {"none", {}, nullptr},
        {"in order, two on one frame", {{"a", 1}, {"b", 3}, {"c", 3}, {"d", 5}}, nullptr},
        {"the same length, ends and middle", {{"abXcd", 1}, {"aYXcd", 2}, {"abXZd", 3}}, nullptr},
        {"eighty names", many, nullptr},
        {"twice among names of one sieve", {{"abXcd", 1}, {"aYXcd", 2}, {"abXcd", 3}}, "\"abXcd\" given twice"},
        {"one twice, side by side", {{"en", 1}, {"en", 2}}, "\"en\" given twice"},
        {"one twice, far apart", {{"en", 1}, {"fr", 2}, {"de", 3}, {"es", 4}, {"en", 5}}, "\"en\" given twice"},
        {"twice in a long list, near its start", with(63, "L100"), "\"L100\" given twice"},
        {"twice in a long list, far apart", with(79, "L110"), "\"L110\" given twice"},
        {"twice in a long list, near its end", with(75, "L165"), "\"L165\" given twice"},
        {"out of frame order", {{"a", 3}, {"b", 2}}, "\"b\" on frame 2 out of frame order"},
        {"past the last frame", {{"a", 1}, {"b", 81}}, "\"b\" on frame 81"},
        {"before the first frame", {{"a", 0}}, "\"a\" on frame 0"},
    };
    for (const auto& c : cases) {
        auto clip = makeClip("mc", 80);
        auto list = std::make_shared<const Labels>(c.labels);
        if (!c.refusal) {
            EXPECT_NO_THROW(clip->setLabels(list)) << c.what;
            EXPECT_EQ(clip->labels().size(), c.labels.size()) << c.what;
            continue;
        }
        clip->addLabel("kept", 1);
        try {
            clip->setLabels(list);
            ADD_FAILURE() << c.what << ": taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << c.what << ": " << e.what();
        }
        ASSERT_EQ(clip->labels().size(), 1u) << c.what << ": a refused list leaves the labels as they were";
        EXPECT_EQ(clip->labels()[0].name, "kept") << c.what;
    }
}

// Rule 6: the clip's own first-frame set-up runs whenever it enters frame 1.
class CountingClip : public Clip {
public:
    int setUps = 0;
    std::size_t childrenAtSetUp = 0;

protected:
    void onFirstFrame() override {
        ++setUps;
        childrenAtSetUp = numChildren();
    }
};

TEST_F(TimelineTest, FirstFrameSetUpRunsWheneverTheClipEntersFrameOne) {
    auto mc = std::make_shared<CountingClip>();
    mc->setTotalFrames(3);
    mc->addPlacement({"bg", "Bg", 1, 3, {}, [](const Clip&) { return makeBox("", 0, 0, 10, 10); }});
    mc->stop();
    EXPECT_EQ(mc->setUps, 0) << "nothing runs before the timeline starts";
    stage.addChild(mc);  // starts it
    EXPECT_EQ(mc->setUps, 1);
    EXPECT_EQ(mc->childrenAtSetUp, 1u) << "frame 1's children exist when the set-up runs";
    stage.addChild(mc);
    mc->initialise();
    mc->gotoAndStop(1);
    EXPECT_EQ(mc->setUps, 1) << "re-adding, re-initialising and the frame already shown run nothing";

    mc->gotoAndStop(2);
    mc->gotoAndStop(1);
    EXPECT_EQ(mc->setUps, 2) << "goto";
    mc->gotoAndStop(2);
    mc->prevFrame();
    EXPECT_EQ(mc->setUps, 3) << "prevFrame";
    onLoop([&] { mc->gotoAndPlay(3); });
    redraws(1);
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_EQ(mc->setUps, 4) << "playing on past the last frame";
}

TEST_F(TimelineTest, InitialiseBuildsFrameOneAndRunsItsScriptAtOnce) {
    auto mc = makeClip("panel", 2);
    mc->addFrameScript(1, logs("frame 1"));
    mc->addPlacement({"btn", "Btn", 1, 1, {}, [](const Clip&) { return makeBox("", 0, 0, 10, 10); }});
    EXPECT_EQ(mc->numChildren(), 0u);
    mc->initialise();
    EXPECT_EQ(log, (Log{"frame 1"}));
    EXPECT_NE(mc->getChildByName("btn"), nullptr);
    stage.addChild(mc);
    mc->stop();
    redraws(2);
    EXPECT_EQ(log, (Log{"frame 1"})) << "binding before the start is not a binding to the current frame";
}

}  // namespace
// The art's stop actions: a playing clip stops on a stop frame; a script the frame already
// has is kept; a later binding replaces the stop, and taking the script away takes it too.
TEST_F(TimelineTest, TheArtsStopsActAsStopScriptsTheGameMayReplace) {
    struct Case {
        const char* what;
        std::function<void(Clip&)> before;  // after the stops are given
        int stoodOn;                        // after three redraws playing from frame 1
        Log scripts;
    };
    const std::vector<Case> cases = {
        {"stops on frame 3", [](Clip&) {}, 3, {}},
        {"a later binding replaces the stop", [&](Clip& c) { c.addFrameScript(3, logs("3")); }, 4, {"3"}},
        {"taking the script away takes the stop", [](Clip& c) { c.addFrameScript(3, nullptr); }, 4, {}},
        {"bound and taken away again",
         [&](Clip& c) {
             c.addFrameScript(3, logs("3"));
             c.addFrameScript(3, nullptr);
         },
         4,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto mc = makeClip("mc", 5);
        mc->stop();
        mc->addFrameScript(4, logs("kept"));
        mc->setStops(std::make_shared<const std::vector<int>>(std::vector<int>{3, 4}));
        EXPECT_TRUE(mc->hasFrameScript(3));
        c.before(*mc);
        stage.addChild(mc);
        log.clear();
        onLoop([&] { mc->play(); });
        redraws(3);
        EXPECT_EQ(mc->currentFrame(), c.stoodOn);
        Log expected = c.scripts;
        if (c.stoodOn == 4) expected.push_back("kept");  // frame 4's own script, not a stop
        EXPECT_EQ(log, expected);
        EXPECT_EQ(mc->isPlaying(), c.stoodOn == 4);
        stage.removeChild(mc.get());
    }
    auto mc = makeClip("mc", 3);
    for (const std::vector<int>& bad : {std::vector<int>{4}, std::vector<int>{0, 2}, std::vector<int>{2, 1}})
        EXPECT_THROW(mc->setStops(std::make_shared<const std::vector<int>>(bad)), std::invalid_argument);
    EXPECT_FALSE(mc->hasFrameScript(1));
}

}  // namespace qm::test
