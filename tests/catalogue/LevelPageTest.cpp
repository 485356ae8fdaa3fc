// The chapter cards and the level page: button states by their precedence, the completed
// counts on the cards, the pages, a level beyond the released ones, a locked level, and the
// saved lists that keep each level once however often the page is shown.
#include <gtest/gtest.h>

#include "catalogue/LevelPage.h"
#include "level_runtime/Art.h"
#include "platform/display/TextField.h"
#include "tests/catalogue/CatalogueTest.h"

namespace qm {
namespace {

using testing::CatalogueTest;
using testing::frameOf;
using testing::shown;

using testing::countOf;

using LevelPageTest = CatalogueTest;

TEST_F(LevelPageTest, ButtonStateFollowsItsPrecedence) {
    start();
    struct Row {
        const char* what;
        bool opened, playing, completed, last;
        int frame;
    };
    const Row rows[] = {
        {"nothing", false, false, false, false, 1},         {"opened", true, false, false, false, 2},
        {"started", true, true, false, false, 5},           {"started, not opened", false, true, false, false, 5},
        {"completed", true, true, true, false, 3},          {"completed and last played", true, true, true, true, 4},
        {"last played only", false, false, false, true, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        root->LevelOpenedArr = row.opened ? Value::array({Value(9)}) : Value::array();
        root->PlayingLevel = row.playing ? Value::array({Value(9)}) : Value::array();
        root->sharedobj.data = Value::object();
        if (row.completed) root->sharedobj.data.set("Game9", Value(true));
        root->lastEntryNo = row.last ? 9 : 1;
        EXPECT_EQ(LevelPage::buttonState(*root, 9), row.frame);
    }
}

TEST_F(LevelPageTest, ChapterCardsCountTheirCompletedLevels) {
    Value completed = Value::object();
    for (int n = 1; n <= 10; ++n) completed.set("Game" + std::to_string(n), Value(true));
    start(testing::titleRecord({{"completed", completed}}));
    EXPECT_EQ(root->findAs<TextField>("game_select.game1.ltxt1")->text(), "10");
    EXPECT_EQ(root->findAs<TextField>("game_select.game2.ltxt1")->text(), "00");
    // Only a count of one or more goes into the record.
    EXPECT_EQ(root->sharedobj3.get("ct3").asInt(), 10);
    EXPECT_FALSE(root->sharedobj3.has("ct2"));
}

TEST_F(LevelPageTest, ChapterTwoShowsItsLevelsNumberedOneToTwentyFive) {
    start(testing::titleRecord({{"lastEntryNo", Value(27)}}));
    game->tap("game_select.game2.levelse2");
    const std::string page = "mMc2.levePanel.levels2.lpan.";
    EXPECT_EQ(frameOf(*root, page + "L26.Lnums.Lnum"), 1);
    EXPECT_EQ(frameOf(*root, page + "L50.Lnums.Lnum"), 25);
    EXPECT_EQ(frameOf(*root, page + "L27"), 4);
    // Every level is open whenever the page shows.
    EXPECT_EQ(frameOf(*root, page + "L40"), 2);
    EXPECT_EQ(frameOf(*root, page + "d26"), 4) << "level 26 comes with the application";
    EXPECT_EQ(frameOf(*root, page + "d27"), 1);
}

TEST_F(LevelPageTest, PagesWrapAndPageFourCarriesTheTeasers) {
    start();
    game->tap("game_select.game1.levelse1");
    const std::string strip = "mMc2.levePanel.levels1.";
    EXPECT_EQ(frameOf(*root, strip + "lpan"), 1);
    for (int expected : {2, 3, 4}) {
        const std::size_t before = game->sound.history().size();
        game->tap(strip + "lpan.btn1");
        EXPECT_EQ(frameOf(*root, strip + "lpan"), expected);
        ASSERT_GT(game->sound.history().size(), before);
        EXPECT_EQ(game->sound.history().back().name, "levelmove") << "a page change sounds after the click";
    }
    EXPECT_EQ(frameOf(*root, strip + "Lmtxt"), 2);
    EXPECT_EQ(root->find(strip + "lpan.L1"), nullptr);
    game->tap(strip + "lpan.btn2");
    EXPECT_EQ(frameOf(*root, strip + "lpan"), 3);
    EXPECT_EQ(frameOf(*root, strip + "Lmtxt"), 1);
    EXPECT_EQ(frameOf(*root, strip + "lpan.L2"), 2) << "the states applied again";
    game->road().levelPage().prevPage();
    game->road().levelPage().prevPage();
    game->road().levelPage().prevPage();
    EXPECT_EQ(frameOf(*root, strip + "lpan"), 4) << "previous on page 1";
}

// Whether a finger on the object's centre reaches it (off the screen or under a panel it doesn't).
bool reachable(testing::CatalogueGame& game, GameRoot& root, const std::string& path) {
    auto target = root.find(path);
    if (!target) return false;
    const Rect b = target->getBounds();
    DisplayObject* under = game.stage.objectUnderPoint(b.x + b.width / 2, b.y + b.height / 2);
    return under && target->contains(under);
}

// Each page brings its own levels into view: the page buttons turn them, and so does dragging
// the strip sideways, which takes the page with it.
TEST_F(LevelPageTest, PagesAndTheDragBringTheirLevelsIntoView) {
    start();
    game->tap("game_select.game1.levelse1");
    const std::string strip = "mMc2.levePanel.levels1.lpan.";
    EXPECT_TRUE(reachable(*game, *root, strip + "L1"));
    EXPECT_FALSE(reachable(*game, *root, strip + "L10"));
    EXPECT_EQ(root->find(strip + "btn1")->caption(), "Next page: levels 10 to 18");
    game->tap(strip + "btn1");
    EXPECT_EQ(frameOf(*root, strip.substr(0, strip.size() - 1)), 2);
    EXPECT_FALSE(reachable(*game, *root, strip + "L1"));
    EXPECT_TRUE(reachable(*game, *root, strip + "L10"));
    EXPECT_TRUE(reachable(*game, *root, strip + "L18"));
    EXPECT_EQ(root->find(strip + "btn2")->caption(), "Previous page: levels 1 to 9");
    game->tap(strip + "btn2");
    EXPECT_TRUE(reachable(*game, *root, strip + "L1"));

    // A drag of most of a page to the left shows the next levels, and the page follows.
    game->stage.pointerDown(1500, 900);
    for (int x = 1450; x >= 300; x -= 50) {
        game->stage.pointerMove(x, 900);
        game->loop.runFor(42);
    }
    game->stage.pointerUp(300, 900);
    game->loop.runFor(2000);
    EXPECT_EQ(frameOf(*root, strip.substr(0, strip.size() - 1)), 2);
    EXPECT_TRUE(reachable(*game, *root, strip + "btn2"));
    EXPECT_FALSE(reachable(*game, *root, strip + "L1"));
}

// The exit panel over the level page takes every touch: nothing under it can be pressed.
TEST_F(LevelPageTest, TheExitPanelCoversThePage) {
    start();
    game->tap("game_select.game1.levelse1");
    ASSERT_TRUE(reachable(*game, *root, "mMc2.levePanel.levels1.lpan.L1"));
    game->lifecycle.backKey();
    game->loop.runFor(0);
    ASSERT_TRUE(shown(*root, "exit_panel"));
    for (const char* path : {"mMc2.levePanel.levels1.lpan.L1", "mMc2.levePanel.levels1.mailvek", "sharebtn", "home",
                             "stmc1", "downlolad_btn"})
        EXPECT_FALSE(reachable(*game, *root, path)) << path;
    EXPECT_TRUE(reachable(*game, *root, "exit_panel.mv2.enter_inside"));
    game->tap("exit_panel.mv2.enter_inside");
    EXPECT_TRUE(reachable(*game, *root, "mMc2.levePanel.levels1.lpan.L1"));
}

TEST_F(LevelPageTest, LevelBeyondTheReleasedOnesStartsNothing) {
    start(testing::titleRecord({{"swftotal", Value(30)}}));
    game->tap("game_select.game2.levelse2");
    game->tap("mMc2.levePanel.levels2.lpan.L31");
    EXPECT_EQ(root->currentLabel(), "selectionLevel");
    EXPECT_TRUE(shown(*root, "cantUse_Panel"));
    EXPECT_EQ(frameOf(*root, "cantUse_Panel"), 2);
    EXPECT_EQ(root->ssst, 31);
    EXPECT_NE(game->record().get("ssst"), Value(31)) << "kept in memory, not saved";

    game->tap("cantUse_Panel.closeBtn");
    EXPECT_FALSE(shown(*root, "cantUse_Panel"));
    game->tap("mMc2.levePanel.levels2.lpan.L30");
    EXPECT_EQ(root->currentLabel(), "game page");
}

TEST_F(LevelPageTest, LockedButtonOffersToOpenTheLevel) {
    start();
    game->tap("game_select.game1.levelse1");
    art::frame(root->find("mMc2.levePanel.levels1.lpan.L7"), 1);
    game->tap("mMc2.levePanel.levels1.lpan.L7");
    EXPECT_EQ(root->currentLabel(), "selectionLevel");
    EXPECT_EQ(frameOf(*root, "cantUse_Panel"), 3);
}

TEST_F(LevelPageTest, ShowingThePageAgainAddsNoLevelTwice) {
    start();
    for (int i = 0; i < 3; ++i) {
        game->tap("game_select.game1.levelse1");
        game->tap("home");
    }
    game->tap("game_select.game1.levelse1");
    game->tap("mMc2.levePanel.levels1.lpan.L1");
    ASSERT_TRUE(runUntilAttached());
    root->MainMenu();
    root->MainMenu();
    const Value record = game->record();
    for (const char* list : {"LevelOpenedArr", "RarrWaitingRemove"})
        for (int n : {1, 2, 26, 50}) EXPECT_EQ(countOf(record.get(list), n), 1) << list << " " << n;
    EXPECT_EQ(countOf(record.get("PlayingLevel"), 1), 1);
    EXPECT_EQ(record.get("ssst"), Value(1));
}

// Each store shortcut clicks and opens the store page without a pending spend, on the tab
// it names; the hints shortcut leaves the tab to the page's own choice (here the skips tab
// that gemsvalue already holds).
TEST_F(LevelPageTest, StoreShortcutsOpenTheirTabsAndTheHintsOneLeavesTheChoiceToTheStore) {
    const struct {
        const char* button;
        int frame;  // 2 hints, 3 skips, 4 videos, 5 keys
    } shortcuts[] = {{"stmc55", 3}, {"stmc1", 3}, {"stmc2", 4}, {"stmc3", 5}};
    start();
    game->tap("game_select.game1.levelse1");
    for (const auto& s : shortcuts) {
        SCOPED_TRACE(s.button);
        root->gemsvalue = 1;
        root->LevelID = 7;
        const std::size_t played = game->sound.history().size();
        game->tap(s.button);
        auto page = root->find("Emc1.mcEarnCoins.mcEarnCoins");
        ASSERT_TRUE(page && page->visible());
        EXPECT_EQ(frameOf(*root, "Emc1.mcEarnCoins.mcEarnCoins"), s.frame);
        EXPECT_EQ(root->selectedState, 0);
        ASSERT_GT(game->sound.history().size(), played);
        EXPECT_EQ(game->sound.history()[played].name, "arrowsnd") << "the click";
        game->tap("Emc1.mcEarnCoins.mcEarnCoins.btnClose");
    }
}

}  // namespace
}  // namespace qm
