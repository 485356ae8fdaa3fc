// The short names the printed screen gives objects: the shortest tail of each path that no
// other path on the stage ends with.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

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

}  // namespace
}  // namespace qm::driver
