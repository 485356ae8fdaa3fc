// The close-ups of scene 1 played through taps and drags: opening by a hotspot, pick-ups,
// objects used in a close-up's steps, chained and self-ending close-ups, closing.
#include <gtest/gtest.h>

#include "level_runtime/TaskBoard.h"
#include "tests/levels/level01/Level1PlayFixture.h"

namespace qm::shell_test {
namespace {

// Drives scene 1's close-ups from a saved record with taps and drags, then checks the level's
// variables, the visible clips and the sounds played. openScene1 comes first: it stores a record
// that is past the opening, attaches the level and then puts objects in the bar. A hotspot named
// mov and a number opens the panel of that number, whose inner clip is addressed by steps and
// stepLabel. Progress sits in the puzzle variables, so a test can start halfway by saving a value
// such as puzzle6 at 1.
class Scene1Panels : public Level1PlayFixture {
protected:
    // Scene 1 after its opening chain and the crow's line, with objects in the bar.
    void openScene1(std::vector<std::pair<std::string, int>> values = {}, std::vector<int> carried = {}) {
        // With these five values saved the opening chain does not start and the crow's line stays
        // closed, so a test's first tap reaches the scene. No test here passes one of these keys
        // again.
        values.insert(values.begin(), {{"puzzle3", 1}, {"puzzle2", 1}, {"ipuzzle7b", 1}, {"panel4", 1}, {"task1", 1}});
        host.games[1] = playedRecord("main1", values);
        attach1();
        ASSERT_EQ(label(), "main1");
        // The objects go in after attach1 because the bar belongs to the attached level; the half
        // second that follows lets it come to rest.
        for (int id : carried) objects().visibletrue(id);
        loop.runFor(500);
    }
    int played(const std::string& name) const {
        int n = 0;
        for (const SoundPlay& p : sound.history())
            if (p.name == name) ++n;
        return n;
    }
    // Looks through the clips i1 to i34 and counts the visible ones whose current frame equals the
    // object's number. A count, unlike a yes or no, shows up an object that was taken twice.
    int carried(int id) const {
        int n = 0;
        for (int k = 1; k <= 34; ++k) {
            auto item = at("mcContent.mcContainer.i" + std::to_string(k));
            if (item && item->visible() && art::currentFrame(item) == id) ++n;
        }
        return n;
    }
    std::string steps(int n) const {
        const std::string k = std::to_string(n);
        return "panell.n" + k + ".mc" + k + ".mc" + k + "a";
    }
    std::string stepLabel(int n) const {
        Clip* clip = art::clip(at(steps(n)));
        return clip ? clip->currentLabel() : "";
    }
    void settle() { loop.runFor(2000); }
};

TEST_F(Scene1Panels, AHotspotOpensItsPanelWhoseObjectIsTakenByOnePress) {
    openScene1();
    ASSERT_TRUE(tappable("mov5"));
    const int opened = played("panel");
    tap("mov5");
    EXPECT_EQ(played("panel"), opened + 1);
    EXPECT_EQ(panelFrame(), 5);
    EXPECT_TRUE(shows("panell.but"));
    ASSERT_TRUE(tappable("panell.n5.mc5.obj5"));
    tap("panell.n5.mc5.obj5");
    // The second press comes before the pick-up has been given time to settle, and must not put a
    // second copy in the bar.
    tap("panell.n5.mc5.obj5");
    settle();
    EXPECT_EQ(level->var("puzzle5"), 1);
    EXPECT_EQ(carried(5), 1) << "its set-up ran twice and armed one pick-up";
    EXPECT_FALSE(shows("panell.n5.mc5.obj5"));
    const int closed = played("Mclosebtn");
    tap("panell.but");
    EXPECT_EQ(played("Mclosebtn"), closed + 1);
    EXPECT_EQ(panelFrame(), 0);
    EXPECT_FALSE(shows("mov5")) << "the refresh hides an exhausted hotspot at once";
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "main1");
}

TEST_F(Scene1Panels, TheWellTakesObject15AndThenGivesObject6) {
    openScene1({}, {15});
    tap("mov6");
    loop.runFor(100);
    EXPECT_EQ(stepLabel(6), "a1");
    EXPECT_EQ(level->panels().spark1->parent(), at(steps(6) + ".spark").get())
        << "the sparkle marks where object 15 goes";
    tap(steps(6) + ".objtext");
    EXPECT_TRUE(shows("Mtxt"));
    EXPECT_EQ(art::currentFrame(at("Mtxt")), 8);
    drag(15, steps(6));
    EXPECT_EQ(level->var("puzzle6"), 1);
    EXPECT_EQ(carried(15), 0);
    settle();
    EXPECT_EQ(stepLabel(6), "a2");
    EXPECT_EQ(played("water_1"), 1);
    ASSERT_TRUE(tappable(steps(6) + ".obj6"));
    tap(steps(6) + ".obj6");
    settle();
    EXPECT_EQ(level->var("puzzle6"), 2);
    EXPECT_EQ(carried(6), 1);
    tap("panell.but");
    EXPECT_FALSE(shows("mov6"));
}

TEST_F(Scene1Panels, TheWellReopenedAfterObject15ShowsObject6ReadyAtOnce) {
    // puzzle6 at 1 is the state between the two halves: object 15 is in, object 6 not yet taken.
    // The panel must then open on a2 directly.
    openScene1({{"puzzle6", 1}});
    tap("mov6");
    loop.runFor(100);
    EXPECT_EQ(stepLabel(6), "a2");
    EXPECT_TRUE(tappable(steps(6) + ".obj6"));
    EXPECT_EQ(played("water_1"), 0) << "a finished step never plays again";
}

TEST_F(Scene1Panels, TakingObject8HidesItInThePanelAndInTheSceneWhileHotspot9Stays) {
    openScene1();
    tap("mov9");
    loop.runFor(100);
    tap("panell.n9.mc9.obj8");
    settle();
    EXPECT_EQ(level->var("puzzle9"), 1);
    EXPECT_FALSE(shows("panell.n9.mc9.obj8"));
    EXPECT_TRUE(shows("panell.n9.mc9.obj9"));
    tap("panell.but");
    EXPECT_FALSE(shows("mc9.obj8"));
    EXPECT_TRUE(shows("mc9.obj9"));
    EXPECT_TRUE(shows("mov9"));
}

struct HandBackCase {
    int ipuzzle2, ipuzzle3;
    bool handedBack;
};

// Object 7 comes back to the bar as long as ipuzzle2 or ipuzzle3 is still 0: with 1 and 0 one copy
// is held after the cut, with 1 and 1 none is.
TEST_F(Scene1Panels, TheHiveHandsObject7BackWhileAnInnerWindowStillNeedsIt) {
    for (const HandBackCase c :
         {HandBackCase{0, 0, true}, HandBackCase{1, 0, true}, HandBackCase{0, 1, true}, HandBackCase{1, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.ipuzzle2) + "," + std::to_string(c.ipuzzle3));
        openScene1({{"puzzle11", 1}, {"ipuzzle2", c.ipuzzle2}, {"ipuzzle3", c.ipuzzle3}}, {7});
        // The sound history runs on from one case to the next, so the cut is checked as one more
        // than before.
        const int cut = played("honeycut_1");
        tap("mov11");
        loop.runFor(100);
        ASSERT_EQ(stepLabel(11), "a2");
        drag(7, steps(11));
        EXPECT_EQ(level->var("puzzle11"), 2);
        settle();
        EXPECT_EQ(stepLabel(11), "a3");
        EXPECT_EQ(played("honeycut_1"), cut + 1);
        EXPECT_EQ(carried(7), c.handedBack ? 1 : 0);
        EXPECT_TRUE(tappable(steps(11) + ".obj14"));
        leaveLevel();
        sound.stopAll();
    }
}

TEST_F(Scene1Panels, TheThirstyCrowLeadsToPanel12WhichEndsTask1WithItsBanner) {
    openScene1({}, {6, 20});
    tap("mov7");
    loop.runFor(100);
    drag(6, steps(7));
    EXPECT_EQ(level->var("puzzle7"), 1);
    EXPECT_GE(played("crowdrink_1"), 1);
    settle();
    // The chained panel 12, with the same close button.
    ASSERT_EQ(panelFrame(), 12);
    EXPECT_EQ(stepLabel(12), "a1");
    EXPECT_TRUE(tappable("panell.but"));
    drag(20, steps(12));
    EXPECT_EQ(level->var("puzzle12"), 1);
    settle();
    EXPECT_EQ(level->var("tasvar1"), 1);
    EXPECT_EQ(panelFrame(), 0) << "panel 12 ends itself";
    EXPECT_FALSE(shows("mov12"));
    EXPECT_FALSE(shows("mov7"));
    EXPECT_TRUE(shows("taskcompl"));
    EXPECT_EQ(art::currentFrame(at("taskcompl.txt")), 4) << "the done tick";
    EXPECT_EQ(at("taskcompl")->x(), TaskBoard::kShownX);
    EXPECT_FALSE(inputOn());
    // The host's advert break ends: task 1 acknowledged, task 2 told, and the crow flies.
    level->tasks().funActionTaskCompleted();
    EXPECT_EQ(level->var("tasvar1"), 2);
    EXPECT_EQ(art::textOf(at("taskcompl.txt.lang_box.Txtbox1")), "L1_task_2");
    runUntilLabel("zoom1", 6000);
    EXPECT_EQ(level->var("puzzle2a"), 1);
}

// With puzzle7 saved at 1, hotspot 12 is the way back into panel 12 before object 20 has been used
// there. Nothing is used in this visit, so closing the panel leaves mov12 showing.
TEST_F(Scene1Panels, Panel12OpenedByItsHotspotTellsWhatItNeeds) {
    openScene1({{"puzzle7", 1}});
    ASSERT_TRUE(tappable("mov12"));
    tap("mov12");
    loop.runFor(100);
    EXPECT_EQ(panelFrame(), 12);
    tap(steps(12) + ".objtext");
    EXPECT_EQ(art::currentFrame(at("Mtxt")), 4);
    tap("panell.but");
    EXPECT_EQ(panelFrame(), 0);
    EXPECT_TRUE(shows("mov12"));
}

}  // namespace
}  // namespace qm::shell_test
