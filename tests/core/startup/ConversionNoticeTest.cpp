// The one-time notice of the legacy coin conversion on the way to the title.
#include <gtest/gtest.h>

#include "core/GameRoot.h"
#include "tests/core/startup/GameHarness.h"

namespace qm {
namespace {

using testing::GameHarness;
using testing::returningRecord;
using testing::TestFolder;

// Starts the game from a prepared record, runs it to the title in virtual time and checks whether
// the updatepop notice is visible. The value of panelvis drives it: 1 means the notice is due,
// showing it moves the value to 2, and 0 or 2 shows nothing. Legacy coins in TotalHintCount are
// converted earlier in the same run, so ten of them lead straight to a shown notice and 2, while
// four leave the value at 0.
struct NoticeCase {
    const char* name;
    Value record;
    bool shown;
    std::int32_t panelvisAfter;
};

class ConversionNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(ConversionNotice, ShowsOnceWhenDue) {
    const NoticeCase& c = GetParam();
    TestFolder folder;
    GameHarness game(folder.path());
    game.writeRecord(c.record);
    GameRoot& root = game.start();
    game.loop.runFor(20000);
    EXPECT_EQ(root.currentFrameLabel(), "Title");
    EXPECT_EQ(root.find("updatepop")->visible(), c.shown);
    EXPECT_EQ(root.panelvis, c.panelvisAfter);
    // The field and the record in memory must agree, because the record is what a later write puts
    // on disk.
    EXPECT_EQ(root.sharedobj3.get("panelvis").asInt(), c.panelvisAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Records, ConversionNotice,
    ::testing::Values(
        NoticeCase{"Due", returningRecord({{"LangPanelSaw", true}, {"panelvis", Value(1)}}), true, 2},
        NoticeCase{"AlreadyShown", returningRecord({{"LangPanelSaw", true}, {"panelvis", Value(2)}}), false, 2},
        NoticeCase{"NeverConverted", returningRecord({{"LangPanelSaw", true}, {"panelvis", Value(0)}}), false, 0},
        // Ten legacy coins are converted at "ganalytics" and told in the same run.
        NoticeCase{"ConvertedThisRun", returningRecord({{"LangPanelSaw", true}, {"TotalHintCount", Value(10.0)}}), true,
                   2},
        // Four coins stay as they are.
        NoticeCase{"TooFewToConvert", returningRecord({{"LangPanelSaw", true}, {"TotalHintCount", Value(4.0)}}), false,
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConversionNotice, IsNotShownAgainAtTheNextStart) {
    TestFolder folder;
    {
        GameHarness game(folder.path());
        game.writeRecord(returningRecord({{"LangPanelSaw", true}, {"panelvis", Value(1)}}));
        GameRoot& root = game.start();
        game.loop.runFor(20000);
        // Stops the test here if the first run showed nothing; a hidden notice in the second run
        // would then mean nothing.
        ASSERT_TRUE(root.find("updatepop")->visible());
        // The player leaves the game: the record is written.
        game.lifecycle.deactivate();
    }
    // The same folder and no new record: this run depends on what the first one saved when it was
    // deactivated.
    GameHarness again(folder.path());
    GameRoot& root = again.start();
    again.loop.runFor(20000);
    EXPECT_EQ(root.currentFrameLabel(), "Title");
    EXPECT_FALSE(root.find("updatepop")->visible());
}

TEST(ConversionNotice, ConversionKeepsFractionsAndIsStored) {
    TestFolder folder;
    GameHarness game(folder.path());
    // Five coins make one hint, so 12 / 5 = 2.4 and 10 + 2.4 = 12.4. Whole-number division would
    // give 12 and fail.
    game.writeRecord(returningRecord({{"LangPanelSaw", true},
                                      {"TotalHintCount", Value(12.0)},
                                      {"NewTotalHintCount", Value(10.0)},
                                      {"TotalGemCount", Value(1.0)}}));
    GameRoot& root = game.start();
    game.loop.runFor(20000);
    // Twelve coins make 2.4 hints, added to the ten held; the video is kept.
    EXPECT_DOUBLE_EQ(root.NewTotalHintCount, 12.4);
    // The converted coins are used up, so there is nothing left for the next start to convert
    // again.
    EXPECT_DOUBLE_EQ(root.TotalHintCount, 0);
    EXPECT_DOUBLE_EQ(root.TotalGemCount, 1);
    // Read from the file without a deactivate, so the conversion has to be written during start-up
    // itself.
    const Value stored = game.record();
    EXPECT_DOUBLE_EQ(stored.get("NewTotalHintCount").asNumber(), 12.4);
    EXPECT_DOUBLE_EQ(stored.get("TotalHintCount").asNumber(), 0);
    EXPECT_DOUBLE_EQ(stored.get("TotalGemCount").asNumber(), 1);
}

}  // namespace
}  // namespace qm
