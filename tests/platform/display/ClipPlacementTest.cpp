// Children placed on a timeline live for their frame span.
#include "tests/platform/display/DisplayTestSupport.h"

namespace qm::test {
namespace {

class PlacementTest : public DisplayTest {
protected:
    int made = 0;
    std::shared_ptr<Clip> panel = makeClip("panell", 4);

    Placement place(std::string name, int first, int last, double x) {
        Placement p;
        p.instanceName = std::move(name);
        p.className = "Part";
        p.firstFrame = first;
        p.lastFrame = last;
        p.props.x = x;
        p.props.alpha = 0.5;
        p.make = [this](const Clip&) {
            ++made;
            return makeBox("", 0, 0, 20, 20);
        };
        return p;
    }

    void SetUp() override {
        panel->addPlacement(place("bg", 1, 4, 0));
        panel->addPlacement(place("btn", 1, 2, 10));  // one "btn" on frames 1-2 ...
        panel->addPlacement(place("btn", 3, 4, 30));  // ... and another on 3-4
        panel->addPlacement(place("lid", 2, 2, 40));
        panel->stop();
        stage.addChild(panel);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& c : panel->children()) out.push_back(c->name());
        return out;
    }
};

TEST_F(PlacementTest, ChildrenLiveForTheirSpanAndComeBackFresh) {
    auto btn = panel->getChildByName("btn");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->x(), 10);
    EXPECT_EQ(btn->alpha(), 0.5);
    EXPECT_EQ(btn->className(), "Part");
    // Arm it and change it, as a screen would.
    btn->addEventListener(EventType::PointerDown, "downFun", [](Event&) {});
    btn->setX(99);
    auto bg = panel->getChildByName("bg");

    onLoop([&] { panel->gotoAndStop(2); });
    EXPECT_EQ(panel->getChildByName("btn"), btn) << "moving within the span keeps the instance";
    EXPECT_EQ(btn->x(), 99);
    EXPECT_EQ(names(), (std::vector<std::string>{"bg", "btn", "lid"}));

    onLoop([&] { panel->gotoAndStop(3); });
    auto other = panel->getChildByName("btn");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, btn) << "a second placement with the same name is its own instance";
    EXPECT_EQ(other->x(), 30);
    EXPECT_EQ(btn->parent(), nullptr) << "the old one left the display list";
    EXPECT_EQ(btn->stage(), nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"bg", "btn"}));

    onLoop([&] { panel->gotoAndStop(1); });
    auto fresh = panel->getChildByName("btn");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, btn);
    EXPECT_EQ(fresh->x(), 10) << "made as placed";
    EXPECT_FALSE(fresh->hasEventListener(EventType::PointerDown)) << "nothing armed";
    EXPECT_EQ(panel->getChildByName("bg"), bg) << "a span over every frame keeps its instance";
    EXPECT_EQ(made, 5);  // bg, btn; lid; btn(3-4); btn(1-2) again; and no second bg
}

TEST_F(PlacementTest, PlayingIntoAndOutOfASpanAddsAndRemovesChildren) {
    onLoop([&] { panel->play(); });
    redraws(1);
    EXPECT_EQ(names(), (std::vector<std::string>{"bg", "btn", "lid"}));
    redraws(1);
    EXPECT_EQ(names(), (std::vector<std::string>{"bg", "btn"}));
    EXPECT_EQ(panel->getChildByName("btn")->x(), 30);
}

TEST_F(PlacementTest, ReturningChildrenKeepTheirPlaceAmongCodeAddedOnes) {
    panel->addChild(makeBox("popup", 0, 0, 5, 5));  // added by code, on top
    onLoop([&] { panel->gotoAndStop(2); });
    EXPECT_EQ(names(), (std::vector<std::string>{"bg", "btn", "lid", "popup"}));
}

TEST_F(PlacementTest, AChildTakenAwayByCodeIsNotRemadeWithinItsSpan) {
    auto btn = panel->getChildByName("btn");
    panel->removeChild(btn.get());
    onLoop([&] { panel->gotoAndStop(2); });
    EXPECT_EQ(panel->getChildByName("btn"), nullptr);
    // Taken elsewhere (an item moved into the inventory): leaving the span leaves it there.
    auto bag = makeBox("bag", 0, 0, 1, 1);
    stage.addChild(bag);
    auto lid = panel->getChildByName("lid");
    bag->addChild(lid);
    onLoop([&] { panel->gotoAndStop(3); });
    EXPECT_EQ(lid->parent(), bag.get());
}

TEST_F(PlacementTest, ChildrenOfAFrameAreReadyBeforeItsScriptRuns) {
    bool seen = false;
    panel->addFrameScript(2, [&] { seen = panel->getChildByName("lid") != nullptr; });
    onLoop([&] { panel->gotoAndStop(2); });
    EXPECT_TRUE(seen);
}

// A child whose making moves the clip on is placed after that move has made its own children;
// the next move, though it changes no span, still takes away what the frame has no room for.
TEST_F(PlacementTest, AMoveMadeWhileAChildIsMadeLeavesNoChildOutsideItsSpan) {
    auto mc = makeClip("mc", 4);
    mc->stop();
    bool jumped = false;
    mc->addPlacement({"jumper", "J", 2, 2, {}, [&](const Clip&) {
                          if (!jumped) {
                              jumped = true;
                              mc->gotoAndStop(3);
                          }
                          return makeBox("", 0, 0, 1, 1);
                      }});
    mc->addPlacement({"rest", "R", 3, 4, {}, [](const Clip&) { return makeBox("", 0, 0, 1, 1); }});
    stage.addChild(mc);
    onLoop([&] { mc->gotoAndStop(2); });
    EXPECT_EQ(mc->currentFrame(), 3);
    onLoop([&] { mc->gotoAndStop(4); });
    EXPECT_EQ(mc->getChildByName("jumper"), nullptr);
    EXPECT_NE(mc->getChildByName("rest"), nullptr);
    // Within a span nothing is made again.
    auto rest = mc->getChildByName("rest");
    onLoop([&] { mc->gotoAndStop(3); });
    EXPECT_EQ(mc->getChildByName("rest"), rest);
}

// The instances of one symbol share one table: each is given its own children, made for it,
// and a placement one of them adds later is its own.
TEST_F(PlacementTest, ClipsSharingATableEachMakeTheirOwnChildren) {
    std::vector<const Clip*> owners;
    Placement lamp{"lamp", "Lamp", 1, 2, {}, [&](const Clip& owner) {
                       owners.push_back(&owner);
                       return makeBox("", 0, 0, 4, 4);
                   }};
    auto table = std::make_shared<const PlacementTable>(std::vector<Placement>{lamp});
    auto a = makeClip("a", 2);
    auto b = makeClip("b", 2);
    a->setPlacements(table);
    b->setPlacements(table);
    stage.addChild(a);
    stage.addChild(b);
    EXPECT_EQ(owners, (std::vector<const Clip*>{a.get(), b.get()}));
    ASSERT_TRUE(a->getChildByName("lamp") && b->getChildByName("lamp"));
    EXPECT_NE(a->getChildByName("lamp"), b->getChildByName("lamp"));

    a->addPlacement(place("shade", 1, 2, 5));
    EXPECT_TRUE(a->getChildByName("shade")) << "a started clip builds a placement added to it";
    EXPECT_EQ(a->placements().size(), 2u);
    EXPECT_EQ(b->placements().size(), 1u) << "the other instance's table is unchanged";
    EXPECT_EQ(&b->placements(), &table->placements());
}

// A maker that adds a placement to the clip it makes for replaces the clip's table while it
// runs: the pass goes on safely, and the added placement is built too.
TEST_F(PlacementTest, AMakerMayAddPlacementsToItsOwnClip) {
    auto mc = makeClip("mc", 2);
    mc->stop();
    mc->addPlacement({"grower", "G", 1, 2, {}, [&](const Clip&) {
                          if (mc->placements().size() == 1) mc->addPlacement(place("sprout", 1, 1, 0));
                          return makeBox("", 0, 0, 1, 1);
                      }});
    stage.addChild(mc);
    std::vector<std::string> names;
    for (auto& c : mc->children()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"grower", "sprout"}));
}

TEST(PlacementErrors, SharedTablesAreCheckedAgainstTheClip) {
    auto box = [](const Clip&) { return makeBox("", 0, 0, 1, 1); };
    EXPECT_THROW(PlacementTable({{"a", "A", 0, 1, {}, box}}), std::invalid_argument);
    EXPECT_THROW(PlacementTable({{"a", "A", 2, 1, {}, box}}), std::invalid_argument);
    EXPECT_THROW(PlacementTable({{"a", "A", 1, 1, {}, nullptr}}), std::invalid_argument);
    auto table = std::make_shared<const PlacementTable>(std::vector<Placement>{{"a", "A", 1, 3, {}, box}});
    auto c = makeClip("c", 2);
    EXPECT_THROW(c->setPlacements(table), std::invalid_argument) << "frame 3 of a two-frame clip";
    auto d = makeClip("d", 3);
    d->setPlacements(table);
    EXPECT_THROW(d->setPlacements(table), std::logic_error) << "a clip is given its placements once";
    EXPECT_EQ(d->placements().size(), 1u);
}

TEST(PlacementErrors, BadSpansAndMissingMakersAreRefused) {
    auto c = makeClip("c", 3);
    auto box = [](const Clip&) { return makeBox("", 0, 0, 1, 1); };
    EXPECT_THROW(c->addPlacement({"a", "A", 0, 1, {}, box}), std::invalid_argument);
    EXPECT_THROW(c->addPlacement({"a", "A", 2, 1, {}, box}), std::invalid_argument);
    EXPECT_THROW(c->addPlacement({"a", "A", 1, 4, {}, box}), std::invalid_argument);
    EXPECT_THROW(c->addPlacement({"a", "A", 1, 1, {}, nullptr}), std::invalid_argument);
    c->addPlacement({"a", "A", 1, 1, {}, [](const Clip&) { return std::shared_ptr<DisplayObject>(); }});
    EXPECT_THROW(c->initialise(), std::runtime_error);
}

}  // namespace
}  // namespace qm::test
