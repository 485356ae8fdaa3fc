// Level 26's drop table on the drop walk, in the inner windows its art already has: a plain
// row on the window's `hit` child, and the four-part target whose part sounds first and whose
// completion follows 150 ms after the last part.
#include <gtest/gtest.h>

#include "levels/level26/Level26ObjectRows.h"
#include "tests/level_objects/ObjectsFixture.h"

namespace qm::objects_test {
namespace {

class Level26Drops : public ObjectsFixture {
protected:
    void SetUp() override {
        ObjectsFixture::SetUp();
        rows = level26ObjectRows();
    }
};

TEST_F(Level26Drops, WindowTwoTakesTheStoneOnItsDropAreaOnly) {
    start(Value::object(), "main3");
    give({8});
    openPanel("iner2");
    auto target = level->gameMc->find("panell.mc");
    dragOnto(1, target->find("objtext"));  // beside the drop area: a miss
    EXPECT_EQ(level->var("ipuzzle2"), 0);
    dragOnto(1, target->find("hit"));
    EXPECT_EQ(level->var("ipuzzle2"), 1);
    EXPECT_TRUE(held().empty());
}

TEST_F(Level26Drops, WindowTwosFourPartsSoundFirstAndCompleteAfterTheLast) {
    start(Value::object(), "main1");
    give({2, 3, 4, 5});
    openPanel("iner2");
    auto target = level->gameMc->find("panell.mc");
    target->asClip()->gotoAndStop("a2");
    for (int part = 1; part <= 4; ++part) {
        dragOnto(1, target->find("hit"));
        EXPECT_TRUE(target->find("i" + std::to_string(part))->visible());
        EXPECT_EQ(plays("attach_1"), part);  // the test art's level plays its effects as level 1's

        loop.runFor(part < 4 ? 200 : 100);
        EXPECT_EQ(level->var("ipuzzle2"), 0);
    }
    loop.runFor(50);
    EXPECT_EQ(level->var("ipuzzle2"), 2);
    EXPECT_EQ(level->sharedobj.data.get("ipuzzle2d").asInt(), 1);
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(held().empty());
}

}  // namespace
}  // namespace qm::objects_test
