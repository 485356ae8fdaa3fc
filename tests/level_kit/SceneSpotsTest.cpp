// The kit's spot machine on a small spot of its own: a lamp in scene 1 whose rests a1, a2, a3
// (frames 1, 3, 4) and cue s1 (frame 2) follow its rows: a tap lights it (v, a progress step,
// "click"), it lights by itself while y is set, a lit lamp flickers on while x is set, and a
// broken one (z) shows a3.
#include <gtest/gtest.h>

#include "level_kit/spots/SceneSpots.h"
#include "tests/level_kit/KitFixture.h"

namespace qm::kit_test {
namespace {

class SceneSpotsTest : public KitFixture {
public:
    std::shared_ptr<Clip> lamp;
    std::unique_ptr<SceneSpots> spots;

    void SetUp() override {
        KitFixture::SetUp();
        host.sounds = {"click_1", "hum_1"};
        lamp = makeClip("lamp", 4, {{"a1", 1}, {"s1", 2}, {"a2", 3}, {"a3", 4}});
        lamp->addChild(makeClip("bulb"));
        lamp->find("bulb")->setVisible(false);
        gameMc->addChild(lamp);

        SpotTap light;
        light.variable = "v";
        light.value = 1;
        light.progressStep = true;
        light.sound = "click";
        SpotRest off;
        off.moveOn = VarTest{{ge("v", 1)}};
        off.tap = light;
        off.playOn = SpotPlayOn{{{ge("y", 1)}}, "click"};
        SpotRest lit;
        lit.sets = {{{{lt("u", 1)}}, {{"u", 1}}}};
        lit.visibility = {{"bulb", {{ge("v", 1)}}, true, false}};
        lit.playOn = SpotPlayOn{{{ge("x", 1)}}, ""};
        SpotSpec spec;
        spec.name = "lamp";
        spec.scene = "main1";
        spec.clip = "lamp";
        spec.rests = {off, lit, SpotRest{}};
        spec.soundCues = {"hum"};
        spec.preset = SpotPreset{{{ge("z", 1)}}, "a3"};
        spots = std::make_unique<SceneSpots>(*level, std::vector<SpotSpec>{spec});
    }
    int heard(const std::string& name) const {
        return static_cast<int>(std::count(host.played.begin(), host.played.end(), name + "_1"));
    }
};

TEST_F(SceneSpotsTest, ATapPlaysTheStepWithInputLockedUntilTheNextRest) {
    gameMc->gotoAndStop("main2");
    spots->refresh();
    redraw();
    press(lamp);
    EXPECT_EQ(level->var("v"), 0) << "a spot of another scene is not bound";

    gameMc->gotoAndStop("main1");
    spots->refresh();
    redraw();
    const int before = level->progress().procount;
    press(lamp);
    EXPECT_EQ(level->var("v"), 1);
    EXPECT_EQ(level->progress().procount, before + 1);
    EXPECT_EQ(heard("click"), 1);
    EXPECT_TRUE(inputLocked());
    redraw();
    redraw();
    EXPECT_EQ(heard("hum"), 1);
    EXPECT_EQ(lamp->currentLabel(), "a2");
    EXPECT_FALSE(inputLocked());
    EXPECT_EQ(level->var("u"), 1);
    EXPECT_TRUE(lamp->find("bulb")->visible());
    press(lamp);  // a lit lamp has no tap
    EXPECT_EQ(heard("click"), 1);
}

TEST_F(SceneSpotsTest, ADoneStepShowsAtOnceWithoutItsAnimation) {
    level->setVar("v", 1);
    spots->refresh();
    redraw();
    EXPECT_EQ(lamp->currentLabel(), "a2");
    EXPECT_FALSE(lamp->isPlaying());
    EXPECT_EQ(heard("hum"), 0);

    level->setVar("z", 1);
    spots->refresh();
    EXPECT_EQ(lamp->currentLabel(), "a3");
}

TEST_F(SceneSpotsTest, ARunDuringItsAnimationStartsNothingAgain) {
    level->setVar("y", 1);
    spots->refresh();
    redraw();            // the rest at a1 runs: the lamp lights by itself
    spots->run("lamp");  // a step of the level sets it going as well, at once
    EXPECT_TRUE(inputLocked());
    redraw();
    spots->run("lamp");  // and a moment later
    redraw();
    redraw();
    EXPECT_EQ(heard("click"), 1);
    EXPECT_EQ(heard("hum"), 1);
    EXPECT_EQ(lamp->currentLabel(), "a2");
    EXPECT_FALSE(inputLocked());
}

TEST_F(SceneSpotsTest, AnAnimationsLockGoesWithItsClip) {
    level->setVar("v", 1);
    level->setVar("x", 1);
    spots->refresh();
    redraw();
    EXPECT_TRUE(lamp->isPlaying());
    EXPECT_TRUE(inputLocked());
    gameMc->removeChild(lamp.get());
    EXPECT_FALSE(inputLocked());
}

}  // namespace
}  // namespace qm::kit_test
