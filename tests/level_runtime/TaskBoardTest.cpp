// The task banner on a small three-task level of its own, and the host's advert break
// answering at once, later, or never.
#include "tests/level_runtime/EngineFixture.h"

namespace qm::engine_test {
namespace {

// Three tasks: task 1 first; task 2 after it in scene 2; task 3 in scenes 3 and 4, which may
// be done before task 2. Task 1's follow-up is hook 1; tasks 2 and 3 lead to the hub "main4",
// and the banner holds once both are acknowledged.
TaskRows threeTasks() {
    // A task's tasvar is 0 while the task is open, 1 once it is achieved and 2 once it is
    // acknowledged; the follow-ups of tasks 2 and 3 move theirs on to 3. The rows below test these
    // steps, so their numbers must change together.
    const VarTest task1Open{{eq("tasvar1", 0)}};
    const VarTest task2Next{{ge("tasvar1", 1), eq("tasvar2", 0)}};
    return {
        .bannerGroups = {{{task1Open, 1, 1}},
                         {{{{ge("tasvar1", 1), eq("tasvar2", 0), eq("labclose", 2)}}, 2, 2}},
                         {{{{eq("tasvar3", 0), eq("labclose", 3)}}, 3, 3},
                          {{{ge("tasvar3", 1), eq("tasvar2", 0)}}, 2, 2}}},
        .stopRows = {{task1Open, 0, 1}, {task2Next, 0, 2}, {{{ge("tasvar2", 1), eq("tasvar3", 0)}}, 0, 3}},
        .ackRows = {{1, true, {}, 2, 2}, {2, true, {{lt("tasvar3", 2)}}, 3, 3}, {3, true, {{lt("tasvar2", 2)}}, 2, 2}},
        .followUps = {{{{ge("tasvar1", 2), eq("puzzle2a", 0)}}, {}, "", 1},
                      {{{eq("tasvar2", 2)}}, {{"tasvar2", 3}}, "main4", 0},
                      {{{eq("tasvar3", 2)}}, {{"tasvar3", 3}}, "main4", 0}},
        .buttonTest = {{eq("tasvar3", 0)}},
        .holdTest = VarTest{{ge("tasvar2", 2), ge("tasvar3", 2)}},
        .firstShowRefreshesScene = true,
    };
}

// Builds the clip tree the task board works on: the banner with its text, and the task panel
// inside the banner's mpan. The tests then set the tasvar values, start the board and let the loop
// run through its timed steps.
class EngineTasks : public EngineFixture {
public:
    void SetUp() override {
        // The base SetUp() must run first, because the rows, texts and clips below are hung on the
        // level it makes.
        EngineFixture::SetUp();
        rows().tasks = threeTasks();
        for (int k = 1; k <= 3; ++k) addText("L1_task_" + std::to_string(k), "task " + std::to_string(k));

        auto banner = makeClip("taskcompl");
        banner->setX(TaskBoard::kParkedX);
        auto txt = makeClip("txt", 4);
        txt->addChild(makeLangBox());
        txt->addChild(makeLanguageClip("txt"));
        banner->addChild(txt);
        banner->addChild(makeClip("mpan"));
        gameMc->addChild(banner);
        // The panel is registered before it is filled, since the lines below reach it through
        // panels(). It joins the banner last, once its own children are in place.
        level->setPanel("taskpan", makeClip("taskpan", 2));
        level->panels().taskpan->addChild(makeClip("a1"));
        level->panels().taskpan->addChild(makeLanguageClip("txt"));
        auto tpan = makeClip("tpan", 2);
        tpan->addChild(makeLanguageClip("txt"));
        level->panels().taskpan->addChild(tpan);
        banner->find("mpan")->addChild(level->panels().taskpan);
        // With task1 at 1 the first showing counts as done, so the tests start from a later call;
        // the test of the first showing sets it back to 0.
        level->setVar("task1", 1);
        level->setVar("labclose", 1);
    }
    double bannerX() const { return at("taskcompl")->x(); }
    // The heading is a frame number: the number of the task shown, or 4 for the completed heading.
    int heading() const { return art::currentFrame(at("taskcompl.txt")); }
    std::string bannerText() const { return textAt("taskcompl.txt.lang_box.Txtbox1"); }
};

TEST_F(EngineTasks, AnAchievedTaskIsTickedAcknowledgedAfterTheBreakAndFollowedUp) {
    level->setVar("tasvar1", 1);
    level->tasks().taskappearfun();
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(heading(), 4) << "the completed heading";
    EXPECT_TRUE(level->panels().taskpan->find("a1")->visible());
    loop.runFor(1100);
    EXPECT_DOUBLE_EQ(bannerX(), TaskBoard::kShownX);
    // 1100 + 899 is 1999 ms, one short of the moment the break is asked for. The next millisecond
    // asks, and as the host answers at once, the acknowledgement, its save and the text of task 2
    // all fall in that same step.
    loop.runFor(899);
    EXPECT_EQ(host.breaksAsked, 0);
    loop.runFor(1);
    EXPECT_EQ(host.breaksAsked, 1);
    EXPECT_EQ(level->var("tasvar1"), 2);
    EXPECT_EQ(level->stateRecord().get("tasvar1").asInt(), 2);
    EXPECT_EQ(heading(), 2);
    EXPECT_EQ(bannerText(), "task 2");
    EXPECT_FALSE(level->panels().taskpan->find("a1")->visible());
    // At 3700 ms the follow-up has run but the lock still holds; input comes back only when the
    // banner has slid out to its parked place.
    loop.runFor(1700);
    EXPECT_EQ(script->followUps, std::vector<int>{1});
    EXPECT_TRUE(inputLocked());
    loop.runFor(1300 + 100);
    EXPECT_DOUBLE_EQ(bannerX(), TaskBoard::kParkedX);
    EXPECT_FALSE(inputLocked());
}

TEST_F(EngineTasks, TheBreakAnsweredAtOnceLaterOrNeverNeverLeavesInputLocked) {
    // The acknowledgement waits for the host's answer but not for ever: without one the board goes
    // on by itself after kBreakWaitMs. A pause holds that wait back, so with the level paused
    // until 10000 ms the board goes on at 12000 and not during the advert.
    const struct {
        const char* name;
        FakeHost::Break mode;
        double answerAt;      // ms after the start; 0: the host never calls back
        double pausedUntil;   // an advert pausing the level from the break on; 0: none
        double acknowledged;  // when tasvar1 becomes 2
    } cases[] = {
        {"at once", FakeHost::Break::AtOnce, 0, 0, 2000},
        {"later", FakeHost::Break::Later, 5000, 0, 5000},
        {"never", FakeHost::Break::Never, 0, 0, 2000 + TaskBoard::kBreakWaitMs},
        {"never, while an advert pauses the level", FakeHost::Break::Never, 0, 10000, 12000},
        {"later, after a long advert", FakeHost::Break::Later, 10000, 10000, 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set up anew for each case, or tasvar1 would already be 2 and the follow-ups of the case
        // before would still be listed. Times are measured from start, so the loop need not begin
        // at nought.
        SetUp();
        host.breakMode = c.mode;
        level->setVar("tasvar1", 1);
        const double start = loop.now();
        level->tasks().taskappearfun();
        if (c.pausedUntil > 0) {
            // The pause must begin only once the break has been asked for, which happens 2000 ms
            // after the start.
            loop.runFor(2000);
            level->setPaused(true);
            loop.runFor(start + c.pausedUntil - loop.now());
            level->setPaused(false);
        }
        if (c.answerAt > 0) {
            loop.runFor(start + c.answerAt - loop.now());
            host.answerBreak();
        }
        // The limit lets a case that is never acknowledged fail instead of running on without end.
        loop.runUntil([&] { return level->var("tasvar1") == 2; }, 20000);
        EXPECT_DOUBLE_EQ(loop.now() - start, c.acknowledged);
        EXPECT_TRUE(inputLocked());
        loop.runFor(TaskBoard::kOutAfterMs + TaskBoard::kOutSlideMs + 100);
        EXPECT_FALSE(inputLocked());
        EXPECT_EQ(script->followUps, std::vector<int>{1});
        // A late answer after the level acknowledged on its own finds nothing to do.
        host.answerBreak();
        // A second acknowledgement would show here as another follow-up, a changed tasvar2 or a
        // new lock, so the loop runs long enough for its timers to fire.
        loop.runFor(5000);
        EXPECT_EQ(level->var("tasvar2"), 0);
        EXPECT_EQ(script->followUps, std::vector<int>{1});
        EXPECT_FALSE(inputLocked());
    }
}

TEST_F(EngineTasks, TheFirstShowSlidesInMarksTheTaskAndSlidesOut) {
    level->setVar("task1", 0);
    level->tasks().taskappearfun();
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(heading(), 1);
    EXPECT_EQ(bannerText(), "task 1");
    // The task is marked and the scene refreshed only at the end of the slide in; the extra 50 ms
    // carries the loop past that end.
    loop.runFor(TaskBoard::kFirstSlideMs + 50);
    EXPECT_EQ(level->var("task1"), 1);
    EXPECT_EQ(script->sceneRefreshes, 1);
    EXPECT_TRUE(inputLocked());
    loop.runFor(TaskBoard::kOutAfterMs + TaskBoard::kOutSlideMs + 100);
    EXPECT_DOUBLE_EQ(bannerX(), TaskBoard::kParkedX);
    EXPECT_FALSE(inputLocked());
    // The break belongs to an achieved task, so a first showing with nothing achieved asks for
    // none.
    EXPECT_EQ(host.breaksAsked, 0);
}

TEST_F(EngineTasks, OneAcknowledgementTakesOnlyTheFirstAchievedTask) {
    level->setVar("tasvar1", 1);
    level->setVar("tasvar2", 1);
    host.breakMode = FakeHost::Break::Later;
    // Called directly, this acknowledges without asking for a break. The rows are tried in order
    // and the first achieved task ends the search, so task 2 stays at 1 for a later call.
    level->tasks().funActionTaskCompleted();
    EXPECT_EQ(level->var("tasvar1"), 2);
    EXPECT_EQ(level->var("tasvar2"), 1);
}

TEST_F(EngineTasks, AcknowledgingTask2WithTask3DoneHoldsTheBannerAndGoesToTheHub) {
    level->setVar("tasvar1", 3);
    // With puzzle2a at 1 the follow-up of task 1 no longer holds, so the search passes on to the
    // row for task 2.
    level->setVar("puzzle2a", 1);
    level->setVar("tasvar2", 1);
    level->setVar("tasvar3", 2);
    level->tasks().taskappearfun();
    // The acknowledgement takes tasvar2 to 2 beside tasvar3, which is already 2. Now holdTest
    // holds, so the banner keeps its place and its tick instead of showing a next task.
    loop.runFor(2000);
    EXPECT_EQ(level->var("tasvar2"), 2);
    EXPECT_TRUE(level->panels().taskpan->find("a1")->visible()) << "the banner keeps its tick";
    loop.runFor(1500 + 100);
    EXPECT_DOUBLE_EQ(bannerX(), TaskBoard::kShownX);
    EXPECT_TRUE(inputLocked());
    // The follow-up comes between 3600 and 3700 ms: until then the banner stands and input is
    // locked, afterwards tasvar2 is 3 and the scene is main4.
    loop.runFor(100);
    EXPECT_EQ(level->var("tasvar2"), 3);
    EXPECT_EQ(gameMc->currentLabel(), "main4");
}

TEST_F(EngineTasks, TheTaskButtonActsOnlyWhileItsTestHolds) {
    level->setVar("tasvar3", 1);
    // The banner is hidden first, so its being visible tells whether the button acted.
    at("taskcompl")->setVisible(false);
    level->tasks().tasknewfun();
    EXPECT_FALSE(at("taskcompl")->visible());
    level->setVar("tasvar3", 0);
    level->tasks().tasknewfun();
    EXPECT_TRUE(at("taskcompl")->visible());
}

TEST_F(EngineTasks, NothingOfTheBannerRunsAfterTheLevelLeft) {
    host.breakMode = FakeHost::Break::Never;
    level->setVar("tasvar1", 1);
    level->tasks().taskappearfun();
    // At 2500 ms the break has been asked for and the board is waiting for an answer. Without the
    // detach that wait would run out well within the 20000 ms below and acknowledge the task.
    loop.runFor(2500);
    level->detach();
    loop.runFor(20000);
    EXPECT_EQ(level->var("tasvar1"), 1);
    EXPECT_TRUE(script->followUps.empty());
}

}  // namespace
}  // namespace qm::engine_test
