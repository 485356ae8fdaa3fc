#pragma once
// What every level's hint table test checks the same way: what the table holds (its rows and
// places, the rows of each kind, the free rows, the text frames its text hints show and the
// rows on the free nothing-more-here spot 90), and that a malformed row is refused naming its
// place, its row and what is wrong.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "level_kit/hints/HintTable.h"

namespace qm {

struct HintTableCensus {
    std::size_t rows = 0;
    std::set<std::string> places;
    std::map<HintKindName, int> kinds;  // a kind with no row is not listed
    int free = 0;
    int spot90 = 0;
    std::set<int> texts;
};

inline HintTableCensus censusOf(const HintTable& table) {
    HintTableCensus c;
    for (const HintRowInfo& row : table.info()) {
        ++c.rows;
        c.places.insert(row.place);
        ++c.kinds[row.kind];
        c.free += row.free;
        c.spot90 += row.kind == HintKindName::Spot && row.value == 90;
        if (row.kind == HintKindName::Text) c.texts.insert(row.value);
    }
    return c;
}

// The census in one line, as the table tests state what a level's table holds: "314 rows in 46
// places; Inventory 75, Scene 96, ...; 37 free, 8 on spot 90; texts 1 2".
inline std::string describe(const HintTableCensus& c) {
    static const std::map<HintKindName, const char*> names = {{HintKindName::Inventory, "Inventory"},
                                                              {HintKindName::Scene, "Scene"},
                                                              {HintKindName::Spot, "Spot"},
                                                              {HintKindName::SceneSpot, "SceneSpot"},
                                                              {HintKindName::Text, "Text"},
                                                              {HintKindName::LeavePanel, "LeavePanel"},
                                                              {HintKindName::BagPointer, "BagPointer"}};
    std::string out = std::to_string(c.rows) + " rows in " + std::to_string(c.places.size()) + " places;";
    const char* sep = " ";
    for (const auto& [kind, n] : c.kinds) {
        out += sep + std::string(names.at(kind)) + " " + std::to_string(n);
        sep = ", ";
    }
    out += "; " + std::to_string(c.free) + " free, " + std::to_string(c.spot90) + " on spot 90; texts";
    for (int t : c.texts) out += " " + std::to_string(t);
    return out;
}

// A place whose first row is good and whose second is `row` is refused, the error naming the
// place's second row and saying `says`.
inline void expectSecondRowRefused(const std::string& place, const std::string& scene, const HintRowText& row,
                                   const HintWords& words, const std::string& says) {
    const std::vector<HintPlaceText> places = {{place, scene, "", {{"puzzle5 < 1", "SpotHint 2"}, row}}};
    try {
        HintTable::compile(places, words);
        ADD_FAILURE() << "accepted";
    } catch (const HintTableError& e) {
        EXPECT_NE(std::string(e.what()).find(place + " row 2"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
    }
}

}  // namespace qm
