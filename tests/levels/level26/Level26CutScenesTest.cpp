// Level 26's intro "zoom1" and throw scene "zoom2" on the level's own art, in virtual time: the
// intro's stops with the dialogue's two parts, its sound cues, its end in scene 1 with the first
// task, its skips and its resumes from the saved story flags; the throw scene's one play, its
// end in scene 4 and its skip.
#include <gtest/gtest.h>

#include <algorithm>

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Dialogue.h"
#include "levels/level26/Level26Script.h"
#include "tests/levels/level26/Level26Fixture.h"

namespace qm::shell_test {
namespace {

class Level26CutScenes : public Level26Fixture {
protected:
    void SetUp() override {
        Level26Fixture::SetUp();
        introSeen = false;
        for (int k = 1; k <= 12; ++k) addText("L26_starttext_" + std::to_string(k), "page " + std::to_string(k));
        addText("L26_task_1", "task 1");
    }
    void start(const Value& record) {
        host.games[26] = record;
        attach26();
        loop.runFor(100);
    }
    Clip* intro() const { return art::clip(gameAt("cutscene1")); }
    Clip* throwing() const { return art::clip(gameAt("zm2")); }
    // The clip runs until it stops at one of its steps (or the screen is left).
    void settle() {
        loop.runUntil(
            [&] {
                Clip* c = label() == "zoom1" ? intro() : label() == "zoom2" ? throwing() : nullptr;
                return !c || !c->isPlaying();
            },
            10000);
        loop.runFor(100);
    }
    bool played(const std::string& name) const {
        const auto& h = sound.history();
        return std::any_of(h.begin(), h.end(), [&](const SoundPlay& p) { return p.name == name; });
    }
    Dialogue& dialogue() { return level->dialogue(); }
    void tapSkip(const std::string& clip) {
        auto skip = gameAt(clip + ".skipbtn");
        ASSERT_TRUE(skip && skip->visible());
        Event click(EventType::Click);
        skip->dispatchEvent(click);
        loop.runFor(100);
    }
    Value introRecord(int cutscene1, int panel1, int panel2) {
        Value r = hardRecord("zoom1");
        r.set("cutscene1", Value(cutscene1));
        r.set("panel1", Value(panel1));
        r.set("panel2", Value(panel2));
        return r;
    }
};

TEST_F(Level26CutScenes, TheIntroStopsForItsTwoDialoguesAndEndsInSceneOneWithTheFirstTask) {
    start(hardRecord("zoom1"));
    ASSERT_EQ(label(), "zoom1");
    settle();
    EXPECT_EQ(intro()->currentLabel(), "a2");
    EXPECT_TRUE(played("Footsteps_26"));
    EXPECT_TRUE(played("clothwipe_26"));
    EXPECT_TRUE(played("MsoundBg5"));
    EXPECT_EQ(level->stateRecord().get("cutscene1").asInt(), 1);
    ASSERT_TRUE(dialogue().showing());
    EXPECT_EQ(dialogue().page(), 1);
    EXPECT_EQ(art::textOf(gameAt("stxt.lang_box.Txtbox1")), "page 1");
    EXPECT_TRUE(played("text1_26"));
    EXPECT_EQ(level->navigation().backFrame, "main1");

    dialogue().press("closetextbtn");
    EXPECT_EQ(level->var("panel1"), 1);
    settle();
    EXPECT_EQ(intro()->currentLabel(), "a3");
    EXPECT_TRUE(played("Shimmer_26"));
    EXPECT_TRUE(played("papermov_26"));
    EXPECT_EQ(level->var("cutscene1"), 2);
    EXPECT_EQ(dialogue().page(), 2);
    for (int page = 3; page <= 12; ++page) dialogue().press("nextbtn");
    EXPECT_EQ(dialogue().page(), 12);
    dialogue().press("closetextbtn");
    EXPECT_EQ(level->var("panel2"), 1);
    loop.runUntil([&] { return label() == "main1"; }, 10000);
    EXPECT_EQ(label(), "main1");
    EXPECT_TRUE(played("paperdown_26"));
    EXPECT_TRUE(played("bootwalk_26"));
    EXPECT_EQ(level->stateRecord().get("cutscene1").asInt(), 3);
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "main1");
    loop.runFor(500);
    EXPECT_TRUE(gameAt("taskcompl")->visible()) << "the first task shows";
    loop.runFor(10000);
    EXPECT_FALSE(locked());
}

TEST_F(Level26CutScenes, AResumedIntroGoesStraightToTheStopItsSavedFlagsCallFor) {
    const struct {
        const char* name;
        int cutscene1, panel1, panel2;
        const char* stop;
        int page;  // 0: no dialogue
    } cases[] = {
        {"left with page 1 up", 1, 0, 0, "a2", 1},
        {"left after page 1 was closed", 1, 1, 0, "a3", 2},
        {"left on the second dialogue", 2, 1, 0, "a3", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reattach(introRecord(c.cutscene1, c.panel1, c.panel2));
        ASSERT_EQ(label(), "zoom1");
        if (c.cutscene1 == 1 && c.panel1 == 1) {
            // The walk from the first stop to the second replays without the player.
            loop.runFor(200);
            EXPECT_TRUE(intro()->isPlaying());
            EXPECT_TRUE(locked());
        }
        settle();
        EXPECT_EQ(intro()->currentLabel(), c.stop);
        EXPECT_EQ(dialogue().page(), c.page);
        EXPECT_TRUE(dialogue().showing());
        EXPECT_FALSE(locked());
    }
}

TEST_F(Level26CutScenes, SkippingTheDialogueOrTheIntroKeepsTheStoryFlagsTheTaskPanelReads) {
    start(hardRecord("zoom1"));
    settle();
    // The dialogue's skip on page 1 only closes it; the intro waits at its first stop.
    dialogue().press("skipbtn");
    EXPECT_FALSE(dialogue().showing());
    loop.runFor(1000);
    EXPECT_EQ(intro()->currentLabel(), "a2");
    EXPECT_EQ(level->var("panel1"), 0);
    tapSkip("cutscene1");
    EXPECT_EQ(label(), "main1");
    EXPECT_EQ(level->stateRecord().get("cutscene1").asInt(), 3);
    EXPECT_EQ(level->var("panel1"), 0);

    // A skip on page 5 ends the second dialogue: the intro plays on to its end, the music off.
    reattach(introRecord(2, 1, 0));
    settle();
    for (int page = 3; page <= 5; ++page) dialogue().press("nextbtn");
    dialogue().press("skipbtn");
    EXPECT_EQ(level->stateRecord().get("panel2").asInt(), 1);
    loop.runUntil([&] { return label() == "main1"; }, 10000);
    EXPECT_EQ(label(), "main1");
    EXPECT_EQ(level->var("cutscene1"), 3);
}

TEST_F(Level26CutScenes, AReplayedWalkLeftByAnotherScreenGivesInputBack) {
    start(introRecord(1, 1, 0));
    loop.runFor(200);
    ASSERT_TRUE(locked());
    level->gameMc->gotoAndStop("main1");  // a hint or the back key takes the player away
    loop.runFor(100);
    EXPECT_FALSE(locked());
}

TEST_F(Level26CutScenes, TheThrowScenePlaysOnceEndsInSceneFourAndHandsObject33Over) {
    start(hardRecord("zoom2"));
    ASSERT_EQ(label(), "zoom2");
    EXPECT_EQ(level->navigation().backFrame, "main3");
    EXPECT_FALSE(gameAt("taskcompl")->visible());
    loop.runUntil([&] { return label() == "main4"; }, 10000);
    EXPECT_EQ(label(), "main4");
    EXPECT_TRUE(played("swoosh_26"));
    EXPECT_TRUE(played("throw_26"));
    EXPECT_TRUE(played("swim_26"));
    EXPECT_EQ(level->stateRecord().get("puzzle39").asInt(), 1);
    const auto held = LevelObjectLayer::of(*level).bar().held();
    EXPECT_EQ(held, std::vector<int>{33}) << "close-up 39 no longer offers it";
    EXPECT_FALSE(locked());

    // Ended: entering it again goes on to scene 4 at once, with nothing more to give.
    LevelObjectLayer::of(*level).bar().visiblefalse(33);
    level->gameMc->gotoAndStop("zoom2");
    loop.runFor(200);
    EXPECT_EQ(label(), "main4");
    EXPECT_TRUE(LevelObjectLayer::of(*level).bar().held().empty());
}

TEST_F(Level26CutScenes, TheThrowScenesSkipEndsItAndLeavingMidThrowChangesNothing) {
    start(hardRecord("zoom2"));
    loop.runFor(100);
    ASSERT_TRUE(throwing()->isPlaying());
    leaveAndReturn();
    EXPECT_EQ(level->var("puzzle39"), 0);
    EXPECT_TRUE(LevelObjectLayer::of(*level).bar().held().empty());
    ASSERT_EQ(label(), "zoom2");
    tapSkip("zm2");
    EXPECT_EQ(label(), "main4");
    EXPECT_EQ(level->var("puzzle39"), 1);
    EXPECT_EQ(LevelObjectLayer::of(*level).bar().held(), std::vector<int>{33});
}

}  // namespace
}  // namespace qm::shell_test
