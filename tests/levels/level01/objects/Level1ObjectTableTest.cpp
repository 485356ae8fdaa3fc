// Level 1's object names: the objects that look alike share one name, and the object layer
// shows them from this table.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "levels/level01/Level1ObjectRows.h"

namespace qm {
namespace {

TEST(Level1ObjectTable, ObjectsThatLookAlikeShareTheirName) {
    const std::map<int, int>& names = level1ObjectRows().names;
    const struct {
        std::vector<int> ids;
        int key;
    } groups[] = {
        {{1, 17}, 1},           {{6, 15}, 6},       {{12, 31, 35}, 10}, {{21, 23}, 17}, {{25, 26, 44}, 20},
        {{27, 36}, 21},         {{32, 34, 40}, 25}, {{41, 43}, 30},     {{7}, 34},      {{9}, 35},
        {{10}, 7},              {{42}, 31},
    };
    for (const auto& g : groups)
        for (int id : g.ids) EXPECT_EQ(names.at(id), g.key) << "object " << id;
    EXPECT_EQ(names.size(), 44u);
    EXPECT_EQ(names.begin()->first, 1);
    EXPECT_EQ(names.rbegin()->first, 44);
    // Keys 32 and 33 name no object of level 1.
    std::set<int> keys;
    for (const auto& [id, k] : names) keys.insert(k);
    EXPECT_FALSE(keys.count(32));
    EXPECT_FALSE(keys.count(33));
}

}  // namespace
}  // namespace qm
