// Level 26's end "cong": stars and score by play time against the par of 600 s, the report
// to the host, the record emptied only after the report has returned, the level-complete panel
// the host keeps for the run, and a level that leaves nothing of itself behind.
#include <gtest/gtest.h>

#include "tests/levels/LevelEndBands.h"
#include "tests/levels/level26/Level26PlayFixture.h"

namespace qm::shell_test {
namespace {

class Level26End : public Level26PlayFixture {
protected:
    std::string label() const { return level->gameMc->currentLabel(); }

    // A record saved in scene 3 with everything of task 2 done but the entry of scene 4.
    static void lastStepsDone(Value& record) {
        for (const char* done : {"puzzle5e", "puzzle5d", "puzzle5b"}) record.set(done, Value(3));
        record.set("puzzle5f", Value(1));
        record.set("puzzle40", Value(4));
        record.set("puzzle31", Value(1));  // the way on to scene 4 is open
    }
    // The level resumed from a record whose last task is achieved: it ends at once.
    void resumeFinished(int seconds, bool branch = false) {
        Value record = hardRecord("main3");
        record.set("cutscene1", Value(3));
        record.set("tasvar2", Value(1));
        record.set("timeCount", Value(seconds));
        record.set("dynamicgame", Value(branch));
        reattach(record);
    }
};

class Level26EndByPlayTime : public Level26End, public ::testing::WithParamInterface<PlayTime> {};

TEST_P(Level26EndByPlayTime, StarsAndScoreFollowThePlayTime) {
    const PlayTime c = GetParam();
    resumeFinished(c.seconds);
    ASSERT_EQ(label(), "cong");
    ASSERT_EQ(host.reports.size(), 1u);
    expectEndOf(host.reports[0], 26, c, *level, gameAt("congUI"));
}

// Above twice the par no band is left, and far beyond it the score goes below 0 and is
// reported as it is.
INSTANTIATE_TEST_SUITE_P(Level26, Level26EndByPlayTime,
                         ::testing::ValuesIn(bandEdgesAnd({{540, 5, 4060}, {5000, 0, -400}})), playTimeName);

TEST_F(Level26End, TheRecordIsEmptiedOnlyAfterTheReportAndTheNextStartShowsTheIntro) {
    resumeFinished(700, true);
    ASSERT_EQ(host.reports.size(), 1u);
    EXPECT_TRUE(host.reports[0].recordHadProgress) << "the host read the level's progress during the report";
    EXPECT_TRUE(host.fields.dynamicgame5);
    ASSERT_FALSE(host.stored.empty());
    const Value stored = host.stored.back();
    EXPECT_TRUE(stored.isObject());
    EXPECT_TRUE(stored.get("saved").isUndefined());
    EXPECT_TRUE(stored.get("tasvar2").isUndefined() || stored.get("tasvar2").asInt() == 0);
    EXPECT_EQ(level->var("tasvar2"), 0);
    EXPECT_EQ(level->progress().timeCount, 0);
    // The clock stands still on the end screen and nothing writes progress into the record.
    const std::size_t writes = host.stored.size();
    loop.runFor(5000);
    EXPECT_EQ(level->progress().timeCount, 0);
    EXPECT_EQ(host.reports.size(), 1u);
    for (std::size_t i = writes; i < host.stored.size(); ++i) EXPECT_TRUE(host.stored[i].get("saved").isUndefined());
    // The next start of the level begins afresh, on its intro, at 0 s.
    introSeen = false;
    reattach(host.games[26]);
    EXPECT_EQ(label(), "zoom1");
    EXPECT_EQ(level->progress().timeCount, 0);
}

TEST_F(Level26End, TheLastTaskAcknowledgedEndsTheLevelWithOneReport) {
    Value record = hardRecord("main3");
    record.set("cutscene1", Value(3));
    record.set("timeCount", Value(300));
    lastStepsDone(record);
    reattach(record);
    ASSERT_EQ(label(), "main3");
    // The level's start holds input a moment.
    ASSERT_TRUE(loop.runUntil([&] { return inputOn(); }, 1000));
    tap("main4");
    EXPECT_EQ(level->var("tasvar2"), 1);
    EXPECT_TRUE(host.reports.empty()) << "the banner first";
    loop.runFor(10000);
    ASSERT_EQ(label(), "cong");
    ASSERT_EQ(host.reports.size(), 1u);
    EXPECT_EQ(host.reports[0].stars, 5);
    EXPECT_GE(host.reports[0].timeValue, 300);
    EXPECT_TRUE(inputOn());
}

TEST_F(Level26End, ACachingHostKeepsOnePanelForEveryCompletionOfTheRun) {
    resumeFinished(100);
    const auto first = level->pages().mcGameCong;
    ASSERT_TRUE(first);
    EXPECT_EQ(host.fields.panelCache.get("hidden_mcGameCong"), first);
    resumeFinished(200);
    EXPECT_EQ(level->pages().mcGameCong, first);
    EXPECT_EQ(first->parent(), gameAt("congUI").get());
    // A host that keeps no panels gets a new one each time.
    host.caching = false;
    resumeFinished(300);
    EXPECT_NE(level->pages().mcGameCong, first);
    ASSERT_TRUE(level->pages().mcGameCong);
    EXPECT_EQ(host.reports.size(), 3u);
}

TEST_F(Level26End, TheEndAndTheTeardownLeaveNothingOfTheLevelRunning) {
    resumeFinished(100);
    ASSERT_EQ(label(), "cong");
    level->removel();  // the teardown runs twice: the second finds nothing more to take
    expectGoneAfterRelease();
    EXPECT_EQ(host.reports.size(), 1u);
}

TEST_F(Level26End, ATeardownBeforeTheClockStartedOrTwiceInPlayTakesOnlyTheClockAndTheInput) {
    // On its title page: nothing runs yet, and a teardown changes nothing.
    TearDown();
    loaded.reset();
    stage.addChild(holder);
    attach26(false);
    EXPECT_EQ(label(), "start");
    level->removel();
    level->removel();
    EXPECT_FALSE(loop.timerPending(level->clockId()));
    // In play: twice in a row stops the clock once and leaves the input lock as it was.
    level->enterPlay();
    loop.runFor(100);
    ASSERT_TRUE(loop.timerPending(level->clockId()));
    const int seconds = level->progress().timeCount;
    const bool input = inputOn();
    level->removel();
    level->removel();
    loop.runFor(3000);
    EXPECT_EQ(level->progress().timeCount, seconds);
    EXPECT_EQ(inputOn(), input);
}

}  // namespace
}  // namespace qm::shell_test
