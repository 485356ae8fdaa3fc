// A screen's visit on the kit's small level: its delays and repeats run while the screen shows
// and end, doing nothing, once the screen is left, its clip goes or another shows in its
// place, or the level is left; a lock held by a dropped delay gives input back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "level_kit/visits/ScreenVisit.h"
#include "tests/level_kit/KitFixture.h"

namespace qm::kit_test {
namespace {

// The fixture plays the level's side of a visit: board is the clip a visit is entered on, shownNow
// is what the visit is told is showing, and ran collects the notes of the callbacks in the order
// they ran. Changing shownNow alone makes the screen go away while board stays on its parent.
class ScreenVisitTest : public KitFixture {
public:
    std::shared_ptr<Clip> board;
    std::shared_ptr<DisplayObject> shownNow;  // what the level shows in the board's place
    std::vector<std::string> ran;

    // Also called by the tests between cases, to put a new board on stage and point shownNow back
    // at it. It doesn't empty ran.
    void SetUp() override {
        KitFixture::SetUp();
        board = makeClip("board");
        gameMc->addChild(board);
        shownNow = board;
    }
    // Reads shownNow through the fixture at each call rather than copying the clip, so a change
    // made after enter() is seen by the visit.
    ScreenVisit::Shown shown() {
        return [this] { return shownNow; };
    }
    // Keeps its own copy of the text, because the callback runs from the loop long after the
    // argument has gone.
    std::function<void()> note(const std::string& what) {
        return [this, what] { ran.push_back(what); };
    }
};

TEST_F(ScreenVisitTest, ADelayThatFallsDueWhileTheScreenShowsRuns) {
    struct Case {
        const char* name;
        bool onAClip;
    };
    // One visit has a clip and a shown() to be checked against, the other is entered with neither;
    // the delay must behave the same on both.
    for (const Case& c : {Case{"a visit of the level's timeline", false}, Case{"a visit of a screen clip", true}}) {
        SCOPED_TRACE(c.name);
        ran.clear();
        ScreenVisit visit(*level);
        if (c.onAClip)
            visit.enter(board, shown());
        else
            visit.enter();
        ASSERT_TRUE(visit.lasts());
        // A started delay gives a nonzero id; zero is the answer when nothing was started.
        EXPECT_NE(visit.after(200, note("due")), 0u);
        EXPECT_EQ(visit.pending(), 1u);
        // 199 ms stops just short of the 200 ms delay, and the next 2 ms carry the clock past it
        // to 201.
        loop.runFor(199);
        EXPECT_TRUE(ran.empty()) << "not due yet";
        loop.runFor(2);
        EXPECT_EQ(ran, (std::vector<std::string>{"due"}));
        EXPECT_EQ(visit.pending(), 0u);
    }
}

TEST_F(ScreenVisitTest, ADelayThatFallsDueAfterTheScreenWasLeftDoesNothing) {
    struct Case {
        const char* name;
        std::function<void(ScreenVisit&)> away;
        bool freshVisit = false;
    };
    const std::vector<Case> cases = {
        {"left", [](ScreenVisit& v) { v.leave(); }},
        {"entered afresh (a restart)", [this](ScreenVisit& v) { v.enter(board, shown()); }, true},
        {"its clip gone with its frame span",
         [this](ScreenVisit&) {
             // Takes the clip off its parent and drops both of the fixture's references, so
             // nothing here keeps it alive.
             board->removeFromParent();
             board.reset();
             shownNow.reset();
         }},
        {"another clip shown in its place", [this](ScreenVisit&) { shownNow = makeClip("board"); }},
        {"the same clip no longer shown", [this](ScreenVisit&) { shownNow.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScreenVisit visit(*level);
        visit.enter(board, shown());
        visit.after(200, note("stale"));
        visit.every(50, note("repeat"));
        // At 60 ms the 50 ms repeat has run once and the 200 ms delay is still waiting, so each
        // case ends a visit with both kinds of timer armed.
        loop.runFor(60);
        ASSERT_EQ(ran, (std::vector<std::string>{"repeat"}));
        c.away(visit);
        loop.runFor(500);
        EXPECT_EQ(ran, (std::vector<std::string>{"repeat"})) << "nothing of the visit ran after it ended";
        // Entering again ends the old timers but leaves a visit in progress, hence the one case
        // that expects true.
        EXPECT_EQ(visit.lasts(), c.freshVisit) << "only a restart is a visit of its own";
        // Counted after the loop has run, since the cases that only change shownNow make no call
        // on the visit that could cancel its timers.
        EXPECT_EQ(visit.pending(), 0u) << "nothing of the ended visit stays armed";
        ran.clear();
    }
}

TEST_F(ScreenVisitTest, EveryRepeatsUntilTheScreenIsLeft) {
    ScreenVisit visit(*level);
    visit.enter(board, shown());
    visit.every(100, note("tick"));
    // Ticks fall at 100, 200 and 300 ms, so 350 gives three and stands clear of the fourth.
    loop.runFor(350);
    EXPECT_EQ(ran.size(), 3u);
    visit.leave();
    loop.runFor(1000);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(ScreenVisitTest, LeavingTheLevelEndsThemAll) {
    ScreenVisit onClip(*level), onTimeline(*level);
    onClip.enter(board, shown());
    onTimeline.enter();
    onClip.after(100, note("clip after"));
    onClip.every(100, note("clip every"));
    onTimeline.after(100, note("timeline after"));
    // This kind of delay outlasts its screen, but not the level.
    onTimeline.afterEvenIfLeft(100, note("even if left"));
    level->detach();
    // Checked before the loop runs again: detaching itself must cancel the timers, not their
    // falling due.
    EXPECT_EQ(onClip.pending() + onTimeline.pending(), 0u) << "the level's leaving cancelled them at once";
    loop.runFor(1000);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(onClip.lasts());
    EXPECT_FALSE(onTimeline.lasts());
    onTimeline.enter();
    EXPECT_EQ(onTimeline.after(10, note("late")), 0u) << "a level that is gone starts no visit";
    loop.runFor(100);
    EXPECT_TRUE(ran.empty());
}

TEST_F(ScreenVisitTest, WhatMustLandRunsThoughTheScreenWasLeft) {
    ScreenVisit visit(*level);
    visit.enter(board, shown());
    visit.afterEvenIfLeft(200, note("saved"));
    visit.leave();
    // The delay falls due at 200 ms, well after leave(), and still runs.
    loop.runFor(300);
    EXPECT_EQ(ran, (std::vector<std::string>{"saved"}));
}

TEST_F(ScreenVisitTest, FollowingTheSameClipKeepsTheVisitAndANewClipStartsAFreshOne) {
    ScreenVisit visit(*level);
    visit.follow(board, shown());
    visit.after(100, note("kept"));
    // Here follow() differs from enter(), which would have dropped the waiting delay.
    visit.follow(board, shown());  // the set-up again, on the same screen
    loop.runFor(150);
    EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
    visit.after(100, note("dropped"));
    auto fresh = makeClip("board");
    // The shown clip has to change along with the followed one, or the new visit would find
    // another clip in its place and not last.
    shownNow = fresh;
    visit.follow(fresh, shown());
    EXPECT_TRUE(visit.lasts());
    loop.runFor(150);
    EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
    visit.follow(nullptr);
    EXPECT_FALSE(visit.lasts()) << "no clip, no screen to visit";
    EXPECT_EQ(visit.after(10, note("none")), 0u);
}

TEST_F(ScreenVisitTest, ASlideCompletionKnowsItsVisitFromAFreshOne) {
    ScreenVisit visit(*level);
    visit.enter();
    // The returned check is tied to the visit under way when it was asked for. After the second
    // enter() it answers false, while one asked for then answers true.
    auto current = visit.current();
    EXPECT_TRUE(current());
    visit.enter();
    EXPECT_FALSE(current()) << "a restart in between";
    EXPECT_TRUE(visit.current()());
}

TEST_F(ScreenVisitTest, AnInputLockTakenForTheWaitIsReleasedHoweverTheVisitEnds) {
    struct Case {
        const char* name;
        std::function<void(ScreenVisit&)> away;
    };
    const std::vector<Case> cases = {
        {"left", [](ScreenVisit& v) { v.leave(); }},
        {"entered afresh", [](ScreenVisit& v) { v.enter(); }},
        {"another clip shown by the time it falls due", [this](ScreenVisit&) { shownNow = makeClip("board"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScreenVisit visit(*level);
        visit.enter(board, shown());
        // The callback's capture is what holds the lock, though its body never uses it: when the
        // visit drops the callback unrun, the lock goes too and input comes back.
        visit.after(200, [this, lock = level->lockInput("the board slides")] { ran.push_back("ran"); });
        ASSERT_TRUE(inputLocked());
        c.away(visit);
        // Runs past the due time at 200 ms, because in the last case nothing tells the visit of
        // the change before then.
        loop.runFor(300);
        EXPECT_FALSE(inputLocked()) << "the dropped delay let go of its lock";
        EXPECT_TRUE(ran.empty());
    }
}

}  // namespace
}  // namespace qm::kit_test
