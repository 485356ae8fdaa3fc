// Levels fetched ahead of time from the level page: one level from its icon, a whole group
// from the group pop-up, against the loopback level server, with the network going and
// coming back through the device's reachability.
#include <gtest/gtest.h>

#include "level_runtime/Art.h"
#include "platform/services/Reachability.h"
#include "tests/catalogue/CatalogueTest.h"

namespace qm {
namespace {

using testing::CatalogueTest;
using testing::frameOf;
using testing::shown;

// Path prefix of the download icons on chapter 1's page; the level number is appended, as in d2
// for level 2.
constexpr const char* kIcons = "mMc2.levePanel.levels1.lpan.d";

// Adds a switchable network and the level page's controls to the catalogue fixture. Tests here
// open with toLevelPage instead of start, because the reachability service has to be in place
// before the game starts.
class DownloadManagerTest : public CatalogueTest {
public:
    // The title with the network up, then chapter 1's level page.
    void toLevelPage(const Value& record = testing::titleRecord()) {
        game = std::make_unique<testing::CatalogueGame>(folder.path(), moduleKeyHex(keys.publicKey), server, arrival);
        game->context.builtInLevels = builtInLevels;
        auto reachability = std::make_unique<LocalReachability>(game->loop);
        // The raw pointer is taken before ownership moves into the game's services. It is good
        // only while this game lives, and each toLevelPage call renews it.
        network = reachability.get();
        game->services.reachability = std::move(reachability);
        root = &game->start(record);
        game->tap("game_select.game1.levelse1");
        ASSERT_EQ(root->currentLabel(), "selectionLevel");
    }
    // The test level's library signed as level n: enough to be stored, loadable only as 2.
    std::vector<std::uint8_t> signedAs(int n) const {
        // The signature is valid for level n while the code inside is level 2's, which is enough
        // for tests that store files and never open them.
        return signModuleBundle(n, testing::fileText(QM_CATALOGUE_LEVEL_MANIFEST),
                                testing::fileBytes(QM_CATALOGUE_LEVEL2), keys.secretKey);
    }
    void serveRange(int first, int last) {
        for (int n = first; n <= last; ++n) server.serve("primary", n, signedAs(n));
    }
    // The icon's frame is the level's state: 1 can be fetched, 2 is queued or under way, 3 is
    // stored, and 4 is seen on level 1, which comes with the game. A failed download leaves it at
    // 2.
    int icon(int n) const { return frameOf(*root, kIcons + std::to_string(n)); }
    void tapIcon(int n) { game->tap(kIcons + std::to_string(n)); }
    // A tap whose effects are looked at before the loop runs on: the loopback server answers
    // as soon as the loop lets it, so a queued state is seen only this way.
    void press(const std::string& path) {
        // Unlike the game's tap, this neither checks that the target is uncovered nor gives the
        // loop a turn after the pointer goes up.
        auto target = root->find(path);
        ASSERT_TRUE(target) << path;
        const Rect b = target->getBounds();
        game->stage.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        game->stage.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    void pressIcon(int n) { press(kIcons + std::to_string(n)); }
    bool runUntil(const std::function<bool()>& done) { return game->loop.runUntil(done, kLimitMs); }
    // Says only that no single download is running; levels can still wait in download_progressArr
    // after a failure, so tests that need an empty queue check that as well.
    bool singleIdle() const { return !game->road().downloads().levelDownload().running(); }
    // The flag and the download object are both asked, so the group counts as idle only when
    // neither reports work.
    bool groupIdle() const { return !root->downloadproceesing && !game->road().downloads().groupDownload().running(); }
    std::vector<int> levels(const Value& list) const {
        std::vector<int> out;
        for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list.at(i).asInt());
        return out;
    }
    void setOnline(bool online) {
        network->setOnline(online);
        // A turn of zero length lets work that is already due run, without moving virtual time on.
        game->loop.runFor(0);
    }

    LocalReachability* network = nullptr;
};

TEST_F(DownloadManagerTest, OneLevelFromItsIconAndDeletedAgain) {
    serveRange(2, 2);
    toLevelPage();
    EXPECT_EQ(icon(1), 4);
    EXPECT_EQ(icon(2), 1);
    tapIcon(2);
    ASSERT_TRUE(shown(*root, "level_load_popup"));
    EXPECT_EQ(frameOf(*root, "level_load_popup.chk_box"), 1);
    // Pressed without a loop turn, so that the queued frame 2 can be seen before the server's
    // answer moves the icon to 3.
    press("level_load_popup.yes_btn");
    EXPECT_FALSE(shown(*root, "level_load_popup"));
    EXPECT_EQ(icon(2), 2);
    pressIcon(2);  // queued: nothing
    EXPECT_FALSE(shown(*root, "level_load_popup"));
    ASSERT_TRUE(runUntil([this] { return icon(2) == 3; }));
    EXPECT_TRUE(stored(2));
    // Taken from the saved record, so the finished download would still be known after a restart.
    EXPECT_EQ(levels(game->record().get("download_completedArr")), std::vector<int>{2});
    EXPECT_EQ(game->events("LEVEL_DOWNLOAD"), std::vector<std::string>{"level_download :2"});

    tapIcon(2);
    ASSERT_TRUE(shown(*root, "level_delete_popup"));
    // One pop-up serves both deletions: txt1 is shown for a single level and txt5 for a whole
    // group, and never both.
    EXPECT_TRUE(shown(*root, "level_delete_popup.txt1"));
    EXPECT_FALSE(shown(*root, "level_delete_popup.txt5"));
    game->tap("level_delete_popup.yes_btn");
    EXPECT_EQ(icon(2), 1);
    EXPECT_FALSE(stored(2));
    EXPECT_TRUE(levels(game->record().get("download_completedArr")).empty());
}

// The download and delete questions hold the level page until they are answered.
TEST_F(DownloadManagerTest, TheQuestionsHoldTheLevelPageUntilAnswered) {
    serveRange(2, 2);
    toLevelPage();
    // One control of each kind on the page: a download icon, a level button, and the buttons
    // around the list.
    const std::vector<std::string> page = {kIcons + std::string("1"), "mMc2.levePanel.levels1.lpan.L1", "home",
                                           "downlolad_btn", "contactbtn"};
    auto holds = [&](const char* popup, bool held) {
        // Held means that none of the controls can be reached; after an answer all of them must be
        // reachable again.
        for (const std::string& control : page)
            EXPECT_EQ(testing::reachable(*game, control), !held) << popup << ": " << control;
    };
    tapIcon(2);
    ASSERT_TRUE(shown(*root, "level_load_popup"));
    holds("level_load_popup", true);
    game->tap("level_load_popup.no_btn");
    holds("level_load_popup", false);
    // The question comes up again because the box was not ticked, and answering no did not queue
    // the level.
    tapIcon(2);
    game->tap("level_load_popup.yes_btn");
    ASSERT_TRUE(runUntil([this] { return icon(2) == 3; }));

    tapIcon(2);
    ASSERT_TRUE(shown(*root, "level_delete_popup"));
    holds("level_delete_popup", true);
    game->tap("level_delete_popup.no_btn");
    holds("level_delete_popup", false);
    EXPECT_TRUE(stored(2));
}

TEST_F(DownloadManagerTest, TapsQueueInOrderAndATickedBoxStopsAsking) {
    serveRange(2, 4);
    toLevelPage();
    // Level 3 is tapped first so that tap order and number order differ; the queue must read 3, 2,
    // 4 and not 2, 3, 4.
    tapIcon(3);
    game->tap("level_load_popup.chk_box");
    EXPECT_TRUE(game->record().get("level_download_conform").asBool()) << "written at once";
    // From here to the queue checks only presses are used. A loop turn could let level 3 arrive
    // and leave the queue before it is looked at.
    press("level_load_popup.yes_btn");
    pressIcon(2);
    EXPECT_FALSE(shown(*root, "level_load_popup")) << "not asked again";
    // The second press on a level already waiting adds nothing: the presses after level 3 are 2, 2
    // and 4, yet the queue holds three entries.
    pressIcon(2);
    pressIcon(4);
    EXPECT_EQ(levels(root->download_progressArr), (std::vector<int>{3, 2, 4}));
    EXPECT_EQ(icon(2), 2);
    EXPECT_EQ(icon(4), 2);
    // An empty queue and an idle download are both required, so that the last file is handled
    // before the results are read.
    ASSERT_TRUE(runUntil([this] { return root->download_progressArr.size() == 0 && singleIdle(); }));
    EXPECT_EQ(levels(root->download_completedArr), (std::vector<int>{3, 2, 4}));
    for (int n : {2, 3, 4}) EXPECT_EQ(icon(n), 3) << n;
    // One request for each level shows that the repeated press on level 2 caused no second fetch.
    for (int n : {2, 3, 4}) EXPECT_EQ(server.hits("primary", n), 1) << n;
}

TEST_F(DownloadManagerTest, AFailureStopsTheQueueAndTheNetworkComingBackRestartsIt) {
    server.fail("primary", 3, 500);
    serveRange(4, 4);
    // With level_download_conform already saved as true, an icon tap queues the level at once and
    // no question has to be answered.
    toLevelPage(testing::titleRecord({{"level_download_conform", Value(true)}}));
    tapIcon(3);
    tapIcon(4);
    ASSERT_TRUE(runUntil([this] { return !root->leveldownload_proccesing && singleIdle(); }));
    // Gives the queue time to move on to level 4 if it were going to; without this wait the checks
    // below could pass too early.
    settle();
    EXPECT_FALSE(stored(3));
    EXPECT_FALSE(stored(4)) << "the queue stopped at its head";
    EXPECT_EQ(server.hits("fallback", 3), 0) << "only a 404 goes to the fallback";
    // The failed level keeps its queued look and its place at the head, which is what lets the
    // restart below begin with it.
    EXPECT_EQ(icon(3), 2);
    EXPECT_EQ(levels(root->download_progressArr), (std::vector<int>{3, 4}));

    // Replaces the 500 answer for level 3 before the network returns, so the restarted queue can
    // get past its head.
    serveRange(3, 3);
    setOnline(false);
    EXPECT_TRUE(shown(*root, "nointernet_popup"));
    game->tap("nointernet_popup.close_btn");
    EXPECT_FALSE(shown(*root, "nointernet_popup"));
    // Level 9 was never queued, so this tap would have added it. Offline it brings the pop-up back
    // and leaves the queue at 3, 4.
    tapIcon(9);
    EXPECT_TRUE(shown(*root, "nointernet_popup"));
    EXPECT_EQ(levels(root->download_progressArr), (std::vector<int>{3, 4})) << "nothing queued offline";
    game->tap("nointernet_popup.close_btn");
    setOnline(true);
    // No icon is tapped after the network returns: the kept queue alone has to bring in both
    // levels, 3 and then 4.
    ASSERT_TRUE(runUntil([this] { return stored(3) && stored(4) && singleIdle(); }));
    EXPECT_EQ(icon(3), 3);
    EXPECT_EQ(icon(4), 3);
}

TEST_F(DownloadManagerTest, RefusedFilesAreDeletedAndStopTheQueue) {
    struct Case {
        const char* name;
        // Takes the fixture because the bytes have to be signed with the running test's own key.
        std::function<std::vector<std::uint8_t>(DownloadManagerTest&)> bytes;
    };
    const Case cases[] = {
        {"tampered",
         [](DownloadManagerTest& t) {
             auto b = t.signedAs(2);
             // Changes a single bit in the middle and leaves the length as it was, so a check of
             // size alone would not notice.
             b[b.size() / 2] ^= 0x01;
             return b;
         }},
        {"another level's", [](DownloadManagerTest& t) { return t.signedAs(3); }},
        {"unsigned", [](DownloadManagerTest&) { return std::vector<std::uint8_t>(64, 7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.serve("primary", 2, c.bytes(*this));
        toLevelPage(testing::titleRecord({{"level_download_conform", Value(true)}}));
        tapIcon(2);
        ASSERT_TRUE(runUntil([this] { return !root->leveldownload_proccesing && singleIdle(); }));
        EXPECT_FALSE(stored(2));
        // As with a failed request, the level stays queued: it is neither listed as complete nor
        // put back to frame 1.
        EXPECT_EQ(icon(2), 2);
        EXPECT_TRUE(root->download_completedArr.size() == 0);
        // The game goes before its folder is removed. The next case then starts without the queue
        // and record that this one saved.
        game.reset();
        std::filesystem::remove_all(folder.path());
    }
}

TEST_F(DownloadManagerTest, AGroupFetchesWhatIsMissingAndIsDeletedWhole) {
    serveRange(2, 10);
    // Level 5 is taken out of the primary folder and put in the fallback, so that exactly one file
    // of the group meets a 404 on the way.
    server.remove("primary", 5);
    server.serve("fallback", 5, signedAs(5));
    serveRange(12, 12);
    toLevelPage(testing::titleRecord({{"level_download_conform", Value(true)}}));
    // Levels 4 and 7 are put straight into storage, so they count as present without any request
    // to the server.
    ASSERT_TRUE(game->storage.writeBytes("QM_4", signedAs(4)));
    ASSERT_TRUE(game->storage.writeBytes("QM_7", signedAs(7)));
    game->tap("downlolad_btn");
    ASSERT_TRUE(shown(*root, "download_popup"));
    EXPECT_EQ(frameOf(*root, "download_popup.loader1"), 2) << "two of the group's files are stored";
    press("download_popup.down_btn1");
    // The group's text has its own frames: 1 can be fetched, 3 is queued or under way, and 2 is
    // complete.
    EXPECT_EQ(frameOf(*root, "download_popup.down_text1"), 3);
    press("download_popup.down_btn1");  // twice: queued once
    EXPECT_EQ(levels(root->downloadQueArray), std::vector<int>{1});
    // The single queue runs beside it on its own download.
    press("download_popup.closeBtn");
    game->tap("mMc2.levePanel.levels1.lpan.btn1");  // level 12 is on the second page
    pressIcon(12);
    // All three are needed: the group and the single download run side by side, and the group must
    // also have left its queue.
    ASSERT_TRUE(runUntil([this] { return groupIdle() && singleIdle() && root->downloadQueArray.size() == 0; }));
    for (int n = 2; n <= 10; ++n) EXPECT_TRUE(stored(n)) << n;
    EXPECT_TRUE(stored(12));
    EXPECT_EQ(server.hits("primary", 4) + server.hits("primary", 7), 0) << "stored files are skipped";
    EXPECT_EQ(server.hits("fallback", 5), 1);
    EXPECT_EQ(server.hits("fallback", 12), 0) << "one download's 404 moves no other to the fallback";
    // The list names single downloads only, so level 12 is in it while 2 to 10, though stored, are
    // not.
    EXPECT_EQ(levels(root->download_completedArr), std::vector<int>{12}) << "group files are not listed";
    // The comparison is exact: the group's event is expected twice with the same value, although
    // the group was queued once.
    EXPECT_EQ(game->events("LEVEL_BULK_DOWNLOAD"),
              (std::vector<std::string>{"level_bulk_download :1", "level_bulk_download :1"}));
    game->tap("downlolad_btn");
    EXPECT_EQ(frameOf(*root, "download_popup.down_text1"), 2);
    // The loader's frame is the number of stored files in the group: 2 before the download and 9
    // now, for levels 2 to 10. The text and loader_count must agree with it.
    EXPECT_EQ(frameOf(*root, "download_popup.loader1"), 9);
    EXPECT_EQ(art::textOf(root->find("download_popup.txt1")), "9");
    EXPECT_EQ(root->loader_count[1], 9);
    ASSERT_TRUE(shown(*root, "download_popup.delete_btn1"));

    game->tap("download_popup.delete_btn1");
    ASSERT_TRUE(shown(*root, "level_delete_popup"));
    EXPECT_TRUE(shown(*root, "level_delete_popup.txt5"));
    EXPECT_FALSE(shown(*root, "level_delete_popup.txt1"));
    game->tap("level_delete_popup.yes_btn");
    // The whole group goes, including 4 and 7, which this download did not bring. Level 12 belongs
    // to another group and stays.
    for (int n = 2; n <= 10; ++n) EXPECT_FALSE(stored(n)) << n;
    EXPECT_TRUE(stored(12));
    EXPECT_EQ(frameOf(*root, "download_popup.down_text1"), 1);
    EXPECT_EQ(art::textOf(root->find("download_popup.txt1")), "0");
    EXPECT_FALSE(shown(*root, "download_popup.delete_btn1"));
    game->tap("download_popup.closeBtn");
    EXPECT_EQ(icon(12), 3);
    EXPECT_EQ(icon(3), 1);
}

// Group 1 is levels 2 to 10 and group 3 is levels 27 to 35. Group 1 stops at level 6 on a 500, and
// group 3 must still run to its end behind it.
TEST_F(DownloadManagerTest, AStoppedGroupStaysQueuedWhileTheNextGroupLeavesWhenDone) {
    serveRange(2, 10);
    server.fail("primary", 6, 500);
    serveRange(27, 35);
    toLevelPage();
    game->tap("downlolad_btn");
    game->tap("download_popup.down_btn1");
    ASSERT_TRUE(runUntil([this] { return groupIdle(); }));
    EXPECT_FALSE(stored(6));
    EXPECT_FALSE(stored(7)) << "the group stopped";
    // The text returns to frame 1 although the group is still queued, so the player can tap it
    // again.
    EXPECT_EQ(frameOf(*root, "download_popup.down_text1"), 1);
    EXPECT_EQ(levels(root->downloadQueArray), std::vector<int>{1});

    game->tap("download_popup.down_btn3");
    // Waiting for level 35, the group's last file, keeps the idle check from passing before the
    // download has begun.
    ASSERT_TRUE(runUntil([this] { return groupIdle() && stored(35); }));
    settle();
    for (int n = 27; n <= 35; ++n) EXPECT_TRUE(stored(n)) << n;
    // Group 3 is done and leaves; group 1 stays first but waits for its own tap: it is not
    // sent for again by itself.
    EXPECT_EQ(levels(root->downloadQueArray), std::vector<int>{1});
    EXPECT_EQ(levels(root->bulkdownloadprocessArray), std::vector<int>{1});
    // Counted after the settle above: a group that restarted by itself would have asked for level
    // 6 a second time.
    EXPECT_EQ(server.hits("primary", 6), 1);
    EXPECT_EQ(frameOf(*root, "download_popup.down_text1"), 1);

    // Its tap starts it again from its first missing file.
    serveRange(6, 6);
    // The new run passes over the files already stored and resumes at level 6. Level 2 therefore
    // still has one request at the end.
    game->tap("download_popup.down_btn1");
    ASSERT_TRUE(runUntil([this] { return groupIdle() && stored(10); }));
    settle();
    for (int n = 2; n <= 10; ++n) EXPECT_TRUE(stored(n)) << n;
    EXPECT_EQ(root->downloadQueArray.size(), 0u);
    EXPECT_EQ(server.hits("primary", 2), 1) << "stored files are skipped";
}

TEST_F(DownloadManagerTest, NoGroupIsMarkedWhileTheNetworkIsDown) {
    serveRange(2, 10);
    toLevelPage();
    setOnline(false);
    game->tap("downlolad_btn");
    EXPECT_TRUE(shown(*root, "download_popup.txtInfo1"));
    game->tap("download_popup.down_btn1");
    // The tap must leave no trace, because a group marked while offline would look as if it were
    // waiting for the network.
    EXPECT_EQ(root->bulkdownloadprocessArray.size(), 0u);
    EXPECT_EQ(frameOf(*root, "download_popup.down_text1"), 1);
    setOnline(true);
    EXPECT_FALSE(shown(*root, "download_popup.txtInfo1"));
    // Lets any request that the network's return might cause reach the server before the count
    // over both folders is read. Single levels differ: their queue does restart by itself.
    settle();
    EXPECT_EQ(server.totalHits(), 0) << "the network's return starts no group";
}

}  // namespace
}  // namespace qm
