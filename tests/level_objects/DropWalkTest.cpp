// Releasing a dragged object over the drop table: the row whose place, object and step
// hold takes the object and raises its variable; anything else is a miss that changes
// nothing. Multi-part targets take their parts in either order; the forms level 26 needs
// (parts sounding first with a later completion, once-only and hidden-clip guards, staged
// targets) are rows of the same walk.
#include <gtest/gtest.h>

#include "tests/level_objects/ObjectsFixture.h"

namespace qm::objects_test {
namespace {

using DropWalkTest = ObjectsFixture;

std::string targetOf(const std::string& panel) {
    if (panel.starts_with("iner")) return "panell.mc";
    const std::string n = panel.substr(1);
    return "panell.n" + n + ".mc" + n + ".mc" + n + "a";
}

struct DropCase {
    const char* name;
    const char* scene;
    const char* panel;  // "" none open
    const char* step;   // the target's label
    int object;
    const char* hit;     // where mj is let go, from the target ("" the target)
    const char* raised;  // the variable raised by one, "" a miss
    const char* sound;   // the level effect played, "" none
};

class TableDrops : public DropWalkTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(TableDrops, TheRowWhosePlaceObjectAndStepHoldTakesTheObject) {
    const DropCase& c = GetParam();
    start(Value::object(), c.scene);
    level->setVar("ipuzzle3", 0);
    give({2, c.object, 9});
    openPanel(c.panel);
    auto target = level->gameMc->find(targetOf(c.panel));
    ASSERT_TRUE(target);
    target->asClip()->gotoAndStop(c.step);
    const bool hit = *c.raised != 0;
    const std::string var = hit ? c.raised : "ipuzzle1";
    level->setVar(var, 2);
    const int points = level->progress().procount;
    // A shown hint goes whenever a row's place and step hold.
    level->gameMc->find("mcHintContainer")->setVisible(true);

    dragOnto(2, *c.hit ? target->find(c.hit) : target);

    if (hit) {
        EXPECT_EQ(held(), (std::vector<int>{2, 9}));
        EXPECT_EQ(savedOrder(), (std::vector<int>{2, 9}));
        EXPECT_EQ(level->var(var), 3);
        EXPECT_EQ(level->stateRecord().get(var).asInt(), 3);
        EXPECT_EQ(level->progress().procount, points + 1);
        EXPECT_TRUE(target->asClip()->isPlaying());
        EXPECT_EQ(target->asClip()->currentLabel(), c.step);
        EXPECT_FALSE(inputOn());  // until the target's next step script
        EXPECT_EQ(art::currentFrame(level->panels().Invbox), 45);
        EXPECT_EQ(objects->drops().lastMatches(), 1);
        if (*c.sound) {
            EXPECT_EQ(plays(std::string(c.sound) + "_1"), 1);
        }
    } else {
        EXPECT_EQ(held(), (std::vector<int>{2, c.object, 9}));
        EXPECT_EQ(level->var(var), 2);
        EXPECT_EQ(level->progress().procount, points);
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(objects->drops().lastMatches(), 0);
    }
    // Whatever happened, the released item is back home.
    EXPECT_DOUBLE_EQ(bar().item(2)->x(), bar().homeX(2));
    EXPECT_DOUBLE_EQ(bar().item(2)->y(), bar().homeY(2));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TableDrops,
    ::testing::Values(DropCase{"WindowRowInAnyScene", "main3", "iner1", "a2", 5, "", "ipuzzle1", ""},
                      DropCase{"WindowRowAtAnotherStep", "main3", "iner1", "a1", 5, "", "", ""},
                      DropCase{"WindowRowWithTheWrongObject", "main1", "iner1", "a2", 6, "", "", ""},
                      DropCase{"WindowThreeThirdStep", "main2", "iner3", "a3", 8, "", "ipuzzle3", ""},
                      DropCase{"WindowFourWithItsSound", "main1", "iner4", "a2", 18, "", "ipuzzle4", "fire"},
                      DropCase{"CloseUpRowInItsScene", "main1", "a6", "a1", 15, "", "puzzle6", ""},
                      DropCase{"CloseUpRowInAnotherScene", "main2", "a6", "a1", 15, "", "", ""},
                      DropCase{"SecondStepOfAPanel", "main1", "a11", "a2", 7, "", "puzzle11", ""},
                      DropCase{"TheSameObjectAtTwoPanels", "main2", "a13", "a1", 21, "", "puzzle13", "candleheat"},
                      DropCase{"TheSameObjectAtTheOther", "main2", "a16", "a1", 21, "", "puzzle16", ""},
                      DropCase{"NeedObjectArea", "main3", "a24", "a3", 37, "objtext", "puzzle24", ""},
                      DropCase{"NeedObjectAreaMissedByTheContact", "main3", "a24", "a3", 37, "hit", "", ""},
                      DropCase{"APanelWithNoRows", "main1", "a8", "a1", 15, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct HintCase {
    const char* panel;
    int object;
    bool cleared;
};

class HintOnRelease : public DropWalkTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintOnRelease, GoesWhereARowsPlaceAndStepHoldEvenOnAMissAndStaysElsewhere) {
    start(Value::object(), "main1");
    give({GetParam().object});
    openPanel(GetParam().panel);
    auto target = level->gameMc->find(targetOf(GetParam().panel));
    pressItem(1);
    moveTo(centre(target));
    level->gameMc->find("mcHintContainer")->setVisible(true);  // a hint shown during the drag
    release();
    EXPECT_EQ(level->gameMc->find("mcHintContainer")->visible(), !GetParam().cleared);
    EXPECT_EQ(held(), (std::vector<int>{GetParam().object}));
}

INSTANTIATE_TEST_SUITE_P(Rows, HintOnRelease, ::testing::Values(HintCase{"a8", 15, false}, HintCase{"a6", 6, true}));

TEST_F(DropWalkTest, AMatchTakesTheLastSlotShowingTheObjectAndTheFirstOtherOne) {
    start(Value::object(), "main1");
    give({15});
    // Three items showing object 15 (as a stacked bar could).
    bar().occupy(2, 15);
    bar().occupy(3, 15);
    openPanel("a6");
    dragOnto(1, level->gameMc->find("panell.n6.mc6.mc6a"));
    EXPECT_EQ(held(), (std::vector<int>{15}));
}

class MultiPart : public DropWalkTest, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(MultiPart, TakesItsPartsInEitherOrderAndPlaysOnOnceBothAreIn) {
    start(Value::object(), "main3");
    give({41, 43});
    openPanel("a28");
    auto target = level->gameMc->find("panell.n28.mc28.mc28a");
    target->asClip()->gotoAndStop("a2");
    const std::vector<int> order = GetParam();
    auto slotOf = [this](int id) {
        for (int n = 1; n <= InventoryBar::kSlots; ++n)
            if (bar().objectIn(n) == id) return n;
        return 0;
    };
    dragOnto(slotOf(order[0]), target);
    const char* firstFlag = order[0] == 41 ? "puzzle28a" : "puzzle28b";
    const char* firstClip = order[0] == 41 ? "l1" : "l2";
    EXPECT_EQ(level->var(firstFlag), 1);
    EXPECT_EQ(level->stateRecord().get(firstFlag).asInt(), 1);
    EXPECT_TRUE(target->find(firstClip)->visible());
    EXPECT_EQ(plays("fixing_1"), 1);
    EXPECT_EQ(level->var("puzzle28"), 0);
    EXPECT_FALSE(target->asClip()->isPlaying());
    EXPECT_TRUE(inputOn());  // a part alone doesn't lock input
    EXPECT_EQ(held(), (std::vector<int>{order[1]}));

    dragOnto(1, target);
    EXPECT_TRUE(target->find("l1")->visible());
    EXPECT_TRUE(target->find("l2")->visible());
    EXPECT_EQ(plays("fixing_1"), 2);
    EXPECT_EQ(level->var("puzzle28"), 2);
    EXPECT_EQ(level->stateRecord().get("puzzle28").asInt(), 2);
    EXPECT_TRUE(target->asClip()->isPlaying());
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(held().empty());
}

INSTANTIATE_TEST_SUITE_P(Orders, MultiPart, ::testing::Values(std::vector<int>{41, 43}, std::vector<int>{43, 41}));

TEST_F(DropWalkTest, APartAlreadyPlacedIsNotTakenAgain) {
    start(Value::object(), "main3");
    give({41});
    level->setVar("puzzle28a", 1);
    openPanel("a28");
    auto target = level->gameMc->find("panell.n28.mc28.mc28a");
    target->asClip()->gotoAndStop("a2");
    dragOnto(1, target);
    EXPECT_EQ(held(), (std::vector<int>{41}));
    EXPECT_EQ(plays("fixing_1"), 0);
}

TEST_F(DropWalkTest, APartCountsAnyOverlapOfTheItemWhileARowNeedsItsContactArea) {
    start(Value::object(), "main3");
    give({41});
    openPanel("a28");
    auto target = level->gameMc->find("panell.n28.mc28.mc28a");
    target->asClip()->gotoAndStop("a2");
    // Only the item's far corner over the target's corner: its contact area is off it.
    auto item = bar().item(1);
    const Rect t = target->getBounds();
    const Rect i = item->getBounds();
    pressItem(1);
    const Point grab = stage.pointerPosition();
    moveTo({grab.x + (t.x - (i.x + i.width)) + 5, grab.y + (t.y - (i.y + i.height)) + 5});
    release();
    EXPECT_EQ(level->var("puzzle28a"), 1);
}

// ---------------------------------------------------------------- level 26's forms

class Level26Forms : public DropWalkTest {
protected:
    void SetUp() override {
        DropWalkTest::SetUp();
        rows = ObjectRows{};
        for (int id = 1; id <= 44; ++id) rows.names[id] = id;
        DropEntry parts =
            DropEntry::multiPart({"", "iner2"}, "panell.mc", "a2", {{2, "ipuzzle2a", "i1"}, {3, "ipuzzle2b", "i2"}},
                                 "ipuzzle2", 2, "attach", "hit");
        parts.partSoundFirst = true;
        parts.completionDelayMs = 150;
        // Object 7 is the one the parts go into: it is mended once they are all in.
        rows.slotCaptions = {{7, {{ge("ipuzzle2", 2)}}, "object 7, mended"}};
        DropGuard once;
        once.mediumOnly = true;
        once.onceFlag = "puzzle11c";
        once.alsoClip = "panell.n11.mc11.mc11a";
        once.alsoLabel = "a1";
        DropGuard hidden;
        hidden.hiddenClip = "panell.n26.mc26.mc26a.l3";
        rows.drops = {
            parts,
            DropEntry::row({"main1", "a11"}, "panell.n11.mc11.mc11a.h6", "a1", 35, "puzzle11", "", "", once),
            DropEntry::row({"main3", "a26"}, "panell.n26.mc26.mc26a", "a1", 20, "puzzle26", "", "hit", hidden),
            DropEntry::staged({"main5", ""}, "mc25", "puzzle25", {{"a1", 25, 1}, {"a2", 30, 2}}, "fix"),
        };
    }
};

TEST_F(Level26Forms, PartsSoundFirstAndCompleteAfterTheirDelay) {
    start(Value::object(), "main2");
    give({2, 3, 7});
    openPanel("iner2");
    auto target = level->gameMc->find("panell.mc");
    target->asClip()->gotoAndStop("a2");
    dragOnto(1, target->find("hit"));
    EXPECT_EQ(plays("attach_1"), 1);
    loop.runFor(200);
    EXPECT_EQ(level->var("ipuzzle2"), 0);
    dragOnto(1, target->find("hit"));
    EXPECT_TRUE(target->find("i2")->visible());
    EXPECT_EQ(level->var("ipuzzle2"), 0);  // not yet: 150 ms after the last part
    EXPECT_TRUE(inputOn());
    EXPECT_NE(std::string(bar().item(1)->caption()), "object 7, mended");
    loop.runFor(200);
    EXPECT_EQ(level->var("ipuzzle2"), 2);
    EXPECT_EQ(level->stateRecord().get("ipuzzle2").asInt(), 2);
    // The object they went into says so at once, though it stays in the bar.
    EXPECT_EQ(bar().objectIn(1), 7);
    EXPECT_EQ(std::string(bar().item(1)->caption()), "object 7, mended");
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(target->asClip()->currentLabel(), "a3");  // played on from a2 to its next step
}

TEST_F(Level26Forms, AOnceRowIsSpentByTryingItMatchOrMiss) {
    start(Value::object(), "main1");
    level->presetMode(level->mode()._Hardmode, true);
    give({36, 35});
    openPanel("a11");
    auto target = level->gameMc->find("panell.n11.mc11.mc11a.h6");
    dragOnto(1, target);  // the wrong object: a miss that spends the row
    EXPECT_EQ(level->var("puzzle11c"), 1);
    EXPECT_EQ(level->stateRecord().get("puzzle11c").asInt(), 1);
    dragOnto(2, target);
    EXPECT_EQ(level->var("puzzle11"), 0);
    EXPECT_EQ(held(), (std::vector<int>{36, 35}));
}

TEST_F(Level26Forms, AMediumRowIsNotTriedInHardMode) {
    start(Value::object(), "main1");
    give({35});
    openPanel("a11");
    dragOnto(1, level->gameMc->find("panell.n11.mc11.mc11a.h6"));
    EXPECT_EQ(level->var("puzzle11c"), 0);
    EXPECT_EQ(level->var("puzzle11"), 0);
}

TEST_F(Level26Forms, AHiddenClipGuardHoldsOnlyWhileTheClipIsHidden) {
    start(Value::object(), "main3");
    give({20, 20});
    openPanel("a26");
    auto target = level->gameMc->find("panell.n26.mc26.mc26a");
    target->find("l3")->setVisible(true);
    dragOnto(1, target->find("hit"));
    EXPECT_EQ(level->var("puzzle26"), 0);
    target->find("l3")->setVisible(false);
    dragOnto(1, target->find("hit"));
    EXPECT_EQ(level->var("puzzle26"), 1);
}

TEST_F(Level26Forms, AStagedTargetTakesEachStageOnceOnTheSceneOnly) {
    start(Value::object(), "main5");
    give({25, 30});
    auto target = level->gameMc->find("mc25");
    openPanel("a6");  // a shown panel hides the scene's targets
    dragOnto(1, target);
    EXPECT_EQ(level->var("puzzle25"), 0);
    closePanel();
    dragOnto(1, target);
    EXPECT_EQ(level->var("puzzle25"), 1);
    EXPECT_EQ(plays("fix_1"), 1);
    EXPECT_FALSE(inputOn());
    level->enabletrue();
    target->asClip()->gotoAndStop("a2");
    dragOnto(1, target);
    EXPECT_EQ(level->var("puzzle25"), 2);
    EXPECT_TRUE(held().empty());
}

}  // namespace
}  // namespace qm::objects_test
