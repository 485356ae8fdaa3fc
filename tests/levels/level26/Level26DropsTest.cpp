// Level 26's drop table on the drop walk, in its inner window 2: a plain row on the window's
// `hit` child, and the four-part target whose part sounds first and whose completion follows
// 150 ms after the last part.
#include <gtest/gtest.h>

#include "level_objects/DropWalk.h"
#include "level_objects/InventoryBar.h"
#include "level_objects/LevelObjectLayer.h"
#include "tests/levels/level26/Level26Fixture.h"

namespace qm::shell_test {
namespace {

class Level26Drops : public Level26Fixture {
protected:
    LevelObjectLayer* objects = nullptr;
    std::shared_ptr<Clip> window;

    void SetUp() override {
        Level26Fixture::SetUp();
        attach26();
        objects = &LevelObjectLayer::of(*level);
        auto panel = level->gameMc->findAs<Clip>("panell");
        panel->setVisible(true);
        panel->gotoAndStop("iner2");
        window = panel->findAs<Clip>("mc");
        ASSERT_TRUE(window);
    }
    // The release of slot 1's object with its contact area over `onto`.
    void dropFirstOnto(const std::shared_ptr<DisplayObject>& onto) {
        auto item = objects->bar().item(1);
        ASSERT_TRUE(item && onto);
        const int id = art::clip(item)->currentFrame();
        const Rect to = onto->getBounds();
        const Rect mj = item->find("mj")->getBounds();
        item->setX(item->x() + (to.x + to.width / 2) - (mj.x + mj.width / 2));
        item->setY(item->y() + (to.y + to.height / 2) - (mj.y + mj.height / 2));
        objects->drops().walk(item, id);
    }
    int plays(const std::string& name) const {
        int n = 0;
        for (const SoundPlay& p : sound.history())
            if (p.name == name) ++n;
        return n;
    }
};

TEST_F(Level26Drops, WindowTwoTakesItsObjectOnItsDropAreaOnly) {
    objects->bar().visibletrue(8);
    dropFirstOnto(window->find("i4"));  // beside the drop area: a miss
    EXPECT_EQ(level->var("ipuzzle2"), 0);
    dropFirstOnto(window->find("hit"));
    EXPECT_EQ(level->var("ipuzzle2"), 1);
    EXPECT_EQ(level->stateRecord().get("ipuzzle2").asInt(), 1);
    EXPECT_TRUE(objects->bar().held().empty());
}

TEST_F(Level26Drops, WindowTwosFourPartsSoundFirstAndCompleteAfterTheLast) {
    for (int id : {2, 3, 4, 5}) objects->bar().visibletrue(id);
    window->gotoAndStop("a2");
    for (int part = 1; part <= 4; ++part) {
        SCOPED_TRACE(part);
        dropFirstOnto(window->find("hit"));
        EXPECT_TRUE(window->find("i" + std::to_string(part))->visible());
        EXPECT_EQ(plays("attach_26"), part);
        loop.runFor(part < 4 ? 200 : 100);
        EXPECT_EQ(level->var("ipuzzle2"), 0);
    }
    loop.runFor(50);
    EXPECT_EQ(level->var("ipuzzle2"), 2);
    EXPECT_EQ(level->stateRecord().get("ipuzzle2d").asInt(), 1);
    EXPECT_FALSE(level->gameMc->mouseChildren());
    EXPECT_TRUE(objects->bar().held().empty());
}

}  // namespace
}  // namespace qm::shell_test
