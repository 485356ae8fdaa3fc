// The words of a hint as the kit's hint table reads them: commas and blanks of any kind part
// them, however many stand together and wherever they stand.
#include <gtest/gtest.h>

#include "level_kit/hints/HintTable.h"

namespace qm {
namespace {

TEST(HintTableWords, CommasAndBlanksPartTheWordsOfAHint) {
    const struct {
        const char* hint;
        HintKindName kind;
        std::string scene;
        int value, drag;
    } cases[] = {
        {"SceneHint main2, 19", HintKindName::Scene, "main2", 19, 0},
        {"SceneHint main2,19", HintKindName::Scene, "main2", 19, 0},
        {" SceneHint\tmain2 ,  19\r\n", HintKindName::Scene, "main2", 19, 0},
        {"SpotHint,,5", HintKindName::Spot, "", 5, 0},
        {"InventoryHint 4,drag\v7\f", HintKindName::Inventory, "", 4, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        const HintTable table = HintTable::compile({{"main1", "", "", {{"otherwise", c.hint}}}}, HintWords{});
        ASSERT_EQ(table.info().size(), 1u);
        const HintRowInfo& info = table.info().front();
        EXPECT_EQ(info.kind, c.kind);
        EXPECT_EQ(info.scene, c.scene);
        EXPECT_EQ(info.value, c.value);
        EXPECT_EQ(info.drag, c.drag);
    }
    for (const char* hint : {"SceneHint main2, 19, 3", ", ,", "SpotHint 5x"})
        EXPECT_THROW(HintTable::compile({{"main1", "", "", {{"otherwise", hint}}}}, HintWords{}), HintTableError)
            << hint;
}

}  // namespace
}  // namespace qm
