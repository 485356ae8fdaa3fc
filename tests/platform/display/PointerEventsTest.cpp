// Pointer input: which object a press reaches, bubbling, click, over/out and dragging.
#include <set>

#include "tests/platform/display/DisplayTestSupport.h"

namespace qm::test {
namespace {

using Log = std::vector<std::string>;

// Fixture with a small tree in which each box lies wholly inside its parent, so a point on the
// button is also on the panel and the scene. Tests feed pointer input to the stage and compare the
// lines that record() collects in log.
class PointerTest : public DisplayTest {
protected:
    // stage > scene > [panel > [button], cover]
    std::shared_ptr<DisplayObject> scene = makeBox("scene", 0, 0, 1920, 1080);
    // Positions are relative to the parent: the panel's 100 plus the button's 50 puts the button's
    // left edge at stage x 150.
    std::shared_ptr<DisplayObject> panel = makeBox("panel", 100, 100, 400, 300);
    std::shared_ptr<DisplayObject> button = makeBox("button", 50, 50, 100, 40);  // stage 150..250, 150..190
    void SetUp() override {
        stage.addChild(scene);
        scene->addChild(panel);
        panel->addChild(button);
    }
    // Logs "type target@currentTarget": first the object the input hit, then the one whose
    // listener is running, so bubbling shows as one target with changing current targets. The key
    // is fixed, so recording the same object and type twice still logs once.
    void record(const std::shared_ptr<DisplayObject>& o, EventType type) {
        o->addEventListener(type, "record", [this, type](Event& e) {
            log.push_back(std::string(eventTypeName(type)) + " " + e.target->name() + "@" + e.currentTarget->name());
        });
    }
    void tap(double x, double y) {
        onLoop([&] {
            stage.pointerDown(x, y);
            stage.pointerUp(x, y);
        });
    }
};

TEST_F(PointerTest, APressBubblesFromTheInnermostObjectToTheStage) {
    for (auto& o : {button, panel, scene}) record(o, EventType::PointerDown);
    stage.setName("stage");
    // The stage belongs to the fixture, not to a shared_ptr. The aliasing constructor with an
    // empty owner gives record() the pointer type it takes without ever deleting the stage.
    record(std::shared_ptr<DisplayObject>(std::shared_ptr<DisplayObject>(), &stage), EventType::PointerDown);
    // Local coordinates are those of the button: 160 - 100 - 50 = 10 across and 155 - 100 - 50 = 5
    // down.
    button->addEventListener(EventType::PointerDown, "where", [&](Event& e) {
        EXPECT_EQ(e.stageX, 160);
        EXPECT_EQ(e.localX, 10);
        EXPECT_EQ(e.localY, 5);
    });
    onLoop([&] { stage.pointerDown(160, 155); });
    EXPECT_EQ(log, (Log{"PointerDown button@button", "PointerDown button@panel", "PointerDown button@scene",
                        "PointerDown button@stage"}));
}

// The button is recorded too, and its absence from the log shows that it is neither target nor
// part of the bubbling chain.
TEST_F(PointerTest, AnAncestorWithMouseChildrenOffBecomesTheTarget) {
    panel->setMouseChildren(false);
    for (auto& o : {button, panel, scene}) record(o, EventType::PointerDown);
    onLoop([&] { stage.pointerDown(160, 155); });
    EXPECT_EQ(log, (Log{"PointerDown panel@panel", "PointerDown panel@scene"}));
}

TEST_F(PointerTest, StopPropagationEndsTheBubblingAfterTheCurrentObject) {
    record(button, EventType::PointerDown);
    button->addEventListener(EventType::PointerDown, "stop", [](Event& e) { e.stopPropagation(); });
    // Stopping propagation keeps the event from the ancestors, but listeners still to come on the
    // same object run; "after" is registered behind "stop" to show this.
    button->addEventListener(EventType::PointerDown, "after", [&](Event&) { log.push_back("after"); });
    record(panel, EventType::PointerDown);
    onLoop([&] { stage.pointerDown(160, 155); });
    EXPECT_EQ(log, (Log{"PointerDown button@button", "after"}));
}

TEST_F(PointerTest, WhatCoversAnObjectTakesThePressUnlessItLetsInputThrough) {
    // setUp changes a fresh cover before it joins the scene; reached names the object that should
    // then be found at (160, 155), a point on the button.
    struct Case {
        const char* what;
        std::function<void(DisplayObject&)> setUp;
        const char* reached;
    };
    const std::vector<Case> cases = {
        {"covering object", [](DisplayObject&) {}, "cover"},
        {"cover not taking input", [](DisplayObject& c) { c.setMouseEnabled(false); }, "button"},
        {"invisible cover", [](DisplayObject& c) { c.setVisible(false); }, "button"},
        {"transparent cover still covers", [](DisplayObject& c) { c.setAlpha(0); }, "cover"},
        {"cover beside the point", [](DisplayObject& c) { c.setX(1000); }, "button"},
    };
    for (const Case& c : cases) {
        auto cover = makeBox("cover", 0, 0, 1920, 1080);
        c.setUp(*cover);
        // Added after the panel, the cover lies above it and is tested first.
        scene->addChild(cover);
        EXPECT_EQ(stage.objectUnderPoint(160, 155)->name(), c.reached) << c.what;
        scene->removeChild(cover.get());
    }
}

TEST_F(PointerTest, ALabelThatTakesNoInputHandsThePressToItsButton) {
    // The label has the button's size and covers it completely, so a press on the button always
    // meets the label first.
    auto label = makeBox("label", 0, 0, 100, 40);
    label->setMouseEnabled(false);
    button->addChild(label);
    EXPECT_EQ(stage.objectUnderPoint(160, 155), button.get());
    button->setMouseEnabled(false);
    EXPECT_EQ(stage.objectUnderPoint(160, 155), panel.get()) << "on to the next ancestor that takes input";
    EXPECT_EQ(stage.objectUnderPoint(5, 5), scene.get());
    scene->setVisible(false);
    EXPECT_EQ(stage.objectUnderPoint(5, 5), &stage) << "nothing under the point: the stage";
}

TEST_F(PointerTest, APointOffTheStageReachesOnlyTheStage) {
    // A panel parked left of the screen, and one half over its right edge.
    auto parked = makeBox("parked", -750, 300, 750, 300);
    auto edge = makeBox("edge", 1820, 300, 200, 100);
    scene->addChild(parked);
    scene->addChild(edge);
    // Height 1080 means rows from 0 up to but not including 1080, so y = 1080 is already off the
    // stage.
    for (auto [x, y] : {std::pair{-375.0, 450.0}, {1950.0, 350.0}, {160.0, -5.0}, {160.0, 1080.0}})
        EXPECT_EQ(stage.objectUnderPoint(x, y), &stage) << x << ", " << y;
    // The edge box spans x 1820..2020. At 1900 it is hit, while 1950 above lies beyond the stage's
    // width of 1920.
    EXPECT_EQ(stage.objectUnderPoint(1900, 350), edge.get()) << "its part on the screen takes presses";
}

TEST_F(PointerTest, HitsFollowScaleAndRotationOfAncestors) {
    panel->setScaleX(2);  // button now spans stage x 200..400
    EXPECT_EQ(stage.objectUnderPoint(390, 155), button.get());
    // The point that was on the button now falls left of it: (160 - 100) / 2 = 30 in the panel's
    // space, where the button starts at 50.
    EXPECT_EQ(stage.objectUnderPoint(160, 155), panel.get());
    panel->setScaleX(1);
    panel->setRotation(90);  // button's local (x, y) maps to stage (100 - y, 100 + x)
    // Stage point (40, 190) is (90, 60) in the panel's space, inside the button's 50..150 by
    // 50..90.
    EXPECT_EQ(stage.objectUnderPoint(100 - 60, 100 + 90), button.get());
}

// Each change of the panel's place, scale or rotation moves what its button covers at once,
// for a single point and for many picked together, also after a squash flat and back.
TEST_F(PointerTest, HitsFollowEveryChangeOfPlaceScaleAndRotation) {
    struct Case {
        const char* what;
        std::function<void(DisplayObject&)> change;
        Point now;  // a point on the button after the change, off it before
    };
    // Each point follows from the panel's transform. With scaleX 3, for example, the button spans
    // 100 + 50 * 3 = 250 to 100 + 150 * 3 = 550, so x = 440 is on it.
    const std::vector<Case> cases = {
        {"x", [](DisplayObject& o) { o.setX(300); }, {360, 160}},
        {"y", [](DisplayObject& o) { o.setY(400); }, {160, 460}},
        {"scaleX", [](DisplayObject& o) { o.setScaleX(3); }, {440, 160}},
        {"scaleY", [](DisplayObject& o) { o.setScaleY(3); }, {160, 260}},
        {"rotation", [](DisplayObject& o) { o.setRotation(90); }, {40, 190}},
        {"squashed, picked and back",
         [&](DisplayObject& o) {
             // Scale 0 has no inverse, so a stage point cannot be mapped back into the panel.
             // Picking in this state checks that it leaves nothing behind that spoils the pick
             // after the scale returns.
             o.setScaleX(0);
             EXPECT_NE(stage.objectUnderPoint(160, 160), button.get()) << "squashed flat, it covers nothing";
             o.setScaleX(3);
         },
         {440, 160}},
    };
    const Point before{160, 160};  // on the button as the panel stands
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one panel, so all the properties they alter are put back before the next
        // one is tried.
        panel->setX(100);
        panel->setY(100);
        panel->setScaleX(1);
        panel->setScaleY(1);
        panel->setRotation(0);
        // These picks prove that the change is what moves the button, and they run before it so
        // that a position remembered from an earlier pick would show up as a wrong answer
        // afterwards.
        ASSERT_EQ(stage.objectUnderPoint(before.x, before.y), button.get());
        ASSERT_NE(stage.objectUnderPoint(c.now.x, c.now.y), button.get());
        c.change(*panel);
        EXPECT_EQ(stage.objectUnderPoint(c.now.x, c.now.y), button.get());
        const std::vector<Point> points{c.now, before};
        // Results come in the order of the points, so index 0 belongs to c.now.
        EXPECT_EQ(stage.objectsUnderPoints(points)[0], button.get());
    }
}

TEST_F(PointerTest, ClickNeedsDownAndUpOnTheSameObject) {
    auto other = makeBox("other", 600, 600, 50, 50);
    scene->addChild(other);
    record(button, EventType::Click);
    record(other, EventType::Click);
    tap(160, 155);
    EXPECT_EQ(log, (Log{"Click button@button"}));
    log.clear();
    // The press lands on the button and the release on the other box. Both are recorded, so an
    // empty log means neither of them was clicked.
    onLoop([&] {
        stage.pointerDown(160, 155);
        stage.pointerUp(610, 610);
    });
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerTest, OverAndOutFollowThePointer) {
    for (auto& o : {button, panel}) {
        record(o, EventType::PointerOver);
        record(o, EventType::PointerOut);
    }
    onLoop([&] {
        stage.pointerMove(160, 155);  // onto the button
        stage.pointerMove(170, 160);  // still on it: nothing
        // The panel spans x 100..500 and y 100..400, so this point leaves the button but stays on
        // the panel. The out of the button comes before the over of the panel.
        stage.pointerMove(400, 350);  // onto the panel only
        stage.pointerLeave();
    });
    // Over and out bubble: the panel hears the button's PointerOut although the pointer is still
    // on the panel. A listener on an ancestor has to compare target with currentTarget to tell the
    // two apart.
    EXPECT_EQ(log, (Log{"PointerOver button@button", "PointerOver button@panel", "PointerOut button@button",
                        "PointerOut button@panel", "PointerOver panel@panel", "PointerOut panel@panel"}));
}

// The same point is picked again after the over and out an input sends: what their listeners
// change under the finger (hiding, moving or covering what it is over) decides where the input
// itself goes, and a point picked again on an unchanged screen reaches what it reached.
TEST_F(PointerTest, WhatOverChangesUnderTheFingerTakesTheInputThatFollows) {
    // onOver runs in the button's PointerOver listener, before the press is delivered; reached is
    // the object that should then get the press.
    const struct {
        const char* what;
        std::function<void()> onOver;
        const char* reached;
    } cases[] = {
        {"nothing changes", [] {}, "button"},
        {"the button hides", [&] { button->setVisible(false); }, "panel"},
        {"the button moves away", [&] { button->setX(300); }, "panel"},
        {"a cover comes over it", [&] { panel->addChild(makeBox("cover", 0, 0, 400, 300)); }, "cover"},
        {"the panel stops taking its children's presses", [&] { panel->setMouseChildren(false); }, "panel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        button->addEventListener(EventType::PointerOver, "change", [&](Event&) { c.onOver(); });
        std::vector<std::string> reached;
        // Listening on the scene catches the press through bubbling, whichever of its descendants
        // turns out to be the target.
        scene->addEventListener(EventType::PointerDown, "where",
                                [&](Event& e) { reached.push_back(e.target->name()); });
        onLoop([&] {
            // Leaving first makes the pointer forget what it was over in the previous case, so the
            // next press enters the button anew and sends PointerOver. No move is needed for that.
            stage.pointerLeave();
            stage.pointerDown(160, 155);
            stage.pointerUp(160, 155);
            // The second press, at the same point, must reach the same object as the first now
            // that the change has been made.
            stage.pointerDown(160, 155);
        });
        EXPECT_EQ(reached, (std::vector<std::string>{c.reached, c.reached}));
        EXPECT_EQ(stage.objectUnderPoint(160, 155)->name(), c.reached);
        // As built again for the next case.
        button->removeEventListener(EventType::PointerOver, "change");
        // This listener holds a reference to the reached of the current pass, so it has to go
        // before that vector does. Left in place, its key would also block the listener of the
        // next case.
        scene->removeEventListener(EventType::PointerDown, "where");
        button->setVisible(true);
        button->setX(50);
        panel->setMouseChildren(true);
        if (auto cover = panel->getChildByName("cover")) panel->removeChild(cover.get());
    }
}

TEST_F(PointerTest, DragKeepsTheGrabOffsetStaysInBoundsAndIsOneAtATime) {
    auto item = makeBox("item", 300, 300, 50, 50);
    auto other = makeBox("other", 800, 800, 50, 50);
    scene->addChild(item);
    scene->addChild(other);
    onLoop([&] {
        // Grabbing at (310, 320) an item placed at (300, 300) gives an offset of (10, 20), so
        // moving to (410, 420) puts the item at (400, 400).
        stage.pointerDown(310, 320);
        item->startDrag();
        stage.pointerMove(410, 420);
    });
    EXPECT_EQ(item->x(), 400);
    EXPECT_EQ(item->y(), 400);
    EXPECT_EQ(stage.dragTarget(), item.get());

    onLoop([&] {
        // Restarting takes the offset from the current pointer position, again (10, 20). The move
        // to (610, 520) asks for (600, 500), and x is cut to 450. The bounds hold the item's
        // position, not its far edge, which then lies at 500.
        item->startDrag(false, Rect{0, 0, 450, 1000});
        stage.pointerMove(610, 520);
    });
    EXPECT_EQ(item->x(), 450) << "held to the bounds";
    EXPECT_EQ(item->y(), 500);

    onLoop([&] {
        stage.pointerMove(810, 810);
        // The pointer is at 810 and the box at 800. An ordinary grab would keep that 10 and end at
        // 690; with lockCenter the box lands on 700.
        other->startDrag(true);  // replaces the drag of item
        stage.pointerMove(700, 700);
    });
    EXPECT_EQ(other->x(), 700) << "lockCenter puts the origin on the pointer";
    EXPECT_EQ(item->x(), 450) << "only one drag at a time";

    onLoop([&] {
        other->stopDrag();
        // After stopDrag the pointer still moves, but the box stays at 700.
        stage.pointerMove(100, 100);
        stage.pointerUp(100, 100);
    });
    EXPECT_EQ(other->x(), 700);
    EXPECT_EQ(stage.dragTarget(), nullptr);
}

TEST_F(PointerTest, ADraggedObjectTakenOffTheStageStopsTheDrag) {
    auto item = makeBox("item", 300, 300, 50, 50);
    scene->addChild(item);
    onLoop([&] {
        stage.pointerDown(310, 310);
        item->startDrag();
        // Removal alone has to end the drag, as nobody calls stopDrag. Otherwise the move to 500
        // would carry the item to 490.
        scene->removeChild(item.get());
        stage.pointerMove(500, 500);
    });
    EXPECT_EQ(item->x(), 300);
    EXPECT_EQ(stage.dragTarget(), nullptr);
}

TEST_F(PointerTest, ADownHandlerThatRemovesItsObjectIsSafe) {
    button->addEventListener(EventType::PointerDown, "close", [&](Event& e) {
        e.currentTarget->removeFromParent();
        // With the parent's and the fixture's pointers both gone, the dispatch has to keep the
        // object alive itself: the panel's listener runs later and still reads the target's name.
        button.reset();
    });
    record(panel, EventType::PointerDown);
    tap(160, 155);
    EXPECT_EQ(log, (Log{"PointerDown button@panel"})) << "the chain is fixed when the dispatch starts";
}

// Many points at once reach what one point each reaches: over a tree with every case the hit
// test tells apart (covered siblings, hidden and squashed branches, objects that let presses
// through or take their children's, turned and scaled spaces) and points off the stage.
TEST_F(PointerTest, ManyPointsAtOnceReachWhatEachReachesAlone) {
    auto hidden = makeBox("hidden", 600, 100, 300, 300);
    hidden->setVisible(false);
    hidden->addChild(makeBox("underHidden", 0, 0, 100, 100));
    // Scaled to no height, this box covers no point, so it must not turn up in any answer.
    auto squashed = makeBox("squashed", 1000, 100, 300, 300);
    squashed->setScaleY(0);
    auto through = makeBox("through", 150, 150, 200, 200);  // over the button, lets presses through
    through->setMouseEnabled(false);
    auto sealed = makeBox("sealed", 1300, 500, 400, 300);  // takes its children's presses
    sealed->setMouseChildren(false);
    sealed->addChild(makeBox("inSealed", 50, 50, 100, 100));
    // Rotation together with unequal scales means a point has to be taken through the whole
    // inverse transform, not just shifted, and the child inside it inherits that.
    auto turned = makeBox("turned", 700, 600, 300, 150);
    turned->setRotation(30);
    turned->setScaleX(1.5);
    auto inTurned = makeBox("inTurned", 20, 20, 60, 60);
    turned->addChild(inTurned);
    auto passing = std::make_shared<DisplayObject>();  // no box: only its children take hits
    passing->setName("passing");
    passing->setMouseEnabled(false);
    passing->addChild(makeBox("onPassing", 200, 700, 200, 200));
    // The overhang spans x 1500..1800, far past the holder's 1500..1550. It takes no input itself,
    // so a press at x = 1700 goes up to the holder although it lies outside the holder's own box.
    auto holder = makeBox("holder", 1500, 100, 50, 50);  // takes presses on what overhangs its box
    auto overhang = makeBox("overhang", 0, 0, 300, 200);
    overhang->setMouseEnabled(false);
    holder->addChild(overhang);
    for (auto& o : {hidden, squashed, through, sealed, turned, passing, holder}) scene->addChild(o);
    panel->setScaleX(1.25);

    std::vector<Point> points;
    // The grid starts at -40 and ends at x = 1928 and y = 1107, so it passes all four edges of the
    // stage. Changing the steps may lose small targets: (165, 182), for instance, is one of the
    // few points on the button.
    for (double y = -40; y <= 1120; y += 37)
        for (double x = -40; x <= 1960; x += 41) points.push_back({x, y});
    points.push_back({160, 155});  // the button, under the box that lets presses through

    const std::vector<DisplayObject*> many = stage.objectsUnderPoints(points);
    // Must hold before the loop, which indexes both vectors together.
    ASSERT_EQ(many.size(), points.size());
    std::set<std::string> reached;
    for (std::size_t i = 0; i < points.size(); ++i) {
        DisplayObject* alone = stage.objectUnderPoint(points[i].x, points[i].y);
        EXPECT_EQ(many[i], alone) << "at " << points[i].x << ", " << points[i].y;
        // The stage is told by its address, since this test gives it no name.
        reached.insert(many[i] == &stage ? "stage" : many[i]->name());
    }
    // The grid meets each kind of answer, so the comparison covers them all.
    for (const char* name :
         {"stage", "scene", "panel", "button", "sealed", "turned", "inTurned", "onPassing", "holder"})
        EXPECT_TRUE(reached.contains(name)) << name;
    // None of these may be an answer: the hidden and squashed boxes cannot be hit, the sealed
    // child's presses go to its parent, and the others pass theirs on.
    for (const char* name : {"hidden", "underHidden", "squashed", "through", "inSealed", "passing", "overhang"})
        EXPECT_FALSE(reached.contains(name)) << name;
    EXPECT_TRUE(stage.objectsUnderPoints({}).empty());
}

}  // namespace
}  // namespace qm::test
