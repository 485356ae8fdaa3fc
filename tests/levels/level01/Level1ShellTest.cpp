// Level 1 as the engine runs it: its module built into the program with its shipped art,
// attached to a host the way the game page does it; its labels, its first screen and where
// it resumes.
#include <gtest/gtest.h>

#include "level_runtime/LevelSoundChannels.h"
#include "tests/levels/level01/Level1Fixture.h"

namespace qm::shell_test {
namespace {

using Level1Shell = Level1Fixture;

// Attaches the level to the fixture's host and reads back what that leaves behind: the timeline's
// labels, the variables, the state record and the host's walkthrough address. Saved progress has
// to be in host.games[1] before attach1, because attaching is what restores it. Called with false,
// attach1 leaves the timeline on start; called plainly on a fresh level it goes on to zoom3.
TEST_F(Level1Shell, ItsTimelineCarriesEveryScreenLabelInOrder) {
    attach1(false);
    std::vector<std::string> labels;
    for (const FrameLabel& l : level->gameMc->labels()) labels.push_back(l.name);
    const std::vector<std::string> expected = {"add",    "empty",  "start", "inst",      "game",  "main1",  "main2",
                                               "main3",  "main4",  "main5", "main6",     "main7", "main8",  "zoom1",
                                               "zoom2",  "zoom3",  "zoom4", "zoom5",     "zoom6", "zoom51", "zoom52",
                                               "zoom53", "zoom58", "reset", "complaint", "cong"};
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(label(), "start");
}

TEST_F(Level1Shell, AFreshLevelStartsWithTheIntroCutSceneAndItsMusic) {
    attach1();
    EXPECT_EQ(label(), "zoom3");
    EXPECT_EQ(level->navigation().currentlabel, "zoom3");
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "zoom3");
    EXPECT_EQ(host.fields.arrWalkthroughUrl.at(1).asText(),
              "https://video.example.invalid/quellmere/walkthrough/level-1-hard-cold");
    const auto playing = sound.playing();
    EXPECT_TRUE(std::any_of(playing.begin(), playing.end(), [](const SoundPlay& p) { return p.name == "MsoundBg3"; }));
    // The heads-up display is up with its clock.
    EXPECT_EQ(art::textOf(level->panels().mcGamePlayUI->find("timeText")), "00:00:00");
    loop.runFor(1000);
    EXPECT_EQ(art::textOf(level->panels().mcGamePlayUI->find("timeText")), "00:00:01");
}

// The record comes in with tasvar3 at 1, and attaching alone carries it to 3, in the variable and
// in the record alike. Medium mode is set on the host beforehand and must be off in both places
// afterwards.
TEST_F(Level1Shell, AfterTaskThreeItsFollowUpIsDoneAndMediumModeIsNeverKept) {
    host.fields.Hardmode = false;
    host.fields.Mediummode = true;
    Value record = savedRecord(false, true, "main3");
    for (const char* key : {"puzzle40"}) record.set(key, Value(3));
    record.set("panel6", Value(1));
    record.set("puzzle41", Value(2));
    record.set("panel1", Value(1));
    record.set("tasvar3", Value(1));
    host.games[1] = record;
    attach1();
    EXPECT_EQ(level->var("tasvar3"), 3);
    EXPECT_EQ(level->stateRecord().get("tasvar3").asInt(), 3);
    EXPECT_FALSE(level->mode()._Mediummode);
    EXPECT_FALSE(level->stateRecord().get("_Mediummode").asBool());
}

struct PointsCase {
    bool medium;
    int before;
    int after;
};

class Level1ProgressPoints : public Level1Shell, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(Level1ProgressPoints, AddsPointsByModeAndHowFarItHasCome) {
    attach1();
    level->presetMode(level->mode()._Hardmode, GetParam().medium);
    // progressPoints returns the gain and not the new total, so it is added to the points before:
    // without medium mode 67 gains 1 and makes 68.
    EXPECT_EQ(GetParam().before + level->script().progressPoints(GetParam().before), GetParam().after);
}

// The pairs sit on either side of a change in the rule: without medium mode the gain grows from 1
// at 67 to 2 at 68, with it the gain drops from 3 at 68 to 2 at 69.
INSTANTIATE_TEST_SUITE_P(Rule, Level1ProgressPoints,
                         ::testing::Values(PointsCase{false, 67, 68}, PointsCase{false, 68, 70},
                                           PointsCase{true, 68, 71}, PointsCase{true, 69, 71}));

}  // namespace
}  // namespace qm::shell_test
