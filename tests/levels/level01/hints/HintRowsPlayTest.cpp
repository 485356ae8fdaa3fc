// Level 1's hint button through the real loop on the shipped art: for a handful of places and
// progress states, which row of the table answers, the kind and key it hands the engine,
// whether the host is asked to charge it, and what the player sees.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/HintEngine.h"
#include "tests/levels/HintAnswerCase.h"
#include "tests/levels/level01/puzzles/PlayHostFixture.h"

namespace qm::shell_test {
namespace {

using Sets = HintSets;

// Every step of scene 1 done, as a player who has finished there leaves it.
const Sets kMain1Done = {{"puzzle1a", 1}, {"puzzle1b", 1},  {"puzzle1c", 1}, {"puzzle4", 1},  {"puzzle5", 1},
                         {"puzzle8", 1},  {"puzzle9", 1},   {"puzzle9a", 1}, {"puzzle9b", 1}, {"puzzle9c", 1},
                         {"puzzle10", 1}, {"puzzle10a", 1}, {"ipuzzle1", 3}, {"puzzle6", 2},  {"puzzle7", 1},
                         {"ipuzzle2", 3}, {"ipuzzle2a", 1}, {"ipuzzle3", 4}, {"ipuzzle4", 3}, {"puzzle11", 3},
                         {"ipuzzle5", 7}, {"puzzle12", 1}};

class HintRowsPlay : public PlayHostFixture {
protected:
    void SetUp() override {
        PlayHostFixture::SetUp();
        attachPlaying("main1");
    }
    // The player stands on screen, with the close-up or inner window `panel` open ("" none).
    void standAt(const std::string& screen, const std::string& panel, const Sets& sets, bool hot = false) {
        go(screen);
        // Each state starts from a fresh level in hard mode, the mode levels are played in.
        level->resets();
        level->presetMode(true, level->mode()._Mediummode);
        for (const auto& [name, value] : sets) level->setVar(name, value);
        level->presetBranch(hot);
        Clip* layer = art::clip(at("panell"));
        ASSERT_TRUE(layer);
        if (panel.empty()) {
            layer->setVisible(false);
        } else {
            layer->setVisible(true);
            layer->gotoAndStop(panel);
        }
        loop.runFor(50);
        play.hints.clear();
    }
    void askHint() {
        press(level->panels().mcGamePlayUI->find("hint_btn"));
        loop.runFor(50);
    }
    const HintRowInfo* answered() const { return script().hintTable()->lastRow(); }
    Level1Script& script() const { return dynamic_cast<Level1Script&>(level->script()); }
    bool shows(const char* overlay) const { return at(overlay)->visible(); }
};

TEST_F(HintRowsPlay, TheFirstOpenStepOfThePlaceAnswersWithItsKindKeyAndCharge) {
    Sets main1Taken = {{"puzzle1a", 1}, {"puzzle1b", 1}, {"puzzle1c", 1}};
    Sets withMap = kMain1Done;
    withMap.push_back({"puzzle15", 3});
    const HintAnswerCase cases[] = {
        {"main1, objects taken", "main1", "", main1Taken, false, 4, 2, 4, true},
        // Scene 1 done with nothing left: the free nothing-more-here mark, never a charge.
        {"main1, all done", "main1", "", kMain1Done, false, 19, 3, 2790, false},
        {"main1, object 1 lying", "main1", "", {}, false, 1, 6, 437788, true},
        {"zoom4, second find needs a second tap",
         "zoom4",
         "",
         {{"puzzle61", 1}, {"puzzle62", 1}},
         false,
         3,
         2,
         61,
         true},
        {"zoom4, every find made",
         "zoom4",
         "",
         {{"puzzle61", 1}, {"puzzle62", 2}, {"puzzle63", 1}, {"puzzle64", 1}, {"puzzle65", 1}, {"puzzle66", 1}},
         false,
         0,
         0,
         0,
         false},
        {"main4, both steps done", "main4", "", {{"puzzle23", 2}, {"puzzle28", 3}}, false, 0, 0, 0, false},
        {"panel 1", "main1", "a1", {}, false, 1, -1, -1, false},
        {"panel 4 open", "main1", "a4", {}, false, 1, 3, 2701, true},
        {"iner1 done", "main1", "iner1", {{"ipuzzle1", 3}, {"puzzle5", 1}}, false, 5, 3, 2790, false},
        {"panel 16, cold branch", "main2", "a16", {{"puzzle16", 1}}, false, 0, 0, 0, false},
        {"panel 16, hot branch before its first step", "main2", "a16", {}, true, 0, 0, 0, false},
        {"panel 16, hot branch", "main2", "a16", {{"puzzle16", 1}}, true, 1, 2, 17, true},
        {"panel 28, two objects to place", "main3", "a28", {{"puzzle28", 1}}, false, 5, 1, 1443, true},
        {"panel 28, nothing left",
         "main3",
         "a28",
         {{"puzzle28", 1},
          {"puzzle28a", 1},
          {"puzzle28b", 1},
          {"puzzle1k", 1},
          {"puzzle27", 3},
          {"HidPuzvar", 2},
          {"puzzle1g", 1},
          {"puzzle1h", 1},
          {"puzzle1i", 1},
          {"puzzle1j", 1},
          {"puzzle24", 4},
          {"puzzle25", 3},
          {"puzzle26", 2}},
         false,
         0,
         0,
         0,
         false},
        {"iner8, all done", "main2", "iner8", {{"puzzle1e", 1}, {"ipuzzle8", 3}}, false, 0, 0, 0, false},
        // Scene 1 done with the old map in the bag (the maze's down button leads there): the
        // map, the way back. Last, as its charge is left unanswered.
        {"main1, all done, the map held", "main1", "", withMap, false, 18, 1, 1424, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standAt(c.screen, c.panel, c.sets, c.hot);
        if (std::string(c.name) == "panel 28, two objects to place") {
            // Object 43 in slot 2, object 41 in slot 5: the lower slot decides.
            for (auto [slot, object] : {std::pair{2, 43}, std::pair{5, 41}}) {
                auto item = at("mcContent.mcContainer.i" + std::to_string(slot));
                item->setVisible(true);
                art::frame(item, object);
            }
        }
        askHint();
        if (c.row == 0) {
            EXPECT_EQ(answered(), nullptr)
                << (answered() ? answered()->place + " " + std::to_string(answered()->number) : "");
            EXPECT_TRUE(play.hints.empty());
            EXPECT_FALSE(shows("BGHintpath_mc") || shows("FreeZoomHintpath_mc") || shows("InvenHintpath_mc"));
            continue;
        }
        ASSERT_NE(answered(), nullptr);
        EXPECT_EQ(answered()->place, c.panel[0] ? c.panel : c.screen);
        EXPECT_EQ(answered()->number, c.row);
        if (c.kind >= 0) {
            EXPECT_EQ(level->hints().ComeId, c.kind);
            EXPECT_EQ(level->hints().zoomID, c.key);
        }
        EXPECT_EQ(play.hints.size(), c.charged ? 1u : 0u);
        if (c.charged) {
            EXPECT_EQ(play.hints[0].key, c.key);
            EXPECT_EQ(play.hints[0].kind, c.kind);
        }
    }
}

TEST_F(HintRowsPlay, FreeRowsShowAtOnceAndChargedOnesOnlyWhenGranted) {
    standAt("main1", "a1", {});
    askHint();
    EXPECT_TRUE(shows("DownHintpath_mc"));  // the way out, free

    standAt("main1", "iner1", {{"ipuzzle1", 3}, {"puzzle5", 1}});
    askHint();
    EXPECT_TRUE(shows("FreeZoomHintpath_mc"));
    EXPECT_EQ(art::currentFrame(at("FreeZoomHintpath_mc")), 90);

    // Declined: nothing shows and the cleared displays stay cleared.
    standAt("main1", "a4", {});
    askHint();
    ASSERT_EQ(play.hints.size(), 1u);
    EXPECT_FALSE(shows("FreeZoomHintpath_mc"));
    play.hints[0].answer(false);
    EXPECT_FALSE(shows("FreeZoomHintpath_mc"));
    // Granted: the spot glows.
    askHint();
    ASSERT_EQ(play.hints.size(), 2u);
    play.hints[1].answer(true);
    EXPECT_TRUE(shows("FreeZoomHintpath_mc"));
    EXPECT_EQ(art::currentFrame(at("FreeZoomHintpath_mc")), 1);
}

TEST_F(HintRowsPlay, ADragHintMovesTheHandFromTheObjectsWindowWithInputHeld) {
    // Panel 6 with object 15 in the bar's first slot: the hand shows where it goes.
    standAt("main1", "a6", {{"puzzle4", 1}, {"puzzle5", 1}, {"ipuzzle1", 3}});
    auto item = at("mcContent.mcContainer.i1");
    item->setVisible(true);
    art::frame(item, 15);
    askHint();
    ASSERT_NE(answered(), nullptr);
    EXPECT_EQ(answered()->number, 4);
    ASSERT_EQ(play.hints.size(), 1u);
    EXPECT_EQ(play.hints[0].key, 1415);
    play.hints[0].answer(true);
    EXPECT_TRUE(shows("InvenHintpath_mc"));
    EXPECT_EQ(art::currentFrame(at("InvenHintpath_mc")), 11);
    // The hand starts at the window of the bar the object's slot lies in.
    auto start = at("InvenHintpath_mc.ImcHintVis" + std::to_string(level->hints().FHitHHno));
    ASSERT_TRUE(start);
    const double x0 = start->x();
    EXPECT_FALSE(level->gameMc->mouseEnabled());
    loop.runFor(HintEngine::kHandMs / 2);
    EXPECT_NE(start->x(), x0);
    loop.runFor(HintEngine::kHandMs / 2 + 100);
    EXPECT_TRUE(level->gameMc->mouseEnabled());
    EXPECT_DOUBLE_EQ(start->x(), x0);  // back at its window for the next time
}

TEST_F(HintRowsPlay, AnObjectLyingInAnotherSceneHidesTheWindowAndShowsThatScene) {
    // Panel 11 while object 2 still lies in main1: the panel hides, spot 82 glows.
    standAt("main1", "a11", {{"puzzle1a", 1}});
    askHint();
    ASSERT_NE(answered(), nullptr);
    EXPECT_EQ(answered()->number, 2);
    EXPECT_FALSE(at("panell")->visible());
    ASSERT_EQ(play.hints.size(), 1u);
    play.hints[0].answer(true);
    EXPECT_EQ(art::currentFrame(at("FreeZoomHintpath_mc")), 82);

    // iner7 asked from main1 while object 21 lies in main2: main2 shows first.
    standAt("main1", "iner7", {});
    askHint();
    ASSERT_NE(answered(), nullptr);
    EXPECT_EQ(answered()->place, "iner7");
    EXPECT_EQ(answered()->number, 1);
    EXPECT_FALSE(at("panell")->visible());
    EXPECT_EQ(label(), "main2");
    EXPECT_EQ(level->hints().DummyNo, 84);
}

TEST_F(HintRowsPlay, Panel27PointsAtTheBagWhileTheDrawerIsShutAndAtTheKeyOnceOpen) {
    const Sets state = {{"puzzle1k", 1}, {"puzzle27", 1}, {"HidPuzvar", 2}};
    standAt("main3", "a27", state);
    at("hiddenbox")->setX(-750);
    askHint();
    ASSERT_NE(answered(), nullptr);
    EXPECT_EQ(answered()->number, 4);
    EXPECT_TRUE(at("handmc")->visible());
    EXPECT_TRUE(play.hints.empty());

    standAt("main3", "a27", state);
    at("handmc")->setVisible(false);
    at("hiddenbox")->setX(810);
    askHint();
    ASSERT_NE(answered(), nullptr);
    EXPECT_EQ(answered()->number, 5);
    EXPECT_FALSE(at("handmc")->visible());
    ASSERT_EQ(play.hints.size(), 1u);
    EXPECT_EQ(level->hints().dragId, 36);
    EXPECT_TRUE(level->hints().invDrag);
}

// A hint paid for in the fireplace shows something, whatever the fireplace's state: a glow, a
// hand, a path from the bag, or the hint's text.
TEST_F(HintRowsPlay, EveryPaidHintInTheFireplaceShowsSomething) {
    const struct {
        const char* name;
        Sets sets;
        double drawerX;
        int carries;  // an object the bag holds, 0 none
    } states[] = {
        {"the wax key still lying", {}, -750, 0},
        {"the wax key in the bag", {{"puzzle1k", 1}}, -750, 39},
        {"the wax key in, the shelves unsearched", {{"puzzle1k", 1}, {"puzzle27", 1}}, -750, 0},
        {"the shelves searched, the drawer shut", {{"puzzle1k", 1}, {"puzzle27", 1}, {"HidPuzvar", 2}}, -750, 0},
        {"the drawer slid in", {{"puzzle1k", 1}, {"puzzle27", 1}, {"HidPuzvar", 2}}, 810, 0},
        {"a wrong key tried", {{"puzzle1k", 1}, {"puzzle27", 1}, {"HidPuzvar", 2}, {"puzzle71", 1}}, 810, 0},
        {"the back open, the gear lying",
         {{"puzzle1k", 1}, {"puzzle27", 2}, {"HidPuzvar", 2}, {"puzzle75", 1}},
         -750,
         0},
        {"the gear taken", {{"puzzle1k", 1}, {"puzzle27", 3}, {"HidPuzvar", 2}, {"puzzle75", 1}}, -750, 0},
    };
    const char* displays[] = {"BGHintpath_mc",   "FreeZoomHintpath_mc", "InvenHintpath_mc",
                              "DownHintpath_mc", "mcHintContainer",     "handmc"};
    for (const auto& st : states) {
        SCOPED_TRACE(st.name);
        standAt("main3", "a27", st.sets);
        for (const char* d : displays) at(d)->setVisible(false);
        at("hiddenbox")->setX(st.drawerX);
        if (st.carries) LevelObjectLayer::of(*level).bar().visibletrue(st.carries);
        askHint();
        const bool charged = !play.hints.empty();
        if (charged) {
            play.hints.back().answer(true);
            loop.runFor(50);
        }
        bool shown = false;
        for (const char* d : displays) shown = shown || at(d)->visible();
        EXPECT_TRUE(shown || !charged) << "charged, and nothing shows";
        EXPECT_TRUE(shown) << "the hint button answers with nothing; row " << (answered() ? answered()->number : 0)
                           << (charged ? ", charged" : "");
        loop.runFor(1500);  // a drag hint's hand keeps the hint button until it is back
    }
}

TEST_F(HintRowsPlay, ThePuzzleScreensTextHintIsPaidOnceAndSharedBetween52And53) {
    // On a puzzle screen the hint button is the puzzle bar's.
    auto askHint = [this] {
        press(level->panels().puzzle_design->find("hint_btn"));
        loop.runFor(50);
    };
    go("zoom51");
    play.hints.clear();
    askHint();
    ASSERT_EQ(play.hints.size(), 1u);
    EXPECT_EQ(play.hints[0].key, 1214);
    play.hints[0].answer(true);
    EXPECT_TRUE(at("mcHintContainer")->visible());
    EXPECT_EQ(art::currentFrame(at("mcHintContainer")), 14);
    EXPECT_EQ(art::textOf(at("mcHintContainer.lang_box.Txtbox1")), "L1_paid_hint_2");
    askHint();
    EXPECT_EQ(play.hints.size(), 1u);  // shown again without a charge
    EXPECT_TRUE(at("mcHintContainer")->visible());

    go("zoom52");
    askHint();
    ASSERT_EQ(play.hints.size(), 2u);
    EXPECT_EQ(play.hints[1].key, 1216);
    play.hints[1].answer(true);
    go("zoom53");
    askHint();
    EXPECT_EQ(play.hints.size(), 2u);
    EXPECT_EQ(art::currentFrame(at("mcHintContainer")), 16);
}

TEST_F(HintRowsPlay, Panel15PointsAtTheLockOnceItsTenDialsShowTheAnswer) {
    const Sets before = {{"puzzle15", 1}, {"puzzle1d", 1}, {"puzzle13", 2},
                         {"puzzle1f", 1}, {"ipuzzle6", 1}, {"puzzle14", 1}};
    standAt("main2", "a15", before);
    // The dials show from the lock's second step on, which puzzle15 = 1 stands for.
    art::label(at("panell.n15.mc15.mc15a"), "a2");
    if (!at("panell.n15.mc15.mc15a.a10")) GTEST_SKIP() << "panel 15's lock is not in the level's art";
    const int answer[] = {5, 2, 3, 1, 4, 4, 6, 2, 5, 3};
    for (int i = 0; i < 10; ++i) art::frame(at("panell.n15.mc15.mc15a.a" + std::to_string(i + 1)), answer[i]);
    askHint();
    ASSERT_NE(answered(), nullptr);
    EXPECT_EQ(answered()->number, 7);
    EXPECT_EQ(level->hints().zoomID, 2797);
    art::frame(at("panell.n15.mc15.mc15a.a4"), 2);
    askHint();
    ASSERT_NE(answered(), nullptr);
    EXPECT_EQ(answered()->number, 8);
    EXPECT_EQ(level->hints().zoomID, 1201);
}

}  // namespace
}  // namespace qm::shell_test
