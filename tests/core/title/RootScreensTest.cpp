// The entry scripts of the game page, the level page and the language screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameRoot.h"
#include "tests/core/title/TitlePlay.h"

namespace qm {
namespace {

using testing::frameOf;
using testing::GameHarness;
using testing::kTitle;
using testing::returningRecord;
using testing::shown;
using testing::tap;
using testing::TestFolder;
using testing::toTitle;

int countOf(const Value& list, int level) {
    int n = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list.at(i).isNumeric() && list.at(i).asNumber() == level) ++n;
    return n;
}

// ---- the game page

struct TipCase {
    std::int32_t level;
    int tipFrame;
};

class GamePage : public ::testing::TestWithParam<TipCase> {};

TEST_P(GamePage, SetsUpTheLevelStart) {
    const TipCase& c = GetParam();
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    Value saved = Value::object();
    saved.set("saved", Value("saved"));
    root.Object1to10.set("Game" + std::to_string(c.level), saved);
    root.ssst = c.level;

    root.gotoScreen("game page");
    EXPECT_EQ(frameOf(root, "info"), c.tipFrame);
    EXPECT_FALSE(shown(root, "keyrewards"));
    EXPECT_FALSE(shown(root, "weak"));
    EXPECT_FALSE(shown(root, "refresBtn"));
    EXPECT_TRUE(shown(root, "LHomebtn"));
    // The band's own record, not a copy: the level changes it in place.
    EXPECT_TRUE(root.games.get(c.level).isSameObject(saved));
    EXPECT_EQ(root.lastEntryNo, c.level);
    EXPECT_EQ(root.sharedobj3.get("lastEntryNo").asInt(), c.level);
    EXPECT_TRUE(root.adsshow);
}

INSTANTIATE_TEST_SUITE_P(Levels, GamePage, ::testing::Values(TipCase{4, 2}, TipCase{5, 1}));

TEST(GamePage, GivesALevelWithoutABandEntryANewRecord) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    root.ssst = 23;
    root.gotoScreen("game page");
    ASSERT_TRUE(root.games.get(23).isObject());
    EXPECT_EQ(root.games.get(23).size(), 0u);
    EXPECT_FALSE(root.Object21to30.has("Game23"));
}

// The advert of a level start: shown when one is ready and a level was loaded before.
struct AdvertCase {
    const char* name;
    bool loadedBefore;
    int shown;
};

class LevelStartAdvert : public ::testing::TestWithParam<AdvertCase> {};

TEST_P(LevelStartAdvert, IsShownOnlyAfterTheFirstLevel) {
    TestFolder folder;
    testing::HarnessOptions options;
    options.localServices = true;
    GameHarness game(folder.path(), options);
    GameRoot& root = toTitle(game, testing::titleRecord({{"initial_level_loaded", Value(GetParam().loadedBefore)}}));
    ASSERT_TRUE(game.services.local.adverts);
    ASSERT_TRUE(game.services.local.adverts->isInterstitialReady());
    root.gotoScreen("game page");
    EXPECT_EQ(game.services.local.adverts->interstitialsShown(), GetParam().shown);
    EXPECT_FALSE(root.adloaded);
}

INSTANTIATE_TEST_SUITE_P(GamePage, LevelStartAdvert,
                         ::testing::Values(AdvertCase{"LevelLoadedBefore", true, 1},
                                           AdvertCase{"FirstLevelEver", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Giving up a level still loading: the menu music again, the level page 500 ms later.
TEST(GamePage, HomeLeadsBackToTheLevelPage) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    tap(game, "game_select.game1.levelse1");
    // A level that is downloaded: the game page offers its home button while it loads.
    root.ssst = 2;
    root.gotoScreen("game page");
    tap(game, "LHomebtn");
    const auto playing = game.sound.playing();
    ASSERT_EQ(playing.size(), 2u);  // the music from its start, and the click
    EXPECT_EQ(playing[0].name, "bgSnd");
    EXPECT_TRUE(playing[0].looped);
    EXPECT_EQ(playing[1].name, "arrowsnd");
    game.loop.runFor(499);
    EXPECT_EQ(root.currentLabel(), "game page");
    game.loop.runFor(2);
    EXPECT_EQ(root.currentLabel(), "selectionLevel");
}

// ---- the level page

TEST(LevelPage, HoldsEveryLevelOnceWhateverTheVisits) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    tap(game, "game_select.game1.levelse1");
    for (int n = 1; n <= 50; ++n) EXPECT_EQ(countOf(root.LevelOpenedArr, n), 1) << n;
    EXPECT_EQ(countOf(root.RarrWaitingRemove, 26), 1);
    tap(game, "home");
    tap(game, "game_select.game2.levelse2");
    EXPECT_EQ(countOf(root.LevelOpenedArr, 26), 1);
    EXPECT_EQ(countOf(root.LevelOpenedArr, 1), 1);
    EXPECT_EQ(countOf(game.record().get("RarrWaitingRemove"), 1), 1);
    EXPECT_TRUE(game.record().has("catlevlId1"));
    EXPECT_EQ(root.cglowk.color, 65280u);
    EXPECT_EQ(root.cglowk.blurX, 15);
    // One level panel, the chapter's page on show.
    EXPECT_EQ(root.find("mMc2")->numChildren(), 1u);
    EXPECT_EQ(frameOf(root, "mMc2.levePanel"), 3);
}

TEST(LevelPage, ItsMailButtonComposesTheSupportMail) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    tap(game, "game_select.game1.levelse1");
    tap(game, "mMc2.levePanel.levels1.mailvek");
    ASSERT_EQ(game.links.requests().size(), 1u);
    EXPECT_EQ(game.links.requests()[0].kind, Links::Request::Kind::Mail);
    EXPECT_EQ(root.currentLabel(), "selectionLevel");
}

// ---- the language screen

TEST(LanguageScreen, ContinueLeadsToTheTitleSetUpAndIsRemembered) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = game.start();
    game.loop.runFor(kTitle + 1);
    ASSERT_EQ(root.currentLabel(), "LangBg");
    ASSERT_TRUE(root.find("Lmc.languagepanel"));
    EXPECT_FALSE(shown(root, "download_popup"));

    tap(game, "Lmc.languagepanel.Titlecontinue");
    EXPECT_EQ(root.currentLabel(), "Title1");
    EXPECT_TRUE(root.LangPanelSaw);
    game.loop.runFor(50);
    EXPECT_EQ(root.currentLabel(), "Title");
    EXPECT_TRUE(game.record().get("LangPanelSaw").asBool());
    // A first player who has not chosen a type is offered the choice.
    EXPECT_TRUE(shown(root, "playerpopup"));
}

// A quick player goes on from the title before its set-up has handed over to it: the title
// and its daily reward do not come back over the screen they went to.
TEST(LanguageScreen, LeavingTheTitleAtOnceKeepsThePlayerWhereTheyWent) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = game.start();
    game.loop.runFor(kTitle + 1);
    ASSERT_EQ(root.currentLabel(), "LangBg");
    tap(game, "Lmc.languagepanel.Titlecontinue");
    ASSERT_EQ(root.currentLabel(), "Title1");
    tap(game, "playerpopup.p1");
    tap(game, "game_select.game2.levelse2");
    ASSERT_EQ(root.currentLabel(), "selectionLevel");
    game.loop.runFor(1000);
    EXPECT_EQ(root.currentLabel(), "selectionLevel");
}

TEST(LanguageScreen, EachVisitReplacesThePanel) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    for (int visit = 0; visit < 3; ++visit) {
        root.gotoScreen("LangBg");
        EXPECT_EQ(root.find("Lmc")->numChildren(), 1u);
        tap(game, "Lmc.languagepanel.Titlecontinue");
        ASSERT_EQ(root.currentLabel(), "Title");
    }
}

}  // namespace
}  // namespace qm
