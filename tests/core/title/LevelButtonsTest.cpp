// The level page's buttons: a loadable level's button makes it the current level, asks for
// its text table and shows the game page; only the chosen chapter's loadable levels are armed.
#include <gtest/gtest.h>

#include "core/GameRoot.h"
#include "tests/core/title/TitlePlay.h"

namespace qm {
namespace {

using testing::GameHarness;
using testing::tap;
using testing::TestFolder;
using testing::toTitle;

int countOf(const Value& list, int level) {
    int n = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list.at(i).isNumeric() && list.at(i).asNumber() == level) ++n;
    return n;
}

bool armed(GameRoot& root, const std::string& path) {
    auto button = root.find(path);
    return button && button->hasEventListener(EventType::PointerDown, "LoadCheck1");
}

TEST(LevelButtons, LevelOneOpensTheGamePageWithItsTextTableOnTheWay) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    // Two visits to the page: the press still counts once.
    tap(game, "game_select.game1.levelse1");
    tap(game, "home");
    tap(game, "game_select.game1.levelse1");
    root.ssst = 7;
    const int chosenBefore = countOf(root.PlayingLevel, 1);
    ASSERT_FALSE(root.csvData.has("L1_task_2"));
    tap(game, "mMc2.levePanel.levels1.L1");
    EXPECT_EQ(root.currentLabel(), "game page");
    EXPECT_EQ(root.ssst, 1);
    EXPECT_EQ(game.record().get("ssst"), Value(1));
    EXPECT_EQ(countOf(root.PlayingLevel, 1), chosenBefore + 1);
    EXPECT_EQ(countOf(game.record().get("PlayingLevel"), 1), chosenBefore + 1);
    EXPECT_FALSE(root.levelComplete);
    game.loop.runFor(1);
    EXPECT_TRUE(root.csvData.has("L1_task_2"));
}

TEST(LevelButtons, OnlyTheChosenChaptersLoadableLevelsAreArmed) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    tap(game, "game_select.game2.levelse2");
    // Chapter 2's page has no level that can be loaded here yet.
    EXPECT_EQ(root.find("mMc2.levePanel.levels2.L1"), nullptr);
    tap(game, "home");
    tap(game, "game_select.game1.levelse1");
    EXPECT_TRUE(armed(root, "mMc2.levePanel.levels1.L1"));
}

}  // namespace
}  // namespace qm
