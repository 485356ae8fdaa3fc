// Level 1's hint table as data: every row reads with the words level 1 knows, the table has
// the rows of every kind the walkthrough needs, and malformed rows are refused with an error
// that names the row and the word, when the table is read.
#include <gtest/gtest.h>

#include "levels/level01/Level1Script.h"
#include "levels/level01/hints/Level1HintTable.h"
#include "tests/levels/HintTableChecks.h"

namespace qm {
namespace {

// These tests build level 1's hint table from the script's own rows and check it from three sides.
// Its conditions are matched against the level's vocabulary, its size and mix against a fixed
// census, and the compiler's refusals against deliberately broken rows. The table and the word
// list both come from `script.rows()`, so a renamed variable reaches both together. The refusal
// cases compile small hand-written places instead of the level's table.
const HintTable& table() {
    static const Level1Script script;
    return level1HintTable(script.rows());
}

TEST(Level1HintTable, EveryRowReadsAndNamesOnlyWhatLevel1Knows) {
    static const Level1Script script;
    const HintWords words = level1HintWords(script.rows());
    // An assertion that ends the test: if building the table throws, there are no rows for the
    // loop below to inspect.
    ASSERT_NO_THROW(table());
    for (const HintRowInfo& row : table().info()) {
        SCOPED_TRACE(row.place + " row " + std::to_string(row.number));
        // A name passes when any one of the three word sets holds it, so the failure message gives
        // only the name and the trace supplies place and row.
        for (const std::string& name : row.when.names())
            EXPECT_TRUE(words.variables.contains(name) || words.flags.contains(name) || words.specials.contains(name))
                << name;
    }
}

TEST(Level1HintTable, HoldsTheRowsOfEveryPlaceAndKind) {
    // The kinds add up to the total: 75 + 96 + 96 + 12 + 6 + 28 + 1 = 314. Adding, removing or
    // retyping a row changes this text, so it has to be updated along with the table.
    EXPECT_EQ(describe(censusOf(table())),
              "314 rows in 46 places; Inventory 75, Scene 96, Spot 96, SceneSpot 12, Text 6, LeavePanel 28, "
              "BagPointer 1; 37 free, 8 on spot 90; texts 1 2 3 14 16");
}

TEST(Level1HintTable, MalformedRowsAreRefusedWithTheirPlaceRowAndWord) {
    static const Level1Script script;
    const HintWords words = level1HintWords(script.rows());
    const struct {
        const char* place;
        const char* scene;
        const char* when;
        const char* hint;
        // The text the error must carry. The first case spells out place and row, "a4 row 2",
        // because the bad row is handed over as the second one; the others give just the reason.
        const char* says;
    } cases[] = {
        {"a4", "", "puzle4 < 1", "SpotHint 1", "a4 row 2: unknown variable 'puzle4'"},
        {"a4", "", "puzzle4 <", "SpotHint 1", "a number expected"},
        {"a4", "", "puzzle4 > 1", "SpotHint 1", "unexpected '>'"},
        {"a4", "", "puzzle4", "SpotHint 1", "variable 'puzzle4' needs a comparison"},
        {"a4", "", "dynamicgame < 1", "SpotHint 1", "'dynamicgame' is a test of its own"},
        {"a4", "", "otherwise and puzzle4 < 1", "SpotHint 1", "'otherwise' stands alone"},
        {"a4", "", "puzzle4 < 1 puzzle5 < 1", "SpotHint 1", "'and' or 'or' expected"},
        {"a4", "", "puzzle4 < 1 and", "SpotHint 1", "a test expected"},
        {"a4", "", "", "SpotHint 1", "empty condition"},
        {"a4", "", "1 <= puzzle4", "SpotHint 1", "a range is written"},
        {"a4", "", "puzzle4 < 1", "GlowHint 4", "unknown hint 'GlowHint'"},
        {"a4", "", "puzzle4 < 1", "SceneHint 4", "a SceneHint where the place names no scene"},
        {"a4", "", "puzzle4 < 1", "SpotHint x", "'x' is not a number"},
        {"a4", "", "puzzle4 < 1", "InventoryHint 4, drag", "unexpected words"},
        {"a4", "", "puzzle4 < 1", "SceneSpotHint 81, 437788", "unexpected words"},
        {"a4", "", "otherwise", "LeavePanelHint †", "the way out shows on the close-up itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.when) + " | " + c.hint);
        expectSecondRowRefused(c.place, c.scene, {c.when, c.hint}, words, c.says);
    }
    // Each entry is valid alone, with the same row in both, so what is refused here is the
    // repeated place "a4".
    const std::vector<HintPlaceText> twice = {{"a4", "", "", {{"otherwise", "LeavePanelHint"}}},
                                              {"a4", "", "", {{"otherwise", "LeavePanelHint"}}}};
    EXPECT_THROW(HintTable::compile(twice, words), HintTableError);
    // The row itself is well formed; the fault sits in the place's guard, where "and" has no test
    // after it. Guards therefore have to be checked as strictly as row conditions.
    const std::vector<HintPlaceText> badGuard = {
        {"a16", "main2", "dynamicgame and", {{"otherwise", "LeavePanelHint"}}}};
    EXPECT_THROW(HintTable::compile(badGuard, words), HintTableError);
}

}  // namespace
}  // namespace qm
