// Pressing and dragging an inventory object: its name and highlight, the drag that keeps the
// grab offset, the release over nothing, the HUD zones that send it home, the pointer leaving
// the screen, and the objects that open their inner window instead of moving.
#include <gtest/gtest.h>

#include "tests/level_objects/ObjectsFixture.h"

namespace qm::objects_test {
namespace {

using ItemDragTest = ObjectsFixture;

Value nameRow(const std::string& key, const std::string& text) {
    Value row = Value::array();
    row.push(Value(key));
    row.push(Value(text));
    return row;
}

TEST_F(ItemDragTest, APressShowsTheNameAndHighlightAndTheDragKeepsTheGrabOffset) {
    host.table.set("L1_object_34", nameRow("L1_object_34", "Rope"));
    start();
    give({3, 7});
    auto item = bar().item(2);
    const Point grab = centre(item);
    const double x0 = item->x(), y0 = item->y();
    stage.pointerMove(grab.x + 10, grab.y + 5);
    stage.pointerDown(grab.x + 10, grab.y + 5);
    EXPECT_EQ(art::textOf(level->panels().mcGamePlayUI->find("txtobject_mc.txtObject")), "Rope");
    EXPECT_TRUE(level->panels().mcGamePlayUI->find("txtobject_mc")->visible());
    EXPECT_EQ(art::currentFrame(bar().cell(2)->find("txt_mc")), 2);
    auto oc = item->find("oc");
    EXPECT_EQ(art::currentFrame(oc), 2);
    ASSERT_EQ(oc->filters().size(), 1u);
    EXPECT_EQ(oc->filters()[0].color, 0xFFFF00u);
    EXPECT_EQ(art::currentFrame(level->panels().Invbox), 7);

    moveTo({grab.x + 10 - 200, grab.y + 5 - 300});
    EXPECT_DOUBLE_EQ(item->x(), x0 - 200);
    EXPECT_DOUBLE_EQ(item->y(), y0 - 300);

    // Let go over nothing: home at once, labels gone, nothing saved, the box keeps the object.
    const Value before = level->stateRecord().get("invFrameHint");
    release();
    EXPECT_DOUBLE_EQ(item->x(), x0);
    EXPECT_DOUBLE_EQ(item->y(), y0);
    EXPECT_FALSE(level->panels().mcGamePlayUI->find("txtobject_mc")->visible());
    EXPECT_EQ(art::textOf(bar().cell(2)->find("txt_mc.txtmc")), "");
    EXPECT_EQ(art::currentFrame(oc), 1);
    EXPECT_TRUE(oc->filters().empty());
    EXPECT_EQ(art::currentFrame(level->panels().Invbox), 7);
    EXPECT_EQ(held(), (std::vector<int>{3, 7}));
    EXPECT_TRUE(level->stateRecord().get("invFrameHint").isSameObject(before));
    EXPECT_FALSE(level->gameMc->hasEventListener(EventType::EnterFrame, "hitchecksfun"));
}

struct ZoneCase {
    const char* zone;
};

class HudZones : public ItemDragTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(HudZones, SendTheObjectHomeWhileTheFingerIsStillDown) {
    start();
    give({15});
    openPanel("a6");  // object 15's target is here, under the place the finger lets go
    auto item = bar().item(1);
    const double x0 = item->x(), y0 = item->y();
    auto zone = level->panels().mcGamePlayUI->find(GetParam().zone);
    ASSERT_TRUE(zone);
    pressItem(1);
    const Point grab = centre(item);
    const Point mj = centre(item->find("mj"));
    const Point z = centre(zone);
    moveTo({z.x + grab.x - mj.x, z.y + grab.y - mj.y}, 10);
    EXPECT_DOUBLE_EQ(item->x(), x0);
    EXPECT_DOUBLE_EQ(item->y(), y0);
    EXPECT_FALSE(objects->drag().dragging());
    // Lifting the finger over the target afterwards does nothing.
    const Point target = centre(level->gameMc->find("panell.n6.mc6.mc6a"));
    stage.pointerMove(target.x, target.y);
    release();
    EXPECT_EQ(held(), (std::vector<int>{15}));
    EXPECT_EQ(level->var("puzzle6"), 0);
}

INSTANTIATE_TEST_SUITE_P(Zones, HudZones,
                         ::testing::Values(ZoneCase{"hit1"}, ZoneCase{"hit2"}, ZoneCase{"hit3"}, ZoneCase{"hit4"}),
                         [](const auto& info) { return std::string(info.param.zone); });

TEST_F(ItemDragTest, TheZonesTakeNoTapsFromTheButtonsUnderThem) {
    start();
    for (const char* zone : {"hit1", "hit2", "hit3", "hit4"}) {
        const Point p = centre(level->panels().mcGamePlayUI->find(zone));
        EXPECT_NE(stage.objectUnderPoint(p.x, p.y), level->panels().mcGamePlayUI->find(zone).get()) << zone;
    }
}

TEST_F(ItemDragTest, TheObjectAtRestInItsSlotTouchesNoZone) {
    start();
    give({1, 2, 3, 5, 6});
    pressItem(5);
    moveTo({stage.pointerPosition().x, stage.pointerPosition().y - 2}, 2);
    EXPECT_TRUE(objects->drag().dragging());
    release();
}

TEST_F(ItemDragTest, AFingerLeavingTheScreenSendsTheObjectHome) {
    start();
    give({15});
    auto item = bar().item(1);
    const double x0 = item->x(), y0 = item->y();
    pressItem(1);
    moveTo({900, 500});
    EXPECT_NE(item->y(), y0);
    stage.pointerLeave();
    EXPECT_DOUBLE_EQ(item->x(), x0);
    EXPECT_DOUBLE_EQ(item->y(), y0);
    EXPECT_FALSE(objects->drag().clicked);
    // Moving the pointer afterwards leaves it there.
    stage.pointerMove(700, 300);
    loop.runFor(100);
    EXPECT_DOUBLE_EQ(item->y(), y0);
}

// The name shown on the heads-up display belongs to the finger on the object: an object whose
// window opened keeps it while the finger rests there, and loses it once the finger leaves,
// onto its own window as anywhere else.
TEST_F(ItemDragTest, TheNameOfAnObjectWhoseWindowOpenedGoesWhenTheFingerLeavesIt) {
    host.table.set("L1_object_4", nameRow("L1_object_4", "Wooden box"));
    start();
    give({7, 4});
    auto label = level->panels().mcGamePlayUI->find("txtobject_mc");
    pressItem(2);
    release();
    loop.runFor(600);
    ASSERT_TRUE(panel()->visible());
    EXPECT_TRUE(label->visible());
    EXPECT_EQ(art::textOf(label->find("txtObject")), "Wooden box");
    moveTo(centre(panel()));
    EXPECT_TRUE(panel()->visible());
    EXPECT_FALSE(label->visible());
}

struct WindowCase {
    int object;
    int ipuzzle3;
    const char* opens;  // "" drags
};

class WindowPresses : public ItemDragTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowPresses, OpenTheObjectsWindowInsteadOfMovingIt) {
    const WindowCase& c = GetParam();
    start();
    level->setVar("ipuzzle3", c.ipuzzle3);
    give({7, c.object});
    auto item = bar().item(2);
    const double y0 = item->y();
    pressItem(2);
    moveTo({900, 500}, 3);
    if (*c.opens) {
        EXPECT_DOUBLE_EQ(item->y(), y0);
        EXPECT_TRUE(panel()->visible());
        EXPECT_EQ(panel()->asClip()->currentLabel(), c.opens);
        EXPECT_EQ(std::count(ran1.begin(), ran1.end(), std::string(c.opens) + "Handler"), 1);
        EXPECT_EQ(level->navigation().lastobj, "i2");
        EXPECT_DOUBLE_EQ(level->panels().mcGamePlayUI->find("s_hint")->alpha(), 0.5);
        EXPECT_TRUE(item->visible());
        loop.runFor(500);
        for (int n = 1; n <= InventoryBar::kSlots; ++n) EXPECT_FALSE(bar().cell(n)->find("txt_mc.txtmc")->visible());
        release();
        EXPECT_DOUBLE_EQ(item->y(), y0);
    } else {
        EXPECT_NE(item->y(), y0);
        EXPECT_FALSE(panel()->visible());
        release();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowPresses,
                         ::testing::Values(WindowCase{4, 0, "iner1"}, WindowCase{1, 0, "iner2"},
                                           WindowCase{23, 0, "iner6"}, WindowCase{8, 2, ""}, WindowCase{8, 3, "iner5"},
                                           WindowCase{12, 0, ""}));

}  // namespace
}  // namespace qm::objects_test
