// Picking a scene object up: the tap, the flight of 0.1 s, 0.4 s and 0.2 s into slot 1, the
// landing that raises the variable and saves, and the end rules of every pick-up; a full bar
// leaves the object where it is; leaving the level mid-flight ends the flight.
#include <gtest/gtest.h>

#include "tests/level_objects/ObjectsFixture.h"

namespace qm::objects_test {
namespace {

using PickupFlightTest = ObjectsFixture;

// The slot record a finished pick-up leaves, built here so it can be compared whole: two true
// flags, the id as a number, and the id as text behind an "i". landed(6) is [true, true, 6, "i6"].
Value landed(int id) {
    Value v = Value::array();
    v.push(Value(true));
    v.push(Value(true));
    v.push(Value(id));
    v.push(Value("i" + std::to_string(id)));
    return v;
}

TEST_F(PickupFlightTest, ATapFliesTheObjectIntoSlotOneAndTheLandingSavesItsStep) {
    start();
    // 12 starts in slot 1 and 3 in slot 2, so the shift to slots 2 and 3 during the flight can be
    // seen.
    give({12, 3});
    auto clip = sceneObject();
    level->setVar("puzzle5", 1);
    // Armed with the variable's present value, 1, so the landing has to write 2.
    objects->object_takenfun(2, clip, 6, "puzzle5", level->var("puzzle5"));
    // Read before the tap, so the later difference is what this one pick-up added.
    const int points = level->progress().procount;
    tap(clip);

    // In flight: the clip is gone, input is off under the cover, slot 1 waits empty and the
    // record still holds the bar and the step from before the tap.
    EXPECT_FALSE(clip->visible());
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(level->gameMc->find("ss")->visible());
    EXPECT_EQ(bar().objectIn(1), 0);
    EXPECT_EQ(bar().objectIn(2), 12);
    EXPECT_EQ(bar().objectIn(3), 3);
    EXPECT_EQ(savedOrder(), (std::vector<int>{12, 3}));
    EXPECT_EQ(level->stateRecord().get("puzzle5").asInt(), 1);
    EXPECT_EQ(plays("Minventory"), 1);
    EXPECT_EQ(plays("Mobjnappear"), 1);
    EXPECT_TRUE(level->panels().tweenbox->visible());

    // The checks fall between the phase ends at 100, 500 and 700 ms: 150 ms is inside the wait,
    // 150 + 400 = 550 ms is inside the flight to the slot, and 550 + 250 = 800 ms is past the
    // landing.
    loop.runFor(150);  // held at the start point, the name showing
    EXPECT_TRUE(level->panels().tweenbox->visible());
    EXPECT_EQ(plays("Mitemcollect"), 0);
    loop.runFor(400);  // the wait is over: it flies, the name box goes
    EXPECT_EQ(plays("Mitemcollect"), 1);
    EXPECT_FALSE(level->panels().tweenbox->visible());
    EXPECT_EQ(bar().objectIn(1), 0);
    loop.runFor(250);  // landed

    EXPECT_EQ(held(), (std::vector<int>{6, 12, 3}));
    EXPECT_EQ(savedOrder(), (std::vector<int>{6, 12, 3}));
    EXPECT_EQ(level->var("puzzle5"), 2);
    EXPECT_EQ(level->stateRecord().get("puzzle5").asInt(), 2);
    EXPECT_EQ(level->stateRecord().get("saved").asText(), "saved");
    EXPECT_EQ(level->stateRecord().get("inven1"), landed(6));
    EXPECT_EQ(level->progress().procount, points + 1);
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(level->gameMc->find("ss")->visible());
    EXPECT_FALSE(level->panels()._tween->visible());
    // The member was spent: another tap on the (hidden) clip does nothing.
    EXPECT_FALSE(clip->hasEventListener(EventType::PointerDown, "object_takenfunfalse2"));
}

// The landing writes the value given when the object was armed, plus one, and does not add to the
// current value. Armed with 0 and raised to 2 before the tap, puzzle9 ends at 0 + 1 = 1.
TEST_F(PickupFlightTest, TheVariableGetsTheArmedValuePlusOneWhateverItReachedMeanwhile) {
    start();
    auto clip = sceneObject();
    objects->object_takenfun(3, clip, 9, "puzzle9", 0);
    level->setVar("puzzle9", 2);
    tap(clip);
    loop.runFor(800);
    EXPECT_EQ(level->var("puzzle9"), 1);
    EXPECT_EQ(held(), (std::vector<int>{9}));
}

TEST_F(PickupFlightTest, TheNameBoxShowsTheObjectsNameFromTheTable) {
    Value row = Value::array();
    row.push(Value("L1_object_42"));
    row.push(Value("Bucket"));
    // The number in the table key is not the object's id: object 35 finds its name under 42. The
    // box shows the row's second entry, not the key in the first.
    host.table.set("L1_object_42", row);
    start();
    // clickFunction starts the flight directly, with no scene clip to arm or tap.
    objects->clickFunction(35, "puzzle24", 0);
    // 50 ms is still in the first 0.1 s, while the name box is up.
    loop.runFor(50);
    EXPECT_EQ(art::textOf(level->panels().tweenbox->find("txtObject1")), "Bucket");
    loop.runFor(800);
    EXPECT_EQ(held(), (std::vector<int>{35}));
}

TEST_F(PickupFlightTest, QuietMembersShowNoSparkleAndPlayNoSoundAndMarkCollected) {
    start();
    auto clip = sceneObject();
    EXPECT_FALSE(level->flag("collected1"));
    objects->object_takenfun(5, clip, 2, "puzzle2", 0);
    // Arming alone sets the flag and its saved copy; the tap comes later.
    EXPECT_TRUE(level->flag("collected1"));
    EXPECT_TRUE(level->stateRecord().get("collected1").asBool());
    tap(clip);
    // The sparkle clip may not exist yet, so the pointer is tested before it is asked whether it
    // shows.
    EXPECT_FALSE(level->panels().GlowObjMc && level->panels().GlowObjMc->visible());
    EXPECT_EQ(plays("Minventory"), 0);
    loop.runFor(800);
    EXPECT_EQ(held(), (std::vector<int>{2}));
}

TEST_F(PickupFlightTest, OtherMembersSparkleAtTheTouchForAMoment) {
    start();
    auto clip = sceneObject();
    objects->object_takenfun(7, clip, 2, "puzzle2", 0);
    tap(clip);
    // An assertion that stops the test, because the next lines go through this pointer.
    ASSERT_TRUE(level->panels().GlowObjMc);
    EXPECT_TRUE(level->panels().GlowObjMc->visible());
    EXPECT_EQ(plays("Minventory"), 0);  // only members 1 to 4 sound
    loop.runFor(200);
    EXPECT_FALSE(level->panels().GlowObjMc->visible());
}

TEST_F(PickupFlightTest, AFullBarLeavesTheObjectWhereItIs) {
    start();
    // Objects added this way line up behind each other, so object n sits in slot n and all 34
    // slots are taken.
    for (int id = 1; id <= 34; ++id) bar().visibletrue(id);
    auto clip = sceneObject();
    objects->object_takenfun(1, clip, 40, "puzzle40", 0);
    tap(clip);
    loop.runFor(800);
    EXPECT_TRUE(clip->visible());
    // The listener has to outlive the refused tap, or the object could not be taken once there is
    // room.
    EXPECT_TRUE(clip->hasEventListener(EventType::PointerDown, "object_takenfunfalse1"));
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(bar().objectIn(34), 34);
    EXPECT_EQ(bar().objectIn(1), 1);
    EXPECT_EQ(level->var("puzzle40"), 0);
    // Room made, the same tap takes it.
    objects->visiblefalse(5);
    // Nothing is armed again here: the listener left from the refused tap does the work, and
    // object 40 enters at slot 1 like any other pick-up.
    tap(clip);
    loop.runFor(800);
    EXPECT_EQ(bar().objectIn(1), 40);
    EXPECT_EQ(level->var("puzzle40"), 1);
}

TEST_F(PickupFlightTest, LeavingTheLevelMidFlightEndsTheFlight) {
    start();
    objects->clickFunction(6, "puzzle5", 0);
    // 300 ms is in the middle of the 0.4 s wait, before the object has moved.
    loop.runFor(300);
    level->removel();
    // The record is stored between the teardown and the release, so an unfinished flight would
    // show up in the host's copy.
    host.storeData1(level->stateRecord());
    level->release();
    EXPECT_EQ(tweener.count(), 0u);
    // Far past the 700 ms a flight takes, so a callback left behind would have fired by now and
    // raised puzzle5.
    loop.runFor(2000);
    EXPECT_EQ(level->var("puzzle5"), 0);
    // A stored order that is missing and one that is empty both pass; an order with an entry does
    // not.
    EXPECT_FALSE(host.games[1].has("invFrameHint") && host.games[1].get("invFrameHint").size() > 0);
}

// One pick-up of object 44 with the level prepared beforehand, and what must hold after it lands.
struct EndCase {
    const char* name;
    std::vector<std::pair<const char*, int>> before;
    const char* window;      // "" none open
    std::vector<int> bar;    // held before the pick-up (object 44 lands)
    std::vector<int> after;  // held after
    // Checked twice, in the level's variable and in the saved record.
    std::vector<std::pair<const char*, int>> values;
    // Whether the landing must run closezoom; if false, it must not run at all.
    bool closes;
    // How many times the taskopen sound must have played.
    int banners;
};

class PickupEnds : public PickupFlightTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PickupEnds, RunTheEndRows) {
    const EndCase& c = GetParam();
    start();
    // Variables, bar and window are all in place before the flight starts, since the end rules
    // read them at the landing.
    for (const auto& [k, v] : c.before) level->setVar(k, v);
    for (int id : c.bar) bar().visibletrue(id);
    // Looks at the first character, so "" means no window; the pointer itself must not be null.
    if (*c.window) openPanel(c.window);
    objects->clickFunction(44, "puzzle1", 0);
    loop.runFor(800);
    EXPECT_EQ(held(), c.after);
    for (const auto& [k, v] : c.values) {
        EXPECT_EQ(level->var(k), v) << k;
        EXPECT_EQ(level->stateRecord().get(k).asInt(), v) << k << " saved";
    }
    EXPECT_EQ(std::count(ran1.begin(), ran1.end(), "closezoom"), c.closes ? 1 : 0);
    EXPECT_EQ(plays("taskopen"), c.banners);
}

// The rows pair a rule with its near miss. ipuzzle1 at 3 removes object 4 with or without iner1
// open, but closes the window only when it is open. ipuzzle2 at 3 does nothing until ipuzzle2a is
// 1 too. puzzle23 at 2 raises tasvar2 to 1 with one banner, and none if it was 1 already. In the
// last row three rules fire on one landing: 17, 25 and 16 go and 2 stays.
INSTANTIATE_TEST_SUITE_P(
    Rows, PickupEnds,
    ::testing::Values(
        EndCase{"NothingDue", {}, "", {7}, {44, 7}, {}, false, 0},
        EndCase{"FinishedWindowClosesAndItsObjectGoes", {{"ipuzzle1", 3}}, "iner1", {4, 7}, {44, 7}, {}, true, 0},
        EndCase{"FinishedWindowNotOpenOnlyItsObjectGoes", {{"ipuzzle1", 3}}, "", {4, 7}, {44, 7}, {}, false, 0},
        EndCase{"WindowTwoNeedsBothSteps", {{"ipuzzle2", 3}}, "iner2", {1}, {44, 1}, {}, false, 0},
        EndCase{"WindowTwoDone", {{"ipuzzle2", 3}, {"ipuzzle2a", 1}}, "iner2", {1}, {44}, {}, true, 0},
        EndCase{"TaskTwoOpens", {{"puzzle23", 2}}, "", {}, {44}, {{"tasvar2", 1}}, false, 1},
        EndCase{"TaskTwoOpensOnce", {{"puzzle23", 2}, {"tasvar2", 1}}, "", {}, {44}, {{"tasvar2", 1}}, false, 0},
        EndCase{"TaskThreeOpens", {{"puzzle28", 3}}, "", {}, {44}, {{"tasvar3", 1}}, false, 1},
        EndCase{"SeveralObjectsGo",
                {{"ipuzzle4", 3}, {"ipuzzle9", 2}, {"ipuzzle3", 4}},
                "",
                {17, 25, 16, 2},
                {44, 2},
                {},
                false,
                0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::objects_test
