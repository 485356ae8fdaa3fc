// Level 26's objects picked up as the player picks them: every place of the object table armed
// on its clip, tapped, flown into the bar under its name in virtual time, and its variable
// saved; the end rules that close a finished inner window and take its object away; the two
// close-ups that share a fuse and a wire; and a level left during a flight.
#include <gtest/gtest.h>

#include "level_kit/steps/StepRunner.h"
#include "levels/level26/objects/Level26ObjectTable.h"
#include "tests/levels/level26/objects/Level26ObjectsFixture.h"

namespace qm::shell_test {
namespace {

class Level26Pickups : public Level26ObjectsFixture {
protected:
    // The object's clip at its place, shown as the player finds it: a scene entered (its
    // refresh arms what lies there), an inner window opened by pressing its object in the bar
    // (its steps arm the reward), a close-up's content armed as its step does.
    std::shared_ptr<DisplayObject> showPlace(int id, const std::string& where, const std::string& clip, int opener) {
        if (where.rfind("main", 0) == 0) {
            art::visible(gameAt("panell"), false);
            if (label() != where)
                level->gameMc->gotoAndStop(where);
            else
                level->script().updatecheckFun();
            loop.runFor(kFrameMs);
            return gameAt(clip);
        }
        if (where.rfind("iner", 0) == 0) {
            art::visible(gameAt("panell"), false);
            pressItem(opener);
            loop.runFor(kFrameMs * 3);
            return gameAt("panell.mc." + clip);
        }
        showPanel(where);
        auto root = placeClip(gameAt("panell"), "n" + where.substr(1));
        auto object = placeClip(root, clip);
        object->setVisible(true);
        armStepPickups(*level, root, {level26Pickup(id, where)});
        return object;
    }
};

TEST_F(Level26Pickups, EveryPlaceFliesItsObjectIntoTheBarUnderItsNameAndSavesItsVariable) {
    const struct {
        int id;
        const char* where;
        const char* clip;  // from the place's root
        const char* variable;
        int takenAt;
        int after;   // after the end rules
        int leaves;  // the object the end rules take out of the bar (0 none)
    } cases[] = {
        {1, "a7", "mc7.obj7", "puzzle7", 3, 3, 0},        {2, "a9", "mc9.obj9a", "puzzle9", 2, 2, 0},
        {3, "a9", "mc9.obj9b", "puzzle9b", 1, 1, 0},      {4, "a9", "mc9.obj9c", "puzzle9c", 1, 1, 0},
        {5, "a9", "mc9.obj9d", "puzzle9d", 1, 1, 0},      {6, "a5", "mc5.obj5", "puzzle5", 2, 2, 0},
        {7, "main1", "mc5", "puzzle10", 1, 1, 0},         {8, "iner1", "iobj1", "ipuzzle1", 2, 3, 1},
        {9, "iner2", "iobj2", "ipuzzle2", 3, 4, 7},       {10, "a11", "mc11.obj11", "puzzle11", 2, 2, 0},
        {11, "iner3", "iobj3", "ipuzzle3", 2, 3, 10},     {13, "a13", "mc13.obj13a", "puzzle13a", 1, 1, 0},
        {14, "a13", "mc13.obj13", "puzzle13", 1, 1, 0},   {15, "a14", "mc14.obj14", "puzzle14", 2, 2, 0},
        {16, "a15", "mc15.obj15", "puzzle15", 2, 2, 0},   {17, "a16", "mc16.obj16", "puzzle16", 3, 3, 0},
        {19, "a19", "mc19.obj19", "puzzle19", 3, 3, 0},   {20, "a20", "mc20.obj20", "puzzle20", 1, 1, 0},
        {21, "a21", "mc21.obj21", "puzzle21", 1, 1, 0},   {22, "a22", "mc22.obj22", "puzzle22", 1, 1, 0},
        {23, "a23", "mc23.obj23", "puzzle23", 1, 1, 0},   {24, "a24", "mc24.obj24", "puzzle24", 2, 2, 0},
        {25, "a26", "mc26.obj26", "puzzle26", 2, 2, 0},   {25, "a28", "mc28.obj28", "puzzle28", 5, 5, 0},
        {26, "a34", "mc34.obj34", "puzzle34", 2, 2, 0},   {27, "a35", "mc35.obj35a", "puzzle35a", 1, 1, 0},
        {28, "a35", "mc35.obj35b", "puzzle35b", 1, 1, 0}, {29, "a35", "mc35.obj35c", "puzzle35c", 1, 1, 0},
        {30, "a37", "mc37.obj37", "puzzle37", 3, 3, 0},   {31, "a38", "mc38.obj38", "puzzle38", 4, 4, 0},
        {32, "a38", "mc38.obj38a", "puzzle38a", 1, 1, 0}, {33, "a39", "mc39.obj39", "puzzle39", 1, 1, 0},
        {34, "main4", "mc2", "puzzle4b", 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + c.where);
        if (c.leaves != 0) layer().bar().visibletrue(c.leaves);
        level->setVar(c.variable, c.takenAt - 1);
        auto clip = showPlace(c.id, c.where, c.clip, c.leaves);
        ASSERT_TRUE(clip && clip->visible());
        press(clip);
        loop.runFor(300);
        EXPECT_EQ(nameBox(), "L26_object_" + std::to_string(c.id));
        EXPECT_EQ(level->var(c.variable), c.takenAt - 1) << "the variable moves when the object lands";
        loop.runFor(kFlightMs);
        EXPECT_TRUE(holds(c.id));
        EXPECT_FALSE(clip->visible());
        EXPECT_EQ(saved(c.variable), c.after);
        EXPECT_FALSE(locked());
        if (c.leaves != 0) {
            EXPECT_FALSE(holds(c.leaves));
            EXPECT_FALSE(panell()->visible()) << "the finished window closes";
        } else {
            // Shown again, the place keeps the taken object hidden.
            clip = showPlace(c.id, c.where, c.clip, 0);
            EXPECT_FALSE(clip->visible());
        }
        layer().bar().visiblefalse(c.id);
    }
}

TEST_F(Level26Pickups, APressedObjectShowsItsNameAndTheThreeExaminedObjectsOpenTheirWindows) {
    level->gameMc->gotoAndStop("main1");
    layer().bar().visibletrue(32);
    pressItem(32);
    EXPECT_EQ(art::textOf(level->panels().mcGamePlayUI->find("txtobject_mc.txtObject")), "L26_object_32");
    EXPECT_FALSE(panell()->visible());
    const struct {
        int id;
        const char* window;
    } windows[] = {{1, "iner1"}, {7, "iner2"}, {10, "iner3"}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        art::visible(gameAt("panell"), false);
        layer().bar().visibletrue(w.id);
        pressItem(w.id);
        loop.runFor(kFrameMs * 2);
        EXPECT_TRUE(panell()->visible());
        EXPECT_EQ(panell()->currentLabel(), w.window);
        EXPECT_TRUE(holds(w.id)) << "an examined object stays in the bar";
        EXPECT_DOUBLE_EQ(level->panels().mcGamePlayUI->find("s_hint")->alpha(), 0.5);
    }
}

TEST_F(Level26Pickups, TheMediumBoxKeyOfSceneOneStaysHiddenInTheHardGame) {
    level->gameMc->gotoAndStop("main1");
    loop.runFor(kFrameMs);
    auto objk = gameAt("objk");
    ASSERT_TRUE(objk);
    EXPECT_FALSE(objk->visible());
    press(objk);
    loop.runFor(kFlightMs);
    EXPECT_FALSE(holds(35));
    EXPECT_THROW(level26Pickup(18), std::out_of_range);
    EXPECT_EQ(level26Pickup(25, "a28").clip, "mc28.obj28");
}

TEST_F(Level26Pickups, CloseUps32And33HandBackOnlyWhatTheyTookWhileTheOtherStillNeedsIt) {
    const struct {
        int panel, puzzle32, puzzle33;
        bool fuse, wire;  // 19 and 21 back in the bar
    } cases[] = {
        {32, 0, 0, false, false}, {32, 1, 0, true, false},  {32, 2, 0, true, true},
        {32, 2, 1, false, true},  {32, 2, 2, false, false}, {33, 0, 0, false, false},
        {33, 0, 1, true, false},  {33, 1, 2, false, true},  {33, 2, 2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.panel) + ": " + std::to_string(c.puzzle32) + "/" + std::to_string(c.puzzle33));
        level->setVar("puzzle32", c.puzzle32);
        level->setVar("puzzle33", c.puzzle33);
        level26HandBack(c.panel)(*level);
        level26HandBack(c.panel)(*level);  // a step run twice hands nothing over twice
        EXPECT_EQ(holds(19), c.fuse);
        EXPECT_EQ(holds(21), c.wire);
        EXPECT_EQ(held().size(), static_cast<std::size_t>(c.fuse) + static_cast<std::size_t>(c.wire));
        layer().bar().visiblefalse(19);
        layer().bar().visiblefalse(21);
    }
}

TEST_F(Level26Pickups, LeavingDuringAFlightKeepsTheObjectWhereItWas) {
    level->gameMc->gotoAndStop("main4");
    loop.runFor(kFrameMs);
    press(gameAt("mc2"));
    loop.runFor(300);
    ASSERT_TRUE(locked()) << "still in flight";
    leaveAndReturn();
    EXPECT_EQ(level->var("puzzle4b"), 0);
    EXPECT_FALSE(holds(34));
    EXPECT_FALSE(locked());
    // The wheel is still there to be taken.
    level->gameMc->gotoAndStop("main4");
    loop.runFor(kFrameMs);
    auto wheel = gameAt("mc2");
    ASSERT_TRUE(wheel && wheel->visible());
    press(wheel);
    loop.runFor(kFlightMs);
    EXPECT_TRUE(holds(34));
    leaveAndReturn();
    EXPECT_TRUE(holds(34));
    EXPECT_EQ(level->var("puzzle4b"), 1);
}

}  // namespace
}  // namespace qm::shell_test
