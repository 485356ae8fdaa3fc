// A short visit of the level's objects from a fresh start: two close-ups each give an object,
// pressing one of them opens its inner window, the other is dragged onto the window's step
// and used; the level is left, its band file written, and the file read back holds exactly
// the progress made: no flight half done, no step that did not happen.
#include <gtest/gtest.h>

#include <set>

#include "platform/storage/PrivateStorage.h"
#include "tests/level_objects/ObjectsFixture.h"
#include "tests/support/TempFolder.h"

namespace qm::objects_test {
namespace {

using ProgressOnDisk = ObjectsFixture;

TEST_F(ProgressOnDisk, TheBandFileAfterLeavingHoldsExactlyTheProgressMade) {
    start(Value::object(), "main1");
    ASSERT_TRUE(bar().held().empty());

    // Close-up 4 offers object 4, close-up 5 object 5, as their panels' set-up arms them.
    for (int n : {4, 5}) {
        const std::string k = std::to_string(n);
        openPanel("a" + k);
        auto offer = level->gameMc->find("panell.n" + k + ".mc" + k + ".mc" + k + "a.objtext");
        objects->object_takenfun(1, offer, n, "puzzle" + k, level->var("puzzle" + k));
        tap(offer);
        loop.runFor(800);
        EXPECT_FALSE(offer->visible());
    }
    EXPECT_EQ(held(), (std::vector<int>{5, 4}));
    closePanel();

    // Object 4 opens inner window 1; its content waits for object 5 at step a2.
    pressItem(2);
    release();
    ASSERT_TRUE(panel()->visible());
    ASSERT_EQ(panel()->asClip()->currentLabel(), "iner1");
    auto window = level->gameMc->find("panell.mc");
    window->asClip()->gotoAndStop("a2");
    dragOnto(1, window);
    EXPECT_EQ(held(), (std::vector<int>{4}));
    EXPECT_EQ(level->var("ipuzzle1"), 1);
    level->enabletrue();  // the window's next step script
    loop.runFor(1000);

    // Leaving: the teardown, the host stores the record, the band file is written whole.
    test::TempFolder folder;
    PrivateStorage storage(folder.path());
    leave();
    Value band = Value::object();
    band.set("Game1", host.games[1]);
    ASSERT_TRUE(storage.writeValue("File1to10.conf", band));

    const StoredValue read = storage.readValue("File1to10.conf");
    ASSERT_TRUE(read.ok());
    const Value record = read.value.get("Game1");
    ASSERT_TRUE(record.isObject());

    std::set<std::string> keys;
    for (const std::string& k : record.keys()) keys.insert(k);
    std::set<std::string> expected = {"saved",    "labelname", "_Hardmode", "_Mediummode", "timeCount",
                                      "procount", "puzzle4",   "puzzle5",   "ipuzzle1",    "invFrameHint"};
    for (int n = 1; n <= InventoryBar::kSlots; ++n) expected.insert("inven" + std::to_string(n));
    EXPECT_EQ(keys, expected);

    EXPECT_EQ(record.get("saved").asText(), "saved");
    EXPECT_EQ(record.get("labelname").asText(), "main1");
    EXPECT_EQ(record.get("puzzle4").asInt(), 1);
    EXPECT_EQ(record.get("puzzle5").asInt(), 1);
    EXPECT_EQ(record.get("ipuzzle1").asInt(), 1);
    EXPECT_EQ(record.get("procount").asInt(), 3);  // two pick-ups and one drop
    const Value order = record.get("invFrameHint");
    ASSERT_TRUE(order.isArray());
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order.at(0).asInt(), 4);
    // Slot 1 last received object 5; the slot records don't follow objects that move on.
    EXPECT_EQ(record.get("inven1").at(2).asInt(), 5);
    for (int n = 2; n <= InventoryBar::kSlots; ++n) EXPECT_EQ(record.get("inven" + std::to_string(n)).size(), 0u) << n;
}

TEST_F(ProgressOnDisk, AFlightUnderWayWhenTheLevelIsLeftLeavesNoTrace) {
    start(Value::object(), "main1");
    objects->clickFunction(5, "puzzle5", 0);
    loop.runFor(300);
    test::TempFolder folder;
    PrivateStorage storage(folder.path());
    leave();
    loop.runFor(1000);
    Value band = Value::object();
    band.set("Game1", host.games[1]);
    ASSERT_TRUE(storage.writeValue("File1to10.conf", band));
    const Value record = storage.readValue("File1to10.conf").value.get("Game1");
    EXPECT_FALSE(record.has("puzzle5"));
    EXPECT_EQ(record.get("invFrameHint").size(), 0u);
}

}  // namespace
}  // namespace qm::objects_test
