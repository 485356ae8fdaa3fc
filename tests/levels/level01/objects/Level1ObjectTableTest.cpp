// Level 1's object names: every object the bag can hold has a name of its own in the level's
// text table, so two objects carried together never read alike, and the object layer shows
// them from this table.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "levels/level01/objects/Level1ObjectRows.h"

namespace qm {
namespace {

// The English column of the shipped table, by key (its object names hold no commas or quotes).
std::map<std::string, std::string> englishNames() {
    std::ifstream in(std::string(QM_SOURCE_DIR) + "/data/text/Quellmere_Language - Level_1.csv");
    std::map<std::string, std::string> out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("L1_object_", 0) != 0) continue;
        std::istringstream row(line);
        std::string key, english;
        std::getline(row, key, ',');
        std::getline(row, english, ',');
        out[key] = english;
    }
    return out;
}

TEST(Level1ObjectTable, EveryObjectHasANameOfItsOwn) {
    const std::map<int, int>& names = level1ObjectRows().names;
    const std::map<std::string, std::string> table = englishNames();
    EXPECT_EQ(names.size(), 44u);
    EXPECT_EQ(names.begin()->first, 1);
    EXPECT_EQ(names.rbegin()->first, 44);
    std::map<std::string, int> seen;
    for (const auto& [id, k] : names) {
        const auto text = table.find("L1_object_" + std::to_string(k));
        ASSERT_NE(text, table.end()) << "object " << id << ": key " << k << " is not in the table";
        EXPECT_FALSE(text->second.empty()) << "object " << id;
        const auto [first, fresh] = seen.emplace(text->second, id);
        EXPECT_TRUE(fresh) << "objects " << first->second << " and " << id << " both read \"" << text->second << "\"";
    }
    // The ones players held side by side and could not tell apart.
    const std::pair<int, const char*> pairs[] = {{25, "Flower pot"}, {26, "Flower"},    {41, "Small gear"},
                                                 {43, "Large gear"}, {1, "Wooden box"}, {17, "Small wooden box"}};
    for (const auto& [id, name] : pairs) EXPECT_EQ(table.at("L1_object_" + std::to_string(names.at(id))), name);
}

}  // namespace
}  // namespace qm
