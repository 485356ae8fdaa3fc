// The rows a level gives the start of play, the progress rule, the glitter marks and the fail
// panel, on small rows of the tests' own.
#include "tests/level_runtime/EngineFixture.h"

namespace qm::engine_test {
namespace {

class EngineRowsOptions : public EngineFixture {};

TEST_F(EngineRowsOptions, TheFirstProgressRowThatHoldsGivesTheStepAndNoneHoldingGivesNothing) {
    using Step = ProgressStepRow;
    // A row names a mode, a branch, a variable test, a range of counts and the step it gives. The
    // upper end of the range is outside it: 10 no longer fits the second row, nor 20 the third.
    rows().progressSteps = {{Step::Mode::Medium, Step::Branch::Any, {}, INT_MIN, INT_MAX, 5},
                            {Step::Mode::Any, Step::Branch::Any, {}, INT_MIN, 10, 1},
                            {Step::Mode::Any, Step::Branch::On, {{ge("answer", 1)}}, 10, 20, 2},
                            {Step::Mode::Any, Step::Branch::Off, {{ge("answer", 1)}}, 10, INT_MAX, 3}};
    // With the branch on and answer 0, a count of 10 is too high for the second row and fails the
    // third row's test, so it stays at 10. At 19 with answer 1 the third row adds 2; at 30 with
    // the branch off the fourth adds 3.
    const struct {
        bool medium, branch;
        int answer, before, after;
    } cases[] = {{true, false, 0, 50, 55}, {false, false, 0, 9, 10}, {false, true, 0, 10, 10},
                 {false, true, 1, 19, 21}, {false, true, 1, 20, 20}, {false, false, 1, 30, 33}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before));
        level->presetMode(level->mode()._Hardmode, c.medium);
        level->presetBranch(c.branch);
        level->setVar("answer", c.answer);
        level->presetProcount(c.before);
        level->clock().NProgresscheck();
        EXPECT_EQ(level->progress().procount, c.after);
    }
    // While this test holds the bar is full whatever the count, here 12.
    rows().progressFullWhen = VarTest{{ge("done", 1)}};
    level->presetProcount(12);
    level->setVar("done", 1);
    level->clock().NProgresscheck1();
    EXPECT_EQ(art::currentFrame(at("mcGamePlayUI.progressbar")), 100);
}

TEST_F(EngineRowsOptions, AFinishedLevelGoesToItsEndAndMediumPresetsAreMadeInMemoryOnly) {
    rows().start.finished = VarTest{{ge("last", 1)}};
    rows().start.finishedSets = {{"last", 2}};
    rows().start.finishedLabel = "cong";
    // An empty test holds at once, so a and b get 2. The second row needs c to be 1; c is never
    // set here, so d stays 0.
    rows().start.mediumPresets = {{{}, {"a", "b"}, 2}, {{{eq("c", 1)}}, {"d"}, 1}};
    rows().start.mediumBranchOff = true;

    script->afterFirstScreen();
    EXPECT_EQ(gameMc->currentLabel(), "main1");
    // Input is locked beforehand so that the check below can tell that going to the end releases
    // it.
    level->enablefalse();
    level->setVar("last", 1);
    script->afterFirstScreen();
    EXPECT_EQ(gameMc->currentLabel(), "cong");
    EXPECT_EQ(level->stateRecord().get("last").asInt(), 2);
    EXPECT_FALSE(inputLocked());

    level->presetMode(level->mode()._Hardmode, true);
    // The branch is preset on, so that the false dynamicgame at the end shows mediumBranchOff at
    // work.
    level->presetBranch(true);
    script->afterFirstScreen();
    EXPECT_EQ(level->var("a"), 2);
    EXPECT_EQ(level->var("b"), 2);
    EXPECT_EQ(level->var("d"), 0);
    EXPECT_FALSE(level->stateRecord().has("a"));
    EXPECT_FALSE(level->mode().dynamicgame);
}

TEST_F(EngineRowsOptions, GlitterRowsShowAndHideTheMarksOfTheSceneShown) {
    // A row gives a scene label and the first and last mark, both included: main1 owns marks 1 and
    // 2, and mark 3 belongs to a scene not shown.
    rows().glitter = {{"main1", 1, 2}, {"main2", 3, 3}};
    for (int k = 1; k <= 3; ++k) {
        auto mov = makeClip("mov" + std::to_string(k));
        mov->addChild(makeClip("gl"));
        gameMc->addChild(mov);
    }
    // All marks start hidden, so one that is visible later was shown by setGlitter().
    for (int k = 1; k <= 3; ++k) at("mov" + std::to_string(k) + ".gl")->setVisible(false);
    level->setGlitter(true);
    EXPECT_TRUE(at("mov1.gl")->visible());
    EXPECT_TRUE(at("mov2.gl")->visible());
    EXPECT_FALSE(at("mov3.gl")->visible());
    level->setGlitter(false);
    EXPECT_FALSE(at("mov1.gl")->visible());
}

TEST_F(EngineRowsOptions, TheFailPanelShowsItsTextForItsTimeAndASecondShowingReplacesTheFirst) {
    rows().failPanel = {"failpanel", 3, 30, 2500};
    auto panel = makeClip("failpanel", 3);
    panel->addChild(makeLangBox());
    panel->setVisible(false);
    gameMc->addChild(panel);
    addText("L1_interacttext_30", "wrong tool");
    level->enablefalse();
    level->texts().showFailPanel(2);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->currentFrame(), 2);
    EXPECT_EQ(textAt("failpanel.lang_box.Txtbox1"), "wrong tool");
    loop.runFor(2000);
    level->texts().showFailPanel(3);
    // The first showing would end at 2500 ms, only 500 ms into the second. The second starts its
    // own 2500 ms at 2000, so the panel and the lock must last to 4499 and go at 4500.
    loop.runFor(2499);
    EXPECT_TRUE(panel->visible());
    EXPECT_TRUE(inputLocked());
    loop.runFor(1);
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(inputLocked());
    // Vietnamese: the panel has no variant of its own.
    host.language = "vietnamese";
    level->texts().FailLanguagecontrol();
    EXPECT_EQ(art::currentFrame(at("failpanel.lang_box")), 1);
}

}  // namespace
}  // namespace qm::engine_test
