// Level 1's controls as a finger reaches them on the shipped art: the settings panel closed
// while it slides in, the heads-up display's controls over their whole boxes, the drawer
// parked off the screen, and the inventory slots the host re-arms after a resume.
#include <gtest/gtest.h>

#include "level_runtime/PlayClock.h"
#include "level_runtime/SecretDrawer.h"
#include "tests/levels/level01/Level1PlayFixture.h"

namespace qm::shell_test {
namespace {

class InputReach : public Level1PlayFixture {
protected:
    // Scene 2 with the opening and the crow's line behind, nothing open over it.
    void playScene2() {
        host.games[1] =
            playedRecord("main2", {{"ipuzzle7b", 1}, {"puzzle2", 1}, {"puzzle3", 1}, {"panel4", 1}, {"task1", 1}});
        attach1();
        loop.runFor(6000);
        ASSERT_EQ(label(), "main2");
    }
    bool reaches(double x, double y, const DisplayObject& o) {
        for (DisplayObject* p = stage.objectUnderPoint(x, y); p; p = p->parent())
            if (p == &o) return true;
        return false;
    }
    void tapOn(const DisplayObject& o) {
        Rect b = o.getBounds();
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        stage.pointerMove(x, y);
        stage.pointerDown(x, y);
        stage.pointerUp(x, y);
        loop.runFor(0);
    }
};

TEST_F(InputReach, TheSettingsPanelClosesWhileItSlidesInAndGivesTheSceneBack) {
    playScene2();
    ASSERT_TRUE(tappable("mov14"));
    for (double closeAt : {100.0, 500.0, 1000.0}) {
        SCOPED_TRACE(closeAt);
        tapOn(*level->panels().mcGamePlayUI->find("Menu"));
        ASSERT_TRUE(level->panels().settingMc->visible());
        loop.runFor(closeAt);
        if (closeAt < PlayClock::kSettingsSlideMs) {
            EXPECT_FALSE(tappable("mov14"));  // the slide holds the scene
        }
        tapOn(*level->panels().settingMc->find("cbtn"));
        EXPECT_FALSE(level->panels().settingMc->visible());
        EXPECT_TRUE(tappable("mov14"));
        loop.runFor(1000);
        EXPECT_TRUE(tappable("mov14"));
    }
}

// While the menu shows, the clock stands; so nothing under it may be played: every control of
// the level but the menu's own (the scene, the heads-up display, the bag, an open close-up)
// lies under it, and all of it takes presses again, the clock counting, once the menu goes.
TEST_F(InputReach, TheMenuCoversTheWholeLevelUntilItCloses) {
    playScene2();
    for (bool closeUpOpen : {false, true}) {
        SCOPED_TRACE(closeUpOpen ? "over a close-up" : "over the scene");
        if (closeUpOpen) {
            tap("mov14");
            ASSERT_NE(panelFrame(), 0);
        }
        auto menu = level->panels().settingMc;
        std::vector<DisplayObject*> controls, own;
        std::vector<DisplayObject*> all = {level->gameMc.get()};
        for (std::size_t i = 0; i < all.size(); ++i)
            for (const auto& child : all[i]->children())
                if (child->visible()) all.push_back(child.get());
        for (DisplayObject* o : all) {
            const bool presses = o->hasEventListener(EventType::PointerDown) || o->hasEventListener(EventType::Click);
            if (presses && o != level->gameMc.get()) (menu->contains(o) ? own : controls).push_back(o);
        }
        auto reachable = [&](DisplayObject& o) {
            const Rect b = o.getBounds();
            return b.width > 0 && reaches(b.x + b.width / 2, b.y + b.height / 2, o);
        };
        std::vector<DisplayObject*> open;
        for (DisplayObject* o : controls)
            if (reachable(*o)) open.push_back(o);
        ASSERT_GE(open.size(), 10u);

        tapOn(*level->panels().mcGamePlayUI->find("Menu"));
        loop.runFor(PlayClock::kSettingsSlideMs + 100);
        ASSERT_TRUE(menu->visible());
        const int stood = level->progress().timeCount;
        for (DisplayObject* o : open) EXPECT_FALSE(reachable(*o)) << o->path() << " is played under the menu";
        for (DisplayObject* o : own) EXPECT_TRUE(!o->parent()->visible() || reachable(*o)) << o->path();
        loop.runFor(3000);
        EXPECT_EQ(level->progress().timeCount, stood);

        tapOn(*menu->find("cbtn"));
        EXPECT_FALSE(menu->visible());
        for (DisplayObject* o : open) EXPECT_TRUE(reachable(*o)) << o->path();
        loop.runFor(3000);
        EXPECT_EQ(level->progress().timeCount, stood + 3);
    }
}

TEST_F(InputReach, EveryHudControlTakesAPressOverItsWholeBox) {
    playScene2();
    int controls = 0;
    std::vector<DisplayObject*> all = {level->panels().mcGamePlayUI.get()};
    for (std::size_t i = 0; i < all.size(); ++i)
        for (const auto& child : all[i]->children()) all.push_back(child.get());
    for (DisplayObject* o : all) {
        const bool presses = o->hasEventListener(EventType::PointerDown) || o->hasEventListener(EventType::Click);
        if (!presses || !o->visible() || !o->parent()->visible()) continue;
        ++controls;
        const Rect b = o->getBounds();
        for (double fx : {0.02, 0.25, 0.5, 0.75, 0.98})
            for (double fy : {0.02, 0.25, 0.5, 0.75, 0.98})
                EXPECT_TRUE(reaches(b.x + b.width * fx, b.y + b.height * fy, *o))
                    << o->name() << " at " << fx << ", " << fy << ": reached "
                    << stage.objectUnderPoint(b.x + b.width * fx, b.y + b.height * fy)->path();
    }
    EXPECT_GE(controls, 10);
}

TEST_F(InputReach, TheDrawerParkedOffTheScreenTakesNoPress) {
    host.games[1] = playedRecord(
        "main3", {{"ipuzzle7b", 1}, {"puzzle2", 1}, {"puzzle3", 1}, {"panel4", 1}, {"task1", 1}, {"HidPuzvar", 2}});
    attach1();
    loop.runFor(6000);
    auto drawer = at("hiddenbox");
    ASSERT_TRUE(drawer);
    level->drawer().hiddenboxstop();  // the items armed as the drawer settles
    ASSERT_DOUBLE_EQ(drawer->x(), SecretDrawer::kClosedX);
    for (int k = 1; k <= 6; ++k) {
        auto item = drawer->find("i" + std::to_string(k));
        ASSERT_TRUE(item);
        const Rect b = item->getBounds();
        EXPECT_FALSE(reaches(b.x + b.width / 2, b.y + b.height / 2, *item)) << "i" << k;
    }
}

TEST_F(InputReach, EachInventorySlotIsItsItemClip) {
    playScene2();
    ASSERT_EQ(level->inventorySlots(), 34);
    for (int slot = 1; slot <= 34; ++slot)
        EXPECT_EQ(level->inventoryItem(slot), at("mcContent.mcContainer.i" + std::to_string(slot))) << slot;
}

}  // namespace
}  // namespace qm::shell_test
