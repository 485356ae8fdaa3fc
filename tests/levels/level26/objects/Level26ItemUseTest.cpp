// Level 26's item-use rows as the player meets them: an object dragged with the finger onto a
// target of a close-up, an inner window or a scene is taken when it is the right one and the
// target waits for it, and goes back to its slot otherwise; the parts of a multi-part target
// in any order; and a level left between the last part and the target's completion.
#include <gtest/gtest.h>

#include "tests/levels/level26/objects/Level26ObjectsFixture.h"

namespace qm::shell_test {
namespace {

class Level26ItemUse : public Level26ObjectsFixture {
protected:
    // The target of a row where it is played: a close-up ("a14"), an inner window ("iner3",
    // its content from the art) or a scene clip (where "" : no close-up shown).
    std::shared_ptr<Clip> target(const std::string& scene, const std::string& where, const std::string& path) {
        if (label() != scene) {
            level->gameMc->gotoAndStop(scene);
            loop.runFor(500);  // the scene's spots settle
        }
        if (where.empty()) {
            art::visible(gameAt("panell"), false);
            // The scene's own spot where its art has one.
            if (auto spot = level->gameMc->findAs<Clip>(path); spot && spot->hasLabel("a1")) return spot;
            return placeTarget(level->gameMc, path, 3);
        }
        showPanel(where);
        if (where.rfind("iner", 0) == 0) return level->gameMc->findAs<Clip>("panell.mc");
        // The close-up's own content where its art has it.
        if (auto content = level->gameMc->findAs<Clip>("panell." + path); content && content->hasLabel("a1"))
            return content;
        return placeTarget(gameAt("panell"), path, 3);
    }
    static std::shared_ptr<DisplayObject> dropArea(const std::shared_ptr<Clip>& t, bool onItself) {
        return onItself ? std::static_pointer_cast<DisplayObject>(t) : t->find("hit");
    }
};

TEST_F(Level26ItemUse, TheRightObjectIsTakenWhereItIsAwaitedAndEveryOtherDropChangesNothing) {
    const struct {
        const char* scene;
        const char* where;  // "" the scene itself
        const char* path;   // below panell, or gameMc for a scene clip
        int step;           // the label the target waits at
        int right, wrong;
        const char* variable;
        bool onItself;  // the target itself takes the drop, not its `hit`
    } cases[] = {
        {"main1", "iner3", "", 1, 9, 8, "ipuzzle3", false},
        {"main1", "a6", "n6.mc6", 1, 6, 11, "puzzle6", false},
        {"main2", "a17", "n17.mc17", 2, 14, 12, "puzzle17", false},
        {"main3", "a29", "n29.mc29", 2, 25, 20, "puzzle29", false},
        {"main4", "a38", "n38.mc38", 2, 29, 30, "puzzle38", true},
        {"main4", "", "mc1", 1, 26, 34, "puzzle4a", true},
        {"main5", "", "mc4", 2, 17, 32, "puzzle5d", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.where + " " + c.path);
        auto t = target(c.scene, c.where, c.path);
        ASSERT_TRUE(t);
        layer().bar().visibletrue(c.right);
        layer().bar().visibletrue(c.wrong);
        const std::string waits = "a" + std::to_string(c.step);
        const std::string later = "a" + std::to_string(c.step + 1);

        // The wrong object: nothing taken, nothing set, the object back in its slot.
        t->gotoAndStop(waits);
        const Point area = centre(dropArea(t, c.onItself));
        dragItem(c.wrong, area);
        loop.runFor(kFrameMs);
        EXPECT_TRUE(holds(c.wrong));
        EXPECT_EQ(level->var(c.variable), 0);
        EXPECT_EQ(t->currentLabel(), waits);
        // The right object once the target has moved past its wait: used up, nothing happens.
        t->gotoAndStop(later);
        dragItem(c.right, area);
        loop.runFor(kFrameMs);
        EXPECT_TRUE(holds(c.right));
        EXPECT_EQ(level->var(c.variable), 0);
        // The right object at its wait: taken, its variable raised and saved, the target on.
        t->gotoAndStop(waits);
        dragItem(c.right, area);
        loop.runFor(kFrameMs);
        EXPECT_FALSE(holds(c.right));
        EXPECT_TRUE(holds(c.wrong));
        EXPECT_EQ(saved(c.variable), 1);
        EXPECT_TRUE(t->isPlaying() || t->currentFrame() > c.step);
        level->enabletrue();
        level->setVar(c.variable, 0);
        layer().bar().visiblefalse(c.wrong);
    }
}

TEST_F(Level26ItemUse, ThePartsGoInInAnyOrderAndOnlyTheLastOneCompletesTheTarget) {
    auto funnel = target("main3", "a25", "n25.mc25");
    for (int id : {23, 24}) layer().bar().visibletrue(id);
    drag(23, funnel->find("hit"));
    EXPECT_EQ(saved("puzzle25b"), 1);
    loop.runFor(200);
    EXPECT_EQ(level->var("puzzle25"), 0);
    EXPECT_EQ(funnel->currentLabel(), "a1");
    drag(24, funnel->find("hit"));
    EXPECT_EQ(level->var("puzzle25a"), 1);
    loop.runFor(200);
    EXPECT_EQ(saved("puzzle25a"), 1);
    EXPECT_EQ(saved("puzzle25"), 1);
    EXPECT_TRUE(locked()) << "the target plays on";
    EXPECT_TRUE(held().empty());
}

TEST_F(Level26ItemUse, TwoPartsPlacedWithinTheDelayPlayTheTargetOnce) {
    auto funnel = target("main3", "a25", "n25.mc25");
    funnel->setTotalFrames(30);
    // Released straight onto the drop area, 100 ms apart: two checks, the second one finding
    // the target already under way.
    for (int id : {23, 24}) {
        layer().bar().visibletrue(id);
        auto item = layer().bar().item(slotOf(id));
        const Point to = centre(funnel->find("hit"));
        const Point at = centre(item);
        item->setX(item->x() + to.x - at.x);
        item->setY(item->y() + to.y - at.y);
        layer().drops().walk(item, id);
        loop.runFor(100);
    }
    EXPECT_EQ(level->var("puzzle25"), 1);
    loop.runFor(60);  // past the second check
    EXPECT_GT(funnel->currentFrame(), 2) << "the second check does not start the target again";
}

TEST_F(Level26ItemUse, LeavingBeforeTheLastPartCompletesItsTargetKeepsThatPartInTheBar) {
    level->gameMc->gotoAndStop("main1");
    level->setVar("ipuzzle2", 1);
    auto content = target("main1", "iner2", "");
    content->gotoAndStop("a2");
    for (int id : {5, 3, 2, 4}) layer().bar().visibletrue(id);
    for (int id : {5, 3, 2}) {
        drag(id, content->find("hit"));
        loop.runFor(200);
    }
    drag(4, content->find("hit"));
    EXPECT_FALSE(holds(4));
    leaveAndReturn();  // within the 150 ms
    EXPECT_TRUE(holds(4));
    EXPECT_FALSE(holds(2));
    EXPECT_EQ(level->var("ipuzzle2c"), 0);
    EXPECT_EQ(level->var("ipuzzle2a"), 1);
    EXPECT_EQ(level->var("ipuzzle2"), 1);
    // The window waits for it again, and the last part completes it.
    content = target("main1", "iner2", "");
    content->gotoAndStop("a2");
    drag(4, content->find("hit"));
    loop.runFor(200);
    EXPECT_EQ(saved("ipuzzle2"), 2);
    leaveAndReturn();
    EXPECT_EQ(level->var("ipuzzle2"), 2);
    EXPECT_FALSE(holds(4));
}

}  // namespace
}  // namespace qm::shell_test
