// Level 26's scenes on its shipped art: entering them, the scene refresh's rules (scene 3's
// story branches among them), task 2 in scene 4, and the close-ups opened from a hotspot and
// closed again, as the player meets them.
#include <gtest/gtest.h>

#include <algorithm>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_objects/ItemDrag.h"
#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"
#include "levels/level26/Level26Script.h"
#include "tests/levels/level26/Level26Fixture.h"

namespace qm::shell_test {
namespace {

// Plays the level through its clips: a test presses hotspots and arrows or moves the timeline with
// enter(), then checks which clips show, which sounds were played and what the saved record holds.
// Entering a scene runs its entry and a refresh, which shows or hides hotspots according to the
// level's variables; closing a close-up can run the refresh without the entry. SetUp only prepares
// the saved record, so a test can still change host.games[26] before it calls attach26(), which
// starts the level from it. A variable set later shows on stage only after the next refresh.
class Level26Scenes : public Level26Fixture {
protected:
    void SetUp() override {
        Level26Fixture::SetUp();
        // The intro has been seen: scene 1 plays.
        host.games[26] = hardRecord("main1");
        // 3 is the value at which entering scene 1 no longer starts the intro.
        host.games[26].set("cutscene1", Value(3));
    }
    Level26Script& script() { return Level26Script::of(*level); }
    // False for a path that finds no clip as well as for a hidden one, so expecting false does not
    // prove that the clip exists.
    bool shows(const std::string& path) const {
        auto o = gameAt(path);
        return o && o->visible();
    }
    // Counts plays in the history, whether or not they still sound. Tests that need one event's
    // plays take the count before it and compare.
    int played(const std::string& name) const {
        const auto history = sound.history();
        return static_cast<int>(
            std::count_if(history.begin(), history.end(), [&](const SoundPlay& p) { return p.name == name; }));
    }
    void set(std::initializer_list<std::pair<const char*, int>> vars) {
        for (const auto& [name, value] : vars) level->setVar(name, value);
    }
    // The label check fails if the entry sends the level on to another screen. A failed ASSERT
    // here returns from this helper only, and the calling test goes on.
    void enter(const std::string& scene) {
        level->gameMc->gotoAndStop(scene);
        ASSERT_EQ(label(), scene);
    }
    std::shared_ptr<Clip> panell() const { return std::static_pointer_cast<Clip>(gameAt("panell")); }
};

TEST_F(Level26Scenes, SceneThreeOffersEachStoryBranchsHotspotsOnlyUntilItsCloseUpIsExhausted) {
    enum Answer { Unanswered, Yes, No };
    const std::vector<std::string> yesSpots = {"mov20", "mov22", "mov23", "mov24", "mov25"};
    const std::vector<std::string> noSpots = {"mov27", "mov28"};
    const struct {
        Answer answer;
        bool exhausted;
        bool yesShown, noShown, questionShown;
    } cases[] = {
        {Unanswered, false, false, false, true}, {Unanswered, true, false, false, false},
        {Yes, false, true, false, true},         {Yes, true, false, false, false},
        {No, false, false, true, false},         {No, true, false, false, false},
    };
    attach26();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer << (c.exhausted ? ", exhausted" : ", fresh"));
        // The row before ended in main3, so the detour through main1 makes the next enter a new
        // entry.
        enter("main1");
        level->presetBranch(c.answer == Yes);
        set({{"puzzle26a", c.answer == Yes}, {"puzzle26b", c.answer == No}, {"puzzle26c", c.answer != Unanswered}});
        // Scales each close-up's final value: a fresh row gives 0 throughout, an exhausted one 1,
        // 2 or 5, as in 5 * 1 for puzzle28. puzzle27 is not set, yet mov27 has to go as well.
        const int done = c.exhausted ? 1 : 0;
        set({{"puzzle20", done},
             {"puzzle22", done},
             {"puzzle23", done},
             {"puzzle24", 2 * done},
             {"puzzle25", done},
             {"puzzle26", 2 * done},
             {"puzzle28", 5 * done}});
        enter("main3");
        for (const std::string& spot : yesSpots) EXPECT_EQ(shows(spot), c.yesShown) << spot;
        for (const std::string& spot : noSpots) EXPECT_EQ(shows(spot), c.noShown) << spot;
        // mov26 does not follow its own close-up alone: after no it is hidden although puzzle26 is
        // still 0, while after yes it stays at that same value.
        EXPECT_EQ(shows("mov26"), c.questionShown);
        // Neither branch touches what every answer shares.
        EXPECT_TRUE(shows("mov21"));
        EXPECT_TRUE(shows("mov29"));
    }
}

TEST_F(Level26Scenes, SceneRulesFollowProgressInEachScene) {
    const struct {
        const char* scene;
        std::vector<std::pair<const char*, int>> vars;
        std::vector<std::pair<const char*, bool>> shown;
    } cases[] = {
        {"main1", {}, {{"mov1", true}, {"mc4", true}, {"mov12", true}, {"mc5", true}, {"zoom6", false}}},
        {"main1", {{"puzzle1", 1}, {"puzzle10", 1}}, {{"mov1", false}, {"mc4", false}, {"mc5", false}}},
        {"main1", {{"puzzle5", 2}}, {{"mov5", true}}},
        {"main1", {{"puzzle5", 2}, {"puzzle5a", 1}}, {{"mov5", false}, {"mc1", false}}},
        {"main1", {{"puzzle11", 2}}, {{"mov11", true}}},
        {"main1", {{"puzzle11", 2}, {"puzzle9", 1}}, {{"mov11", false}}},
        // The tool grid is offered only once objects 33 and 10 are used.
        {"main1", {{"puzzle5f", 1}}, {{"zoom6", false}}},
        {"main1", {{"puzzle5f", 1}, {"ipuzzle3", 2}}, {{"zoom6", true}}},
        {"main2", {{"puzzle13", 1}}, {{"mov13", true}}},
        {"main2",
         {{"puzzle13", 1}, {"puzzle13a", 1}, {"puzzle19", 2}},
         {{"mov13", false}, {"mov17", false}, {"mov19", true}}},
        {"main3", {}, {{"mov29", true}, {"currenT", true}, {"mov31", false}, {"main4", false}}},
        {"main3", {{"puzzle29", 4}}, {{"mov29", false}, {"mov30", false}, {"currenT", false}, {"mov31", true}}},
        {"main3", {{"puzzle29", 4}, {"puzzle31", 1}}, {{"mov31", false}, {"main4", true}}},
        {"main4", {}, {{"mov40", false}, {"mov34", true}, {"mc2", true}}},
        {"main4", {{"puzzle4a", 1}}, {{"mov40", true}}},
        {"main4", {{"puzzle4a", 1}, {"puzzle40", 4}, {"puzzle4b", 1}}, {{"mov40", false}, {"mc2", false}}},
        {"main4",
         {{"puzzle34", 2}, {"puzzle35a", 1}, {"puzzle35b", 1}},
         {{"mov34", false}, {"st", false}, {"whitebottle", false}, {"duster", false}, {"mov35", true}}},
        {"main5", {}, {{"mov41", true}}},
    };
    attach26();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " with " << c.vars.size() << " variables set");
        // Starts from a scene other than the one under test, so that entering it is a real change:
        // main5 for most rows, main4 for the row on main5.
        enter("main5" == std::string(c.scene) ? "main4" : "main5");
        // All rows share one level, so every variable that a row sets goes back to 0 first. A new
        // row with another variable needs it added here, or its value carries over into the rows
        // after it.
        for (const char* var : {"puzzle1", "puzzle5", "puzzle5a", "puzzle5f", "puzzle9", "puzzle10", "puzzle11",
                                "puzzle13", "puzzle13a", "puzzle19", "puzzle29", "puzzle31", "puzzle34", "puzzle35a",
                                "puzzle35b", "puzzle40", "puzzle4a", "puzzle4b", "ipuzzle3"})
            level->setVar(var, 0);
        for (const auto& [name, value] : c.vars) level->setVar(name, value);
        // The entry comes after the variables because its refresh is what reads them.
        enter(c.scene);
        for (const auto& [clip, visible] : c.shown) EXPECT_EQ(shows(clip), visible) << clip;
    }
}

TEST_F(Level26Scenes, EnteringSceneFourAchievesTaskTwoOnceAndItsAcknowledgementEndsTheLevel) {
    attach26();
    set({{"puzzle5e", 3}, {"puzzle5d", 3}, {"puzzle5b", 3}, {"puzzle5f", 1}, {"puzzle40", 3}});
    enter("main4");
    EXPECT_EQ(level->var("tasvar2"), 0) << "close-up 40 is not finished yet";
    // Setting puzzle40 runs nothing by itself, so scene 4 is left and entered again for its
    // conditions to be looked at.
    enter("main3");
    level->setVar("puzzle40", 4);
    // Task 1's banner plays the same sound, so the test counts from here instead of expecting a
    // total.
    const int opened = played("taskopen");
    enter("main4");
    EXPECT_EQ(level->var("tasvar2"), 1);
    EXPECT_EQ(level->stateRecord().get("tasvar2").asInt(), 1);
    // The refresh of the same entry found it achieved: one banner.
    EXPECT_EQ(played("taskopen"), opened + 1);
    // The conditions still hold at this refresh, but a task already achieved must not bring its
    // banner up again.
    script().updatecheckFun();
    EXPECT_EQ(played("taskopen"), opened + 1);
    // The test makes no call to acknowledge the task: the banner, the acknowledgement and the end
    // all follow within these ten seconds.
    loop.runFor(10000);
    EXPECT_EQ(label(), "cong");
    // The end reported the level once and emptied its record.
    EXPECT_EQ(host.reports.size(), 1u);
    // 0 because the end cleared the level's variables; it was 1 before the wait.
    EXPECT_EQ(level->var("tasvar2"), 0);
}

TEST_F(Level26Scenes, SceneOneReportsTaskOneWhenItsKeySlotWasUsedAndShowsTheDoorOpen) {
    // Set in the record and not with setVar, so that the level's first entry of scene 1 already
    // finds it.
    host.games[26].set("puzzle12", Value(1));
    attach26();
    EXPECT_EQ(label(), "main1");
    // One saved value has three effects on this entry: task 1 is achieved, mov12 goes, and mc8
    // stands on a2, its open picture.
    EXPECT_EQ(level->var("tasvar1"), 1);
    EXPECT_EQ(played("taskopen"), 1);
    EXPECT_FALSE(shows("mov12"));
    EXPECT_EQ(std::static_pointer_cast<Clip>(gameAt("mc8"))->currentLabel(), "a2");
}

TEST_F(Level26Scenes, ATaskOneLeftUnacknowledgedIsAcknowledgedOnResumeSoThatTaskTwoEndsTheLevel) {
    // Left while task 1's banner showed: achieved, never acknowledged.
    Value record = hardRecord("main1");
    record.set("puzzle12", Value(1));
    record.set("tasvar1", Value(1));
    host.games[26] = record;
    attach26();
    // tasvar1 was saved at 1, short of the 2 of an acknowledged task, so the resume brings the
    // banner up again.
    EXPECT_EQ(played("taskopen"), 1);
    loop.runFor(10000);
    // The step from 1 to 2 came from running the loop alone, without a press or a call by the
    // test.
    EXPECT_EQ(level->var("tasvar1"), 2);
    set({{"puzzle5e", 3}, {"puzzle5d", 3}, {"puzzle5b", 3}, {"puzzle5f", 1}, {"puzzle40", 4}});
    enter("main4");
    loop.runFor(10000);
    EXPECT_EQ(label(), "cong");
    EXPECT_EQ(host.reports.size(), 1u);
}

TEST_F(Level26Scenes, TheFirstEntryOfSceneOneStartsTheIntroOnlyUntilItWasSeen) {
    host.games[26] = hardRecord("main1");
    introSeen = false;
    attach26();
    int intros = 0;
    // The counting intro is put in after the attach, so the count starts with the entries made
    // below.
    script().scenes().setIntro([&intros](LevelContainer& l) {
        ++intros;
        l.gameMc->gotoAndStop("zoom1");
    });
    enter("main2");
    // enter() would fail here, because it expects main1 as the label and the intro has already
    // moved the level to zoom1.
    level->gameMc->gotoAndStop("main1");
    EXPECT_EQ(intros, 1);
    EXPECT_EQ(label(), "zoom1");
    // The intro itself left cutscene1 alone in this test, so the value is set by hand; the same
    // entry now stays in main1 and the count stays 1.
    level->setVar("cutscene1", 3);
    enter("main1");
    EXPECT_EQ(intros, 1);
}

TEST_F(Level26Scenes, AClosedCloseUpRefreshesItsSceneWithoutEnteringItAndAnArrowEntersTheNext) {
    attach26();
    // Compared again after the close: an entry of the scene would have started its music once
    // more.
    const int music = played("MsoundBg1");
    press(gameAt("mov7"));
    EXPECT_TRUE(panell()->visible());
    EXPECT_EQ(panell()->currentFrame(), 7);
    EXPECT_EQ(played("panel"), 1);
    // The hint mark is dimmed to half while a close-up shows and returns to 1 when it closes.
    EXPECT_DOUBLE_EQ(level->panels().mcGamePlayUI->find("s_hint")->alpha(), 0.5);
    EXPECT_TRUE(gameAt("panell.but")->visible());
    EXPECT_TRUE(level->gameMc->mouseChildren());
    // What the close-up did, the close shows; what the entry writes, the close does not.
    level->setVar("puzzle7", 3);
    // An entry would overwrite this with the scene's name, as the arrow to main2 does further
    // down.
    level->store("labelname", Value("probe"));
    // The close also stops the effect that plays and forgets the item in hand.
    level->sounds().playsoundk("h1");
    // The effect asked for as h1 is played as h1_26, with the level's number added.
    ASSERT_EQ(played("h1_26"), 1);
    auto* objects = LevelObjectLayer::in(*level);
    ASSERT_TRUE(objects);
    // Any value other than 0 would do as the item in hand; the close has to bring it back to 0.
    objects->drag().CFrameL = 7;
    press(gameAt("panell.but"));
    const auto playing = sound.playing();
    EXPECT_TRUE(std::none_of(playing.begin(), playing.end(), [](const SoundPlay& p) { return p.name == "h1_26"; }));
    EXPECT_EQ(objects->drag().CFrameL, 0);
    EXPECT_FALSE(panell()->visible());
    EXPECT_EQ(panell()->currentFrame(), 1);
    EXPECT_FALSE(shows("mov7"));
    EXPECT_EQ(played("Mclosebtn"), 1);
    EXPECT_DOUBLE_EQ(level->panels().mcGamePlayUI->find("s_hint")->alpha(), 1);
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "probe");
    EXPECT_EQ(played("MsoundBg1"), music);
    EXPECT_TRUE(level->gameMc->mouseChildren());

    press(gameAt("main2"));
    EXPECT_EQ(label(), "main2");
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "main2");
    // labclose holds the number of the scene, here 2 for main2.
    EXPECT_EQ(level->var("labclose"), 2);
    // The arrow's two seconds of quiet, then the scene's music again.
    const int before = played("MsoundBg2");
    loop.runFor(2100);
    EXPECT_EQ(played("MsoundBg2"), before + 1);
}

TEST_F(Level26Scenes, CloseUpsTenAndFortyOneShowTheirPictureWithTheCloseButtonAndInputOn) {
    attach26();
    press(gameAt("mov10"));
    // The panel's frame number is the close-up's number, here and for 41.
    EXPECT_EQ(panell()->currentFrame(), 10);
    EXPECT_TRUE(gameAt("panell.but")->visible());
    EXPECT_TRUE(level->gameMc->mouseChildren());
    press(gameAt("panell.but"));
    EXPECT_FALSE(panell()->visible());
    enter("main5");
    press(gameAt("mov41"));
    EXPECT_EQ(panell()->currentFrame(), 41);
    EXPECT_TRUE(gameAt("panell.but")->visible());
    press(gameAt("panell.but"));
    EXPECT_FALSE(panell()->visible());
    // Looking at this close-up uses nothing up, so the refresh after the close keeps its hotspot.
    EXPECT_TRUE(shows("mov41"));
}

TEST_F(Level26Scenes, CloseUpsThirtyTwoAndThirtyThreeCloseWithoutARefreshAndThirtyOneClosesWithOne) {
    attach26();
    set({{"puzzle29", 4}});
    // With puzzle29 at 4 the entry shows mov31, the hotspot pressed below.
    enter("main3");
    for (int lock : {32, 33}) {
        SCOPED_TRACE(lock);
        press(gameAt("mov31"));
        // 32 and 33 are opened on top of close-up 31 and have no hotspot pressed for them here.
        script().panels().chainOpen(lock);
        EXPECT_EQ(panell()->currentFrame(), lock);
        EXPECT_TRUE(gameAt("panell.but")->visible()) << "a close-up opened by another shows its close button";
        // A probe: a refresh would hide mov21 at this value, so finding it still visible after the
        // close shows that none ran.
        level->setVar("puzzle21", 1);
        press(gameAt("panell.but"));
        EXPECT_FALSE(panell()->visible());
        EXPECT_EQ(panell()->currentFrame(), 1);
        EXPECT_TRUE(shows("mov21")) << "no refresh ran";
        // Put back so that the probe works the same for 33 and plays no part in the refresh that
        // follows close-up 31.
        level->setVar("puzzle21", 0);
    }
    press(gameAt("mov31"));
    // Closing 31 does run the refresh, which takes its hotspot away and brings the arrow to scene
    // 4.
    level->setVar("puzzle31", 1);
    press(gameAt("panell.but"));
    EXPECT_FALSE(shows("mov31"));
    EXPECT_TRUE(shows("main4"));
}

TEST_F(Level26Scenes, SceneFourStartsCloseUp38sCountersAfreshOnlyWhileNoCloseUpShows) {
    attach26();
    enter("main4");
    // A reference to the scene's own counters, so the checks below see what a refresh writes into
    // them.
    auto& counters = script().scenes().closeUp38();
    // None of these is a starting value, 0 or 1, so a counter left out of the restart would show.
    counters = {3, 2, 4, 5};
    press(gameAt("mov38"));
    // A refresh can run while the close-up is open, and a restart at this point would throw away
    // what was done in it.
    script().updatecheckFun();
    EXPECT_EQ(counters.r, 3);
    // The close hides the panel before its refresh runs, so that refresh finds no close-up and
    // restarts the counters.
    press(gameAt("panell.but"));
    EXPECT_EQ(counters.r, 0);
    EXPECT_EQ(counters.t, 0);
    EXPECT_EQ(counters.k, 1);
    EXPECT_EQ(counters.l, 1);
}

TEST_F(Level26Scenes, ResumesInSceneThreeWithItsMusicAndExhaustedHotspotsHidden) {
    Value record = hardRecord("main3");
    record.set("puzzle21", Value(1));
    // At 4 mov29 is finished and mov31 takes its place, the same rule as on a normal entry.
    record.set("puzzle29", Value(4));
    host.games[26] = record;
    attach26();
    EXPECT_EQ(label(), "main3");
    EXPECT_EQ(level->var("labclose"), 3);
    EXPECT_FALSE(shows("mov21"));
    EXPECT_FALSE(shows("mc3"));
    EXPECT_FALSE(shows("mov29"));
    EXPECT_TRUE(shows("mov31"));
    EXPECT_TRUE(shows("mov26"));
    // Exactly one start: resuming must not begin the scene's music twice.
    EXPECT_EQ(played("MsoundBg3"), 1);
}

TEST_F(Level26Scenes, ProgressStallsAt38UntilTheAnswerThenClimbsByTwoTo86AfterNoAnd76AfterYes) {
    attach26();
    const auto steps = [this](int n) {
        for (int i = 0; i < n; ++i) level->clock().NProgresscheck();
    };
    // Sixty calls are more than the 38 needed even from 0, so the surplus must leave the count
    // alone.
    steps(60);
    EXPECT_EQ(level->progress().procount, 38);
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        level->presetProcount(38);
        level->presetBranch(yes);
        level->setVar(yes ? "puzzle26a" : "puzzle26b", 1);
        // Both rounds use the same level, so the answer of the first is cleared before the second
        // runs.
        level->setVar(yes ? "puzzle26b" : "puzzle26a", 0);
        const int end = yes ? 76 : 86;
        // Steps of two up to the last even count: (86 - 38) / 2 = 24 calls after no, (76 - 38) / 2
        // = 19 after yes.
        steps((end - 38) / 2);
        EXPECT_EQ(level->progress().procount, end);
        // The last step adds only one, ending at 87 after no and 77 after yes.
        steps(1);
        EXPECT_EQ(level->progress().procount, end + 1);
    }
}

TEST_F(Level26Scenes, AnObjectLyingInASceneIsPickedUpOnceAndStaysTakenAfterTheNextEntry) {
    attach26();
    const int before = level->progress().procount;
    press(gameAt("mc5"));
    // Gives the object time to reach the bar before its contents are read.
    loop.runFor(3000);
    auto* objects = LevelObjectLayer::in(*level);
    ASSERT_TRUE(objects);
    const auto held = objects->bar().held();
    // Picking up mc5 has to put object 7 among those held.
    EXPECT_NE(std::find(held.begin(), held.end(), 7), held.end());
    EXPECT_EQ(level->var("puzzle10"), 1);
    // The saved value is needed too, so that the object does not lie in the scene again after a
    // resume.
    EXPECT_EQ(level->stateRecord().get("puzzle10").asInt(), 1);
    EXPECT_EQ(level->progress().procount, before + 1);
    enter("main2");
    enter("main1");
    EXPECT_FALSE(shows("mc5"));
}

TEST_F(Level26Scenes, AResumeWithTaskTwoAchievedRunsTheSavedScenesEntryThenEndsTheLevel) {
    Value record = hardRecord("main3");
    // Achieved but not acknowledged, as when the player left while the last banner was showing.
    record.set("tasvar2", Value(1));
    host.games[26] = record;
    attach26();
    EXPECT_EQ(played("MsoundBg3"), 1) << "scene 3's entry ran first";
    EXPECT_EQ(label(), "cong");
    EXPECT_EQ(host.reports.size(), 1u);
    EXPECT_TRUE(level->stateRecord().get("saved").isUndefined());
}

TEST_F(Level26Scenes, GlitterMarksFollowTheGlitterHelpInScenesOneToFourButNeverInFive) {
    attach26();
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        // Set before the scenes are entered, because the marks are checked right after each entry.
        level->setGlitter(on);
        for (const auto& [scene, hotspot] : {std::pair{"main1", "mov1"}, {"main3", "mov21"}, {"main4", "mov34"}}) {
            enter(scene);
            EXPECT_EQ(shows(std::string(hotspot) + ".gl"), on) << scene;
        }
        enter("main5");
        // The round with the help switched on is the telling one: scene 5 stays without a mark
        // even then.
        EXPECT_FALSE(shows("mov41.gl"));
    }
}

TEST_F(Level26Scenes, AClickStepOfACloseUpTakesItsPressOnTheChildItsRowNames) {
    attach26();
    // Close-up 10: a frame with no rows and no step clip of its own in the shipped art.
    PanelSpec p;
    p.number = 10;
    p.stepClip = "mc10";
    p.needArea = "hit";
    // The first step takes its press on the child lever and counts in puzzle7; the empty second
    // row is the state after it.
    p.steps = {StepRow{.click = StepClick{"", "puzzle7", "lever"}}, StepRow{}};
    script().panels().add(std::move(p));
    press(gameAt("mov10"));
    // Built by hand with two frames, a1 and a2, one for each of the two step rows.
    auto mc10 = std::make_shared<Clip>();
    mc10->setName("mc10");
    mc10->setTotalFrames(2);
    mc10->addLabel("a1", 1);
    mc10->addLabel("a2", 2);
    mc10->initialise();
    auto lever = std::make_shared<Clip>();
    lever->setName("lever");
    mc10->addChild(lever);
    gameAt("panell.n10")->addChild(mc10);
    // The press on mov10 set the close-up up before mc10 existed, so the set-up runs again to give
    // the new clip its listeners.
    script().panels().setUp(10);
    loop.runFor(100);
    press(mc10);
    EXPECT_EQ(level->var("puzzle7"), 0) << "the clip itself takes no press";
    // The same press on the child brings puzzle7 from 0 to 1, so the step listens on the lever
    // alone.
    press(lever);
    EXPECT_EQ(level->var("puzzle7"), 1);
}

TEST_F(Level26Scenes, AHotspotOpensItsCloseUpOnceHoweverOftenTheSceneIsRefreshed) {
    attach26();
    // These refreshes come on top of the one at the entry. If each added a listener of its own, a
    // single press would open the close-up several times and play its sound as often.
    for (int i = 0; i < 3; ++i) script().updatecheckFun();
    press(gameAt("mov3"));
    EXPECT_EQ(played("panel"), 1);
}

}  // namespace
}  // namespace qm::shell_test
