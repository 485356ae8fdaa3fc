// The game page's road to a running level: packaged, stored and downloaded modules, the one
// fallback after a 404, the error panel and its retry, refused bundles, a load that comes
// after the player left, the next level fetched behind the running one, the home button.
#include <gtest/gtest.h>

#include "level_runtime/LevelContainer.h"
#include "tests/catalogue/CatalogueTest.h"

namespace qm {
namespace {

using testing::CatalogueTest;
using testing::frameOf;
using testing::shown;

using GamePageTest = CatalogueTest;

TEST_F(GamePageTest, PackagedLevelWaitsForItsBoardAndNeverDownloads) {
    start();
    game->openLevel(1);
    EXPECT_EQ(root->currentLabel(), "game page");
    EXPECT_TRUE(shown(*root, "board1"));
    EXPECT_FALSE(shown(*root, "LoaderBar3"));
    // The board is still playing at 500 on the loop's clock, so a module attached by now would
    // have skipped the wait.
    game->loop.runFor(500);
    EXPECT_FALSE(attached()) << "the module loads only once the board has played";
    ASSERT_TRUE(runUntilAttached());
    EXPECT_FALSE(shown(*root, "board1"));
    EXPECT_TRUE(std::dynamic_pointer_cast<LevelContainer>(game->road().attachedLevel()));
    settle();
    // settle() comes first so that a late request would be counted too. Both counters are for
    // level 1 alone, so a fetch of another level would not show here.
    EXPECT_EQ(server.hits("primary", 1) + server.hits("fallback", 1), 0);
    EXPECT_EQ(game->events("LEVEL_1_ANALYSTICS"), std::vector<std::string>{"Level 1 Started"});
}

TEST_F(GamePageTest, StoredModuleStartsWithoutTheNetwork) {
    start();
    // start() builds the game that owns this storage, so the file can go in only after it, and it
    // has to be there before openLevel(2) looks for it.
    ASSERT_TRUE(game->storage.writeBytes("QM_2", level(2)));
    game->openLevel(2);
    ASSERT_TRUE(runUntilAttached());
    EXPECT_EQ(server.hits("primary", 2) + server.hits("fallback", 2), 0);
    // Attached is not enough: the level's own clip, reached through the first child of MC1, must
    // also stand on its "game" label.
    auto container = root->find("MC1")->getChildAt(0)->find("gamecontainer");
    EXPECT_EQ(container->asClip()->currentLabel(), "game");
}

TEST_F(GamePageTest, PrimaryServesTheModule) {
    server.serve("primary", 2, level(2));
    // The 4 given here for L2 must end up in two places, root->L[2] in memory and "L2" in the
    // saved record.
    server.versionList("<Levels><L2>4</L2></Levels>");
    start();
    game->openLevel(2);
    ASSERT_TRUE(runUntilAttached());
    EXPECT_TRUE(stored(2));
    EXPECT_EQ(server.hits("fallback", 2), 0);
    // Each source has its own event name, so the pair of checks tells which one delivered: this
    // one for the primary, "CLOUD_SERVER" for the fallback.
    EXPECT_EQ(game->events("ULO_GAME_SERVER"), std::vector<std::string>{"Level2"});
    EXPECT_TRUE(game->events("CLOUD_SERVER").empty());
    EXPECT_EQ(root->L[2], 4);
    EXPECT_EQ(game->record().get("L2"), Value(4));
}

TEST_F(GamePageTest, PrimaryNotFoundFallsBackOnce) {
    // Nothing is served for level 2 at the primary, so its answer is the 404 that sends the
    // download on.
    server.serve("fallback", 2, level(2));
    server.versionList("<Levels><L2>3</L2></Levels>");
    start();
    game->openLevel(2);
    ASSERT_TRUE(runUntilAttached());
    EXPECT_EQ(server.hits("primary", 2), 1);
    EXPECT_EQ(server.hits("fallback", 2), 1);
    EXPECT_EQ(game->events("CLOUD_SERVER"), std::vector<std::string>{"Level2"});
    EXPECT_TRUE(stored(2));
    EXPECT_EQ(root->L[2], 3);
    EXPECT_FALSE(errorShown());
}

TEST_F(GamePageTest, BothSourcesFailingShowOnePanelAndTheRetryStartsAtThePrimary) {
    server.fail("fallback", 2, 500);
    start();
    game->openLevel(2);
    ASSERT_TRUE(runUntilError());
    // The panel is already up; the extra time lets any further attempt reach the counters, which
    // must stay at one hit each.
    settle();
    EXPECT_EQ(server.hits("primary", 2), 1);
    EXPECT_EQ(server.hits("fallback", 2), 1);
    EXPECT_FALSE(stored(2));
    EXPECT_FALSE(shown(*root, "loadTxt"));
    EXPECT_TRUE(shown(*root, "LHomebtn"));

    server.serve("primary", 2, level(2));
    game->tap("refresBtn");
    EXPECT_FALSE(errorShown());
    ASSERT_TRUE(runUntilAttached());
    // The counters run on from the first attempt: the primary goes from 1 to 2, while the fallback
    // stays at 1. A retry that resumed at the fallback would leave the primary at 1.
    EXPECT_EQ(server.hits("primary", 2), 2);
    EXPECT_EQ(server.hits("fallback", 2), 1);
}

// Bundles that must never run: each is refused, its stored file deleted, the panel shown.
TEST_F(GamePageTest, RefusedBundlesAreNeverLoaded) {
    struct Row {
        const char* what;
        // Takes the fixture as a parameter, so a row can use its keys and its level() without
        // capturing anything.
        std::function<std::vector<std::uint8_t>(CatalogueTest&)> bundle;
    };
    // The rows fail at different depths. Some are damaged or signed with a key the game was not
    // given. Level 27's bundle has the right key but names another level. With level 2's header
    // over level 27's code, both key and header fit the request, so the mismatch has to be found
    // in the code itself.
    const Row rows[] = {
        {"a tampered byte",
         [](CatalogueTest& t) {
             auto b = t.level(2);
             // One flipped bit in the middle leaves the size unchanged, so a check of the length
             // alone would let this through.
             b[b.size() / 2] ^= 0x01;
             return b;
         }},
        {"another studio's key",
         [](CatalogueTest&) { return testing::signedLevel(2, generateModuleKeyPair().secretKey); }},
        {"level 27's bundle", [](CatalogueTest& t) { return testing::signedLevel(27, t.keys.secretKey); }},
        {"level 27's code under level 2's header",
         [](CatalogueTest& t) { return testing::signedLevel(27, t.keys.secretKey, 2); }},
        {"a truncated file",
         [](CatalogueTest& t) {
             auto b = t.level(2);
             b.resize(b.size() - 10);
             return b;
         }},
        {"a library cut short, signed all the same",
         [](CatalogueTest& t) {
             auto code = testing::fileBytes(QM_CATALOGUE_LEVEL2);
             // The cut comes before the signing, so the signature matches the shortened code and
             // the refusal has to come from the attempt to open the library. Cut after signing,
             // this row would merely repeat the truncated file.
             code.resize(code.size() / 3);
             return signModuleBundle(2, testing::fileText(QM_CATALOGUE_LEVEL_MANIFEST), code, t.keys.secretKey);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The previous row's game goes before the next bundle is served, so its page, error panel
        // and pending work cannot affect this row. The server object stays, and its entry for
        // level 2 is replaced.
        game.reset();
        server.serve("primary", 2, row.bundle(*this));
        start();
        game->openLevel(2);
        ASSERT_TRUE(runUntilError());
        EXPECT_FALSE(attached());
        // A file left behind would be taken from storage at the next opening, without a download,
        // and the level would fail again each time.
        EXPECT_FALSE(stored(2));
        EXPECT_FALSE(game->road().gamePage().moduleLoaded());
    }
}

TEST_F(GamePageTest, StoredBundleRefusedIsDeletedAndTheRetryDownloadsIt) {
    start();
    auto tampered = level(2);
    tampered[40] ^= 0x80;
    ASSERT_TRUE(game->storage.writeBytes("QM_2", tampered));
    game->openLevel(2);
    ASSERT_TRUE(runUntilError());
    EXPECT_FALSE(stored(2));
    // The good bundle reaches the server only after the first failure. The retry can attach only
    // because the tampered file is gone and the page turns to the network.
    server.serve("primary", 2, level(2));
    game->tap("refresBtn");
    ASSERT_TRUE(runUntilAttached());
}

TEST_F(GamePageTest, LoadThatComesAfterThePlayerLeftIsNotAttachedAndTheNextLevelIsStillFetched) {
    // Three bytes are no module, yet they must be stored at the end: the fetch ahead saves what it
    // receives without loading it.
    server.serve("primary", 3, {1, 2, 3});
    start();
    ASSERT_TRUE(game->storage.writeBytes("QM_2", level(2)));
    game->openLevel(2);
    // Out through the exit panel's way before the module came.
    root->MainMenu();
    EXPECT_EQ(root->currentLabel(), "selectionLevel");
    settle();
    EXPECT_FALSE(attached());
    EXPECT_FALSE(game->road().gamePage().moduleLoaded());
    EXPECT_EQ(server.hits("primary", 3), 1);
    EXPECT_TRUE(stored(3));
}

TEST_F(GamePageTest, NextLevelIsFetchedExceptAfterTheLastOfAChapterAndTheLastLevel) {
    start();
    struct Row {
        int level;
        int fetched;  // 0: none
    };
    // Chapters hold levels 1 to 25 and 26 to 50. So 24 still leads to 25, while 25 and 50 each end
    // a chapter and fetch nothing.
    for (const Row row : {Row{24, 25}, Row{25, 0}, Row{50, 0}, Row{2, 3}}) {
        SCOPED_TRACE(row.level);
        // The server outlives the rows and its total keeps growing, so each row is judged by the
        // difference.
        const int before = server.totalHits();
        // The check takes no argument; the current level reaches it through ssst, which is set
        // directly instead of opening a level.
        root->ssst = row.level;
        game->road().gamePage().CheckNextlevelValidate();
        settle();
        // Nothing is served here, so one fetch costs two requests: for level 24 the total rises by
        // 2, for level 25 by 0.
        EXPECT_EQ(server.totalHits() - before, row.fetched ? 2 : 0) << "the primary, then the fallback";
        if (row.fetched) {
            EXPECT_EQ(server.hits("primary", row.fetched), 1);
        }
    }
}

// One download's 404 never sends another download to the fallback.
TEST_F(GamePageTest, TheOnDemandDownloadAndTheNextLevelFetchKeepTheirOwnFallback) {
    server.serve("fallback", 3, {9, 9, 9});  // the next level only on the fallback
    server.serve("primary", 2, level(2));
    start();
    game->openLevel(2);
    ASSERT_TRUE(runUntilAttached());
    settle();
    // Level 3 uses both sources once each, and level 2 must not appear at the fallback at all.
    // With a fallback state shared by the two downloads, level 3's 404 could send level 2 there.
    EXPECT_EQ(server.hits("fallback", 2), 0);
    EXPECT_EQ(server.hits("primary", 3), 1);
    EXPECT_EQ(server.hits("fallback", 3), 1);
    EXPECT_TRUE(stored(3));
}

// The home button while a stored module loads keeps the file, even with the next-level
// fetch of an earlier level held; while the level's own download runs, it drops it.
TEST_F(GamePageTest, HomeButtonDropsOnlyTheLevelsOwnDownload) {
    server.serve("primary", 2, level(2));
    server.serve("primary", 28, {1, 2, 3});
    // The delay keeps the second opening of level 27 unfinished when the home button is tapped.
    arrival["QM_27"] = 1000;
    start();
    ASSERT_TRUE(game->storage.writeBytes("QM_27", testing::signedLevel(27, keys.secretKey)));
    game->openLevel(27);
    settle();
    ASSERT_TRUE(attached());
    ASSERT_TRUE(stored(28)) << "fetched behind level 27";
    root->MainMenu();
    game->tap("mMc2.levePanel.levels2.lpan.L27");
    game->tap("LHomebtn");
    settle();
    EXPECT_EQ(root->currentLabel(), "selectionLevel");
    EXPECT_TRUE(stored(27));
    EXPECT_FALSE(attached());

    // Level 2 has no stored file, so entering the page this way starts its download, and the home
    // button comes before the loop has run on.
    root->gameno = 1;
    root->ssst = 2;
    root->gotoScreen("game page");
    game->tap("LHomebtn");
    settle();
    // The primary does have a good bundle for level 2, so a download that was not dropped would
    // have left the file here.
    EXPECT_FALSE(stored(2));
    EXPECT_FALSE(attached());
    EXPECT_EQ(root->currentLabel(), "selectionLevel");
}

TEST_F(GamePageTest, SlowLoadFromStorageShowsTheNoticeAndGoesOn) {
    arrival["QM_2"] = 31000;
    start();
    ASSERT_TRUE(game->storage.writeBytes("QM_2", level(2)));
    game->openLevel(2);
    // The module arrives at 31000. At 29000 there is no notice yet; at 29000 + 1500 = 30500 it is
    // up with the level still missing, and the load then finishes without a retry.
    game->loop.runFor(29000);
    EXPECT_FALSE(shown(*root, "weak"));
    game->loop.runFor(1500);
    EXPECT_TRUE(shown(*root, "weak"));
    EXPECT_FALSE(attached());
    ASSERT_TRUE(runUntilAttached());
}

TEST_F(GamePageTest, TheLevelGoesToGameOncePerAttach) {
    start();
    game->openLevel(1);
    ASSERT_TRUE(runUntilAttached());
    auto gameMc = std::dynamic_pointer_cast<LevelContainer>(game->road().attachedLevel())->gameMc;
    // "zoom3" serves as a marker: a second start would move the clip off this label and add a
    // second "Level 1 Started" event.
    gameMc->gotoAndStop("zoom3");
    // A late advert close.
    root->catalogue().displayToStartGame();
    EXPECT_EQ(gameMc->currentLabel(), "zoom3");
    EXPECT_EQ(game->events("LEVEL_1_ANALYSTICS").size(), 1u);
}

}  // namespace
}  // namespace qm
