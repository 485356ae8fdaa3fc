// Level 26's animated scene pictures by taps and drops, through the stage in virtual time:
// each spot's rests as its variables say, its taps and drops, its sounds and remarks, what a
// later visit shows, and input locked through every animation and back however it ends.
#include <gtest/gtest.h>

#include "level_runtime/LevelTexts.h"
#include "tests/levels/level26/Level26PlayFixture.h"

namespace qm::shell_test {
namespace {

using Vars = std::vector<std::pair<std::string, int>>;

// One thing the player does to a spot and what it leads to once the animation is over.
struct Act {
    enum class Kind { Tap, Drop };
    Kind kind = Kind::Tap;
    std::string target;   // inside gameMc
    int object = 0;       // Drop
    std::string label;    // where the spot rests afterwards
    Vars vars{};          // saved values afterwards
    int message = 0;      // the remark the act shows at once, 0 none
    std::string sound{};  // a level sound the act makes heard, "" none
};
Act tap(std::string target, std::string label, Vars vars = {}, std::string sound = {}) {
    return {Act::Kind::Tap, std::move(target), 0, std::move(label), std::move(vars), 0, std::move(sound)};
}
Act remark(std::string target, std::string label, int message) {
    return {Act::Kind::Tap, std::move(target), 0, std::move(label), {}, message, {}};
}
Act drop(int object, std::string target, std::string label, Vars vars, std::string sound = {}) {
    return {Act::Kind::Drop, std::move(target), object, std::move(label), std::move(vars), 0, std::move(sound)};
}

struct SpotCase {
    const char* name;
    std::string scene;
    std::string clip;
    Vars given;
    std::string shown;  // the rest a visit shows
    Vars shownVars;     // saved values right after the visit
    std::vector<Act> acts;
};

void PrintTo(const SpotCase& c, std::ostream* os) {
    *os << c.name;
}

const Vars kSceneFiveDone = {{"puzzle5e", 3}, {"puzzle5d", 3}, {"puzzle5b", 3}, {"puzzle5f", 1}};

Vars with(Vars a, const Vars& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<SpotCase> kSpots = {
    {"DrawerOpensOnATap", "main2", "mc1", {}, "a1", {}, {tap("mc1", "a2", {{"puzzle4d", 1}}, "beddraw")}},
    {"OpenDrawerStaysOpen", "main2", "mc1", {{"puzzle4d", 1}}, "a2", {}, {}},
    {"JackWantsItsHandleThenRises",
     "main4",
     "mc1",
     {},
     "a1",
     {},
     {remark("mc1", "a1", 26), drop(26, "mc1", "a2", {{"puzzle4a", 1}}, "jack")}},
    {"JackStaysUpOnceCloseUpFortyIsDone", "main4", "mc1", {{"puzzle4a", 1}, {"puzzle40", 4}}, "a3", {}, {}},
    {"BonnetOpensOnATap", "main4", "mc3", {}, "a1", {}, {tap("mc3", "a2", {{"puzzle4c", 1}, {"puzzle40a", 0}})}},
    {"BonnetClosedAgainAfterCloseUpFortyIsOpenedAgain",
     "main4",
     "mc3",
     {{"puzzle4c", 1}, {"puzzle40", 4}},
     "a1",
     {{"puzzle4c", 0}},
     {tap("mc3", "a2", {{"puzzle4c", 1}, {"puzzle40a", 1}})}},
    {"BonnetDoneOnceSceneFiveIsDone",
     "main4",
     "mc3",
     with({{"puzzle4c", 1}, {"puzzle40", 4}, {"puzzle40a", 1}}, kSceneFiveDone),
     "a3",
     {},
     {tap("mc3", "a3", {{"puzzle4c", 1}})}},
    {"OilCapOpensTakesOilAndCloses",
     "main5",
     "mc1",
     {},
     "a1",
     {},
     {tap("mc1", "a2", {{"puzzle5e", 1}}, "bottlecap"), remark("mc1", "a2", 14),
      drop(32, "mc1.hit", "a3", {{"puzzle5e", 2}}, "waterpour"), tap("mc1", "a4", {{"puzzle5e", 3}}),
      tap("mc1", "a4", {{"puzzle5e", 3}})}},
    {"OilCapTakesNoOtherFluid",
     "main5",
     "mc1",
     {{"puzzle5e", 1}},
     "a2",
     {},
     {drop(31, "mc1.hit", "a2", {{"puzzle5e", 1}})}},
    {"CoolantCapTakesCoolant",
     "main5",
     "mc2",
     {{"puzzle5b", 1}},
     "a2",
     {},
     {remark("mc2", "a2", 14), drop(31, "mc2.hit", "a3", {{"puzzle5b", 2}}), tap("mc2", "a4", {{"puzzle5b", 3}})}},
    {"BrakeFluidCapWaitsForTheRadiator", "main5", "mc4", {}, "a1", {}, {tap("mc4", "a1", {{"puzzle5d", 0}})}},
    {"BrakeFluidCapOpensOnceTheRadiatorIsCapped",
     "main5",
     "mc4",
     {{"puzzle5f", 1}},
     "a1",
     {},
     {tap("mc4", "a2", {{"puzzle5d", 1}}), drop(17, "mc4.hit", "a3", {{"puzzle5d", 2}})}},
    {"FilledCapsShowClosedOnALaterVisit", "main5", "mc1", {{"puzzle5e", 3}}, "a4", {}, {}},
    {"RadiatorTakesItsCap", "main5", "mc3", {}, "a1", {}, {drop(33, "mc3.hit", "a2", {{"puzzle5f", 1}}, "swipe")}},
    {"CappedRadiatorShowsCappedOnALaterVisit", "main5", "mc3", {{"puzzle5f", 1}}, "a2", {}, {}},
};

class Level26Spots : public Level26PlayFixture, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(Level26Spots, RestsTapsAndDrops) {
    const SpotCase& c = GetParam();
    given(c.given);
    visit(c.scene);
    EXPECT_EQ(labelOf(c.clip), c.shown);
    EXPECT_TRUE(inputOn());
    for (const auto& [key, value] : c.shownVars) EXPECT_EQ(saved(key), value) << key;
    for (std::size_t i = 0; i < c.acts.size(); ++i) {
        const Act& act = c.acts[i];
        SCOPED_TRACE("act " + std::to_string(i + 1) + " on " + act.target);
        const int heard = act.sound.empty() ? 0 : plays(act.sound);
        if (act.kind == Act::Kind::Tap)
            tap(act.target);
        else
            drop(act.object, act.target);
        EXPECT_EQ(message(), act.message);
        loop.runFor(1000);
        EXPECT_EQ(labelOf(c.clip), act.label);
        EXPECT_TRUE(inputOn());
        for (const auto& [key, value] : act.vars) {
            EXPECT_EQ(level->var(key), value) << key;
            EXPECT_EQ(saved(key), value) << key;
        }
        if (!act.sound.empty()) {
            EXPECT_EQ(plays(act.sound), heard + 1) << act.sound;
        }
        loop.runFor(LevelTexts::kMessageMs);  // the remark goes before the next act
    }
}

INSTANTIATE_TEST_SUITE_P(EverySpot, Level26Spots, ::testing::ValuesIn(kSpots),
                         [](const ::testing::TestParamInfo<SpotCase>& info) { return std::string(info.param.name); });

using Level26SpotPlay = Level26PlayFixture;

// The brake fluid cap lets a tap go by until the radiator is capped: it says so, or a player
// who taps it sees nothing happen and cannot tell why.
TEST_F(Level26SpotPlay, TheBrakeFluidCapSaysWhatItWaitsFor) {
    visit("main5");
    const std::string waits(gameAt("mc4")->caption());
    EXPECT_NE(waits.find("radiator"), std::string::npos) << waits;
    tap("mc4");
    loop.runFor(1000);
    EXPECT_EQ(labelOf("mc4"), "a1");
    EXPECT_EQ(std::string(gameAt("mc4")->caption()), waits);
}

TEST_F(Level26SpotPlay, BirdFliesOffOnTheFirstVisitWithInputLockedAndIsGoneLater) {
    level->gameMc->gotoAndStop("main3");
    script().updatecheckFun();
    // Every redraw that holds input shows why: the bird on its way, never still on the fence.
    int locked = 0;
    for (int redraw = 0; redraw < 10; ++redraw) {
        loop.runFor(kRedrawMs);
        if (inputOn()) continue;
        ++locked;
        EXPECT_GT(art::currentFrame(gameAt("bird")), 1) << "redraw " << redraw;
    }
    EXPECT_GE(locked, 1);
    loop.runFor(1000);
    EXPECT_EQ(plays("birdfly"), 1);
    EXPECT_EQ(labelOf("bird"), "a2");
    EXPECT_EQ(saved("bird2"), 1);
    EXPECT_TRUE(inputOn());

    visit("main2");
    visit("main3");
    EXPECT_EQ(labelOf("bird"), "a2");
    EXPECT_TRUE(inputOn());
    loop.runFor(1000);
    EXPECT_EQ(plays("birdfly"), 1);

    given({{"puzzle25", 1}});
    visit("main2");
    visit("main3");
    EXPECT_EQ(labelOf("bird"), "a3");
}

TEST_F(Level26SpotPlay, OpeningTheDrawerIsAProgressStepAndItsCluttersWayGoesWithTheRoundsReward) {
    visit("main2");
    const int before = level->progress().procount;
    tap("mc1");
    EXPECT_FALSE(inputOn());
    loop.runFor(1000);
    EXPECT_EQ(level->progress().procount, before + 1);
    EXPECT_TRUE(shownIn("mc1.zoom3"));
    tap("mc1.zoom3");
    EXPECT_EQ(level->gameMc->currentLabel(), "zoom3");

    given({{"HidPuzvar2", 2}});
    visit("main1");
    visit("main2");
    EXPECT_EQ(labelOf("mc1"), "a2");
    EXPECT_FALSE(shownIn("mc1.zoom3"));
}

TEST_F(Level26SpotPlay, DoorOpensForTheTimingGamesRewardAndStaysOpen) {
    visit("main1");
    tap("door.hit");
    EXPECT_EQ(message(), 0);  // nothing arms the door before the game is won
    EXPECT_EQ(labelOf("door"), "a1");

    given({{"puzzle101", 1}});
    visit("main1");
    script().door1();
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(plays("glow1"), 1);
    loop.runFor(1000);
    EXPECT_EQ(plays("glow1"), 1);
    EXPECT_EQ(labelOf("door"), "a2");
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(saved("puzzle101"), 2);

    visit("main2");
    visit("main1");
    EXPECT_EQ(labelOf("door"), "a2");
    EXPECT_EQ(plays("glow1"), 1);
}

TEST_F(Level26SpotPlay, LeavingTheSceneDuringAnAnimationGivesInputBack) {
    visit("main5");
    tap("mc1");
    EXPECT_FALSE(inputOn());
    level->gameMc->gotoAndStop("main4");
    loop.runFor(kRedrawMs);
    EXPECT_TRUE(inputOn());
    // The step was saved with the tap: the next visit shows the cap open.
    visit("main5");
    EXPECT_EQ(labelOf("mc1"), "a2");
}

}  // namespace
}  // namespace qm::shell_test
