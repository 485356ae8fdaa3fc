// Level 26's hint table as data: read whole with the words level 26 knows, every place of the
// level with rows and none where the level has none, the kinds and keys of its rows, the rows
// the close-ups of scene 3 copy from scenes 1 and 2 kept as they are, and the table's new
// forms (a scene named by the row, a key of the drawer hint's own, "not") refused when
// malformed, naming the row and the word.
#include <gtest/gtest.h>

#include <map>

#include "levels/level26/Level26Script.h"
#include "levels/level26/hints/Level26HintTable.h"
#include "tests/levels/HintTableChecks.h"

namespace qm {
namespace {

const Level26Script& script() {
    static const Level26Script s;
    return s;
}
const HintTable& table() {
    return level26HintTable(script().rows());
}

std::vector<const HintRowInfo*> rowsOf(const std::string& place) {
    std::vector<const HintRowInfo*> out;
    for (const HintRowInfo& row : table().info())
        if (row.place == place) out.push_back(&row);
    return out;
}

TEST(Level26HintTable, ReadsWholeWithEveryPlaceOfTheLevelAndNoOther) {
    ASSERT_NO_THROW(table());
    std::vector<std::string> order;
    for (const HintRowInfo& row : table().info())
        if (order.empty() || order.back() != row.place) order.push_back(row.place);
    std::vector<std::string> expected = {"zoom51", "zoom52", "zoom53", "zoom7", "zoom3",
                                         "main1",  "main2",  "main3",  "main4", "main5"};
    // Close-up 41 only shows the engine: its one row is the way out.
    for (int n = 1; n <= 41; ++n)
        if (n != 8 && n != 10) expected.push_back("a" + std::to_string(n));
    for (const char* window : {"iner1", "iner2", "iner3"}) expected.push_back(window);
    EXPECT_EQ(order, expected);  // each place once, in one run of rows
    EXPECT_EQ(table().info().size(), 399u);
    // Rows per place where the level's guidance is long or special.
    const std::map<std::string, std::size_t> sizes = {
        {"zoom3", 12}, {"main1", 22}, {"main2", 10}, {"main3", 15}, {"main4", 17}, {"main5", 15},
        {"a9", 8},     {"a11", 11},   {"a12", 20},   {"a17", 7},    {"a18", 1},    {"a19", 10},
        {"a27", 1},    {"a31", 27},   {"a32", 28},   {"a33", 28},   {"iner2", 13}, {"iner3", 11}};
    for (const auto& [place, n] : sizes) EXPECT_EQ(rowsOf(place).size(), n) << place;
}

TEST(Level26HintTable, KindsKeysAndTheFreeRows) {
    // Level 26 has no row on the free spot 90 and no scene spot hint.
    EXPECT_EQ(describe(censusOf(table())),
              "399 rows in 52 places; Inventory 51, Scene 242, Spot 62, Text 10, LeavePanel 33, BagPointer 1; 34 free, "
              "0 on spot 90; texts 1 2 3 4 5 6 14 16 17");
    // Level 26 names every scene of its scene hints.
    for (const HintRowInfo& row : table().info())
        if (row.kind == HintKindName::Scene) {
            EXPECT_FALSE(row.scene.empty()) << row.place << " " << row.number;
        }
    // The drawer's hint names no object and carries the one key of its own.
    int ownKeys = 0;
    for (const HintRowInfo& row : table().info())
        if (row.key != 0) {
            ++ownKeys;
            EXPECT_EQ(row.place, "a11");
            EXPECT_EQ(row.key, 1400);
            EXPECT_EQ(row.value, 0);
            EXPECT_EQ(row.drag, 50);
        }
    EXPECT_EQ(ownKeys, 1);
    // A no-drag inventory hint is always one of the three objects with an inner window.
    for (const HintRowInfo& row : table().info())
        if (row.kind == HintKindName::Inventory && row.drag == 0) {
            EXPECT_TRUE(row.value == 1 || row.value == 7 || row.value == 10) << row.place << " " << row.number;
        }
}

// Close-ups 31 to 33 repeat the guidance of scenes 1 and 2 before their own rows, as the
// level has it: 31 in main1's order with puzzle13 before HidPuzvar2, the lock close-ups 32
// and 33 with HidPuzvar2 first.
TEST(Level26HintTable, TheCopiedGuidanceOfCloseUps31To33IsKeptAsGiven) {
    auto same = [](const HintRowInfo& a, const HintRowInfo& b) {
        return a.kind == b.kind && a.value == b.value && a.drag == b.drag && a.scene == b.scene &&
               a.when.names() == b.when.names();
    };
    const auto main1 = rowsOf("main1");
    for (const char* place : {"a31", "a32", "a33"}) {
        const auto rows = rowsOf(place);
        for (std::size_t i = 0; i < 19; ++i) EXPECT_TRUE(same(*rows[i], *main1[i])) << place << " row " << i + 1;
        const bool lockPanel = std::string(place) != "a31";
        EXPECT_EQ(rows[19]->when.names().front(), lockPanel ? "HidPuzvar2" : "puzzle13") << place;
        EXPECT_EQ(rows[20]->when.names().front(), lockPanel ? "puzzle13" : "HidPuzvar2") << place;
    }
}

TEST(Level26HintTable, ItsFormsAreRefusedWhenMalformed) {
    const HintWords words = level26HintWords(script().rows());
    const struct {
        const char* when;
        const char* hint;
        const char* says;
    } cases[] = {
        {"not puzzle4 < 1", "SpotHint 1", "'not' takes the branch flag or a special test"},
        {"not", "SpotHint 1", "'not' takes the branch flag or a special test"},
        {"not reelLock9Shown < 1", "SpotHint 1", "takes no comparison"},
        {"reels9Answer = 1", "SpotHint 1", "takes no comparison"},
        {"puzzle4 < 1", "SceneHint main1, 4, 5", "unexpected words"},
        {"puzzle4 < 1", "SceneHint 9main, 4", "a scene label expected"},
        {"puzzle4 < 1", "SceneHint main1, x", "'x' is not a number"},
        {"puzzle4 < 1", "InventoryHint 6, drag 9, key 1400", "a key of its own only where the hint names no object"},
        {"puzzle4 < 1", "InventoryHint (drawer key), drag 50, kee 1400", "'key' expected"},
        {"puzzle4 < 1", "InventoryHint (drawer key), drag 50, key", "unexpected words"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.when) + " | " + c.hint);
        expectSecondRowRefused("a4", "", {c.when, c.hint}, words, c.says);
    }
}

}  // namespace
}  // namespace qm
