// The short names the printed screen gives objects: the shortest tail of each path that no
// other path on the stage ends with, and one form for a numbered set, so a bar's slots, a
// lock's dials and a ring's rings each read as one set and no two things share a printed name.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/driver/Command.h"
#include "app/driver/ObjectPaths.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"

namespace qm::driver {
namespace {

class ObjectPathsTest : public ::testing::Test {
protected:
    EventLoop loop{EventLoop::TimeMode::Virtual};
    Stage stage{loop};

    static std::shared_ptr<DisplayObject> named(const std::string& name, const std::string& cls = {}) {
        auto o = std::make_shared<DisplayObject>();
        o->setName(name);
        o->setClassName(cls);
        return o;
    }

    // What a short name is, spelt out: every tail of every path counted as text.
    std::string shortestUniqueTail(const DisplayObject& object) {
        std::map<std::string, int> counts;
        auto tails = [](const std::string& path) {
            std::vector<std::string> out;
            for (std::size_t i = path.size(); i-- > 0;)
                if (path[i] == '.') out.push_back(path.substr(i + 1));
            out.push_back(path);
            return out;
        };
        for (DisplayObject* o : objectsOnStage(stage))
            for (const std::string& t : tails(wholePath(*o))) ++counts[t];
        for (const std::string& t : tails(wholePath(object)))
            if (counts[t] == 1) return t;
        return wholePath(object);
    }
};

TEST_F(ObjectPathsTest, EachObjectGetsTheShortestTailNoOtherPathEndsWith) {
    auto game = stage.addChild(named("gameMc"));
    auto panel = game->addChild(named("panel"));
    auto other = game->addChild(named("other"));
    auto first = panel->addChild(named("btn"));
    auto second = other->addChild(named("btn"));
    auto glow = panel->addChild(named("", "Glow"));
    auto otherGlow = other->addChild(named("", "Glow"));
    auto lone = panel->addChild(named("", "Arrow"));
    auto bare = other->addChild(named(""));
    auto coins = stage.addChild(named("hud"))->addChild(named("coins"));
    // A name with a dot in it ends the same way as a path of two names.
    auto dotted = stage.addChild(named("a.b"));
    auto plain = stage.addChild(named("x"))->addChild(named("b"));
    // The same name deeper down, where only the whole path tells them apart.
    auto deep = game->addChild(named("panel"))->addChild(named("btn"));

    const PathIndex names(stage);
    // Two objects with one whole path (first and deep): no tail is theirs alone, so the whole
    // path stands.
    const struct {
        const std::shared_ptr<DisplayObject>& object;
        const char* expected;
    } rows[] = {
        {first, "gameMc.panel.btn"},
        {deep, "gameMc.panel.btn"},
        {second, "other.btn"},
        {glow, "panel.[Glow]"},
        {otherGlow, "other.[Glow]"},
        {lone, "[Arrow]"},
        {bare, "?"},
        {coins, "coins"},
        {dotted, "a.b"},
        {plain, "x.b"},
        {game, "gameMc"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(names.shortName(*row.object), shortestUniqueTail(*row.object)) << wholePath(*row.object);
        EXPECT_EQ(names.shortName(*row.object), row.expected) << wholePath(*row.object);
    }
}

TEST_F(ObjectPathsTest, ManyObjectsSharingANameAreToldApartByTheirParents) {
    auto game = stage.addChild(named("gameMc"));
    std::vector<std::shared_ptr<DisplayObject>> rows;
    for (int r = 0; r < 40; ++r) {
        auto row = game->addChild(named("row" + std::to_string(r)));
        for (int c = 0; c < 5; ++c) rows.push_back(row->addChild(named(c == 1 ? "cell" : "cell" + std::to_string(c))));
    }
    const PathIndex names(stage);
    for (const auto& o : rows) EXPECT_EQ(names.shortName(*o), shortestUniqueTail(*o)) << wholePath(*o);
    EXPECT_EQ(names.shortName(*rows[1]), "row0.cell");
    EXPECT_EQ(names.shortName(*rows[0]), "row0.cell0");
}

std::shared_ptr<DisplayObject> childOf(const std::shared_ptr<DisplayObject>& parent, const std::string& name) {
    auto o = std::make_shared<DisplayObject>();
    o->setName(name);
    parent->addChild(o);
    return o;
}

TEST_F(ObjectPathsTest, ANumberedSetIsNamedAsTheSiblingThatNeedsMostOfItsPath) {
    auto root = std::make_shared<DisplayObject>();
    root->setName("root");
    stage.addChild(root);
    // A bar of seven slots beside a clock whose parts i1..i4 share four of their names.
    auto bar = childOf(root, "mcContainer");
    for (int k = 1; k <= 7; ++k) childOf(bar, "i" + std::to_string(k));
    auto clock = childOf(root, "clock");
    for (int k = 1; k <= 4; ++k) childOf(clock, "i" + std::to_string(k));
    // A ring of eight beside a close-up holder n7 of its own.
    auto rings = childOf(root, "puz123");
    for (int k = 1; k <= 8; ++k) childOf(rings, "n" + std::to_string(k));
    auto panel = childOf(root, "panell");
    auto closeUp = childOf(panel, "n7");
    auto alone = childOf(root, "solo");
    // Names of a longer stem are things of their own, not a set: mc8 keeps its short name.
    auto scene = childOf(root, "scene");
    auto picture = childOf(scene, "mc8");
    childOf(scene, "mc5");
    childOf(panel, "mc5");

    const PathIndex names(stage);
    const struct {
        std::shared_ptr<DisplayObject> object;
        const char* printed;
    } cases[] = {
        {bar->getChildByName("i1"), "mcContainer.i1"},
        {bar->getChildByName("i7"), "mcContainer.i7"},  // unique alone, named as its set
        {clock->getChildByName("i4"), "clock.i4"},
        {rings->getChildByName("n1"), "puz123.n1"},  // unique alone, named as its set
        {rings->getChildByName("n7"), "puz123.n7"},
        {closeUp, "panell.n7"},
        {alone, "solo"},
        {picture, "mc8"},
        {bar, "mcContainer"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.object);
        EXPECT_EQ(names.shortName(*c.object), c.printed);
        // What is printed is what a script may type back.
        EXPECT_EQ(&findObject(stage, c.printed), c.object.get()) << c.printed;
    }
}

// The driver keeps one index from screen to screen while it holds: anything that gives an
// object another path makes it stale, and an index made afresh names the stage as it is now.
TEST_F(ObjectPathsTest, AnIndexHoldsUntilAnObjectOnTheStageGetsAnotherPath) {
    auto panel = stage.addChild(named("panel"));
    auto btn = panel->addChild(named("btn"));
    auto other = stage.addChild(named("other"));
    auto loose = named("btn");  // never on the stage
    const struct {
        const char* what;
        std::function<void()> change;
        bool stale;
        const char* printed;  // btn's name afterwards
    } cases[] = {
        {"a move", [&] { btn->setX(40); }, false, "btn"},
        {"a hidden parent", [&] { panel->setVisible(false); }, false, "btn"},
        {"a name off the stage", [&] { loose->setName("other"); }, false, "btn"},
        {"another btn on the stage", [&] { other->addChild(named("btn")); }, true, "panel.btn"},
        {"the parent renamed", [&] { panel->setName("drawer"); }, true, "drawer.btn"},
        {"the other btn gone", [&] { other->removeChildren(); }, true, "btn"},
        {"btn moved to the other parent", [&] { other->addChild(btn); }, true, "btn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PathIndex before(stage);
        EXPECT_TRUE(before.current());
        before.shortName(*btn);  // worked out, and kept
        c.change();
        EXPECT_EQ(before.current(), !c.stale);
        EXPECT_EQ(PathIndex(stage).shortName(*btn), c.printed);
        // A name kept by an index that still holds is the name a fresh one gives.
        if (!c.stale) {
            EXPECT_EQ(before.shortName(*btn), c.printed);
        }
    }
}

// The driver keeps one index through every change of the stage and refreshes it: each object is
// then named as a fresh index names it, whatever the index kept from before.
TEST_F(ObjectPathsTest, ARefreshedIndexNamesEveryObjectAsAFreshOne) {
    auto panel = stage.addChild(named("panel"));
    auto btn = panel->addChild(named("btn"));
    auto other = stage.addChild(named("other"));
    auto slots = stage.addChild(named("slots"));
    for (const char* slot : {"i1", "i2", "i3"}) slots->addChild(named(slot));
    auto loner = other->addChild(named("i2"));
    auto glow = panel->addChild(named("", "fx.Glow"));
    // A row of siblings that mostly stand while one among them changes.
    auto row = stage.addChild(named("row"));
    for (const char* part : {"a", "b", "c", "d", "e"}) row->addChild(named(part))->addChild(named("knob"));
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"as built", [] {}},
        {"another btn", [&] { other->addChild(named("btn")); }},
        {"the parent renamed", [&] { panel->setName("drawer"); }},
        {"the other btn gone", [&] { other->removeChildren(); }},
        {"btn moved to the other parent", [&] { other->addChild(btn); }},
        {"a numbered set's look-alike back", [&] { other->addChild(loner); }},
        {"the set's parent renamed", [&] { slots->setName("bar"); }},
        {"a slot of the set gone", [&] { slots->removeChild(slots->getChildByName("i3").get()); }},
        {"a class-named object moved", [&] { other->addChild(glow); }},
        {"a second one beside it", [&] { other->addChild(named("", "Glow")); }},
        {"a dotted name that ends as a path does", [&] { stage.addChild(named("other.btn")); }},
        {"the set under the other parent", [&] { other->addChild(slots); }},
        // A refresh after which no path is another: every name stands as it was.
        {"two objects change places", [&] { stage.setChildIndex(other.get(), 0); }},
        // Only the look-alike of one member changes: the whole set is named anew.
        {"a member's look-alike renamed away", [&] { loner->setName("k2"); }},
        {"a look-alike of another member far off", [&] { panel->addChild(named("i1")); }},
        {"a branch of look-alikes gone at once", [&] { panel->removeChildren(); }},
        {"a slot renamed out of the set", [&] { slots->getChildByName("i2")->setName("lid"); }},
        // Made where the gone one lived (as the allocator is wont to), the new box is met as
        // the old one, which had a look-alike of the other knob inside.
        {"a box with a knob beside another knob",
         [&] {
             panel->addChild(named("box"))->addChild(named("knob"));
             other->addChild(named("knob"));
         }},
        {"the box swapped for an empty one",
         [&] {
             panel->removeChild(panel->getChildByName("box").get());
             panel->addChild(named("box"));
         }},
        {"a slot taken off and put back",
         [&] {
             auto first = slots->getChildByName("i1");
             slots->removeChild(first.get());
             slots->addChild(first);
         }},
        {"one amid a row renamed", [&] { row->getChildByName("c")->setName("cc"); }},
        {"one put in amid a row", [&] { row->addChildAt(named("bb"), 2); }},
        {"one taken out from amid a row", [&] { row->removeChild(row->getChildByName("d").get()); }},
        {"the first and last of a row changed",
         [&] {
             row->getChildAt(0)->addChild(named("lid"));
             row->getChildAt(row->numChildren() - 1)->setName("z");
         }},
        {"a row's parent renamed", [&] { row->setName("shelf"); }},
        // What moves marks a branch too: a name changed below a moved one is still seen, and
        // a branch that only moved keeps its names.
        {"one knob moved and another renamed beside it",
         [&] {
             row->getChildByName("b")->getChildAt(0)->setX(3);
             row->getChildByName("cc")->getChildAt(0)->setName("grip");
         }},
        {"a row moved as a slot is renamed far off",
         [&] {
             row->setX(10);
             row->getChildAt(0)->setY(4);
             slots->getChildAt(0)->setName("i9");
         }},
    };
    auto foundBy = [](const PathIndex& names, const std::string& path) -> std::string {
        try {
            return path + " finds " + std::to_string(reinterpret_cast<std::uintptr_t>(&names.find(path)));
        } catch (const CommandError& e) {
            return path + " refused: " + e.what();
        }
    };
    PathIndex kept(stage);
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        for (DisplayObject* o : objectsOnStage(stage)) kept.shortName(*o);  // worked out before the change
        c.change();
        if (!kept.current()) kept.refresh();
        const PathIndex fresh(stage);
        for (DisplayObject* o : objectsOnStage(stage)) {
            EXPECT_EQ(kept.shortName(*o), fresh.shortName(*o)) << wholePath(*o);
            // The kept index holds every object under its path, as a fresh one does.
            EXPECT_EQ(foundBy(kept, wholePath(*o)), foundBy(fresh, wholePath(*o)));
        }
    }
}

// The driver finds what a command names through its index: the same object as the walk of
// the whole stage finds, or the same refusal, for every way of writing a path.
TEST_F(ObjectPathsTest, TheIndexFindsWhatAWalkOfTheStageFinds) {
    auto game = stage.addChild(named("gameMc"));
    auto panel = game->addChild(named("panel"));
    panel->addChild(named("btn"));
    game->addChild(named("other"))->addChild(named("btn"));
    panel->addChild(named("", "Glow"));
    panel->addChild(named("", "fx.Glow"));
    stage.addChild(named("a.b"));
    stage.addChild(named("x"))->addChild(named("b"));
    auto hidden = game->addChild(named("drawer"));
    hidden->setVisible(false);
    hidden->addChild(named("knob"));
    game->addChild(named("shelf"))->addChild(named("knob"));

    const PathIndex names(stage);
    const char* paths[] = {"btn",
                           "panel.btn",
                           "other.btn",
                           "gameMc.panel.btn",
                           "stage.gameMc.panel.btn",
                           "stage.btn",
                           "[Glow]",
                           "panel.[Glow]",
                           "[fx.Glow]",
                           "Glow]",
                           "a.b",
                           "b",
                           "x.b",
                           "stage.a.b",
                           "knob",
                           "drawer.knob",
                           "nothing",
                           "",
                           "stage.",
                           "tn"};
    auto found = [](auto&& find) -> std::string {
        try {
            return "found " + wholePath(find());
        } catch (const CommandError& e) {
            return std::string("refused: ") + e.what();
        }
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        const std::string walked = found([&]() -> DisplayObject& { return findObject(stage, path); });
        EXPECT_EQ(found([&]() -> DisplayObject& { return names.find(path); }), walked);
    }
    // The table holds finds and refusals of both kinds.
    EXPECT_EQ(found([&]() -> DisplayObject& { return names.find("knob"); }), "found gameMc.shelf.knob");
    EXPECT_NE(found([&]() -> DisplayObject& { return names.find("btn"); }).find("names 2 objects"), std::string::npos);
    EXPECT_NE(found([&]() -> DisplayObject& { return names.find("tn"); }).find("no object"), std::string::npos);
}

}  // namespace
}  // namespace qm::driver
