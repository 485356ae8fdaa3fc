// Scene 1's close-ups 1 to 12 played as a player plays them: the six tools found in any order
// (the drawer opens at the last one), a level left during each tool's flight, the tool box
// tried with the drawer's tools in several orders, a level left while the key opens the box,
// and the door's key slot that achieves task 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level26/closeups/ToolFinds.h"
#include "tests/levels/level26/Level26CloseUpsFixture.h"

namespace qm::shell_test {
namespace {

// A find of close-up 1 to 6, or the pick-up of object 6 in close-up 5 (0).
constexpr int kTakeObject6 = 0;

class Scene1CloseUps : public Level26CloseUpsFixture {
protected:
    static constexpr double kFlightMs = ToolFinds::kFlightMs + 100;

    // The panel's tool, its content clip played on to it first where it is still shut.
    std::string toolOf(int k) {
        if (k == 5) {
            if (stepLabel(5) == "a1") tapIn(5, "mc5");
            loop.runFor(kSettleMs);
            return "mc5.obj5a";
        }
        if (k == 6) {
            if (level->var("puzzle6") < 1) drop(6, in(6, "mc6.hit"));
            loop.runFor(kSettleMs);
            return "mc6.obj6";
        }
        return "obj" + std::to_string(k);
    }
    void find(int k) {
        if (k == kTakeObject6) {
            open("main1", 5);
            if (stepLabel(5) == "a1") tapIn(5, "mc5");
            loop.runFor(kSettleMs);
            tapIn(5, "mc5.obj5");
            loop.runFor(kSettleMs);
            close();
            return;
        }
        open("main1", k);
        tapIn(k, toolOf(k));
        loop.runFor(kFlightMs);
        close();
    }
    void findAllSix() {
        for (int k : {1, 2, 3, 4, kTakeObject6, 5, 6}) find(k);
        ASSERT_EQ(level->var("HidPuzvar"), 2);
    }
    // Close-up 11 open with the drawer slid in over it.
    void drawerIn() {
        open("main1", 11);
        pressBag();
        ASSERT_EQ(gameAt("hiddenbox")->x(), SecretDrawer::kOpenX);
    }
};

TEST_F(Scene1CloseUps, TheSixToolsOpenTheDrawerAtTheLastFindInAnyOrder) {
    const std::vector<std::vector<int>> orders = {
        {1, 2, 3, 4, kTakeObject6, 5, 6},
        {kTakeObject6, 6, 5, 4, 3, 2, 1},
        {3, kTakeObject6, 1, 6, 4, 2, 5},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        for (const ToolFindRow& row : ToolFinds::rows()) given({{row.variable, 0}});
        given({{"puzzle5", 0}, {"HidPuzvar", 0}});
        objects().bar().visiblefalse(6);
        leaveAndReturn();  // the scene afresh, every hotspot back
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(level->var("HidPuzvar"), 0) << "before step " << i;
            find(order[i]);
        }
        EXPECT_EQ(saved("HidPuzvar"), 2);
        for (const ToolFindRow& row : ToolFinds::rows()) EXPECT_EQ(saved(row.variable), row.foundAt);
        for (int k = 1; k <= 6; ++k) EXPECT_FALSE(shownIn("mov" + std::to_string(k))) << "mov" << k;
    }
}

// A level resumed from its record shows its first scene without any refresh of it: the bag
// counts the finds of the record from there.
TEST_F(Scene1CloseUps, TheBagCountsTheRecordsFindsWhenTheSceneIsFirstShown) {
    given({{ToolFinds::rows()[0].variable, ToolFinds::rows()[0].foundAt},
           {ToolFinds::rows()[1].variable, ToolFinds::rows()[1].foundAt}});
    level->gameMc->gotoAndStop("main2");
    EXPECT_EQ(level->panels().mcGamePlayUI->find("bag")->caption(), "Inventory: 2/6 tools found");
}

// A find does not go into the bar, so its place says what was found and how many of the six
// are still to find, in the tools' own words, and the bag counts the finds wherever the player is.
TEST_F(Scene1CloseUps, EachFindSaysWhichToolItWasAndHowManyAreLeft) {
    const struct {
        int panel;
        const char* before;
        const char* after;
        const char* bag;
    } finds[] = {
        {3, "Where a found tool goes (the bag counts it): 6 of the six tools are still to find",
         "The vacuum cleaner is found (the bag counts it): 5 of the six tools are still to find",
         "Inventory: 1/6 tools found"},
        {1, "Where a found tool goes (the bag counts it): 5 of the six tools are still to find",
         "The axe is found (the bag counts it): 4 of the six tools are still to find", "Inventory: 2/6 tools found"},
        {4, "Where a found tool goes (the bag counts it): 4 of the six tools are still to find",
         "The toy robot is found (the bag counts it): 3 of the six tools are still to find",
         "Inventory: 3/6 tools found"},
        {2, "Where a found tool goes (the bag counts it): 3 of the six tools are still to find",
         "The hook is found (the bag counts it): 2 of the six tools are still to find", "Inventory: 4/6 tools found"},
        {kTakeObject6, "", "", "Inventory: 4/6 tools found"},
        {5, "Where a found tool goes (the bag counts it): 2 of the six tools are still to find",
         "The steel rope is found (the bag counts it): 1 of the six tools is still to find",
         "Inventory: 5/6 tools found"},
        {6, "Where a found tool goes (the bag counts it): 1 of the six tools is still to find",
         "The magnet is found: all six tools are found; the bag's secret drawer opens at the locked box",
         "Inventory: 6/6 tools found; press it at the locked box"},
    };
    const auto bag = [this] { return level->panels().mcGamePlayUI->find("bag")->caption(); };
    visit("main1");
    EXPECT_EQ(bag(), "Inventory: 0/6 tools found");
    for (const auto& f : finds) {
        SCOPED_TRACE("close-up " + std::to_string(f.panel));
        if (f.panel == kTakeObject6) {
            find(f.panel);
            EXPECT_EQ(bag(), f.bag);
            continue;
        }
        open("main1", f.panel);
        EXPECT_EQ(gameAt(in(f.panel, "i1"))->caption(), f.before);
        tapIn(f.panel, toolOf(f.panel));
        loop.runFor(kFlightMs);
        EXPECT_EQ(gameAt(in(f.panel, "i1"))->caption(), f.after);
        EXPECT_EQ(bag(), f.bag);
        close();
        EXPECT_EQ(bag(), f.bag);
    }
    // The box key used, the drawer never opens again: the bag is only the bag.
    drawerIn();
    dragItem(6, in(11, "mc11.hit"));
    loop.runFor(SecretDrawer::kCloseMs + 200);
    EXPECT_EQ(bag(), "Inventory");
    close();
    EXPECT_EQ(bag(), "Inventory");
}

// A find is tapped to be found and counted, never taken into the bar: its words say so.
TEST_F(Scene1CloseUps, EachToolToFindAsksToBeFoundNotTaken) {
    for (const ToolFindRow& row : ToolFinds::rows()) {
        SCOPED_TRACE(row.tool);
        open("main1", row.panel);
        const std::string clip = toolOf(row.panel);
        const std::string caption(gameAt(in(row.panel, clip))->caption());
        EXPECT_NE(caption.find(": find it (one of the six tools)"), std::string::npos) << caption;
        EXPECT_EQ(caption.find("take it"), std::string::npos) << caption;
        close();
    }
}

TEST_F(Scene1CloseUps, TheCupboardKeepsItsHotspotUntilBothItsToolAndItsObjectAreTaken) {
    for (bool objectFirst : {true, false}) {
        SCOPED_TRACE(objectFirst ? "object 6 first" : "the steel rope first");
        given({{"puzzle5", 0}, {"puzzle5a", 0}});
        objects().bar().visiblefalse(6);
        leaveAndReturn();
        find(objectFirst ? kTakeObject6 : 5);
        EXPECT_TRUE(shownIn("mov5"));
        EXPECT_EQ(level->var("HidPuzvar"), 0);
        find(objectFirst ? 5 : kTakeObject6);
        EXPECT_FALSE(shownIn("mov5"));
        EXPECT_TRUE(holds(6));
    }
}

TEST_F(Scene1CloseUps, TheSinkAsksForObjectSixAndTakesOnlyIt) {
    open("main1", 6);
    tapIn(6, "mc6.hit");
    EXPECT_EQ(message(), 19);
    loop.runFor(LevelTexts::kMessageMs + 100);
    drop(11, in(6, "mc6.hit"));
    EXPECT_EQ(level->var("puzzle6"), 0);
    EXPECT_TRUE(holds(11));
    drop(6, in(6, "mc6.hit"));
    loop.runFor(kSettleMs);
    EXPECT_EQ(saved("puzzle6"), 1);
    EXPECT_FALSE(holds(6));
    EXPECT_EQ(plays("ropeknot"), 1);
    EXPECT_TRUE(shownIn(in(6, "mc6.obj6")));
}

TEST_F(Scene1CloseUps, AToolTappedTwiceInItsFlightFliesOnceAndEndsHidden) {
    open("main1", 2);
    const int invents = plays("invent");
    tapIn(2, "obj2");
    EXPECT_FALSE(inputOn());
    tapIn(2, "obj2");
    loop.runFor(kFlightMs);
    EXPECT_EQ(plays("invent"), invents + 1);
    EXPECT_EQ(level->var("puzzle2"), 1);
    EXPECT_TRUE(inputOn());
    const auto tool = gameAt(in(2, "obj2"));
    const auto marker = gameAt(in(2, "i1"));
    EXPECT_EQ(tool->alpha(), 0);
    // Hidden, it lies over nothing the player must press (the rope of panel 5 lands on the
    // heads-up hint button).
    EXPECT_FALSE(tool->visible());
    EXPECT_EQ(tool->x(), marker->x());
    EXPECT_EQ(tool->y(), marker->y());
    // Found, a tap does nothing more.
    tapIn(2, "obj2");
    loop.runFor(kFlightMs);
    EXPECT_EQ(plays("invent"), invents + 1);
}

TEST_F(Scene1CloseUps, ALevelLeftInAToolsFlightKeepsTheToolToFindAgain) {
    for (const ToolFindRow& row : ToolFinds::rows()) {
        SCOPED_TRACE("close-up " + std::to_string(row.panel));
        if (row.panel == 6) given({{"puzzle5", 2}});
        open("main1", row.panel);
        tapIn(row.panel, toolOf(row.panel));
        loop.runFor(ToolFinds::kFlightMs / 2);
        leaveAndReturn();
        EXPECT_EQ(level->var(row.variable), row.foundAt - 1);
        EXPECT_TRUE(inputOn());
        open("main1", row.panel);
        tapIn(row.panel, toolOf(row.panel));
        loop.runFor(kFlightMs);
        EXPECT_EQ(saved(row.variable), row.foundAt);
        close();
    }
}

TEST_F(Scene1CloseUps, ARecordWithTheSixToolsButAShutDrawerOpensItOnEntry) {
    for (const ToolFindRow& row : ToolFinds::rows()) given({{row.variable, row.foundAt}});
    given({{"puzzle5", 2}, {"HidPuzvar", 0}});
    leaveAndReturn();
    EXPECT_EQ(saved("HidPuzvar"), 2);
}

TEST_F(Scene1CloseUps, TheToolBoxOpensOnlyByTheKeyWhateverTheOrder) {
    findAllSix();
    const std::vector<std::vector<int>> orders = {{6}, {1, 2, 3, 4, 5, 6}, {3, 5, 1, 4, 2, 6}};
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        for (int k = 1; k <= 6; ++k) given({{"puzzle7" + std::to_string(k), 0}});
        given({{"puzzle11", 0}});
        drawerIn();
        EXPECT_FALSE(shownIn("handmc"));
        for (int k : order) {
            SCOPED_TRACE("tool " + std::to_string(k));
            ASSERT_TRUE(shownIn("hiddenbox.i" + std::to_string(k)));
            const int sounds = plays("h" + std::to_string(k));
            dragItem(k, in(11, "mc11.hit"));
            EXPECT_EQ(saved("puzzle7" + std::to_string(k)), 1);
            EXPECT_FALSE(shownIn("hiddenbox.i" + std::to_string(k)));
            loop.runFor(kSettleMs);
            // Cutter and hammer sound at the drop and again on their clip's way.
            EXPECT_EQ(plays("h" + std::to_string(k)), sounds + (k <= 2 ? 2 : 1));
            if (k == 6) break;
            EXPECT_EQ(saved("puzzle7" + std::to_string(k)), 2);
            EXPECT_TRUE(shownIn("failpanel"));
            EXPECT_EQ(frameAt("failpanel"), k);
            EXPECT_EQ(level->var("puzzle11"), 0);
            loop.runFor(2500);
            EXPECT_FALSE(shownIn("failpanel"));
            EXPECT_TRUE(inputOn());
        }
        loop.runFor(SecretDrawer::kCloseMs + 200);
        EXPECT_EQ(gameAt("hiddenbox")->x(), SecretDrawer::kClosedX);
        EXPECT_EQ(saved("puzzle11"), 1);
        EXPECT_EQ(stepLabel(11), "a2");
        EXPECT_TRUE(shownIn(in(11, "mc11.obj11")));
        EXPECT_TRUE(inputOn());
        // The key used, the drawer no longer comes.
        pressBag();
        EXPECT_EQ(gameAt("hiddenbox")->x(), SecretDrawer::kClosedX);
        close();
    }
}

TEST_F(Scene1CloseUps, ATriedToolShowsItsEndAndItsFailureOnlyOnce) {
    findAllSix();
    drawerIn();
    dragItem(3, in(11, "mc11.hit"));
    loop.runFor(kSettleMs + 2500);
    close();
    open("main1", 11);
    EXPECT_EQ(labelOf(in(11, "mc11.h3")), "a2");
    EXPECT_FALSE(shownIn("failpanel"));
}

TEST_F(Scene1CloseUps, OnlyTheDraggedToolIsTriedAndOnlyOverTheBox) {
    findAllSix();
    drawerIn();
    // Tool 1 rests over the box in the open drawer; tool 5 let go above the box tries nothing.
    const auto box = gameAt(in(11, "mc11.hit"));
    ASSERT_TRUE(gameAt("hiddenbox.i1")->hitTestObject(*box));
    const Rect b = box->getBounds();
    dragItemTo(5, {b.x + b.width / 2, b.y - 120});
    loop.runFor(kSettleMs);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(level->var("puzzle7" + std::to_string(k)), 0) << k;
    EXPECT_TRUE(shownIn("hiddenbox.i5")) << "back in its place";
    dragItem(4, in(11, "mc11.hit"));
    EXPECT_EQ(level->var("puzzle74"), 1);
    for (int k : {1, 2, 3, 5, 6}) EXPECT_EQ(level->var("puzzle7" + std::to_string(k)), 0) << k;
}

TEST_F(Scene1CloseUps, ALevelLeftWhileTheKeyOpensTheBoxFinishesTheOpeningNextTime) {
    findAllSix();
    drawerIn();
    dragItem(6, in(11, "mc11.hit"));
    leaveAndReturn();
    EXPECT_EQ(level->var("puzzle11"), 0);
    open("main1", 11);
    EXPECT_EQ(saved("puzzle11"), 1);
    EXPECT_EQ(stepLabel(11), "a2");
    ASSERT_TRUE(shownIn(in(11, "mc11.obj11")));
    tapIn(11, "mc11.obj11");
    loop.runFor(kSettleMs);
    EXPECT_TRUE(holds(10));
    EXPECT_EQ(saved("puzzle11"), 2);
}

TEST_F(Scene1CloseUps, TheToolBoxCountsAsSeenAndPointsAtTheBag) {
    open("main1", 11);
    EXPECT_EQ(saved("puzzle11a"), 1);
    EXPECT_FALSE(shownIn("handmc")) << "before the six finds";
    tapIn(11, "mc11.hit");
    EXPECT_EQ(message(), 16);
    close();
    findAllSix();
    open("main1", 11);
    EXPECT_TRUE(shownIn("handmc"));
    EXPECT_FALSE(gameAt("handmc")->mouseEnabled()) << "the pointer takes no press";
    pressBag();
    EXPECT_FALSE(shownIn("handmc"));
}

TEST_F(Scene1CloseUps, TheViewOutOfTheWindowIsSeenOnce) {
    for (int i = 0; i < 2; ++i) {
        open("main1", 8);
        EXPECT_EQ(saved("puzzle8"), 1);
        close();
    }
    EXPECT_TRUE(shownIn("mov8"));
}

TEST_F(Scene1CloseUps, TheBookcaseTakesTwoTapsAndGivesTheToolbox) {
    open("main1", 7);
    tapIn(7, "mc7");
    loop.runFor(kSettleMs);
    EXPECT_EQ(stepLabel(7), "a2");
    tapIn(7, "mc7");
    loop.runFor(kSettleMs);
    EXPECT_EQ(stepLabel(7), "a3");
    EXPECT_EQ(plays("bookcome"), 1);
    EXPECT_EQ(plays("bookopen"), 1);
    tapIn(7, "mc7.obj7");
    loop.runFor(kSettleMs);
    EXPECT_TRUE(holds(1));
    EXPECT_EQ(saved("puzzle7"), 3);
    close();
    EXPECT_FALSE(shownIn("mov7"));
}

TEST_F(Scene1CloseUps, TheKeyInTheSlotAchievesTaskOneOnceEvenWhenLeftMidway) {
    for (bool leaveMidway : {false, true}) {
        SCOPED_TRACE(leaveMidway ? "left midway" : "played out");
        given({{"puzzle12", 0}, {"tasvar1", 0}});
        leaveAndReturn();  // the scene afresh, the slot's hotspot back
        open("main1", 12);
        tapIn(12, "mc12.hit");
        EXPECT_EQ(message(), 4);
        loop.runFor(LevelTexts::kMessageMs + 100);
        drop(11, in(12, "mc12.hit"));
        EXPECT_EQ(saved("puzzle12"), 1);
        if (leaveMidway) {
            leaveAndReturn();
        } else {
            loop.runFor(kSettleMs);
            EXPECT_EQ(stepLabel(12), "a2");
            EXPECT_EQ(plays("keyinsert"), 1);
        }
        EXPECT_EQ(saved("tasvar1"), 1);
        if (!leaveMidway) {
            // The task banner holds input until the task is acknowledged and it slides out.
            loop.runFor(10000);
            EXPECT_TRUE(inputOn());
            EXPECT_NE(std::string(gameAt(in(12, "mc12"))->caption()).find("go on to the hall"), std::string::npos);
            close();
        }
        EXPECT_FALSE(shownIn("mov12"));
        // The way on is said where the door shows, and it is a control the scene offers.
        EXPECT_EQ(gameAt("mc8")->caption(), "The front door, open: go on to the hall");
        EXPECT_TRUE(shownIn("main2"));
        EXPECT_EQ(gameAt("main2")->caption(), "Go to the hall");
    }
}

}  // namespace
}  // namespace qm::shell_test
