// The screen's listing of shown objects and controls is kept from one command to the next and
// brought up to date from what changed. After any change it must list exactly what a listing
// made afresh lists: a control a cover now hides is gone, one a cover no longer hides is back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/driver/ObjectPaths.h"
#include "app/driver/ScreenPrinter.h"
#include "app/driver/StageListing.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"

namespace qm::driver {
namespace {

std::shared_ptr<DisplayObject> shape(const std::string& name, double x, double y, double w, double h) {
    auto o = std::make_shared<DisplayObject>();
    o->setName(name);
    o->setBox(w, h);
    o->setX(x);
    o->setY(y);
    return o;
}

std::shared_ptr<DisplayObject> layer(const std::string& name) {
    auto o = std::make_shared<DisplayObject>();
    o->setName(name);
    return o;
}

// Two buttons in a panel, a layer of covers above the panel, and a cover made but not yet
// put anywhere.
struct Scene {
    EventLoop loop{EventLoop::TimeMode::Virtual};
    Stage stage{loop};
    std::shared_ptr<DisplayObject> panel = stage.addChild(layer("panel"));
    std::shared_ptr<DisplayObject> a = panel->addChild(shape("a", 100, 100, 100, 50));
    std::shared_ptr<DisplayObject> b = panel->addChild(shape("b", 400, 100, 100, 50));
    std::shared_ptr<DisplayObject> covers = stage.addChild(layer("covers"));
    std::shared_ptr<DisplayObject> cover = shape("cover", 90, 90, 150, 80);  // over a when placed

    Scene() {
        for (auto* button : {a.get(), b.get()})
            button->addEventListener(EventType::PointerDown, "press", [](Event&) {});
    }
    void placeCover() { covers->addChild(cover); }
};

std::vector<std::string> namesOf(const std::vector<DisplayObject*>& objects) {
    std::vector<std::string> out;
    for (const DisplayObject* o : objects) out.push_back(wholePath(*o));
    return out;
}

std::vector<std::string> listed(const StageListing& listing) {
    std::vector<DisplayObject*> objects;
    for (const StageListing::Entry& e : listing.entries()) objects.push_back(e.object);
    return namesOf(objects);
}

struct ListingCase {
    const char* name;
    std::function<void(Scene&)> before;  // the scene as the listing first sees it
    std::function<void(Scene&)> change;
};

// The case's scene, listed once before its change and checked against a fresh listing.
class ListingCaseTest : public ::testing::TestWithParam<ListingCase> {
protected:
    void SetUp() override {
        if (GetParam().before) GetParam().before(scene);
        listing.update();
        controlsBefore = namesOf(pressableObjects(scene.stage));
        ASSERT_EQ(namesOf(listing.controls()), controlsBefore);
        ASSERT_EQ(listed(listing), namesOf(shownObjects(scene.stage)));
    }
    // After the case's change: the listing lists what a fresh one lists, and every case changes
    // what a press reaches, so a listing that kept its old verdicts fails.
    void expectListedAfresh() {
        const std::vector<std::string> controlsNow = namesOf(pressableObjects(scene.stage));
        ASSERT_NE(controlsNow, controlsBefore);
        EXPECT_EQ(namesOf(listing.controls()), controlsNow);
        EXPECT_EQ(listed(listing), namesOf(shownObjects(scene.stage)));
    }

    Scene scene;
    StageListing listing{scene.stage};
    std::vector<std::string> controlsBefore;
};

class ListingAfterAChange : public ListingCaseTest {};

TEST_P(ListingAfterAChange, ListsWhatAFreshListingLists) {
    GetParam().change(scene);
    listing.update();
    expectListedAfresh();
    // And once more with nothing changed: the listing stands.
    listing.update();
    EXPECT_EQ(namesOf(listing.controls()), namesOf(pressableObjects(scene.stage)));
}

const auto placed = [](Scene& s) { s.placeCover(); };

INSTANTIATE_TEST_SUITE_P(
    StageListing, ListingAfterAChange,
    ::testing::Values(
        ListingCase{"ACoverAppears", nullptr, placed},
        ListingCase{"ACoverAppearsInsideAnotherObject", nullptr,
                    [](Scene& s) { s.covers->addChild(layer("frame"))->addChild(s.cover); }},
        ListingCase{"ACoverMovesAway", placed, [](Scene& s) { s.cover->setX(1000); }},
        ListingCase{"ACoverMovesOver", [](Scene& s) { s.placeCover(), s.cover->setY(600); },
                    [](Scene& s) { s.cover->setY(90); }},
        ListingCase{"TheLayerOfCoversMovesOver", [](Scene& s) { s.placeCover(), s.covers->setX(1200); },
                    [](Scene& s) { s.covers->setX(0); }},
        ListingCase{"ACoverGrowsOver", [](Scene& s) { s.placeCover(), s.cover->setBox(5, 5); },
                    [](Scene& s) { s.cover->setBox(150, 80); }},
        ListingCase{"ACoverIsHidden", placed, [](Scene& s) { s.cover->setVisible(false); }},
        ListingCase{"ACoverIsShown", [](Scene& s) { s.placeCover(), s.cover->setVisible(false); },
                    [](Scene& s) { s.cover->setVisible(true); }},
        ListingCase{"ACoverIsTakenAway", placed, [](Scene& s) { s.cover->removeFromParent(); }},
        ListingCase{"ACoverLetsPressesThrough", [](Scene& s) { s.placeCover(), s.covers->setMouseEnabled(false); },
                    [](Scene& s) { s.cover->setMouseEnabled(false); }},
        ListingCase{
            "ALayerLetsItsCoversTakePressesAgain",
            [](Scene& s) { s.placeCover(), s.covers->setMouseEnabled(false), s.covers->setMouseChildren(false); },
            [](Scene& s) { s.covers->setMouseChildren(true); }},
        // A level holding its input turns a layer's flags off and back on around a move: what
        // moved still counts, though the flags end as they were.
        ListingCase{"ACoverMovesOverWhileItsLayerHoldsItsInput", [](Scene& s) { s.placeCover(), s.cover->setY(600); },
                    [](Scene& s) {
                        s.covers->setMouseEnabled(false), s.covers->setMouseChildren(false);
                        s.cover->setY(90);
                        s.covers->setMouseEnabled(true), s.covers->setMouseChildren(true);
                    }},
        ListingCase{"ACoverGrowsOverWhileItsOwnFlagsFlip", [](Scene& s) { s.placeCover(), s.cover->setBox(5, 5); },
                    [](Scene& s) {
                        s.cover->setMouseEnabled(false);
                        s.cover->setBox(150, 80);
                        s.cover->setMouseEnabled(true);
                    }},
        ListingCase{"ACoverLetsPressesThroughAfterFlippingBack",
                    [](Scene& s) { s.placeCover(), s.covers->setMouseEnabled(false); },
                    [](Scene& s) {
                        s.cover->setMouseEnabled(false), s.cover->setMouseEnabled(true);
                        s.cover->setMouseEnabled(false);
                    }},
        ListingCase{"TheStageTakesItsChildrensPresses", nullptr, [](Scene& s) { s.stage.setMouseChildren(false); }},
        ListingCase{"ACoverGoesBelowThePanel", placed, [](Scene& s) { s.stage.setChildIndex(s.covers.get(), 0); }},
        ListingCase{"ACoverInThePanelGoesBelowAButton", [](Scene& s) { s.panel->addChild(s.cover); },
                    [](Scene& s) { s.panel->setChildIndex(s.cover.get(), 0); }},
        ListingCase{"AButtonMovesUnderACover", [](Scene& s) { s.placeCover(), s.cover->setX(390); },
                    [](Scene& s) { s.a->setX(400), s.b->setX(100); }},
        ListingCase{"TheButtonsParentMovesOneUnderACover", [](Scene& s) { s.placeCover(), s.cover->setX(700); },
                    [](Scene& s) { s.panel->setX(300); }},
        ListingCase{"TheButtonsParentGrowsOneUnderACover", [](Scene& s) { s.placeCover(), s.cover->setX(700); },
                    [](Scene& s) { s.panel->setScaleX(1.75); }},
        // The buttons show the hand and leave their presses to the panel that holds them.
        ListingCase{"TheButtonsParentStopsListening",
                    [](Scene& s) {
                        for (auto* button : {s.a.get(), s.b.get()}) {
                            button->removeEventListener(EventType::PointerDown, "press");
                            button->setButtonMode(true);
                        }
                        s.panel->addEventListener(EventType::Click, "press", [](Event&) {});
                    },
                    [](Scene& s) { s.panel->removeEventListener(EventType::Click, "press"); }},
        // The panel tells its buttons apart by name; once it shows the hand, a press at its middle
        // (on b) counts as its own.
        ListingCase{"TheButtonsParentShowsTheHand",
                    [](Scene& s) {
                        s.panel->addEventListener(EventType::Click, "press", [](Event&) {});
                        s.b->setX(200);
                    },
                    [](Scene& s) { s.panel->setButtonMode(true); }},
        // The layer shows the hand; a press on it is taken once the cover in it listens.
        ListingCase{"ACoverStartsListeningForItsLayer", [](Scene& s) { s.placeCover(), s.covers->setButtonMode(true); },
                    [](Scene& s) { s.cover->addEventListener(EventType::PointerUp, "press", [](Event&) {}); }},
        ListingCase{"ACoverFadesAndMovesAway", placed, [](Scene& s) { s.cover->setAlpha(0.5), s.cover->setX(1000); }},
        ListingCase{"TheButtonsParentIsHidden", nullptr, [](Scene& s) { s.panel->setVisible(false); }},
        ListingCase{"TheButtonsParentTakesTheirPresses", nullptr, [](Scene& s) { s.panel->setMouseChildren(false); }},
        ListingCase{"TheButtonsParentGivesThemTheirPressesBack", [](Scene& s) { s.panel->setMouseChildren(false); },
                    [](Scene& s) { s.panel->setMouseChildren(true); }},
        ListingCase{"AButtonStopsListening", nullptr,
                    [](Scene& s) { s.a->removeEventListener(EventType::PointerDown, "press"); }},
        ListingCase{"AButtonStopsTakingPresses", nullptr, [](Scene& s) { s.b->setMouseEnabled(false); }},
        // Where a press on b aims moves with its box, in its own place.
        ListingCase{"AButtonGrowsUnderACover", [](Scene& s) { s.placeCover(), s.cover->setX(700); },
                    [](Scene& s) { s.b->setBox(700, 50); }},
        // The panel's bounds grow with b: its aim moves onto b, though the panel did not change.
        ListingCase{"TheButtonsParentsAimMovesOntoAButton",
                    [](Scene& s) {
                        s.panel->setButtonMode(true);
                        s.panel->addEventListener(EventType::Click, "press", [](Event&) {});
                    },
                    [](Scene& s) { s.b->setBox(600, 50); }},
        ListingCase{"AButtonLeavesTheScreen", nullptr, [](Scene& s) { s.b->setX(-500); }},
        ListingCase{"AButtonIsShown", [](Scene& s) { s.b->setVisible(false); },
                    [](Scene& s) { s.b->setVisible(true); }},
        ListingCase{"ANewButtonJoins", nullptr,
                    [](Scene& s) {
                        s.panel->addChild(shape("c", 700, 100, 60, 60))
                            ->addEventListener(EventType::Click, "press", [](Event&) {});
                    }},
        ListingCase{"APanelOfButtonsIsSwapped", nullptr,
                    [](Scene& s) {
                        s.panel->removeFromParent();
                        auto other = s.stage.addChildAt(layer("panel"), 0);
                        other->addChild(shape("d", 100, 100, 100, 50))->setButtonMode(true);
                    }},
        ListingCase{"TheStageIsHidden", nullptr, [](Scene& s) { s.stage.setVisible(false); }}),
    [](const ::testing::TestParamInfo<ListingCase>& info) { return std::string(info.param.name); });

// The panel holds its input (as a level does while something plays), something changes, and
// the panel lets presses through again: the listing made while it held them, and the one after,
// list what fresh listings list, though the panel's flags end as they were when it took them.
class ListingWhileThePanelHoldsItsInput : public ListingCaseTest {};

TEST_P(ListingWhileThePanelHoldsItsInput, ListsWhatAFreshListingLists) {
    const auto hold = [&](bool on) {
        scene.panel->setMouseEnabled(!on);
        scene.panel->setMouseChildren(!on);
    };
    hold(true);
    listing.update();
    ASSERT_EQ(namesOf(listing.controls()), namesOf(pressableObjects(scene.stage)));
    GetParam().change(scene);
    listing.update();
    EXPECT_EQ(namesOf(listing.controls()), namesOf(pressableObjects(scene.stage)));
    // Taken and let go again before the next listing: only what changed counts.
    hold(false), hold(true);
    listing.update();
    EXPECT_EQ(namesOf(listing.controls()), namesOf(pressableObjects(scene.stage)));
    hold(false);
    listing.update();
    expectListedAfresh();
}

INSTANTIATE_TEST_SUITE_P(
    StageListing, ListingWhileThePanelHoldsItsInput,
    ::testing::Values(ListingCase{"ACoverAppears", nullptr, placed},
                      ListingCase{"ACoverIsTakenAway", placed, [](Scene& s) { s.cover->removeFromParent(); }},
                      ListingCase{"ACoverGrowsOver", [](Scene& s) { s.placeCover(), s.cover->setBox(5, 5); },
                                  [](Scene& s) { s.cover->setBox(150, 80); }},
                      ListingCase{"AButtonMovesUnderACover", [](Scene& s) { s.placeCover(), s.cover->setX(390); },
                                  [](Scene& s) { s.a->setX(400), s.b->setX(100); }},
                      ListingCase{"AButtonStopsListening", nullptr,
                                  [](Scene& s) { s.a->removeEventListener(EventType::PointerDown, "press"); }},
                      ListingCase{"AButtonIsShownAgain", [](Scene& s) { s.b->setVisible(false); },
                                  [](Scene& s) { s.b->setVisible(true); }}),
    [](const ::testing::TestParamInfo<ListingCase>& info) { return std::string(info.param.name); });

using Steps = std::vector<std::function<void(Scene&)>>;

// Lists the scene after each step in turn, as a play-through does, against fresh listings:
// whatever a step leaves behind in the kept listing shows in a later one.
void expectEachStepListedAsAfresh(const Steps& steps) {
    Scene scene;
    StageListing listing(scene.stage);
    listing.update();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i](scene);
        listing.update();
        EXPECT_EQ(namesOf(listing.controls()), namesOf(pressableObjects(scene.stage))) << "after step " << i;
        EXPECT_EQ(listed(listing), namesOf(shownObjects(scene.stage))) << "after step " << i;
    }
}

TEST(StageListing, FollowsARunOfChanges) {
    expectEachStepListedAsAfresh({
        [](Scene& s) { s.placeCover(); },
        [](Scene& s) { s.cover->setX(390); },
        [](Scene& s) { s.covers->setX(-300); },
        [](Scene& s) { s.panel->setChildIndex(s.b.get(), 0); },
        [](Scene& s) { s.cover->setVisible(false); },
        [](Scene& s) { s.panel->setMouseChildren(false); },
        [](Scene& s) { s.a->setX(250), s.panel->setMouseChildren(true); },
        [](Scene& s) { s.panel->setVisible(false); },
        [](Scene& s) { s.a->setX(600); },
        [](Scene& s) { s.panel->setVisible(true); },
        [](Scene& s) { s.cover->setVisible(true), s.cover->setX(900); },
        [](Scene& s) { s.stage.setChildIndex(s.covers.get(), 0); },
        [](Scene& s) { s.stage.setChildIndex(s.panel.get(), 0); },
        [](Scene& s) { s.covers->removeFromParent(); },
        [](Scene& s) { s.panel->addChild(s.covers); },
        [](Scene& s) { s.panel->setMouseChildren(false), s.panel->setMouseChildren(true); },
        [](Scene& s) { s.covers->setMouseEnabled(false), s.covers->setMouseChildren(false); },
        [](Scene& s) { s.covers->setMouseChildren(true), s.covers->setMouseEnabled(true), s.cover->setX(90); },
        [](Scene& s) { s.stage.addChild(s.covers), s.covers->setX(0); },
        [](Scene& s) { s.panel->setMouseEnabled(false), s.panel->setMouseChildren(false); },
        [](Scene& s) { s.cover->setX(390); },
        [](Scene& s) { s.stage.setChildIndex(s.covers.get(), 0); },
        [](Scene& s) { s.cover->setAlpha(0.5); },
        [](Scene& s) { s.panel->setMouseEnabled(true), s.panel->setMouseChildren(true); },
        [](Scene& s) { s.cover->setMouseEnabled(false), s.cover->setX(400); },
        [](Scene& s) { s.cover->setMouseEnabled(true); },
    });
}

// The layer of covers holds its input and lets it go, again and again, as a level does around
// what it plays: while it holds it, a press on the cover goes through to a. What a press
// reached before comes back with the flags, unless something else changed there meanwhile.
TEST(StageListing, FollowsALayerHoldingItsInputOnAndOff) {
    const auto hold = [](bool on) {
        return [on](Scene& s) { s.covers->setMouseEnabled(!on), s.covers->setMouseChildren(!on); };
    };
    expectEachStepListedAsAfresh({
        // The layer's bounds reach from one cover at the left edge to the other.
        [](Scene& s) { s.placeCover(), s.covers->addChild(shape("edge", 10, 90, 50, 50)); },
        hold(true),
        hold(false),
        hold(true),
        [](Scene& s) { s.covers->setMouseChildren(true); },
        hold(true),
        hold(false),
        // Flags neither as they were nor as they are: the hit test is made again.
        [](Scene& s) { s.covers->setMouseChildren(false); },
        [](Scene& s) { s.covers->setMouseChildren(true); },
        // The cover moves away (within the layer's bounds) while the layer holds its input, and
        // comes back while it does.
        hold(true),
        [](Scene& s) { s.cover->setX(600); },
        hold(false),
        hold(true),
        [](Scene& s) { s.cover->setX(90); },
        hold(false),
        // Let go as the cover moves away: the hit found with the layer's flags as they are now
        // is no longer what a press at a reaches.
        hold(true),
        [&](Scene& s) { hold(false)(s), s.cover->setX(1000); },
        hold(true),
        [](Scene& s) { s.cover->setX(90); },
        hold(false),
        [&](Scene& s) { hold(true)(s), s.cover->setMouseEnabled(false); },
        hold(false),
        [](Scene& s) { s.cover->setMouseEnabled(true); },
        hold(true),
        // The buttons' panel holds its input while the layer lets go.
        [&](Scene& s) { hold(false)(s), s.panel->setMouseChildren(false); },
        [&](Scene& s) { hold(true)(s), s.panel->setMouseChildren(true); },
        hold(false),
    });
}

}  // namespace
}  // namespace qm::driver
