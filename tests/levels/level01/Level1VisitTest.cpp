// Level 1 itself, its module and art as the game loads them, played by taps and drags on the
// stage as `quellmere run` gives them: in scene 3 an object is picked up from the scene,
// pressed and carried into close-up 24 and used there; close-up 25 is opened and its picture
// tapped; leaving writes the level's band file, which holds exactly the progress made.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "platform/storage/PrivateStorage.h"
#include "tests/levels/level01/Level1Fixture.h"
#include "tests/support/TempFolder.h"

namespace qm::shell_test {
namespace {

class Level1Visit : public Level1Fixture {
protected:
    // The introduction is over and the player stands in scene 3.
    Value pastTheIntro() {
        Value r = savedRecord(true, false, "main3", 0);
        r.erase("puzzle1");
        r.erase("timeCount");
        for (const auto& [k, v] : {std::pair{"puzzle40", 3}, {"panel6", 1}, {"puzzle41", 2}, {"panel1", 1}})
            r.set(k, Value(v));
        return r;
    }
    Point centreOf(const std::string& path) { return centreOf(level->gameMc->find(path), path); }
    static Point centreOf(const std::shared_ptr<DisplayObject>& o, const std::string& what) {
        EXPECT_TRUE(o) << what;
        if (!o) return {};
        Rect b = o->getBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void tap(const std::string& path) { tap(level->gameMc->find(path), path); }
    void tap(const std::shared_ptr<DisplayObject>& o, const std::string& what) {
        const Point p = centreOf(o, what);
        stage.pointerMove(p.x, p.y);
        stage.pointerDown(p.x, p.y);
        stage.pointerUp(p.x, p.y);
        loop.runFor(0);
    }
    // As the driver drags: down on the item, eight redraws of moves, up over the target.
    void drag(const std::string& from, const std::string& to) {
        const Point a = centreOf(from);
        const Point b = centreOf(to);
        stage.pointerMove(a.x, a.y);
        stage.pointerDown(a.x, a.y);
        for (int i = 1; i <= 8; ++i) {
            loop.runFor(1000.0 / 24);
            const double t = i / 8.0;
            stage.pointerMove(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
        }
        stage.pointerUp(b.x, b.y);
        loop.runFor(0);
    }
    std::vector<int> held() { return LevelObjectLayer::of(*level).bar().held(); }
};

TEST_F(Level1Visit, AnObjectPickedUpCarriedIntoACloseUpAndUsedIsAllTheBandFileHolds) {
    host.games[1] = pastTheIntro();
    attach1();
    loop.runFor(1000);
    ASSERT_EQ(label(), "main3");
    // What the record holds now (its values by their text: the record itself is shared).
    std::map<std::string, std::string> before;
    for (const std::string& k : host.games[1].keys()) before[k] = host.games[1].get(k).dump();

    tap("obj35");
    loop.runFor(1000);
    EXPECT_EQ(held(), (std::vector<int>{35}));
    EXPECT_EQ(level->var("puzzle1g"), 1);

    tap("mov24");
    loop.runFor(1000);
    ASSERT_TRUE(level->gameMc->find("panell")->visible());
    ASSERT_EQ(level->gameMc->find("panell")->asClip()->currentLabel(), "a24");
    drag("mcContent.mcContainer.i1", "panell.n24.mc24.mc24a");
    EXPECT_EQ(level->var("puzzle24"), 1);
    EXPECT_TRUE(held().empty());
    loop.runFor(3000);

    // Out of close-up 24 and into close-up 25, whose picture answers a tap once.
    tap("panell.but");
    loop.runFor(1000);
    EXPECT_FALSE(level->gameMc->find("panell")->visible());
    tap("mov25");
    loop.runFor(1000);
    ASSERT_EQ(level->gameMc->find("panell")->asClip()->currentLabel(), "a25");
    tap("panell.n25.mc25.mc25a");
    EXPECT_EQ(level->var("puzzle25"), 1);
    loop.runFor(3000);

    test::TempFolder folder;
    PrivateStorage storage(folder.path());
    level->removel();
    host.storeData1(level->stateRecord());
    Value band = Value::object();
    band.set("Game1", host.games[1]);
    ASSERT_TRUE(storage.writeValue("File1to10.conf", band));
    const Value record = storage.readValue("File1to10.conf").value.get("Game1");
    ASSERT_TRUE(record.isObject());

    // Every key that changed since the visit began, and to what.
    std::set<std::string> changed;
    for (const std::string& k : record.keys())
        if (!before.count(k) || before[k] != record.get(k).dump()) changed.insert(k);
    std::set<std::string> expected = {"puzzle1g", "puzzle24", "puzzle25", "procount", "timeCount", "invFrameHint"};
    // The bar's slot records, written by its first change.
    for (int n = 1; n <= InventoryBar::kSlots; ++n) expected.insert("inven" + std::to_string(n));
    EXPECT_EQ(changed, expected);
    EXPECT_EQ(record.get("puzzle1g").asInt(), 1);
    EXPECT_EQ(record.get("puzzle24").asInt(), 1);
    EXPECT_EQ(record.get("puzzle25").asInt(), 1);
    EXPECT_EQ(record.get("procount").asInt(), level->progress().procount);
    EXPECT_EQ(record.get("invFrameHint").size(), 0u);
    EXPECT_EQ(record.get("labelname").asText(), "main3");
}

}  // namespace
}  // namespace qm::shell_test
