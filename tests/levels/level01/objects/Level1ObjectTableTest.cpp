// Level 1's object table against its windows: the names objects share, and every object a
// window gives is armed on the slot and raises the variable the table says.
#include <gtest/gtest.h>

#include <set>

#include "levels/level01/Level1ObjectRows.h"
#include "levels/level01/objects/InnerWindowSteps.h"
#include "levels/level01/objects/Level1ObjectTable.h"
#include "levels/level01/objects/Level1WindowRows.h"

namespace qm {
namespace {

TEST(Level1ObjectTable, ObjectsThatLookAlikeShareTheirName) {
    const struct {
        std::vector<int> ids;
        int key;
    } groups[] = {
        {{1, 17}, 1},           {{6, 15}, 6},       {{12, 31, 35}, 10}, {{21, 23}, 17}, {{25, 26, 44}, 20},
        {{27, 36}, 21},         {{32, 34, 40}, 25}, {{41, 43}, 30},     {{7}, 34},      {{9}, 35},
        {{10}, 7},              {{42}, 31},
    };
    for (const auto& g : groups)
        for (int id : g.ids) EXPECT_EQ(level1ObjectNameKey(id), g.key) << "object " << id;
    EXPECT_EQ(level1ObjectNames().size(), 44u);
    EXPECT_EQ(level1ObjectNameKey(0), 0);
    EXPECT_EQ(level1ObjectNameKey(45), 0);
    // Keys 32 and 33 name no object of level 1.
    std::set<int> keys;
    for (const auto& [id, k] : level1ObjectNames()) keys.insert(k);
    EXPECT_FALSE(keys.count(32));
    EXPECT_FALSE(keys.count(33));
}

TEST(Level1ObjectTable, EveryObjectAWindowGivesIsArmedAsTheTableSays) {
    int given = 0;
    for (const InnerWindowSpec& w : level1InnerWindowSpecs()) {
        for (const WindowStep& step : w.steps)
            for (const PanelPickup& p : step.pickups) {
                SCOPED_TRACE("iner" + std::to_string(w.number) + " object " + std::to_string(p.object));
                const Level1Object* o = level1Object(p.object);
                ASSERT_TRUE(o);
                EXPECT_EQ(o->from.rfind("iner" + std::to_string(w.number), 0), 0u) << o->from;
                EXPECT_EQ(p.variable, o->variable);
                EXPECT_EQ(p.takenAt, o->valueAfter);
                EXPECT_EQ(p.slot, o->slot);
                EXPECT_EQ(p.clip, "obj" + std::to_string(p.object));
                ++given;
            }
    }
    EXPECT_EQ(given, 8);  // 15, 16, 17, 18, 19, 20, 34, 44
}

TEST(Level1ObjectTable, EachFinishedWindowRemovesTheObjectItExamines) {
    for (const FinishedWindow& w : level1FinishedWindows()) {
        SCOPED_TRACE(w.window);
        bool listed = false;
        for (const InnerWindowEntry& e : level1InnerWindowList())
            if (e.window == w.window) {
                EXPECT_EQ(e.object, w.examinedObject);
                listed = true;
            }
        EXPECT_TRUE(listed);
        const Level1Object* o = level1Object(w.examinedObject);
        ASSERT_TRUE(o);
        EXPECT_NE(o->leaves.find(w.window + " is finished"), std::string::npos) << o->leaves;
    }
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

bool sameTest(const VarTest& a, const VarTest& b) {
    if (a.all.size() != b.all.size()) return false;
    for (std::size_t i = 0; i < a.all.size(); ++i)
        if (a.all[i].var != b.all[i].var || a.all[i].atLeast != b.all[i].atLeast || a.all[i].below != b.all[i].below)
            return false;
    return true;
}

// The object layer plays level 1 from its own copy of these rows: it must say the same.
TEST(Level1ObjectTable, TheObjectLayerPlaysTheLevelsNamesWindowsAndPickUpEnds) {
    const ObjectRows& layer = level1ObjectRows();
    EXPECT_EQ(layer.names, level1ObjectNames());

    const auto windows = level1InnerWindowList();
    ASSERT_EQ(layer.innerWindows.size(), windows.size());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(windows[i].window);
        EXPECT_EQ(layer.innerWindows[i].object, windows[i].object);
        EXPECT_EQ(layer.innerWindows[i].window, windows[i].window);
        EXPECT_TRUE(sameTest(layer.innerWindows[i].when, windows[i].when));
    }

    const auto ends = level1PickupEndRows();
    ASSERT_EQ(layer.pickupEnds.size(), ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        SCOPED_TRACE("end row " + std::to_string(i + 1));
        const PickupEndRow& a = layer.pickupEnds[i];
        const PickupEndRow& b = ends[i];
        EXPECT_EQ(a.panel, b.panel);
        EXPECT_TRUE(sameTest(a.test, b.test));
        EXPECT_EQ(a.sets, b.sets);
        EXPECT_EQ(a.closeWindow, b.closeWindow);
        EXPECT_EQ(a.taskBanner, b.taskBanner);
        EXPECT_EQ(a.removeObject, b.removeObject);
    }
}

}  // namespace
}  // namespace qm
