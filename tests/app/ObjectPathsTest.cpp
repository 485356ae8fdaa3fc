// The names the printed screen gives objects: the shortest tail of the path that names one
// object, and one form for a numbered set, so a bar's slots, a lock's dials and a ring's rings
// each read as one set and no two things share a printed name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/driver/ObjectPaths.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"

namespace qm::driver {
namespace {

std::shared_ptr<DisplayObject> child(const std::shared_ptr<DisplayObject>& parent, const std::string& name) {
    auto o = std::make_shared<DisplayObject>();
    o->setName(name);
    parent->addChild(o);
    return o;
}

class ObjectPathsTest : public ::testing::Test {
protected:
    EventLoop loop{EventLoop::TimeMode::Virtual};
    Stage stage{loop};
    std::shared_ptr<DisplayObject> root = std::make_shared<DisplayObject>();
    void SetUp() override {
        root->setName("root");
        stage.addChild(root);
    }
};

TEST_F(ObjectPathsTest, ANumberedSetIsNamedAsTheSiblingThatNeedsMostOfItsPath) {
    // A bar of seven slots beside a clock whose parts i1..i4 share four of their names.
    auto bar = child(root, "mcContainer");
    for (int k = 1; k <= 7; ++k) child(bar, "i" + std::to_string(k));
    auto clock = child(root, "clock");
    for (int k = 1; k <= 4; ++k) child(clock, "i" + std::to_string(k));
    // A ring of eight beside a close-up holder n7 of its own.
    auto rings = child(root, "puz123");
    for (int k = 1; k <= 8; ++k) child(rings, "n" + std::to_string(k));
    auto panel = child(root, "panell");
    auto closeUp = child(panel, "n7");
    auto alone = child(root, "solo");
    // Names of a longer stem are things of their own, not a set: mc8 keeps its short name.
    auto scene = child(root, "scene");
    auto picture = child(scene, "mc8");
    child(scene, "mc5");
    child(panel, "mc5");

    const PathIndex names(stage);
    const struct {
        std::shared_ptr<DisplayObject> object;
        const char* printed;
    } cases[] = {
        {bar->getChildByName("i1"), "mcContainer.i1"},
        {bar->getChildByName("i7"), "mcContainer.i7"},  // unique alone, named as its set
        {clock->getChildByName("i4"), "clock.i4"},
        {rings->getChildByName("n1"), "puz123.n1"},     // unique alone, named as its set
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

}  // namespace
}  // namespace qm::driver
