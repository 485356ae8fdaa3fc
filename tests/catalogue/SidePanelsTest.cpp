// The title's side panels: the app version feed and the update notice, the news strips, the
// links out, the contact pop-ups, and the settings panel's tabs, one-time pop-up, privacy
// pages and download-source switch.
#include <gtest/gtest.h>

#include "catalogue/LevelRoad.h"
#include "catalogue/news/AppVersionFeed.h"
#include "core/GameRoot.h"
#include "level_runtime/Art.h"
#include "platform/net/Http.h"
#include "tests/core/title/TitlePlay.h"

namespace qm {
namespace {

using testing::frameOf;
using testing::GameHarness;
using testing::shown;
using testing::tap;
using testing::TestFolder;
using testing::toTitle;

// ---- the feed, read as a table

struct FeedCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    const char* architecture;
    const char* xml;
    // When false, the columns after it are placeholders: the test returns before comparing them.
    bool parses;
    const char* version1;
    std::int32_t swftotal;
    std::int32_t upcoming2;
    bool updatePanel;
};

class AppVersionFeedRead : public ::testing::TestWithParam<FeedCase> {};

// The XML is parsed directly, with no game or loop started, so a failing row points at the parser
// and not at the title that uses its result.
TEST_P(AppVersionFeedRead, ReadsEachAttributeOrItsEmptyValue) {
    const FeedCase& c = GetParam();
    const auto feed = AppVersionFeed::parse(c.xml, c.architecture);
    // The two sides must agree before anything is dereferenced. A row that should fail and does
    // has no value to look into, and so leaves at the next line.
    ASSERT_EQ(feed.has_value(), c.parses);
    if (!feed) return;
    EXPECT_EQ(feed->version1, c.version1);
    EXPECT_EQ(feed->swftotal, c.swftotal);
    EXPECT_EQ(feed->upcoming2, c.upcoming2);
    EXPECT_EQ(feed->updatePanel, c.updatePanel);
}

// The values are picked to show conversions: "30.9" is expected as 30, cut and not rounded, and a
// Categorycount of 4 is expected as an upcoming2 of 5. The two version elements differ, so reading
// the wrong one for the architecture shows.
constexpr const char* kFull =
    R"(<f><Glimmerdownv7 id="2.7"/><Glimmerdownv8 id="3.5"/><swfcount id="30.9"/><Categorycount id1="4"/>)"
    R"(<UpdatePanel id="YES"/><NewGame var1="g2" available="YES"/></f>)";

// An absent element is not a failure: "<f/>" parses, with an empty version, a count of 0 and an
// upcoming2 of 1, one past a category count of 0. The lower-case "yes" is expected to leave
// updatePanel false, so only the exact "YES" of the first rows turns it on. Mismatched tags and
// empty text give no feed at all.
INSTANTIATE_TEST_SUITE_P(
    Feed, AppVersionFeedRead,
    ::testing::Values(FeedCase{"ArmV7ReadsItsOwnVersion", "armv7", kFull, true, "2.7", 30, 5, true},
                      FeedCase{"OtherBuildsReadV8", "arm64", kFull, true, "3.5", 30, 5, true},
                      FeedCase{"MissingElementsReadEmpty", "arm64", "<f/>", true, "", 0, 1, false},
                      FeedCase{"NonNumericCountIsZero", "arm64",
                               R"(<f><swfcount id="many"/><UpdatePanel id="yes"/></f>)", true, "", 0, 1, false},
                      FeedCase{"NotXml", "arm64", "<f><unclosed></f>", false, "", 0, 0, false},
                      FeedCase{"Empty", "arm64", "", false, "", 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the title with its side panels

class SidePanelsTest : public ::testing::Test {
public:
    // Call this first in a test: root is null until it has run, and menus() and the checks on
    // *root dereference it.
    GameRoot& title() {
        root = &toTitle(game);
        return *root;
    }
    // A cast to a reference, so a catalogue of another type throws std::bad_cast here and does not
    // hand back a null pointer.
    StartupCatalogue& menus() { return dynamic_cast<LevelRoad&>(root->catalogue()).menus(); }
    // URLs in the order they were requested, mail requests included. Tests that use back() must
    // have caused a request first, as back() on an empty vector is undefined.
    std::vector<std::string> opened() const {
        std::vector<std::string> out;
        for (const auto& r : game.links.requests()) out.push_back(r.url);
        return out;
    }
    // Counts over the whole sound history, which also holds the clicks of earlier taps, so callers
    // take the count before a tap and compare the difference.
    int clicks() const {
        int n = 0;
        for (const auto& s : game.sound.history()) n += s.name == "arrowsnd";
        return n;
    }

    // Declared before the harness, which is built on its path: members are constructed in this
    // order and destroyed in reverse, so the folder outlasts the game that uses it.
    TestFolder folder;
    GameHarness game{folder.path()};
    GameRoot* root = nullptr;
};

// The notice and the offer are separate columns because the feed's UpdatePanel can hold back the
// notice while the badge and the update rows still show, as in LaterVersionNoticeNotAllowed.
struct NoticeCase {
    const char* name;
    const char* latest;       // Glimmerdownv8, against the installed 3.4
    const char* updatePanel;  // UpdatePanel id
    bool notice;
    bool offered;  // badge and update rows
};

// SidePanelsTest is already a gtest fixture, so only the parameter interface is added; deriving
// from TestWithParam as well would bring in a second Test base.
class UpdateNoticeShows : public SidePanelsTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(UpdateNoticeShows, OnALaterVersionWhenTheFeedLetsIt) {
    const NoticeCase& c = GetParam();
    title();
    // Makes the parser read Glimmerdownv8, the only version element in the document below. It has
    // to be set before processXML.
    root->architecture = "arm64";
    // The title asked the feed once, with the time since the start against caches.
    int asked = 0;
    // rfind with position 0 matches only at the start of the URL, and the added "?" demands a
    // query after the endpoint.
    for (const auto& s : game.http.sent()) asked += s.url.rfind(game.settings.endpoint("appVersionFeed") + "?", 0) == 0;
    EXPECT_EQ(asked, 1);
    menus().updateNotice().processXML(std::string("<f><Glimmerdownv8 id=\"") + c.latest + "\"/><UpdatePanel id=\"" +
                                      c.updatePanel + "\"/><swfcount id=\"40\"/></f>");
    game.loop.runFor(0);  // the feed is read off the loop thread and handed back through it
    EXPECT_EQ(shown(*root, "updatenotice"), c.notice);
    EXPECT_EQ(root->IsUpdateClicked, c.notice);
    EXPECT_EQ(root->swftotal, 40);
    EXPECT_EQ(GameRoot::updateBadgeShows(*root), c.offered);
    tap(game, "newsbtn");
    EXPECT_EQ(shown(*root, "Newspanel.newupdate"), c.offered);
    EXPECT_EQ(frameOf(*root, "Newspanel.newupdate.updtxt"), c.offered ? 2 : 1);
    // Without a notice there is no store button to tap, so the remaining steps apply only to the
    // rows that show one.
    if (!c.notice) return;
    tap(game, "Newspanel.close_btn");
    tap(game, "updatenotice.goStoreBtn");
    // Compares the whole list, so it also proves that opening and closing the news panel sent no
    // link out.
    EXPECT_EQ(opened(), std::vector<std::string>{root->_urlStr});
}

// Against 3.4, "3.10" is later because 10 is greater than 4, though as a decimal it would be
// smaller. "3.3.9" is earlier because its second part, 3, already decides; the extra third part
// does not help it. "3.x" offers nothing.
INSTANTIATE_TEST_SUITE_P(Feed, UpdateNoticeShows,
                         ::testing::Values(NoticeCase{"LaterVersion", "3.5", "YES", true, true},
                                           NoticeCase{"LaterVersionNoticeNotAllowed", "3.5", "NO", false, true},
                                           NoticeCase{"PartsCompareAsNumbers", "3.10", "YES", true, true},
                                           NoticeCase{"SameVersion", "3.4", "YES", false, false},
                                           NoticeCase{"EarlierVersion", "3.3.9", "YES", false, false},
                                           NoticeCase{"NotAVersion", "3.x", "YES", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The feed is read off the game's thread: the answer's handler returns before reading it, and
// the read feed comes back through the loop. A feed of a megabyte is read whole; one cut short
// is not well-formed and changes nothing.
TEST_F(SidePanelsTest, AFeedOfAMegabyteIsReadOffTheGamesThread) {
    title();
    const std::int32_t before = root->swftotal;
    const std::string head = R"(<f><swfcount id="40"/><pad>)";
    const std::string tail = "</pad></f>";
    // The padding takes up what head and tail leave, so the document is exactly
    // kMaxTextAnswerBytes long: the largest size, still well-formed.
    const std::string whole = head + std::string(kMaxTextAnswerBytes - head.size() - tail.size(), 'x') + tail;
    menus().updateNotice().processXML(whole);
    EXPECT_EQ(root->swftotal, before) << "the feed was read on the game's thread";
    game.loop.runFor(0);
    EXPECT_EQ(root->swftotal, 40);

    // The opening text is 27 characters, so the total is 13 bytes under the limit. It is the
    // missing closing tags that make this feed fail, not its size, and the 45 in it must not reach
    // swftotal.
    menus().updateNotice().processXML(R"(<f><swfcount id="45"/><pad>)" + std::string(kMaxTextAnswerBytes - 40, 'x'));
    game.loop.runFor(0);
    EXPECT_EQ(root->swftotal, 40);
    EXPECT_FALSE(shown(*root, "updatenotice"));
}

TEST_F(SidePanelsTest, NewsStripsOpenTheirTitleAndMoveOnUntilTheLast) {
    title();
    tap(game, "newsbtn");
    EXPECT_FALSE(shown(*root, "Newspanel.newupdate")) << "no update and strip 1 not at its end";
    // A tap opens the title the strip stands on and then advances it. From 1, seven taps open
    // titles 1 to 7 and leave the counter at 8, which is why the last link ends in 07 while the
    // strip shows frame 8.
    for (int tapNo = 1; tapNo <= 7; ++tapNo) tap(game, "Newspanel.gamebar1.N1");
    EXPECT_EQ(root->fpromonews1, 8);
    EXPECT_EQ(frameOf(*root, "Newspanel.gamebar1.m1"), 8);
    EXPECT_EQ(opened().back(), "https://store.example.invalid/apps/quellmere-studio-game-07");
    EXPECT_TRUE(shown(*root, "Newspanel.newupdate"));
    // The row is up because strip 1 reached its end, not because an update exists, so its update
    // part is dimmed.
    EXPECT_DOUBLE_EQ(root->find("Newspanel.newupdate.updatemc")->alpha(), 0.3);
    tap(game, "Newspanel.gamebar1.N1");  // rests on its last title
    EXPECT_EQ(root->fpromonews1, 8);
    EXPECT_EQ(opened().back(), "https://store.example.invalid/apps/quellmere-studio-game-08");

    for (int tapNo = 1; tapNo <= 5; ++tapNo) tap(game, "Newspanel.gamebar2.N1");
    EXPECT_EQ(root->fpromonews2, 6);
    EXPECT_EQ(frameOf(*root, "Newspanel"), 2);
    root->MainStorage();  // saved by the taps, written with the record's next write
    EXPECT_EQ(game.record().get("fpromonews1"), Value(8));
    EXPECT_EQ(game.record().get("fpromonews2"), Value(6));
}

// The contact panel's five buttons, each its target and then the click.
TEST_F(SidePanelsTest, ContactPanelButtonsOpenTheirTargetsAndClick) {
    title();
    // The contact button used here belongs to the level page, so a chapter is entered first.
    tap(game, "game_select.game1.levelse1");
    tap(game, "contactbtn");
    ASSERT_TRUE(shown(*root, "mailpop1"));
    const std::pair<const char*, const char*> buttons[] = {
        {"fbvek", "socialPage"}, {"instavek", "photoProfile"}, {"tweetvek", "messageProfile"}, {"Wappvek", "chatLink"}};
    for (const auto& [button, setting] : buttons) {
        const int before = clicks();
        tap(game, std::string("mailpop1.") + button);
        EXPECT_EQ(opened().back(), game.settings.endpoint(setting)) << button;
        EXPECT_EQ(clicks(), before + 1) << button;
    }
    tap(game, "mailpop1.mailvek");
    EXPECT_EQ(game.links.requests().back().kind, Links::Request::Kind::Mail);
    // Only the start is compared, which leaves room for whatever follows the mailbox in the link.
    EXPECT_EQ(game.links.requests().back().url.rfind("mailto:" + game.settings.endpoint("supportMailbox"), 0), 0u);
    tap(game, "mailpop1.btnClose");
    EXPECT_FALSE(shown(*root, "mailpop1"));
}

TEST_F(SidePanelsTest, OnlySecureLinksFromTheSettingsLeaveTheGame) {
    // Three schemes other than https, one for each link tried below. The raw strings use the
    // delimiter j because the text itself contains a parenthesis followed by a quote, which would
    // end a plain raw string early.
    const std::string json = R"j({"endpoints": {"socialPage": "http://social.example.invalid/",)j"
                             R"j( "photoProfile": "file:///etc/passwd", "developerPage": "javascript:alert(1)"}})j";
    // Must come before the second harness, which is built on the same folder and is the one under
    // test. If the write failed, the final check would say nothing about these links, hence the
    // ASSERT.
    ASSERT_TRUE(game.storage.writeBytes(Settings::kFileName, Bytes(json.begin(), json.end())));
    GameHarness tampered(folder.path());
    GameRoot& r = toTitle(tampered);
    dynamic_cast<LevelRoad&>(r.catalogue()).menus().links().open(OutboundLinks::Target::SocialPage);
    dynamic_cast<LevelRoad&>(r.catalogue()).menus().links().open(OutboundLinks::Target::PhotoProfile);
    tap(tampered, "promotion");
    tap(tampered, "askpanel.yes");
    EXPECT_TRUE(tampered.links.requests().empty());
}

// ---- the settings panel

TEST_F(SidePanelsTest, TabsLeaveOnlyTheChosenOneSelected) {
    title();
    tap(game, "setting_mc1");
    // On a fresh record the profile pop-up opens with the settings and covers them, so it is
    // closed before any tab can be tapped.
    tap(game, "settingPanels.instapop.cbtn");
    game.loop.runFor(500);  // past the opening, whose end marks S1 again
    tap(game, "settingPanels.S3");
    // The panel's frame is the tab's number plus one: S3 gives 4 and S2 gives 3. On the tabs
    // themselves frame 2 means selected and frame 1 not.
    EXPECT_EQ(frameOf(*root, "settingPanels"), 4);
    tap(game, "settingPanels.S2");
    EXPECT_EQ(frameOf(*root, "settingPanels"), 3);
    EXPECT_EQ(frameOf(*root, "settingPanels.S1"), 1);
    EXPECT_EQ(frameOf(*root, "settingPanels.S2"), 2);
    EXPECT_EQ(frameOf(*root, "settingPanels.S3"), 1);
    tap(game, "settingPanels.C4");
    EXPECT_EQ(opened().back(), game.settings.endpoint("channelLink"));
    tap(game, "settingPanels.close_btn");
    EXPECT_FALSE(shown(*root, "settingPanels"));
}

TEST_F(SidePanelsTest, PhotoProfilePopUpShowsOnceEver) {
    title();
    tap(game, "setting_mc1");
    EXPECT_TRUE(shown(*root, "settingPanels.instapop"));
    EXPECT_EQ(root->sharedobj3.get("instapopshow"), Value(true)) << "saved at once, written with the next write";
    // It holds the settings under it until it is closed.
    EXPECT_FALSE(reachable(game, "settingPanels.close_btn"));
    tap(game, "settingPanels.instapop.cbtn");
    tap(game, "settingPanels.close_btn");
    tap(game, "setting_mc1");
    EXPECT_FALSE(shown(*root, "settingPanels.instapop"));
}

TEST_F(SidePanelsTest, EffectsBackOnClickOnceAndOffClicksBeforeGoing) {
    title();
    tap(game, "setting_mc1");
    tap(game, "settingPanels.instapop.cbtn");
    // The first tap turns effects off and the second turns them on again. Each must add exactly
    // one click: two would mean that it sounded both before and after the switch, none that it was
    // asked for while effects were off.
    int before = clicks();
    tap(game, "settingPanels.btnMute1");
    EXPECT_EQ(clicks(), before + 1) << "the tap's click, effects still on";
    before = clicks();
    tap(game, "settingPanels.btnMute1");
    EXPECT_EQ(clicks(), before + 1) << "only the click after the switch";
}

TEST_F(SidePanelsTest, PrivacyPagesMoveOnePageADoubleTapIncluded) {
    title();
    tap(game, "setting_mc1");
    tap(game, "settingPanels.instapop.cbtn");
    tap(game, "settingPanels.privacy");
    ASSERT_TRUE(shown(*root, "privacy"));
    auto strip = root->find("privacy.mc");
    // Only the page in view shows: its words and, on page 2, the contact link.
    auto onPage = [this](int page) {
        EXPECT_EQ(shown(*root, "privacy.mc.page1"), page == 1) << page;
        EXPECT_EQ(shown(*root, "privacy.mc.page2"), page == 2) << page;
        EXPECT_EQ(shown(*root, "privacy.mc.ct"), page == 2) << page;
    };
    // Page 1 sits at -150 and a page is 1210 wide, so page 2 is at -1360.
    EXPECT_DOUBLE_EQ(strip->x(), -150);
    EXPECT_FALSE(shown(*root, "privacy.prev"));
    onPage(1);
    tap(game, "privacy.nxt");
    EXPECT_FALSE(shown(*root, "privacy.nxt")) << "gone while the strip moves";
    game.loop.runFor(600);
    EXPECT_DOUBLE_EQ(strip->x(), -150 - 1210);
    EXPECT_TRUE(shown(*root, "privacy.prev"));
    onPage(2);
    tap(game, "privacy.mc.ct");
    EXPECT_EQ(game.links.requests().back().kind, Links::Request::Kind::Mail);
    tap(game, "privacy.prev");
    game.loop.runFor(600);
    EXPECT_DOUBLE_EQ(strip->x(), -150);
    onPage(1);
    // Closes the pages while on page 2, so that the reopening below has a position to reset. No
    // loop time for a slide is run before that check: the strip must already be back.
    tap(game, "privacy.nxt");
    game.loop.runFor(600);
    tap(game, "privacy.cls");
    tap(game, "settingPanels.privacy");
    EXPECT_DOUBLE_EQ(strip->x(), -150) << "each opening starts on page 1";
    onPage(1);
}

TEST_F(SidePanelsTest, DownloadSourceSwitchOnlyInADeveloperBuild) {
#ifdef QM_DEBUG_MENUS
    constexpr bool kDebugBuild = true;
#else
    constexpr bool kDebugBuild = false;
#endif
    title();
    tap(game, "setting_mc1");
    // Only visibility is asked, so the profile pop-up may stay open over the settings.
    EXPECT_EQ(shown(*root, "settingPanels.server_Select"), kDebugBuild);
}

TEST(DownloadSourceSwitch, MovesBetweenTheTestFoldersAndKeepsItsPosition) {
    TestFolder folder;
    bool first = true;
    // One run of the game on the shared folder. The harness lives only inside this call, so what
    // the next run sees of the last one comes from the files in the folder.
    auto play = [&folder, &first](const std::function<void(GameHarness&, GameRoot&)>& steps) {
        GameHarness game(folder.path());
        game.context.levelSourceSwitch = true;
        // Written for the first run only, since writing it again would wipe the switch position
        // under test. With instapopshow already set, the pop-up that would cover the switch stays
        // away.
        if (first) game.writeRecord(testing::titleRecord({{"instapopshow", Value(true)}}));
        first = false;
        GameRoot& root = game.start();
        game.loop.runFor(testing::kTitle + 1);
        tap(game, "setting_mc1");
        steps(game, root);
        // Puts the new position in the file before the harness is destroyed.
        root.MainStorage();
    };
    // Each run checks the frame left by the one before and then taps once: frame 1 leads to test1,
    // frame 2 to test2, and from frame 3 on the server stays as run two set it.
    play([](GameHarness& game, GameRoot& root) {
        EXPECT_EQ(frameOf(root, "settingPanels.server_Select"), 1);
        tap(game, "settingPanels.server_Select");
        EXPECT_EQ(root.server, "main");
        EXPECT_EQ(root.srcUrl, game.settings.levelSource().test1);
    });
    play([](GameHarness& game, GameRoot& root) {
        EXPECT_EQ(frameOf(root, "settingPanels.server_Select"), 2);
        EXPECT_EQ(root.srcUrl, game.settings.levelSource().primary) << "the test folder lasts one run";
        tap(game, "settingPanels.server_Select");
        EXPECT_EQ(root.server, "local_above70");
        EXPECT_EQ(root.srcUrl, game.settings.levelSource().test2);
    });
    play([](GameHarness& game, GameRoot& root) {
        EXPECT_EQ(frameOf(root, "settingPanels.server_Select"), 3);
        tap(game, "settingPanels.server_Select");
        EXPECT_EQ(root.server, "local_above70") << "the later positions only show";
    });
}

}  // namespace
}  // namespace qm
