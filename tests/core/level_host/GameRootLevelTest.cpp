// GameRoot as a level's host: level 1 from the application package attached on the game
// page, played, left through MainMenu; the economy's charges against the price labels the
// level shows.
#include <gtest/gtest.h>

#include "core/level_host/RootLevelHost.h"
#include "economy/SpendCosts.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/library/CommonCode.h"
#include "tests/core/startup/GameHarness.h"
#include "tests/economy/EconomyPlay.h"

namespace qm::testing {
namespace {

constexpr double kToTitle = 118 * 1000.0 / 24 + 760 + 100 + 50 + 1;

class GameRootLevel : public ::testing::Test {
protected:
    TestFolder folder;
    GameHarness game{folder.path()};
    GameRoot* root = nullptr;

    void SetUp() override {
        game.writeRecord(returningRecord(
            {{"LangPanelSaw", Value(true)}, {"playertype", Value(true)}, {"isDailyRewardShow", Value(true)}}));
        root = &game.start();
        game.loop.runFor(kToTitle);
        ASSERT_EQ(root->currentLabel(), "Title");
    }

    // The game page for level n, and the loading board's time.
    void openLevel(int n = 1) {
        root->ssst = n;
        root->gotoScreen("game page");
        game.loop.runFor(1001);
    }
    LevelContainer* level() { return dynamic_cast<LevelContainer*>(root->levelHost().attachedLevel()); }
};

TEST_F(GameRootLevel, TheGamePageAttachesLevelOneWhichStartsItsIntroWithTheHeadsUpDisplay) {
    openLevel();
    ASSERT_TRUE(root->levelAttached());
    ASSERT_TRUE(level());
    EXPECT_EQ(level()->gameMc->currentLabel(), "zoom3");
    EXPECT_TRUE(level()->panels().mcGamePlayUI && level()->panels().mcGamePlayUI->stage());
    auto bridge = std::dynamic_pointer_cast<CommonCode>(root->commonObj);
    ASSERT_TRUE(bridge);
    EXPECT_EQ(bridge->rootAccess, &root->levelHost());
    EXPECT_EQ(root->walkNO, 1);
    // The host sees the engine for pause and resume.
    ASSERT_TRUE(root->hostedLevel());
    EXPECT_EQ(root->hostedLevel()->screenLabel(), "zoom3");
    // The play clock counts.
    game.loop.runFor(3000);
    EXPECT_EQ(level()->progress().timeCount, 3);
}

TEST_F(GameRootLevel, MainMenuLeavesTheLevelWithNothingOfItRunningAndItsModuleUnloaded) {
    openLevel();
    ASSERT_TRUE(level());
    std::weak_ptr<DisplayObject> engine = level()->shared_from_this();
    auto hud = level()->panels().mcGamePlayUI;
    auto bar = level()->panels().puzzle_design;
    game.loop.runFor(2000);
    const int played = level()->progress().timeCount;

    root->MainMenu();
    game.loop.runFor(0);
    EXPECT_FALSE(root->levelAttached());
    EXPECT_EQ(root->levelHost().attachedLevel(), nullptr);
    EXPECT_EQ(root->levelHost().levelSpace(), nullptr);
    EXPECT_TRUE(engine.expired());
    EXPECT_EQ(root->currentLabel(), "selectionLevel");
    // The record went to the band with the time played.
    EXPECT_EQ(root->games.get(1).get("timeCount").asInt(), played);
    // The cached panels carry none of the level's handlers.
    EXPECT_FALSE(bar->find("Earn_btn")->hasEventListener(EventType::PointerDown));
    EXPECT_FALSE(hud->find("Menu")->hasEventListener(EventType::PointerDown));
    game.loop.runFor(5000);
    EXPECT_EQ(root->games.get(1).get("timeCount").asInt(), played);
}

TEST_F(GameRootLevel, ASecondVisitResumesFromTheBandWithTheCachedPanels) {
    openLevel();
    auto hud = level()->panels().mcGamePlayUI;
    // Past both intro cut-scenes, on the second scene.
    for (const char* done : {"panel6", "puzzle41", "panel1"}) level()->setVar(done, 1);
    level()->setVar("puzzle40", 3);
    level()->gameMc->gotoAndStop("main2");
    root->MainMenu();
    game.loop.runFor(0);
    openLevel();
    ASSERT_TRUE(level());
    EXPECT_EQ(level()->panels().mcGamePlayUI, hud);
    EXPECT_EQ(level()->gameMc->currentLabel(), "main2");
    EXPECT_EQ(level()->var("puzzle40"), 3);
}

struct ChargeCase {
    int completed;
};

class Charges : public GameRootLevel, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(Charges, TakeWhatThePriceLabelsShow) {
    root->LearderValue = GetParam().completed;
    openLevel();
    ASSERT_TRUE(level());
    auto price = [](const std::shared_ptr<DisplayObject>& panel, const char* path) {
        return -std::stoi(art::textOf(panel->find(path)));
    };
    RootLevelHost& host = root->levelHost();
    // Charged without asking, so each charge lands at once.
    root->dontshow_videovar = true;
    root->dontshow_skipvar = true;
    root->dontshow_hintvar2 = true;

    root->TotalGemCount = 100;
    root->isNetworkFailed = false;  // a walkthrough is sold only where its link can open
    host.walkthroughFun(1);
    EXPECT_EQ(100 - root->TotalGemCount, price(level()->panels().mcGamePlayUI, "walk_btn.txt.txt"));

    // On a puzzle screen the puzzle bar's prices hold.
    level()->gameMc->gotoAndStop("zoom51");
    level()->gameMc->find("puzzlebtn")->addChild(level()->panels().puzzle_design);
    root->NewTotalSkipCount = 100;
    bool granted = false;
    host.deductSkipPuzzleCoins([&](bool g) { granted = g; });
    EXPECT_TRUE(granted);
    EXPECT_EQ(100 - root->NewTotalSkipCount, price(level()->panels().puzzle_design, "skipbtn.txt.txt"));
    root->NewTotalHintCount = 100;
    host.deductHintPuzzleCoins([&](bool g) { granted = g; }, 1, 1214, 4);
    EXPECT_EQ(100 - root->NewTotalHintCount, price(level()->panels().puzzle_design, "hint_btn.txt.txt"));
    // Paid once on a puzzle screen, the same hint is free in this mode.
    host.deductHintPuzzleCoins([&](bool g) { granted = g; }, 1, 1214, 4);
    EXPECT_TRUE(granted);
    EXPECT_EQ(100 - root->NewTotalHintCount, price(level()->panels().puzzle_design, "hint_btn.txt.txt"));
    EXPECT_EQ(SpendCosts{}.hint, 1);
}

INSTANTIATE_TEST_SUITE_P(Bands, Charges,
                         ::testing::Values(ChargeCase{9}, ChargeCase{10}, ChargeCase{24}, ChargeCase{25}),
                         [](const auto& info) { return "Completed" + std::to_string(info.param.completed); });

TEST_F(GameRootLevel, AChargeTheBalanceCannotCoverIsDeclinedWhenThePlayerClosesItsPanel) {
    openLevel();
    root->NewTotalSkipCount = 0;
    bool answered = false, granted = true;
    root->levelHost().deductSkipPuzzleCoins([&](bool g) {
        answered = true;
        granted = g;
    });
    EXPECT_FALSE(answered);
    EXPECT_EQ(spendFrame(*root, SpendKind::PuzzleSkip), 2);
    pressSpend(game, SpendKind::PuzzleSkip, "btnClose");
    EXPECT_TRUE(answered);
    EXPECT_FALSE(granted);
    EXPECT_EQ(root->NewTotalSkipCount, 0);
}

}  // namespace
}  // namespace qm::testing
